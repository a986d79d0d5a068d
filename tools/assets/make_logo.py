"""Draws the logo, a cube with its lid lifted, as a PNG with a transparent ground."""

import struct
import sys
import zlib
from pathlib import Path

SIZE = 256
SUBSAMPLES = (0.125, 0.375, 0.625, 0.875)

# Convex faces in pixels, each with its colour.
FACES = [
    ([(128, 10), (226, 62), (128, 114), (30, 62)], (0x7F, 0xAA, 0xFF)),
    ([(26, 86), (121, 136), (121, 248), (26, 196)], (0x25, 0x63, 0xEB)),
    ([(135, 136), (230, 86), (230, 196), (135, 248)], (0x1E, 0x3A, 0x8A)),
]


def span(corners, y):
    """Where a horizontal line enters and leaves a face."""
    edges = zip(corners, corners[1:] + corners[:1])
    crossings = [x0 + (x1 - x0) * (y - y0) / (y1 - y0) for (x0, y0), (x1, y1) in edges if min(y0, y1) <= y < max(y0, y1)]
    return (min(crossings), max(crossings)) if crossings else (0, 0)


def row(y):
    pixels = [(255, 255, 255, 0)] * SIZE
    for corners, colour in FACES:
        spans = [span(corners, y + offset) for offset in SUBSAMPLES]
        for x in range(SIZE):
            cover = sum(max(0, min(right, x + 1) - max(left, x)) for left, right in spans) / len(spans)
            if cover:
                pixels[x] = (*colour, round(255 * cover))
    return b"\0" + b"".join(map(bytes, pixels))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(b"".join(map(row, range(SIZE))))) + chunk(b"IEND", b""))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
