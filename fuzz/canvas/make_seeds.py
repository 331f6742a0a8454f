#!/usr/bin/env python3
"""Writes the seed corpus of canvas_fuzzer into corpus/ beside this file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from seed_writer import i32, int_, string, u8, u16, value, within, write  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def surface(w, h):
    return u16(w + 2) + u16(h + 2)


def limits(a, b, c, d):
    return u8(0) + value(a) + value(b) + value(c) + value(d)


def margins(l, t, r, b):
    return u8(1) + b"".join(int_(v, -64, 256) for v in (l, t, r, b))


def font(color, height, face):
    return u8(4) + i32(color) + within(height, -200) + string(face) + u8(1)


def labels(first, spacing, level, suffix, transparent):
    return (u8(5) + int_(first, -10, 400) + int_(spacing, -10, 400) + value(level) + string(suffix) + u8(1)
            + int_(transparent, -1, 2))


def walk(op, start, scale, steps):
    """op 6: contour line, op 7: polygon; steps are (dx, dy) in units of scale."""
    out = u8(op) + int_(len(steps), -2, 256) + u8(0) + value(start[0]) + value(start[1]) + value(scale)
    return out + b"".join(u8(dx & 0xFF) + u8(dy & 0xFF) for dx, dy in steps)


def points(op, xs, ys):
    out = u8(op) + int_(len(xs), -2, 256) + u8(1)
    return out + b"".join(value(x) + value(y) for x, y in zip(xs, ys))


def main():
    wave = [(4, (i % 8) - 4) for i in range(40)]
    write(OUT, "labelled_line", surface(200, 150) + limits(0, 0, 10, 10) + font(0, 14, "Arial")
          + labels(20, 80, 5, " m", 1) + walk(6, (0.5, 5), 0.0625, wave))
    write(OUT, "colour_polygon", surface(120, 90) + limits(-1, -1, 1, 1) + u8(10) + int_(8, -2, 40)
          + int_(3, -4, 44) + points(7, [-0.5, 0.5, 0.75, 0, -0.75], [-0.5, -0.5, 0.25, 0.75, 0.25]))
    write(OUT, "filled_grid_layer", surface(64, 64) + limits(0, 0, 3, 3) + u8(11) + u8(1)
          + u8(12) + u8(2) + u8(2) + b"".join(value(v) for v in (0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6))
          + value(1.5) + value(3) + value(4.5) + u8(2) + u8(11) + u8(0) + int_(128, -10, 300))
    write(OUT, "margins_and_inverted", surface(100, 80) + margins(60, 50, 60, 50) + limits(10, 10, 0, 0)
          + u8(2) + int_(1, -1, 2) + walk(6, (1, 1), 0.25, [(3, 2)] * 20))
    write(OUT, "nan_limits", surface(50, 50) + limits("nan", 0, "inf", 1) + points(6, [0, 1, 2], [0, 1, "nan"])
          + u8(8) + value("inf") + value(-1e300) + i32(-2**31) + i32(2**31 - 1))
    write(OUT, "zero_surface", surface(0, 0) + limits(0, 0, 1, 1) + walk(6, (0, 0), 0.25, [(1, 1)] * 8)
          + u8(9) + u8(13) + u16(2) + u16(302) + u8(9) + walk(7, (0, 0), 0.25, [(2, 0), (0, 2), (-2, 0)]))
    write(OUT, "wide_line_faces", surface(300, 200) + limits(0, 0, 1, 1) + u8(3) + i32(0xFF) + int_(12, -2, 16)
          + font(0x00FF00, 60, "NoSuchFace") + labels(0, 0, 0.125, "%s%n", 0) + walk(6, (0.1, 0.1), 0.01, wave))


if __name__ == "__main__":
    main()
