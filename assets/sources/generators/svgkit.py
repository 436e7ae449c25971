"""A small kit for writing flat SVG pictures from Python.

Every generator of the pack draws through `Canvas`: filled shapes only (no strokes, the
compiler's outline gap draws the lines), coordinates rounded to two decimals so that the
output is byte-for-byte the same on every run. A canvas can also write a "shaded" twin of the
same geometry, where every shape glows from a lighter centre to a darker rim: that twin is
the painted image of a special picture, revealed inside the regions the player fills.
"""

import colorsys
import math


def num(value):
    """Formats a coordinate with at most two decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def hex_color(r, g, b):
    """Formats 0..1 channels as #rrggbb."""
    def channel(v):
        return max(0, min(255, round(v * 255)))
    return f"#{channel(r):02x}{channel(g):02x}{channel(b):02x}"


def hsv(h, s, v):
    """A colour from hue (degrees), saturation and value (0..1) as #rrggbb."""
    r, g, b = colorsys.hsv_to_rgb((h % 360.0) / 360.0, s, v)
    return hex_color(r, g, b)


def parse_hex(color):
    return tuple(int(color[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def mix(color, other, t):
    """Blends two #rrggbb colours: t = 0 gives color, t = 1 gives other."""
    a, b = parse_hex(color), parse_hex(other)
    return hex_color(*(x + (y - x) * t for x, y in zip(a, b)))


def polar(cx, cy, radius, degrees):
    """The point at `radius` from (cx, cy), `degrees` clockwise from straight up."""
    a = math.radians(degrees)
    return (cx + radius * math.sin(a), cy - radius * math.cos(a))


def regular_polygon(cx, cy, radius, sides, start_degrees=0.0):
    return [polar(cx, cy, radius, start_degrees + 360.0 * i / sides) for i in range(sides)]


def star(cx, cy, outer, inner, points, start_degrees=0.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        pts.append(polar(cx, cy, r, start_degrees + 180.0 * i / points))
    return pts


def clip_half_plane(poly, px, py, nx, ny):
    """Keeps the part of a convex polygon where (p - (px, py)) . (nx, ny) <= 0."""
    out = []
    count = len(poly)
    for i in range(count):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % count]
        da = (ax - px) * nx + (ay - py) * ny
        db = (bx - px) * nx + (by - py) * ny
        if da <= 0:
            out.append((ax, ay))
        if (da < 0 < db) or (db < 0 < da):
            t = da / (da - db)
            out.append((ax + (bx - ax) * t, ay + (by - ay) * t))
    return out


def voronoi_cells(sites, frame):
    """The Voronoi cell of every site, clipped to the convex polygon `frame`."""
    cells = []
    for i, (sx, sy) in enumerate(sites):
        cell = list(frame)
        for j, (tx, ty) in enumerate(sites):
            if i == j or not cell:
                continue
            mx, my = (sx + tx) / 2.0, (sy + ty) / 2.0
            cell = clip_half_plane(cell, mx, my, tx - sx, ty - sy)
        cells.append(cell)
    return cells


def centroid(poly):
    area = 0.0
    cx = cy = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % len(poly)]
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    if abs(area) < 1e-9:
        return poly[0]
    return (cx / (3.0 * area), cy / (3.0 * area))


def pick_color(rng, palette, taken):
    """A random palette colour that no neighbour has yet (any colour when all are taken)."""
    free = [c for c in palette if c not in taken]
    return rng.choice(free or palette)


class Canvas:
    """An SVG document of filled shapes, drawn in order (later shapes cover earlier ones).

    width, height: the coordinate space (viewBox); scale: output pixels per unit, so that a
    picture drawn in a 600 x 800 space can be rendered at 768 x 1024.
    """

    def __init__(self, width, height, scale=1.0):
        self.width = width
        self.height = height
        self.scale = scale
        self.shapes = []  # (kind, geometry text, colour)
        self.clips = 0  # clip paths written so far, for their ids

    def polygon(self, points, color):
        text = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        self.shapes.append(("polygon", f'points="{text}"', color))

    def circle(self, cx, cy, r, color):
        self.shapes.append(("circle", f'cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"', color))

    def ellipse(self, cx, cy, rx, ry, color, rotate=0.0):
        geometry = f'cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
        if rotate:
            geometry += f' transform="rotate({num(rotate)} {num(cx)} {num(cy)})"'
        self.shapes.append(("ellipse", geometry, color))

    def rect(self, x, y, w, h, color):
        geometry = f'x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"'
        self.shapes.append(("rect", geometry, color))

    def path(self, d, color):
        self.shapes.append(("path", f'd="{d}"', color))

    def rounded_rect(self, x, y, w, h, radius, color):
        geometry = (f'x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
                    f'rx="{num(radius)}"')
        self.shapes.append(("rect", geometry, color))

    def begin_group(self, transform):
        """Shapes added until end_group are drawn with an SVG transform."""
        self.shapes.append(("group", f'<g transform="{transform}">', None))

    def end_group(self):
        self.shapes.append(("group", "</g>", None))

    def begin_clip(self, points):
        """Shapes added until end_group are clipped to the polygon `points`."""
        self.clips += 1
        text = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        self.shapes.append(("group", f'<clipPath id="c{self.clips}"><polygon points="{text}"/>'
                                     f'</clipPath><g clip-path="url(#c{self.clips})">', None))

    def colors(self):
        """The distinct fill colours, in order of first use."""
        seen = []
        for _, _, color in self.shapes:
            if color is not None and color not in seen:
                seen.append(color)
        return seen

    def svg(self, shaded=False):
        w, h = self.width, self.height
        lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w * self.scale)}" '
            f'height="{num(h * self.scale)}" viewBox="0 0 {num(w)} {num(h)}">',
        ]
        ids = {}
        if shaded:
            lines.append("<defs>")
            for i, color in enumerate(self.colors()):
                ids[color] = f"g{i}"
                light = mix(color, "#ffffff", 0.55)
                dark = mix(color, "#000000", 0.35)
                lines.append(
                    f'<radialGradient id="g{i}" cx="0.4" cy="0.35" r="0.75">'
                    f'<stop offset="0" stop-color="{light}"/>'
                    f'<stop offset="0.55" stop-color="{color}"/>'
                    f'<stop offset="1" stop-color="{dark}"/></radialGradient>')
            lines.append("</defs>")
        for kind, geometry, color in self.shapes:
            if kind == "group":
                lines.append(geometry)
                continue
            fill = f"url(#{ids[color]})" if shaded else color
            lines.append(f'<{kind} {geometry} fill="{fill}"/>')
        lines.append("</svg>")
        return "\n".join(lines) + "\n"

    def save(self, path, shaded=False):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(self.svg(shaded))


