#!/usr/bin/env python3
"""Draws the sketches of the route calculators as SVG and renders them to PNG with
ImageMagick (run by hand after a change: python3 make_sketches.py)."""
import math
import subprocess

FONT = 'font-family="IPAGothic"'


class Svg:
    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []

    def add(self, s):
        self.parts.append(s)

    def text(self, x, y, s, size=13, color="black", anchor="start"):
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" {FONT} font-size="{size}" fill="{color}" text-anchor="{anchor}">{s}</text>')

    def lines(self, x, y, rows, size=12, color="black", anchor="start"):
        for i, r in enumerate(rows):
            self.text(x, y + i * (size + 3), r, size, color, anchor)

    def chain(self, d):
        self.add(f'<path d="{d}" fill="none" stroke="black" stroke-width="1.6" stroke-dasharray="18,4,3,4"/>')

    def arrow(self, x1, y1, x2, y2, color="black", width=1.6):
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" stroke-width="{width}"/>')
        a = math.atan2(y2 - y1, x2 - x1)
        for s in (+1, -1):
            b = a + math.pi - s * 0.4
            self.add(f'<line x1="{x2:.1f}" y1="{y2:.1f}" x2="{x2 + 11 * math.cos(b):.1f}" y2="{y2 + 11 * math.sin(b):.1f}" stroke="{color}" stroke-width="{width}"/>')

    def base(self, x, y):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="7" fill="white" stroke="black" stroke-width="1.4"/>')
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.5" fill="white" stroke="black" stroke-width="1.2"/>')

    def foot(self, x, y):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="white" stroke="black" stroke-width="1.4"/>')

    def point(self, x, y):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="black"/>')

    def save(self, name):
        body = "\n".join(self.parts)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}">\n'
               f'<rect width="{self.w}" height="{self.h}" fill="white"/>\n{body}\n</svg>\n')
        with open(name + ".svg", "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["convert", "-density", "96", name + ".svg", name + ".png"], check=True)


def direction_mark(s, x, y):
    s.arrow(x, y, x + 70, y)
    s.text(x + 35, y - 8, "中心線方向", 12, anchor="middle")


def offset(s, fx, fy, px, py, mark, label_dx=8):
    s.arrow(fx, fy, px, py, "blue")
    s.text((fx + px) / 2 + label_dx, (fy + py) / 2 + 4, mark, 13, "blue")
    s.point(px, py)


def base_label(s, x, y, name, anchor="start"):
    s.lines(x, y, [name, "TD0, X0, Y0", "T0"], 12, anchor=anchor)


# Foot of a perpendicular --------------------------------------------------------

def foot_straight():
    s = Svg(857, 281)
    s.text(20, 24, "直線へ垂線を下ろす", 15)
    y = 150
    s.chain(f"M 30 {y} L 800 {y}")
    s.arrow(780, y, 835, y)
    direction_mark(s, 700, 60)
    s.base(420, y)
    base_label(s, 430, y + 24, "基点")
    for fx, py, mark in ((200, 50, "W (L)"), (660, 255, "W (R)")):
        s.foot(fx, y)
        s.lines(fx + (10 if py < y else -95), y + (24 if py < y else -40), ["TD, X, Y", "T"], 12)
        offset(s, fx, y, fx, py, mark)
        s.text(fx + 10, py + (4 if py < y else 4), "任意点 X, Y", 12)
    return s.save("suisen_straight")


def arc_points(cx, cy, r, a0, a1, n=40):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n + 1)]


