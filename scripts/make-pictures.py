#!/usr/bin/env python3
"""Draws the program's pictures into platform/windows/pictures/ and lists them in platform/windows/pictures.qrc.

Only the standard library is used, and the output is byte-for-byte the same on every run, so the
PNGs in the tree can always be checked against this script:

    python3 scripts/make-pictures.py

Every shape is a point test sampled 4 x 4 times per pixel: edges on whole pixels stay crisp,
slanted and round edges get a little antialiasing.
"""

import math
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PICTURES = ROOT / "platform" / "windows" / "pictures"
QRC = ROOT / "platform" / "windows" / "pictures.qrc"

SUBSAMPLES = 4

# Palette shared by all the pictures.
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
INK = (24, 24, 24)
BLUE = (30, 90, 168)
BLUE_DARK = (16, 52, 110)
BLUE_LIGHT = (96, 156, 226)
SKY = (170, 212, 245)
GREEN = (40, 150, 60)
GREEN_DARK = (20, 95, 35)
YELLOW = (246, 196, 40)
RED = (210, 50, 45)
BROWN = (140, 90, 45)
BROWN_DARK = (90, 55, 25)
GREY = (128, 128, 128)
GREY_DARK = (72, 72, 72)
GREY_LIGHT = (200, 204, 210)
PAPER_LINE = (150, 160, 175)

# The bar colours offered to the user: black, dark blue, dark green, dark brown.
BAR_SWATCHES = [BLACK, (0, 0, 128), (0, 100, 0), (101, 67, 33)]


# --------------------------------------------------------------------------------------------
# Shapes: each is (inside(x, y) -> bool, bounding box (x0, y0, x1, y1)).


def rect(x0, y0, x1, y1):
    return (lambda x, y: x0 <= x < x1 and y0 <= y < y1), (x0, y0, x1, y1)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    return inside, (x0, y0, x1, y1)


def ellipse(cx, cy, rx, ry):
    return (
        (lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0),
        (cx - rx, cy - ry, cx + rx, cy + ry),
    )


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r, width):
    outer, box = circle(cx, cy, r + width / 2)
    inner, _ = circle(cx, cy, r - width / 2)
    return (lambda x, y: outer(x, y) and not inner(x, y)), box


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    return inside, (min(xs), min(ys), max(xs), max(ys))


