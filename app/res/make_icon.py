#!/usr/bin/env python3
"""Draws icon 128 (a fraction chalked on a slate) and writes vestro.ico with
its thirteen images (16, 24, 32, 48 px in 16 colours, 256 colours and 32-bit
colour; 256 px in 32-bit colour) and the PNG sizes of the desktop icon.
Run at authoring time; the outputs are committed. Standard library only."""
import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

FRAME = (150, 96, 52)
FRAME_DARK = (110, 68, 34)
SLATE = (38, 74, 62)
CHALK = (244, 244, 232)

# Chalk strokes in unit coordinates: the numeral 1, the bar, the numeral 2.
STROKES = [
    [(0.44, 0.27), (0.51, 0.21), (0.51, 0.43)],
    [(0.29, 0.51), (0.71, 0.51)],
    [(0.41, 0.64), (0.45, 0.60), (0.52, 0.59), (0.58, 0.62), (0.59, 0.67),
     (0.56, 0.72), (0.41, 0.82), (0.61, 0.82)],
]


def seg_dist(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def rounded_inside(px, py, inset, radius):
    lo, hi = inset, 1.0 - inset
    if px < lo or px > hi or py < lo or py > hi:
        return False
    cx = min(max(px, lo + radius), hi - radius)
    cy = min(max(py, lo + radius), hi - radius)
    return math.hypot(px - cx, py - cy) <= radius


def sample(px, py, size):
    """RGBA of one point of the picture."""
    if not rounded_inside(px, py, 0.03, 0.12):
        return None
    if not rounded_inside(px, py, 0.13, 0.04):
        return FRAME_DARK if rounded_inside(px, py, 0.03, 0.12) and not rounded_inside(px, py, 0.05, 0.11) else FRAME
    half = max(0.032, 0.75 / size)
    for stroke in STROKES:
        for a, b in zip(stroke, stroke[1:]):
            if seg_dist(px, py, a, b) <= half:
                return CHALK
    return SLATE


def render(size):
    """size x size RGBA rows, 4x4 supersampled."""
    n = 4
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = sample((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size, size)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            a = acc[3] // (n * n)
            if acc[3]:
                k = acc[3] / 255
                row.append((round(acc[0] / k), round(acc[1] / k), round(acc[2] / k), a))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
PALETTE256 = VGA16 + [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)] \
    + [(8 + 10 * i,) * 3 for i in range(24)]


def nearest(palette, c):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][k] - c[k]) ** 2 for k in range(3)))


def bmp_entry(rows, bpp):
    size = len(rows)
    palette = VGA16 if bpp == 4 else PALETTE256 if bpp == 8 else []
    xor = bytearray()
    stride = ((size * bpp + 31) // 32) * 4
    for row in reversed(rows):
        line = bytearray()
        if bpp == 32:
            for r, g, b, a in row:
                line += bytes((b, g, r, a))
        else:
            idx = [nearest(palette, p) if p[3] >= 128 else 0 for p in row]
            if bpp == 8:
                line += bytes(idx)
            else:
                for i in range(0, size, 2):
                    hi = idx[i]
                    lo = idx[i + 1] if i + 1 < size else 0
                    line.append((hi << 4) | lo)
        line += bytes(stride - len(line))
        xor += line
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            if p[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bpp, 0, len(xor) + len(mask),
                         0, 0, len(palette), 0)
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + pal + bytes(xor) + bytes(mask)


def png(rows):
    size = len(rows)
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in rows)

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    pictures = {s: render(s) for s in (16, 24, 32, 48, 64, 128, 256)}
    entries = []
    for bpp in (4, 8, 32):
        for s in (16, 24, 32, 48):
            entries.append((s, bpp, bmp_entry(pictures[s], bpp)))
    entries.append((256, 32, png(pictures[256])))
    out = bytearray(struct.pack('<HHH', 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for s, bpp, data in entries:
        colors = 16 if bpp == 4 else 0
        out += struct.pack('<BBBBHHII', s % 256, s % 256, colors, 0, 1, bpp, len(data), offset)
        offset += len(data)
    for _, _, data in entries:
        out += data
    (HERE / 'vestro.ico').write_bytes(bytes(out))
    for s in (16, 24, 32, 48, 64, 128, 256):
        (HERE / 'icons' / f'vestro-{s}.png').write_bytes(png(pictures[s]))


if __name__ == '__main__':
    main()
