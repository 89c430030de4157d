#!/usr/bin/env bash
# Draws the title picture (385 x 111, stretched to 385 x 137 on the window) and renders the icon.
# The program's own copies are uncompressed (PPM, and BMP with alpha): they load in a tenth of
# the time a PNG takes, which the start-up feels. Needs ImageMagick, rsvg-convert (librsvg2-bin)
# and the Liberation fonts; run from anywhere.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

convert -size 385x111 gradient:'#001a4d-#000000' \
  \( -size 385x111 xc:none -fill none -stroke '#ffc080' -strokewidth 2 \
     -draw "roundrectangle 4,4 380,106 18,18" \) -composite \
  -fill '#ffc080' -stroke none -draw "circle 40,55 40,27" \
  -fill '#001a4d' -font "$font" -pointsize 21 -annotate +21+62 '100' \
  -fill white -font "$font" -pointsize 44 -annotate +82+62 'СОТНЕЛОВ' \
  -fill '#80ffff' -pointsize 15 -annotate +84+90 'от 100 до 1 000 000 рублей' \
  -depth 8 -strip PPM:title.ppm

# The icon is drawn once as SVG; the window icon and the menu icons are its renderings.
svg=../packaging/icons/sotnelov.svg
rsvg-convert -w 64 -h 64 "$svg" | convert - -define bmp:format=bmp4 BMP:icon.bmp
for size in 48 64 128 256; do
  rsvg-convert -w $size -h $size "$svg" -o "../packaging/icons/sotnelov-$size.png"
done

# The Windows program's icon holds the sizes Windows asks for, from the same renderings.
convert ../packaging/icons/sotnelov-{256,64,48}.png \
  \( ../packaging/icons/sotnelov-64.png -resize 32x32 \) \
  \( ../packaging/icons/sotnelov-64.png -resize 16x16 \) ../packaging/windows/sotnelov.ico
