#!/usr/bin/env python3
"""Writes assets/effects/*.svg: the explosion and the effect clips, one group f1..fN per frame.

Run from the repository root: python3 tools/svgpreview/gen_effects.py
Pictures drawn in white or pale grey are meant to be tinted by the view (mist, precipitate,
glow, smoke); the others carry their own colours. Frame numbers and loops: assets/effects/README.md.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (blob, ease_out, f, lerp, lin_grad, polygon, pt, rad_grad, seeded,  # noqa
                    svg_doc, write)

OUT = "assets/effects"


def frames_doc(name, groups, defs, vb, title):
    body = "\n".join(f'<g id="f{i + 1}">{g}</g>' for i, g in enumerate(groups))
    write(os.path.join(OUT, f"{name}.svg"), svg_doc(vb, body, defs, title))


def clamp01(v):
    return max(0.0, min(1.0, v))


# ---- Explosion -----------------------------------------------------------------------------

def shard_shape(rng, size):
    n = rng.choice([3, 3, 4, 4, 5])
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.4, 0.4)
        r = size * rng.uniform(0.45, 1.0)
        pts.append((r * math.cos(a), r * math.sin(a) * rng.uniform(0.5, 1.0)))
    return pts


def place(pts, cx, cy, rot):
    c, s = math.cos(rot), math.sin(rot)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in pts]


def explosion():
    rng = seeded("explosion")
    shards = []
    for i in range(30):
        a = rng.uniform(-math.pi, 0.15) if i % 5 else rng.uniform(-math.pi, math.pi)
        speed = rng.uniform(5, 13)
        shards.append({
            "shape": shard_shape(rng, rng.uniform(4, 10)),
            "x0": rng.uniform(-22, 22), "y0": rng.uniform(-80, -10),
            "vx": math.cos(a) * speed, "vy": math.sin(a) * speed - 2,
            "spin": rng.uniform(-0.5, 0.5), "rot": rng.uniform(0, 6.28),
            "rest": (rng.uniform(-55, 55), rng.uniform(-6, 2)),
        })
    debris = []
    for i in range(16):
        debris.append((shard_shape(rng, rng.uniform(2.5, 6)), rng.uniform(-40, 40),
                       rng.uniform(-5, 1.5), rng.uniform(0, 6.28)))

    def shard_path(pts, light):
        fill = "#d9eef3" if light else "#a9cdd7"
        return (f'<path d="{polygon(pts)}" fill="{fill}" fill-opacity="0.85" stroke="#48606d" '
                'stroke-width="0.8" stroke-linejoin="round"/>')

    def debris_pile(alpha=1.0):
        out = [f'<ellipse cx="0" cy="-1" rx="42" ry="6" fill="#2a2a26" opacity="{f(0.35 * alpha)}"/>']
        for pts, x, y, rot in debris:
            out.append(shard_path(place(pts, x, y, rot), (int(x) % 2) == 0))
        return "".join(out)

    def flying(t, kind):
        """Shards t frames after the burst (gravity 0.6 per frame squared)."""
        out = []
        for s in shards:
            k = min(t, 11)
            x = s["x0"] + s["vx"] * k * (1.0 if kind == 1 else 1.4)
            y = s["y0"] + s["vy"] * k + 0.3 * k * k
            if t >= 11 or y > s["rest"][1]:
                # Landed: drifts to its resting place on the bench.
                x, y = lerp(x, s["rest"][0], 0.5), s["rest"][1]
            out.append(shard_path(place(s["shape"], x, y, s["rot"] + s["spin"] * k), t % 2 == 0))
        return "".join(out)

    def burst(t, big):
        r = (18 + 10 * t) * (1.6 if big else 1.0)
        op = clamp01(1 - t / (6 if not big else 8))
        if op <= 0:
            return ""
        return (f'<circle cx="0" cy="-45" r="{f(r)}" fill="url(#flash)" opacity="{f(op)}"/>'
                f'<circle cx="0" cy="-45" r="{f(r * 0.5)}" fill="url(#core)" opacity="{f(op)}"/>')

    def smoke(t, seed, big):
        srng = seeded(f"expsmoke{seed}")
        out = []
        for i in range(7 if big else 5):
            cx = srng.uniform(-30, 30) * (1 + t * 0.08)
            cy = -45 - t * srng.uniform(2, 4.5)
            r = (10 + t * 2.2) * srng.uniform(0.7, 1.2)
            op = clamp01(0.45 * (1 - t / 12))
            if op > 0:
                out.append(f'<path d="{blob(cx, cy, r, srng, 8, 0.18)}" fill="#8a8a86" '
                           f'opacity="{f(op)}"/>')
        return "".join(out)

    groups = [""]  # frame 1: nothing (the clip waits, hidden)
    # Frames 2..14: the vessel bursts, shards fly and fall, the debris lies still (stop at 14).
    for t in range(13):
        g = smoke(t, 1, False) + burst(t, False) + flying(t, 1)
        if t >= 11:
            g = smoke(t, 1, False) + debris_pile() + flying(11, 1)
        groups.append(g)
    # Frames 15..30: a gas explosion: a blinding flash first, then the shards, then debris.
    for t in range(16):
        g = ""
        if t < 5:
            g += (f'<circle cx="0" cy="-60" r="{f(40 + 28 * t)}" fill="url(#flash)" '
                  f'opacity="{f(1 - t * 0.12)}"/>')
            g += f'<circle cx="0" cy="-55" r="{f(26 + 12 * t)}" fill="url(#core)" opacity="{f(1 - t * 0.15)}"/>'
        else:
            g += smoke((t - 5) * 1.2, 2, True)
            g += burst(t - 5 + 4, True)
        k = max(0, t - 1)
        if t >= 13:
            g += debris_pile() + flying(11, 2)
        else:
            g += flying(k, 2)
        groups.append(g)
    defs = (rad_grad("flash", [(0, "#fffef0", 1), (0.35, "#ffe27a", 0.95),
                               (0.7, "#ff9a2e", 0.55), (1, "#ff6a00", 0)])
            + rad_grad("core", [(0, "#ffffff", 1), (0.6, "#fff8dc", 0.8), (1, "#fff8dc", 0)]))
    frames_doc("explosion", groups, defs, (-160, -220, 320, 240), "Vessel explosion")


# ---- Puff fields: smoke and mist ---------------------------------------------------------------

def puff_field(t, name, period, slots, life, rise, r0, r1, op, drift, colour, spawn_until=None,
               first_spawn=None, x_spread=4.0):
    """Puffs spawned every period/slots frames (periodic in t with `period`), each rising `rise`
    units over `life` frames while growing from r0 to r1 and fading in then out."""
    out = []
    step = period / slots
    k0 = math.floor((t - life) / step) - 1
    for k in range(k0, k0 + int(life / step) + 3):
        s_k = k * step
        if first_spawn is not None and s_k < first_spawn:
            continue
        if spawn_until is not None and s_k > spawn_until:
            continue
        age = t - s_k
        if age < 0 or age >= life:
            continue
        u = age / life
        idx = k % (slots * 7)
        rng = seeded(f"{name}{idx}")
        r = lerp(r0, r1, ease_out(u)) * rng.uniform(0.8, 1.15)
        x = rng.uniform(-x_spread, x_spread) + drift * math.sin(u * 3.0 + idx) * u
        y = -rise * ease_out(u) - 2
        a = op * math.sin(math.pi * min(1.0, u * 1.0)) ** 0.5 * rng.uniform(0.75, 1.0)
        if a <= 0.01:
            continue
        out.append(f'<path d="{blob(x, y, r, rng, 8, 0.2)}" fill="{colour}" opacity="{f(a)}"/>')
    return "".join(out)


def soft(gid, colour):
    """A puff fill: solid in the middle, fading out at the rim."""
    return rad_grad(gid, [(0, colour, 1), (0.55, colour, 0.8), (1, colour, 0)])


def mist():
    groups = [""]
    for fr in range(2, 61):
        u = (fr - 2) / 58
        g = []
        for i in range(7):
            rng = seeded(f"mist{i}")
            cx = (-32 + 64 * i / 6 + rng.uniform(-5, 5)) * (0.7 + 0.4 * u)
            cy = -22 - (i % 3) * 9 - 12 * u + rng.uniform(-3, 3)
            r = (8 + 12 * ease_out(u)) * rng.uniform(0.85, 1.15)
            a = 0.55 * math.sin(math.pi * u) ** 0.7 * rng.uniform(0.75, 1.0)
            g.append(f'<path d="{blob(cx, cy, r, rng, 9, 0.18)}" fill="url(#mistg)" opacity="{f(a)}"/>')
        groups.append("".join(g))
    defs = rad_grad("mistg", [(0, "#ffffff", 1), (0.6, "#ffffff", 0.7), (1, "#ffffff", 0)])
    frames_doc("Mist", groups, defs, (-60, -90, 120, 100), "Mist puff (tinted)")


def smoke(name, frames, loop_back, colour, op, rise, r1, title):
    period = frames - loop_back  # frame `frames` shows the same picture as `loop_back`
    groups = []
    for fr in range(1, frames + 1):
        t = fr - 1
        if fr >= loop_back:
            t = (loop_back - 1) + ((fr - loop_back) % period)
        groups.append(puff_field(t, name, period, 6, period, rise, 4, r1, op, 10, "url(#puff)",
                                 first_spawn=0))
    frames_doc(name, groups, soft("puff", colour), (-60, -rise - 40, 120, rise + 50), title)


def smoke_star():
    groups = []
    n = 48
    for fr in range(1, n + 1):
        u = (fr - 1) / (n - 1)
        rng = seeded("star")
        r = 5 + 14 * ease_out(u)
        y = -40 * ease_out(u)
        a = 0.7 * (1 - u) ** 1.3
        g = f'<path d="{blob(0, y, r, rng, 8, 0.2)}" fill="url(#puff)" opacity="{f(a)}"/>'
        if u < 0.35:
            sz = 9 * (1 - u / 0.35)
            g += (f'<path d="M0,{f(y - sz)} L{f(sz * 0.22)},{f(y - sz * 0.22)} L{f(sz)},{f(y)} '
                  f'L{f(sz * 0.22)},{f(y + sz * 0.22)} L0,{f(y + sz)} L{f(-sz * 0.22)},{f(y + sz * 0.22)} '
                  f'L{f(-sz)},{f(y)} L{f(-sz * 0.22)},{f(y - sz * 0.22)} Z" fill="#ffffff" '
                  f'opacity="{f(0.9 * (1 - u / 0.35))}"/>')
        groups.append(g)
    frames_doc("SmokeStar", groups, soft("puff", "#ecece8"), (-30, -70, 60, 80), "Smoke puff with a glint")


# ---- Splash, precipitate -------------------------------------------------------------------

def water_exp():
    rng = seeded("splash")
    drops = [(rng.uniform(-2.3, -0.85), rng.uniform(3, 6.5), rng.uniform(1.4, 3.2)) for _ in range(16)]
    groups = []
    for fr in range(1, 28):
        t = fr - 1
        g = []
        if t < 12:
            h = 22 * math.sin(math.pi * t / 12)
            w = 10 + t * 1.6
            g.append(f'<path d="M{f(-w)},0 Q{f(-w * 0.6)},{f(-h)} {f(-w * 0.35)},{f(-h * 1.1)} '
                     f'Q0,{f(-h * 0.4)} {f(w * 0.35)},{f(-h * 1.1)} Q{f(w * 0.6)},{f(-h)} {f(w)},0 Z" '
                     f'fill="#dff1fb" stroke="#5a9cc4" stroke-width="1" opacity="{f(0.85 * (1 - t / 12))}"/>')
        for a, v, r in drops:
            x = math.cos(a) * v * t
            y = math.sin(a) * v * t + 0.3 * t * t
            if y > 4:
                continue
            op = 0.95 * (1 - t / 27)
            g.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 1.25)}" fill="#e6f5fc" '
                     f'stroke="#4a8fba" stroke-width="1" opacity="{f(op)}"/>')
        groups.append("".join(g))
    frames_doc("WaterExp", groups, "", (-90, -110, 180, 120), "Water splash")


def precipitation():
    """A precipitate cloud: it comes up within 40 frames, hangs in the liquid, drifting and
    slowly sinking, for about three seconds, then settles by frame 330 and is gone; the layer it
    settles into is the precipitate's own band, whose height follows the amount."""
    rng = seeded("prec")
    specks = [(rng.uniform(-42, 42), rng.uniform(-58, -6), rng.uniform(0.8, 1.8), rng.uniform(0.6, 1.4))
              for _ in range(14)]
    clouds = [(rng.uniform(-28, 28), rng.uniform(-48, -16), rng.uniform(16, 26), rng.uniform(0, 6.3))
              for _ in range(5)]
    groups = []
    n = 371
    hang, settled = 200, 330
    for fr in range(1, n + 1):
        t = fr - 1
        form = clamp01(t / 40)  # the cloud appears
        sink = 6 * clamp01(t / hang)  # and sinks a little while it hangs
        settle = clamp01((t - hang) / (settled - hang))
        s2 = settle * settle * (3 - 2 * settle)
        g = []
        for cx, cy, r, ph in clouds:
            drift = 3 * math.sin(t / 45 + ph) * (1 - s2)
            y = lerp(cy + sink, -3, s2)
            ry = r * lerp(1.0, 0.3, s2)
            a = 0.55 * form * (1 - s2)
            if a > 0.01:
                g.append(f'<ellipse cx="{f((cx + drift) * lerp(1, 1.15, s2))}" cy="{f(y)}" '
                         f'rx="{f(r * 1.3)}" ry="{f(ry)}" fill="url(#cloud)" opacity="{f(a)}"/>')
        for i, (x, y0, r, speed) in enumerate(specks):
            rest = -1.5 - (i % 3) * 1.0
            fall = clamp01(0.15 * t / hang + s2 * speed)
            y = lerp(y0, rest, fall)
            a = 0.85 * form * (1 - 0.7 * clamp01((t - settled) / 30))
            if a > 0.01:
                g.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#e4e4e4" opacity="{f(a)}"/>')
        groups.append("".join(g))
    defs = rad_grad("cloud", [(0, "#ffffff", 1), (0.55, "#f4f4f4", 0.75), (1, "#ffffff", 0)])
    frames_doc("PrecipitationBall", groups, defs, (-50, -70, 100, 74),
               "Precipitate clouding, hanging and settling (tinted)")


