"""Space: astronauts, flying saucers, planets and the rest, over a starry night.

Every scene is a night sky of deep rings or bands scattered with stars and twinkles, and
one subject on top. `make(subject)` draws one of SUBJECTS.
"""

import math
import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, curve, eye, gull, scatter, sparkle,
                      tapered)
from svgkit import ellipse_points, mix, polar, regular_polygon, star

NIGHT = ["#1b1640", "#241d52", "#2e2563", "#3a2e75", "#473887"]
STAR = "#fff3a8"
TWINKLE = "#ffffff"


def sky(c, rng, colors=None, rings=None):
    colors = colors or NIGHT
    if rings:
        cx, cy = rings
        c.rect(0, 0, WIDTH, HEIGHT, colors[0])
        for i, color in enumerate(colors[1:]):
            c.circle(cx, cy, 560 - i * 110, color)
    else:
        bands(c, colors, 0, HEIGHT, amplitude=18, waves=1.5, phase=rng.uniform(0, 6))


def stars(c, rng, count, avoid=(), box=(8, 8, WIDTH - 8, HEIGHT - 8)):
    for i, (x, y, r) in enumerate(scatter(rng, count, box, (9, 16), avoid=avoid, spacing=14)):
        if i % 3 == 0:
            sparkle(c, x, y, r * 1.3, TWINKLE, rng.uniform(0, 45))
        else:
            c.polygon(star(x, y, r * 1.2, r * 0.5, 5, rng.uniform(0, 72)), STAR)


def planet(c, x, y, r, color, stripes=None, ring=None):
    """A planet with bands across it (stripes: a colour) and a ring around it (ring: a
    colour); the ring's back half is drawn behind the globe."""
    if ring:
        c.polygon(ellipse_points(x, y, r * 1.9, r * 0.5, 48, -15)[24:] +
                  list(reversed(ellipse_points(x, y, r * 1.45, r * 0.3, 48, -15)[24:])), ring)
    c.circle(x, y, r, color)
    if stripes:
        for k, t in enumerate((-0.5, 0.05, 0.55)):
            half = r * math.sqrt(max(0.0, 1 - (t + 0.1) ** 2)) * 0.96
            band = r * 0.16
            c.polygon(blob([(x - half, y + t * r), (x, y + t * r - band), (x + half, y + t * r),
                            (x, y + t * r + band)], 2), stripes)
    if ring:
        c.polygon(ellipse_points(x, y, r * 1.9, r * 0.5, 48, -15)[:25] +
                  list(reversed(ellipse_points(x, y, r * 1.45, r * 0.3, 48, -15)[:25])), ring)


def astronaut(rng):
    c = canvas()
    sky(c, rng, rings=(300, 380))
    planet(c, 490, 110, 60, "#ff9f5a", stripes="#ffc48a")
    planet(c, 90, 690, 80, "#5ad1b8", ring="#b9f0e4")
    suit, shade = "#f4f4f8", "#c9ccd9"
    # Tether, backpack, limbs, body, helmet.
    c.polygon(tapered(curve([(380, 480), (470, 560), (520, 700), (600, 760)], 6), 14, 14),
              "#ffd23f")
    c.rounded_rect(200, 300, 200, 200, 30, shade)
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 80, 360), (300 + side * 150, 330),
                                 (300 + side * 190, 260)], 6), 66, 56), suit)
        c.circle(300 + side * 192, 250, 36, "#e0413c")
        c.polygon(tapered(curve([(300 + side * 50, 500), (300 + side * 80, 590),
                                 (300 + side * 110, 660)], 6), 76, 70), suit)
        c.rounded_rect(300 + side * 112 - 48, 650, 96, 50, 20, "#e0413c")
        c.rect(300 + side * 90 - 40, 560, 80, 24, shade)
    c.polygon(blob([(210, 330), (300, 300), (390, 330), (400, 440), (380, 530), (220, 530),
                    (200, 440)], 2), suit)
    c.rounded_rect(250, 400, 100, 70, 12, "#8a8fa3")
    for k, color in enumerate(("#e0413c", "#ffd23f", "#5aa9ff")):
        c.circle(272 + k * 28, 425, 10, color)
    c.rect(262, 446, 76, 12, "#5ad1b8")
    c.rect(210, 505, 180, 26, "#e0413c")
    c.circle(300, 230, 110, suit)
    c.circle(300, 235, 84, "#3a5fa0")
    c.polygon(blob([(240, 200), (270, 170), (300, 168), (260, 210)], 2), "#8fb4f0")
    c.circle(340, 280, 12, "#8fb4f0")
    c.rect(200, 180, 22, 60, shade)
    c.rect(378, 180, 22, 60, shade)
    stars(c, rng, 26, avoid=[(300, 420, 240), (490, 110, 70), (90, 690, 160), (520, 660, 80)])
    return c


