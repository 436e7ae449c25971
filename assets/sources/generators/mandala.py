"""Mandalas: rings of motifs with radial symmetry, drawn from the outside in.

The picture is a square. Each ring is a band of one colour carrying a motif repeated around
the centre (pointed, nested, round or lotus petals, dots, spikes, diamonds, a scalloped
edge); every ring is turned half a step against the one outside it, and the centre is a
small star. The corners carry fans of quarter circles. A seed picks the symmetry, the
palette and the order of the motifs, so every seed gives its own mandala and the same seed
the same one.
"""

import math
import random

from svgkit import Canvas, hsv, petal, polar, regular_polygon, star

SIZE = 600.0
CENTRE = SIZE / 2.0


def palette(rng):
    """Eleven colours: three related hues, each in a light, a middle and a deep tone, plus a
    dark and a pale neutral."""
    base = rng.uniform(0, 360)
    spread = rng.choice([30, 40, 150, 180])
    hues = [base, base + spread, base - spread / 2.0]
    tones = [(0.30, 0.98), (0.62, 0.92), (0.85, 0.62)]
    colors = [hsv(h, s, v) for h in hues for s, v in tones]
    colors.append(hsv(base, 0.35, 0.25))
    colors.append(hsv(base + 20, 0.08, 0.99))
    rng.shuffle(colors)
    return colors


def choose(rng, colors, avoid):
    """A random colour that is not in `avoid`."""
    pick = [c for c in colors if c not in avoid]
    return rng.choice(pick)


def ring(canvas, rng, colors, folds, r_in, r_out, offset, motif, band, outside):
    """One band of colour `band` from r_in to r_out with `folds` copies of `motif`."""
    step = 360.0 / folds
    if motif == "scallop":
        # Bumps of the band's own colour give the band a wavy outer edge.
        bump = min((r_out - r_in) * 0.45, r_out * math.pi / folds)
        for i in range(folds):
            x, y = polar(CENTRE, CENTRE, r_out, offset + i * step)
            canvas.circle(x, y, bump, band)
    a = choose(rng, colors, {band, outside})
    b = choose(rng, colors, {band, a})
    width = r_out - r_in
    for i in range(folds):
        angle = offset + i * step
        if motif == "petal":
            canvas.polygon(petal(CENTRE, CENTRE, r_in, r_out, angle, step * 0.42), a)
        elif motif == "nested":
            canvas.polygon(petal(CENTRE, CENTRE, r_in, r_out, angle, step * 0.45), a)
            canvas.polygon(petal(CENTRE, CENTRE, r_in + width * 0.12, r_out - width * 0.3,
                                 angle, step * 0.22), b)
        elif motif == "round":
            mid = r_in + width * 0.5
            x, y = polar(CENTRE, CENTRE, mid, angle)
            canvas.ellipse(x, y, min(width * 0.42, mid * 0.9 * math.pi / folds), width * 0.45, a,
                           rotate=angle)
        elif motif == "dots":
            x, y = polar(CENTRE, CENTRE, r_in + width * 0.5, angle)
            canvas.circle(x, y, min(width * 0.3, (r_in + width * 0.5) * 1.3 / folds), a)
            x, y = polar(CENTRE, CENTRE, r_in + width * 0.5, angle + step / 2.0)
            canvas.circle(x, y, min(width * 0.17, (r_in + width * 0.5) * 0.8 / folds), b)
        elif motif == "spikes":
            left = polar(CENTRE, CENTRE, r_in, angle - step * 0.4)
            right = polar(CENTRE, CENTRE, r_in, angle + step * 0.4)
            tip = polar(CENTRE, CENTRE, r_out, angle)
            canvas.polygon([left, tip, right], a)
        elif motif == "lotus":
            canvas.polygon(petal(CENTRE, CENTRE, r_in, r_out + width * 0.45, angle, step * 0.4), a)
            canvas.polygon(petal(CENTRE, CENTRE, r_in + width * 0.1, r_out - width * 0.05, angle,
                                 step * 0.2), b)
        elif motif == "scallop":
            x, y = polar(CENTRE, CENTRE, r_in + width * 0.55, angle)
            canvas.circle(x, y, min(width * 0.28, (r_in + width * 0.55) * 1.2 / folds), a)
        elif motif == "diamonds":
            mid = r_in + width * 0.5
            pts = [polar(CENTRE, CENTRE, r_in + width * 0.08, angle),
                   polar(CENTRE, CENTRE, mid, angle + step * 0.36),
                   polar(CENTRE, CENTRE, r_out - width * 0.08, angle),
                   polar(CENTRE, CENTRE, mid, angle - step * 0.36)]
            canvas.polygon(pts, a)
            x, y = polar(CENTRE, CENTRE, mid, angle + step / 2.0)
            canvas.circle(x, y, min(width * 0.16, mid * 0.7 / folds), b)


def corners(canvas, rng, colors, background):
    """Fans of quarter circles in the four corners, outside the mandala's disc."""
    fan = [choose(rng, colors, {background})]
    fan.append(choose(rng, colors, {background, fan[0]}))
    fan.append(choose(rng, colors, {fan[1], fan[0]}))
    for cx, cy in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        for radius, color in zip((120.0, 82.0, 46.0), fan):
            canvas.circle(cx, cy, radius, color)


def make(seed, folds=None, motifs=None):
    """The mandala of `seed`. folds overrides the symmetry; motifs the ring sequence."""
    rng = random.Random(seed)
    folds = folds or rng.choice([8, 10, 12, 16])
    colors = palette(rng)
    canvas = Canvas(SIZE, SIZE, scale=1.6)

    background = colors[0]
    canvas.rect(0, 0, SIZE, SIZE, background)
    corners(canvas, rng, colors, background)

    kinds = ["petal", "nested", "round", "dots", "spikes", "diamonds", "lotus", "scallop"]
    if motifs is None:
        motifs = []
        while len(motifs) < 7:
            kind = rng.choice(kinds)
            if not motifs or motifs[-1] != kind:
                motifs.append(kind)
    radii = [292, 252, 212, 174, 138, 104, 74, 48]
    previous = background
    offset = 0.0
    for index, motif in enumerate(motifs):
        r_out, r_in = radii[index], radii[index + 1]
        band = choose(rng, colors, {previous})
        canvas.circle(CENTRE, CENTRE, r_out, band)
        ring_folds = folds if r_in >= 90 or folds <= 10 else folds // 2
        ring(canvas, rng, colors, ring_folds, r_in, r_out, offset, motif, band, previous)
        previous = band
        offset += 180.0 / folds

    centre = choose(rng, colors, {previous})
    canvas.circle(CENTRE, CENTRE, radii[len(motifs)], centre)
    points = max(5, folds // 2)
    star_color = choose(rng, colors, {centre})
    canvas.polygon(star(CENTRE, CENTRE, radii[len(motifs)] * 0.85, radii[len(motifs)] * 0.45,
                        points, offset), star_color)
    canvas.polygon(regular_polygon(CENTRE, CENTRE, radii[len(motifs)] * 0.3, points),
                   choose(rng, colors, {centre, star_color}))
    return canvas


if __name__ == "__main__":
    import sys
    make(int(sys.argv[1])).save(sys.argv[2])
