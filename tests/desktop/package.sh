#!/usr/bin/env bash
# The Debian package packed from the build: its control fields, its files, lintian's verdict,
# and the programs unpacked into a scratch root. Nothing is installed on this machine.
set -euo pipefail
build=$1
source=$2
version=$3
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_CONFIG_HOME=$scratch/home/config
mkdir -p "$HOME"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/quelm97_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single quelm97_${version}_*.deb"; ls "$scratch/out"; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "quelm97_${version}_$(dpkg --print-architecture).deb" ] ||
    { echo "named $(basename "$deb")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quelm97 ] && [ "$(field Version)" = "$version" ] ||
    { echo "control names $(field Package) $(field Version)"; exit 1; }
depends=$(field Depends)
for needed in libc6 libqt6widgets6 libqt6printsupport6 fonts-liberation2 xdg-utils qt6-wayland; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || { echo "Depends lacks $needed: $depends"; exit 1; }
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/contents"
missing=0
for file in /usr/bin/quelm97 /usr/bin/quelm-spell \
    /usr/share/quelm97/ENGLISH.DCT /usr/share/quelm97/BRITISH.DCT /usr/share/quelm97/SPANISH.DCT \
    /usr/share/quelm97/ITALIAN.DCT /usr/share/quelm97/DUTCH.DCT /usr/share/quelm97/QUELM97.HLP \
    /usr/share/applications/org.orvane.Quelm97.desktop \
    /usr/share/metainfo/org.orvane.Quelm97.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/quelm97.svg /usr/share/icons/hicolor/48x48/apps/quelm97.png \
    /usr/share/man/man1/quelm97.1.gz /usr/share/man/man1/quelm-spell.1.gz \
    /usr/share/doc/quelm97/copyright /usr/share/doc/quelm97/changelog.gz; do
    grep -qxF "$file" "$scratch/contents" || { echo "not in the package: $file"; missing=1; }
done
[ "$missing" -eq 0 ]
# Every file lies under /usr and belongs to root.
dpkg-deb -c "$deb" | awk '$2 != "root/root" || $6 !~ /^\.\/(usr\/)?$|^\.\/usr\// {print; bad=1} END {exit bad}'

# Errors and warnings fail; lintian's pedantic and informational notes are shown, not judged.
lintian --fail-on error,warning --display-info "$deb" || { echo "lintian objects (above)"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
man1=$root/usr/share/man/man1
for page in quelm97 quelm-spell; do
    zcat "$man1/$page.1.gz" | grep -qF "Quelm97 $version" || { echo "$page.1 does not say $version"; exit 1; }
    zcat "$man1/$page.1.gz" | grep -qF /usr/share/quelm97/ ||
        { echo "$page.1 does not name /usr/share/quelm97/"; exit 1; }
done
# The one version: the program, the metainfo's newest release and the changelog's newest entry.
grep -m1 -o '<release version="[^"]*"' "$root/usr/share/metainfo/org.orvane.Quelm97.metainfo.xml" |
    grep -qF "\"$version\"" || { echo "the metainfo's newest release is not $version"; exit 1; }
zcat "$root/usr/share/doc/quelm97/changelog.gz" | head -1 | grep -qF "quelm97 ($version)" ||
    { echo "the changelog's newest entry is not $version"; exit 1; }
cmp -s "$source/desktop/org.orvane.Quelm97.desktop" "$root/usr/share/applications/org.orvane.Quelm97.desktop"

cd "$scratch"
got=$(printf 'colour color\n' | "$root/usr/bin/quelm-spell" -l)
[ "$got" = colour ] || { echo "unpacked quelm-spell -l: '$got', not 'colour'"; exit 1; }
got=$("$root/usr/bin/quelm97" --version)
[ "$got" = "Quelm97 $version" ] || { echo "unpacked quelm97 --version: '$got'"; exit 1; }