def ufo(rng):
    c = canvas()
    sky(c, rng)
    # Hills below, a beam of light, the saucer above with a dome and lights.
    c.polygon(curve([(-10, 680), (120, 640), (260, 670), (420, 630), (610, 660)], 6) +
              [(610, 810), (-10, 810)], "#3c6e4a")
    c.polygon(curve([(-10, 740), (180, 710), (360, 740), (610, 700)], 6) + [(610, 810), (-10, 810)],
              "#2d5a3a")
    c.polygon([(250, 360), (350, 360), (470, 720), (130, 720)], "#fff1a8")
    c.polygon([(270, 360), (330, 360), (400, 720), (200, 720)], "#fffbe0")
    c.ellipse(300, 600, 40, 28, "#ffffff")
    c.ellipse(300, 590, 24, 14, "#f2b8a2")
    for x in (282, 318):
        c.circle(x, 612, 9, "#1d2330")
    c.ellipse(300, 250, 110, 90, "#9fe6ff")
    c.ellipse(300, 280, 60, 56, "#7ed957")
    eye(c, 300, 268, 22)
    c.polygon(tapered([(270, 230), (255, 195)], 8, 8), "#7ed957")
    c.polygon(tapered([(330, 230), (345, 195)], 8, 8), "#7ed957")
    c.circle(255, 190, 10, "#ff7aa8")
    c.circle(345, 190, 10, "#ff7aa8")
    c.ellipse(300, 330, 230, 60, "#9aa3b8")
    c.ellipse(300, 310, 200, 34, "#c9d0de")
    c.ellipse(300, 372, 120, 24, "#6f7890")
    for k in range(7):
        x = 300 + (k - 3) * 58
        y = 338 - abs(k - 3) * 3
        c.circle(x, y, 13, ("#ffd23f", "#ff7aa8", "#5ad1b8")[k % 3])
    planet(c, 100, 110, 55, "#c27ee8", stripes="#dcaaf5")
    c.circle(500, 520, 40, "#c9ccd6")
    for x, y, r in ((488, 508, 10), (515, 530, 8)):
        c.circle(x, y, r, "#a0a4b3")
    stars(c, rng, 30, avoid=[(300, 290, 250), (100, 110, 80), (500, 520, 50), (300, 540, 180)],
          box=(8, 8, WIDTH - 8, 630))
    return c


def planets(rng):
    c = canvas()
    sky(c, rng, ["#120e30", "#19143d", "#211a4c"])
    # The sun in a corner and planets on their orbits.
    c.circle(0, 800, 260, "#ffb347")
    c.circle(0, 800, 200, "#ffd35a")
    c.circle(0, 800, 140, "#fff08a")
    orbit = "#3b3170"
    for r in (340, 470, 600, 730):
        c.polygon(ellipse_points(0, 800, r + 5, r + 5, 120)[90:] +
                  list(reversed(ellipse_points(0, 800, r - 5, r - 5, 120)[90:])), orbit)
    planet(c, 240, 560, 42, "#c0a080", stripes="#a08060")
    planet(c, 230, 400, 56, "#5aa9ff", stripes="#7ed957")
    planet(c, 520, 530, 62, "#ff9f5a", stripes="#ffd0a0")
    planet(c, 330, 170, 66, "#f0d070", stripes="#d8b050", ring="#e8d8b0")
    planet(c, 560, 170, 40, "#7fd6f0", ring="#bfeafa")
    c.circle(300, 390, 14, "#dcdce6")
    for k in range(10):
        x, y = polar(0, 800, 540, 20 + k * 5.5)
        c.polygon(regular_polygon(x, y, 11, 6, k * 20), "#8a7f9a" if k % 2 else "#a89fb8")
    c.polygon(tapered(curve([(420, 330), (470, 300), (540, 290)], 5), 6, 26), "#bfe8fb")
    c.circle(420, 330, 14, "#ffffff")
    stars(c, rng, 28, avoid=[(0, 800, 300), (240, 560, 50), (230, 400, 65), (520, 530, 70),
                             (330, 170, 130), (560, 170, 80), (480, 310, 70)])
    return c


