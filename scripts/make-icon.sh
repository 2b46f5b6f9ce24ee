#!/usr/bin/env bash
# Draws the title picture and application icon resources/nmr.png: an AB
# quartet with its roof effect on a dark blue tile. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
convert -size 256x256 xc:none \
  -fill '#1d3f72' -draw 'roundrectangle 8,8 247,247 44,44' \
  -stroke '#ffffff' -strokewidth 6 -draw 'line 36,206 220,206' \
  -stroke none -fill '#ffd34d' \
  -draw 'rectangle 58,128 70,203' \
  -draw 'rectangle 90,62 102,203' \
  -draw 'rectangle 154,62 166,203' \
  -draw 'rectangle 186,128 198,203' \
  -strip resources/nmr.png
