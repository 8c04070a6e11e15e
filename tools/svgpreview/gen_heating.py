#!/usr/bin/env python3
"""Writes the heating apparatus: the steel stand, its ring clamp, the tripod, the alcohol lamp
and the Bunsen burner (assets/apparatus/SteelStand.svg, SteelRing.svg, Tripod.svg, Heater1.svg,
Heater2.svg).

Run from the repository root: python3 tools/svgpreview/gen_heating.py
The parts and the places the views rely on are listed in assets/apparatus/README.md.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import ellipse_path, f, lin_grad, polygon, pt, rad_grad, svg_doc, write  # noqa: E402

OUT = "assets/apparatus"

# Cast iron enamel of the stand's base, the tripod's iron, bright steel of rods and rings.
ENAMEL_TOP = "#3b4756"
ENAMEL_FRONT = "#1b222b"
ENAMEL_EDGE = "#6c7d8f"
IRON = "#30363d"
IRON_HI = "#5f6a75"
OUTLINE = "#161b21"
CORK = "#c69c68"
CORK_DARK = "#8f6a3f"


def rect(rid, x, y, w, h):
    """An invisible named rectangle: a hit area or a marker."""
    return (f'<rect id="{rid}" x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" '
            'fill="#ff00ff" opacity="0"/>')


def rod(x0, y0, x1, y1, width, grad, cap=True):
    """A round bar from (x0, y0) to (x1, y1): a shaded body with a bright line along it."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    body = polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    out = [f'<path d="{body}" fill="url(#{grad})" stroke="{OUTLINE}" stroke-width="0.6" '
           'stroke-linejoin="round"/>']
    hx, hy = nx * 0.35, ny * 0.35
    out.append(f'<path d="M{f(x0 + hx)},{f(y0 + hy)} L{f(x1 + hx)},{f(y1 + hy)}" stroke="#ffffff" '
               f'stroke-width="{f(max(0.6, width * 0.18))}" opacity="0.55" stroke-linecap="round"/>')
    if cap:
        out.append(f'<circle cx="{f(x1)}" cy="{f(y1)}" r="{f(width / 2)}" fill="url(#{grad})" '
                   f'stroke="{OUTLINE}" stroke-width="0.6"/>')
    return "".join(out)


def shadow_ellipse(cx, cy, rx, ry, op=1.0):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#shadow)" '
            f'opacity="{f(op)}"/>')


def common_defs():
    return "".join([
        rad_grad("shadow", [(0, "#10151a", 0.55), (0.65, "#10151a", 0.22), (1, "#10151a", 0)]),
        lin_grad("chrome", [(0, "#5c666f", 1), (0.3, "#e8eef2", 1), (0.55, "#b8c2ca", 1),
                            (1, "#4f5860", 1)], 0, 0, 1, 0),
        lin_grad("chromeV", [(0, "#e8eef2", 1), (0.45, "#aab5be", 1), (1, "#505a63", 1)],
                 0, 0, 0, 1),
        lin_grad("iron", [(0, "#262b31", 1), (0.35, IRON_HI, 1), (0.6, IRON, 1), (1, "#1a1e23", 1)],
                 0, 0, 1, 0),
        lin_grad("enamelTop", [(0, "#4a586a", 1), (0.6, ENAMEL_TOP, 1), (1, "#2c3542", 1)],
                 0, 0, 0, 1),
    ])


# ---- Steel stand -----------------------------------------------------------------------------
#
# Origin: on the base plate's top face, where the bench measures the stand from. The burner on
# the base stands at (5, 10), the rod rises at x = -90 and carries the ring clamp (a picture of
# its own, SteelRing.svg) between y = -340 and -130.

ROD_X = -90
ROD_TOP = -405


