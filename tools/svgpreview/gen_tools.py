#!/usr/bin/env python3
"""Writes the hand tools: assets/tools/Igniter.svg, Freezer.svg, PhPaper.svg, GlassRod.svg,
Thermometer.svg, Brush.svg and the tool page's button pictures Icons.svg.

Run from the repository root: python3 tools/svgpreview/gen_tools.py

Each tool's origin is where the finger holds it (the brush's: the bristles' foot). Pieces drawn
at a slant are turned here, point by point, so no id'd element needs a transform. See
assets/tools/README.md for the parts.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import circle, ellipse_path, f, lin_grad, polygon, pt, rad_grad, svg_doc, write  # noqa: E402

OUT = "assets/tools"
GLASS_LINE = "#48606d"
INK = "#1d2b36"
PH_BANDS = ["#B83500", "#E13700", "#F35601", "#FA7E02", "#FBBB01", "#FCE001", "#CAE700",
            "#7BC000", "#057E0A", "#1B7281", "#3062F4", "#2D0490", "#080046"]


def turned(points, deg, at=(0, 0), scale=1.0):
    """Points turned by `deg` (clockwise on screen) about the origin, scaled, then moved."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(at[0] + scale * (x * c - y * s), at[1] + scale * (x * s + y * c)) for x, y in points]


def rounded_bar(x0, y0, x1, y1, r, n=6):
    """The outline of an upright bar whose ends are domed r high, as points."""
    pts = []
    cx, w = (x0 + x1) / 2, (x1 - x0) / 2
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        pts.append((cx + w * math.cos(a), y0 + r + r * math.sin(a)))
    for i in range(n + 1):
        a = math.pi * i / n
        pts.append((cx + w * math.cos(a), y1 - r + r * math.sin(a)))
    return pts


def path(points, fill, extra=""):
    return f'<path d="{polygon(points)}" fill="{fill}"{extra}/>'


# ---- shapes shared by the tools and their buttons ---------------------------------------------

def lighter(deg=25, at=(0, 0), scale=1.0):
    """A long-nosed lighter, its nozzle at `at`, the grip running down and to the right."""
    def t(pts):
        return turned(pts, -deg, at, scale)
    nozzle = [(-2.6, 0), (2.6, 0), (3.2, 72), (-3.2, 72)]
    tip = [(-3.4, -2), (3.4, -2), (3.4, 6), (-3.4, 6)]
    collar = [(-5.5, 70), (5.5, 70), (6, 80), (-6, 80)]
    grip = rounded_bar(-11, 78, 11, 152, 11)
    guard = [(-11, 92), (-19, 96), (-21, 112), (-11, 116)]
    trigger = [(-11, 97), (-16, 100), (-16.5, 108), (-11, 110)]
    shine = [(5, 84), (7.5, 84), (7.5, 142), (5, 142)]
    window = [(-4, 124), (4, 124), (4, 144), (-4, 144)]
    return "".join([
        path(t(guard), "#2c3338"),
        path(t(trigger), "#c8d2d8", ' stroke="#59646b" stroke-width="0.6"'),
        path(t(nozzle), "url(#steel)", f' stroke="#59646b" stroke-width="0.6"'),
        path(t(tip), "#3b4248"),
        path(t(collar), "#8b969d", ' stroke="#4b555b" stroke-width="0.6"'),
        path(t(grip), "url(#grip)", ' stroke="#7a1f16" stroke-width="0.8"'),
        path(t(shine), "#ffffff", ' opacity="0.35"'),
        path(t(window), "#f3b64a", ' opacity="0.85"'),
    ])


