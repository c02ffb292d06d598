#!/usr/bin/env python3
"""Writes ../root.ico: the generated application's icon, a 32x32 and a 16x16 image in the
16-colour standard palette (4 bits per pixel with an AND mask), as an .ico file holds them.

Run it again only to change the picture; its output is committed beside the templates."""

import os
import struct

# The 16 colours of the standard palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GREY, RED, WHITE, MAGENTA = 0, 4, 7, 8, 9, 15, 13


def picture(size):
    """A small skinned window: dark outline, navy title bar with a red close box, silver body
    with a magenta stripe. None marks a transparent pixel."""
    s = size / 32.0
    px = [[None] * size for _ in range(size)]
    left, top, right, bottom = round(2 * s), round(4 * s), size - 1 - round(2 * s), size - 1 - round(3 * s)
    bar = top + max(2, round(6 * s))
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (top, bottom)
            if edge:
                px[y][x] = BLACK
            elif y < bar:
                px[y][x] = NAVY
            elif y == bar:
                px[y][x] = GREY
            else:
                px[y][x] = SILVER
    box = max(1, round(4 * s))
    for y in range(top + 1 + (bar - top - 1 - box) // 2, top + 1 + (bar - top - 1 - box) // 2 + box):
        for x in range(right - 1 - box, right - 1):
            px[y][x] = RED
    stripe = bar + max(2, round(5 * s))
    for y in range(stripe, stripe + max(1, round(3 * s))):
        for x in range(left + max(1, round(3 * s)), right - max(1, round(3 * s)) + 1):
            if y < bottom:
                px[y][x] = MAGENTA
    for y in range(stripe + max(2, round(6 * s)), bottom - max(1, round(2 * s))):
        for x in range(left + max(1, round(3 * s)), left + max(2, round(14 * s))):
            px[y][x] = WHITE
    return px


def image(size):
    px = picture(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    xor_row = ((size * 4 + 31) // 32) * 4
    and_row = ((size + 31) // 32) * 4
    xor = b''
    mask = b''
    for y in reversed(range(size)):  # bottom-up rows
        row = bytearray(xor_row)
        bits = bytearray(and_row)
        for x in range(size):
            c = px[y][x]
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
                c = 0
            row[x // 2] |= c << (4 if x % 2 == 0 else 0)
        xor += bytes(row)
        mask += bytes(bits)
    return header + palette + xor + mask


def main():
    images = [image(32), image(16)]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'root.ico')
    with open(target, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main()
