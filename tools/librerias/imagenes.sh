#!/usr/bin/env bash
# Draws the explanatory pictures the dialogs show (needs ImageMagick's convert and the
# DejaVu fonts): the louvre positions, the ground-contact wall, the four Trombe wall air
# paths, the inner-wall pictures and the start-up logos into data/Librerias; the nine
# thermal-bridge junctions and the default material picture into data/Imagenes; the forms'
# own pictures (the letters of the opening dialog, the Trombe wall) into editor2d/imagenes.
# Simple schematics: walls grey, insulation yellow, glass blue, ground brown, the heat or
# air path in red.
set -euo pipefail
cd "$(dirname "$0")/../.."
lib=data/Librerias
img=data/Imagenes
formas=editor2d/imagenes
mkdir -p "$img/Puentes" "$formas"

MURO='#b4b4b4'
AISLANTE='#f3d36b'
VIDRIO='#a8d8f0'
TERRENO='#a27b58'
FLUJO='#c62828'
TINTA='#263238'
FUENTE=DejaVu-Sans

# Every picture is built in the array d (convert's arguments) and written by guardar.
d=()
lienzo() { d=(-size "$1" xc:white -stroke "$TINTA" -strokewidth 2); }
trazo() { d+=(-stroke "$1" -strokewidth "$2"); }
relleno() { d+=(-fill "$1"); }
rect() { d+=(-draw "rectangle $1,$2 $3,$4"); }
poli() { d+=(-draw "polygon $*"); }
linea() { d+=(-draw "line $1,$2 $3,$4"); }
circulo() { d+=(-fill none -draw "circle $1,$2 $1,$(($2 + $3))"); }   # centre, radius
texto() { d+=(-stroke none -fill "$TINTA" -font "$FUENTE" -pointsize "$3" -draw "text $1,$2 '$4'"); }
guardar() { convert "${d[@]}" "$@"; }

# An arrow from (x1,y1) to (x2,y2), head of size t, in the current stroke and fill.
flecha() {
    local t=${5:-10}
    d+=(-draw "line $1,$2 $3,$4")
    d+=(-draw "$(awk -v x1="$1" -v y1="$2" -v x2="$3" -v y2="$4" -v t="$t" 'BEGIN {
        dx = x2 - x1; dy = y2 - y1; l = sqrt(dx * dx + dy * dy); ux = dx / l; uy = dy / l
        bx = x2 - ux * t; by = y2 - uy * t
        printf "polygon %d,%d %d,%d %d,%d", x2, y2, bx - uy * t * 0.6, by + ux * t * 0.6,
               bx + uy * t * 0.6, by - ux * t * 0.6 }')")
}

# A dimension line between two points with its letter beside the middle.
cota() {
    trazo "$TINTA" 2
    relleno "$TINTA"
    flecha "$1" "$2" "$3" "$4" 8
    flecha "$3" "$4" "$1" "$2" 8
    d+=(-stroke none -font "$FUENTE-Bold" -pointsize 16
        -draw "text $(( ($1 + $3) / 2 + 6 )),$(( ($2 + $4) / 2 - 4 )) '$5'")
}

# ---------------------------------------------------------------- louvres (320 x 240)
lienzo 320x240
relleno "$VIDRIO"; rect 20 20 180 220
relleno "$MURO"
for y in 40 70 100 130 160 190; do rect 16 "$y" 184 $((y + 9)); done
# Section of two slats: width L, spacing D.
poli 220,90 290,110 290,118 220,98
poli 220,150 290,170 290,178 220,158
cota 212 98 212 158 D
cota 222 78 292 98 L
guardar -quality 92 "$lib/Horizontal.jpg"

lienzo 320x240
relleno "$VIDRIO"; rect 20 20 180 220
relleno "$MURO"
for x in 40 70 100 130 160; do rect "$x" 16 $((x + 9)) 224; done
# Plan of two slats.
poli 210,150 230,90 238,92 218,152
poli 260,150 280,90 288,92 268,152
cota 214 172 264 172 D
cota 292 150 312 90 L
guardar -quality 92 "$lib/Vertical.jpg"

