#!/usr/bin/env python3
"""Draws the application icon, a white cup with steam on a blue disc, and writes it as a
.ico with one 32 x 32 image at 24 bits per pixel (transparency through the AND mask).

    python3 scripts/make-icon.py app/kestrune.ico
"""
import math
import struct
import sys

SIZE = 32
BLUE = (0x1f, 0x5f, 0xb4)
WHITE = (0xff, 0xff, 0xff)
ORANGE = (0xf0, 0x8c, 0x1e)


def pixel(x, y):
    """Colour of the pixel at x, y (top-down), or None where the icon is transparent."""
    cx = cy = 15.5
    if math.hypot(x - cx, y - cy) > 15.5:
        return None
    # Cup body: a bowl from row 15 to 25, narrowing towards the bottom.
    if 15 <= y <= 25:
        inset = (y - 15) // 3
        if 8 + inset <= x <= 20 - inset:
            return WHITE
        # Handle: a ring to the right of the body.
        if 17 <= y <= 22 and math.hypot(x - 21, y - 19.5) <= 3.2 and math.hypot(x - 21, y - 19.5) >= 1.6:
            return WHITE
    # Saucer.
    if y == 27 and 6 <= x <= 23:
        return WHITE
    # Steam: two wavy orange strands above the cup.
    for base in (11, 16):
        if 5 <= y <= 13 and round(base + 1.5 * math.sin((y - 5) / 2.0)) == x:
            return ORANGE
    return BLUE


def ico():
    xor_rows = []
    and_rows = []
    for y in reversed(range(SIZE)):  # bitmaps in an .ico are stored bottom-up
        row = b""
        mask = 0
        for x in range(SIZE):
            colour = pixel(x, y)
            if colour is None:
                row += b"\0\0\0"
                mask |= 1 << (SIZE - 1 - x)
            else:
                r, g, b = colour
                row += bytes((b, g, r))
        xor_rows.append(row)  # 96 bytes, already a multiple of 4
        and_rows.append(struct.pack(">I", mask))
    image = (struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0, 0, 0, 0, 0, 0)
             + b"".join(xor_rows) + b"".join(and_rows))
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 6 + 16)
    return header + entry + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(ico())