def quad_bezier(p0, p1, p2, steps):
    """Points of a quadratic Bezier curve, p0 excluded, p2 included."""
    pts = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1.0 - t
        pts.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return pts


def petal(cx, cy, r0, r1, degrees, half_width, steps=10):
    """A pointed petal along the ray at `degrees`, from radius r0 to r1; half_width is the
    angle (degrees, seen from the centre) of its widest point."""
    base = polar(cx, cy, r0, degrees)
    tip = polar(cx, cy, r1, degrees)
    mid = r0 + (r1 - r0) * 0.55
    left = polar(cx, cy, mid, degrees - half_width * 2.0)
    right = polar(cx, cy, mid, degrees + half_width * 2.0)
    return [base] + quad_bezier(base, left, tip, steps) + quad_bezier(tip, right, base, steps)[:-1]


def arc_points(cx, cy, radius, start, end, steps):
    """Points on a circle from angle start to end (degrees, clockwise from up), inclusive."""
    return [polar(cx, cy, radius, start + (end - start) * i / steps) for i in range(steps + 1)]


def segment_distance(px, py, ax, ay, bx, by):
    """The distance from (px, py) to the segment from (ax, ay) to (bx, by)."""
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def touching(polys, gap=1.5):
    """For every polygon, the set of polygons it touches: along an edge, at a corner, or
    closer than `gap` anywhere. Shapes of one colour that meet even at a single corner
    become one region once rendered, so colouring apart must count corners too."""
    boxes = []
    for poly in polys:
        xs, ys = [p[0] for p in poly] or [0.0], [p[1] for p in poly] or [0.0]
        boxes.append((min(xs) - gap, min(ys) - gap, max(xs) + gap, max(ys) + gap))
    result = [set() for _ in polys]

    def near(a, b):
        for px, py in a:
            for k in range(len(b)):
                ax, ay = b[k]
                bx, by = b[(k + 1) % len(b)]
                if segment_distance(px, py, ax, ay, bx, by) < gap:
                    return True
        return False

    for i, a in enumerate(polys):
        for j in range(i + 1, len(polys)):
            b = polys[j]
            ba, bb = boxes[i], boxes[j]
            if ba[0] > bb[2] or bb[0] > ba[2] or ba[1] > bb[3] or bb[1] > ba[3]:
                continue
            if len(a) >= 3 and len(b) >= 3 and (near(a, b) or near(b, a)):
                result[i].add(j)
                result[j].add(i)
    return result


def smooth(points, rounds=3):
    """A closed polygon with its corners cut (Chaikin): a few control points become a
    smooth outline."""
    for _ in range(rounds):
        out = []
        count = len(points)
        for i in range(count):
            ax, ay = points[i]
            bx, by = points[(i + 1) % count]
            out.append((ax * 0.75 + bx * 0.25, ay * 0.75 + by * 0.25))
            out.append((ax * 0.25 + bx * 0.75, ay * 0.25 + by * 0.75))
        points = out
    return points


def ellipse_points(cx, cy, rx, ry, steps=48, rotate=0.0):
    """An ellipse as a polygon, turned `rotate` degrees clockwise."""
    c, s = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts
