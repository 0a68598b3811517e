#!/usr/bin/env python3
"""Writes the game's SVG pictures: the 52 card faces, the two place pictures,
the splash, the program icon and the about-window picture.

Run from anywhere:  python3 assets/generate_pictures.py
With --check nothing is written; the exit status is 1 when a file on disk
differs from what this script would write.

Qt Svg renders SVG Tiny 1.2 only, so the output keeps to rect, path, text,
g with transforms and linearGradient.
"""

import argparse
import re
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent

CARD_W, CARD_H = 50, 75
# A card put onto another lies 16 px lower: the index must fit in this strip.
STRIP_H = 16

# Qt Svg 6.4 takes font-family as one name and ignores a fallback list; when
# Liberation Sans is missing fontconfig substitutes its default sans (DejaVu
# Sans, wider), so every text is sized to fit in both.
FONT_FAMILY = "Liberation Sans"
FONT = f'font-family="{FONT_FAMILY}" font-weight="bold"'

RED = "#d00000"
BLACK = "#000000"
FACE = "#ffffff"
EDGE = "#4d4d4d"
COURT_FILL = "#fff3c4"
TABLE_GREEN = "#006000"
CELL_BLUE = "#1f57b8"
CELL_BLUE_DARK = "#0b2f78"
CELL_LINE = "#a9c4f5"
GOLD = "#ffd34d"

# Suit rows in the game's order: 1 hearts, 2 spades, 3 diamonds, 4 clubs.
SUITS = {1: "hearts", 2: "spades", 3: "diamonds", 4: "clubs"}
SUIT_COLOUR = {"hearts": RED, "diamonds": RED, "spades": BLACK, "clubs": BLACK}
# The four-colour deck: diamonds blue and clubs green, told apart from red
# and black by players with protanopia or deuteranopia too (deck_colours.py
# checks them). Its hearts and spades are the usual deck's.
FOUR_COLOUR = {"hearts": RED, "diamonds": "#0050d0", "spades": BLACK, "clubs": "#308060"}
FOUR_COLOUR_ROWS = (3, 4)
RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}

# Pip outlines on a 100 x 100 design box centred at (50, 50); pip() scales
# them, so every size of a suit comes from one outline.
PIP_OUTLINES = {
    "hearts": "M 50 97 C 30 80 0 58 0 30 C 0 12 13 3 27 3 C 38 3 46 10 50 20 "
              "C 54 10 62 3 73 3 C 87 3 100 12 100 30 C 100 58 70 80 50 97 Z",
    "diamonds": "M 50 0 C 61 18 74 34 90 50 C 74 66 61 82 50 100 "
                "C 39 82 26 66 10 50 C 26 34 39 18 50 0 Z",
    "spades": "M 50 0 C 40 18 0 38 0 62 C 0 78 12 86 25 86 "
              "C 35 86 42 81 46 75 C 45 86 40 94 30 100 L 70 100 "
              "C 60 94 55 86 54 75 C 58 81 65 86 75 86 "
              "C 88 86 100 78 100 62 C 100 38 60 18 50 0 Z",
    # Three lobes (circles as two arcs each), a filled centre and a stem, all
    # drawn clockwise: under the nonzero rule an opposite one would cut a hole.
    "clubs": "M 27 28 A 23 23 0 1 1 73 28 A 23 23 0 1 1 27 28 Z "
             "M 0 63 A 23 23 0 1 1 46 63 A 23 23 0 1 1 0 63 Z "
             "M 54 63 A 23 23 0 1 1 100 63 A 23 23 0 1 1 54 63 Z "
             "M 38 44 L 62 44 L 62 70 L 38 70 Z "
             "M 53 58 C 53 80 58 92 70 100 L 30 100 C 42 92 47 80 47 58 Z",
}


def num(value):
    """Short decimal form: 12.5, 3, -0.25."""
    short = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if short in ("-0", "") else short


