"""Birds: one bird big in its own place (a jungle branch, a lagoon, a winter garden...).

Bodies, wings and tails are smooth blobs through a few control points; feathers in rows
are leaves laid side by side. `make(subject)` draws one of SUBJECTS.
"""

import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, cloud, curve, eye, flower, gull,
                      leaf, scatter, sparkle, sunburst, tapered)
from svgkit import ellipse_points, mix, polar, star

BLACK = "#2a2a36"


def jungle(c, rng, colors=("#2f7a3a", "#3f8f45", "#56a84f", "#6fbf5a")):
    """Big leaves from the edges of the picture, over a pale green."""
    c.rect(0, 0, WIDTH, HEIGHT, "#dff2c8")
    k = 0
    for x, y, a in ((0, 80, 120), (600, 60, 240), (0, 330, 80), (600, 360, 280), (0, 620, 60),
                    (600, 650, 300), (150, 0, 170), (460, 0, 190), (300, 820, 0)):
        for turn in (-25, 0, 25):
            c.polygon(leaf(x, y, 230, 60, a + turn), colors[k % len(colors)])
            k += 1


def branch(c, y0, y1, color="#8a5a3c", width=40):
    c.polygon(tapered(curve([(-20, y0), (200, (y0 * 2 + y1) / 3), (420, (y0 + y1 * 2) / 3),
                             (620, y1)], 6), width, width * 0.7), color)


def parrot(rng):
    c = canvas()
    jungle(c, rng)
    branch(c, 600, 560)
    red, yellow, blue, green = "#e0413c", "#ffd23f", "#3a7ad8", "#4ab05a"
    # Tail feathers hanging below the branch, then body, wing rows, head and beak.
    for k, color in enumerate((blue, red, "#2f60b0", red)):
        c.polygon(leaf(300 + k * 14, 520, 260, 24, 175 + k * 6), color)
    c.polygon(blob([(230, 330), (300, 240), (370, 300), (380, 450), (340, 560), (260, 560),
                    (230, 450)]), red)
    for row, (color, length) in enumerate(((yellow, 90), (green, 110), (blue, 150))):
        for k in range(4):
            x, y = 300 + k * 18, 360 + row * 50 + k * 8
            c.polygon(leaf(x, y, length, 20, 160 - k * 4), color)
    c.circle(300, 240, 80, red)
    c.polygon(blob([(250, 210), (300, 190), (320, 250), (280, 280), (240, 260)], 2), "#ffffff")
    eye(c, 285, 235, 16)
    c.polygon(blob([(220, 230), (180, 250), (175, 300), (205, 290), (230, 270)], 2), "#f4e8d0")
    c.polygon(blob([(205, 285), (215, 300), (235, 280)], 1), BLACK)
    for x in (270, 330):
        c.polygon(tapered(curve([(x, 550), (x, 585), (x - 10, 600)], 3), 18, 14), "#5a5a6a")
    for x, y in ((80, 470), (520, 250), (500, 480)):
        flower(c, x, y, 40, 5, "#ff8fb0", yellow, rng.uniform(0, 72))
    return c


