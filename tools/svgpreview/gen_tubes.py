#!/usr/bin/env python3
"""Writes the connecting tube and the dropper: assets/apparatus/Tube.svg and Dropper.svg.

Run from the repository root: python3 tools/svgpreview/gen_tubes.py

Every part stands at its own registration point (the view places, turns and stretches them), so
no id'd element needs a transform. See assets/apparatus/README.md for the parts.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import circle, ellipse_path, f, lin_grad, rad_grad, svg_doc, write  # noqa: E402

OUT = "assets/apparatus"

# Red lab rubber, as the vessels' stoppers are drawn.
RUBBER_DARK = "#4f1c16"
RUBBER_LINE = "#3e1611"
GLASS_LINE = "#48606d"

# ---- Connecting tube -------------------------------------------------------------------------

TUBE_W = 8  # outer width of the rubber tube in units
BODY_LEN = 100  # length of the body piece `d`; the view stretches it along y


def tube_defs():
    return "".join([
        # Across the tube (x): dark edges, the body colour, a narrow highlight off-centre and a
        # second, fainter one on the far side, so that the tube reads round at any angle.
        lin_grad("rubberBody", [(0, "#3a120d", 1), (0.14, "#7a2c22", 1), (0.3, "#b0493b", 1),
                                (0.4, "#e79a8c", 1), (0.47, "#bd5546", 1), (0.72, "#8e3428", 1),
                                (0.86, "#a44a3d", 1), (1, "#3a120d", 1)]),
        lin_grad("rubberCuff", [(0, "#36110c", 1), (0.16, "#6f271e", 1), (0.34, "#a9473a", 1),
                                (0.44, "#de8c7e", 1), (0.52, "#b04c3f", 1), (0.8, "#7e2e24", 1),
                                (1, "#36110c", 1)]),
        lin_grad("nozzle", [(0, "#8db5c1", 0.9), (0.4, "#f2fafb", 0.9), (1, "#7fa9b6", 0.9)]),
        rad_grad("hintGlow", [(0, "#ffffff", 0.55), (0.6, "#bfe9ff", 0.25), (1, "#bfe9ff", 0)]),
        rad_grad("btnClose", [(0, "#ef7a72", 1), (1, "#c8413b", 1)], 0.4, 0.35, 0.7),
    ])


def tube_body():
    """`d3` holds `d`: a straight run of tube from (0, 0) up to (0, -100)."""
    w = TUBE_W / 2
    return ('<g id="d3">'
            f'<rect id="d" x="{f(-w)}" y="{-BODY_LEN}" width="{TUBE_W}" height="{BODY_LEN}" '
            'fill="url(#rubberBody)"/>'
            "</g>")


def cuff(gid):
    """A fitting: the rubber pushed over the glass is wider for a little way, from its end at
    (0, 0) up along the tube; a rim of rubber shows at the end."""
    w = TUBE_W / 2 + 1.6
    n = TUBE_W / 2
    return (f'<g id="{gid}">'
            f'<path d="M{f(-w)},-1.5 L{f(-w)},-10 Q{f(-w)},-13 {f(-n)},-15 L{f(n)},-15 '
            f'Q{f(w)},-13 {f(w)},-10 L{f(w)},-1.5 Z" fill="url(#rubberCuff)" '
            f'stroke="{RUBBER_LINE}" stroke-width="0.7"/>'
            f'<path d="{ellipse_path(0, -1.5, w, 1.6)}" fill="#6d2219" stroke="{RUBBER_LINE}" '
            'stroke-width="0.7"/>'
            f'<path d="{ellipse_path(0, -1.5, 2.3, 0.8)}" fill="#1f0805"/>'
            "</g>")


def first_marker():
    """`d1`: the glass tip the first end slips over, seen where the rubber ends."""
    return ('<g id="d1">'
            '<rect x="-2.2" y="-6" width="4.4" height="9" rx="1" fill="url(#nozzle)" '
            f'stroke="{GLASS_LINE}" stroke-width="0.6"/>'
            "</g>")


def free_marker():
    """`d2`: the free end, ready to be taken: a soft ring round the open end."""
    return ('<g id="d2">'
            + circle(0, 0, 13, "url(#hintGlow)")
            + f'<circle cx="0" cy="0" r="9.5" fill="none" stroke="#ffffff" stroke-width="1.6" '
            'opacity="0.9"/>'
            f'<circle cx="0" cy="0" r="4.6" fill="#6d2219" stroke="{RUBBER_LINE}" '
            'stroke-width="0.8"/>'
            '<circle cx="0" cy="0" r="2.2" fill="#1f0805"/>'
            "</g>")


def hint_frames():
    """`movDes1` ... `movDes21`: where to press. 1 empty; 2 ... 13 a ring under the finger
    pulses while a chevron points up to the free end 120 above (the view loops 13 back to 2);
    14 ... 20 the taken ring closes under the finger and fades; 21 empty (the view stops)."""
    frames = [""]
    for i in range(12):
        t = i / 12
        r = 10 + 8 * t
        op = 0.9 * (1 - t) + 0.1
        # The chevrons climb toward the tube's end.
        rise = 14 + 30 * ((i % 6) / 6)
        chev = "".join(
            f'<path d="M-6,{f(-rise - k * 12 + 6)} L0,{f(-rise - k * 12)} L6,{f(-rise - k * 12 + 6)}" '
            f'fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{f(0.75 - 0.25 * k)}"/>'
            for k in range(3))
        frames.append(
            circle(0, 0, 16, "url(#hintGlow)", 0.8)
            + f'<circle cx="0" cy="0" r="{f(r)}" fill="none" stroke="#ffffff" stroke-width="2.2" '
            f'opacity="{f(op)}"/>'
            + '<circle cx="0" cy="0" r="5" fill="#ffffff" opacity="0.85"/>'
            + chev)
    for i in range(7):
        t = (i + 1) / 8
        frames.append(
            f'<circle cx="0" cy="0" r="{f(10 * (1 - t) + 3)}" fill="none" stroke="#ffffff" '
            f'stroke-width="2" opacity="{f(0.9 * (1 - t))}"/>'
            + f'<circle cx="0" cy="0" r="{f(5 * (1 - t) + 1)}" fill="#ffffff" '
            f'opacity="{f(0.85 * (1 - t))}"/>')
    frames.append("")
    return "\n".join(f'<g id="movDes{i + 1}">{g}</g>' for i, g in enumerate(frames))


def close_button():
    """`btnClose`: takes the tube off; the view gives it a finger-sized touch area."""
    return ('<g id="btnClose">'
            '<circle cx="0" cy="1" r="8.5" fill="#000000" opacity="0.22"/>'
            '<circle cx="0" cy="0" r="8" fill="url(#btnClose)" stroke="#ffffff" '
            'stroke-width="1.4"/>'
            '<path d="M-3,-3 L3,3 M3,-3 L-3,3" stroke="#ffffff" stroke-width="1.8" '
            'stroke-linecap="round"/>'
            "</g>")


def tube():
    body = "\n".join([tube_body(), first_marker(), cuff("y1"), cuff("y2"), free_marker(),
                      hint_frames(), close_button()])
    return svg_doc((-20, -110, 40, 130), body, tube_defs(), "Connecting tube")


# ---- Dropper ---------------------------------------------------------------------------------

# The dropper hangs upright; its origin is at the collar between bulb and glass. The glass runs
# down to the tip at TIP, the bulb up to BULB_TOP.
TIP = 50
COLLAR = 0
BULB_TOP = -44
PIPE_W = 4.6  # half width of the glass pipe
TAPER = 26  # where the pipe starts to narrow to the tip


def dropper_defs():
    return "".join([
        lin_grad("pipe", [(0, "#7fb0bf", 0.65), (0.15, "#d8eef3", 0.35), (0.3, "#ffffff", 0.2),
                          (0.7, "#eef8fa", 0.12), (0.9, "#a7cbd5", 0.4), (1, "#5f93a3", 0.7)]),
        lin_grad("bulb", [(0, "#4a1812", 1), (0.22, "#8f3529", 1), (0.42, "#d0675a", 1),
                          (0.55, "#b24a3d", 1), (0.85, "#7a2a20", 1), (1, "#3f140f", 1)]),
        lin_grad("liquid", [(0, "#ffffff", 0.65), (0.35, "#ffffff", 0.95), (1, "#ffffff", 0.7)]),
        rad_grad("dropShadow", [(0, "#1e2326", 0.28), (1, "#1e2326", 0)]),
        rad_grad("drop", [(0, "#ffffff", 0.95), (0.6, "#cfe9f5", 0.8), (1, "#8cc3da", 0.75)],
                 0.35, 0.35, 0.7),
    ])


def pipe_outline(inset=0.0, top=COLLAR + 2):
    w = PIPE_W - inset
    tip = 1.3 - inset * 0.4
    return (f"M{f(-w)},{f(top)} L{f(-w)},{TAPER} Q{f(-w)},{TAPER + 8} {f(-tip)},{TIP - 1} "
            f"L{f(tip)},{TIP - 1} Q{f(w)},{TAPER + 8} {f(w)},{TAPER} L{f(w)},{f(top)} Z")


def dropper_glass():
    return ('<g id="Device">'
            f'<path d="{pipe_outline()}" fill="url(#pipe)" stroke="{GLASS_LINE}" '
            'stroke-width="0.9"/>'
            f'<path d="M{f(-PIPE_W + 1.4)},6 L{f(-PIPE_W + 1.4)},{TAPER - 2}" stroke="#ffffff" '
            'stroke-width="1.1" opacity="0.8"/>'
            # A few marks of the dose.
            + "".join(f'<path d="M{f(PIPE_W - 2.6)},{f(y)} L{f(PIPE_W)},{f(y)}" '
                      f'stroke="{GLASS_LINE}" stroke-width="0.6"/>' for y in (10, 15, 20))
            + "</g>")


def ball_frames():
    """`Ball1`: the glass full (a column of liquid from the tip up; white, tinted with the
    contents); `Ball2`: empty, a drop's film at the tip only."""
    full = f'<path d="{pipe_outline(1.0, 4)}" fill="url(#liquid)"/>'
    full += (f'<path d="{ellipse_path(0, 4, PIPE_W - 1, 0.9)}" fill="#ffffff" opacity="0.9"/>')
    empty = f'<path d="M-0.9,{TIP - 4} L0.9,{TIP - 4} L0.6,{TIP - 1.3} L-0.6,{TIP - 1.3} Z" ' \
            'fill="url(#liquid)" opacity="0.7"/>'
    return f'<g id="Ball1">{full}</g>\n<g id="Ball2">{empty}</g>'


