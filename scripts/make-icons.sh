#!/usr/bin/env bash
# Renders the icon data/icons/zapamo.svg at the sizes desktops use, and the 32 x 32, 256-colour
# picture the windows carry (rsvg-convert from librsvg2-bin, and ImageMagick).
# The PNG files are committed; run this only to change the icon.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w $size -h $size zapamo.svg -o zapamo-$size.png
done
convert zapamo-32.png -colors 256 PNG8:zapamo-window.png
