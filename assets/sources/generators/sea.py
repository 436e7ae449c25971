"""Sea life: one animal (or a reef) big in the middle of an underwater scene.

Every scene is water in bands getting darker downwards, a sandy floor with pebbles and sea
grass, bubbles rising, and the subject on top. `make(subject)` draws one of SUBJECTS.
"""

import math
import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, curve, eye, gull, leaf, scatter,
                      sunburst, tapered, wave_line)
from svgkit import ellipse_points, mix, polar, star

WATER = ["#7fd3f0", "#56bde6", "#3aa2d6", "#2c86c0", "#226aa3"]
SAND, SAND_DARK = "#f2d38b", "#e3b96a"
GRASS = ["#3fae6a", "#2b8a55"]
BUBBLE = "#c8ecfb"


def seabed(c, rng, top=680.0, pebbles=("#c9a0dc", "#ffb0a0", "#ffffff")):
    floor = [(WIDTH + 10, HEIGHT + 10), (-10, HEIGHT + 10)]
    c.polygon(wave_line(top, 10, 1.5, rng.uniform(0, 6)) + floor, SAND)
    for i, (x, y, r) in enumerate(scatter(rng, 9, (0, top + 30, WIDTH, HEIGHT - 4),
                                          (10, 18), spacing=14)):
        c.ellipse(x, y, r * 1.5, r, pebbles[i % len(pebbles)] if i % 3 else SAND_DARK)


def grass(c, rng, xs, base=700.0):
    for i, x in enumerate(xs):
        h = rng.uniform(110, 190)
        pts = curve([(x, base), (x + rng.uniform(-25, 25), base - h * 0.4),
                     (x + rng.uniform(-20, 20), base - h * 0.75),
                     (x + rng.uniform(-15, 15), base - h)])
        c.polygon(tapered(pts, 26, 6), GRASS[i % 2])


def water(c, rng, top_band=None):
    bands(c, top_band or WATER, 0, HEIGHT, amplitude=14, waves=2.0, phase=rng.uniform(0, 6))


def bubbles(c, rng, count, avoid=(), box=(10, 20, WIDTH - 10, 640)):
    for x, y, r in scatter(rng, count, box, (8, 18), avoid=avoid, spacing=10):
        c.circle(x, y, r, BUBBLE)


def school(c, rng, places, colors=("#ffe14d", "#ff7aa8", "#c27ee8")):
    """Small fish, each with a tail and a stripe, turned either way."""
    for i, (x, y) in enumerate(places):
        color = colors[i % len(colors)]
        d = 1 if rng.random() < 0.5 else -1
        c.polygon(blob([(x - 30 * d, y), (x, y - 17), (x + 24 * d, y), (x, y + 17)], 2), color)
        c.polygon([(x + 22 * d, y), (x + 42 * d, y - 15), (x + 42 * d, y + 15)], color)
        c.polygon([(x - 2, y - 15), (x + 8, y - 13), (x + 8, y + 13), (x - 2, y + 15)],
                  mix(color, "#ffffff", 0.6))


def whale(rng):
    c = canvas()
    water(c, rng)
    seabed(c, rng, 700)
    grass(c, rng, [40, 80, 530, 570], 720)
    body = blob([(60, 420), (110, 320), (240, 270), (400, 290), (480, 350), (520, 420),
                 (560, 380), (600, 330), (590, 420), (560, 470), (470, 500), (300, 520),
                 (150, 510), (80, 480)])
    c.polygon(body, "#4a78c8")
    c.polygon(blob([(80, 470), (160, 500), (300, 510), (440, 480), (470, 470), (300, 470),
                    (150, 460)]), "#cfe0f5")
    for k in range(4):
        y = 478 + k * 10
        if k % 2 == 0:
            c.polygon(blob([(140 + k * 10, y), (300, y + 8), (420 - k * 14, y), (300, y - 4)], 2),
                      "#9fbce6")
    c.polygon(blob([(230, 470), (300, 500), (330, 570), (280, 560), (240, 520)]), "#3a63ab")
    c.polygon(blob([(500, 350), (540, 300), (600, 250), (590, 330)], 2), "#3a63ab")
    eye(c, 150, 420, 18)
    c.polygon(blob([(110, 300), (150, 230), (190, 200), (170, 250), (200, 200), (230, 230),
                    (180, 290)]), BUBBLE)
    for x, y, r in ((300, 330, 16), (360, 350, 14), (250, 350, 12), (410, 390, 12)):
        c.circle(x, y, r, "#6a94dc")
    school(c, rng, [(90, 130), (180, 170), (470, 150), (520, 600), (330, 610)])
    c.polygon(star(300, 740, 30, 12, 5, 10), "#ff8a5c")
    bubbles(c, rng, 22, avoid=[(320, 400, 260), (160, 240, 70), (90, 130, 40), (180, 170, 40),
                               (470, 150, 40), (520, 600, 40), (330, 610, 40)])
    return c