# ---- Flame and freeze particles, bubbles -----------------------------------------------------

def flame_tongue(x, y, h, w, op, gid="flameg"):
    return (f'<path d="M{f(x)},{f(y - h)} C{f(x + w * 0.3)},{f(y - h * 0.6)} {f(x + w)},{f(y - h * 0.35)} '
            f'{f(x + w * 0.55)},{f(y)} Q{f(x)},{f(y + w * 0.45)} {f(x - w * 0.55)},{f(y)} '
            f'C{f(x - w)},{f(y - h * 0.35)} {f(x - w * 0.3)},{f(y - h * 0.6)} {f(x)},{f(y - h)} Z" '
            f'fill="url(#{gid})" opacity="{f(op)}"/>')


def flame_dot():
    groups = []
    for fr in range(1, 20):
        phase = (fr - 1) % 9 if fr < 19 else 0
        u = phase / 8
        y = -26 * u
        h = lerp(14, 6, u)
        w = lerp(5, 2.5, u)
        op = 1 - u * 0.85
        groups.append(flame_tongue(math.sin(u * 5) * 1.5, y, h, w, op))
    defs = lin_grad("flameg", [(0, "#fff6c8", 1), (0.45, "#ffc23a", 0.95), (0.85, "#ff6a1a", 0.75),
                               (1, "#3d7bff", 0.6)], 0, 0, 0, 1)
    frames_doc("FlameDot", groups, defs, (-12, -44, 24, 50), "Igniter flame particle")


