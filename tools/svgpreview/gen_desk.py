#!/usr/bin/env python3
"""Writes assets/desk.svg: the lab bench seen from the front, with the tiled wall behind it.

The picture's origin is the centre of the 1024 x 768 scene (the bench places it at (512, 384)).
Run from the repository root: python3 tools/svgpreview/gen_desk.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import f, lin_grad, rad_grad, svg_doc, write  # noqa: E402

# Scene rows of the bench (scene y; the picture's y is scene y - 384).
BACK = 286  # where the bench top meets the wall
FRONT = 736  # front edge of the top
W, H = 1024, 768


def y(scene_y):
    return scene_y - 384


def x(scene_x):
    return scene_x - 512


def wall():
    parts = [f'<rect x="{x(0)}" y="{y(0)}" width="{W}" height="{BACK}" fill="url(#wall)"/>']
    # Large pale tiles, grouted in a slightly darker tone.
    tile = 64
    for r in range(0, BACK - 40, tile // 2):
        parts.append(f'<path d="M{x(0)},{f(y(r))} L{x(W)},{f(y(r))}" stroke="#c9c4ba" '
                     'stroke-width="1" opacity="0.55"/>')
    row = 0
    for r in range(0, BACK - 40, tile // 2):
        off = (tile // 2) if row % 2 else 0
        for c in range(-off, W, tile):
            parts.append(f'<path d="M{f(x(c))},{f(y(r))} L{f(x(c))},{f(y(min(r + tile // 2, BACK - 40)))}" '
                         'stroke="#c9c4ba" stroke-width="1" opacity="0.5"/>')
        row += 1
    # Soft daylight from the upper left.
    parts.append(f'<rect x="{x(0)}" y="{y(0)}" width="{W}" height="{BACK}" fill="url(#daylight)"/>')
    # Backsplash rail with two gas taps and a socket strip.
    rail_top = BACK - 40
    parts.append(f'<rect x="{x(0)}" y="{y(rail_top)}" width="{W}" height="40" fill="url(#rail)"/>')
    parts.append(f'<path d="M{x(0)},{y(rail_top)} L{x(W)},{y(rail_top)}" stroke="#8f9a9c" '
                 'stroke-width="1.5"/>')
    parts.append(f'<path d="M{x(0)},{y(rail_top + 1.5)} L{x(W)},{y(rail_top + 1.5)}" '
                 'stroke="#ffffff" stroke-width="1" opacity="0.5"/>')
    for tx, col in ((92, "#d2a23a"), (932, "#3f7fc0")):
        cx, cy = x(tx), y(rail_top + 19)
        parts.append(f'<rect x="{f(cx - 9)}" y="{f(cy - 11)}" width="18" height="22" rx="3" '
                     'fill="#a9b2b4" stroke="#778385" stroke-width="1"/>')
        parts.append(f'<path d="M{f(cx)},{f(cy)} L{f(cx + 26)},{f(cy)}" stroke="#9aa4a6" '
                     'stroke-width="5" stroke-linecap="round"/>')
        parts.append(f'<path d="M{f(cx)},{f(cy)} L{f(cx + 26)},{f(cy)}" stroke="#d5dcdd" '
                     'stroke-width="1.5" stroke-linecap="round"/>')
        parts.append(f'<rect x="{f(cx - 4)}" y="{f(cy - 17)}" width="8" height="9" rx="1.5" '
                     f'fill="{col}" stroke="#6d6d6d" stroke-width="0.8"/>')
    sx = x(470)
    parts.append(f'<rect x="{f(sx)}" y="{f(y(rail_top + 9))}" width="84" height="20" rx="3" '
                 'fill="#e9ebe8" stroke="#9aa3a3" stroke-width="1"/>')
    for i in range(3):
        cx = sx + 16 + i * 26
        parts.append(f'<circle cx="{f(cx)}" cy="{f(y(rail_top + 19))}" r="6" fill="#d9dcd8" '
                     'stroke="#a3aaaa" stroke-width="0.8"/>')
        parts.append(f'<path d="M{f(cx - 2.2)},{f(y(rail_top + 17))} L{f(cx - 2.2)},'
                     f'{f(y(rail_top + 21))} M{f(cx + 2.2)},{f(y(rail_top + 17))} L{f(cx + 2.2)},'
                     f'{f(y(rail_top + 21))}" stroke="#6f7676" stroke-width="1.3"/>')
    return "".join(parts)


def top_shape():
    """The usable bench top: the whole surface from the wall to the front edge."""
    return (f"M{x(0)},{y(BACK)} L{x(W)},{y(BACK)} L{x(W)},{y(FRONT)} L{x(0)},{y(FRONT)} Z")


def bench():
    parts = [f'<g id="deskTop"><path d="{top_shape()}" fill="url(#top)"/>',
             # A long soft reflection of the room's light on the resin top.
             f'<path d="M{x(0)},{y(BACK + 70)} L{x(W)},{y(BACK + 40)} L{x(W)},{y(BACK + 120)} '
             f'L{x(0)},{y(BACK + 170)} Z" fill="url(#sheen)"/>',
             f'<rect x="{x(0)}" y="{y(BACK)}" width="{W}" height="14" fill="url(#backshade)"/>',
             "</g>"]
    # Front edge: a rounded nosing and the cabinet face below it.
    parts.append(f'<rect x="{x(0)}" y="{y(FRONT)}" width="{W}" height="{H - FRONT}" '
                 'fill="url(#edge)"/>')
    parts.append(f'<path d="M{x(0)},{y(FRONT)} L{x(W)},{y(FRONT)}" stroke="#a7b5b8" '
                 'stroke-width="1.5"/>')
    parts.append(f'<path d="M{x(0)},{y(FRONT + 12)} L{x(W)},{y(FRONT + 12)}" stroke="#1f2a2e" '
                 'stroke-width="1" opacity="0.6"/>')
    return "".join(parts)


LOOKS = [
    # (gradient stops back to front, sheen opacity, grain colour or None)
    ("slate", [(0, "#86969a"), (0.35, "#718387"), (1, "#5a6b70")], 0.07, None),
    ("oak", [(0, "#c9a57a"), (0.35, "#b48b5c"), (1, "#936a3f")], 0.08, "#7a5530"),
    ("white", [(0, "#e9ebea"), (0.35, "#dcdfde"), (1, "#c6cbca")], 0.12, None),
    ("black", [(0, "#4a4f52"), (0.35, "#393e41"), (1, "#2a2e31")], 0.06, None),
]


def desk_colours():
    """`deskColor`: the desk top in every look, side by side 1024 apart; the part's horizontal
    position picks the look on screen (0 shows look 1, -1024 look 2, ...). Each look is also
    addressable alone as deskColor1 ... deskColorN."""
    parts = ['<g id="deskColor">']
    for i, (name, _, sheen, grain) in enumerate(LOOKS):
        ox = i * W
        g = [f'<g id="deskColor{i + 1}">',
             f'<rect x="{x(ox)}" y="{y(BACK)}" width="{W}" height="{FRONT - BACK}" fill="url(#look_{name})"/>']
        if grain:
            for k in range(14):
                yy = BACK + 12 + k * 32 + (k % 3) * 5
                g.append(f'<path d="M{x(ox)},{y(yy)} C{x(ox + 300)},{y(yy - 6)} {x(ox + 700)},{y(yy + 8)} '
                         f'{x(ox + W)},{y(yy + 2)}" fill="none" stroke="{grain}" stroke-width="1.2" '
                         'opacity="0.25"/>')
        g.append(f'<path d="M{x(ox)},{y(BACK + 70)} L{x(ox + W)},{y(BACK + 40)} L{x(ox + W)},{y(BACK + 120)} '
                 f'L{x(ox)},{y(BACK + 170)} Z" fill="url(#sheen)" opacity="{f(sheen / 0.07)}"/>')
        g.append(f'<rect x="{x(ox)}" y="{y(BACK)}" width="{W}" height="14" fill="url(#backshade)"/>')
        g.append("</g>")
        parts.append("".join(g))
    parts.append("</g>")
    return "".join(parts)


def defs():
    return "".join([
        lin_grad("wall", [(0, "#ece9e2", 1), (1, "#dcd8cf", 1)], 0, 0, 0, 1),
        rad_grad("daylight", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0.18, -0.2, 0.9),
        lin_grad("rail", [(0, "#c4cbcb", 1), (1, "#a8b1b2", 1)], 0, 0, 0, 1),
        lin_grad("top", [(0, "#86969a", 1), (0.35, "#718387", 1), (1, "#5a6b70", 1)], 0, 0, 0, 1),
        lin_grad("sheen", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.07), (1, "#ffffff", 0)],
                 0, 0, 0, 1),
        lin_grad("backshade", [(0, "#2d3a3e", 0.45), (1, "#2d3a3e", 0)], 0, 0, 0, 1),
        lin_grad("edge", [(0, "#7f9095", 1), (0.35, "#4b5b60", 1), (1, "#34424a", 1)], 0, 0, 0, 1),
    ] + [lin_grad(f"look_{n}", [(o, c, 1) for o, c in stops], 0, 0, 0, 1)
         for n, stops, _, _ in LOOKS])


def main():
    body = (f'<g id="desk">{wall()}{bench()}</g>\n{desk_colours()}\n'
            f'<path id="hitObj" d="{top_shape()}" fill="#000000"/>')
    write("assets/desk.svg", svg_doc((-512, -384, W, H), body, defs(), "Lab bench"))


if __name__ == "__main__":
    main()
