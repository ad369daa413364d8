#!/usr/bin/env python3
"""Writes toolbox.bmp: the 16 x 15, 16-colour toolbox picture of the Tavoline control.

A grey frame holding a blue banner strip with a yellow play mark: an animated picture.
Run it from this folder when the picture changes; the BMP is committed beside it.
"""
import struct

# The standard 16-colour palette, as (R, G, B).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# One character per pixel, top row first: index into PALETTE in hexadecimal.
ROWS = [
    "7777777777777777",
    "7888888888888887",
    "78FFFFFFFFFFFF07",
    "78F4444444444F07",
    "78F44B4444444F07",
    "78F44BB444444F07",
    "78F44BBB44444F07",
    "78F44BBBB4444F07",
    "78F44BBB44444F07",
    "78F44BB444444F07",
    "78F44B4444444F07",
    "78F4444444444F07",
    "78FFFFFFFFFFFF07",
    "7800000000000007",
    "7777777777777777",
]

WIDTH, HEIGHT = 16, 15


def main():
    assert len(ROWS) == HEIGHT and all(len(r) == WIDTH for r in ROWS)
    row_bytes = (WIDTH * 4 + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(ROWS):  # bottom-up
        data = bytearray()
        for i in range(0, WIDTH, 2):
            data.append(int(row[i], 16) << 4 | int(row[i + 1], 16))
        data.extend(b"\0" * (row_bytes - len(data)))
        pixels += data
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(pixels), 3780, 3780, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open("toolbox.bmp", "wb") as f:
        f.write(header + info + palette + pixels)


if __name__ == "__main__":
    main()
