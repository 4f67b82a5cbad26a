#!/usr/bin/env bash
# Draws the picture sets that ship with Zapamo into sets/ (ImageMagick and the DejaVu fonts).
# The JPEG files are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."

# Large enough to stay sharp on a card of a 4K screen; the designs are drawn on a 240 x 240 grid.
size=1024
grid=240
quality=82
font=DejaVu-Sans-Bold
factor=$(awk "BEGIN { print $size / $grid }")

scaled() { # a length on the design grid, in pixels of the picture
  echo $(( $1 * size / grid ))
}

card() { # out background foreground text pointsize
  convert -size ${size}x${size} "xc:$2" -fill "$3" -font "$font" -pointsize "$(scaled "$5")" \
    -gravity center -annotate +0+"$(scaled 6)" "$4" -strip -quality $quality "$1"
}

back() { # out colour
  # The checkerboard keeps its squares' size on the grid: drawn there, then enlarged without blurring.
  convert -size ${grid}x${grid} "pattern:checkerboard" -sample ${size}x${size}! -fill "$2" -colorize 70% \
    -fill white -font "$font" -pointsize "$(scaled 150)" -gravity center -annotate +0+"$(scaled 8)" "?" \
    -bordercolor white -border "$(scaled 6)" -resize ${size}x${size}! -strip -quality $quality "$1"
}

shape() { # out background colour draw-command
  convert -size ${size}x${size} "xc:$2" -fill "$3" -stroke black -strokewidth 4 -draw "scale $factor,$factor $4" \
    -strip -quality $quality "$1"
}

make_abeceda() {
  local dir=sets/abeceda
  rm -rf "$dir" && mkdir -p "$dir"
  local colours=(tomato gold "sky blue" "lime green" orchid orange "light coral" turquoise khaki plum
                 "light salmon" "pale green" "light blue" "sandy brown" violet "yellow green" salmon
                 "medium aquamarine" "light pink" wheat "dark khaki" "light steel blue")
  local letters=(A Á B C Č D E É F G H I J K L M N O P R Ř S Š T U Z Ž)
  local names=(a a-carka b c c-hacek d e e-carka f g h i j k l m n o p r r-hacek s s-hacek t u z z-hacek)
  for i in "${!letters[@]}"; do
    card "$dir/${names[$i]}.jpg" "${colours[$((i % ${#colours[@]}))]}" black "${letters[$i]}" 170
  done
  back "$dir/_o.jpg" "steel blue"
}

make_cisla() {
  local dir=sets/cisla
  rm -rf "$dir" && mkdir -p "$dir"
  local colours=(gold "light blue" "pale green" "light pink" wheat)
  for n in $(seq 1 20); do
    card "$dir/$(printf '%02d' "$n").jpg" "${colours[$((n % 5))]}" "dark blue" "$n" 140
  done
  back "$dir/_o.jpg" "dark orange"
}

make_tvary() {
  local dir=sets/tvary
  rm -rf "$dir" && mkdir -p "$dir"
  # The files are named in Czech, as a screen reader says them: the shape, then its colour, whose ending
  # follows the shape's gender (kruh cerveny, hvezda cervena, srdce cervene).
  local shapes=(
    "kruh:y:circle 120,120 120,40"
    "ctverec:y:rectangle 45,45 195,195"
    "trojuhelnik:y:polygon 120,30 210,200 30,200"
    "kosoctverec:y:polygon 120,25 215,120 120,215 25,120"
    "hvezda:a:polygon 120,20 145,90 220,92 160,138 182,212 120,168 58,212 80,138 20,92 95,90"
    "srdce:e:path 'M 120,210 C 20,140 20,50 80,45 C 105,43 120,65 120,80 C 120,65 135,43 160,45 C 220,50 220,140 120,210 Z'"
  )
  local colours=("cerven:red:misty rose" "kralovsky-modr:royal blue:alice blue" "tmave-zelen:forest green:honeydew"
                 "tmave-oranzov:dark orange:light yellow")
  for s in "${shapes[@]}"; do
    local name=${s%%:*} rest=${s#*:}
    for c in "${colours[@]}"; do
      local colour=${c#*:}
      shape "$dir/$name-${c%%:*}${rest%%:*}.jpg" "${colour#*:}" "${colour%%:*}" "${rest#*:}"
    done
  done
  back "$dir/_o.jpg" "sea green"
}

# Shapes paired with their words by a pair file, and no back: the game draws its own.
make_slova() {
  local dir=sets/slova
  rm -rf "$dir" && mkdir -p "$dir"
  local shapes=(
    "kruh:kruh:circle 120,120 120,40"
    "ctverec:čtverec:rectangle 45,45 195,195"
    "trojuhelnik:trojúhelník:polygon 120,30 210,200 30,200"
    "kosoctverec:kosočtverec:polygon 120,25 215,120 120,215 25,120"
    "hvezda:hvězda:polygon 120,20 145,90 220,92 160,138 182,212 120,168 58,212 80,138 20,92 95,90"
    "srdce:srdce:path 'M 120,210 C 20,140 20,50 80,45 C 105,43 120,65 120,80 C 120,65 135,43 160,45 C 220,50 220,140 120,210 Z'"
  )
  {
    echo "# Each shape with its word: the two cards of a line are a pair."
    for s in "${shapes[@]}"; do
      local name=${s%%:*} rest=${s#*:}
      local word=${rest%%:*}
      shape "$dir/$name.jpg" "alice blue" "royal blue" "${rest#*:}"
      card "$dir/slovo-$name.jpg" "lemon chiffon" "dark blue" "$word" 34
      echo "$name.jpg = slovo-$name.jpg"
    done
  } > "$dir/dvojice.txt"
}

make_abeceda
make_cisla
make_tvary
make_slova
du -sh sets/*