def segment(x0, y0, x1, y1, width, round_caps=True):
    """A straight stroke; with square ends when round_caps is false."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    half = width / 2

    def inside(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / length2
        if not round_caps and (t < 0 or t > 1):
            return False
        t = min(max(t, 0.0), 1.0)
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= half * half

    return inside, (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half)


def polyline(points, width):
    return union(*[segment(*a, *b, width) for a, b in zip(points, points[1:])])


def arc(cx, cy, r, width, start_deg, end_deg):
    """A round stroke along a circle; angles in degrees, clockwise on screen, 0 = right."""
    band, box = ring(cx, cy, r, width)
    span = (end_deg - start_deg) % 360

    def inside(x, y):
        if not band(x, y):
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx))
        return (angle - start_deg) % 360 <= span

    ends = [
        circle(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), width / 2)
        for a in (start_deg, end_deg)
    ]
    return union((inside, box), *ends)


def union(*shapes):
    tests = [s[0] for s in shapes]
    boxes = [s[1] for s in shapes]
    box = (
        min(b[0] for b in boxes),
        min(b[1] for b in boxes),
        max(b[2] for b in boxes),
        max(b[3] for b in boxes),
    )
    return (lambda x, y: any(t(x, y) for t in tests)), box


def minus(shape, hole):
    test, box = shape
    hole_test = hole[0]
    return (lambda x, y: test(x, y) and not hole_test(x, y)), box


def pixels(rows, x0, y0, scale=1):
    """A small hand-drawn bitmap: '#' marks an inked pixel."""
    shapes = [
        rect(x0 + i * scale, y0 + j * scale, x0 + (i + 1) * scale, y0 + (j + 1) * scale)
        for j, row in enumerate(rows)
        for i, c in enumerate(row)
        if c == "#"
    ]
    return union(*shapes)


# --------------------------------------------------------------------------------------------
# The canvas: straight (not premultiplied) RGBA in floats, painted source-over.


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, shape, colour, alpha=1.0):
        test, (bx0, by0, bx1, by1) = shape
        x_from = max(0, int(math.floor(bx0)))
        y_from = max(0, int(math.floor(by0)))
        x_to = min(self.width, int(math.ceil(bx1)) + 1)
        y_to = min(self.height, int(math.ceil(by1)) + 1)
        offsets = [(k + 0.5) / SUBSAMPLES for k in range(SUBSAMPLES)]
        samples = SUBSAMPLES * SUBSAMPLES
        for y in range(y_from, y_to):
            row = self.pixels[y]
            for x in range(x_from, x_to):
                hits = sum(1 for oy in offsets for ox in offsets if test(x + ox, y + oy))
                if hits:
                    row[x] = self._over(row[x], colour, alpha * hits / samples)

    @staticmethod
    def _over(dst, colour, sa):
        dr, dg, db, da = dst
        out_a = sa + da * (1 - sa)
        keep = da * (1 - sa)
        return (
            (colour[0] * sa + dr * keep) / out_a,
            (colour[1] * sa + dg * keep) / out_a,
            (colour[2] * sa + db * keep) / out_a,
            out_a,
        )

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)  # no filter
            for r, g, b, a in row:
                if a <= 0:
                    raw.extend((0, 0, 0, 0))
                else:
                    raw.extend((round(r), round(g), round(b), round(a * 255)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b"")
        )


# --------------------------------------------------------------------------------------------
# Motifs used by several pictures.

# Interleaved 2 of 5: per digit, which of its five elements are wide.
DIGIT_WIDE = {
    "0": "00110", "1": "10001", "2": "01001", "3": "11000", "4": "00101",
    "5": "10100", "6": "01100", "7": "00011", "8": "10010", "9": "01010",
}


def barcode_widths(digits, wide):
    """Element widths (bar, space, bar, ...) in modules, start and stop included."""
    widths = [1, 1, 1, 1]
    for first, second in zip(digits[0::2], digits[1::2]):
        for bar, space in zip(DIGIT_WIDE[first], DIGIT_WIDE[second]):
            widths += [wide if bar == "1" else 1, wide if space == "1" else 1]
    return widths + [wide, 1, 1]


def draw_bars(canvas, widths, x, y0, y1):
    """Bars one pixel per module, from the element widths (bar, space, bar, ...)."""
    for index, w in enumerate(widths):
        if index % 2 == 0:
            canvas.fill(rect(x, y0, x + w, y1), BLACK)
        x += w


def draw_label(canvas, x0, y0, x1, y1, border=GREY):
    """A white label with a one-pixel border, the ground of the small barcodes."""
    canvas.fill(rect(x0, y0, x1, y1), border)
    canvas.fill(rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), WHITE)


def draw_sheet(canvas, x0, y0, x1, y1, lines=True):
    """A sheet of paper with a folded corner and, optionally, lines of text."""
    fold = 3 if x1 - x0 < 12 else 4
    outline = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    inner = [(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4), (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)]
    canvas.fill(polygon(outline), GREY_DARK)
    canvas.fill(polygon(inner), WHITE)
    canvas.fill(polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]), GREY_LIGHT)
    if lines:
        for y in range(y0 + fold + 1, y1 - 2, 2):
            canvas.fill(rect(x0 + 2, y, x1 - 2, y + 1), PAPER_LINE)


DIGITS_4X7 = {
    "1": ["..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": [".##.", "#..#", "...#", "..#.", "...#", "#..#", ".##."],
}

DIGITS_3X5 = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "##."],
}


# --------------------------------------------------------------------------------------------
# The pictures.


def framed_barcode(width, height, frame, radius, digits, wide, bars_top, bars_bottom, text_top=None):
    """The program's motif: a barcode on white inside a blue rounded frame."""
    c = Canvas(width, height)
    c.fill(rounded_rect(1, 1, width - 1, height - 1, radius), BLUE_DARK)
    c.fill(rounded_rect(2, 2, width - 2, height - 2, radius - 1), BLUE)
    inner = 2 + frame
    c.fill(rounded_rect(inner - 1, inner - 1, width - inner + 1, height - inner + 1, max(radius - frame, 1) + 1), BLUE_DARK)
    c.fill(rounded_rect(inner, inner, width - inner, height - inner, max(radius - frame, 1)), WHITE)
    widths = barcode_widths(digits, wide)
    x = (width - sum(widths)) // 2
    draw_bars(c, widths, x, bars_top, bars_bottom)
    if text_top is not None:
        glyph_w = 4
        text_w = len(digits) * glyph_w - 1
        tx = (width - text_w) // 2
        for i, d in enumerate(digits):
            c.fill(pixels(DIGITS_3X5[d], tx + i * glyph_w, text_top), BLACK)
    return c