def more_ign():
    """The igniter's strong flame in pure oxygen: a tall white-hot tongue with a blue foot that
    comes up over 1...4 and flickers 5...13 (at 13 back to 5)."""
    groups = []
    for fr in range(1, 14):
        grow = clamp01(fr / 4)
        rng = seeded(f"moreign{fr if fr >= 5 else 5}")
        h = 46 * grow * (rng.uniform(0.9, 1.08) if fr >= 5 else 1)
        w = 11 * (0.6 + 0.4 * grow) * (rng.uniform(0.92, 1.06) if fr >= 5 else 1)
        lean = rng.uniform(-1.5, 1.5) if fr >= 5 else 0
        g = flame_tongue(lean, 2, h, w, 0.95, "strongg")
        g += flame_tongue(lean * 0.6, 2, h * 0.62, w * 0.5, 0.9, "strongcore")
        g += f'<ellipse cx="0" cy="1" rx="{f(w * 0.7)}" ry="2.6" fill="#7fb2ff" opacity="{f(0.7 * grow)}"/>'
        groups.append(g)
    defs = (lin_grad("strongg", [(0, "#ffffff", 1), (0.35, "#fff3b0", 0.95), (0.8, "#ffb43a", 0.8),
                                 (1, "#4f86ff", 0.6)], 0, 0, 0, 1)
            + lin_grad("strongcore", [(0, "#ffffff", 1), (1, "#e8f0ff", 0.9)], 0, 0, 0, 1))
    frames_doc("MoreIgnEffect", groups, defs, (-20, -58, 40, 64), "Igniter flame in oxygen")


