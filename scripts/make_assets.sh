#!/usr/bin/env bash
# Renders the piece images and the window icon into assets/, and the menu's other icons, in PNG and
# in SVG, into packaging/icons/, from the filled chess glyphs of DejaVu Sans.
# Usage: scripts/make_assets.sh [--sheet FILE]   (--sheet also writes a preview of every piece on
# a white and on a black square). Re-running gives the same files.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly REPO_ROOT
readonly PIECES_DIR="$REPO_ROOT/assets/pieces"
readonly ICON_FILE="$REPO_ROOT/assets/icon.png"
readonly MENU_ICONS_DIR="$REPO_ROOT/packaging/icons"
readonly FONT_FAMILY="DejaVu Sans"
readonly FONT_STYLE="Book"

readonly CELL_SIZE=75
readonly PIECE_HEIGHT=60 # glyph height in pixels; the outline adds to it
readonly ICON_SIZE=64
readonly ICON_HEIGHT=52
# The menu's other icons as size:glyph height:edge width in pixels:inside. From 128 up they are
# the window icon scaled; below 64 the glyph fills more of the square and the edge is relatively
# wider, so that the knight's silhouette still shows on a dark panel as on a light one. Up to 24
# pixels a one-pixel edge, smoothed, fades into a dark panel, so it is two pixels wide there. At
# 16 pixels the glyph's inner lines would only blur into grey, so that icon is the solid
# silhouette.
readonly MENU_ICONS=(16:13:2:solid 22:18:2:lines 24:20:2:lines 32:26:1:lines 48:40:2:lines
  128:104:4:lines 256:208:8:lines)
readonly OUTLINE_WIDTH=2 # pixels of edge colour around every piece
# Drawn this many times larger and scaled down, so the hard-edged masks become smooth edges.
readonly SUPERSAMPLE=8
# Ink height of these glyphs as a share of the point size, measured on DejaVu Sans 2.37.
readonly INK_PER_POINT=0.7333

readonly WHITE_BODY="#f4f4ef"
readonly WHITE_EDGE="#141414"
readonly BLACK_BODY="#2a2a2a"
readonly BLACK_EDGE="#f0f0f0"

# The filled glyphs U+265A..U+265F, by the file name each one gets.
declare -rA GLYPHS=(
  [king]=$'\u265a' [queen]=$'\u265b' [rook]=$'\u265c'
  [bishop]=$'\u265d' [knight]=$'\u265e' [pawn]=$'\u265f'
)
readonly ICON_PIECE=knight

