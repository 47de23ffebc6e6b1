#!/usr/bin/env bash
# How much correct prose each dictionary accepts: the words `quelm-spell -l` flags in a real text
# per language, next to `hunspell -l` with the Hunspell dictionary ours is built from, on the same
# text, and the ratio (goal: at most 1.1). Then how many of the forms mkdct expands from each
# Hunspell dictionary Hunspell itself rejects (goal: next to none).
# Usage: coverage.sh [BUILD_BIN_DIR]   (default: build-bench/bin of the repository)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
fortunes=/usr/share/games/fortunes
hunspell_dicts=/usr/share/hunspell
# The first 300 KB of each text, cut at a line end.
text_bytes=300000

for tool in "$bin/quelm-spell" "$bin/mkdct"; do
    [ -x "$tool" ] || { echo "coverage: no $tool (make bench builds it)" >&2; exit 2; }
done
command -v hunspell >/dev/null || { echo "coverage: hunspell is missing (scripts/install-deps)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data # no user dictionary

# plain_files DIR: the fortune files of DIR, without .dat indexes and .u8 links.
plain_files() {
    local f
    for f in "$1"/*; do
        [ -f "$f" ] && [ ! -L "$f" ] && [[ $f != *.dat ]] && [[ $f != *.u8 ]] && echo "$f"
    done
    return 0
}

# corpus NAME FILE...: the first $text_bytes of the files into $work/NAME.txt.
corpus() {
    local name=$1
    shift
    [ $# -gt 0 ] || { echo "coverage: no text for $name (scripts/install-deps)" >&2; exit 2; }
    cat "$@" >"$work/$name.all"
    head -c "$text_bytes" "$work/$name.all" | sed '$d' >"$work/$name.txt"
}

mapfile -t spanish < <(plain_files "$fortunes/es")
mapfile -t italian < <(plain_files "$fortunes/it")
mapfile -t english < <(plain_files "$fortunes")
corpus es "${spanish[@]}"
corpus it "${italian[@]}"
corpus en "${english[@]}"
# Debian packages no Dutch fortunes; the Dutch Debian FAQ is the longest Dutch running prose it has.
faq=/usr/share/doc/debian/FAQ/debian-faq.nl.txt.gz
[ -f "$faq" ] || { echo "coverage: $faq is missing (debian-faq-nl)" >&2; exit 2; }
zcat "$faq" >"$work/faq"
corpus nl "$work/faq"

printf '%-9s %-12s %7s %9s %9s %6s\n' language dictionary words quelm hunspell ratio
# row LANGUAGE TEXT DCT HUNSPELL_DICTIONARY
row() {
    local text=$work/$2.txt
    local ours theirs
    ours=$("$bin/quelm-spell" -l -d "$bin/$3" <"$text" | wc -l)
    theirs=$(hunspell -l -i utf-8 -d "$hunspell_dicts/$4" <"$text" | wc -l)
    printf '%-9s %-12s %7d %9d %9d %6.2f\n' "$1" "$3" "$(wc -w <"$text")" "$ours" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print (b ? a / b : 0) }')"
}
row Spanish es SPANISH.DCT es_ES
row Italian it ITALIAN.DCT it_IT
row English en ENGLISH.DCT en_US
row British en BRITISH.DCT en_GB
row Dutch nl DUTCH.DCT nl_NL
echo "texts: fortunes-es, fortunes-it, fortunes (English), debian-faq-nl; the first $text_bytes bytes of each"

# Time and peak memory of `quelm-spell -l` against `aspell list` on each text, the two taking
# turns, 5 rounds; the fastest wall time of each, and the peak beside the dictionary's size.
if command -v aspell >/dev/null; then
    echo
    printf '%-9s %12s %12s %6s %12s %12s\n' language quelm-s aspell-s ratio quelm-peak dct-KiB
    # timed NAME TEXT COMMAND...: "wall peakKiB" of one run.
    timed() {
        local text=$1
        shift
        local start=$EPOCHREALTIME
        /usr/bin/time -f '%M' -o "$work/peak" "$@" <"$text" >/dev/null
        awk -v a="$start" -v b="$EPOCHREALTIME" -v p="$(cat "$work/peak")" 'BEGIN { print b - a, p }'
    }
    # speed LANGUAGE TEXT DCT ASPELL_LANG
    speed() {
        local text=$work/$2.txt q=() a=() i
        aspell dump dicts | grep -qx "$4" || { printf '%-9s (no aspell-%s)\n' "$1" "$4"; return; }
        for ((i = 0; i < 5; i++)); do
            q+=("$(timed "$text" "$bin/quelm-spell" -l -d "$bin/$3")")
            a+=("$(timed "$text" aspell list --lang="$4" --encoding=utf-8)")
        done
        local qbest abest qpeak
        qbest=$(printf '%s\n' "${q[@]}" | sort -n | head -1 | cut -d' ' -f1)
        abest=$(printf '%s\n' "${a[@]}" | sort -n | head -1 | cut -d' ' -f1)
        qpeak=$(printf '%s\n' "${q[@]}" | sort -n -k2,2 | tail -1 | cut -d' ' -f2)
        printf '%-9s %12.3f %12.3f %6.2f %12d %12d\n' "$1" "$qbest" "$abest" \
            "$(awk -v a="$qbest" -v b="$abest" 'BEGIN { print a / b }')" "$qpeak" \
            "$(($(stat -c %s "$bin/$3") / 1024))"
    }
    speed Spanish es SPANISH.DCT es
    speed Italian it ITALIAN.DCT it
    speed English en ENGLISH.DCT en_US
    speed British en BRITISH.DCT en_GB
    speed Dutch nl DUTCH.DCT nl
    echo "fastest of 5 wall times on each text; peak resident KiB of quelm-spell -l"
fi

# The same again on the words of each text as our checker splits them, one a line, so that both
# judge the same words: Hunspell's own splitting keeps paths and hyphenated words whole.
for name in es it en nl; do
    grep -oP "[\\p{L}\\p{N}']+" "$work/$name.txt" | grep -vxP '\p{N}+|.' >"$work/$name.words"
    mv "$work/$name.words" "$work/$name.txt"
done
echo
echo "the same words for both, one a line:"
printf '%-9s %-12s %7s %9s %9s %6s\n' language dictionary words quelm hunspell ratio
row Spanish es SPANISH.DCT es_ES
row Italian it ITALIAN.DCT it_IT
row English en ENGLISH.DCT en_US
row British en BRITISH.DCT en_GB
row Dutch nl DUTCH.DCT nl_NL

echo
printf '%-6s %10s %10s %9s\n' hunspell checked rejected share
# forms DICTIONARY EVERY [elided]: of every EVERY-th expanded form, how many Hunspell rejects.
# Hunspell splits an Italian elision (l'uomo) at its apostrophe, so there the part after it is
# what it judges.
forms() {
    local strip='s/^$//'
    [ "${3:-}" = elided ] && strip="s/^.*'\\([^']\\{2,\\}\\)\$/\\1/"
    "$bin/mkdct" --forms "$hunspell_dicts/$1.dic" | grep -v '[ ./-]' | awk -v n="$2" 'NR % n == 0' |
        sed "$strip" >"$work/forms"
    local checked rejected
    checked=$(wc -l <"$work/forms")
    rejected=$(hunspell -l -i utf-8 -d "$hunspell_dicts/$1" <"$work/forms" | wc -l)
    printf '%-6s %10d %10d %8.3f%%\n' "$1" "$checked" "$rejected" \
        "$(awk -v a="$rejected" -v b="$checked" 'BEGIN { print 100 * a / b }')"
}
forms es_ES 1
forms it_IT 50 elided
forms en_US 1
forms en_GB 1
forms nl_NL 1
echo "every form mkdct expands (it_IT: every 50th), but those with a space, full stop, slash or"
echo "hyphen, which a check splits and mkdct leaves out"