def stand_body(icon=False):
    top = ROD_TOP if not icon else -230
    # The plate seen from a little above: a trapezoid top face, a front face below it.
    back_l, back_r, front_l, front_r = -122, 74, -132, 84
    back_y, front_y, thick = -24, 18, 9
    face = polygon([(back_l, back_y), (back_r, back_y), (front_r, front_y), (front_l, front_y)])
    front = polygon([(front_l, front_y), (front_r, front_y), (front_r, front_y + thick),
                     (front_l, front_y + thick)])
    g = [f'<path d="{front}" fill="{ENAMEL_FRONT}" stroke="{OUTLINE}" stroke-width="0.8"/>',
         f'<path d="{face}" fill="url(#enamelTop)" stroke="{OUTLINE}" stroke-width="0.8" '
         'stroke-linejoin="round"/>',
         # The cast bevel round the top face, bright on the front edge.
         f'<path d="M{f(front_l + 4)},{f(front_y - 1.2)} L{f(front_r - 4)},{f(front_y - 1.2)}" '
         f'stroke="{ENAMEL_EDGE}" stroke-width="1.6" opacity="0.9"/>',
         f'<path d="M{f(back_l + 3)},{f(back_y + 1.5)} L{f(back_r - 3)},{f(back_y + 1.5)}" '
         f'stroke="{ENAMEL_EDGE}" stroke-width="0.8" opacity="0.5"/>',
         # Rubber feet peeping out under the front corners.
         f'<rect x="{f(front_l + 6)}" y="{f(front_y + thick)}" width="14" height="2.4" rx="1" '
         'fill="#101316"/>',
         f'<rect x="{f(front_r - 20)}" y="{f(front_y + thick)}" width="14" height="2.4" rx="1" '
         'fill="#101316"/>',
         # A soft sheen across the enamel.
         f'<path d="M{f(back_l + 40)},{f(back_y + 3)} L{f(back_l + 90)},{f(back_y + 3)} '
         f'L{f(front_l + 70)},{f(front_y - 4)} L{f(front_l + 20)},{f(front_y - 4)} Z" '
         'fill="#ffffff" opacity="0.06"/>']
    # The rod's foot: a threaded boss on the plate.
    g.append(f'<ellipse cx="{ROD_X}" cy="-6" rx="11" ry="4" fill="#141920"/>')
    g.append(f'<path d="M{ROD_X - 10},-7 L{ROD_X - 10},-13 A10,3.6 0 0 1 {ROD_X + 10},-13 '
             f'L{ROD_X + 10},-7 A10,3.6 0 0 1 {ROD_X - 10},-7 Z" fill="url(#iron)" '
             f'stroke="{OUTLINE}" stroke-width="0.6"/>')
    g.append(rod(ROD_X, -11, ROD_X, top, 8, "chrome"))
    return "".join(g)


def steel_stand():
    defs = common_defs()
    body = [
        f'<g id="iShadow">{shadow_ellipse(-24, 26, 124, 12, 0.9)}</g>',
        f'<g id="Device_1">{stand_body()}</g>',
        rect("iHit", -132, -26, 216, 54),
        rect("iHitRod", ROD_X - 10, ROD_TOP - 4, 20, ROD_TOP * -1 - 20),
        rect("iHitObj2", -58, -28, 126, 46),
        f'<g id="iIcon">{stand_body(icon=True)}'
        + ring_hoop(ROD_X, -150) + "</g>",
    ]
    write(os.path.join(OUT, "SteelStand.svg"),
          svg_doc((-140, ROD_TOP - 10, 240, -ROD_TOP + 50), "\n".join(body), defs,
                  "Steel stand: base plate and rod"))


# ---- Ring clamp ------------------------------------------------------------------------------
#
# Origin: the centre of the boss head on the rod. Look 1 is a ring whose centre lies at x = 100
# (a vessel stands on it there); look 2 a test-tube clamp whose jaws grip a tube tilted 30
# degrees at (121, 0), the place a test tube clamped at (79, 73) crosses the ring's height.

HOOP_X, HOOP_RX, HOOP_RY = 100, 43, 9