def flame_dot_blast():
    """The igniter's hydrogen pop: a round flash bursting from the flame point with sparks
    flying out; at frame 7 the igniter shows its ordinary flame again."""
    groups = []
    n = 9
    rng0 = seeded("blastdot")
    sparks = [(rng0.uniform(0, 2 * math.pi), rng0.uniform(0.7, 1.0)) for _ in range(9)]
    for fr in range(1, n + 1):
        u = (fr - 1) / (n - 1)
        r = 6 + 22 * ease_out(u)
        a = clamp01(1.1 * (1 - u))
        g = (f'<circle cx="0" cy="0" r="{f(r)}" fill="url(#popg)" opacity="{f(a)}"/>'
             f'<circle cx="0" cy="0" r="{f(r * 0.45)}" fill="#ffffff" opacity="{f(a * 0.9)}"/>')
        for ang, sp in sparks:
            d0 = 4 + 30 * ease_out(u) * sp
            x, y = math.cos(ang) * d0, math.sin(ang) * d0
            x2, y2 = math.cos(ang) * (d0 - 5), math.sin(ang) * (d0 - 5)
            g += (f'<path d="M{f(x2)},{f(y2)} L{f(x)},{f(y)}" stroke="#fff2b0" stroke-width="1.4" '
                  f'stroke-linecap="round" opacity="{f(a)}"/>')
        groups.append(g)
    defs = rad_grad("popg", [(0, "#ffffff", 1), (0.35, "#fff0a0", 0.9), (0.7, "#ff9a30", 0.5),
                             (1, "#ff6a00", 0)])
    frames_doc("FlameDotBlast", groups, defs, (-40, -40, 80, 80), "Igniter hydrogen pop")