def spray_can(at=(0, 0), scale=1.0, deg=0):
    """The freezer can upside down: its nozzle points down at `at` + (0, 34)."""
    def t(pts):
        return turned(pts, deg, at, scale)
    body = rounded_bar(-17, -72, 17, 16, 4)
    shoulder = [(-17, 10), (17, 10), (11, 22), (-11, 22)]
    cap = [(-8, 21), (8, 21), (7, 31), (-7, 31)]
    nozzle = [(-2.4, 30), (2.4, 30), (2.4, 35), (-2.4, 35)]
    band = [(-17, -46), (17, -46), (17, -14), (-17, -14)]
    shine = [(-12, -66), (-8, -66), (-8, 6), (-12, 6)]
    flake = []
    for k in range(3):
        a = math.radians(60 * k)
        c, s = math.cos(a), math.sin(a)
        p = t([(-9 * c, -30 - 9 * s), (9 * c, -30 + 9 * s)])
        flake.append(f'<path d="M{pt(p[0])} L{pt(p[1])}" stroke="#ffffff" '
                     f'stroke-width="{f(2 * scale)}" stroke-linecap="round"/>')
    return "".join([
        path(t(body), "url(#can)", ' stroke="#1f4e73" stroke-width="0.8"'),
        path(t(band), "#eaf6fd", ' opacity="0.9"'),
        path(t([(-17, -44), (17, -44), (17, -16), (-17, -16)]), "#2d86c4"),
        "".join(flake),
        path(t(shine), "#ffffff", ' opacity="0.3"'),
        path(t(shoulder), "#b9c6ce", ' stroke="#5d6a72" stroke-width="0.6"'),
        path(t(cap), "#e8eef2", ' stroke="#5d6a72" stroke-width="0.6"'),
        path(t(nozzle), "#39434a"),
    ])


def strip(at=(0, 0), scale=1.0, deg=0, pad=None):
    def t(pts):
        return turned(pts, deg, at, scale)
    paper = [(-6, -20), (6, -20), (6, 112), (-6, 112)]
    out = path(t(paper), "#f7f1dc", ' stroke="#b8ad8c" stroke-width="0.7"')
    if pad:
        out += path(t([(-5, 88), (5, 88), (5, 110), (-5, 110)]), pad)
    return out


def rod(at=(0, 0), scale=1.0, deg=0, fill="url(#glassRod)", top=-40, tip=140):
    return path(turned(rounded_bar(-3, top, 3, tip, 3), deg, at, scale), fill,
                f' stroke="{GLASS_LINE}" stroke-width="0.7"' if fill.startswith("url") else "")


def thermometer_glass(at=(0, 0), scale=1.0, deg=0):
    def t(pts):
        return turned(pts, deg, at, scale)
    tube = rounded_bar(-5, -66, 5, 96, 5)
    bulb = [(8 * math.cos(2 * math.pi * i / 24), 100 + 8 * math.sin(2 * math.pi * i / 24))
            for i in range(24)]
    red = [(4.6 * math.cos(2 * math.pi * i / 24), 100 + 4.6 * math.sin(2 * math.pi * i / 24))
           for i in range(24)]
    out = path(t(tube), "url(#thermoGlass)", f' stroke="{GLASS_LINE}" stroke-width="0.8"')
    out += path(t(bulb), "url(#thermoGlass)", f' stroke="{GLASS_LINE}" stroke-width="0.8"')
    out += path(t(red), "#d3261d")
    for i in range(12):
        y = -54 + i * 12
        w = 4 if i % 2 == 0 else 2.4
        p = t([(5 - w, y), (5, y)])
        out += f'<path d="M{pt(p[0])} L{pt(p[1])}" stroke="#51626c" stroke-width="{f(0.7 * scale)}"/>'
    return out


def dropper_icon(at, scale, deg):
    def t(pts):
        return turned(pts, deg, at, scale)
    glass = [(-3, 0), (3, 0), (3, 36), (0.8, 50), (-0.8, 50), (-3, 36)]
    bulb = rounded_bar(-8, -34, 8, 2, 8)
    return (path(t(glass), "url(#thermoGlass)", f' stroke="{GLASS_LINE}" stroke-width="0.8"')
            + path(t([(-2, 24), (2, 24), (2, 36), (0.6, 47), (-0.6, 47), (-2, 36)]), "#8fd0ea")
            + path(t(bulb), "#b24a3d", ' stroke="#4f1c16" stroke-width="0.8"'))


