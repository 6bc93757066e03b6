#!/bin/sh
# Run in this folder to redraw the icons (needs ImageMagick).
# Small flag icons for the flight list, 16x12, drawn with ImageMagick.
set -e
W=16; H=12
B="-size ${W}x${H}"
hstripes() { # out c1 c2 c3
  convert $B xc:"$2" -fill "$3" -draw "rectangle 0,4 15,7" -fill "$4" -draw "rectangle 0,8 15,11" "$1"; }
vstripes() {
  convert -size 16x12 xc:"$2" -fill "$3" -draw "rectangle 5,0 10,11" -fill "$4" -draw "rectangle 11,0 15,11" "$1"; }
frame() { convert "$1" -fill none -stroke '#606060' -draw "rectangle 0,0 15,11" "$1"; }

convert $B xc:white -fill '#1a4fa0' -draw "rectangle 4,0 6,11" -draw "rectangle 0,5 15,7" Finland.png
convert $B xc:'#d8d8d8' -fill '#a0a0a0' -draw "rectangle 0,5 15,6" Neutral.png
convert $B xc:'#f0f0f0' -stroke '#b0b0b0' -draw "line 2,10 13,1" None.png
convert $B xc:white -fill '#c8102e' -draw "circle 6,6 6,3" -stroke '#c8102e' -draw "line 6,6 15,1" -draw "line 6,6 15,11" -draw "line 6,6 15,6" IJN.png
vstripes France.png '#1f3f99' white '#d22630'
convert $B xc:white -fill black -draw "rectangle 6,1 9,10" -draw "rectangle 2,4 13,7" -fill white -draw "rectangle 7,2 8,9" -draw "rectangle 3,5 12,6" Germany.png
hstripes Hungary.png '#cd2a3e' white '#436f4d'
vstripes Italy.png '#009246' white '#ce2b37'
convert $B xc:'#c0c0c0' -fill '#203c8c' -draw "circle 8,6 8,1" -fill white -draw "circle 8,6 8,3" -fill '#c8102e' -draw "circle 8,6 8,4" RAF.png
convert $B xc:white -fill '#c8102e' -draw "circle 8,6 8,2" IJA.png
convert $B xc:'#cc0000' -fill '#ffd700' -draw "polygon 3,1 4,3 6,3 4,4 5,6 3,5 1,6 2,4 0,3 2,3" USSR.png
convert $B xc:white -fill '#ae1c28' -draw "rectangle 0,0 15,3" -fill '#21468b' -draw "rectangle 0,8 15,11" -fill '#ff8c00' -draw "circle 8,6 8,4" nl_lower.png
hstripes NL.png '#ae1c28' white '#21468b'
vstripes Romanian.png '#002b7f' '#fcd116' '#ce1126'
convert $B xc:white -fill '#c8102e' -draw "rectangle 7,0 8,11" -draw "rectangle 0,5 15,6" RN.png
convert $B xc:'#00247d' -fill white -draw "circle 11,6 11,2" -fill '#c8102e' -draw "circle 11,6 11,4" -fill '#c8102e' -draw "rectangle 0,0 4,1" RAAF.png
convert $B xc:'#00247d' -fill white -draw "circle 11,6 11,2" -fill '#c8102e' -draw "circle 11,6 11,4" -fill white -draw "circle 3,9 3,8" RNZAF.png
convert $B xc:white -fill '#dc143c' -draw "rectangle 0,6 15,11" Poland.png
hstripes Slovakian.png white "#0b4ea2" "#ee1c25"; convert Slovakian.png -fill "#ee1c25" -stroke white -draw "rectangle 3,2 7,9" Slovakian.png
STAR="polygon 8,1 9,4 12,4 10,6 11,9 8,7 5,9 6,6 4,4 7,4"
convert $B xc:'#8b0000' -fill '#ffd700' -draw "$STAR" USMC.png
convert $B xc:'#0a2a6a' -fill white -draw "$STAR" USN.png
convert $B xc:'#5b6236' -fill white -draw "$STAR" USAAF.png
for f in *.png; do frame "$f"; done
