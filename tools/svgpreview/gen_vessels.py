#!/usr/bin/env python3
"""Writes assets/vessels/<Type>.svg: the eleven glass vessels of the bench.

Run from the repository root: python3 tools/svgpreview/gen_vessels.py
Each file holds the named parts the vessel view drives (see assets/vessels/README.md).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (Half, ellipse_path, f, lin_grad, rad_grad, svg_doc, write)  # noqa: E402

OUT = "assets/vessels"

GLASS_LINE = "#48606d"
GLASS_EDGE = "#8fb6c2"
GLASS_TINT = "#cfe7ec"


class Vessel:
    def __init__(self, name, title):
        self.name = name
        self.title = title
        self.outer = None  # Half, outer silhouette
        self.inner = None  # Half, inside of the glass
        self.rim_y = 0.0  # y of the rim ellipse centre
        self.rim_rx = 0.0
        self.rim_ry = 3.0
        self.mouth = 0.0  # inner half-width of the mouth
        self.slot = (0, 0, 0)  # (width, height, bottom y) of the contents slot
        self.grads = []  # (height above slot bottom, label or None)
        self.grad_x = 0.0  # x where the graduation ticks start (they run to the right)
        self.grad_unit = "mL"
        self.cap_label = ""
        self.lid = "plate"  # or "stopper"
        self.spout = False
        self.base_ry = 3.0  # curvature of the bottom edge seen from slightly above
        self.hit = None  # (x, y, w, h)
        self.hit2 = None
        self.lip = (0, 0)  # pouring lip point (left rim)
        self.neck = None  # (half width, top y, bottom y) for stoppers
        self.extra_front = ""  # extra drawing for Device_2


def beaker(name, title, hw, h, cap, step, label_every):
    v = Vessel(name, title)
    r = 4.0
    v.outer = (Half((0, 0)).L(hw - r, 0).Q(hw, 0, hw, -r).L(hw, -h + 3)
               .Q(hw, -h + 1, hw + 2, -h))
    t = 2.0
    v.inner = (Half((0, -t - 1)).L(hw - t - r, -t - 1).Q(hw - t, -t - 1, hw - t, -t - 1 - r)
               .L(hw - t, -h + 1.5))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw + 2, 3.2
    v.mouth = hw - t
    bottom = -t - 1
    fill_h = h - 10
    v.slot = (2 * (hw - t), fill_h, bottom)
    v.grads = [(fill_h * k / cap, (str(k) if k % label_every == 0 else None))
               for k in range(step, cap + 1, step)]
    v.grad_x = -hw + 6
    v.cap_label = f"{cap} mL"
    v.spout = True
    v.hit = (-hw - 2, -h - 3, 2 * hw + 4, h + 3)
    v.hit2 = (-hw - 14, -h - 85, 2 * hw + 28, 100)
    v.lip = (-hw - 5, -h - 2)
    return v


def erlenmeyer(name, title, hb, h, hn, shoulder, cap, step):
    v = Vessel(name, title)
    r = 5.0
    v.outer = (Half((0, 0)).L(hb - r, 0).Q(hb + 0.5, 0, hb - 0.6, -r * 1.1)
               .L(hn + 3, shoulder + 4).Q(hn, shoulder, hn, shoulder - 6).L(hn, -h + 3)
               .Q(hn, -h + 1, hn + 2.2, -h))
    t = 2.2
    v.inner = (Half((0, -t - 1)).L(hb - t - r, -t - 1).Q(hb - t, -t - 1, hb - t - 1.2, -t - r)
               .L(hn - t + 3, shoulder + 4.5).Q(hn - t, shoulder + 0.5, hn - t, shoulder - 6)
               .L(hn - t, -h + 1.5))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hn + 2.2, 2.2
    v.mouth = hn - t
    bottom = -t - 1
    fill_h = -shoulder - 8 + bottom
    v.slot = (2 * (hb - t), fill_h, bottom)
    v.grads = [(fill_h * k / cap, str(k)) for k in range(step, cap, step)]
    v.grad_x = -17
    v.cap_label = f"{cap} mL"
    v.lid = "stopper"
    v.neck = (hn, -h, -h + 16)
    v.hit = (-hb - 1, -h - 3, 2 * hb + 2, h + 3)
    v.hit2 = (-hn - 26, -h - 85, 2 * hn + 52, 100)
    v.lip = (-hn - 3, -h - 1)
    return v


def round_flask(name, title, rb, hn, h, cap, step):
    v = Vessel(name, title)
    cy = -(rb - 1.5)  # bulb centre; the bulb is flattened into a small foot
    flat = (rb * rb - (rb - 1.5) ** 2) ** 0.5
    neck_y = cy - (rb * rb - hn * hn) ** 0.5
    v.outer = (Half((0, 0)).L(flat, 0).A(rb, 0, hn, neck_y, large=0)
               .L(hn, -h + 3).Q(hn, -h + 1, hn + 2.4, -h))
    t = 2.2
    ri = rb - t
    flat_i = (ri * ri - (ri - 1.0) ** 2) ** 0.5
    neck_yi = cy - (ri * ri - (hn - t) ** 2) ** 0.5
    v.inner = (Half((0, cy + ri)).L(flat_i * 0.3, cy + ri)
               .A(ri, 0, hn - t, neck_yi, large=0).L(hn - t, -h + 1.5))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hn + 2.4, 2.2
    v.mouth = hn - t
    bottom = cy + ri
    fill_h = -(neck_y + 2) + bottom
    v.slot = (2 * ri, fill_h, bottom)
    v.grads = [(fill_h * k / cap, str(k)) for k in range(step, cap, step)]
    v.grad_x = -14
    v.cap_label = f"{cap} mL"
    v.lid = "stopper"
    v.neck = (hn, -h, -h + 16)
    v.base_ry = 1.5
    v.hit = (-rb - 1, -h - 3, 2 * rb + 2, h + 3)
    v.hit2 = (-hn - 26, -h - 85, 2 * hn + 52, 100)
    v.lip = (-hn - 3, -h - 1)
    return v


def gas_jar():
    v = Vessel("GasBottle", "Gas jar, 250 mL")
    hw, h = 30.0, 122.0
    v.outer = (Half((0, 0)).L(hw - 3, 0).Q(hw, 0, hw, -3).L(hw, -h + 7).L(hw + 4, -h + 6)
               .L(hw + 4, -h))
    t = 2.4
    v.inner = (Half((0, -6)).L(hw - t - 3, -6).Q(hw - t, -6, hw - t, -9).L(hw - t, -h + 1))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw + 4, 3.4
    v.mouth = hw - t
    bottom = -6
    fill_h = h - 14
    v.slot = (2 * (hw - t), fill_h, bottom)
    v.grads = []
    v.cap_label = ""
    v.hit = (-hw - 4, -h - 3, 2 * hw + 8, h + 3)
    v.hit2 = (-hw - 16, -h - 85, 2 * hw + 32, 100)
    v.lip = (-hw - 4, -h - 1)
    # Thick moulded base and the ground flange band.
    v.extra_front = (
        f'<path d="M{-hw + 1},-1 L{hw - 1},-1 L{hw - 1},-6 L{-hw + 1},-6 Z" fill="{GLASS_EDGE}" '
        'opacity="0.35"/>'
        f'<path d="M{-hw - 4},{-h + 6} L{hw + 4},{-h + 6}" stroke="{GLASS_LINE}" '
        'stroke-width="0.8" opacity="0.6" fill="none"/>'
        f'<path d="M{-hw - 4},{-h} L{hw + 4},{-h} L{hw + 4},{-h + 6} L{-hw - 4},{-h + 6} Z" '
        f'fill="#e8f4f6" opacity="0.55"/>')
    return v


def test_tube():
    v = Vessel("TT", "Test tube, 50 mL")
    hw, h = 12.0, 150.0
    v.outer = (Half((0, 0)).A(hw, 0, hw, -hw).L(hw, -h + 3).Q(hw, -h + 1, hw + 2, -h))
    v.outer.segs[0] = ("A", hw, 0, 0, (hw, -hw))
    t = 1.6
    v.inner = Half((0, -t)).A(hw - t, 0, hw - t, -hw).L(hw - t, -h + 1.5)
    v.inner.segs[0] = ("A", hw - t, 0, 0, (hw - t, -hw))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw + 2, 2.0
    v.mouth = hw - t
    bottom = -t
    fill_h = h - 22
    v.slot = (2 * (hw - t), fill_h, bottom)
    v.grads = []
    v.lid = "stopper"
    v.neck = (hw, -h, -h + 18)
    v.base_ry = 0
    v.hit = (-hw - 2, -h - 3, 2 * hw + 4, h + 3)
    v.hit2 = (-hw - 20, -h - 85, 2 * hw + 40, 100)
    v.lip = (-hw - 3, -h - 1)
    return v


def watch_glass():
    v = Vessel("Watch", "Watch glass, 12 mL")
    hw, h = 48.0, 13.0
    v.outer = Half((0, 0)).C(20, 0, 40, -4, hw, -h)
    t = 1.6
    v.inner = Half((0, -t)).C(20, -t, 39, -t - 4, hw - 2, -h + 0.5)
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw, 4.0
    v.mouth = hw - 2
    bottom = -t
    v.slot = (2 * (hw - 2), h - 3, bottom)
    v.grads = []
    v.base_ry = 0
    v.hit = (-hw - 2, -h - 8, 2 * hw + 4, h + 8)
    v.hit2 = (-hw - 6, -h - 80, 2 * hw + 12, 95)
    v.lip = (-hw, -h)
    return v


def evaporating_dish():
    v = Vessel("Bowl", "Evaporating dish, 50 mL")
    hw, h = 44.0, 31.0
    v.outer = (Half((0, 0)).L(14, 0).C(30, -1, hw, -10, hw, -h + 2)
               .Q(hw, -h + 0.5, hw + 1.5, -h))
    t = 2.4
    v.inner = (Half((0, -t - 1.5)).L(13, -t - 1.5).C(28, -t - 2, hw - t, -11, hw - t, -h + 1.5))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw + 1.5, 5.0
    v.mouth = hw - t
    bottom = -t - 1.5
    fill_h = h - 7
    v.slot = (2 * (hw - t), fill_h, bottom)
    v.grads = []
    v.spout = True
    v.base_ry = 2.0
    v.hit = (-hw - 2, -h - 6, 2 * hw + 4, h + 6)
    v.hit2 = (-hw - 8, -h - 82, 2 * hw + 16, 97)
    v.lip = (-hw - 5, -h - 1)
    # A foot ring under the bowl.
    v.extra_front = (
        f'<path d="M-15,0 L-13,-3 L13,-3 L15,0 Z" fill="{GLASS_EDGE}" opacity="0.45"/>')
    return v


def funnel():
    v = Vessel("Funnel", "Funnel, 100 mL")
    hs, stem, hw, h = 3.4, 52.0, 40.0, 118.0
    v.outer = (Half((0, 0)).L(hs, -3).L(hs, -stem).C(hs + 6, -stem - 6, hw - 6, -h + 14, hw, -h + 3)
               .Q(hw + 1, -h + 1.5, hw + 2, -h))
    t = 1.6
    v.inner = (Half((0, -1)).L(hs - t, -3.5).L(hs - t, -stem - 1)
               .C(hs - t + 6, -stem - 7, hw - t - 6, -h + 14, hw - t, -h + 2))
    v.rim_y, v.rim_rx, v.rim_ry = -h, hw + 2, 3.5
    v.mouth = hw - t
    bottom = -stem - 2
    fill_h = h - stem - 8
    v.slot = (2 * (hw - t), fill_h, bottom)
    v.grads = []
    v.base_ry = 0
    v.hit = (-hw - 2, -h - 3, 2 * hw + 4, h + 3)
    v.hit2 = (-hw - 10, -h - 85, 2 * hw + 20, 100)
    v.lip = (-hw - 2, -h)
    return v


VESSELS = [
    beaker("Beaker1", "Beaker, 250 mL", 35, 95, 250, 25, 50),
    beaker("Beaker2", "Beaker, 100 mL", 26, 72, 100, 10, 20),
    erlenmeyer("Awl", "Erlenmeyer flask, 250 mL", 41, 122, 12, -80, 250, 50),
    erlenmeyer("Awl2", "Erlenmeyer flask, 100 mL", 31, 94, 10, -60, 100, 25),
    round_flask("Boiler", "Round flask, 250 mL", 41, 11, 136, 250, 50),
    round_flask("Boiler2", "Round flask, 100 mL", 30.5, 9, 104, 100, 25),
    gas_jar(),
    test_tube(),
    watch_glass(),
    evaporating_dish(),
    funnel(),
]


def rect(rid, r, extra='fill="#ff00ff" opacity="0"'):
    x, y, w, h = r
    return f'<rect id="{rid}" x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" {extra}/>'


def spout_path(v):
    x, y = -v.rim_rx, v.rim_y
    return f"M{f(x + 6)},{f(y + 0.5)} Q{f(x + 1)},{f(y - 0.2)} {f(x - 4)},{f(y - 2.2)} Q{f(x - 1)},{f(y + 2)} {f(x + 1)},{f(y + 5)}"


def device1(v):
    """Back glass: the far wall seen through the contents."""
    g = [f'<g id="Device_1">',
         f'<path d="{v.inner.closed()}" fill="url(#back_{v.name})"/>']
    if v.rim_ry > 0:
        g.append(f'<path d="{ellipse_path(0, v.rim_y, v.rim_rx - 0.8, v.rim_ry, "back")}" '
                 f'fill="none" stroke="{GLASS_LINE}" stroke-width="1.1" opacity="0.55"/>')
        g.append(f'<path d="{ellipse_path(0, v.rim_y, v.rim_rx - 0.8, v.rim_ry)}" '
                 f'fill="#eef8fa" opacity="0.25"/>')
    if v.base_ry > 0:
        x = v.inner.segs[0][-1][0]
        g.append(f'<path d="{ellipse_path(0, v.slot[2], x, v.base_ry, "back")}" fill="none" '
                 f'stroke="{GLASS_LINE}" stroke-width="0.6" opacity="0.3"/>')
    g.append("</g>")
    return "".join(g)


def device2(v):
    """Front glass: the near wall over the contents, with its edges, rim and base."""
    g = [f'<g id="Device_2">',
         f'<path d="{v.outer.closed()}" fill="url(#wall_{v.name})"/>',
         v.extra_front,
         f'<path d="{v.inner.right_only()}" fill="none" stroke="{GLASS_EDGE}" stroke-width="0.8" '
         'opacity="0.7"/>',
         f'<path d="{v.inner.left_only()}" fill="none" stroke="{GLASS_EDGE}" stroke-width="0.8" '
         'opacity="0.7"/>']
    if v.base_ry > 0:
        x = v.inner.segs[0][-1][0]
        g.append(f'<path d="{ellipse_path(0, v.slot[2], x, v.base_ry, "front")}" fill="none" '
                 f'stroke="{GLASS_EDGE}" stroke-width="0.9" opacity="0.8"/>')
    g.append(f'<path d="{v.outer.closed()}" fill="none" stroke="{GLASS_LINE}" stroke-width="1.3" '
             'stroke-linejoin="round"/>')
    if v.rim_ry > 0:
        g.append(f'<path d="{ellipse_path(0, v.rim_y, v.rim_rx, v.rim_ry, "front")}" fill="none" '
                 f'stroke="{GLASS_LINE}" stroke-width="1.4"/>')
        g.append(f'<path d="{ellipse_path(0, v.rim_y + 0.9, v.rim_rx - 1.5, v.rim_ry - 0.4, "front")}" '
                 'fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.8"/>')
    else:
        g.append(f'<path d="M{f(-v.rim_rx)},{f(v.rim_y)} L{f(v.rim_rx)},{f(v.rim_y)}" '
                 f'stroke="{GLASS_LINE}" stroke-width="1.4"/>')
    if v.spout:
        g.append(f'<path d="{spout_path(v)}" fill="#eaf6f8" stroke="{GLASS_LINE}" '
                 'stroke-width="1.1" stroke-linejoin="round"/>')
    g.append("</g>")
    return "".join(g)


def device3(v):
    """Front details: graduation, printed capacity, fixed highlights."""
    g = ['<g id="Device_3">']
    x0 = v.grad_x
    bottom = v.slot[2]
    if v.grads:
        # The frosted marking patch most lab glass carries.
        top = bottom - v.grads[-1][0] - 8
        g.append(f'<rect x="{f(x0 - 3)}" y="{f(top)}" width="{f(20)}" '
                 f'height="{f(bottom - top - 3)}" rx="2" fill="#ffffff" opacity="0.22"/>')
    for hgt, label in v.grads:
        y = bottom - hgt
        ln = 8 if label else 4.5
        g.append(f'<path d="M{f(x0)},{f(y)} L{f(x0 + ln)},{f(y)}" stroke="#34505d" '
                 'stroke-width="0.9" opacity="0.75"/>')
        if label:
            g.append(f'<text x="{f(x0 + 9.5)}" y="{f(y + 2)}" font-family="Noto Sans" '
                     f'font-size="5.5" fill="#34505d" opacity="0.8">{label}</text>')
    if v.cap_label:
        cx = 6 if v.name.startswith("Beaker") else 4
        cy = bottom - v.slot[1] * (0.42 if v.name.startswith("Beaker") else 0.25)
        anchor = "start"
        g.append(f'<text x="{f(cx)}" y="{f(cy)}" font-family="Noto Sans" font-size="6" '
                 f'font-weight="bold" text-anchor="{anchor}" fill="#34505d" opacity="0.6">'
                 f'{v.cap_label}</text>')
    # Highlights: a long soft streak on the left wall and a thin one on the right.
    g.append(highlights(v))
    g.append("</g>")
    return "".join(g)


def highlights(v):
    x_, y_, w_, h_ = v.hit
    lw = w_ / 2
    top = v.rim_y + 5
    bot = v.slot[2] - 3
    parts = []
    if v.name in ("Boiler", "Boiler2"):
        rb = lw - 1
        cy = -(rb - 1.5)
        parts.append(f'<path d="M{f(-rb * 0.55)},{f(cy - rb * 0.62)} Q{f(-rb * 0.85)},{f(cy - rb * 0.15)} '
                     f'{f(-rb * 0.6)},{f(cy + rb * 0.45)}" fill="none" stroke="#ffffff" '
                     'stroke-width="3.5" stroke-linecap="round" opacity="0.55"/>')
        parts.append(f'<circle cx="{f(rb * 0.42)}" cy="{f(cy - rb * 0.5)}" r="2.2" fill="#ffffff" '
                     'opacity="0.7"/>')
        n = v.neck[0]
        parts.append(f'<path d="M{f(-n + 3)},{f(v.rim_y + 4)} L{f(-n + 3)},{f(cy - rb - 2)}" '
                     'stroke="#ffffff" stroke-width="1.6" opacity="0.6"/>')
        return "".join(parts)
    if v.name in ("Awl", "Awl2"):
        n = v.neck[0]
        parts.append(f'<path d="M{f(-n + 3)},{f(v.rim_y + 4)} L{f(-n + 3)},{f(-v.slot[1] - 12)} '
                     f'L{f(-lw * 0.72)},{f(bot - 2)}" fill="none" stroke="#ffffff" stroke-width="2.4" '
                     'stroke-linejoin="round" stroke-linecap="round" opacity="0.55"/>')
        parts.append(f'<path d="M{f(n - 2.5)},{f(v.rim_y + 6)} L{f(n - 2.5)},{f(-v.slot[1] - 14)}" '
                     'stroke="#ffffff" stroke-width="1" opacity="0.5"/>')
        return "".join(parts)
    if v.name in ("Watch", "Bowl"):
        parts.append(f'<path d="M{f(-lw * 0.75)},{f(v.rim_y + 3)} Q{f(-lw * 0.55)},{f(bot + 1)} '
                     f'{f(-lw * 0.1)},{f(bot + 1.5)}" fill="none" stroke="#ffffff" stroke-width="1.8" '
                     'stroke-linecap="round" opacity="0.6"/>')
        return "".join(parts)
    if v.name == "Funnel":
        parts.append(f'<path d="M{f(-lw * 0.78)},{f(v.rim_y + 5)} L{f(-5)},{f(-54)} L-1.8,-6" '
                     'fill="none" stroke="#ffffff" stroke-width="1.8" stroke-linejoin="round" '
                     'opacity="0.55"/>')
        return "".join(parts)
    xl = -lw + (5 if v.name != "TT" else 3.5)
    parts.append(f'<path d="M{f(xl)},{f(top)} L{f(xl)},{f(bot)}" stroke="url(#hl_{v.name})" '
                 f'stroke-width="{f(3.4 if v.name != "TT" else 2.6)}" stroke-linecap="round"/>')
    parts.append(f'<path d="M{f(lw - 4)},{f(top + 6)} L{f(lw - 4)},{f(bot - 8)}" stroke="#ffffff" '
                 'stroke-width="1" opacity="0.45"/>')
    return "".join(parts)


def blurs(v):
    """The out-of-focus copy: wide, soft, low-contrast strokes instead of a crisp outline."""
    d = v.outer.closed()
    return ('<g id="Blurs">'
            f'<path d="{d}" fill="url(#wall_{v.name})" opacity="0.8"/>'
            f'<path d="{d}" fill="none" stroke="{GLASS_LINE}" stroke-width="6" opacity="0.07" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{GLASS_LINE}" stroke-width="3.5" opacity="0.12" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{GLASS_LINE}" stroke-width="1.6" opacity="0.18" '
            'stroke-linejoin="round"/>'
            f'<path d="{ellipse_path(0, v.rim_y, v.rim_rx, max(v.rim_ry, 0.5))}" fill="none" '
            f'stroke="{GLASS_LINE}" stroke-width="3" opacity="0.12"/>'
            "</g>")


def shadow(v):
    x_, y_, w_, h_ = v.hit
    rx = w_ / 2 + 6
    if v.name == "Funnel":
        rx = 12
    elif v.name == "TT":
        rx = 14
    return (f'<ellipse id="iShadow" cx="0" cy="-3" rx="{f(rx)}" ry="{f(4.5 if rx > 20 else 3)}" '
            f'fill="url(#shadow)"/>')


def ref(v):
    """A wide strip of soft reflections; the view slides it by -x/2 and keeps it inside iRefMask."""
    x_, y_, w_, h_ = v.hit
    left = x_ - 2
    right = x_ + w_ + 530
    top = v.rim_y - 3
    bands = []
    x = left + 6
    i = 0
    widths = [5, 2, 9, 3, 14, 2, 6]
    gaps = [23, 31, 17, 41, 27, 35, 19]
    while x < right - 14:
        w = widths[i % len(widths)]
        op = 0.3 + 0.15 * ((i * 7) % 3) / 2
        bands.append(f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(-top + 2)}" '
                     f'fill="url(#band)" opacity="{f(op)}"/>')
        x += w + gaps[i % len(gaps)]
        i += 1
    return (f'<g id="iRef"><rect x="{f(left)}" y="{f(top)}" width="{f(right - left)}" '
            f'height="{f(-top + 2)}" fill="#ffffff" opacity="0.01"/>' + "".join(bands) + "</g>")


def rtp(v):
    """Ready-to-pour glow around the mouth: this vessel will take what is poured."""
    rx = max(v.rim_rx + 10, 18)
    return ('<g id="iRTP">'
            f'<ellipse cx="0" cy="{f(v.rim_y)}" rx="{f(rx + 10)}" ry="{f(v.rim_ry + 12)}" '
            'fill="url(#rtp)"/>'
            f'<path d="{ellipse_path(0, v.rim_y, v.rim_rx + 2, v.rim_ry + 2)}" fill="none" '
            'stroke="#7dff9a" stroke-width="2.2" opacity="0.9"/>'
            f'<path d="{v.outer.closed()}" fill="none" stroke="#7dff9a" stroke-width="4" '
            'opacity="0.25" stroke-linejoin="round"/>'
            f'<path d="M0,{f(v.rim_y - 30)} L0,{f(v.rim_y - 14)} M-5,{f(v.rim_y - 19)} '
            f'L0,{f(v.rim_y - 13)} L5,{f(v.rim_y - 19)}" fill="none" stroke="#3fcf63" '
            'stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>'
            "</g>")


def lid(v):
    """The removable lid: a glass cover plate for open vessels, a ground stopper for necks."""
    if v.lid == "stopper":
        n, top, _ = v.neck
        plug_top = top - 3
        head_y = plug_top - 9
        body = (f'<path d="M{f(-n + 1)},{f(plug_top)} L{f(-n + 2.5)},{f(top + 14)} '
                f'L{f(n - 2.5)},{f(top + 14)} L{f(n - 1)},{f(plug_top)} Z" fill="url(#stopper)" '
                f'stroke="{GLASS_LINE}" stroke-width="1"/>'
                f'<path d="M{f(-n - 1)},{f(plug_top)} L{f(n + 1)},{f(plug_top)} L{f(n - 1)},'
                f'{f(plug_top - 3)} L{f(-n + 1)},{f(plug_top - 3)} Z" fill="#dcecef" '
                f'stroke="{GLASS_LINE}" stroke-width="0.9"/>'
                f'<ellipse cx="0" cy="{f(head_y)}" rx="{f(n + 3)}" ry="6" fill="url(#stopper)" '
                f'stroke="{GLASS_LINE}" stroke-width="1"/>'
                f'<path d="M{f(-n)},{f(head_y - 1.5)} Q{f(-n + 2)},{f(head_y - 4.5)} {f(-2)},'
                f'{f(head_y - 4.8)}" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.8"/>')
        bx, by = n + 9, head_y - 2
    else:
        w = v.rim_rx + 5
        y = v.rim_y
        body = (f'<path d="M{f(-w)},{f(y - 1)} L{f(w)},{f(y - 1)} L{f(w)},{f(y - 4)} L{f(-w)},'
                f'{f(y - 4)} Z" fill="url(#plate)" stroke="{GLASS_LINE}" stroke-width="1"/>'
                f'<path d="{ellipse_path(0, y - 4, w, 2.2, "back")}" fill="#eef7f9" '
                f'stroke="{GLASS_LINE}" stroke-width="0.8"/>'
                f'<path d="M{f(-w + 4)},{f(y - 2.5)} L{f(w * 0.3)},{f(y - 2.5)}" stroke="#ffffff" '
                'stroke-width="1" opacity="0.85"/>')
        bx, by = w + 6, y - 3
    btn = (f'<g id="btnDelete"><circle cx="{f(bx)}" cy="{f(by)}" r="6" fill="#d9544f" '
           'stroke="#ffffff" stroke-width="1.3"/>'
           f'<path d="M{f(bx - 2.4)},{f(by - 2.4)} L{f(bx + 2.4)},{f(by + 2.4)} M{f(bx + 2.4)},'
           f'{f(by - 2.4)} L{f(bx - 2.4)},{f(by + 2.4)}" stroke="#ffffff" stroke-width="1.5" '
           'stroke-linecap="round"/></g>')
    return f'<g id="iLid">{body}</g>{btn}'


def cap(v):
    """A rubber stopper with a bent glass tube through it (the tube's end)."""
    mouth = v.mouth + (0.5 if v.lid == "stopper" else 1.0)
    top = v.rim_y - 4
    bot = v.rim_y + min(12, 4 + mouth * 0.5)
    tw = mouth + 2.2
    bw = mouth * 0.82
    ry = max(1.5, min(v.rim_ry, tw * 0.22))
    return ('<g id="iCap">'
            f'<path d="M{f(-tw)},{f(top)} L{f(-bw)},{f(bot)} Q0,{f(bot + 1.8)} {f(bw)},{f(bot)} '
            f'L{f(tw)},{f(top)} Z" fill="url(#rubber)" stroke="#4a1d17" stroke-width="0.9"/>'
            f'<ellipse cx="0" cy="{f(top)}" rx="{f(tw)}" ry="{f(ry)}" fill="#b4554a" '
            'stroke="#4a1d17" stroke-width="0.9"/>'
            f'<path d="M-2.2,{f(bot - 2)} L-2.2,{f(top - 14)} M2.2,{f(bot - 2)} L2.2,{f(top - 14)}" '
            f'stroke="{GLASS_LINE}" stroke-width="0.9"/>'
            f'<rect x="-2.2" y="{f(top - 14)}" width="4.4" height="{f(bot - top + 12)}" '
            'fill="#e4f2f5" opacity="0.6"/>'
            f'<path d="M{f(-tw * 0.6)},{f(top - ry * 0.2)} Q0,{f(top - ry * 1.1)} {f(tw * 0.5)},'
            f'{f(top - ry * 0.5)}" fill="none" stroke="#e6a199" stroke-width="0.9" opacity="0.8"/>'
            "</g>"
            # Where a connecting tube slips over the glass: a little below the glass's tip.
            f'<rect id="iTubeEnd" x="-0.5" y="{f(top - 10.5)}" width="1" height="1" '
            'fill="#ff00ff" opacity="0"/>')


def pour_control(v):
    """The tilt track beside the lifted body (the body stands 150 up while pouring) and its handle.

    btnPour is drawn at rest; the view moves it between 0 and -109 along y.
    """
    x_, y_, w_, h_ = v.hit
    px = x_ + w_ + 24
    rest = -150 - 10
    top = rest - 109
    track = ('<g id="iPour">'
             f'<rect x="{f(px - 7)}" y="{f(top - 9)}" width="14" height="{f(109 + 18)}" rx="7" '
             'fill="#223038" opacity="0.55"/>'
             f'<rect x="{f(px - 2)}" y="{f(top)}" width="4" height="109" rx="2" fill="#9fc3cf" '
             'opacity="0.9"/>'
             # A tipping arrow at the top says which way tilts.
             f'<path d="M{f(px + 12)},{f(top + 6)} A14,14 0 0 0 {f(px - 4)},{f(top - 8)}" '
             'fill="none" stroke="#ffffff" stroke-width="1.8" opacity="0.85"/>'
             f'<path d="M{f(px - 9)},{f(top - 10)} L{f(px - 3)},{f(top - 12)} L{f(px - 4)},'
             f'{f(top - 5)} Z" fill="#ffffff" opacity="0.85"/>'
             "</g>")
    handle = ('<g id="btnPour">'
              f'<circle cx="{f(px)}" cy="{f(rest)}" r="11" fill="#000000" opacity="0.18"/>'
              f'<circle cx="{f(px)}" cy="{f(rest)}" r="9.5" fill="url(#knob)" stroke="#2b4450" '
              'stroke-width="1.2"/>'
              f'<path d="M{f(px - 4)},{f(rest + 1)} L{f(px)},{f(rest - 4)} L{f(px + 4)},{f(rest + 1)}" '
              'fill="none" stroke="#2b4450" stroke-width="1.8" stroke-linecap="round" '
              'stroke-linejoin="round"/>'
              "</g>")
    return track + handle


def leak(v):
    """A short liquid stream falling from the pouring lip (the marker the tools fade)."""
    x, y = v.lip
    return ('<g id="movLeak">'
            f'<path d="M{f(x)},{f(y)} Q{f(x - 4)},{f(y + 4)} {f(x - 4.5)},{f(y + 14)} L{f(x - 4.2)},'
            f'{f(y + 60)} L{f(x - 1.8)},{f(y + 60)} L{f(x - 1.6)},{f(y + 14)} Q{f(x - 1.2)},{f(y + 6)} '
            f'{f(x + 2)},{f(y + 2)} Z" fill="#9fd3e6" opacity="0.75"/>'
            "</g>"
            f'<rect id="iLip" x="{f(x - 0.5)}" y="{f(y - 0.5)}" width="1" height="1" fill="#ff00ff" '
            'opacity="0"/>'
            f'<rect id="iMouth" x="{f(-v.mouth)}" y="{f(v.rim_y - 0.5)}" width="{f(2 * v.mouth)}" '
            'height="1" fill="#ff00ff" opacity="0"/>')


def defs(v):
    n = v.name
    return "".join([
        lin_grad(f"back_{n}", [(0, GLASS_TINT, 0.55), (0.25, "#eef8fa", 0.18),
                               (0.75, "#eef8fa", 0.18), (1, GLASS_TINT, 0.55)]),
        lin_grad(f"wall_{n}", [(0, "#7fb0bf", 0.5), (0.07, GLASS_TINT, 0.28),
                               (0.2, "#ffffff", 0.1), (0.55, "#ffffff", 0.03),
                               (0.85, GLASS_TINT, 0.12), (0.95, "#7fb0bf", 0.32),
                               (1, "#5f93a3", 0.55)]),
        lin_grad(f"hl_{n}", [(0, "#ffffff", 0.1), (0.3, "#ffffff", 0.75), (0.8, "#ffffff", 0.5),
                             (1, "#ffffff", 0.05)], 0, 0, 0, 1),
        rad_grad("shadow", [(0, "#1e2326", 0.45), (0.7, "#1e2326", 0.18), (1, "#1e2326", 0)]),
        lin_grad("band", [(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)]),
        rad_grad("rtp", [(0, "#b4ffc4", 0.65), (0.6, "#6cf08c", 0.3), (1, "#6cf08c", 0)]),
        lin_grad("stopper", [(0, "#a9cbd4", 1), (0.35, "#f2fafb", 1), (1, "#8db5c1", 1)]),
        lin_grad("plate", [(0, "#bcd9e0", 0.9), (0.5, "#f4fbfc", 0.9), (1, "#a8cbd5", 0.9)],
                 0, 0, 0, 1),
        lin_grad("rubber", [(0, "#5e221b", 1), (0.35, "#a2453a", 1), (1, "#4f1c16", 1)]),
        rad_grad("knob", [(0, "#ffffff", 1), (1, "#b8d6df", 1)], 0.4, 0.35, 0.7),
    ])


def strap(v):
    """The test tube's clamp strap: the near cork lining of a test-tube clamp's jaws, round the
    tube where the clamp grips it (84 above the bottom, at the ring's height)."""
    if v.name != "TT":
        return ""
    y, hw = -84, 12 + 3.2
    return ('<g id="Str">'
            f'<path d="M{f(-hw)},{f(y - 4)} Q0,{f(y - 1.5)} {f(hw)},{f(y - 4)} L{f(hw)},{f(y + 4)} '
            f'Q0,{f(y + 6.5)} {f(-hw)},{f(y + 4)} Z" fill="#c69c68" stroke="#8f6a3f" '
            'stroke-width="0.6"/>'
            f'<path d="M{f(-hw)},{f(y + 4)} Q0,{f(y + 6.5)} {f(hw)},{f(y + 4)}" fill="none" '
            'stroke="#5c666f" stroke-width="1.4"/>'
            f'<path d="M{f(-hw + 2)},{f(y - 1.6)} Q0,{f(y + 0.6)} {f(hw - 2)},{f(y - 1.6)}" '
            'fill="none" stroke="#f0d5ad" stroke-width="0.8" opacity="0.8"/>'
            "</g>")


def build(v):
    sx, sw, sb = -v.slot[0] / 2, v.slot[0], v.slot[2]
    slot = (f'<rect id="iSubInst" x="{f(sx)}" y="{f(sb - v.slot[1])}" width="{f(sw)}" '
            f'height="{f(v.slot[1])}" fill="#ff00ff" opacity="0"/>')
    mask = f'<path id="iSubMask" d="{v.inner.closed()}" fill="#ffffff"/>'
    refmask = f'<path id="iRefMask" d="{v.outer.closed()}" fill="#ffffff"/>'
    body = "\n".join(part for part in [
        shadow(v), device1(v), slot, mask, device2(v), device3(v), blurs(v), ref(v), refmask,
        rtp(v), lid(v), cap(v), strap(v), pour_control(v), leak(v),
        rect("iHitObj", v.hit), rect("iHitObj2", v.hit2),
    ] if part)
    x0 = min(v.hit2[0], -60) - 10
    x1 = v.hit[0] + v.hit[2] + 50
    y0 = -300
    return svg_doc((x0, y0, x1 - x0, -y0 + 12), body, defs(v), v.title)


def main():
    os.makedirs(OUT, exist_ok=True)
    for v in VESSELS:
        write(os.path.join(OUT, f"{v.name}.svg"), build(v))


if __name__ == "__main__":
    main()