# ---------------------------------------- wall in contact with the ground (259 x 153)
contacto_terreno() {   # file, depth caption, ground caption
    lienzo 259x153
    d+=(-stroke none); relleno "$TERRENO"; rect 0 52 110 153
    trazo "$TINTA" 2
    relleno "$MURO"; rect 110 10 136 140
    relleno "$AISLANTE"; rect 136 10 144 140
    linea 0 52 110 52
    cota 158 52 158 140 z
    texto 172 104 13 "$2"
    d+=(-fill white -draw "text 12,84 '$3'")
    guardar -quality 92 "$1"
}
contacto_terreno "$lib/solEnt1.jpg" Profundidad Terreno
contacto_terreno "$lib/solEntIngles.jpg" Depth Ground
contacto_terreno "$formas/ContactoTerreno.png" Profundidad Terreno

# --------------------------------------- inner walls and ceilings between two spaces
lienzo 259x153
relleno "$MURO"; rect 116 0 142 153
texto 20 80 16 "Espacio 1"; texto 160 80 16 "Espacio 2"
guardar -quality 92 "$lib/parEnt3.jpg"
lienzo 259x153
relleno "$MURO"; rect 0 64 259 88
texto 80 44 16 "Espacio superior"; texto 80 122 16 "Espacio inferior"
guardar -quality 92 "$lib/tecEnt1.jpg"
lienzo 259x153
guardar -quality 92 "$lib/vacio.jpg"

# ------------------------------------------------------------ Trombe wall (134 x 149)
# Drawn at twice the size: the glazing on the left (outside), the mass wall with a low
# and a high vent, the room on the right; the air path in red.
trombe() {   # air in (local|exterior|ninguno), air out, then guardar's arguments
    local entrada=$1 salida=$2
    shift 2
    lienzo 268x298
    relleno "$VIDRIO"; rect 40 36 52 262
    relleno "$MURO"; rect 110 20 150 70; rect 110 100 150 200; rect 110 230 150 278
    texto 2 16 20 Ext.; texto 216 16 20 Int.
    if [ "$entrada" != ninguno ]; then
        trazo "$FLUJO" 5; relleno "$FLUJO"
        if [ "$entrada" = local ]; then flecha 250 215 90 215 16; else flecha 0 272 80 272 16; fi
        flecha 80 262 80 60 16
        if [ "$salida" = local ]; then flecha 90 85 250 85 16; else flecha 80 30 4 30 16; fi
    fi
    guardar -resize 50% "$@"
}
trombe ninguno ninguno "$formas/MuroTrombe.png"
trombe local local -quality 92 "$lib/den-den.jpg"
trombe local exterior -quality 92 "$lib/den-fue.jpg"
trombe exterior local -quality 92 "$lib/fue-den.jpg"
trombe exterior exterior -quality 92 "$lib/fue-fue.jpg"

# ------------------------------------------------- letters of the opening dialog
# Elevation of the window (W x H) with the overhang (O) and the two side fins (L, R), and
# a section through the overhang with its depth OD and angle.
lienzo 480x400
relleno "$VIDRIO"; rect 140 110 300 250
relleno "$MURO"; rect 110 70 340 84; rect 104 100 116 236; rect 324 100 336 236
cota 110 56 340 56 OW
cota 110 96 140 96 OA
cota 306 84 306 110 OB
cota 90 100 90 236 LH
cota 66 100 66 110 LB
cota 116 270 140 270 LA
cota 300 270 324 270 RA
cota 350 100 350 236 RH
trazo "$TINTA" 2; relleno "$MURO"; rect 400 40 414 280; poli 414,70 470,86 470,96 414,80
cota 414 122 470 122 OD
texto 420 64 13 "$(printf '\xc3\x81')ngulo"
texto 196 186 16 "W x H"
# Plan of the wall with the two fins standing out by their depths LD and RD.
trazo "$TINTA" 2; relleno "$MURO"; rect 60 300 140 320; rect 300 300 380 320
relleno "$VIDRIO"; rect 140 306 300 314
relleno "$MURO"; rect 104 320 116 370; rect 324 320 336 370
cota 90 320 90 370 LD
cota 350 320 350 370 RD
texto 8 392 13 "Exterior"
guardar "$formas/LetrasHueco.png"

# ------------------------------------------- thermal-bridge junctions (240 x 180)
# The junction is circled in red.
puente() { guardar -quality 92 "$img/Puentes/$1"; }

lienzo 240x180   # slab edge in the facade (section)
relleno "$MURO"; rect 90 0 120 180; rect 120 80 240 104
relleno "$AISLANTE"; rect 78 0 90 180
trazo "$FLUJO" 4; circulo 105 92 36
puente Forjado.jpg

lienzo 240x180   # roof over the facade (section)
relleno "$MURO"; rect 90 60 120 180; rect 60 40 240 66
relleno "$AISLANTE"; rect 60 26 240 40; rect 78 66 90 180
trazo "$FLUJO" 4; circulo 105 56 36
puente EsqSal.jpg