def freeze_dot():
    groups = []
    rng0 = seeded("frz")
    for fr in range(1, 20):
        phase = (fr - 1) % 9 if fr < 19 else 0
        u = phase / 8
        y = 30 * ease_out(u)
        r = lerp(3, 11, u)
        op = 0.9 * (1 - u) + 0.05
        rng = seeded("frzp")
        g = f'<path d="{blob(0, y, r, rng, 8, 0.2)}" fill="url(#frzg)" opacity="{f(op)}"/>'
        for i in range(3):
            sx = rng0.uniform(-r, r)
            sy = y + rng0.uniform(-r, r) * 0.6
            sz = 1.6 * (1 - u) + 0.4
            g += (f'<path d="M{f(sx - sz)},{f(sy)} L{f(sx + sz)},{f(sy)} M{f(sx)},{f(sy - sz)} '
                  f'L{f(sx)},{f(sy + sz)}" stroke="#ffffff" stroke-width="0.7" opacity="{f(op)}"/>')
        groups.append(g)
    defs = rad_grad("frzg", [(0, "#ffffff", 1), (0.6, "#d8f1ff", 0.8), (1, "#a8dcff", 0)])
    frames_doc("FreezeDot", groups, defs, (-16, -8, 32, 54), "Freezer spray particle")


def bubble_shape(x, y, r, op=1.0):
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#bub)" stroke="#ffffff" '
            f'stroke-width="{f(max(0.4, r * 0.14))}" opacity="{f(op)}"/>'
            f'<circle cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.38)}" r="{f(r * 0.26)}" fill="#ffffff" '
            f'opacity="{f(0.9 * op)}"/>')