def boss(ox=0, oy=0):
    """The boss head round the rod with its thumbscrew."""
    x, y = ox, oy
    return "".join([
        f'<rect x="{f(x - 10)}" y="{f(y - 10)}" width="20" height="20" rx="2.5" fill="url(#iron)" '
        f'stroke="{OUTLINE}" stroke-width="0.7"/>',
        f'<rect x="{f(x - 7)}" y="{f(y - 8)}" width="3" height="16" fill="#ffffff" opacity="0.12"/>',
        # The thumbscrew that holds the boss on the rod, pointing to the back-left.
        f'<rect x="{f(x - 19)}" y="{f(y - 2)}" width="9" height="4" fill="url(#chromeV)" '
        f'stroke="{OUTLINE}" stroke-width="0.5"/>',
        f'<ellipse cx="{f(x - 21)}" cy="{f(y)}" rx="3.2" ry="6" fill="#1d2227" '
        f'stroke="{OUTLINE}" stroke-width="0.5"/>',
        f'<ellipse cx="{f(x - 21.8)}" cy="{f(y - 2)}" rx="1" ry="2.2" fill="#ffffff" opacity="0.25"/>',
    ])


def ring_hoop(ox=0, oy=0):
    """Look 1: the arm and the ring a vessel stands on."""
    cx, cy = ox + HOOP_X, oy
    return "".join([
        rod(ox + 8, oy, cx - HOOP_RX + 1, oy, 5, "chromeV", cap=False),
        # The ring as a bar bent round: a dark underside, the bright top, the near half thicker.
        f'<path d="{ellipse_path(cx, cy + 1.2, HOOP_RX, HOOP_RY)}" fill="none" stroke="#2f363d" '
        'stroke-width="5.5"/>',
        f'<path d="{ellipse_path(cx, cy, HOOP_RX, HOOP_RY)}" fill="none" stroke="#9aa5ae" '
        'stroke-width="4"/>',
        f'<path d="{ellipse_path(cx, cy - 0.8, HOOP_RX, HOOP_RY, "back")}" fill="none" '
        'stroke="#e4eaee" stroke-width="1.2" opacity="0.7"/>',
        f'<path d="{ellipse_path(cx, cy + 0.6, HOOP_RX - 0.5, HOOP_RY - 0.3, "front")}" '
        'fill="none" stroke="#f2f6f8" stroke-width="1.3" opacity="0.85"/>',
        boss(ox, oy),
    ])