def flamingo(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, 520, "#ffc8a0")
    sunburst(c, 300, 480, 18, ["#ffd9b8", "#ffc8a0"], radius=700)
    c.circle(300, 480, 120, "#ffe27a")
    c.rect(0, 480, WIDTH, 320, "#7ac8e0")
    bands(c, ["#8ad0e6", "#7ac8e0", "#62b4d6", "#4aa0c8"], 480, HEIGHT, amplitude=6, waves=4)
    for x, y, w in ((60, 360, 50), (520, 340, 60), (180, 200, 40)):
        cloud(c, x, y, w, "#fff0e6")
    pink, deep = "#f48fb1", "#e06a94"
    # Legs, body, neck curving up to the head, the beak bent down.
    c.polygon(tapered([(310, 470), (320, 700)], 12, 10), deep)
    c.polygon(tapered(curve([(290, 470), (260, 560), (320, 600)], 4), 12, 10), deep)
    c.ellipse(330, 705, 30, 10, deep)
    c.polygon(blob([(200, 380), (260, 320), (400, 330), (470, 380), (420, 460), (280, 480)]), pink)
    c.polygon(blob([(280, 370), (380, 350), (450, 380), (400, 420), (300, 420)], 2), deep)
    for k in range(3):
        c.polygon(leaf(450 - k * 30, 380 + k * 12, 80, 16, 110 + k * 10), "#f8b8d0")
    neck = curve([(230, 370), (180, 300), (200, 220), (250, 180), (260, 130), (230, 100)], 6)
    c.polygon(tapered(neck, 42, 30), pink)
    c.circle(222, 95, 34, pink)
    eye(c, 228, 88, 8)
    c.polygon(blob([(195, 90), (150, 100), (140, 140), (160, 130), (190, 112)], 2), "#f4f0e0")
    c.polygon(blob([(150, 110), (138, 140), (158, 132)], 1), BLACK)
    for x, y, r in scatter(rng, 10, (10, 520, WIDTH - 10, 790), (14, 22),
                           avoid=[(320, 650, 70)], spacing=20):
        c.ellipse(x, y, r * 2, r * 0.4, "#e8f8ff")
    for x in (40, 80, 540, 570):
        c.polygon(tapered([(x, 560), (x + 6, 420)], 12, 6), "#5a8a3a")
        c.ellipse(x + 6, 410, 10, 28, "#8a5a3c")
    return c


def toucan(rng):
    c = canvas()
    jungle(c, rng, ("#1f6a3a", "#2f8a4a", "#3fa05a", "#58b86a"))
    branch(c, 620, 600, "#7a4e34", 46)
    # Black body, white bib, the great beak in stripes of colour.
    c.polygon(blob([(250, 300), (330, 260), (400, 320), (400, 480), (360, 620), (300, 760),
                    (270, 620), (240, 460)]), BLACK)
    c.polygon(blob([(250, 300), (320, 280), (340, 360), (290, 400), (245, 370)], 2), "#fff6d0")
    c.polygon(blob([(340, 340), (400, 360), (390, 500), (350, 580), (340, 460)], 2), "#3a3a4a")
    c.polygon(blob([(240, 300), (180, 270), (90, 290), (60, 330), (120, 340), (200, 345),
                    (245, 340)], 2), "#ff9a2a")
    c.polygon(blob([(200, 275), (150, 272), (120, 300), (170, 300), (205, 300)], 1), "#ffd23f")
    c.polygon(blob([(60, 330), (110, 340), (200, 345), (240, 340), (200, 360), (110, 356)], 1),
              "#e0413c")
    c.circle(60, 328, 14, BLACK)
    c.circle(280, 300, 26, "#7ad0f0")
    eye(c, 282, 300, 14)
    c.ellipse(300, 620, 30, 14, "#5a8aff")
    c.ellipse(340, 620, 30, 14, "#5a8aff")
    for x, y in ((90, 520), (500, 200), (520, 520), (110, 130)):
        flower(c, x, y, 44, 6, "#ff6f91", "#ffd23f", rng.uniform(0, 60))
    return c