def path(pts):
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def foot_arc():
    s = Svg(683, 513)
    s.text(20, 24, "単曲線へ垂線を下ろす", 15)
    direction_mark(s, 560, 24)
    # Turning right (clockwise on the sheet): centre below the curve.
    c1 = (330, 640)
    up = arc_points(*c1, 560, math.radians(-125), math.radians(-55))
    s.chain(path(up))
    bc, ec = up[6], up[-7]
    s.base(*bc); s.base(*ec)
    s.text(bc[0], bc[1] - 14, "BC1 (+R)", 13, anchor="middle")
    s.lines(bc[0], bc[1] + 22, ["TD0, X0, Y0", "T0"], 11, anchor="middle")
    s.text(ec[0], ec[1] - 14, "EC1 (+R)", 13, anchor="middle")
    f1 = up[15]; f2 = up[26]
    for f, out, mark in ((f1, 1.35, "W (L)"), (f2, 0.78, "W (R)")):
        r = math.hypot(f[0] - c1[0], f[1] - c1[1])
        k = (r + (60 if out > 1 else -70)) / r
        px = c1[0] + (f[0] - c1[0]) * k
        py = c1[1] + (f[1] - c1[1]) * k
        s.foot(*f)
        s.lines(f[0] + 8, f[1] + (18 if out > 1 else -22), ["TD, X, Y, T"], 11)
        offset(s, f[0], f[1], px, py, mark)
        s.text(px + 8, py + (-6 if out > 1 else 14), "任意点 X, Y", 11)
    # Turning left: centre above the curve.
    c2 = (330, -170)
    lo = arc_points(*c2, 560, math.radians(125), math.radians(55))
    s.chain(path(lo))
    bc2, ec2 = lo[6], lo[-7]
    s.base(*bc2); s.base(*ec2)
    s.text(bc2[0], bc2[1] + 30, "BC2 (−R)", 13, anchor="middle")
    s.text(ec2[0], ec2[1] + 30, "EC2 (−R)", 13, anchor="middle")
    f3 = lo[18]
    r3 = math.hypot(f3[0] - c2[0], f3[1] - c2[1])
    p3 = (c2[0] + (f3[0] - c2[0]) * (r3 + 60) / r3, c2[1] + (f3[1] - c2[1]) * (r3 + 60) / r3)
    s.foot(*f3)
    s.lines(f3[0] + 10, f3[1] - 12, ["TD, X, Y, T"], 11)
    offset(s, f3[0], f3[1], *p3, "W (R)")
    s.text(p3[0] + 8, p3[1] + 14, "任意点 X, Y", 11)
    s.text(20, 500, "基点 ＝ ＢＣ（TD0, X0, Y0, T0）", 12)
    return s.save("suisen_arc")


def curve_with_clothoids(turn, y0, width):
    """A curve of an entering clothoid, an arc and a leaving clothoid on the sheet, by
    integrating its curvature; returns the sheet points and the KA, KE, KE, KA points."""
    L1, Lc, k = 1.0, 0.6, 0.5
    total = 2 * L1 + Lc
    n = 200
    ds = total / n
    x = y = th = 0.0
    pts, marks = [(0.0, 0.0)], [0]
    for i in range(1, n + 1):
        s_ = (i - 0.5) * ds
        kap = k * min(s_ / L1, 1.0, (total - s_) / L1)
        th += turn * kap * ds
        x += ds * math.cos(th)
        y += ds * math.sin(th)
        pts.append((x, y))
    marks = [0, round(L1 / ds), round((L1 + Lc) / ds), n]
    # turn the chord level so the curve lies across the sheet
    ang = math.atan2(pts[-1][1], pts[-1][0])
    pts = [(px * math.cos(-ang) - py * math.sin(-ang), px * math.sin(-ang) + py * math.cos(-ang)) for px, py in pts]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    sc = width / (max(xs) - min(xs))
    midy = (max(ys) + min(ys)) / 2
    out = [(80 + (px - min(xs)) * sc, y0 + (py - midy) * sc) for px, py in pts]
    return out, [out[m] for m in marks], None, None, None