BUB = rad_grad("bub", [(0, "#ffffff", 0.05), (0.75, "#ffffff", 0.2), (1, "#ffffff", 0.65)])


def bubbles():
    groups = []
    for fr in range(1, 26):
        if fr < 15:
            u = (fr - 1) / 13
            groups.append(bubble_shape(0, -4 * u, lerp(0.6, 4, ease_out(u))))
        else:
            k = fr - 15
            groups.append(bubble_shape(math.sin(k * 1.7) * 0.6, -4 + math.cos(k * 2.3) * 0.5,
                                       4 + math.sin(k * 2.9) * 0.35))
    frames_doc("Bubble1", groups, BUB, (-8, -12, 16, 16), "Bubble")
    groups = []
    for fr in range(1, 51):
        if fr < 30:
            u = (fr - 1) / 28
            groups.append(bubble_shape(math.sin(u * 9) * 2.2, -70 * u, lerp(2.4, 3.6, u)))
        else:
            u = (fr - 30) / 20
            if u < 0.6:
                r = 3.6 + 8 * (u / 0.6)
                a = 0.9 * (1 - u / 0.6)
                g = (f'<circle cx="0" cy="-70" r="{f(r)}" fill="none" stroke="#ffffff" '
                     f'stroke-width="0.9" opacity="{f(a)}"/>')
                for i in range(5):
                    ang = -math.pi * (0.15 + 0.7 * i / 4)
                    d = 2 + 10 * (u / 0.6)
                    g += (f'<circle cx="{f(math.cos(ang) * d)}" cy="{f(-70 + math.sin(ang) * d + 6 * u * u)}" '
                          f'r="0.8" fill="#ffffff" opacity="{f(a)}"/>')
                groups.append(g)
            else:
                groups.append("")
    frames_doc("Bubble2", groups, BUB, (-14, -84, 28, 90), "Rising bubble that bursts")


def main_small():
    mist()
    smoke("Smoke", 78, 35, "#f2f2f0", 0.5, 110, 18, "Rising smoke")
    smoke("Smoke2", 67, 35, "#a3a3a0", 0.55, 90, 16, "Rising dark smoke")
    smoke("SmokeFlame", 78, 35, "#5d5a56", 0.45, 70, 9, "Soot rising from a flame")
    smoke_star()
    water_exp()
    precipitation()
    flame_dot()
    more_ign()
    flame_dot_blast()
    freeze_dot()
    bubbles()


# ---- The vessel effect clip and the foam column ------------------------------------------------

MOUTH = -100  # the effect clip is drawn for a vessel about 80 wide whose mouth is 100 up


def glow_frame(level, wobble):
    rx = 62 + 6 * wobble
    ry = 70 + 5 * wobble
    return (f'<ellipse cx="0" cy="-50" rx="{f(rx)}" ry="{f(ry)}" fill="url(#glow)" '
            f'opacity="{f(level)}"/>'
            f'<ellipse cx="0" cy="-38" rx="{f(rx * 0.55)}" ry="{f(ry * 0.45)}" fill="url(#glowcore)" '
            f'opacity="{f(level * 0.8)}"/>')


def flames(level, seed, height=85):
    rng = seeded(f"e1{seed}")
    out = []
    for i in range(5):
        x = -22 + 11 * i + rng.uniform(-3, 3)
        h = height * level * rng.uniform(0.55, 1.0) * (1.0 - abs(i - 2) * 0.15)
        w = 12 * rng.uniform(0.8, 1.2) * (0.6 + 0.4 * level)
        if h > 2:
            out.append(flame_tongue(x, MOUTH + 4, h, w, 0.9, "fireg"))
    out.append(f'<ellipse cx="0" cy="{f(MOUTH + 2)}" rx="{f(26 * level + 2)}" ry="4" fill="#6ea8ff" '
               f'opacity="{f(0.6 * level)}"/>')
    return "".join(out)


