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


def main():
    os.makedirs(OUT, exist_ok=True)
    explosion()


if __name__ == "__main__":
    main()
