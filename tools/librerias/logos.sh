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