def zorvane():
    return framed_barcode(64, 64, 5, 10, "1234", 2, 15, 49)


def programa():
    return framed_barcode(105, 97, 7, 14, "307145", 3, 20, 64, text_top=70)


def puntero():
    c = Canvas(150, 130)
    stroke = 3.0
    halo = stroke + 3.0
    head = (42, 28, 12)
    neck, hip = (42, 40), (42, 82)
    shoulder = (42, 52)
    # The free arm rests on the hip; the other one lifts the pointer towards the upper right.
    free_arm = [shoulder, (26, 66), (34, 82)]
    pointing_arm = [shoulder, (60, 58), (72, 46)]
    left_leg = [hip, (30, 104), (24, 124)]
    right_leg = [hip, (54, 104), (62, 124)]
    feet = [((24, 124), (16, 124)), ((62, 124), (70, 124))]
    hand = (72, 46)
    tip = (142, 8)

    # A white halo keeps the black lines readable on any background.
    body_lines = [free_arm, pointing_arm, left_leg, right_leg, [neck, hip]]
    for line in body_lines:
        c.fill(polyline(line, halo), WHITE)
    for a, b in feet:
        c.fill(segment(*a, *b, halo), WHITE)
    c.fill(segment(*hand, *tip, 2.0 + 3.0), WHITE)
    c.fill(circle(head[0], head[1], head[2] + halo / 2), WHITE)

    # The pointer stick: a thin rod that ends in a small rounded tip.
    c.fill(segment(*hand, *tip, 2.0), BLACK)
    c.fill(circle(*tip, 2.2), BLACK)
    for line in body_lines:
        c.fill(polyline(line, stroke), BLACK)
    for a, b in feet:
        c.fill(segment(*a, *b, stroke), BLACK)
    c.fill(circle(*hand, 3.2), BLACK)

    # Head: outlined, white inside, with a friendly face looking at the pointer.
    hx, hy, hr = head
    c.fill(circle(hx, hy, hr + stroke / 2), BLACK)
    c.fill(circle(hx, hy, hr - stroke / 2), WHITE)
    c.fill(circle(hx + 1, hy - 3, 1.6), BLACK)
    c.fill(circle(hx + 7, hy - 3, 1.6), BLACK)
    c.fill(arc(hx + 3, hy + 1, 5, 1.6, 30, 120), BLACK)
    return c


def generar():
    c = Canvas(24, 24)
    draw_label(c, 0, 2, 18, 17)
    draw_bars(c, [1, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 2], 2, 4, 15)
    # A round "go" badge in the corner, ringed in white so it stands off the bars.
    c.fill(circle(17, 17, 7.4), WHITE)
    c.fill(circle(17, 17, 6.4), GREEN_DARK)
    c.fill(circle(17, 17, 5.4), GREEN)
    c.fill(polygon([(15, 13.5), (21, 17), (15, 20.5)]), WHITE)
    return c


def copiar():
    c = Canvas(24, 24)
    draw_sheet(c, 2, 1, 15, 17)
    draw_sheet(c, 8, 6, 22, 23, lines=False)
    # A small landscape on the front sheet: the picture being copied.
    c.fill(rect(10, 11, 20, 20), SKY)
    c.fill(circle(17.5, 13.5, 1.6), YELLOW)
    c.fill(polygon([(10, 20), (10, 17), (13, 14), (16, 17.5), (18, 16), (20, 18), (20, 20)]), GREEN)
    return c


def copy_sheets16():
    c = Canvas(16, 16)
    draw_sheet(c, 1, 0, 10, 11)
    draw_sheet(c, 5, 4, 15, 16)
    return c