def flash(t, total, big):
    u = t / total
    r = (20 + 70 * ease_out(u)) * (1.7 if big else 1.0)
    a = clamp01(1.2 * (1 - u))
    g = (f'<circle cx="0" cy="{f(MOUTH - 10 - 30 * u * (1.5 if big else 1))}" r="{f(r)}" fill="url(#fireball)" '
         f'opacity="{f(a)}"/>')
    rng = seeded("sparks")
    for i in range(10 if big else 7):
        ang = -math.pi * rng.uniform(0.05, 0.95)
        d0 = 10 + 80 * ease_out(u) * rng.uniform(0.6, 1.0) * (1.4 if big else 1.0)
        x, y = math.cos(ang) * d0, MOUTH + math.sin(ang) * d0 + 30 * u * u
        x2, y2 = math.cos(ang) * (d0 - 9), MOUTH + math.sin(ang) * (d0 - 9) + 30 * u * u
        g += (f'<path d="M{f(x2)},{f(y2)} L{f(x)},{f(y)}" stroke="#ffe9a0" stroke-width="1.6" '
              f'stroke-linecap="round" opacity="{f(a)}"/>')
    return g


def vessel_effect():
    groups = {1: ""}
    # Glow: in at 2..14, flickering 15..30 (31 repeats 15), ending 32..43.
    for fr in range(2, 15):
        groups[fr] = glow_frame((fr - 1) / 14, 0)
    for fr in range(15, 31):
        rng = seeded(f"glow{fr}")
        groups[fr] = glow_frame(rng.uniform(0.78, 1.0), rng.uniform(-1, 1))
    groups[31] = groups[15]
    for fr in range(32, 44):
        groups[fr] = glow_frame(0.9 * (1 - (fr - 31) / 12), 0)
    # Smoke from the mouth: in at 44..63, loop 64..120 (121 repeats 64), ending 122..141.
    period = 57

    def smoke_at(t, ramp=1.0, until=None):
        g = puff_field(t, "vsmoke", period, 8, 40, 120, 6, 26, 0.55 * ramp, 16, "url(#vpuff)",
                       spawn_until=until, x_spread=14)
        return f'<g transform="translate(0,{MOUTH})">{g}</g>' if g else ""

    for fr in range(44, 64):
        t = 20 + (fr - 64)  # the same puff field, coming in
        groups[fr] = smoke_at(t + period, ramp=(fr - 43) / 20)
    for fr in range(64, 122):
        t = 20 + ((fr - 64) % period)
        groups[fr] = smoke_at(t + period)
    end0 = 20 + period
    for fr in range(122, 142):
        t = end0 + (fr - 122) * 1.0
        groups[fr] = smoke_at(t + period, until=end0 + period)
    # Det: a quick flash at the mouth, 142..157.
    for fr in range(142, 158):
        groups[fr] = flash(fr - 142, 16, False)
    # LDet: a bigger fireball that leaves smoke, 158..193.
    for fr in range(158, 194):
        t = fr - 158
        g = flash(min(t, 20), 20, True) if t < 20 else ""
        if t > 8:
            g += smoke_at(200 + t * 1.2, ramp=clamp01(1 - (t - 8) / 28) * 1.3)
        groups[fr] = g
    # E1: flames out of the mouth: in at 194..207, flicker 208..223, ending 225..236.
    for fr in range(194, 208):
        groups[fr] = flames((fr - 193) / 14, fr)
    for fr in range(208, 225):
        rng = seeded(f"e1l{fr}")
        groups[fr] = flames(rng.uniform(0.8, 1.0), fr)
    for fr in range(225, 237):
        groups[fr] = flames(1 - (fr - 224) / 12, fr)
    for fr in range(237, 332):
        groups[fr] = ""
    # Ele: the foam that stands in the mouth while the column (Elephant) rises from it.
    rng = seeded("elefoam")
    groups[332] = (f'<path d="{blob(0, MOUTH - 3, 16, rng, 10, 0.22)}" fill="url(#foam)" '
                   'stroke="#d8cfa8" stroke-width="0.8"/>')
    ordered = [groups[i] for i in range(1, 333)]
    defs = "".join([
        rad_grad("glow", [(0, "#ffffff", 0.7), (0.5, "#ffffff", 0.35), (1, "#ffffff", 0)]),
        rad_grad("glowcore", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]),
        soft("vpuff", "#f4f4f2"),
        lin_grad("fireg", [(0, "#ffefb0", 1), (0.5, "#ffae2e", 0.95), (0.9, "#ff5a14", 0.8),
                           (1, "#ff5a14", 0.3)], 0, 0, 0, 1),
        rad_grad("fireball", [(0, "#ffffff", 1), (0.3, "#fff1a8", 0.95), (0.65, "#ff9a2e", 0.6),
                              (1, "#ff5a00", 0)]),
        rad_grad("foam", [(0, "#ffffff", 1), (0.7, "#fbf6e4", 1), (1, "#efe4bd", 1)], 0.4, 0.35, 0.7),
        lin_grad("flameg", [(0, "#fff6c8", 1), (0.45, "#ffc23a", 0.95), (0.85, "#ff6a1a", 0.75),
                            (1, "#3d7bff", 0.6)], 0, 0, 0, 1),
    ])
    frames_doc("VesselEffect", ordered, defs, (-130, -330, 260, 340), "Vessel effect clip")