def bulb(squeeze):
    """The rubber bulb above the collar, `squeeze` 0 (round) ... 1 (pressed flat)."""
    rx = 10.5 - 4.5 * squeeze
    ry = 17 + 3 * squeeze
    cy = BULB_TOP + ry
    # The fingers' dents come in from both sides as it is pressed.
    dent = 2.8 * squeeze
    neck = 5.6
    d = (f"M{f(-neck)},{f(COLLAR)} "
         f"C{f(-neck)},{f(cy + ry * 0.55)} {f(-rx)},{f(cy + ry * 0.6)} {f(-rx + dent)},{f(cy)} "
         f"C{f(-rx)},{f(cy - ry * 0.75)} {f(-rx * 0.55)},{f(BULB_TOP)} 0,{f(BULB_TOP)} "
         f"C{f(rx * 0.55)},{f(BULB_TOP)} {f(rx)},{f(cy - ry * 0.75)} {f(rx - dent)},{f(cy)} "
         f"C{f(rx)},{f(cy + ry * 0.6)} {f(neck)},{f(cy + ry * 0.55)} {f(neck)},{f(COLLAR)} Z")
    hl = (f'<path d="M{f(-rx * 0.55)},{f(cy - ry * 0.2)} Q{f(-rx * 0.5)},{f(BULB_TOP + 5)} '
          f'{f(-1)},{f(BULB_TOP + 3)}" fill="none" stroke="#f3b2a8" stroke-width="1.6" '
          f'stroke-linecap="round" opacity="{f(0.75 - 0.3 * squeeze)}"/>')
    collar = (f'<rect x="{f(-neck - 1)}" y="{f(COLLAR - 3)}" width="{f(2 * neck + 2)}" height="5" '
              f'rx="1.5" fill="url(#bulb)" stroke="{RUBBER_LINE}" stroke-width="0.7"/>')
    return (f'<path d="{d}" fill="url(#bulb)" stroke="{RUBBER_LINE}" stroke-width="0.9"/>'
            + hl + collar)