def pip(suit, cx, cy, size, colour=None):
    """A suit pip as one path, size x size, centred at (cx, cy)."""
    scale = size / 100.0
    tokens = re.findall(r"[MLCAZ]|-?\d+(?:\.\d+)?", PIP_OUTLINES[suit])
    out, i = [], 0
    while i < len(tokens):
        cmd = tokens[i]
        i += 1
        out.append(cmd)
        if cmd == "Z":
            continue
        if cmd == "A":
            rx, ry, rot, large, sweep, x, y = (float(t) for t in tokens[i:i + 7])
            i += 7
            out += [num(rx * scale), num(ry * scale), num(rot), str(int(large)),
                    str(int(sweep)), num(cx + (x - 50) * scale),
                    num(cy + (y - 50) * scale)]
            continue
        count = {"M": 1, "L": 1, "C": 3}[cmd]
        for _ in range(count):
            x, y = float(tokens[i]), float(tokens[i + 1])
            i += 2
            out += [num(cx + (x - 50) * scale), num(cy + (y - 50) * scale)]
    fill = colour or SUIT_COLOUR[suit]
    return f'<path fill="{fill}" d="{" ".join(out)}"/>'


def text(x, y, size, content, colour):
    """Centred bold text with its baseline at y."""
    return (f'<text x="{num(x)}" y="{num(y)}" font-size="{num(size)}" {FONT} '
            f'fill="{colour}" text-anchor="middle">{content}</text>')


def svg_document(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
            f'baseProfile="tiny" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">')
    parts = ['<?xml version="1.0" encoding="UTF-8"?>', head]
    if defs:
        parts.append(f"<defs>{defs}</defs>")
    parts += body
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def card_index(suit, rank, colours=SUIT_COLOUR):
    """Rank and small pip, both inside the top strip that stays visible when
    another card lies on this one."""
    colour = colours[suit]
    label = RANK_TEXT.get(rank, str(rank))
    # "10" is two digits wide: a slightly smaller size keeps it off the pip.
    # The baseline leaves room for the tail of the Q above the strip's edge.
    size = 12.5 if rank == 10 else 14
    return [text(10.5, 12.5, size, label, colour),
            pip(suit, 28.5, 7.75, 12, colour)]


def card_elements(suit, rank, colours=SUIT_COLOUR):
    """The face of one card in its own 50 x 75 coordinates, so the splash can
    reuse it under a transform."""
    colour = colours[suit]
    parts = [f'<rect x="0.5" y="0.5" width="{CARD_W - 1}" height="{CARD_H - 1}" '
             f'rx="4" ry="4" fill="{FACE}" stroke="{EDGE}" stroke-width="1"/>']
    parts += card_index(suit, rank, colours)
    # No second, upside-down index: on screen a turned 6 reads as 9.
    mid_y = (STRIP_H + CARD_H) / 2
    if rank == 1:
        parts.append(pip(suit, CARD_W / 2, mid_y, 34, colour))
    elif rank in RANK_TEXT:
        parts.append(f'<rect x="7.5" y="19.5" width="35" height="50" rx="2" ry="2" '
                     f'fill="{COURT_FILL}" stroke="{colour}" stroke-width="1"/>')
        parts.append(text(CARD_W / 2, 46, 25, RANK_TEXT[rank], colour))
        parts.append(pip(suit, CARD_W / 2, 58, 13, colour))
    else:
        parts.append(pip(suit, CARD_W / 2, mid_y, 28, colour))
    return parts


def card_svg(row, rank, colours=SUIT_COLOUR):
    return svg_document(CARD_W, CARD_H, card_elements(SUITS[row], rank, colours))


def cell_frame(fill_id, stroke):
    return [f'<rect x="0.5" y="0.5" width="{CARD_W - 1}" height="{CARD_H - 1}" '
            f'rx="4" ry="4" fill="url(#{fill_id})" stroke="{stroke}" stroke-width="1"/>',
            f'<rect x="2.5" y="2.5" width="{CARD_W - 5}" height="{CARD_H - 5}" '
            f'rx="2" ry="2" fill="none" stroke="{stroke}" stroke-width="1"/>']


