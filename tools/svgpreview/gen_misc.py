#!/usr/bin/env python3
"""Writes the pour stream, the shelf bottles, the pattern tiles and the desk's reset sweep.

Run from the repository root: python3 tools/svgpreview/gen_misc.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (blob, ellipse_path, f, lin_grad, rad_grad, seeded, svg_doc,  # noqa: E402
                    write)


def frames_doc(path, groups, defs, vb, title):
    body = "\n".join(f'<g id="f{i + 1}">{g}</g>' for i, g in enumerate(groups))
    write(path, svg_doc(vb, body, defs, title))


# ---- Pour stream ---------------------------------------------------------------------------

def pour_stream():
    """One frame per state + 1: empty, solid grains, liquid, (gas: nothing), solution."""
    length = 140

    def ribbon(fill, op):
        pts = []
        for i in range(0, 15):
            y = length * i / 14
            w = 3.2 - 1.4 * i / 14
            x = -1.5 * (1 - math.exp(-y / 12)) + 0.5 * math.sin(y / 9)
            pts.append((x, y, w))
        d = "M" + " L".join(f"{f(x - w / 2)},{f(y)}" for x, y, w in pts)
        d += " L" + " L".join(f"{f(x + w / 2)},{f(y)}" for x, y, w in reversed(pts)) + " Z"
        return (f'<path d="{d}" fill="{fill}" opacity="{f(op)}"/>'
                f'<path d="M{f(pts[0][0] - 0.4)},2 L{f(pts[-1][0] - 0.3)},{length - 4}" '
                'stroke="#ffffff" stroke-width="0.6" opacity="0.7"/>'
                f'<ellipse cx="{f(pts[-1][0])}" cy="{length}" rx="5" ry="1.6" fill="{fill}" '
                f'opacity="{f(op * 0.8)}"/>')

    rng = seeded("grains")
    grains = "".join(
        f'<circle cx="{f(rng.uniform(-2.5, 2.5) * (1 + y / 90))}" cy="{f(y)}" '
        f'r="{f(rng.uniform(0.7, 1.4))}" fill="#f4f4f4" stroke="#9a9a9a" stroke-width="0.3"/>'
        for y in [length * (i / 46) ** 0.8 for i in range(46)])
    groups = ["", grains, ribbon("#e9f5fa", 0.8), "", ribbon("#ffffff", 0.75)]
    frames_doc("assets/effects/PourStream.svg", groups, "", (-12, -4, 24, length + 10),
               "Pour stream by state (tinted)")


# ---- Shelf bottles -------------------------------------------------------------------------

GLASS = "#48606d"


def shelf():
    defs = "".join([
        lin_grad("glass", [(0, "#8fb6c2", 0.55), (0.15, "#e9f5f8", 0.35), (0.5, "#ffffff", 0.15),
                           (0.85, "#cfe7ec", 0.3), (1, "#6f9eac", 0.6)]),
        lin_grad("amber", [(0, "#7a3f0c", 0.8), (0.2, "#c0731e", 0.6), (0.55, "#e0a050", 0.42),
                           (1, "#6a3408", 0.9)]),
        lin_grad("cap", [(0, "#1f2a33", 1), (0.4, "#4a5a66", 1), (1, "#161e24", 1)]),
        lin_grad("steel", [(0, "#5d6a70", 1), (0.3, "#c9d2d6", 1), (0.55, "#8f9ca2", 1),
                           (1, "#48545a", 1)]),
        lin_grad("brass", [(0, "#7c5a16", 1), (0.4, "#e6c56a", 1), (1, "#6d4e12", 1)]),
        lin_grad("fuel", [(0, "#4a1212", 1), (0.3, "#a23a2e", 1), (0.55, "#7e2a22", 1),
                          (1, "#3a0e0e", 1)]),
        lin_grad("shade", [(0, "#000000", 0.28), (0.3, "#000000", 0), (0.7, "#000000", 0),
                           (1, "#000000", 0.35)]),
    ])
    label = ('<rect x="-15" y="-40" width="30" height="18" rx="1.5" fill="#fbf8ef" stroke="#b9b19b" '
             'stroke-width="0.6"/><path d="M-11,-34 L11,-34 M-11,-30 L6,-30 M-11,-26 L9,-26" '
             'stroke="#8c8677" stroke-width="1"/>')

    # Every bottle is its body (with the swatch the panel tints) and its top (cap, stopper or
    # valve), so the carrier can take the top off to pour.
    def bottle_doc(body, top):
        return f'<g id="item"><g id="body">{body}</g><g id="top">{top}</g></g>'

    # Wide-mouthed jar with a screw cap; the swatch is the powder inside. `glass` is the gradient.
    def jar(glass, edge):
        body = ('<path id="swatch" d="M-21,-4 L-21,-38 Q-10,-42 0,-39 Q10,-42 21,-38 L21,-4 '
                'Q21,-1 18,-1 L-18,-1 Q-21,-1 -21,-4 Z" fill="#ffffff"/>'
                '<path d="M-21,-4 L-21,-38 Q-10,-42 0,-39 Q10,-42 21,-38 L21,-4 Q21,-1 18,-1 '
                'L-18,-1 Q-21,-1 -21,-4 Z" fill="url(#shade)"/>'
                '<path d="M-24,-5 L-24,-50 Q-24,-53 -21,-53 L21,-53 Q24,-53 24,-50 L24,-5 Q24,0 '
                f'19,0 L-19,0 Q-24,0 -24,-5 Z" fill="url(#{glass})" stroke="{edge}" '
                'stroke-width="1.3"/>'
                f'<rect x="-19" y="-59" width="38" height="6" fill="#d7e6ea" stroke="{edge}" '
                'stroke-width="1"/>' + label +
                '<path d="M-20,-48 L-20,-8" stroke="#ffffff" stroke-width="2.4" opacity="0.6" '
                'stroke-linecap="round"/>')
        top = ('<rect x="-21" y="-72" width="42" height="14" rx="2" fill="url(#cap)"/>'
               '<path d="M-18,-69 L-18,-61 M-12,-69 L-12,-61 M-6,-69 L-6,-61 M0,-69 L0,-61 '
               'M6,-69 L6,-61 M12,-69 L12,-61 M18,-69 L18,-61" stroke="#7b8b96" '
               'stroke-width="0.8"/>')
        return bottle_doc(body, top)

    # Reagent bottle with a narrow neck; the swatch is the liquid. Clear glass has a glass
    # stopper, amber glass a screw cap.
    def reagent(glass, edge, stopper):
        body = ('<path id="swatch" d="M-19,-4 L-19,-44 Q-19,-50 -12,-53 L12,-53 Q19,-50 19,-44 '
                'L19,-4 Q19,-1 16,-1 L-16,-1 Q-19,-1 -19,-4 Z" fill="#ffffff"/>'
                '<path d="M-19,-4 L-19,-44 Q-19,-50 -12,-53 L12,-53 Q19,-50 19,-44 L19,-4 '
                'Q19,-1 16,-1 L-16,-1 Q-19,-1 -19,-4 Z" fill="url(#shade)"/>'
                '<path d="M-22,-5 L-22,-48 Q-22,-57 -10,-62 L-8,-64 L-8,-74 L8,-74 L8,-64 '
                'L10,-62 Q22,-57 22,-48 L22,-5 Q22,0 17,0 L-17,0 Q-22,0 -22,-5 Z" '
                f'fill="url(#{glass})" stroke="{edge}" stroke-width="1.3" '
                'stroke-linejoin="round"/>' + label +
                '<path d="M-18,-46 L-18,-8" stroke="#ffffff" stroke-width="2.4" opacity="0.6" '
                'stroke-linecap="round"/>')
        if stopper:
            top = (f'<path d="M-7,-74 L-6,-80 L6,-80 L7,-74 Z" fill="#e4f1f4" stroke="{edge}" '
                   'stroke-width="1"/>'
                   f'<ellipse cx="0" cy="-84" rx="9" ry="5" fill="#e4f1f4" stroke="{edge}" '
                   'stroke-width="1"/>')
        else:
            top = ('<rect x="-10" y="-85" width="20" height="12" rx="2" fill="url(#cap)"/>'
                   '<path d="M-7,-83 L-7,-76 M-3,-83 L-3,-76 M1,-83 L1,-76 M5,-83 L5,-76" '
                   'stroke="#7b8b96" stroke-width="0.8"/>')
        return bottle_doc(body, top)

    # Gas cylinder: its shoulder band in the gas's colour (the swatch), a brass valve. `paint`
    # is the cylinder's own colour: steel for most gases, a painted maroon for fuel gases.
    def cylinder(paint, edge):
        body = (f'<path d="M-16,-4 L-16,-66 Q-16,-78 0,-80 Q16,-78 16,-66 L16,-4 Q16,0 12,0 '
                f'L-12,0 Q-16,0 -16,-4 Z" fill="url(#{paint})" stroke="{edge}" '
                'stroke-width="1.2"/>'
                '<path id="swatch" d="M-16,-58 L-16,-66 Q-16,-78 0,-80 Q16,-78 16,-66 L16,-58 Z" '
                'fill="#ffffff"/>'
                '<path d="M-16,-58 L-16,-66 Q-16,-78 0,-80 Q16,-78 16,-66 L16,-58 Z" '
                'fill="url(#shade)"/>'
                f'<path d="M-16,-58 L16,-58" stroke="{edge}" stroke-width="1"/>'
                '<rect x="-11" y="-40" width="22" height="14" rx="1.5" fill="#fbf8ef" '
                'stroke="#b9b19b" stroke-width="0.6"/><path d="M-8,-35 L8,-35 M-8,-31 L4,-31" '
                'stroke="#8c8677" stroke-width="1"/>')
        top = ('<rect x="-4" y="-88" width="8" height="9" fill="url(#brass)" stroke="#5a420e" '
               'stroke-width="0.8"/>'
               '<rect x="-9" y="-93" width="18" height="5" rx="2" fill="url(#brass)" '
               'stroke="#5a420e" stroke-width="0.8"/>'
               '<path d="M4,-84 L11,-84 L11,-80" fill="none" stroke="#8a6a1e" stroke-width="2.4"/>')
        return bottle_doc(body, top)

    # Organic flask: an amber round-shouldered bottle, for an organic without a state of its own.
    flask_body = ('<path id="swatch" d="M-18,-5 Q-20,-26 -14,-38 Q-8,-46 0,-46 Q8,-46 14,-38 '
                  'Q20,-26 18,-5 Q18,-2 15,-2 L-15,-2 Q-18,-2 -18,-5 Z" fill="#ffffff"/>'
                  '<path d="M-21,-6 Q-24,-30 -16,-43 Q-10,-52 -7,-56 L-7,-68 L7,-68 L7,-56 '
                  'Q10,-52 16,-43 Q24,-30 21,-6 Q21,0 16,0 L-16,0 Q-21,0 -21,-6 Z" '
                  'fill="url(#amber)" stroke="#4a2606" stroke-width="1.3" '
                  'stroke-linejoin="round"/>'
                  '<rect x="-15" y="-34" width="30" height="17" rx="1.5" fill="#fbf8ef" '
                  'stroke="#b9b19b" stroke-width="0.6"/><path d="M-11,-28 L11,-28 M-11,-24 L6,-24" '
                  'stroke="#8c8677" stroke-width="1"/>'
                  '<path d="M-17,-38 Q-21,-24 -18,-8" fill="none" stroke="#ffe0b0" '
                  'stroke-width="2.2" opacity="0.55" stroke-linecap="round"/>')
    flask = bottle_doc(flask_body, '<rect x="-9" y="-80" width="18" height="13" rx="2" '
                                   'fill="url(#cap)"/>')
    amber_edge = "#4a2606"
    os.makedirs("assets/shelf", exist_ok=True)
    for name, body, title in (
            ("powder", jar("glass", GLASS), "Powder jar"),
            ("liquid", reagent("glass", GLASS, True), "Liquid bottle"),
            ("gas", cylinder("steel", "#394347"), "Gas cylinder"),
            ("organic", flask, "Organic flask"),
            ("organic1", jar("amber", amber_edge), "Organic solid: amber jar"),
            ("organic2", reagent("amber", amber_edge, False), "Organic liquid: amber bottle"),
            ("organic3", cylinder("fuel", "#3a1414"), "Organic gas: painted cylinder")):
        write(f"assets/shelf/{name}.svg", svg_doc((-34, -100, 68, 104), body, defs, title))


# ---- Pattern tiles -------------------------------------------------------------------------

def tile(body, defs=""):
    return svg_doc((0, 0, 32, 32),
                   f'<g id="tile"><rect x="0" y="0" width="32" height="32" fill="#ffffff" '
                   f'opacity="0"/>{body}</g>', defs)


def patterns():
    os.makedirs("assets/patterns", exist_ok=True)
    rng = seeded("pat")
    # p1 fine powder: many tiny specks, light and dark.
    b = "".join(f'<circle cx="{f(rng.uniform(1, 31))}" cy="{f(rng.uniform(1, 31))}" '
                f'r="{f(rng.uniform(0.35, 0.8))}" fill="{rng.choice(["#ffffff", "#000000"])}" '
                f'opacity="{f(rng.uniform(0.15, 0.4))}"/>' for _ in range(70))
    write("assets/patterns/p1.svg", tile(b))
    # p2 crystals: small facetted rhombs with a light and a dark face.
    b = ""
    for _ in range(9):
        x, y, s = rng.uniform(5, 27), rng.uniform(5, 27), rng.uniform(2.2, 3.8)
        b += (f'<path d="M{f(x)},{f(y - s)} L{f(x + s * 0.7)},{f(y)} L{f(x)},{f(y + s)} L{f(x - s * 0.7)},{f(y)} Z" '
              f'fill="#ffffff" opacity="0.35" stroke="#000000" stroke-width="0.4" stroke-opacity="0.35"/>'
              f'<path d="M{f(x)},{f(y - s)} L{f(x + s * 0.7)},{f(y)} L{f(x)},{f(y + s)} Z" fill="#000000" opacity="0.15"/>')
    write("assets/patterns/p2.svg", tile(b))
    # p3 flakes: thin curved slivers at random angles.
    b = ""
    for _ in range(11):
        x, y = rng.uniform(5, 27), rng.uniform(5, 27)
        a = rng.uniform(0, math.pi)
        dx, dy = 3.5 * math.cos(a), 3.5 * math.sin(a)
        b += (f'<path d="M{f(x - dx)},{f(y - dy)} Q{f(x + dy * 0.4)},{f(y - dx * 0.4)} {f(x + dx)},{f(y + dy)}" '
              f'fill="none" stroke="#ffffff" stroke-width="1.3" opacity="0.45" stroke-linecap="round"/>'
              f'<path d="M{f(x - dx)},{f(y - dy + 0.8)} Q{f(x + dy * 0.4)},{f(y - dx * 0.4 + 0.8)} {f(x + dx)},{f(y + dy + 0.8)}" '
              f'fill="none" stroke="#000000" stroke-width="0.6" opacity="0.2"/>')
    write("assets/patterns/p3.svg", tile(b))
    # p4 granules: round grains with a highlight and a shadow.
    b = ""
    for _ in range(12):
        x, y, r = rng.uniform(4, 28), rng.uniform(4, 28), rng.uniform(1.6, 2.6)
        b += (f'<circle cx="{f(x + 0.5)}" cy="{f(y + 0.6)}" r="{f(r)}" fill="#000000" opacity="0.2"/>'
              f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" opacity="0.25"/>'
              f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.35)}" fill="#ffffff" opacity="0.6"/>')
    write("assets/patterns/p4.svg", tile(b))
    # p5 lumps: a few irregular pieces (metals, chunks).
    b = ""
    for i in range(4):
        x, y = 8 + 16 * (i % 2) + rng.uniform(-2, 2), 8 + 16 * (i // 2) + rng.uniform(-2, 2)
        b += (f'<path d="{blob(x, y, 5, rng, 6, 0.35)}" fill="#ffffff" opacity="0.22" stroke="#000000" '
              'stroke-width="0.5" stroke-opacity="0.35"/>'
              f'<path d="M{f(x - 3)},{f(y - 2)} L{f(x + 1)},{f(y - 3.5)}" stroke="#ffffff" stroke-width="1" opacity="0.7"/>')
    write("assets/patterns/p5.svg", tile(b))
    # p6 needles: fine crossing needles (fibrous crystals).
    b = ""
    for _ in range(14):
        x, y = rng.uniform(6, 26), rng.uniform(6, 26)
        a = rng.choice([0.5, 2.1]) + rng.uniform(-0.3, 0.3)
        dx, dy = 4.5 * math.cos(a), 4.5 * math.sin(a)
        b += (f'<path d="M{f(x - dx)},{f(y - dy)} L{f(x + dx)},{f(y + dy)}" stroke="#ffffff" '
              'stroke-width="0.9" opacity="0.5" stroke-linecap="round"/>')
    write("assets/patterns/p6.svg", tile(b))
    # Liquids.
    # pl1 clear: a faint ripple line or two.
    write("assets/patterns/pl1.svg", tile(
        '<path d="M2,10 Q9,8 16,10 T30,10" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.25"/>'
        '<path d="M2,24 Q9,22 16,24 T30,24" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.18"/>'))
    # pl2 oily: iridescent swirls.
    write("assets/patterns/pl2.svg", tile(
        '<path d="M3,8 C9,3 14,13 20,8 S28,4 30,9" fill="none" stroke="#ffe9a8" stroke-width="1.2" opacity="0.35"/>'
        '<path d="M2,20 C8,15 13,25 19,20 S27,16 30,21" fill="none" stroke="#b8e1ff" stroke-width="1.2" opacity="0.35"/>'
        '<path d="M5,28 C10,25 15,30 22,27" fill="none" stroke="#f3c1ff" stroke-width="1" opacity="0.3"/>'))
    # pl3 milky: soft cloudy patches.
    b = "".join(f'<circle cx="{f(rng.uniform(6, 26))}" cy="{f(rng.uniform(6, 26))}" r="{f(rng.uniform(3, 5))}" '
                'fill="url(#milk)"/>' for _ in range(6))
    write("assets/patterns/pl3.svg", tile(b, rad_grad("milk", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))
    # pl4 viscous: slow vertical streaks.
    write("assets/patterns/pl4.svg", tile(
        '<path d="M7,2 Q9,16 6,30" fill="none" stroke="#ffffff" stroke-width="1.4" opacity="0.25"/>'
        '<path d="M18,2 Q15,14 19,30" fill="none" stroke="#000000" stroke-width="1.2" opacity="0.12"/>'
        '<path d="M26,2 Q28,16 25,30" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.2"/>'))


# ---- The desk's reset sweep ----------------------------------------------------------------

def desk_reset():
    """`iReset`: a band of light that sweeps over the cleared bench (frame 1 empty, 2..24)."""
    groups = [""]
    for fr in range(2, 25):
        u = (fr - 2) / 22
        x = -700 + 1400 * u
        op = math.sin(math.pi * u)
        groups.append(f'<path d="M{f(x - 60)},-98 L{f(x + 60)},-98 L{f(x + 160)},352 L{f(x + 40)},352 Z" '
                      f'fill="url(#sweep)" opacity="{f(op * 0.55)}"/>')
    defs = lin_grad("sweep", [(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)])
    frames_doc("assets/effects/DeskReset.svg", groups, defs, (-512, -384, 1024, 768),
               "Desk reset sweep")


def main():
    pour_stream()
    shelf()
    patterns()
    desk_reset()
    layer_parts()
    fire_particle()



# ---- Layer parts and the flame particle ------------------------------------------------------

def layer_parts():
    """Pieces of a substance band (94.55 wide; the test tube's bands are 40 wide and scaled).

    `bac3` the bottom piece (y 0..-3), `bac1` the body (1 unit high, stretched to the band's
    height), `bac2` the top piece (0..-3 above the body), all white so the overlay tints them;
    `SubSurface` the surface line laid on the top of the body.
    """
    w = 94.55
    h = w / 2
    body = (f'<path id="bac3" d="M{f(-h)},-3 L{f(h)},-3 L{f(h)},-1.2 Q{f(h)},0 {f(h - 3)},0 '
            f'L{f(-h + 3)},0 Q{f(-h)},0 {f(-h)},-1.2 Z" fill="#ffffff"/>'
            f'<rect id="bac1" x="{f(-h)}" y="-1" width="{f(w)}" height="1" fill="#ffffff"/>'
            f'<path id="bac2" d="M{f(-h)},0 L{f(h)},0 L{f(h)},-2 Q0,-3.4 {f(-h)},-2 Z" fill="#ffffff"/>'
            f'<g id="SubSurface"><path d="M{f(-h + 1)},-0.6 Q0,-2.6 {f(h - 1)},-0.6" fill="none" '
            'stroke="#ffffff" stroke-width="1.4" opacity="0.75"/>'
            f'<path d="M{f(-h + 1)},0.6 Q0,-1.2 {f(h - 1)},0.6" fill="none" stroke="#000000" '
            'stroke-width="0.6" opacity="0.18"/></g>')
    write("assets/layer.svg", svg_doc((-50, -10, 100, 14), body, "", "Substance band pieces"))

    # The layer's bubble picture: frame 1 gas rising through the band, frame 2 stirring.
    rng = seeded("layerbub")
    rising = "".join(
        f'<circle cx="{f(rng.uniform(-40, 40))}" cy="{f(rng.uniform(-80, -4))}" r="{f(rng.uniform(0.8, 2.4))}" '
        'fill="#ffffff" fill-opacity="0.15" stroke="#ffffff" stroke-width="0.6" opacity="0.85"/>'
        for _ in range(26))
    swirl = ""
    for i in range(4):
        y = -12 - 18 * i
        swirl += (f'<path d="M-36,{f(y)} Q-18,{f(y - 7)} 0,{f(y)} T36,{f(y)}" fill="none" '
                  'stroke="#ffffff" stroke-width="1.1" opacity="0.45" stroke-linecap="round"/>')
    swirl += "".join(
        f'<circle cx="{f(rng.uniform(-40, 40))}" cy="{f(rng.uniform(-80, -4))}" r="{f(rng.uniform(0.6, 1.6))}" '
        'fill="#ffffff" opacity="0.6"/>' for _ in range(14))
    frames_doc("assets/effects/LayerBubble.svg", [rising, swirl], "", (-48, -86, 96, 88),
               "Bubbles in a band: rising gas, stirring")


def fire_particle():
    """`iFireInd`: one flame tongue of the burner's and a burning layer's flame (tinted)."""
    defs = lin_grad("tongue", [(0, "#ffffff", 0), (0.25, "#ffffff", 0.75), (0.7, "#ffffff", 0.95),
                               (1, "#ffffff", 0.5)], 0, 0, 0, 1)
    body = ('<g id="iFireInd"><path d="M0,-30 C3,-20 9,-12 6,-3 Q0,2 -6,-3 C-9,-12 -3,-20 0,-30 Z" '
            'fill="url(#tongue)"/><path d="M0,-16 C1.5,-10 4,-6 2.5,-2 Q0,0 -2.5,-2 C-4,-6 -1.5,-10 '
            '0,-16 Z" fill="#ffffff" opacity="0.8"/></g>')
    write("assets/effects/FireInd.svg", svg_doc((-12, -34, 24, 38), body, defs, "Flame tongue"))



if __name__ == "__main__":
    main()