def foot_clothoid():
    s = Svg(916, 472)
    s.text(20, 24, "クロソイド曲線へ垂線を下ろす", 15)
    direction_mark(s, 800, 24)
    for turn, y0, names in ((+1, 130, ("KA1-1 (+A)", "KE1-1", "KE1-2", "KA1-2 (−A)")),
                            (-1, 350, ("KA2-1 (−A)", "KE2-1", "KE2-2", "KA2-2 (+A)"))):
        pts, key, f, run, leave = curve_with_clothoids(turn, y0, 680)
        s.chain(path([(key[0][0] - 50, key[0][1])] + pts))
        for i, (p, name) in enumerate(zip(key, names)):
            if i in (0, 3):
                s.base(*p)
            else:
                s.foot(*p)
            s.text(p[0], p[1] + (-14 if turn > 0 else 24), name, 12, anchor="middle")
        # a foot on the entering clothoid, points on either side
        n = len(pts)
        for idx, side, mark in ((35, -1, "W (L)"), (n - 36, +1, "W (R)")):
            fx, fy = pts[idx]
            tx, ty = pts[idx + 1][0] - fx, pts[idx + 1][1] - fy
            norm = math.hypot(tx, ty)
            nx, ny = -ty / norm, tx / norm  # left on the sheet
            dist = 55 * (1 if side < 0 else -1)
            px, py = fx + nx * dist, fy + ny * dist
            # Down the sheet from a rightward heading is the right side (y grows down).
            mark = "W (R)" if tx * (py - fy) - ty * (px - fx) > 0 else "W (L)"
            s.foot(fx, fy)
            offset(s, fx, fy, px, py, mark)
            s.text(px + 8, py + (-6 if py < fy else 14), "任意点 X, Y", 11)
            s.text(fx + 8, fy + (16 if py < fy else -8), "TD, X, Y, T", 11)
    s.text(20, 462, "基点 ＝ ＫＡ（TD0, X0, Y0, T0）", 12)
    return s.save("suisen_clothoid")


# Point at a chainage ------------------------------------------------------------

def sought(s, x, y, below=True):
    s.foot(x, y)
    s.text(x, y - 12, "TD", 12, anchor="middle")
    s.lines(x, y + 22, ["L, X, Y", "T"], 11, anchor="middle")


def point_straight():
    s = Svg(772, 214)
    s.text(20, 24, "直線の中間点", 15)
    y = 100
    s.chain(f"M 30 {y} L 720 {y}")
    s.arrow(700, y, 755, y)
    direction_mark(s, 660, 30)
    s.base(260, y)
    s.text(260, y - 12, "基点", 12, anchor="middle")
    s.lines(260, y + 22, ["TD0, X0, Y0", "T0"], 11, anchor="middle")
    for x in (110, 430, 590):
        sought(s, x, y)
    s.text(110, 190, "−L", 12, "blue", anchor="middle")
    s.text(510, 190, "＋L", 12, "blue", anchor="middle")
    return s.save("tyukan_straight")


def point_arc():
    s = Svg(869, 562)
    s.text(20, 24, "単曲線の中間点", 15)
    direction_mark(s, 760, 24)
    c1 = (420, 700)
    up = arc_points(*c1, 620, math.radians(-125), math.radians(-55))
    s.chain(path(up))
    for i, name in ((5, "BC1 (+R)"), (35, "EC1 (+R)")):
        s.base(*up[i])
        s.text(up[i][0], up[i][1] - 14, name, 12, anchor="middle")
        s.lines(up[i][0], up[i][1] + 22, ["TD0, X0, Y0", "T0"], 11, anchor="middle")
    for i in (15, 25):
        sought(s, *up[i])
    c2 = (420, -150)
    lo = arc_points(*c2, 620, math.radians(125), math.radians(55))
    s.chain(path(lo))
    for i, name in ((5, "BC2 (−R)"), (35, "EC2 (−R)")):
        s.base(*lo[i])
        s.text(lo[i][0], lo[i][1] - 14, name, 12, anchor="middle")
        s.lines(lo[i][0], lo[i][1] + 22, ["TD0, X0, Y0", "T0"], 11, anchor="middle")
    for i in (15, 25):
        sought(s, *lo[i])
    s.text(20, 550, "基点 ＝ ＢＣ または ＥＣ（同じ符号の Ｒ）", 12)
    return s.save("tyukan_arc")