def peacock(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#f4efd8")
    c.rect(0, 640, WIDTH, 160, "#9ad36a")
    # The fan: rings of eye feathers behind the bird.
    cx, cy = 300, 520
    greens = ["#2f9a6a", "#3fb07a"]
    for ring, (r, count) in enumerate(((420, 17), (320, 13), (220, 9))):
        for k in range(count):
            a = -80 + 160 * k / (count - 1)
            c.polygon(leaf(cx, cy, r, 40 + ring * 4, a, 16), greens[(k + ring) % 2])
        for k in range(count):
            a = -80 + 160 * k / (count - 1)
            x, y = polar(cx, cy, r * 0.82, a)
            c.ellipse(x, y, 22, 30, "#f2c94c", rotate=a)
            c.ellipse(x, y + 2, 14, 20, "#2a6ad0", rotate=a)
            c.circle(x, y + 4, 7, "#1a2a5a")
    c.polygon(blob([(250, 640), (260, 480), (300, 420), (340, 480), (350, 640)]), "#2a5ad0")
    c.polygon(blob([(280, 600), (290, 520), (310, 520), (320, 600)], 2), "#5a8ae8")
    c.polygon(tapered(curve([(300, 450), (295, 360), (310, 300)], 5), 50, 34), "#2a5ad0")
    c.circle(312, 290, 28, "#2a5ad0")
    c.polygon(blob([(300, 284), (320, 276), (332, 290), (312, 296)], 1), "#ffffff")
    eye(c, 318, 288, 7)
    c.polygon([(338, 290), (362, 298), (338, 304)], "#e0a526")
    for k in range(3):
        x, y = 300 + (k - 1) * 14, 240
        c.polygon(tapered([(310, 264), (x, y)], 5, 5), "#2a5ad0")
        c.circle(x, y, 8, "#2a9a7a")
    for x in (285, 315):
        c.polygon(tapered([(x, 640), (x, 700)], 10, 8), "#c8a060")
    for i, (x, y, r) in enumerate(scatter(rng, 8, (10, 660, WIDTH - 10, 790), (16, 24), spacing=14,
                                          avoid=[(300, 690, 50)])):
        flower(c, x, y, r, 5, ("#ffffff", "#ff8fb0")[i % 2], "#ffd23f")
    return c


def chicks(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, 520, "#c8ecfb")
    c.circle(500, 110, 60, "#ffe14d")
    cloud(c, 120, 130, 50, "#ffffff")
    cloud(c, 330, 220, 40, "#ffffff")
    for k in range(11):
        x = 10 + k * 58
        c.polygon([(x, 520), (x, 420), (x + 14, 404), (x + 28, 420), (x + 28, 520)], "#f2dcb8")
    c.rect(0, 440, WIDTH, 16, "#d8b890")
    bands(c, ["#9ad36a", "#86c45a", "#72b44c"], 480, HEIGHT, amplitude=18, waves=1.2)
    # A mother hen, two chicks and a hatching egg.
    c.polygon(blob([(200, 560), (190, 420), (260, 330), (380, 340), (460, 440), (440, 560),
                    (320, 600)]),
              "#f4f0e6")
    c.polygon(blob([(430, 470), (520, 380), (540, 440), (500, 520)], 2), "#e8e0d0")
    c.polygon(blob([(260, 450), (350, 430), (400, 480), (340, 530), (270, 510)], 2), "#e0d8c8")
    c.circle(250, 330, 70, "#f4f0e6")
    for k in range(3):
        c.circle(230 + k * 22, 255 - (k % 2) * 12, 16, "#e0413c")
    eye(c, 230, 325, 11)
    c.polygon([(185, 335), (150, 345), (185, 358)], "#ffb020")
    c.polygon(blob([(190, 365), (180, 400), (205, 395)], 1), "#e0413c")
    for x in (290, 360):
        c.polygon(tapered([(x, 590), (x, 640)], 10, 10), "#ffb020")
    for x, y, s in ((110, 640, 1.0), (480, 660, 0.9)):
        c.circle(x, y, 55 * s, "#ffd84a")
        c.circle(x + 30 * s, y - 60 * s, 38 * s, "#ffd84a")
        c.polygon(blob([(x - 30 * s, y), (x - 60 * s, y - 30 * s), (x - 50 * s, y + 20 * s)], 1),
                  "#f2c030")
        eye(c, x + 40 * s, y - 66 * s, 8)
        c.polygon([(x + 64 * s, y - 62 * s), (x + 84 * s, y - 56 * s), (x + 64 * s, y - 48 * s)],
                  "#ff9020")
        for dx in (-15, 15):
            c.polygon(tapered([(x + dx * s, y + 48 * s), (x + dx * s, y + 80 * s)], 12, 12),
                      "#ff9020")
    c.polygon(ellipse_points(300, 700, 50, 62, 40), "#fff8ec")
    c.polygon([(250, 690), (270, 670), (290, 690), (310, 668), (330, 690), (350, 672), (352, 700),
               (248, 700)], "#ffd84a")
    for i, (x, y, r) in enumerate(scatter(rng, 16, (10, 540, WIDTH - 10, 795), (14, 20), spacing=10,
                                          avoid=[(110, 620, 90), (480, 640, 80), (300, 700, 70),
                                                 (320, 600, 60)])):
        flower(c, x, y, r, 5, ("#ffffff", "#ff8fb0", "#b48ae8")[i % 3], "#ffd23f")
    return c


def swan(rng):
    c = canvas()
    bands(c, ["#ffe9d0", "#ffd8c0", "#f8c8c8"], 0, 420, amplitude=0)
    c.polygon(curve([(-10, 440), (120, 360), (240, 400), (380, 340), (610, 420)], 6) +
              [(610, 460), (-10, 460)], "#9ab8a0")
    c.rect(0, 440, WIDTH, 360, "#6ab0d8")
    bands(c, ["#7abce0", "#6ab0d8", "#5aa0cc", "#4a90c0"], 440, HEIGHT, amplitude=6, waves=3)
    # The swan's reflection, then the swan, its wing in feathers, reeds and lilies.
    c.polygon(blob([(170, 560), (300, 600), (450, 560), (300, 640)], 2), "#8ac8e8")
    c.polygon(blob([(150, 520), (160, 440), (260, 400), (420, 420), (480, 380), (470, 480),
                    (420, 560), (220, 570)]), "#ffffff")
    for k in range(5):
        c.polygon(leaf(240 + k * 40, 470 - k * 6, 140 - k * 10, 26, 60 - k * 4), "#eef2f8")
    neck = curve([(190, 470), (140, 400), (140, 300), (190, 230), (240, 230), (250, 270)], 6)
    c.polygon(tapered(neck, 50, 36), "#ffffff")
    c.polygon(blob([(240, 250), (290, 270), (300, 290), (250, 290)], 1), "#ff8a2a")
    c.polygon(blob([(225, 240), (250, 240), (255, 265), (232, 268)], 1), BLACK)
    c.circle(215, 245, 7, "#1d2330")
    for x, h in ((40, 220), (70, 180), (540, 240), (570, 200), (510, 170)):
        c.polygon(tapered([(x, 560), (x + 8, 560 - h)], 12, 6), "#4a7a3a")
        c.ellipse(x + 8, 560 - h - 18, 10, 28, "#8a5a3c")
    for x, y, r in ((120, 700, 50), (460, 720, 46), (320, 760, 36)):
        c.polygon([polar(x, y, r, a) for a in range(20, 341, 10)] + [(x, y)], "#5aa845")
        flower(c, x + r * 0.3, y - r * 0.2, r * 0.5, 8, "#ffb0c8", "#ffd23f")
    for x, y in ((100, 120), (420, 90), (260, 170)):
        cloud(c, x, y, 40, "#ffffff")
    for x, y, r in scatter(rng, 12, (10, 600, WIDTH - 10, 795), (14, 24), spacing=16,
                           avoid=[(120, 700, 60), (460, 720, 56), (320, 760, 46), (300, 600, 160)]):
        c.ellipse(x, y, r * 2, r * 0.4, "#a8dcf0")
    for x, y in ((380, 200), (460, 240), (520, 180)):
        gull(c, x, y, 24, "#6b5a6a")
    return c


def robin(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#c8dcf0")
    for i, color in enumerate(("#b8d0ea", "#a8c4e4")):
        c.circle(300, 900, 700 - i * 200, color)
    c.polygon(curve([(-10, 650), (200, 610), (400, 640), (610, 600)], 6) + [(610, 810), (-10, 810)],
              "#ffffff")
    for x, y, s in ((80, 640, 1.0), (200, 620, 0.8), (470, 630, 1.1), (560, 610, 0.7)):
        c.rect(x - 8 * s, y - 10, 16 * s, 30, "#6a4a3a")
        for tier in range(3):
            top = y - 70 * s - tier * 60 * s
            c.polygon([(x - (70 - tier * 14) * s, top + 70 * s), (x, top - 20 * s),
                       (x + (70 - tier * 14) * s, top + 70 * s)], ("#2f6a4a", "#3a7a55")[tier % 2])
            c.polygon([(x - 22 * s, top + 6 * s), (x, top - 20 * s), (x + 22 * s, top + 6 * s)],
                      "#ffffff")
    branch(c, 520, 480, "#6a4a3a", 34)
    for x in (40, 210, 560):
        y = 520 - 40 * (x + 20) / 640 - 17  # the top of the branch
        c.polygon(blob([(x - 55, y + 6), (x - 40, y - 10), (x, y - 16), (x + 40, y - 10),
                        (x + 55, y + 6), (x, y + 10)], 2), "#ffffff")
    for x, y, a in ((120, 500, -150), (460, 470, 30)):
        for k in range(3):
            c.polygon(leaf(x, y, 70, 20, a + k * 40), "#2f7a3a")
        for k in range(3):
            c.circle(x + (k - 1) * 16, y + 8 + (k % 2) * 8, 10, "#e0413c")
    # The robin, brown with a red breast, on the branch.
    c.polygon(blob([(380, 420), (470, 400), (500, 440), (440, 460)], 2), "#7a5a40")
    c.polygon(blob([(220, 400), (230, 300), (320, 260), (400, 320), (420, 420), (340, 470),
                    (260, 460)]),
              "#8a6a4a")
    c.polygon(blob([(230, 330), (290, 320), (320, 380), (300, 450), (240, 440), (220, 390)], 2),
              "#f06a3a")
    c.polygon(blob([(300, 330), (380, 320), (420, 380), (380, 420), (320, 400)], 2), "#6a4a30")
    eye(c, 268, 300, 14)
    c.polygon([(230, 300), (200, 312), (232, 318)], "#e0a526")
    for x in (300, 330):
        c.polygon(tapered([(x, 455), (x + 4, 485)], 12, 12), "#c8a060")
    for i, (x, y, r) in enumerate(scatter(rng, 24, (10, 10, WIDTH - 10, 600), (11, 16),
                                          avoid=[(320, 380, 140), (300, 490, 60)], spacing=16)):
        c.polygon(star(x, y, r * 1.2, r * 0.55, 6, 0), "#ffffff")
    return c


def hummingbird(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#e8f6ec")
    for x, y, a in ((0, 760, 30), (600, 760, -30), (0, 400, 70), (600, 300, -70), (0, 80, 120),
                    (250, 820, 0), (600, 560, -80)):
        for turn in (-20, 15):
            c.polygon(leaf(x, y, 220, 50, a + turn), "#6abf6a" if turn < 0 else "#4aa85a")
    # Trumpet flowers on a vine and the bird hovering at one.
    c.polygon(tapered(curve([(480, 820), (470, 600), (500, 420), (460, 240), (480, 60)], 6), 16,
                      10),
              "#4a8a3a")
    for x, y, a, color in ((470, 560, -70, "#ff6f91"), (500, 400, -110, "#ff9a4a"),
                           (460, 250, -75, "#ff6f91"), (490, 120, -100, "#b48ae8")):
        tip = polar(x, y, 110, a)
        c.polygon(tapered([(x, y), tip], 24, 60), color)
        c.circle(tip[0], tip[1], 32, mix(color, "#ffffff", 0.35))
        c.circle(tip[0], tip[1], 12, "#ffd23f")
    c.polygon(leaf(230, 450, 220, 70, -30, 16), "#8ad0f0")
    c.polygon(leaf(240, 450, 180, 50, -60, 14), "#b8e6f8")
    c.polygon(blob([(140, 520), (180, 440), (260, 420), (300, 450), (240, 520), (180, 600),
                    (130, 640)]),
              "#2fae8a")
    c.polygon(blob([(200, 470), (260, 450), (280, 470), (230, 510)], 2), "#e0413c")
    c.polygon(blob([(160, 560), (200, 510), (220, 530), (170, 600)], 2), "#f4f0e0")
    for k in range(3):
        c.polygon(leaf(140, 630, 80, 14, 200 + k * 15), "#1f8a6a")
    c.circle(280, 420, 30, "#2fae8a")
    eye(c, 290, 412, 9)
    c.polygon(tapered([(305, 420), (375, 380)], 8, 4), BLACK)
    for i, (x, y, r) in enumerate(scatter(rng, 16, (10, 10, 420, 790), (12, 18),
                                          avoid=[(220, 500, 190)], spacing=24)):
        if i % 2:
            sparkle(c, x, y, r * 1.3, "#ffd23f")
        else:
            flower(c, x, y, r * 1.4, 5, "#ffb0c8", "#ffffff")
    return c


SUBJECTS = {"parrot": parrot, "flamingo": flamingo, "toucan": toucan, "peacock": peacock,
            "chicks": chicks, "swan": swan, "robin": robin, "hummingbird": hummingbird}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