def octopus(rng):
    c = canvas()
    water(c, rng)
    seabed(c, rng)
    grass(c, rng, [60, 540], 700)
    cx = 300
    colors = ["#e8577a", "#c73f63"]
    for k in range(8):
        a = -100 + k * (200 / 7)
        ax, ay = polar(cx, 420, 70, a + 180)
        pts = [(cx + (k - 3.5) * 22, 400)]
        for step in range(1, 6):
            r = step * 60
            wob = math.sin(step * 1.4 + k) * 30
            x = cx + (k - 3.5) * (22 + step * 18) + wob
            y = 400 + r * (0.9 - 0.1 * abs(k - 3.5) / 3.5)
            pts.append((x, y))
        line = curve(pts, 6)
        c.polygon(tapered(line, 56, 12), colors[k % 2])
        for i in range(4, len(line) - 6, 6):
            x, y = line[i]
            c.circle(x, y, 9 - i * 0.18, "#ffd1dc")
    c.polygon(blob([(160, 390), (170, 230), (240, 140), (360, 140), (430, 230), (440, 390),
                    (300, 430)]), "#f06f8f")
    for x, y, r in ((240, 220, 20), (360, 210, 24), (300, 170, 14), (390, 290, 14),
                    (210, 300, 13)):
        c.circle(x, y, r, "#f7a3b8")
    eye(c, 255, 320, 30, look=(0.3, 0.2))
    eye(c, 345, 320, 30, look=(-0.3, 0.2))
    c.polygon(blob([(270, 372), (300, 392), (330, 372), (300, 380)], 2), "#8c2340")
    bubbles(c, rng, 14, avoid=[(300, 300, 170), (300, 560, 210)])
    return c


def jellyfish(rng):
    c = canvas()
    water(c, rng, ["#5a3d8c", "#4a3380", "#3d2a70", "#302262", "#251a52"])
    seabed(c, rng, 720)
    bells = [(300, 250, 150, "#f59bd0", "#fbd0ea"), (130, 520, 90, "#9fe0f5", "#d6f4fc"),
             (470, 500, 95, "#ffcf7a", "#ffe9b8")]
    for cx, cy, r, color, light in bells:
        # Ribbon tentacles first, then the bell over them.
        for k in range(5):
            x0 = cx - r * 0.6 + k * r * 0.3
            pts = [(x0, cy)] + [(x0 + math.sin(j * 1.2 + k) * r * 0.15, cy + j * r * 0.45)
                                for j in range(1, 6)]
            c.polygon(tapered(curve(pts, 5), r * 0.16, r * 0.06), light if k % 2 else color)
        top = [polar(cx, cy, r, a) for a in range(-90, 91, 6)]
        scallops = []
        for k in range(6):
            x0, x1 = cx + r - k * r / 3, cx + r - (k + 1) * r / 3
            scallops += [((x0 + x1) / 2, cy + r * 0.16), (x1, cy)]
        c.polygon(top + scallops, color)
        c.polygon([polar(cx, cy - r * 0.05, r * 0.62, a) for a in range(-80, 81, 8)] +
                  [(cx - r * 0.6, cy - r * 0.05)], light)
        for k in range(3):
            x, y = polar(cx, cy - r * 0.05, r * 0.38, -50 + k * 50)
            c.circle(x, y, r * 0.1, color)
    for i, (x, y, r) in enumerate(scatter(rng, 14, (10, 20, WIDTH - 10, 700), (8, 14),
                                          avoid=[(b[0], b[1] + b[2] * 0.8, b[2] * 1.5)
                                                 for b in bells], spacing=14)):
        c.polygon(star(x, y, r * 1.2, r * 0.4, 4), "#fff3a8" if i % 2 else BUBBLE)
    return c


