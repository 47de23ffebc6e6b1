#!/usr/bin/env bash
# Renders the hand-drawn glyph sources (*.svg) to the XPM files the program compiles in. XPM needs
# no image plugin and no decoding at start-up; like the classic toolbar glyphs it has on/off
# transparency only. Needs ImageMagick; run after editing a glyph.
set -euo pipefail
cd "$(dirname "$0")"
for svg in *.svg; do
    name=${svg%.svg}
    convert -background none -density 96 "$svg" -channel A -threshold 50% +channel -depth 8 "xpm:-" |
        sed -e "1,/^static/s/^static .*\[\] = {/static const char* const ${name}_xpm[] = {/" \
        > "$name.xpm"
done
