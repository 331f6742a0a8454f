#!/usr/bin/env python3
"""Writes the seed corpus of grid_fuzzer into corpus/ beside this file."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from seed_writer import int_, u8, value, write  # noqa: E402

USE_VALIDITY, PER_NODE, SECOND, SKIP_GRID = 1, 2, 4, 8
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def grid(flags, nx, ny, z, levels, valid=None, x=(0, 1), y=(0, 1), repeat=None):
    """x, y: (start, step), or a list of positions when flags has PER_NODE."""
    out = u8(flags) + int_(nx, -2, 48) + int_(ny, -2, 48)
    for axis, n in ((x, nx), (y, ny)):
        out += b"".join(value(v) for v in (axis if flags & PER_NODE else axis[:2]))
    for i, v in enumerate(z):
        if repeat and repeat[i] and i > 0:
            out += u8(0)  # same value as the node before
        else:
            out += u8(1) + value(v)
    out += bytes((f & 0xFF) for f in (valid or [1] * (nx * ny)))
    out += int_(len(levels), -2, 40) + b"".join(value(v) for v in levels)
    return out


def main():
    write(OUT, "ramp_3x3", grid(0, 3, 3, range(9), [2, 4, 6]))
    write(OUT, "blanks_5x4", grid(USE_VALIDITY, 5, 4,
                                  [1, 2, 3, 2, 1, 2, "nan", 4, 3, 2, 3, 4, "blank", 4, 3, 2, 3, 4, 3, 2],
                                  [1.5, 2.5, 3.5], valid=[1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1,
                                                          1, 1, 1, 1, 1]))
    write(OUT, "flat_4x4", grid(0, 4, 4, [1] * 16, [1, 0.5, 1.5], repeat=[1] * 16))
    write(OUT, "infinities_3x3", grid(0, 3, 3, [0, "inf", 0, "-inf", 1, 2, 0, 1, "nan"], [0.5, 1.5]))
    write(OUT, "uneven_positions_4x3", grid(PER_NODE | SECOND, 4, 3, [0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 5],
                                            [1.25, 2.5, 3.75, 2.5], x=[0, 0.25, 5, 5.5], y=[-2, 0, 0]))
    saddle = [math.cos(i * 0.8) * math.sin(j * 0.8) * 8 // 1 / 4 for j in range(8) for i in range(8)]
    write(OUT, "saddle_8x8", grid(SECOND, 8, 8, saddle, [-1, -0.5, 0, 0.5, 1], x=(-4, 1), y=(10, -1)))
    write(OUT, "empty_sizes", grid(0, 0, 3, [], [1]))
    write(OUT, "one_column", grid(0, 1, 5, range(5), [2]))
    write(OUT, "huge_size", u8(0) + int_(1 << 30, -2, 48) + int_(1 << 30, -2, 48) + int_(1, -2, 40) + value(1))
    write(OUT, "no_levels", grid(0, 3, 3, range(9), []))
    write(OUT, "negative_levels", grid(0, 3, 3, range(9), [])[:-1] + int_(-1, -2, 40))
    write(OUT, "no_grid", u8(SKIP_GRID) + int_(3, -2, 48) + int_(3, -2, 48) + int_(2, -2, 40) + value(1) + value(2))


if __name__ == "__main__":
    main()
