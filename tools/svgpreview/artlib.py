"""Small helpers shared by the Kolbrin artwork generators.

The artwork is plain SVG Tiny 1.2 (what Qt Svg renders): paths, gradients and opacity only,
presentation attributes, no filters, masks, clip paths or CSS. Every picture uses its own design
units (1 unit = 1 px of the 1024 x 768 layout) with the registration point at (0, 0).
"""

import math
import random


def f(v):
    """Compact number text."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f"{f(p[0])},{f(p[1])}"


class Half:
    """A right-half profile from the bottom centre (x = 0) up to the rim, as path segments."""

    def __init__(self, start):
        self.start = start
        self.segs = []  # ('L', p) or ('C', c1, c2, p) or ('Q', c, p)

    def L(self, x, y):
        self.segs.append(("L", (x, y)))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.segs.append(("C", (x1, y1), (x2, y2), (x, y)))
        return self

    def A(self, r, sweep, x, y, large=0):
        self.segs.append(("A", r, large, sweep, (x, y)))
        return self

    def Q(self, x1, y1, x, y):
        self.segs.append(("Q", (x1, y1), (x, y)))
        return self

    def end(self):
        return self.segs[-1][-1] if self.segs else self.start

    def d_forward(self, move=True):
        out = [f"M{pt(self.start)}"] if move else [f"L{pt(self.start)}"]
        for s in self.segs:
            if s[0] == "L":
                out.append(f"L{pt(s[1])}")
            elif s[0] == "Q":
                out.append(f"Q{pt(s[1])} {pt(s[2])}")
            elif s[0] == "A":
                out.append(f"A{f(s[1])},{f(s[1])} 0 {s[2]} {s[3]} {pt(s[4])}")
            else:
                out.append(f"C{pt(s[1])} {pt(s[2])} {pt(s[3])}")
        return " ".join(out)

    def mirrored_reverse(self):
        """The left half walked from the rim back down to the bottom centre."""
        pts = [self.start] + [s[-1] for s in self.segs]
        out = []
        for i in range(len(self.segs) - 1, -1, -1):
            s = self.segs[i]
            p0 = pts[i]
            m = lambda p: (-p[0], p[1])
            if s[0] == "L":
                out.append(f"L{pt(m(p0))}")
            elif s[0] == "Q":
                out.append(f"Q{pt(m(s[1]))} {pt(m(p0))}")
            elif s[0] == "A":
                out.append(f"A{f(s[1])},{f(s[1])} 0 {s[2]} {s[3]} {pt(m(p0))}")
            else:
                out.append(f"C{pt(m(s[2]))} {pt(m(s[1]))} {pt(m(p0))}")
        return " ".join(out)

    def closed(self):
        """Whole silhouette: right half up, across the rim, left half down."""
        e = self.end()
        return f"{self.d_forward()} L{pt((-e[0], e[1]))} {self.mirrored_reverse()} Z"

    def right_only(self):
        return self.d_forward()

    def left_only(self):
        e = self.end()
        return f"M{pt((-e[0], e[1]))} {self.mirrored_reverse()}"


def ellipse_path(cx, cy, rx, ry, half=None):
    """An ellipse, or only its back (upper, half='back') or front (lower, half='front') arc."""
    if half == "back":
        return f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 0 1 {f(cx + rx)},{f(cy)}"
    if half == "front":
        return f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(cy)}"
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)} Z")


def lin_grad(gid, stops, x1=0, y1=0, x2=1, y2=0):
    s = "".join(
        f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
            f"{s}</linearGradient>")


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(
        f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    fxy = ""
    if fx is not None:
        fxy = f' fx="{f(fx)}" fy="{f(fy)}"'
    return (f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}>'
            f"{s}</radialGradient>")


def rad_grad_user(gid, stops, cx, cy, r):
    """A radial gradient in user space (for a circle at a known place)."""
    s = "".join(
        f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" '
            f'cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>')


def svg_doc(vb, body, defs="", title=""):
    x, y, w, h = vb
    t = f"<title>{title}</title>" if title else ""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{f(w)}" height="{f(h)}" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}">\n'
        f"{t}<defs>{defs}</defs>\n{body}\n</svg>\n")


def circle(cx, cy, r, fill, op=1.0, extra=""):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" opacity="{f(op)}"{extra}/>'


def blob(cx, cy, r, rng, n=9, jitter=0.25):
    """A lumpy closed shape (smoke puff, shard, foam cell) around (cx, cy)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-jitter, jitter))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    # Smooth closed curve through the points (Catmull-Rom to cubic).
    d = [f"M{pt(pts[0])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{pt(c1)} {pt(c2)} {pt(p2)}")
    return " ".join(d) + " Z"


def polygon(points):
    return "M" + " L".join(pt(p) for p in points) + " Z"


def lerp(a, b, t):
    return a + (b - a) * t


def ease_out(t):
    return 1 - (1 - t) * (1 - t)


def write(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def seeded(name):
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))
