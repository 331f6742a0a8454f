#!/usr/bin/env python3
"""Writes the seed corpus of legend_axes_fuzzer into corpus/ beside this file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from seed_writer import i32, int_, string, u8, u16, value, within, write  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
LEFT, RIGHT, TOP, BOTTOM = 3, 4, 5, 6
NAMES = {LEFT: 0, RIGHT: 1, TOP: 2, BOTTOM: 3}


def start(w, h, lim):
    return u16(w) + u16(h) + b"".join(value(v) for v in lim)


def scale(sub, *fields):
    return u8(0) + u8(sub) + b"".join(fields)


def axis(sub, side, *fields):
    return u8(3) + u8(sub) + (int_(side, 2, 7) if sub else b"") + b"".join(fields)


def add(side):
    return u8(3) + u8(0) + u8(NAMES[side]) + u8(1)


def text(s):
    return string(s) + u8(1)


def draw(which):
    return u8(6) + u8(which)


def legend(count, lower, upper, places, suffix):
    return (scale(0) + scale(1, int_(count, -2, 300)) + scale(8, value(lower), value(upper))
            + scale(4, int_(places, -3, 40)) + scale(7, text(suffix)) + scale(9, i32(0xFF0000), i32(0x0000FF)))


def main():
    write(OUT, "legend_and_axes", start(400, 300, (0, 0, 100, 50)) + legend(10, 0, 100, 1, " m")
          + add(LEFT) + add(BOTTOM) + axis(8, LEFT, text("Depth")) + axis(8, BOTTOM, text("Distance"))
          + axis(12, 0) + draw(0) + draw(2))
    write(OUT, "manual_ticks", start(300, 200, (-5, -5, 5, 5)) + add(TOP) + add(RIGHT)
          + axis(2, TOP, int_(0, -1, 2)) + axis(7, TOP, value(-5), value(2.5), int_(5, -2, 60))
          + axis(1, RIGHT, int_(0, -1, 2)) + axis(3, RIGHT, int_(3, -3, 40)) + axis(6, RIGHT, int_(1, -1, 2))
          + draw(1))
    write(OUT, "boundaries_values", start(200, 400, (0, 0, 1, 1)) + legend(5, -1, 1, 2, "")
          + scale(10, int_(1, -1, 2)) + scale(3, int_(2, -2, 300), value(0.125))
          + scale(2, int_(4, -2, 300), i32(0x00FF00)) + scale(6, within(30, -200)) + draw(2))
    write(OUT, "faces_and_titles", start(250, 250, (1e6, 1e6, 1e6 + 1, 1e6 + 2)) + add(LEFT)
          + axis(4, LEFT, text("NoSuchFace")) + axis(10, LEFT, text("DejaVu Sans"))
          + axis(11, LEFT, within(40, -200)) + axis(9, LEFT, i32(0x808080)) + axis(5, LEFT, within(9, -200))
          + scale(0) + scale(5, text("")) + draw(0) + draw(2))
    write(OUT, "degenerate_limits", start(120, 80, ("nan", 0, "inf", 0)) + legend(0, "nan", "nan", 40, "%n")
          + add(BOTTOM) + axis(7, BOTTOM, value(0), value(0), int_(60, -2, 60)) + draw(0)
          + u8(7) + value(3) + value(3) + value(3) + value(3) + int_(1, -1, 2) + draw(2))
    write(OUT, "tiny_surface", start(1, 1, (0, 0, 1, 1)) + legend(300, 0, 1, -3, " very long suffix")
          + add(LEFT) + add(RIGHT) + add(TOP) + add(BOTTOM) + draw(0) + draw(2))


if __name__ == "__main__":
    main()