def elephant():
    """The foam column: it bursts out of the mouth, shoots up, then leans and settles."""
    groups = []
    n = 237
    rng0 = seeded("ele")
    cells = [(rng0.uniform(-0.8, 0.8), rng0.uniform(0.05, 0.98), rng0.uniform(1.2, 2.6)) for _ in range(10)]
    for fr in range(1, n + 1):
        t = fr - 1
        height = 6 + 250 * (1 - math.exp(-max(0, t - 2) / 16))
        lean = 26 * clamp01((t - 60) / 170) ** 1.2  # the top bends over as the foam tires
        sag = 14 * clamp01((t - 90) / 140)
        half = 11 + 1.5 * math.sin(t * 0.3) * math.exp(-t / 40)
        top = -height + sag
        steps = 14
        left, right = [], []
        for i in range(steps + 1):
            v = i / steps
            y = top * v
            bulge = half * (1 + 0.35 * math.exp(-((v - 0.02) / 0.08) ** 2))  # fat at the mouth
            wob = 1.6 * math.sin(v * 17 + t * 0.25) + 1.1 * math.sin(v * 47 + i * 1.3)
            x = lean * v * v
            left.append((x - bulge + wob, y))
            right.append((x + bulge + wob * 0.6, y))
        tip = right[-1][0] - half, top - half * 0.9
        d = f"M{pt(left[0])} " + " ".join(f"L{pt(p)}" for p in left[1:])
        d += (f" Q{f(left[-1][0])},{f(top - half * 1.6)} {f(tip[0])},{f(tip[1])}"
              f" Q{f(right[-1][0])},{f(top - half * 1.6)} {f(right[-1][0])},{f(right[-1][1])} ")
        d += " ".join(f"L{pt(p)}" for p in reversed(right)) + " Z"
        g = [f'<path d="{d}" fill="url(#foamcol)" stroke="#d3c79c" stroke-width="0.9"/>']
        hl = " ".join(f"L{f(p[0] + half * 0.55)},{f(p[1])}" for p in left[1:-1])
        g.append(f'<path d="M{f(left[0][0] + half * 0.55)},{f(left[0][1])} {hl}" fill="none" '
                 'stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
        for cx, cv, r in cells:
            y = top * cv
            x = lean * cv * cv + cx * half * 0.8
            if -y < height - sag - 3:
                g.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="#d9cda2" '
                         'stroke-width="0.6" opacity="0.8"/>')
        # Foam spilling down around the mouth.
        spill = clamp01((t - 8) / 60)
        if spill > 0:
            g.append(f'<ellipse cx="0" cy="2" rx="{f(half + 10 * spill)}" ry="{f(4 + 3 * spill)}" '
                     'fill="url(#foamcol)" stroke="#d3c79c" stroke-width="0.8"/>')
        groups.append("".join(g))
    defs = lin_grad("foamcol", [(0, "#f3ead0", 1), (0.3, "#fffdf5", 1), (0.75, "#f8f0d8", 1),
                                (1, "#e0d3a8", 1)])
    frames_doc("Elephant", groups, defs, (-40, -290, 100, 300), "Foam column")


def main():
    os.makedirs(OUT, exist_ok=True)
    explosion()
    main_small()
    vessel_effect()
    elephant()


if __name__ == "__main__":
    main()
