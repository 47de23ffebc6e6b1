#!/usr/bin/env bash
# Renders the glyph sources (*.svg, drawn by hand) to the PNG files the program embeds. PNGs load
# without the Qt SVG plugin and far faster at start-up. Needs ImageMagick; run after editing a glyph.
set -euo pipefail
cd "$(dirname "$0")"
for svg in *.svg; do
    convert -background none -density 96 "$svg" "PNG32:${svg%.svg}.png"
done
