#!/usr/bin/env bash
# Renders the hand-drawn glyph sources (*.svg) to the XPM files the program compiles in, at 1x and 2x. XPM needs
# no image plugin and no decoding at start-up; like the classic toolbar glyphs it has on/off
# transparency only. Colours are written #RRGGBB (ImageMagick writes X11 names where one fits),
# the form readXpm reads without Qt's slower general parse. Needs ImageMagick and the X11
# colour list; run after editing a glyph.
set -euo pipefail
cd "$(dirname "$0")"
rgb=/usr/share/X11/rgb.txt
# Each glyph twice: at 96 dpi (NAME.xpm) and at twice that for screens scaled by two (NAME@2x.xpm).
for svg in *.svg; do
  for scale in 1 2; do
    name=${svg%.svg}
    file=$name variable=$name
    [ "$scale" = 2 ] && file=$name@2x variable=${name}_2x
    convert -background none -density $((96 * scale)) "$svg" -channel A -threshold 50% +channel -depth 8 "xpm:-" |
        sed -e "1,/^static/s/^static .*\[\] = {/static const char* const ${variable}_xpm[] = {/" |
        awk -v rgb="$rgb" '
            BEGIN {
                while ((getline line < rgb) > 0) {
                    n = split(line, f)
                    if (n < 4 || f[1] !~ /^[0-9]+$/) continue
                    colour = f[4]
                    for (i = 5; i <= n; ++i) colour = colour " " f[i]
                    hex[tolower(colour)] = sprintf("#%02X%02X%02X", f[1], f[2], f[3])
                }
            }
            /^"[^"] c [^"#][^"]*"/ {
                colour = substr($0, 6, index(substr($0, 6), "\"") - 1)
                if (colour != "None") {
                    if (!(tolower(colour) in hex)) { print "render-glyphs: no colour " colour > "/dev/stderr"; exit 1 }
                    sub("c " colour "\"", "c " hex[tolower(colour)] "\"")
                }
            }
            { print }' > "$file.xpm"
  done
done