def defs():
    return "".join([
        lin_grad("steel", [(0, "#6f7b82", 1), (0.35, "#eef2f4", 1), (0.6, "#aeb8be", 1),
                           (1, "#5d686e", 1)]),
        lin_grad("grip", [(0, "#8f241a", 1), (0.3, "#e0493a", 1), (0.55, "#c2382b", 1),
                          (1, "#7a1f16", 1)]),
        lin_grad("can", [(0, "#1d4f78", 1), (0.25, "#4aa3dc", 1), (0.45, "#9ad3f4", 1),
                         (0.7, "#3a8fcb", 1), (1, "#1a4a70", 1)]),
        lin_grad("glassRod", [(0, "#8fb9c6", 0.9), (0.3, "#f4fbfd", 0.95), (0.55, "#d9eef4", 0.8),
                              (1, "#7fa9b6", 0.9)]),
        lin_grad("thermoGlass", [(0, "#a9c8d2", 0.85), (0.35, "#ffffff", 0.95),
                                 (0.7, "#e3f1f5", 0.85), (1, "#93b7c2", 0.9)]),
        lin_grad("wood", [(0, "#6b4423", 1), (0.4, "#b7834c", 1), (1, "#7a4d27", 1)], 0, 0, 0, 1),
        lin_grad("bristle", [(0, "#d9c28a", 1), (1, "#a7874c", 1)], 0, 0, 0, 1),
        lin_grad("wet", [(0, "#7d8f99", 0), (0.25, "#7d8f99", 0.25), (1, "#566a75", 0.45)],
                 0, 0, 0, 1),
        lin_grad("card", [(0, "#ffffff", 1), (1, "#eef2f4", 1)], 0, 0, 0, 1),
    ])


# ---- the tools -------------------------------------------------------------------------------

def igniter():
    body = f'<g id="Wand">{lighter(25, (0, -30))}</g>'
    return svg_doc((-40, -40, 160, 180), body, defs(), "Igniter: a long-nosed lighter")


def freezer():
    body = f'<g id="Can">{spray_can()}</g>'
    return svg_doc((-24, -80, 48, 120), body, defs(), "Freezer spray can, held upside down")


def ph_paper():
    scale = ['<g id="Scale">',
             '<rect x="-134" y="-94" width="154" height="62" rx="6" fill="url(#card)" '
             'stroke="#9aa8b0" stroke-width="0.8"/>',
             f'<text x="-128" y="-80" font-family="Noto Sans" font-size="9" font-weight="bold" '
             f'fill="{INK}">pH</text>']
    for i, c in enumerate(PH_BANDS):
        x = (i + 1) * 10.7 - 137
        scale.append(f'<rect x="{f(x)}" y="-64" width="10.7" height="14" fill="{c}"/>')
    for i in range(1, 15):
        x = i * 10.7 - 137
        scale.append(f'<text x="{f(x)}" y="-37" font-family="Noto Sans" font-size="6" '
                     f'text-anchor="middle" fill="{INK}">{i}</text>')
    scale.append('<rect x="-126.3" y="-64" width="139.1" height="14" fill="none" '
                 'stroke="#5d6a72" stroke-width="0.6"/>')
    scale.append("</g>")
    body = "\n".join([
        "".join(scale),
        f'<g id="Strip">{strip()}'
        # The maker's print near the top of the strip.
        '<rect x="-3.5" y="-15" width="7" height="2" fill="#c9bd95"/>'
        '<rect x="-3.5" y="-11" width="7" height="1" fill="#c9bd95"/></g>',
        '<g id="Wet"><rect x="-6" y="50" width="12" height="62" fill="url(#wet)"/></g>',
        '<g id="Pad"><rect x="-5" y="88" width="10" height="22" fill="#ffffff"/></g>',
        f'<g id="Pointer"><path d="M-3.5,-72 L3.5,-72 L0,-65 Z" fill="{INK}"/></g>',
        f'<g id="Pointer2"><path d="M-3.5,-42 L3.5,-42 L0,-49 Z" fill="{INK}"/></g>',
        # No liquid water to test: a drop struck through, over the scale.
        '<g id="Error">'
        + circle(-57, -57, 13, "#ffffff", 0.95, ' stroke="#c8413b" stroke-width="2.2"')
        + '<path d="M-57,-66 C-53,-60 -51,-57 -51,-54 A6,6 0 0 1 -63,-54 C-63,-57 -61,-60 -57,-66 Z" '
          'fill="#5fb4e0"/>'
        + '<path d="M-66,-66 L-48,-48" stroke="#c8413b" stroke-width="2.4" '
          'stroke-linecap="round"/></g>',
    ])
    return svg_doc((-136, -96, 160, 210), body, defs(), "pH test strip with its colour scale")


