"""Building blocks of the drawn scenes: backgrounds, scattered details and a few common
shapes, all drawn on an svgkit Canvas of 600 x 800 units (rendered at 768 x 1024).

Scenes are drawn back to front. Details scattered over a background never touch one
another (two touching shapes of one colour would become one region), and nothing is made
thinner than about 10 units, since the compiler absorbs details under about 8 x 8 units.
"""

import math

from svgkit import Canvas, ellipse_points, polar, smooth, star

WIDTH, HEIGHT = 600.0, 800.0


def canvas():
    return Canvas(WIDTH, HEIGHT, scale=1.28)


def wave_line(y, amplitude, waves, phase=0.0, x0=-10.0, x1=WIDTH + 10.0, steps=48):
    """Points of a sine line across the picture from left to right."""
    pts = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        pts.append((x,
                    y + amplitude * math.sin(phase + waves * 2 * math.pi * (x - x0) / (x1 - x0))))
    return pts


def bands(c, colors, top, bottom, amplitude=12.0, waves=2.0, phase=0.0):
    """Horizontal wavy bands from `top` to `bottom`, one colour each, in the given order.
    The last band reaches down to `bottom`."""
    count = len(colors)
    for i, color in enumerate(colors):
        y = top + (bottom - top) * i / count
        upper = wave_line(y, amplitude if i else 0.0, waves, phase + i * 1.1)
        c.polygon(upper + [(WIDTH + 10, bottom + 10), (-10, bottom + 10)], color)


def sunburst(c, cx, cy, rays, colors, radius=1200.0, turn=0.0):
    """Wedges of alternating colours around (cx, cy); `rays` is even so that the colours
    alternate all the way round."""
    for i in range(rays):
        a0, a1 = turn + 360.0 * i / rays, turn + 360.0 * (i + 1) / rays
        c.polygon([(cx, cy), polar(cx, cy, radius, a0), polar(cx, cy, radius, a1)],
                  colors[i % len(colors)])


def scatter(rng, count, box, radii, avoid=(), spacing=6.0, tries=3000):
    """Up to `count` circles (x, y, r) inside box = (x0, y0, x1, y1) that keep `spacing`
    apart from one another and from every (x, y, r) of `avoid`. radii: (smallest, largest)."""
    x0, y0, x1, y1 = box
    placed = []
    others = list(avoid)
    for _ in range(tries):
        if len(placed) >= count:
            break
        r = rng.uniform(*radii)
        x, y = rng.uniform(x0 + r, x1 - r), rng.uniform(y0 + r, y1 - r)
        if all(math.hypot(x - ox, y - oy) > r + orad + spacing for ox, oy, orad in others):
            placed.append((x, y, r))
            others.append((x, y, r))
    return placed


def blob(points, rounds=3):
    """A smooth closed shape through (roughly) the given control points."""
    return smooth(points, rounds)


def leaf(cx, cy, length, width, degrees, steps=12):
    """A pointed leaf from (cx, cy) along `degrees` (clockwise from up)."""
    tip = polar(cx, cy, length, degrees)
    pts = [(cx, cy)]
    for side in (1, -1):
        rng_steps = range(1, steps) if side == 1 else range(steps - 1, 0, -1)
        for i in rng_steps:
            t = i / steps
            along = polar(cx, cy, length * t, degrees)
            bulge = width * math.sin(math.pi * t) * (1.0 - 0.3 * t)
            pts.append(polar(along[0], along[1], bulge, degrees + 90 * side))
        if side == 1:
            pts.append(tip)
    return pts


def tapered(path, start_width, end_width):
    """A band along the polyline `path` whose width goes from start_width to end_width:
    tentacles, stems, tails."""
    left, right = [], []
    count = len(path)
    for i, (x, y) in enumerate(path):
        ax, ay = path[max(0, i - 1)]
        bx, by = path[min(count - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        w = (start_width + (end_width - start_width) * i / max(1, count - 1)) / 2.0
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


def curve(points, steps=8):
    """A smooth open polyline through the control points (Catmull-Rom)."""
    out = []
    pts = [points[0]] + list(points) + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t +
                                    (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in range(2)))
    out.append(points[-1])
    return out


def flower(c, cx, cy, radius, petals, petal_color, heart_color, turn=0.0, heart=0.38):
    """A round flower: `petals` oval petals around a round heart."""
    for i in range(petals):
        a = turn + 360.0 * i / petals
        px, py = polar(cx, cy, radius * 0.55, a)
        c.polygon(ellipse_points(px, py, radius * 0.45, radius * 0.3, 20, a + 90), petal_color)
    c.circle(cx, cy, radius * heart, heart_color)


def cloud(c, x, y, size, color):
    """A cloud of overlapping circles on a flat base (one region: one colour)."""
    for dx, dy, r in ((-0.9, 0.1, 0.45), (-0.35, -0.25, 0.6), (0.35, -0.15, 0.55),
                      (0.9, 0.12, 0.42)):
        c.circle(x + dx * size, y + dy * size, r * size, color)
    c.rect(x - 0.9 * size, y, 1.8 * size, 0.55 * size * 0.8, color)


def sparkle(c, x, y, r, color, turn=0.0):
    """A four-pointed twinkle."""
    c.polygon(star(x, y, r, r * 0.32, 4, turn), color)


def eye(c, x, y, r, white="#ffffff", pupil="#1d2330", look=(0.0, 0.0)):
    """A round eye with a pupil and a glint."""
    c.circle(x, y, r, white)
    px, py = x + look[0] * r * 0.3, y + look[1] * r * 0.3
    c.circle(px, py, r * 0.58, pupil)
    c.circle(px - r * 0.2, py - r * 0.22, r * 0.2, white)


def gull(c, x, y, size, color):
    """A bird far away: two wings in a wide M, thick enough to colour."""
    s = size / 30.0
    pts = [(-30, 2), (-16, -14), (0, -4), (16, -14), (30, 2), (16, 0), (0, 10), (-16, 0)]
    c.polygon(blob([(x + px * s, y + py * s) for px, py in pts], 1), color)