def crab(rng):
    c = canvas()
    water(c, rng, ["#9fe3f5", "#7fd3f0", "#56bde6", "#3aa2d6"])
    c.polygon(wave_line(470, 14, 1.2, 1.0) + [(WIDTH + 10, HEIGHT + 10), (-10, HEIGHT + 10)],
              SAND)
    c.polygon(wave_line(640, 10, 1.6, 2.0) + [(WIDTH + 10, HEIGHT + 10), (-10, HEIGHT + 10)],
              "#f7e0a8")
    red, dark = "#e4533b", "#b83a26"
    for side in (-1, 1):
        for k in range(3):
            pts = [(300 + side * 110, 520 + k * 30), (300 + side * (190 + k * 10), 540 + k * 36),
                   (300 + side * (220 + k * 12), 610 + k * 40)]
            c.polygon(tapered(curve(pts, 5), 26, 12), dark if k % 2 else red)
        arm = [(300 + side * 120, 470), (300 + side * 190, 420), (300 + side * 200, 340)]
        c.polygon(tapered(curve(arm, 5), 34, 26), red)
        cx, cy = 300 + side * 200, 290
        claw = [(-60, 40), (-70, -30), (-20, -90), (30, -60), (5, -20), (40, 10), (0, 60)]
        c.polygon(blob([(cx + dx * side, cy + dy) for dx, dy in claw]), red)
        c.circle(cx - 25 * side, cy + 10, 14, "#f28a6e")
        c.polygon(tapered([(300 + side * 45, 430), (300 + side * 55, 370)], 14, 12), dark)
        eye(c, 300 + side * 55, 355, 24, look=(0, 0.3))
    c.polygon(blob([(170, 520), (180, 440), (300, 410), (420, 440), (430, 520), (300, 560)]),
              red)
    for k, (x, y) in enumerate(((250, 470), (300, 452), (350, 470), (300, 505))):
        c.circle(x, y, 16 if k != 1 else 12, "#f28a6e")
    c.polygon(blob([(270, 525), (300, 540), (330, 525), (300, 532)], 2), dark)
    shells = [("#ffb0c8", 90, 720), ("#ffffff", 500, 740), ("#c9a0dc", 420, 700),
              ("#ffb0c8", 180, 760)]
    for color, x, y in shells:
        c.polygon([polar(x, y, 26, a) for a in range(-90, 91, 15)] + [(x, y + 4)], color)
        c.polygon([(x - 4, y), (x - 12, y + 14), (x + 12, y + 14), (x + 4, y)],
                  mix(color, "#000000", 0.2))
    c.polygon(star(320, 730, 34, 14, 5, 10), "#ff8a5c")
    c.circle(320, 730, 9, "#ffd0a0")
    for x, y, r in ((80, 150, 70), (500, 120, 55)):
        c.circle(x, y, r, "#ffffff")
        c.circle(x + r * 0.9, y + r * 0.2, r * 0.7, "#ffffff")
    school(c, rng, [(70, 330), (530, 420), (460, 200)])
    bubbles(c, rng, 16, box=(10, 120, WIDTH - 10, 460),
            avoid=[(300, 380, 240), (70, 330, 45), (530, 420, 45), (460, 200, 45),
                   (80, 150, 80), (160, 160, 70), (500, 120, 60), (550, 130, 50)])
    return c


def pufferfish(rng):
    c = canvas()
    water(c, rng)
    seabed(c, rng)
    grass(c, rng, [50, 110, 490, 555], 700)
    cx, cy, r = 300, 380, 170
    for k in range(22):
        a = k * 360 / 22
        base1, base2 = polar(cx, cy, r - 6, a - 7), polar(cx, cy, r - 6, a + 7)
        tip = polar(cx, cy, r + 36, a)
        c.polygon([base1, tip, base2], "#e0a526")
    c.polygon(blob([(cx + r - 20, cy - 20), (cx + r + 70, cy - 80), (cx + r + 50, cy),
                    (cx + r + 70, cy + 80), (cx + r - 20, cy + 20)], 2), "#f0b43a")
    c.circle(cx, cy, r, "#ffd24d")
    c.polygon([polar(cx, cy + 10, r * 0.92, a) for a in range(100, 261, 8)], "#fff3c4")
    for x, y, s in ((250, 260, 18), (330, 240, 14), (390, 290, 16), (210, 330, 12),
                    (370, 350, 12), (300, 300, 12)):
        c.circle(x, y, s, "#d18a1e")
    eye(c, 230, 360, 38, look=(-0.4, 0))
    eye(c, 360, 360, 38, look=(-0.4, 0))
    c.ellipse(300, 445, 26, 20, "#e8577a")
    c.ellipse(300, 448, 14, 9, "#9c2b4a")
    c.polygon(blob([(cx - 20, cy + 110), (cx + 60, cy + 140), (cx + 20, cy + 180)], 2), "#f0b43a")
    bubbles(c, rng, 16, avoid=[(cx, cy, r + 50)])
    return c


