#!/usr/bin/env bash
# Draws the program's pictures:
#   resources/nmr.png   the intro window's title picture, an AB quartet with
#                       its roof effect on a dark blue tile (ImageMagick);
#   resources/icons/    the application icon at every size the desktop asks
#                       for, rasterised from its SVG (rsvg-convert, optipng).
#   --icons             only the icon sizes, from the committed SVG.
# The results are committed, so building needs none of these tools.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--icons" ]; then
  convert -size 256x256 xc:none \
    -fill '#1d3f72' -draw 'roundrectangle 8,8 247,247 44,44' \
    -stroke '#ffffff' -strokewidth 6 -draw 'line 36,206 220,206' \
    -stroke none -fill '#ffd34d' \
    -draw 'rectangle 58,128 70,203' \
    -draw 'rectangle 90,62 102,203' \
    -draw 'rectangle 154,62 166,203' \
    -draw 'rectangle 186,128 198,203' \
    -strip resources/nmr.png
fi

# Keep this list in step with VESMARQ_ICON_SIZES in CMakeLists.txt.
sizes=(16 22 24 32 48 64 128 256 512)
svg=resources/icons/hicolor/scalable/apps/org.vesmarq.Vesmarq.svg
for size in "${sizes[@]}"; do
  dir=resources/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png "$svg" --output "$dir/org.vesmarq.Vesmarq.png"
  optipng -quiet -o7 -strip all "$dir/org.vesmarq.Vesmarq.png"
done