def moon(rng):
    c = canvas()
    sky(c, rng)
    planet(c, 450, 150, 80, "#4a90e0", stripes="#7ed957")
    ground = curve([(-10, 540), (150, 500), (320, 530), (470, 490), (610, 520)], 6)
    c.polygon(ground + [(610, 810), (-10, 810)], "#b8b8c8")
    c.polygon(curve([(-10, 650), (200, 620), (400, 660), (610, 630)], 6) + [(610, 810), (-10, 810)],
              "#a0a0b4")
    for x, y, rx, color in ((90, 580, 50, "#8e8ea4"), (420, 570, 40, "#8e8ea4"),
                            (250, 720, 70, "#8a8aa0"), (520, 730, 45, "#8a8aa0"),
                            (120, 760, 34, "#b8b8c8")):
        c.ellipse(x, y, rx, rx * 0.35, color)
        c.ellipse(x, y + rx * 0.06, rx * 0.7, rx * 0.2, mix(color, "#000000", 0.15))
    # A lander on four legs and a flag.
    c.polygon([(230, 520), (200, 600), (212, 600), (245, 525)], "#c9ccd6")
    c.polygon([(370, 520), (400, 600), (388, 600), (355, 525)], "#c9ccd6")
    c.rect(190, 596, 40, 10, "#8a8fa3")
    c.rect(370, 596, 40, 10, "#8a8fa3")
    c.polygon([(220, 440), (380, 440), (400, 530), (200, 530)], "#ffd23f")
    c.rect(215, 470, 170, 18, "#e0a526")
    c.polygon([(250, 440), (260, 370), (340, 370), (350, 440)], "#f4f4f8")
    c.circle(300, 405, 22, "#3a5fa0")
    c.rect(295, 320, 10, 50, "#8a8fa3")
    c.circle(300, 318, 14, "#e0413c")
    c.rect(470, 380, 8, 130, "#dcdce6")
    c.rect(478, 380, 80, 50, "#e0413c")
    c.rect(478, 396, 80, 16, "#ffffff")
    # A rover with wheels.
    c.rounded_rect(60, 470, 110, 40, 10, "#5ad1b8")
    c.rect(100, 440, 8, 30, "#8a8fa3")
    c.rect(80, 430, 50, 14, "#c9ccd6")
    for x in (80, 115, 150):
        c.circle(x, 515, 16, "#4a4a5a")
        c.circle(x, 515, 7, "#c9ccd6")
    stars(c, rng, 26, avoid=[(450, 150, 95)], box=(8, 8, WIDTH - 8, 470))
    return c


