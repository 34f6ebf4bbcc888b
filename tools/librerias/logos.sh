#!/usr/bin/env bash
# Draws the report's pictures into data/Librerias (needs ImageMagick's convert): the
# cover logo VLogo.jpg and the page header's logo.jpg, a house outline and the name.
set -euo pipefail
cd "$(dirname "$0")/../.."
destino=data/Librerias

# Cover: 600 x 300 px, placed at half size under the title.
convert -size 600x300 xc:white -strokewidth 10 -stroke '#1f4e79' -fill none \
  -draw 'line 60,150 150,70' -draw 'line 150,70 240,150' -draw 'rectangle 85,150 215,250' \
  -stroke none -fill '#2e75b6' -draw 'rectangle 135,190 165,250' \
  -fill '#1f4e79' -font DejaVu-Sans-Bold -pointsize 78 -draw "text 262,185 'ZENDA'" \
  -fill '#555555' -font DejaVu-Sans -pointsize 24 -draw "text 264,228 'Demanda energ$(printf '\xc3\xa9')tica'" \
  -quality 90 "$destino/VLogo.jpg"

# Page header: 844 x 360 px, placed at 0.09 inside the header's logo box behind its three
# lines, so it is pale.
convert -size 844x360 xc:white -strokewidth 24 -stroke '#c9d9ea' -fill none \
  -draw 'line 80,190 230,50' -draw 'line 230,50 380,190' -draw 'rectangle 120,190 340,330' \
  -stroke none -fill '#c9d9ea' -font DejaVu-Sans-Bold -pointsize 130 -draw "text 400,290 'Z'" \
  -quality 90 "$destino/logo.jpg"

# Icons of the editions (about box, window icon): the house outline on a coloured
# square, 64 x 64 px, kept in the .ico at 64, 48, 32 and 16 px.
icono() {   # colour, letter, file
  convert -size 64x64 xc:"$1" -strokewidth 5 -stroke white -fill none \
    -draw 'line 10,30 32,10' -draw 'line 32,10 54,30' -draw 'rectangle 16,30 48,56' \
    -stroke none -fill white -font DejaVu-Sans-Bold -pointsize 22 -draw "text 24,52 '$2'" \
    -define icon:auto-resize=64,48,32,16 "$destino/$3"
}
icono '#1f4e79' Z Logo.ico
icono '#2e7d32' V vastron.ico
icono '#b35900' M Movrel.ico

# The demand edition's logo (splash and about box panel): 360 x 180 px.
convert -size 360x180 xc:white -strokewidth 8 -stroke '#b35900' -fill none \
  -draw 'line 30,95 90,40' -draw 'line 90,40 150,95' -draw 'rectangle 48,95 132,160' \
  -stroke none -fill '#b35900' -font DejaVu-Sans-Bold -pointsize 46 -draw "text 162,110 'Movrel'" \
  -fill '#555555' -font DejaVu-Sans -pointsize 15 -draw "text 164,138 'Demanda y cargas punta'" \
  BMP3:"$destino/Movrel.bmp"
