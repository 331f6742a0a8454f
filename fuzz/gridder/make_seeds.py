#!/usr/bin/env python3
"""Writes the seed corpus of gridder_fuzzer into corpus/ beside this file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from seed_writer import int_, u8, value, write  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
TO_THE_END, CANCEL, DELETE = 0, 210, 240
K, POWER, RADIUS, TOLERANCE, PLATEAU, MISSING = 1, 2, 4, 8, 16, 32


def samples(xs, ys, zs, weights=None):
    out = int_(len(xs), -2, 200) + u8(1 if weights else 0)
    for column in (xs, ys, zs) + ((weights,) if weights else ()):
        out += b"".join(value(v) for v in column)
    return out


def regular_grid(nx, ny, x0, dx, y0, dy, validity=None):
    out = int_(nx, -2, 40) + int_(ny, -2, 40)
    out += u8(0) + value(x0) + value(dx) + u8(0) + value(y0) + value(dy)
    out += bytes(f & 0xFF for f in (validity or [1] * (nx * ny))) + u8(1 if validity else 0)
    return out


def parameters(**given):
    flags = 0
    out = b""
    for name, bit in (("k", K), ("power", POWER), ("radius", RADIUS), ("tolerance", TOLERANCE),
                      ("plateau", PLATEAU), ("missing", MISSING)):
        if name in given:
            flags |= bit
            out += int_(given[name], -2, 202) if name == "k" else value(given[name])
    return u8(flags) + out


def main():
    xs, ys, zs = [0, 4, 0, 4, 2], [0, 0, 4, 4, 2], [1, 2, 3, 4, 10]
    write(OUT, "five_samples", samples(xs, ys, zs) + regular_grid(5, 5, 0, 1, 0, 1) + parameters() + u8(TO_THE_END))
    write(OUT, "weights_validity", samples(xs, ys, zs, [1, 2, 0.5, 0, 4])
          + regular_grid(4, 3, -1, 2, -1, 3, [1, 0, 1, -1, 1, 1, 1, 0, 1, 1, 1, 1])
          + parameters(k=3, power=3, radius=5, missing="blank") + u8(TO_THE_END))
    write(OUT, "plateau_tolerance", samples(xs, ys, zs) + regular_grid(6, 6, 0, 0.75, 0, 0.75)
          + parameters(plateau=1, tolerance=0.5, power=0) + u8(TO_THE_END))
    write(OUT, "special_samples", samples([0, "nan", 1, "inf", 2], [0, 1, "-inf", 1, 2], [1, 2, "nan", "blank", 5])
          + regular_grid(3, 3, 0, 1, 0, 1) + parameters(k=-1, power="nan", radius="inf") + u8(TO_THE_END))
    write(OUT, "duplicate_samples", samples([1, 1, 1], [1, 1, 1], [1, 2, 3]) + regular_grid(3, 2, 1, 0, 1, 0)
          + parameters(k=2, radius=0) + u8(TO_THE_END))
    write(OUT, "cancelled", samples(xs, ys, zs) + regular_grid(40, 40, 0, 0.1, 0, 0.1) + parameters() + u8(CANCEL))
    write(OUT, "deleted_under_way", samples(xs, ys, zs) + regular_grid(40, 40, 0, 0.1, 0, 0.1) + parameters()
          + u8(DELETE))
    write(OUT, "no_samples", samples([], [], []) + regular_grid(2, 2, 0, 1, 0, 1) + parameters() + u8(TO_THE_END))
    write(OUT, "huge_counts", int_(1 << 30, -2, 200) + u8(0) + int_(1 << 20, -2, 40) + int_(1 << 20, -2, 40)
          + parameters(k=1 << 30) + u8(TO_THE_END))


if __name__ == "__main__":
    main()