def glass_rod():
    frames = []
    for k in range(8):
        a0 = 2 * math.pi * k / 8
        arc = []
        for i in range(7):
            a = a0 + i * 0.22
            arc.append((22 * math.cos(a), 128 + 5 * math.sin(a)))
        d = f"M{pt(arc[0])} " + " ".join(f"L{pt(p)}" for p in arc[1:])
        a1 = a0 + math.pi
        arc2 = [(16 * math.cos(a1 + i * 0.25), 126 + 3.6 * math.sin(a1 + i * 0.25))
                for i in range(6)]
        d2 = f"M{pt(arc2[0])} " + " ".join(f"L{pt(p)}" for p in arc2[1:])
        frames.append(f'<g id="f{k + 1}">'
                      f'<path d="{ellipse_path(0, 128, 22, 5)}" fill="none" stroke="#ffffff" '
                      'stroke-width="1" opacity="0.35"/>'
                      f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" '
                      'stroke-linecap="round" opacity="0.8"/>'
                      f'<path d="{d2}" fill="none" stroke="#ffffff" stroke-width="1.4" '
                      'stroke-linecap="round" opacity="0.55"/></g>')
    body = "\n".join([
        f'<g id="GrShadow">{rod(fill="#1e2a30", top=-30, tip=138)}</g>'.replace(
            'fill="#1e2a30"', 'fill="#1e2a30" opacity="0.22"'),
        "\n".join(frames),
        f'<g id="Rod">{rod()}'
        '<path d="M-1.2,-34 L-1.2,134" stroke="#ffffff" stroke-width="1" opacity="0.8"/></g>',
    ])
    return svg_doc((-30, -46, 60, 192), body, defs(), "Glass rod with its shadow and swirl")


def thermometer():
    body = "\n".join([
        f'<g id="Body">{thermometer_glass()}</g>',
        '<g id="Value">'
        '<path d="M12,-62 L6,-58 L12,-54 Z" fill="#ffffff" stroke="#6f8591" stroke-width="1"/>'
        '<rect x="12" y="-82" width="86" height="34" rx="7" fill="#ffffff" '
        'stroke="#6f8591" stroke-width="1.4"/>'
        '<rect x="14" y="-80" width="82" height="6" rx="3" fill="#eef4f7"/></g>',
    ])
    return svg_doc((-12, -86, 114, 196), body, defs(), "Thermometer with its value box")


def brush():
    bristles = "".join(
        f'<path d="M{f(x)},-22 L{f(x + 1.5)},0" stroke="#8d7340" stroke-width="0.8" opacity="0.8"/>'
        for x in range(-36, 8, 4))
    handle = turned(rounded_bar(-5, -80, 5, 0, 5), -35, (-14, -34))
    body = ('<g id="Brush">'
            '<ellipse cx="-14" cy="1" rx="30" ry="4" fill="#1e2326" opacity="0.18"/>'
            + path(handle, "url(#wood)", ' stroke="#4e3118" stroke-width="0.8"')
            + '<rect x="-40" y="-22" width="52" height="22" rx="2" fill="url(#bristle)"/>'
            + bristles
            + '<rect x="-42" y="-36" width="56" height="16" rx="5" fill="url(#wood)" '
              'stroke="#4e3118" stroke-width="0.8"/>'
            + '<rect x="-38" y="-33" width="48" height="3" rx="1.5" fill="#ffffff" opacity="0.25"/>'
            + '<rect x="-46" y="-96" width="64" height="100" fill="#ff00ff" opacity="0"/>'
            + '</g>')
    return svg_doc((-70, -100, 90, 108), body, defs(), "Debris brush")


def icons():
    """The tool page's buttons: each picture centred on (0, 0), about 90 x 40."""
    parts = [
        ("btnMa", lighter(65, (-36, -15), 0.46)),
        ("btnFr", spray_can((-4, -2), 0.46, 90)),
        # The strip lying across with its pad at the left, the colour scale under it.
        ("btnpH", strip((16, -5), 0.36, 90, "#3062F4")
         + "".join(f'<rect x="{f(-14 + i * 4)}" y="2" width="4" height="6" fill="{c}"/>'
                   for i, c in enumerate(PH_BANDS[::2]))),
        ("btnGl", rod((22, -6), 0.46, 75)),
        ("btnTh", thermometer_glass((9, -2), 0.42, 80)),
        ("btnBu", dropper_icon((4, 0), 0.75, 80)),
    ]
    body = "\n".join(f'<g id="{n}">{d}</g>' for n, d in parts)
    return svg_doc((-50, -24, 100, 48), body, defs(), "Tool page buttons")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in [("Igniter", igniter), ("Freezer", freezer), ("PhPaper", ph_paper),
                       ("GlassRod", glass_rod), ("Thermometer", thermometer), ("Brush", brush),
                       ("Icons", icons)]:
        write(os.path.join(OUT, name + ".svg"), make())


if __name__ == "__main__":
    main()