def satellite(rng):
    c = canvas()
    sky(c, rng, rings=(300, 420))
    # The Earth's rim below, the satellite with two wings of panels.
    c.circle(300, 1150, 520, "#4a90e0")
    for x, y, rx, ry in ((120, 700, 90, 40), (380, 680, 110, 34), (560, 740, 60, 50),
                         (260, 770, 70, 24)):
        c.ellipse(x, y, rx, ry, "#7ed957")
    c.polygon(curve([(-10, 640), (150, 640), (300, 630), (450, 640), (610, 650)], 4) +
              list(reversed(curve([(-10, 660), (300, 650), (610, 670)], 4))), "#bfe8fb")
    for side in (-1, 1):
        c.rect(300 + side * 60 - (0 if side > 0 else 20), 326, 20, 14, "#8a8fa3")
        x0 = 300 + side * 80 if side > 0 else 300 - 80 - 180
        c.rect(x0, 280, 180, 110, "#c9ccd6")
        for i in range(3):
            for j in range(2):
                c.rect(x0 + 6 + i * 58, 286 + j * 52, 52, 46,
                       "#2f5fb0" if (i + j) % 2 else "#3f7fd0")
    c.rounded_rect(230, 250, 140, 170, 14, "#ffd23f")
    c.rect(230, 300, 140, 20, "#e0a526")
    c.rect(230, 360, 140, 20, "#e0a526")
    c.circle(300, 450, 30, "#dcdce6")
    c.polygon([(300, 200), (250, 130), (350, 130)], "#f4f4f8")
    c.rect(296, 200, 8, 50, "#8a8fa3")
    c.circle(300, 120, 12, "#e0413c")
    for k in range(3):
        c.polygon(tapered(curve([polar(300, 130, 40 + k * 26, -40), polar(300, 130, 46 + k * 26, 0),
                                 polar(300, 130, 40 + k * 26, 40)], 4), 8, 8), "#7fd6f0")
    planet(c, 90, 120, 46, "#c9ccd6")
    c.circle(80, 110, 10, "#a0a4b3")
    c.circle(106, 136, 8, "#a0a4b3")
    stars(c, rng, 30, avoid=[(300, 320, 300), (90, 120, 55)], box=(8, 8, WIDTH - 8, 600))
    return c


def alien(rng):
    c = canvas()
    sky(c, rng, ["#2a1a4a", "#3d2466", "#55307e", "#6d3f94"])
    c.polygon(curve([(-10, 560), (140, 520), (300, 560), (460, 510), (610, 540)], 6) +
              [(610, 810), (-10, 810)], "#e58a5a")
    c.polygon(curve([(-10, 680), (200, 650), (420, 690), (610, 660)], 6) + [(610, 810), (-10, 810)],
              "#c96a44")
    for x, y, r in ((80, 600, 30), (520, 600, 24), (470, 740, 36), (130, 740, 28)):
        c.ellipse(x, y, r, r * 0.4, "#a9502f")
    planet(c, 470, 140, 70, "#ffd35a", ring="#ffb0c8")
    planet(c, 110, 220, 34, "#7fd6f0")
    # A three-eyed alien waving, with antennae and a spotted belly.
    green, dark = "#6fd46a", "#4aa84a"
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 40, 580), (300 + side * 50, 660),
                                 (300 + side * 60, 700)], 5),
                          44, 40), green)
        c.ellipse(300 + side * 75, 705, 40, 18, dark)
    c.polygon(tapered(curve([(230, 470), (170, 420), (150, 350)], 5), 36, 30), green)
    c.circle(150, 340, 24, dark)
    c.polygon(tapered(curve([(370, 470), (420, 520), (460, 560)], 5), 36, 30), green)
    c.circle(465, 565, 24, dark)
    c.polygon(blob([(220, 440), (300, 410), (380, 440), (390, 560), (300, 600), (210, 560)]), green)
    c.ellipse(300, 520, 55, 60, "#b6f0a0")
    for x, y in ((285, 500), (318, 530), (290, 550)):
        c.circle(x, y, 10, dark)
    c.polygon(tapered(curve([(250, 270), (220, 200), (200, 160)], 5), 12, 10), green)
    c.polygon(tapered(curve([(350, 270), (380, 200), (400, 160)], 5), 12, 10), green)
    c.circle(198, 152, 18, "#ff7aa8")
    c.circle(402, 152, 18, "#ff7aa8")
    c.ellipse(300, 330, 120, 100, green)
    for x, y, r in ((245, 310, 26), (300, 285, 30), (355, 310, 26)):
        eye(c, x, y, r, look=(0, 0.3))
    c.polygon(blob([(250, 370), (300, 395), (350, 370), (300, 378)], 2), "#2e6a2e")
    stars(c, rng, 24, avoid=[(300, 380, 220), (470, 140, 140), (110, 220, 45)],
          box=(8, 8, WIDTH - 8, 520))
    return c


