#!/usr/bin/env python3
"""Writes the two images the own-picture end-to-end scripts import: a photo-like scene
(gradients, soft shading and grain, 320 x 240) and a flat drawing (a few shapes in solid
colours, 300 x 400). Plain Python, fixed seed: the same files on every run."""

import math
import struct
import zlib


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


seed = 12345


def grain():
    global seed
    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
    return (seed >> 16) % 13 - 6


def clamp(v):
    return max(0, min(255, int(v)))


def photo(x, y):
    w, h = 320, 240
    horizon = 150 + 10 * math.sin(x / 40)
    if y < horizon:  # sky, lighter towards the horizon
        t = y / horizon
        r, g, b = 70 + 120 * t, 130 + 90 * t, 210 + 30 * t
        d = math.hypot(x - 250, y - 50)  # the sun, with a soft rim
        if d < 40:
            k = min(1, (40 - d) / 12)
            r, g, b = r + (255 - r) * k, g + (230 - g) * k, b + (150 - b) * k
    else:  # a field, darker towards the front
        t = (y - horizon) / (h - horizon)
        r, g, b = 90 - 40 * t, 150 - 50 * t, 60 - 20 * t
    d = math.hypot((x - 110) / 55, (y - 150) / 70)  # a round subject, lit from the right
    if d < 1:
        light = 0.55 + 0.45 * max(0, (x - 80) / 90)
        r, g, b = 200 * light, 90 * light, 60 * light
    g0 = grain()
    return bytes((clamp(r + g0), clamp(g + g0), clamp(b + g0)))


def drawing(x, y):
    if math.hypot(x - 150, y - 140) < 80:
        return bytes((250, 200, 60))  # sun
    if 60 <= x < 240 and 260 <= y < 360:
        return bytes((200, 70, 70))  # house
    if y >= 360:
        return bytes((90, 170, 80))  # grass
    return bytes((120, 190, 240))  # sky


png("photo.png", 320, 240, photo)
png("drawing.png", 300, 400, drawing)