def colores():
    c = Canvas(48, 16)
    for i, colour in enumerate(BAR_SWATCHES):
        x = 2 + i * 12
        c.fill(rect(x, 3, x + 10, 13), GREY_DARK)
        c.fill(rect(x + 1, 4, x + 9, 12), colour)
    return c


def colores16():
    c = Canvas(16, 16)
    for i, colour in enumerate(BAR_SWATCHES):
        x = 1 + (i % 2) * 8
        y = 1 + (i // 2) * 8
        c.fill(rect(x, y, x + 6, y + 6), GREY_DARK)
        c.fill(rect(x + 1, y + 1, x + 5, y + 5), colour)
    return c


def generar16():
    c = Canvas(16, 16)
    draw_label(c, 0, 2, 16, 14)
    draw_bars(c, [1, 1, 2, 1, 1, 1, 1, 2, 2], 2, 4, 12)
    return c


def floppy(c, x0=1, y0=1, size=14):
    x1, y1 = x0 + size, y0 + size
    c.fill(polygon([(x0, y0), (x1 - 2, y0), (x1, y0 + 2), (x1, y1), (x0, y1)]), BLUE_DARK)
    c.fill(polygon([(x0 + 1, y0 + 1), (x1 - 2.4, y0 + 1), (x1 - 1, y0 + 2.4), (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)]), BLUE)
    # Metal shutter with its window, and the paper label.
    c.fill(rect(x0 + 3, y0, x1 - 3, y0 + 5), GREY_LIGHT)
    c.fill(rect(x1 - 6, y0 + 1, x1 - 4, y0 + 4), GREY_DARK)
    c.fill(rect(x0 + 2, y0 + 7, x1 - 2, y1), WHITE)
    for y in (y0 + 9, y0 + 11):
        c.fill(rect(x0 + 3, y, x1 - 3, y + 1), PAPER_LINE)


def guardar16():
    c = Canvas(16, 16)
    floppy(c)
    return c


def guardarcomo16():
    c = Canvas(16, 16)
    floppy(c, 0, 0, 13)
    # A pencil writing towards the lower left.
    back, front = (15.2, 6.8), (9.6, 12.4)
    point = (7.2, 14.8)
    c.fill(segment(*back, *front, 5.6, round_caps=False), WHITE)
    c.fill(polygon([(8.0, 10.6), (11.4, 14.0), (6.0, 16.0)]), WHITE)
    c.fill(segment(*back, *front, 4.0, round_caps=False), BROWN_DARK)
    c.fill(segment(*back, *front, 2.2, round_caps=False), YELLOW)
    c.fill(polygon([(8.2, 11.0), (11.0, 13.8), point]), (238, 200, 150))
    c.fill(polygon([(7.6, 13.2), (8.8, 14.4), (6.8, 15.2)]), INK)
    c.fill(segment(15.2, 6.8, 14.2, 7.8, 4.0, round_caps=False), RED)
    return c


def salir16():
    c = Canvas(16, 16)
    # Door frame, the dark doorway and the door swung open towards us.
    c.fill(rect(2, 1, 11, 15), GREY_DARK)
    c.fill(rect(3, 2, 10, 15), (40, 40, 48))
    c.fill(polygon([(3, 2), (7, 3.5), (7, 16), (3, 15)]), BROWN)
    c.fill(polygon([(3, 2), (7, 3.5), (7, 4.5), (3, 3)]), BROWN_DARK)
    c.fill(rect(5, 9, 6, 10), YELLOW)
    # The way out.
    c.fill(polygon([(7, 6.5), (11, 6.5), (11, 4), (15.5, 8), (11, 12), (11, 9.5), (7, 9.5)]), GREEN_DARK)
    c.fill(polygon([(8, 7.5), (12, 7.5), (12, 6.2), (14.2, 8), (12, 9.8), (12, 8.5), (8, 8.5)]), GREEN)
    return c


def bitmap16():
    c = Canvas(16, 16)
    c.fill(rect(0, 2, 16, 14), GREY_DARK)
    c.fill(rect(1, 3, 15, 13), SKY)
    c.fill(circle(11.5, 6, 1.8), YELLOW)
    c.fill(polygon([(1, 13), (1, 10), (5, 6), (9, 10.5), (11, 9), (15, 12), (15, 13)]), GREEN)
    return c


def vector_shapes(c):
    c.fill(rect(7, 1, 15, 10), GREEN_DARK)
    c.fill(rect(8, 2, 14, 9), (110, 200, 110))
    c.fill(circle(5, 5.5, 4.5), BLUE_DARK)
    c.fill(circle(5, 5.5, 3.5), BLUE_LIGHT)
    c.fill(polygon([(2, 15), (8, 5.5), (14, 15)]), (150, 30, 25))
    c.fill(polygon([(3.9, 14), (8, 7.5), (12.1, 14)]), (240, 110, 90))


def metafile16():
    c = Canvas(16, 16)
    vector_shapes(c)
    return c


def metafile_sinfondo16():
    c = Canvas(16, 16)
    for j in range(4):
        for i in range(4):
            c.fill(rect(i * 4, j * 4, i * 4 + 4, j * 4 + 4), (204, 204, 204) if (i + j) % 2 else WHITE)
    vector_shapes(c)
    return c


def codigo16():
    c = Canvas(16, 16)
    for i, d in enumerate("123"):
        c.fill(pixels(DIGITS_4X7[d], 1 + i * 5, 4), BLUE_DARK)
    c.fill(rect(1, 13, 15, 14), GREY)
    return c


LETTER_A = [
    "......##......",
    ".....####.....",
    ".....####.....",
    "....##..##....",
    "....##..##....",
    "...##....##...",
    "...##....##...",
    "..##########..",
    "..##########..",
    ".##........##.",
    ".##........##.",
    "##..........##",
    "##..........##",
]


def fuente16():
    c = Canvas(16, 16)
    c.fill(pixels(LETTER_A, 1, 2), INK)
    return c


def configuracion16():
    c = Canvas(16, 16)
    # Three sliders, each knob at a different setting.
    for y, knob in ((2, 9), (7, 3), (12, 7)):
        c.fill(rect(1, y + 1, 15, y + 2), GREY_DARK)
        c.fill(rect(knob, y - 1, knob + 4, y + 4), BLUE_DARK)
        c.fill(rect(knob + 1, y, knob + 3, y + 3), BLUE_LIGHT)
    return c


def ver_datos16():
    c = Canvas(16, 16)
    c.fill(rect(0, 1, 16, 15), GREY_DARK)
    c.fill(rect(1, 2, 15, 14), WHITE)
    c.fill(rect(1, 2, 15, 5), BLUE)
    for y in (8, 11):
        c.fill(rect(1, y, 15, y + 1), GREY_LIGHT)
    for x in (5, 10):
        c.fill(rect(x, 5, x + 1, 14), GREY_LIGHT)
    return c


def guardar_datos16():
    c = Canvas(16, 16)
    cx, rx, ry = 7, 6, 2.5
    top, bottom = 3.5, 12.5
    body_out = union(ellipse(cx, top, rx, ry), rect(cx - rx, top, cx + rx, bottom), ellipse(cx, bottom, rx, ry))
    body_in = union(ellipse(cx, top, rx - 1, ry - 1), rect(cx - rx + 1, top, cx + rx - 1, bottom), ellipse(cx, bottom, rx - 1, ry - 1))
    c.fill(body_out, BLUE_DARK)
    c.fill(body_in, BLUE)
    # Bands between the stacked disks, then the lid.
    for y in (6.5, 9.5):
        c.fill(arc(cx, y - 3.6, 6.2, 1.0, 40, 140), BLUE_DARK)
    c.fill(ellipse(cx, top, rx - 1, ry - 1), BLUE_LIGHT)
    # The plus: a record is added.
    c.fill(rect(10, 8, 16, 16), WHITE)
    c.fill(rect(12, 9, 14, 15), GREEN)
    c.fill(rect(10, 11, 16, 13), GREEN)
    return c


def round_badge(c):
    c.fill(circle(8, 8, 7.6), BLUE_DARK)
    c.fill(circle(8, 8, 6.6), BLUE)


def ayuda16():
    c = Canvas(16, 16)
    round_badge(c)
    c.fill(arc(8, 6, 2.6, 2.0, 180, 90), WHITE)
    c.fill(rect(7, 8.6, 9, 10.5), WHITE)
    c.fill(rect(7, 11.5, 9, 13.5), WHITE)
    return c


def acerca16():
    c = Canvas(16, 16)
    round_badge(c)
    c.fill(rect(7, 3, 9, 5), WHITE)
    c.fill(rect(7, 6, 9, 12), WHITE)
    c.fill(rect(6, 6, 7, 7), WHITE)
    c.fill(rect(6, 12, 10, 13), WHITE)
    return c


def web16():
    c = Canvas(16, 16)
    c.fill(circle(8, 8, 7.6), BLUE_DARK)
    c.fill(circle(8, 8, 6.6), BLUE)
    # Meridians and the equator, clipped to the globe.
    globe = circle(8, 8, 6.6)[0]
    meridian = minus(ellipse(8, 8, 3.5, 7.0), ellipse(8, 8, 2.5, 6.0))
    grid = union(meridian, rect(7.5, 1, 8.5, 15), rect(1, 7.5, 15, 8.5))
    c.fill((lambda x, y: grid[0](x, y) and globe(x, y), grid[1]), SKY)
    return c


def sliders(c, x0, x1, rows, knob_w, knob_h):
    """Horizontal setting sliders: a track per row and its knob at the given place."""
    for y, knob in rows:
        c.fill(rect(x0, y, x1, y + 2), GREY_DARK)
        c.fill(rect(knob, y - knob_h // 2 + 1, knob + knob_w, y + knob_h // 2 + 1), BLUE_DARK)
        c.fill(rect(knob + 1, y - knob_h // 2 + 2, knob + knob_w - 1, y + knob_h // 2), BLUE_LIGHT)


def presets():
    """The preset dialog's banner: the symbol beside the sliders of its options."""
    c = Canvas(101, 32)
    draw_label(c, 1, 3, 35, 29)
    draw_bars(c, barcode_widths("1234", 2)[:17], 4, 6, 26)
    sliders(c, 42, 100, ((7, 80), (15, 52), (23, 68)), 6, 7)
    return c


def opciones_guardadas():
    """A sheet of saved options, for the name and delete dialogs."""
    c = Canvas(72, 80)
    c.fill(rect(12, 4, 66, 78), (0, 0, 0), alpha=0.18)
    draw_sheet(c, 8, 1, 62, 75, lines=False)
    sliders(c, 15, 55, ((16, 40), (30, 22), (44, 33)), 7, 9)
    draw_bars(c, [1, 1, 2, 1, 1, 2, 2, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1], 16, 56, 68)
    return c


def eliminar():
    """A red cross: delete."""
    c = Canvas(20, 20)
    c.fill(segment(4, 4, 16, 16, 3.6), RED)
    c.fill(segment(16, 4, 4, 16, 3.6), RED)
    return c


PICTURES_TO_DRAW = {
    "zorvane": zorvane,
    "programa": programa,
    "puntero": puntero,
    "generar": generar,
    "copiar": copiar,
    "copiar_codigo": copy_sheets16,
    "colores": colores,
    "generar16": generar16,
    "guardar16": guardar16,
    "guardarcomo16": guardarcomo16,
    "salir16": salir16,
    "copiar16": copy_sheets16,
    "bitmap16": bitmap16,
    "metafile16": metafile16,
    "metafile_sinfondo16": metafile_sinfondo16,
    "codigo16": codigo16,
    "colores16": colores16,
    "fuente16": fuente16,
    "configuracion16": configuracion16,
    "ver_datos16": ver_datos16,
    "guardar_datos16": guardar_datos16,
    "ayuda16": ayuda16,
    "web16": web16,
    "acerca16": acerca16,
    "presets": presets,
    "opciones_guardadas": opciones_guardadas,
    "eliminar": eliminar,
}


def qrc_text(names):
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/pictures">']
    lines += [f'    <file alias="{n}.png">pictures/{n}.png</file>' for n in names]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES_TO_DRAW.items():
        (PICTURES / f"{name}.png").write_bytes(draw().png())
    QRC.write_text(qrc_text(PICTURES_TO_DRAW))


if __name__ == "__main__":
    main()