def galaxy(rng):
    c = canvas()
    sky(c, rng, ["#0f0c2a", "#15113a"])
    # Four spiral arms (two broad, two slim) with a bright lane along each, beads of light
    # on the broad ones, round a bright core; and a comet.
    arms = [(0, 110, "#5a3fa8", "#8a6ae0"), (180, 110, "#3f4fa8", "#6a8ae8"),
            (90, 60, "#7a3f98", "#b06ad8"), (270, 60, "#3f6a98", "#5aa0e0")]
    for turn, width, outer, lane in arms:
        path = [polar(300, 400, 50 + t / 40 * 270, turn + t / 40 * 300) for t in range(41)]
        c.polygon(tapered(path, width, 16), outer)
        c.polygon(tapered(path[4:], width * 0.4, 8), lane)
        if width > 100:
            for i in range(8, 38, 6):
                x, y = path[i]
                c.circle(x, y, 10 - i * 0.1, "#e6d8ff")
    c.circle(300, 400, 70, "#ffd8f0")
    c.circle(300, 400, 40, "#fff6d0")
    c.polygon(tapered(curve([(480, 700), (520, 740), (600, 770)], 5), 10, 40), "#bfe8fb")
    c.circle(478, 698, 20, "#ffffff")
    stars(c, rng, 40, avoid=[(300, 400, 320)], box=(8, 8, WIDTH - 8, HEIGHT - 8))
    return c


def shuttle(rng):
    c = canvas()
    sky(c, rng, ["#ffcf9a", "#ffb27a", "#f08a6a", "#c86a7a"])
    c.circle(480, 160, 60, "#fff1a8")
    c.polygon(curve([(-10, 640), (160, 610), (330, 640), (610, 600)], 6) + [(610, 810), (-10, 810)],
              "#6a8a5a")
    c.rect(0, 700, WIDTH, 100, "#9aa0a8")
    c.rect(0, 730, WIDTH, 16, "#ffd23f")
    # The launch tower, the tank, two boosters and the orbiter, with smoke at the base.
    c.rect(420, 200, 40, 500, "#e0413c")
    for k in range(9):
        c.rect(400, 220 + k * 54, 80, 12, "#b83a26")
    c.rect(360, 300, 60, 12, "#b83a26")
    c.polygon(blob([(260, 180), (300, 120), (340, 180), (345, 560), (255, 560)], 1), "#ff9a4a")
    for side in (-1, 1):
        x = 300 + side * 70
        c.polygon([(x - 24, 560), (x - 24, 250), (x, 200), (x + 24, 250), (x + 24, 560)], "#f4f4f8")
        c.rect(x - 24, 520, 48, 20, "#c9ccd6")
    c.polygon([(260, 600), (230, 560), (230, 300), (262, 230), (300, 200), (338, 230),
               (370, 300), (370, 560), (340, 600)], "#ffffff")
    c.polygon([(230, 460), (160, 560), (230, 560)], "#dcdce6")
    c.polygon([(370, 460), (440, 560), (370, 560)], "#dcdce6")
    c.polygon([(262, 230), (300, 200), (338, 230), (336, 250), (264, 250)], "#4a4a5a")
    for k in range(3):
        c.rect(272 + k * 20, 270, 14, 12, "#3a5fa0")
    c.rect(280, 330, 40, 80, "#e8e8f0")
    c.polygon(star(300, 370, 16, 7, 5), "#e0413c")
    for x, y, r in ((210, 650, 50), (300, 670, 60), (390, 650, 50), (140, 680, 36), (460, 680, 36)):
        c.circle(x, y, r, "#f4f4f8" if r != 60 else "#dcdce6")
    c.polygon([(270, 600), (300, 640), (330, 600)], "#ffd23f")
    for x, y in ((120, 200), (200, 120), (80, 320)):
        gull(c, x, y, 30, "#6b4a5a")
    for x, y in ((70, 100), (540, 300), (150, 420), (520, 420)):
        c.ellipse(x, y, 50, 14, "#ffe4c8")
    return c


SUBJECTS = {"astronaut": astronaut, "ufo": ufo, "planets": planets, "moon": moon,
            "satellite": satellite, "alien": alien, "galaxy": galaxy, "shuttle": shuttle}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