def tube_clamp():
    """Look 2: the arm, a wing screw and two cork-lined jaws gripping a tube tilted 30 degrees."""
    a = math.radians(30)
    ux, uy = math.sin(a), -math.cos(a)  # up the tube
    px, py = math.cos(a), math.sin(a)  # across the tube, to the right
    cx, cy = 121, 0
    half = 13.5  # tube half-width and the lining
    out = [rod(8, 0, 98, 0, 5, "chromeV", cap=False)]
    # The fork that carries both jaws.
    for side in (-1, 1):
        jx, jy = cx + side * half * px, cy + side * half * py
        out.append(rod(96, 0, jx - 4 * ux, jy - 4 * uy, 4, "chromeV", cap=False))
    for side in (-1, 1):
        jx, jy = cx + side * (half + 2.5) * px, cy + side * (half + 2.5) * py
        length, thick = 30, 5
        corners = [(jx + sx * length / 2 * ux + st * thick / 2 * px,
                    jy + sx * length / 2 * uy + st * thick / 2 * py)
                   for sx, st in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        out.append(f'<path d="{polygon(corners)}" fill="url(#chromeV)" stroke="{OUTLINE}" '
                   'stroke-width="0.6" stroke-linejoin="round"/>')
        lx, ly = jx - side * 3.2 * px, jy - side * 3.2 * py
        lining = [(lx + sx * (length / 2 - 2) * ux + st * 1.6 * px,
                   ly + sx * (length / 2 - 2) * uy + st * 1.6 * py)
                  for sx, st in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        out.append(f'<path d="{polygon(lining)}" fill="{CORK}" stroke="{CORK_DARK}" '
                   'stroke-width="0.4"/>')
    # The wing screw that closes the jaws.
    out.append(f'<rect x="63" y="-8" width="10" height="16" rx="2" fill="url(#iron)" '
               f'stroke="{OUTLINE}" stroke-width="0.6"/>')
    out.append(f'<rect x="65.5" y="-15" width="5" height="7" fill="url(#chrome)" stroke="{OUTLINE}" '
               'stroke-width="0.5"/>')
    out.append(f'<path d="M59,-19 Q59,-15 68,-15.5 Q77,-15 77,-19 Q77,-22 72.5,-20.5 L63.5,-20.5 '
               f'Q59,-22 59,-19 Z" fill="url(#chromeV)" stroke="{OUTLINE}" stroke-width="0.5"/>')
    out.append(boss())
    return "".join(out)


def steel_ring():
    defs = common_defs()
    body = [
        f'<g id="Ring_1">{ring_hoop()}</g>',
        f'<g id="Ring_2">{tube_clamp()}</g>',
        # Where a carried vessel is taken into the ring (its body must meet this).
        rect("iSr", HOOP_X - 48, -34, 96, 50),
        # Where a finger takes the ring to slide it up or down the rod.
        rect("iHitRing", -26, -14, 84, 28),
    ]
    write(os.path.join(OUT, "SteelRing.svg"),
          svg_doc((-30, -40, 190, 90), "\n".join(body), defs, "Ring clamp: ring and tube clamp"))


# ---- Tripod ----------------------------------------------------------------------------------
#
# Origin: on the table under the middle of the tripod. Its top ring lies 110 above; a burner
# under it stands at (0, -25), among the legs. Looks: 1 alone, 2 over an alcohol lamp and 3 over
# a Bunsen burner (the rear leg is hidden where the burner in front of it covers it).

TOP_Y, TOP_X, TOP_RX, TOP_RY = -110, 2, 47, 10
LAMP_TOP = 25 + 62  # a lamp's wick tip above the tripod's origin
BUNSEN_TOP = 25 + 70  # a Bunsen burner's mouth


def tripod_body(look):
    legs = [((-41, TOP_Y + 6), (-55, 0)), ((45, TOP_Y + 6), (59, 0))]
    rear_from = (TOP_X, TOP_Y - TOP_RY + 2)
    rear_to = (TOP_X, -46)
    out = []
    if look == 1:
        out.append(rod(rear_from[0], rear_from[1], rear_to[0], rear_to[1], 5, "iron", cap=False))
    else:
        hidden_from = -(LAMP_TOP if look == 2 else BUNSEN_TOP)
        out.append(rod(rear_from[0], rear_from[1], rear_to[0], hidden_from, 5, "iron", cap=False))
    # The back half of the ring, then the front legs, then the ring's near half over them.
    out.append(f'<path d="{ellipse_path(TOP_X, TOP_Y + 1.3, TOP_RX, TOP_RY, "back")}" fill="none" '
               'stroke="#1a1e23" stroke-width="6"/>')
    out.append(f'<path d="{ellipse_path(TOP_X, TOP_Y, TOP_RX, TOP_RY, "back")}" fill="none" '
               f'stroke="{IRON_HI}" stroke-width="4.2"/>')
    for (x0, y0), (x1, y1) in legs:
        out.append(rod(x0, y0, x1, y1, 6, "iron", cap=False))
        # A foot pad where the leg meets the table.
        out.append(f'<ellipse cx="{f(x1)}" cy="{f(y1)}" rx="4.5" ry="2" fill="#15181c"/>')
    out.append(f'<path d="{ellipse_path(TOP_X, TOP_Y + 1.3, TOP_RX, TOP_RY, "front")}" fill="none" '
               'stroke="#1a1e23" stroke-width="6.5"/>')
    out.append(f'<path d="{ellipse_path(TOP_X, TOP_Y, TOP_RX, TOP_RY, "front")}" fill="none" '
               f'stroke="{IRON_HI}" stroke-width="4.4"/>')
    out.append(f'<path d="{ellipse_path(TOP_X, TOP_Y - 0.9, TOP_RX - 1, TOP_RY - 0.4, "front")}" '
               'fill="none" stroke="#9aa6b1" stroke-width="1.1" opacity="0.8"/>')
    return "".join(out)


def gauze():
    """A square of wire gauze with its ceramic centre, lying on the ring."""
    cy = TOP_Y - 4
    hw_front, hw_back, depth = 62, 54, 13
    corners = [(TOP_X - hw_back, cy - depth), (TOP_X + hw_back, cy - depth),
               (TOP_X + hw_front, cy + depth), (TOP_X - hw_front, cy + depth)]
    out = [f'<path d="{polygon(corners)}" fill="#8d969d" opacity="0.35" stroke="#5a636b" '
           'stroke-width="1.4" stroke-linejoin="round"/>']
    # The mesh: wires across and along, converging a little toward the back.
    n = 14
    for i in range(1, n):
        t = i / n
        xb = TOP_X - hw_back + 2 * hw_back * t
        xf = TOP_X - hw_front + 2 * hw_front * t
        out.append(f'<path d="M{f(xb)},{f(cy - depth)} L{f(xf)},{f(cy + depth)}" stroke="#6e777e" '
                   'stroke-width="0.45" opacity="0.9"/>')
    for i in range(1, 6):
        t = i / 6
        y = cy - depth + 2 * depth * t
        hw = hw_back + (hw_front - hw_back) * t
        out.append(f'<path d="M{f(TOP_X - hw)},{f(y)} L{f(TOP_X + hw)},{f(y)}" stroke="#6e777e" '
                   'stroke-width="0.45" opacity="0.9"/>')
    # The ceramic centre that spreads the flame's heat.
    out.append(f'<ellipse cx="{TOP_X}" cy="{f(cy)}" rx="34" ry="7.5" fill="#ece7dc" '
               'stroke="#b9b1a2" stroke-width="0.8"/>')
    out.append(f'<ellipse cx="{TOP_X - 6}" cy="{f(cy - 1.5)}" rx="18" ry="3" fill="#ffffff" '
               'opacity="0.35"/>')
    # The rim bent over the wires.
    out.append(f'<path d="M{pt(corners[3])} L{pt(corners[2])}" stroke="#4b535a" stroke-width="1.8"/>')
    return "".join(out)


def tripod():
    defs = common_defs()
    feet = "".join(shadow_ellipse(x, y + 1, 12, 3.5, 0.9) for x, y in ((-55, 0), (59, 0)))
    body = [
        f'<g id="iShadow">{feet}{shadow_ellipse(TOP_X, -45, 9, 2.6, 0.7)}</g>',
        "".join(f'<g id="Tripod{k}">{tripod_body(k)}</g>' for k in (1, 2, 3)),
        f'<g id="movGn">{gauze()}</g>',
        rect("iHitObj", -34, -46, 68, 58),
        rect("iHitObj2", -58, -64, 120, 66),
        rect("iSr", -50, -152, 104, 56),
        # Where a finger takes the tripod: its ring and its front legs, not the burner between.
        rect("iHitTop", -52, -126, 108, 28),
        rect("iHitLegL", -62, -100, 26, 102),
        rect("iHitLegR", 40, -100, 26, 102),
        f'<g id="iIcon">{tripod_body(1)}{gauze()}</g>',
    ]
    write(os.path.join(OUT, "Tripod.svg"),
          svg_doc((-72, -140, 148, 148), "\n".join(body), defs, "Tripod with wire gauze"))


# ---- Flames ----------------------------------------------------------------------------------


def teardrop(base_y, height, width, sway, base_w=None):
    """A flame tongue from its base at (0, base_y) up to a tip height above it."""
    bw = width * 0.55 if base_w is None else base_w
    tip = (sway, base_y - height)
    return (f"M{f(-bw)},{f(base_y)} "
            f"C{f(-width * 1.05)},{f(base_y - height * 0.22)} {f(-width * 0.7 + sway * 0.3)},"
            f"{f(base_y - height * 0.62)} {pt(tip)} "
            f"C{f(width * 0.7 + sway * 0.3)},{f(base_y - height * 0.62)} {f(width * 1.05)},"
            f"{f(base_y - height * 0.22)} {f(bw)},{f(base_y)} "
            f"Q0,{f(base_y + width * 0.35)} {f(-bw)},{f(base_y)} Z")


FRAMES = 8


def wobble(k, amp, phase=0.0):
    t = 2 * math.pi * k / FRAMES
    return amp * (math.sin(t + phase) + 0.45 * math.sin(3 * t + 1.7 + phase))


def lamp_flame(k, base_y):
    """A spirit flame: soft, yellow, with a faint blue root; it sways and breathes."""
    h = 42 + wobble(k, 2.6)
    w = 8.5 + wobble(k, 0.5, 1.1)
    s = wobble(k, 1.6, 0.6)
    return "".join([
        f'<path d="{teardrop(base_y + 2, h + 10, w + 6, s * 1.2)}" fill="url(#lampGlow)"/>',
        f'<path d="{teardrop(base_y, h, w, s)}" fill="url(#lampBody)"/>',
        f'<path d="{teardrop(base_y - 3, h * 0.55, w * 0.55, s * 0.5)}" fill="url(#lampCore)"/>',
        # The blue root just above the wick, where the vapour has not yet caught well.
        f'<path d="M{f(-w * 0.75)},{f(base_y - 1)} Q0,{f(base_y - 7)} {f(w * 0.75)},{f(base_y - 1)} '
        f'Q0,{f(base_y + 2.5)} {f(-w * 0.75)},{f(base_y - 1)} Z" fill="#5b7dff" opacity="0.35"/>',
    ])


def bunsen_flame(k, base_y):
    """A roaring Bunsen flame with the air open: a pale violet mantle round a sharp blue cone."""
    h = 104 + wobble(k, 3.6)
    w = 11.5 + wobble(k, 0.6, 0.9)
    s = wobble(k, 1.4, 0.4)
    ch = 30 + wobble(k, 1.1, 2.1)
    return "".join([
        f'<path d="{teardrop(base_y + 1, h + 8, w + 5, s * 1.2, 7)}" fill="url(#bunsenGlow)"/>',
        f'<path d="{teardrop(base_y, h, w, s, 6.2)}" fill="url(#bunsenMantle)"/>',
        f'<path d="{teardrop(base_y, ch, 6.4, s * 0.15, 5.8)}" fill="url(#bunsenCone)"/>',
        f'<path d="{teardrop(base_y - 1, ch * 0.7, 3.6, s * 0.1, 3.4)}" fill="#d6f6ff" '
        'opacity="0.55"/>',
    ])


def flame_defs():
    return "".join([
        lin_grad("lampBody", [(0, "#ff9a1f", 0.55), (0.35, "#ffc23a", 0.9), (0.75, "#ffe07a", 0.95),
                              (0.92, "#ffd36a", 0.7), (1, "#5e7dff", 0.35)], 0, 0, 0, 1),
        lin_grad("lampCore", [(0, "#fff6c8", 0.0), (0.5, "#fffbe6", 0.75), (1, "#fff3c0", 0.5)],
                 0, 0, 0, 1),
        rad_grad("lampGlow", [(0, "#ffcc55", 0.32), (0.7, "#ffb040", 0.12), (1, "#ffb040", 0)],
                 0.5, 0.62, 0.6),
        lin_grad("bunsenMantle", [(0, "#c2b4ff", 0.06), (0.35, "#9a96ff", 0.2),
                                  (0.8, "#6d88ff", 0.36), (1, "#4a70ff", 0.5)], 0, 0, 0, 1),
        rad_grad("bunsenGlow", [(0, "#7e8dff", 0.12), (0.7, "#6f7fff", 0.05), (1, "#6f7fff", 0)],
                 0.5, 0.7, 0.6),
        lin_grad("bunsenCone", [(0, "#7fe9ff", 0.95), (0.6, "#2f9dff", 0.95), (1, "#1c52ff", 0.9)],
                 0, 0, 0, 1),
    ])


# ---- Alcohol lamp ----------------------------------------------------------------------------
#
# Origin: the bottom centre. A squat glass lamp, 56 wide, its wick tip 62 above the table.

LAMP_WICK = -62


def lamp_body():
    # The glass body: a flat foot, a round shoulder, a short neck.
    outer = ("M-26,0 L26,0 Q29,0 29,-4 L29,-20 C29,-36 19,-42 10,-43 L10,-47 L-10,-47 L-10,-43 "
             "C-19,-42 -29,-36 -29,-20 L-29,-4 Q-29,0 -26,0 Z")
    spirit = ("M-25.5,-2.5 L25.5,-2.5 L25.5,-20 C25.5,-23 25,-24 24,-25 L-24,-25 "
              "C-25,-24 -25.5,-23 -25.5,-20 Z")
    return "".join([
        f'<path d="{outer}" fill="url(#lampGlass)"/>',
        # The methylated spirit inside, faintly violet as school spirit is.
        f'<path d="{spirit}" fill="#c9c2ef" opacity="0.55"/>',
        '<path d="M-24,-25 L24,-25" stroke="#ffffff" stroke-width="0.9" opacity="0.6"/>',
        f'<path d="{outer}" fill="none" stroke="#48606d" stroke-width="1.3" stroke-linejoin="round"/>',
        '<path d="M-21,-6 L-21,-24 C-21,-31 -16,-35 -11,-37" fill="none" stroke="#ffffff" '
        'stroke-width="2.6" stroke-linecap="round" opacity="0.55"/>',
        '<path d="M22,-9 L22,-20" stroke="#ffffff" stroke-width="1" opacity="0.45"/>',
        # The wick holder: a white ceramic collar on the neck, then the metal wick tube.
        '<rect x="-12" y="-52" width="24" height="7" rx="2" fill="url(#ceramic)" stroke="#8c877c" '
        'stroke-width="0.7"/>',
        '<rect x="-4.5" y="-59" width="9" height="8" fill="url(#chromeV)" stroke="#4f5860" '
        'stroke-width="0.5"/>',
        # The cotton wick, its tip charred.
        '<path d="M-2.6,-58.5 L-2.6,-61 Q0,-63.5 2.6,-61 L2.6,-58.5 Z" fill="#efe9dc"/>',
        '<path d="M-2.4,-61 Q0,-63.5 2.4,-61 Q0,-62 -2.4,-61 Z" fill="#3a3330"/>',
    ])


def lamp():
    defs = common_defs() + flame_defs() + "".join([
        lin_grad("lampGlass", [(0, "#8fb6c2", 0.55), (0.15, "#e4f2f5", 0.35), (0.5, "#ffffff", 0.18),
                               (0.85, "#cfe7ec", 0.3), (1, "#6f9eac", 0.6)], 0, 0, 1, 0),
        lin_grad("ceramic", [(0, "#cfc9bc", 1), (0.4, "#fbf8f1", 1), (1, "#b5ae9f", 1)], 0, 0, 1, 0),
    ])
    body = [
        f'<g id="iShadow">{shadow_ellipse(0, 8, 36, 5.5)}</g>',
        f'<g id="Device">{lamp_body()}</g>',
        "".join(f'<g id="fire{k + 1}">{lamp_flame(k, LAMP_WICK)}</g>' for k in range(FRAMES)),
        rect("iHitObj", -30, -64, 60, 66),
        rect("iHitObj2", -26, -12, 52, 16),
        f'<g id="iIcon">{lamp_body()}</g>',
    ]
    write(os.path.join(OUT, "Heater1.svg"),
          svg_doc((-44, -130, 88, 142), "\n".join(body), defs, "Alcohol lamp, unlit and lit"))


# ---- Bunsen burner ---------------------------------------------------------------------------
#
# Origin: the bottom centre. A heavy round foot, a gas nozzle with its rubber hose to the left,
# the air collar low on the barrel, the mouth 70 above the table.

BUNSEN_MOUTH = -70


def bunsen_body():
    out = [
        # The rubber hose, leaving the nozzle and falling to the table on the left.
        '<path d="M-22,-15 C-34,-15 -40,-12 -44,-4 C-47,2 -54,4 -64,4" fill="none" stroke="#5f2417" '
        'stroke-width="7.5" stroke-linecap="round"/>',
        '<path d="M-22,-15 C-34,-15 -40,-12 -44,-4 C-47,2 -54,4 -64,4" fill="none" stroke="#c8583a" '
        'stroke-width="5.5" stroke-linecap="round"/>',
        '<path d="M-23,-16.5 C-33,-16.5 -38,-14 -42,-7" fill="none" stroke="#f0a07f" '
        'stroke-width="1.2" opacity="0.7"/>',
        # The foot: a heavy round casting seen from a little above.
        f'<path d="M-30,-6 L-30,-2 A30,6 0 0 0 30,-2 L30,-6 Z" fill="{ENAMEL_FRONT}" '
        f'stroke="{OUTLINE}" stroke-width="0.7"/>',
        f'<ellipse cx="0" cy="-6" rx="30" ry="6" fill="url(#enamelTop)" stroke="{OUTLINE}" '
        'stroke-width="0.7"/>',
        f'<path d="{ellipse_path(0, -6, 28, 5, "front")}" fill="none" stroke="{ENAMEL_EDGE}" '
        'stroke-width="1.1" opacity="0.8"/>',
        # The gas nozzle with its ridges.
        '<rect x="-24" y="-18" width="18" height="6" rx="1.5" fill="url(#chromeV)" '
        'stroke="#3e474f" stroke-width="0.5"/>',
        '<path d="M-20,-18 L-20,-12 M-16,-18 L-16,-12" stroke="#56606a" stroke-width="0.7"/>',
        # The barrel.
        f'<rect x="-6" y="{BUNSEN_MOUTH + 2}" width="12" height="{-BUNSEN_MOUTH - 9}" '
        'fill="url(#chrome)" stroke="#3e474f" stroke-width="0.6"/>',
        # The air collar: a brass sleeve with its open air hole.
        '<rect x="-8" y="-30" width="16" height="13" rx="1.5" fill="url(#brass)" stroke="#6b4f1d" '
        'stroke-width="0.6"/>',
        '<rect x="-3.5" y="-27" width="7" height="6" rx="1.5" fill="#1b1a17"/>',
        '<path d="M-6.5,-29 L-6.5,-18.5" stroke="#fff2c8" stroke-width="0.9" opacity="0.6"/>',
        # The mouth, a little flared.
        f'<path d="M-7,{BUNSEN_MOUTH + 3} L-6.2,{BUNSEN_MOUTH} L6.2,{BUNSEN_MOUTH} '
        f'L7,{BUNSEN_MOUTH + 3} Z" fill="url(#chrome)" stroke="#3e474f" stroke-width="0.5"/>',
        f'<ellipse cx="0" cy="{BUNSEN_MOUTH}" rx="6.2" ry="1.4" fill="#2a2f35"/>',
    ]
    return "".join(out)


def bunsen():
    defs = common_defs() + flame_defs() + lin_grad(
        "brass", [(0, "#7d5a1f", 1), (0.35, "#f1cf7c", 1), (0.6, "#c99a3e", 1), (1, "#6b4c18", 1)],
        0, 0, 1, 0)
    body = [
        f'<g id="iShadow">{shadow_ellipse(-6, 7, 42, 5.5)}</g>',
        f'<g id="Device">{bunsen_body()}</g>',
        "".join(f'<g id="fire{k + 1}">{bunsen_flame(k, BUNSEN_MOUTH)}</g>' for k in range(FRAMES)),
        rect("iHitObj", -26, -74, 52, 76),
        rect("iHitObj2", -26, -12, 52, 16),
        f'<g id="iIcon">{bunsen_body()}</g>',
    ]
    write(os.path.join(OUT, "Heater2.svg"),
          svg_doc((-70, -196, 112, 208), "\n".join(body), defs, "Bunsen burner, unlit and lit"))


def main():
    os.makedirs(OUT, exist_ok=True)
    steel_stand()
    steel_ring()
    tripod()
    lamp()
    bunsen()


if __name__ == "__main__":
    main()