def point_clothoid():
    s = Svg(910, 406)
    s.text(20, 24, "クロソイド曲線の中間点", 15)
    direction_mark(s, 800, 24)
    for turn, y0, names in ((+1, 115, ("KA1-1 (+A)", "KE1-1", "KE1-2", "KA1-2 (−A)")),
                            (-1, 300, ("KA2-1 (−A)", "KE2-1", "KE2-2", "KA2-2 (+A)"))):
        pts, key, f, run, leave = curve_with_clothoids(turn, y0, 680)
        s.chain(path([(key[0][0] - 50, key[0][1])] + pts))
        for i, (p, name) in enumerate(zip(key, names)):
            if i in (0, 3):
                s.base(*p)
            else:
                s.foot(*p)
            s.text(p[0], p[1] + (-14 if turn > 0 else 28), name, 12, anchor="middle")
        n = len(pts)
        for idx in (40, n - 41):
            x, y = pts[idx]
            s.foot(x, y)
            s.text(x, y - 10 if turn < 0 else y + 20, "TD", 12, anchor="middle")
            s.text(x + (10 if idx < n / 2 else -10), y + (36 if turn > 0 else -22), "L, X, Y, T, R", 11,
                   anchor="start" if idx < n / 2 else "end")
    s.text(20, 396, "基点 ＝ ＫＡ（TD0, X0, Y0, T0）", 12)
    return s.save("tyukan_clothoid")


# Crossings of a clothoid ---------------------------------------------------------

def sheet_clothoid(x0, y0, heading_deg, turn, length, scale, n=120):
    """A clothoid on the sheet (y down) from (x0, y0): heading in degrees
    counter-clockwise on the sheet, turn +1 to the left on the sheet; the tangent turns
    by t^2 / 2 over the unit parameter, `length` in parameter units, `scale` pixels."""
    pts = [(x0, y0)]
    x, y = x0, y0
    h = length / n
    for i in range(n):
        t = (i + 0.5) * h
        a = math.radians(heading_deg) + turn * t * t / 2
        x += scale * h * math.cos(a)
        y -= scale * h * math.sin(a)
        pts.append((x, y))
    return pts


def polyline_crossings(a, b):
    out = []
    for i in range(len(a) - 1):
        (x1, y1), (x2, y2) = a[i], a[i + 1]
        for j in range(len(b) - 1):
            (x3, y3), (x4, y4) = b[j], b[j + 1]
            d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3)
            if d == 0:
                continue
            t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d
            u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d
            if 0 <= t <= 1 and 0 <= u <= 1:
                out.append((x1 + t * (x2 - x1), y1 + t * (y2 - y1)))
    return out


