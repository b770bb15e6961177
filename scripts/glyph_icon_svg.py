"""Writes one glyph of a font as an SVG icon, drawn as scripts/make_assets.sh draws its PNG
icons: the glyph's ink centred on a square, so many units high, in a body colour over its outline
shape (the ink with its holes filled, grown by the edge width) in an edge colour.

Usage: glyph_icon_svg.py FONT GLYPH SIZE INK_HEIGHT EDGE_WIDTH BODY EDGE OUT
(GLYPH the character itself, colours as #rrggbb). Run by make_assets.sh with Debian's python3, which
has fontTools from python3-fonttools.
"""

import sys

from fontTools.pens.areaPen import AreaPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

DECIMALS = 2


def contours_of(font, glyph):
    """The glyph's outline as a list of contours, each a list of pen calls."""
    glyph_set = font.getGlyphSet()
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[font.getBestCmap()[ord(glyph)]].draw(recording)
    contours, current = [], []
    for operator, operands in recording.value:
        current.append((operator, operands))
        if operator in ("closePath", "endPath"):
            contours.append(current)
            current = []
    return contours


def replay(contours, pen):
    for contour in contours:
        for operator, operands in contour:
            getattr(pen, operator)(*operands)


def area(contour):
    pen = AreaPen()
    replay([contour], pen)
    return pen.value


def outer_contours(contours):
    """Those wound as the largest one is: a hole is wound the other way round."""
    outer_sign = area(max(contours, key=lambda contour: abs(area(contour)))) > 0
    return [contour for contour in contours if (area(contour) > 0) == outer_sign]


def path_data(contours, transform):
    pen = SVGPathPen(None, ntos=lambda value: f"{value:.{DECIMALS}f}".rstrip("0").rstrip("."))
    replay(contours, TransformPen(pen, transform))
    return pen.getCommands()


def icon_svg(contours, size, ink_height, edge_width, body, edge):
    bounds = BoundsPen(None)
    replay(contours, bounds)
    left, bottom, right, top = bounds.bounds
    scale = ink_height / (top - bottom)
    # Font units grow upwards, SVG units downwards; the ink's box lands in the middle.
    transform = (scale, 0, 0, -scale, size / 2 - scale * (left + right) / 2,
                 size / 2 + scale * (bottom + top) / 2)
    # A round-joined stroke of twice the edge width grows a shape by the edge width all round.
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <path fill="{edge}" stroke="{edge}" stroke-width="{2 * edge_width}" stroke-linejoin="round"
    d="{path_data(outer_contours(contours), transform)}"/>
  <path fill="{body}" d="{path_data(contours, transform)}"/>
</svg>
"""


def main(font_file, glyph, size, ink_height, edge_width, body, edge, out):
    contours = contours_of(TTFont(font_file), glyph)
    with open(out, "w", encoding="utf-8") as svg:
        svg.write(icon_svg(contours, int(size), float(ink_height), float(edge_width), body, edge))


if __name__ == "__main__":
    main(*sys.argv[1:])
