#!/usr/bin/env python3
"""How well the suits' colours of each deck are told apart, by everyone and
by players with protanopia or deuteranopia: every pair of suit colours, as
seen with each (simulated with the matrices of Machado, Oliveira and
Fernandes 2009 at full severity, in linear RGB), compared by CIEDE2000, and
each colour's contrast against the white card face (WCAG 2).

  deck_colours.py            prints the figures
  deck_colours.py --check    exit status 1 unless the four-colour deck keeps
                             every pair at least MIN_DELTA_E apart for every
                             viewer and every colour readable on white
"""

import argparse
import itertools
import math
import sys

from generate_pictures import FOUR_COLOUR, SUIT_COLOUR

# Below about 10 two small marks are taken for one colour at a glance; the
# usual deck's red and black are 42 apart.
MIN_DELTA_E = 15.0
MIN_CONTRAST = 4.5

MACHADO_2009 = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
}


def linear(hex_colour):
    def one(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return [one(int(hex_colour[i:i + 2], 16)) for i in (1, 3, 5)]


def seen_by(rgb, viewer):
    if viewer is None:
        return rgb
    m = MACHADO_2009[viewer]
    return [min(1.0, max(0.0, sum(m[i][j] * rgb[j] for j in range(3)))) for i in range(3)]


def lab(rgb):
    r, g, b = rgb
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def delta_e_2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1 = math.degrees(math.atan2(b1, a1p)) % 360
    h2 = math.degrees(math.atan2(b2, a2p)) % 360
    dl, dc = l2 - l1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0
    elif abs(h2 - h1) <= 180:
        dh = h2 - h1
    else:
        dh = h2 - h1 - 360 if h2 > h1 else h2 - h1 + 360
    d_h = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    l_mean, cp_mean = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        h_mean = h1 + h2
    elif abs(h1 - h2) <= 180:
        h_mean = (h1 + h2) / 2
    else:
        h_mean = (h1 + h2 + 360) / 2 if h1 + h2 < 360 else (h1 + h2 - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_mean - 30)) + 0.24 * math.cos(math.radians(2 * h_mean))
         + 0.32 * math.cos(math.radians(3 * h_mean + 6)) - 0.20 * math.cos(math.radians(4 * h_mean - 63)))
    d_theta = 30 * math.exp(-(((h_mean - 275) / 25) ** 2))
    r_c = 2 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25 ** 7))
    s_l = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    s_c = 1 + 0.045 * cp_mean
    s_h = 1 + 0.015 * cp_mean * t
    r_t = -math.sin(math.radians(2 * d_theta)) * r_c
    return math.sqrt((dl / s_l) ** 2 + (dc / s_c) ** 2 + (d_h / s_h) ** 2 + r_t * (dc / s_c) * (d_h / s_h))


def contrast_on_white(rgb):
    luminance = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    return 1.05 / (luminance + 0.05)


def pairs(deck):
    """(viewer, suit, suit, delta E) for every pair of suits that differ in colour."""
    out = []
    for viewer in (None, "protanopia", "deuteranopia"):
        for a, b in itertools.combinations(sorted(deck), 2):
            if deck[a] == deck[b]:
                continue
            d = delta_e_2000(lab(seen_by(linear(deck[a]), viewer)), lab(seen_by(linear(deck[b]), viewer)))
            out.append((viewer or "usual sight", a, b, d))
    return out


def report(name, deck):
    print(f"{name}: " + ", ".join(f"{s} {deck[s]}" for s in sorted(deck)))
    for viewer, a, b, d in pairs(deck):
        print(f"  {viewer:13} {a:9} {b:9} dE2000 {d:5.1f}")
    for suit in sorted(deck):
        print(f"  {suit:9} contrast on white {contrast_on_white(linear(deck[suit])):5.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    report("usual deck", SUIT_COLOUR)
    report("four-colour deck", FOUR_COLOUR)
    if not args.check:
        return 0
    bad = [p for p in pairs(FOUR_COLOUR) if p[3] < MIN_DELTA_E]
    bad += [(suit, FOUR_COLOUR[suit]) for suit in FOUR_COLOUR
            if contrast_on_white(linear(FOUR_COLOUR[suit])) < MIN_CONTRAST]
    if len(set(FOUR_COLOUR.values())) != len(FOUR_COLOUR):
        bad.append("two suits share a colour")
    for b in bad:
        print(f"too close: {b}", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