lienzo 240x180   # floor over the open air meeting the facade (section)
relleno "$MURO"; rect 90 0 120 120; rect 60 120 240 146
relleno "$AISLANTE"; rect 60 146 240 158; rect 78 0 90 120
trazo "$FLUJO" 4; circulo 105 128 36
puente EsqEnt.jpg

lienzo 240x180   # outward corner of the facade (plan)
relleno "$AISLANTE"; poli 40,40 200,40 200,52 52,52 52,180 40,180
relleno "$MURO"; poli 52,52 200,52 200,82 82,82 82,180 52,180
trazo "$FLUJO" 4; circulo 64 64 36
puente CEsqSal.jpg

lienzo 240x180   # inward corner of the facade (plan)
relleno "$MURO"; poli 0,100 130,100 130,0 160,0 160,130 0,130
relleno "$AISLANTE"; poli 0,88 118,88 118,0 130,0 130,100 0,100
trazo "$FLUJO" 4; circulo 140 110 36
puente CEsqEnt.jpg

lienzo 240x180   # window reveal (plan through the opening)
relleno "$MURO"; rect 0 80 90 110; rect 150 80 240 110
relleno "$AISLANTE"; rect 0 68 90 80; rect 150 68 240 80
relleno "$VIDRIO"; rect 90 88 150 96
trazo "$FLUJO" 4; circulo 90 92 28; circulo 150 92 28
puente CHueco.jpg

lienzo 240x180   # pillar in the facade (plan)
relleno "$MURO"; rect 0 80 240 110
relleno '#8c8c8c'; rect 95 74 145 124
relleno "$AISLANTE"; rect 0 68 95 80; rect 145 68 240 80
trazo "$FLUJO" 4; circulo 120 99 40
puente CPilar.jpg

lienzo 240x180   # buried wall below the facade (section)
d+=(-stroke none); relleno "$TERRENO"; rect 0 90 90 180
trazo "$TINTA" 2; relleno "$MURO"; rect 90 0 120 180
relleno "$AISLANTE"; rect 78 0 90 90
trazo "$FLUJO" 4; circulo 100 90 34
puente UniVer.jpg

lienzo 240x180   # ground slab meeting the facade (section)
d+=(-stroke none); relleno "$TERRENO"; rect 0 130 240 180
trazo "$TINTA" 2; relleno "$MURO"; rect 90 0 120 180; rect 120 110 240 130
relleno "$AISLANTE"; rect 78 0 90 130
trazo "$FLUJO" 4; circulo 110 118 32
puente UniSol.jpg

# ----------------------------------------------- default picture of a material: bricks
lienzo 120x90
d+=(-fill '#efe6dc' -draw "rectangle 0,0 120,90")
trazo '#f4f1ec' 3; relleno '#b5533c'
for fila in 0 1 2 3 4; do
    y=$((fila * 18)); desplazamiento=$(( (fila % 2) * 20 ))
    for x in -40 0 40 80 120; do rect $((x + desplazamiento)) "$y" $((x + desplazamiento + 40)) $((y + 18)); done
done
guardar "BMP3:$img/Ladrillo.bmp"

# ----------------------------------------------------- start-up logos of the editions
# The house outline and the edition's name, at the logo forms' sizes.
logo_arranque() {   # file, width, height, colour, line below the name
    local medio=$(( $3 / 2 ))
    lienzo "$2x$3"
    trazo "$4" 16; relleno none
    linea 90 "$medio" 230 $((medio - 130)); linea 230 $((medio - 130)) 370 "$medio"
    rect 130 "$medio" 330 $((medio + 160))
    d+=(-stroke none -fill "$4" -font "$FUENTE-Bold" -pointsize 76 -draw "text 390,$((medio + 30)) 'ZENDA'"
        -fill '#555555' -font "$FUENTE" -pointsize 24 -draw "text 394,$((medio + 80)) '$5'")
    guardar -colors 32 -type Palette "BMP3:$1"
}
logo_arranque "$lib/VLogo.BMP" 720 453 '#1f4e79' "Demanda energ$(printf '\xc3\xa9')tica"
logo_arranque "$lib/VChile.BMP" 720 453 '#1f4e79' "Chile"
logo_arranque "$lib/logoV.bmp" 720 586 '#2e7d32' "Calificaci$(printf '\xc3\xb3')n energ$(printf '\xc3\xa9')tica"
