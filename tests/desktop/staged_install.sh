#!/usr/bin/env bash
# A staged install (DESTDIR) of the build holds every installed file, and its quelm-spell finds
# the installed dictionaries, with no -d and with a bare name, from any folder.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The prefix `make install` uses unless told otherwise.
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local >/dev/null
root="$stage/usr/local"

missing=0
for file in bin/quelm97 bin/quelm-spell \
    share/quelm97/ENGLISH.DCT share/quelm97/BRITISH.DCT share/quelm97/SPANISH.DCT \
    share/quelm97/ITALIAN.DCT share/quelm97/DUTCH.DCT \
    share/applications/org.orvane.Quelm97.desktop share/metainfo/org.orvane.Quelm97.metainfo.xml \
    share/icons/hicolor/scalable/apps/quelm97.svg share/icons/hicolor/48x48/apps/quelm97.png \
    share/man/man1/quelm97.1 share/man/man1/quelm-spell.1; do
    [ -e "$root/$file" ] || { echo "not installed: $file"; missing=1; }
done
[ "$missing" -eq 0 ]

# The manual sends the reader to where this install put the dictionaries.
grep -qF /usr/local/share/quelm97/ "$root/share/man/man1/quelm97.1" ||
    { echo "quelm97.1 does not name /usr/local/share/quelm97/"; exit 1; }

cd "$stage"
check() {
    local expected=$1
    shift
    local got
    got=$(printf 'color colour\n' | "$root/bin/quelm-spell" "$@" -l)
    [ "$got" = "$expected" ] || { echo "quelm-spell $*: '$got', not '$expected'"; exit 1; }
}
check colour
check color -d BRITISH.DCT
"$root/bin/quelm97" --version | grep -q '^Quelm97 '