def vertical_gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def free_cell_svg():
    body = cell_frame("cell", CELL_LINE)
    for y, word in ((30, "Свобод-"), (41.5, "ная"), (53, "ячейка")):
        body.append(text(CARD_W / 2, y, 9.5, word, "#ffffff"))
    return svg_document(CARD_W, CARD_H, body,
                        vertical_gradient("cell", "#3a78db", CELL_BLUE))


def centre_cell_svg():
    # Darker field and gold lines so it never passes for a free cell.
    body = cell_frame("centre", GOLD)
    body.append(pip("diamonds", CARD_W / 2, 19, 12, GOLD))
    body.append(text(CARD_W / 2, 43, 13, "Раво", GOLD))
    body.append(text(CARD_W / 2, 57, 10, "Ravo", "#ffffff"))
    return svg_document(CARD_W, CARD_H, body,
                        vertical_gradient("centre", "#1d4fa6", CELL_BLUE_DARK))


def splash_svg():
    width, height = 400, 300
    body = [f'<rect x="0" y="0" width="{width}" height="{height}" fill="{TABLE_GREEN}"/>',
            f'<rect x="6.5" y="6.5" width="{width - 13}" height="{height - 13}" '
            f'rx="6" ry="6" fill="none" stroke="#3f9f3f" stroke-width="1"/>',
            text(200, 64, 44, "Раво v2.0", "#ffffff"),
            text(200, 92, 20, "Ravo v2.0", GOLD)]
    # A fan of cards turning about a point below the picture.
    fan = [(4, 10, -24), (3, 11, -12), (2, 1, 0), (1, 12, 12), (3, 13, 24)]
    scale = 1.7
    pivot_x, pivot_y = 200, 450
    card_top = 112
    for row, rank, angle in fan:
        body.append(
            f'<g transform="translate({pivot_x} {pivot_y}) rotate({angle}) '
            f'translate({num(-CARD_W * scale / 2)} {card_top - pivot_y}) '
            f'scale({scale})">' + "".join(card_elements(SUITS[row], rank)) + "</g>")
    return svg_document(width, height, body)


def mini_card(x, y, w, h):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
            f'rx="2" ry="2" fill="{FACE}" stroke="{EDGE}" stroke-width="1"/>')


def icon_svg():
    # Two plain shapes per card so it still reads at 16 px.
    body = [mini_card(2.5, 1.5, 17, 23),
            pip("spades", 7.5, 10, 9),
            mini_card(12.5, 7.5, 17, 23),
            pip("hearts", 21, 19, 13)]
    return svg_document(32, 32, body)


def about_picture_svg():
    body = [mini_card(5.5, 0.5, 21, 31),
            text(9.5, 9, 8, "A", BLACK),
            pip("spades", 16, 17.5, 15)]
    return svg_document(32, 32, body)


def pictures():
    """Every output file (relative to assets/) with its content."""
    files = {}
    for row in SUITS:
        for rank in range(1, 14):
            files[f"cards/card_{row}_{rank}.svg"] = card_svg(row, rank)
    for row in FOUR_COLOUR_ROWS:
        for rank in range(1, 14):
            files[f"cards_four/card_{row}_{rank}.svg"] = card_svg(row, rank, FOUR_COLOUR)
    files["places/free_cell.svg"] = free_cell_svg()
    files["places/centre_cell.svg"] = centre_cell_svg()
    files["splash.svg"] = splash_svg()
    files["icon.svg"] = icon_svg()
    files["about_picture.svg"] = about_picture_svg()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="report files that differ from the generated ones")
    args = parser.parse_args()
    stale = []
    for name, content in pictures().items():
        path = ASSETS / name
        data = content.encode("utf-8")
        if args.check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for name in stale:
        print(f"out of date: {name}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