def dolphin(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, 420, "#ffc48a")
    sunburst(c, 450, 300, 20, ["#ffd9a8", "#ffb98a"], radius=700)
    c.circle(450, 300, 90, "#fff1a8")
    c.circle(450, 300, 60, "#ffe06b")
    bands(c, ["#56bde6", "#3aa2d6", "#2c86c0", "#226aa3", "#1b5590"], 400, HEIGHT,
          amplitude=12, waves=3)
    for k, y in enumerate((470, 560, 650, 740)):
        for x, y2, r in scatter(rng, 5, (0, y - 14, WIDTH, y + 14), (30, 60), spacing=30):
            c.polygon(blob([(x - r, y2), (x, y2 - 10), (x + r, y2), (x, y2 + 6)], 2), "#ffffff")
    body = curve([(120, 520), (170, 380), (280, 260), (400, 240), (470, 280)], 8)
    c.polygon(tapered(body, 40, 130)[:], "#5b86b8")
    c.polygon(blob([(110, 540), (70, 590), (150, 575), (130, 520)], 2), "#4a6f9c")
    c.polygon(blob([(260, 260), (250, 190), (300, 230), (320, 250)], 2), "#4a6f9c")
    c.polygon(blob([(300, 350), (320, 410), (360, 420), (340, 360)], 2), "#4a6f9c")
    c.polygon(blob([(300, 330), (380, 300), (450, 300), (480, 300), (460, 320), (380, 340)], 2),
              "#c8daf0")
    c.polygon(blob([(460, 270), (530, 280), (535, 295), (470, 300)], 2), "#5b86b8")
    eye(c, 430, 270, 11)
    for x, y in ((110, 470), (140, 430), (90, 420), (60, 460), (170, 480)):
        c.circle(x, y, 12, "#ffffff")
    c.polygon(blob([(0, 420), (40, 360), (110, 350), (160, 420)], 2), "#6fae5a")
    c.polygon(tapered(curve([(70, 400), (80, 330), (60, 290)], 5), 12, 8), "#8a5a3c")
    for a in (-80, -30, 20, 70):
        c.polygon(leaf(60, 290, 60, 16, a), "#3f8a30")
    for x, y in ((160, 100), (260, 160), (100, 220)):
        gull(c, x, y, 30, "#6b4a5a")
    return c