def drop(k):
    """A drop leaving the tip, k frames after the release."""
    y = TIP + 2 + 5 * k * k
    r = 2.3
    return (f'<path d="M0,{f(y - r * 2)} Q{f(r)},{f(y - r * 0.4)} {f(r)},{f(y)} '
            f'A{f(r)},{f(r)} 0 0 1 {f(-r)},{f(y)} Q{f(-r)},{f(y - r * 0.4)} 0,{f(y - r * 2)} Z" '
            f'fill="url(#drop)" stroke="#6aa3bb" stroke-width="0.4" opacity="{f(1 - 0.15 * k)}"/>')


def action_frames():
    """`iAction1` ... `iAction33`, the squeeze animation (the view drives it frame by frame):
    1 ... 12 the bulb pressed ever flatter before a suck; 13 ... 16 it springs back and draws the
    liquid in; 17 round again, holding the dose; 18 ... 28 pressed for a release; 29 ... 32 it
    lets go while a drop falls from the tip; 33 round (the view goes on to frame 1 and stops)."""
    frames = []
    for i in range(1, 13):
        frames.append(bulb((i - 1) / 11))
    for s in (0.7, 0.4, 0.18, 0.05):
        frames.append(bulb(s))
    frames.append(bulb(0))
    for i in range(18, 29):
        frames.append(bulb((i - 17) / 11))
    for k, s in enumerate((0.75, 0.45, 0.2, 0.06)):
        frames.append(bulb(s) + drop(k))
    frames.append(bulb(0))
    assert len(frames) == 33
    return "\n".join(f'<g id="iAction{i + 1}">{g}</g>' for i, g in enumerate(frames))


def dropper():
    body = "\n".join([
        '<g id="iShadow"><ellipse cx="0" cy="150" rx="16" ry="4" fill="url(#dropShadow)"/></g>',
        dropper_glass(), ball_frames(), action_frames(),
        f'<rect id="iHitObj" x="-14" y="{BULB_TOP - 2}" width="28" height="{TIP - BULB_TOP + 4}" '
        'fill="#ff00ff" opacity="0"/>',
    ])
    return svg_doc((-24, BULB_TOP - 6, 48, 160 - BULB_TOP + 6), body, dropper_defs(),
                   "Dropper (pipette) with a rubber bulb")


def main():
    os.makedirs(OUT, exist_ok=True)
    write(os.path.join(OUT, "Tube.svg"), tube())
    write(os.path.join(OUT, "Dropper.svg"), dropper())


if __name__ == "__main__":
    main()