# Runs a command as root, through sudo when we are not root already.
as_root() {
  if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Debian's own python3, which finds the fontTools of python3-fonttools.
readonly DEBIAN_PYTHON=/usr/bin/python3

# Installs ImageMagick, fontconfig's tools, the DejaVu fonts and fontTools when any is missing.
ensure_tools() {
  local missing=()
  convert -version 2>/dev/null | grep ImageMagick >/dev/null || missing+=(imagemagick)
  command -v fc-list >/dev/null || missing+=(fontconfig)
  dpkg -s fonts-dejavu-core >/dev/null 2>&1 || missing+=(fonts-dejavu-core)
  dpkg -s python3-fonttools >/dev/null 2>&1 || missing+=(python3-fonttools)
  if ((${#missing[@]})); then
    as_root apt-get update
    as_root apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Prints the path of the DejaVu Sans Book font file, as fontconfig knows it.
font_file() {
  local file
  file="$(fc-list -f '%{file}\n' ":family=$FONT_FAMILY:style=$FONT_STYLE" | sort | head -n 1)"
  if [[ -z $file ]]; then
    echo "make_assets: font $FONT_FAMILY $FONT_STYLE not found" >&2
    exit 1
  fi
  echo "$file"
}

# Writes to $4 a white-on-black mask of glyph $2 of font $1 at $5 points, its ink centred on a
# $3-pixel square.
ink_mask() {
  local font=$1 glyph=$2 canvas=$3 out=$4 points=$5
  # Drawn on a larger canvas first, so no part of the glyph is cut off before it is centred.
  convert -size "$((canvas * 2))x$((canvas * 2))" xc:black -font "$font" -pointsize "$points" \
    -fill white -gravity center -annotate +0+0 "$glyph" -threshold 50% \
    -trim +repage -background black -extent "${canvas}x${canvas}" "$out"
}

# Writes to $2 the mask $1 with its holes filled and grown by $3 pixels: the outline's shape.
outline_mask() {
  local mask=$1 out=$2 radius=$3
  # Everything the flood from the corner cannot reach lies inside the piece.
  convert "$mask" -fill gray50 -draw "color 0,0 floodfill" \
    -fill white +opaque gray50 -fill black -opaque gray50 \
    -morphology Dilate "Disk:$radius" "$out"
}

# Writes to $6 an RGBA PNG of $3 x $3 pixels: glyph $2 of font $1, $4 pixels high, in body colour
# $7 edged with colour $8, which also shows through the glyph's holes. $5 is a scratch folder.
# $9, if given, is the edge's width in pixels instead of OUTLINE_WIDTH; ${10}, if "solid", fills
# the holes with the body colour too.
render_piece() {
  local font=$1 glyph=$2 size=$3 height=$4 work=$5 out=$6 body=$7 edge=$8
  local outline=${9:-$OUTLINE_WIDTH} inside=${10:-lines}
  local canvas=$((size * SUPERSAMPLE))
  local points
  points="$(awk -v h="$((height * SUPERSAMPLE))" -v r="$INK_PER_POINT" 'BEGIN { printf "%d", h / r }')"
  ink_mask "$font" "$glyph" "$canvas" "$work/ink.png" "$points"
  outline_mask "$work/ink.png" "$work/edge.png" "$((outline * SUPERSAMPLE))"
  local body_mask=$work/ink.png
  if [[ $inside == solid ]]; then
    body_mask=$work/solid.png
    outline_mask "$work/ink.png" "$body_mask" 0
  fi
  convert \
    \( -size "${canvas}x${canvas}" "xc:$edge" "$work/edge.png" -alpha off \
    -compose CopyOpacity -composite \) \
    \( -size "${canvas}x${canvas}" "xc:$body" "$body_mask" -alpha off \
    -compose CopyOpacity -composite \) \
    -compose Over -composite -filter Box -resize "${size}x${size}" \
    -strip -define png:exclude-chunks=date,time "PNG32:$out"
}

# Renders the six pieces of one side into $PIECES_DIR/$1.
render_side() {
  local font=$1 work=$2 folder=$3 body=$4 edge=$5
  mkdir -p "$PIECES_DIR/$folder"
  local name
  for name in "${!GLYPHS[@]}"; do
    render_piece "$font" "${GLYPHS[$name]}" "$CELL_SIZE" "$PIECE_HEIGHT" "$work" \
      "$PIECES_DIR/$folder/$name.png" "$body" "$edge"
  done
}

# Writes to $1 every piece on a white and on a black square, one row per side.
write_sheet() {
  local sheet=$1 work=$2 folder square file
  local -a row squares=()
  for folder in white_pieces black_pieces; do
    row=()
    for file in "$PIECES_DIR/$folder"/*.png; do
      for square in white black; do
        row+=(\( -size "${CELL_SIZE}x${CELL_SIZE}" "xc:$square" "$file" -compose Over -composite \))
      done
    done
    convert "${row[@]}" +append "$work/$folder-row.png"
    squares+=("$work/$folder-row.png")
  done
  convert "${squares[@]}" -append "$sheet"
}

main() {
  local sheet=""
  if [[ ${1:-} == --sheet ]]; then sheet=${2:?--sheet needs a file name}; fi
  ensure_tools
  local font
  font="$(font_file)"
  WORK_DIR="$(mktemp -d)"
  trap 'rm -rf "$WORK_DIR"' EXIT
  render_side "$font" "$WORK_DIR" white_pieces "$WHITE_BODY" "$WHITE_EDGE"
  render_side "$font" "$WORK_DIR" black_pieces "$BLACK_BODY" "$BLACK_EDGE"
  render_piece "$font" "${GLYPHS[$ICON_PIECE]}" "$ICON_SIZE" "$ICON_HEIGHT" "$WORK_DIR" \
    "$ICON_FILE" "$BLACK_BODY" "$BLACK_EDGE"
  mkdir -p "$MENU_ICONS_DIR"
  local icon size height edge inside
  for icon in "${MENU_ICONS[@]}"; do
    IFS=: read -r size height edge inside <<<"$icon"
    render_piece "$font" "${GLYPHS[$ICON_PIECE]}" "$size" "$height" "$WORK_DIR" \
      "$MENU_ICONS_DIR/chess-$size.png" "$BLACK_BODY" "$BLACK_EDGE" "$edge" "$inside"
  done
  # The scalable icon is the window icon's drawing, from the glyph's own outline.
  "$DEBIAN_PYTHON" "$REPO_ROOT/scripts/glyph_icon_svg.py" "$font" "${GLYPHS[$ICON_PIECE]}" "$ICON_SIZE" \
    "$ICON_HEIGHT" "$OUTLINE_WIDTH" "$BLACK_BODY" "$BLACK_EDGE" "$MENU_ICONS_DIR/chess.svg"
  if [[ -n $sheet ]]; then write_sheet "$sheet" "$WORK_DIR"; fi
}

main "$@"