def seahorse(rng):
    c = canvas()
    water(c, rng, ["#8fe0d0", "#62cbbb", "#3fb3a6", "#2c9390", "#1f7478"])
    seabed(c, rng, 700)
    grass(c, rng, [60, 110, 160, 450, 500, 550], 710)
    body = "#f2a53a"
    spine = curve([(330, 170), (300, 230), (350, 320), (380, 420), (330, 520), (260, 560),
                   (250, 620), (300, 640), (320, 610)], 8)
    widths = [60 + 50 * math.sin(math.pi * min(1,
                                               i / (len(spine) * 0.55))) for i in range(len(spine))]
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        ax, ay = spine[max(0, i - 1)]
        bx, by = spine[min(len(spine) - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        w = widths[i] * (1 - 0.85 * i / len(spine)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    for i in range(3, len(spine) - 8, 5):
        x, y = right[i]
        ax, ay = spine[i]
        c.polygon([polar(x, y, 8, 0), (x + (x - ax) * 0.5, y + (y - ay) * 0.5),
                   polar(x, y, 8, 180)],
                  "#d9822a")
    c.polygon(blob([(380, 330), (450, 300), (470, 360), (420, 420)], 2), "#ffd166")
    c.polygon(left + list(reversed(right)), body)
    for i in range(12, len(spine) - 14, 6):
        a, b = left[i], right[i]
        mx, my = (a[0] * 0.3 + b[0] * 0.7), (a[1] * 0.3 + b[1] * 0.7)
        c.polygon(ellipse_points(mx, my, 18, 8, 16,
                                 math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))),
                  "#ffd166")
    c.polygon(blob([(300, 170), (250, 190), (180, 200), (182, 230), (260, 240), (320, 230)], 2),
              body)
    c.polygon(blob([(330, 130), (350, 100), (360, 140), (340, 160)], 2), "#d9822a")
    eye(c, 315, 195, 15)
    school(c, rng, [(110, 150), (500, 560), (130, 420)])
    bubbles(c, rng, 18, avoid=[(330, 380, 230), (110, 150, 45), (500, 560, 45), (130, 420, 45)])
    return c


def reef(rng):
    c = canvas()
    water(c, rng, ["#8fdcf5", "#6cccf0", "#4ab8e6", "#389fd4"])
    seabed(c, rng, 640)
    # Branching coral, a fan, brain corals and an anemone with a clownfish.
    def branch(x, y, length, degrees, width, color, depth):
        end = polar(x, y, length, degrees)
        c.polygon(tapered([(x, y), end], width, width * 0.7), color)
        c.circle(end[0], end[1], width * 0.35, color)
        if depth:
            branch(end[0], end[1], length * 0.7, degrees - 28, width * 0.75, color, depth - 1)
            branch(end[0], end[1], length * 0.7, degrees + 24, width * 0.75, color, depth - 1)
    branch(110, 700, 110, -5, 30, "#f0677c", 2)
    branch(480, 690, 100, 8, 28, "#b48ae8", 2)
    c.polygon([polar(300, 660, 160, a) for a in range(-70, 71, 5)] + [(300, 660)], "#ffb26b")
    for k in range(6):
        a = -60 + k * 24
        c.polygon(tapered([(300, 660), polar(300, 660, 150, a)], 12, 8), "#e8894a")
    for x, y, r, color in ((190, 640, 50, "#c5e06b"), (420, 650, 46, "#7fd6c0")):
        c.circle(x, y, r, color)
        for k in range(3):
            c.polygon(tapered(curve([(x - r * 0.7, y - r * 0.4 + k * r * 0.4),
                                     (x, y - r * 0.6 + k * r * 0.4),
                                     (x + r * 0.7, y - r * 0.4 + k * r * 0.4)], 5), 10, 10),
                      mix(color, "#000000", 0.2))
    for k in range(9):
        a = -80 + k * 20
        c.polygon(tapered(curve([(300, 560), polar(300, 560, 60, a),
                                 polar(300, 540, 110, a * 1.1)], 5),
                          22, 10), "#f7a3c8" if k % 2 else "#e57aa8")
    c.ellipse(300, 570, 70, 26, "#c44f86")
    fish = blob([(200, 300), (260, 250), (360, 260), (410, 300), (360, 340), (260, 350)])
    c.polygon(blob([(400, 300), (470, 250), (460, 300), (470, 350)], 1), "#ff8c1a")
    c.polygon(fish, "#ff8c1a")
    for x in (270, 340):
        c.polygon([(x - 14, 255), (x + 14, 255), (x + 18, 300), (x + 14, 345), (x - 14, 345),
                   (x - 10, 300)], "#ffffff")
    eye(c, 235, 295, 14)
    for x, y, color in ((120, 160, "#ffe14d"), (470, 140, "#c27ee8"), (500, 450, "#ffe14d")):
        c.polygon(blob([(x - 36, y), (x, y - 20), (x + 26, y), (x, y + 20)], 2), color)
        c.polygon([(x + 24, y), (x + 44, y - 16), (x + 44, y + 16)], color)
    bubbles(c, rng, 10, avoid=[(300, 300, 130), (120, 160, 50), (470, 140, 50), (500, 450, 50),
                               (300, 600, 200)])
    return c


SUBJECTS = {"whale": whale, "octopus": octopus, "jellyfish": jellyfish, "crab": crab,
            "pufferfish": pufferfish, "dolphin": dolphin, "seahorse": seahorse, "reef": reef}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
