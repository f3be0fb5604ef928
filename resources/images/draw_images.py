#!/usr/bin/env python3
"""Draws the shell's images (menu icons, calendar button, default logo and
signature) as small PNG files beside this script. Standard library only.

Run it again after changing a drawing and commit the PNG files it writes."""

import math
import os
import struct
import zlib

SCALE = 4  # drawn at four times the size, then averaged down: smooth edges


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.w, self.h = width * SCALE, height * SCALE
        self.pixels = [[(0, 0, 0, 0)] * self.w for _ in range(self.h)]

    def _plot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.pixels[y][x] = colour

    def fill(self, inside, colour, box=None):
        """Fills every pixel whose centre (in icon units) satisfies inside(x, y)."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for py in range(max(0, int(y0 * SCALE)), min(self.h, int(math.ceil(y1 * SCALE)))):
            for px in range(max(0, int(x0 * SCALE)), min(self.w, int(math.ceil(x1 * SCALE)))):
                if inside((px + 0.5) / SCALE, (py + 0.5) / SCALE):
                    self._plot(px, py, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, colour, width=1.0):
        self.rect(x0, y0, x1, y1, colour)
        self.fill(lambda x, y: x0 + width <= x < x1 - width and y0 + width <= y < y1 - width, (0, 0, 0, 0),
                  (x0, y0, x1, y1))

    def circle(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour, (cx - r, cy - r, cx + r, cy + r))

    def line(self, xa, ya, xb, yb, colour, width=1.0):
        dx, dy = xb - xa, yb - ya
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length2))
            return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= half * half

        self.fill(inside, colour, (min(xa, xb) - half, min(ya, yb) - half, max(xa, xb) + half, max(ya, yb) + half))

    def polygon(self, points, colour):
        def inside(x, y):
            crossings = False
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    crossings = not crossings
            return crossings

        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def png(self):
        rows = []
        for y in range(self.height):
            row = bytearray([0])
            for x in range(self.width):
                samples = [self.pixels[y * SCALE + j][x * SCALE + i] for j in range(SCALE) for i in range(SCALE)]
                alpha = sum(s[3] for s in samples)
                if alpha == 0:
                    row += bytes(4)
                    continue
                rgb = [round(sum(s[k] * s[3] for s in samples) / alpha) for k in range(3)]
                row += bytes(rgb + [round(alpha / len(samples))])
            rows.append(bytes(row))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


OUTLINE = (90, 90, 90, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 246, 255)
GREEN = (60, 150, 60, 255)
DARK_GREEN = (30, 100, 40, 255)
LIGHT_GREEN = (170, 215, 150, 255)
RED = (200, 40, 40, 255)
ORANGE = (230, 130, 30, 255)
BLUE = (50, 100, 180, 255)
GOLD = (235, 190, 70, 255)
TAN = (200, 150, 70, 255)
GREY = (150, 150, 150, 255)
SKIN = (240, 200, 160, 255)


def page(c, x0, y0, x1, y1, lines=True):
    c.rect(x0, y0, x1, y1, OUTLINE)
    c.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, PAPER)
    if lines:
        for y in range(int(y0) + 4, int(y1) - 2, 2):
            c.rect(x0 + 2.5, y, x1 - 2.5, y + 0.6, GREY)


def banknote(c, y0=4):
    c.rect(1, y0, 15, y0 + 8, DARK_GREEN)
    c.rect(2, y0 + 1, 14, y0 + 7, LIGHT_GREEN)
    c.circle(8, y0 + 4, 2.2, GREEN)


def plus(c, cx, cy, colour=GREEN):
    c.circle(cx, cy, 3.4, WHITE)
    c.rect(cx - 2.5, cy - 0.75, cx + 2.5, cy + 0.75, colour)
    c.rect(cx - 0.75, cy - 2.5, cx + 0.75, cy + 2.5, colour)


def minus(c, cx, cy):
    c.circle(cx, cy, 3.4, WHITE)
    c.rect(cx - 2.5, cy - 0.9, cx + 2.5, cy + 0.9, RED)


def wrench(c, xa, ya, xb, yb, width, colour):
    c.line(xa, ya, xb, yb, colour, width)
    c.circle(xa, ya, width * 1.2, colour)
    c.circle(xa - width * 0.5, ya - width * 0.5, width * 0.55, (0, 0, 0, 0))


def person(c, dx=0):
    c.circle(6 + dx, 4.5, 3, SKIN)
    c.polygon([(1 + dx, 15), (2 + dx, 9), (10 + dx, 9), (11 + dx, 15)], BLUE)


def group_folder(c):
    c.polygon([(1, 3), (6, 3), (7.5, 5), (15, 5), (15, 14), (1, 14)], TAN)
    c.rect(1, 6.5, 15, 14, GOLD)


def money_dollar(c):
    c.circle(8, 8, 7, DARK_GREEN)
    c.circle(8, 8, 6, GREEN)
    for (xa, ya, xb, yb) in [(10.5, 5, 6, 5), (6, 5, 5.5, 7), (5.5, 7.5, 10.5, 8.5),
                             (10.5, 8.5, 10, 11), (10, 11, 5.5, 11), (8, 3, 8, 13)]:
        c.line(xa, ya, xb, yb, WHITE, 1.3)


def page_white_stack(c):
    page(c, 5, 1, 15, 11, lines=False)
    page(c, 3, 3, 13, 13, lines=False)
    page(c, 1, 5, 11, 15)


def house(c):
    c.polygon([(1, 8), (8, 1.5), (15, 8)], RED)
    c.rect(3, 8, 13, 15, (235, 220, 180, 255))
    c.rect(6.5, 10, 9.5, 15, TAN)


def script_add(c):
    page(c, 2, 1, 12, 15)
    plus(c, 12, 12)


def page_white_copy(c):
    page(c, 5, 1, 15, 11, lines=False)
    page(c, 1, 5, 11, 15)


def report(c):
    page(c, 2, 1, 14, 15, lines=False)
    c.rect(4, 10, 6, 13, BLUE)
    c.rect(7, 6, 9, 13, GREEN)
    c.rect(10, 8, 12, 13, RED)


def page_white_wrench(c):
    page(c, 1, 1, 11, 15)
    wrench(c, 13, 7, 7, 14.5, 2, GREY)


def user_edit(c):
    person(c)
    c.line(9, 14.5, 15, 8.5, ORANGE, 2.2)
    c.line(9, 14.5, 10, 13.5, OUTLINE, 1.5)


def calendar(c):
    c.rect(1, 2, 15, 15, OUTLINE)
    c.rect(2, 6, 14, 14, WHITE)
    c.rect(2, 3, 14, 6, RED)
    c.rect(4, 1, 5.5, 4, OUTLINE)
    c.rect(10.5, 1, 12, 4, OUTLINE)
    for row in range(3):
        for col in range(4):
            c.rect(3 + col * 2.8, 7 + row * 2.3, 4.6 + col * 2.8, 8.4 + row * 2.3, GREY)


def logo(c):
    # A plain emblem: a blue ring with a ledger mark, for a check's logo box.
    c.circle(32, 32, 30, BLUE)
    c.circle(32, 32, 25, WHITE)
    c.rect(20, 18, 44, 46, BLUE)
    c.rect(23, 21, 41, 43, WHITE)
    for y in (26, 31, 36):
        c.rect(26, y, 38, y + 2, BLUE)


ICONS = {
    "74.png": (16, 16, group_folder),
    "money_dollar.png": (16, 16, money_dollar),
    "page_white_stack.png": (16, 16, page_white_stack),
    "money.png": (16, 16, lambda c: banknote(c)),
    "wrench_orange.png": (16, 16, lambda c: wrench(c, 11, 5, 3, 13, 2.5, ORANGE)),
    "house.png": (16, 16, house),
    "script_add.png": (16, 16, script_add),
    "money_delete.png": (16, 16, lambda c: (banknote(c, 2), minus(c, 12, 12))),
    "money_add.png": (16, 16, lambda c: (banknote(c, 2), plus(c, 12, 12))),
    "user_add.png": (16, 16, lambda c: (person(c), plus(c, 12, 12))),
    "user_edit.png": (16, 16, user_edit),
    "page_white_copy.png": (16, 16, page_white_copy),
    "report.png": (16, 16, report),
    "page_white_wrench.png": (16, 16, page_white_wrench),
    "Calendar.png": (16, 16, calendar),
    "logo.png": (64, 64, logo),
    # Printed on every check of blank stock until the user chooses a real
    # signature, so the default signs nothing: wholly transparent.
    "signature.png": (240, 60, lambda c: None),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (width, height, draw) in ICONS.items():
        canvas = Canvas(width, height)
        draw(canvas)
        with open(os.path.join(here, name), "wb") as out:
            out.write(canvas.png())


if __name__ == "__main__":
    main()
