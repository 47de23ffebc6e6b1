#!/usr/bin/env bash
# A staged install (DESTDIR) of the build holds every installed file, and its quelm-spell finds
# the installed dictionaries, with no -d and with a bare name, from any folder. The uninstall
# script then takes away every file of it and none of another program's.
set -euo pipefail
build=$1
uninstall=$2
stage=$(mktemp -d)
# quelm-spell reads the user dictionary: not this user's.
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
trap 'rm -rf "$stage" "$home"' EXIT
# The prefix `make install` uses unless told otherwise.
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local >/dev/null
root="$stage/usr/local"

missing=0
for file in bin/quelm97 bin/quelm-spell \
    share/quelm97/ENGLISH.DCT share/quelm97/BRITISH.DCT share/quelm97/SPANISH.DCT \
    share/quelm97/ITALIAN.DCT share/quelm97/DUTCH.DCT \
    share/applications/org.orvane.Quelm97.desktop share/metainfo/org.orvane.Quelm97.metainfo.xml \
    share/icons/hicolor/scalable/apps/quelm97.svg share/icons/hicolor/48x48/apps/quelm97.png \
    share/man/man1/quelm97.1.gz share/man/man1/quelm-spell.1.gz \
    share/doc/quelm97/copyright share/doc/quelm97/changelog.gz; do
    [ -e "$root/$file" ] || { echo "not installed: $file"; missing=1; }
done
[ "$missing" -eq 0 ]

# The manual sends the reader to where this install put the dictionaries.
zcat "$root/share/man/man1/quelm97.1.gz" | grep -qF /usr/local/share/quelm97/ ||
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

# Another program's files beside ours, in folders both use.
touch "$root/bin/other" "$root/share/man/man1/other.1.gz"
DESTDIR="$stage" "$uninstall" "$build" /usr/local >/dev/null
left=$(cd "$stage" && find . ! -type d | sort)
[ "$left" = "$(printf './usr/local/bin/other\n./usr/local/share/man/man1/other.1.gz')" ] ||
    { echo "after uninstall:"; echo "$left"; exit 1; }
for folder in share/quelm97 share/doc/quelm97; do
    [ ! -e "$root/$folder" ] || { echo "uninstall left $folder"; exit 1; }
done