def solid(s, pts, color="black", width=1.8, dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    s.add(f'<path d="{path(pts)}" fill="none" stroke="{color}" stroke-width="{width}"{extra}/>')


def crossing_marks(s, points, offsets):
    for k, ((x, y), (dx, dy)) in enumerate(zip(points, offsets), 1):
        s.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="red"/>')
        s.text(x + dx, y + dy, f"PK{k}", 13, "red", anchor="middle")


def clothoid_with_marks(s, pts, heading_deg, ka, a_mark, ke, t_mark, ke_dy=-12):
    """The clothoid in black with its KA (tangent dashed, arrow T, mark A) and KE."""
    x0, y0 = pts[0]
    hx, hy = math.cos(math.radians(heading_deg)), -math.sin(math.radians(heading_deg))
    s.add(f'<line x1="{x0 - 40 * hx:.1f}" y1="{y0 - 40 * hy:.1f}" x2="{x0 + 110 * hx:.1f}" y2="{y0 + 110 * hy:.1f}" '
          f'stroke="black" stroke-width="1" stroke-dasharray="6,4"/>')
    s.arrow(x0 - 34 * hx, y0 - 34 * hy, x0 - 6 * hx, y0 - 6 * hy)
    s.text(x0 - 34 * hx - 8, y0 - 34 * hy - 6, t_mark, 13, anchor="middle")
    solid(s, pts)
    s.base(x0, y0)
    s.text(x0 + 10, y0 + 20, ka, 13)
    mx, my = pts[len(pts) // 3]
    s.text(mx - 14, my - 10, a_mark, 13)
    ex, ey = pts[-1]
    s.base(ex, ey)
    s.text(ex, ey + ke_dy, ke, 13, anchor="middle")


def kouten_line():
    s = Svg(440, 214)
    s.text(10, 18, "ｸﾛｿｲﾄﾞ曲線と直線の交点", 13)
    pts = sheet_clothoid(70, 190, 0, +1, 2.3, 135)
    clothoid_with_marks(s, pts, 0, "KA", "A", "KE (±R)", "T")
    p2, p1 = (170, 196), (320, 18)
    line = [p2, p1]
    solid(s, line, "blue", 1.6)
    s.point(*p2); s.point(*p1)
    s.add(f'<circle cx="{p2[0]}" cy="{p2[1]}" r="4" fill="blue"/>')
    s.add(f'<circle cx="{p1[0]}" cy="{p1[1]}" r="4" fill="blue"/>')
    s.text(p2[0] - 16, p2[1] + 4, "P2", 13, "blue", anchor="middle")
    s.text(p1[0] + 16, p1[1] + 4, "P1", 13, "blue", anchor="middle")
    crossing_marks(s, polyline_crossings(pts, line), [(20, 12), (22, 4)])
    return s.save("clokouten_line")


def kouten_circle():
    s = Svg(440, 214)
    s.text(10, 18, "ｸﾛｿｲﾄﾞ曲線と円の交点", 13)
    pts = sheet_clothoid(70, 190, 0, +1, 2.3, 135)
    clothoid_with_marks(s, pts, 0, "KA", "A", "KE (±R)", "T")
    cx, cy, r = 280, 110, 55
    circle = [(cx + r * math.cos(2 * math.pi * i / 120), cy + r * math.sin(2 * math.pi * i / 120)) for i in range(121)]
    solid(s, circle, "blue", 1.6)
    s.add(f'<circle cx="{cx}" cy="{cy}" r="4" fill="blue"/>')
    s.arrow(cx, cy, cx + r * math.cos(-0.5), cy + r * math.sin(-0.5), "blue", 1.2)
    s.text(cx - 6, cy + 18, "M1", 13, "blue", anchor="middle")
    s.text(cx + 32, cy - 22, "R1", 13, "blue")
    crossing_marks(s, polyline_crossings(pts, circle), [(-20, 8), (-20, -2)])
    return s.save("clokouten_circle")


def kouten_clothoid():
    s = Svg(440, 214)
    s.text(10, 18, "ｸﾛｿｲﾄﾞとｸﾛｿｲﾄﾞの交点", 13)
    # clothoid 1: lower left, rising to the right and bending down (turns right)
    one = sheet_clothoid(40, 180, 40, -1, 1.75, 190)
    clothoid_with_marks(s, one, 40, "KA1", "A1", "KE1 (±R1)", "T1", ke_dy=24)
    # clothoid 2: upper right, heading left and down, bending up (turns right)
    two = sheet_clothoid(420, 70, 205, -1, 1.8, 200)
    x0, y0 = two[0]
    hx, hy = math.cos(math.radians(205)), -math.sin(math.radians(205))
    s.add(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x0 + 120 * hx:.1f}" y2="{y0 + 120 * hy:.1f}" '
          f'stroke="blue" stroke-width="1" stroke-dasharray="6,4"/>')
    s.arrow(x0 + 10 * hx, y0 + 10 * hy - 18, x0 + 55 * hx, y0 + 55 * hy - 18, "blue", 1.4)
    s.text(x0 + 35 * hx, y0 + 35 * hy - 26, "T2", 13, "blue", anchor="middle")
    solid(s, two, "blue")
    s.base(x0, y0)
    s.text(x0 - 6, y0 + 24, "KA2", 13, "blue", anchor="middle")
    mx, my = two[len(two) // 5]
    s.text(mx - 6, my + 20, "A2", 13, "blue")
    ex, ey = two[-1]
    s.base(ex, ey)
    s.text(ex + 12, ey + 5, "KE2 (±R2)", 13, "blue")
    crossing_marks(s, polyline_crossings(one, two), [(-16, -10), (-6, -12)])
    return s.save("clokouten_clothoid")


if __name__ == "__main__":
    foot_straight(); foot_arc(); foot_clothoid()
    point_straight(); point_arc(); point_clothoid()
    kouten_line(); kouten_circle(); kouten_clothoid()
