"""Writes fields in the layout fuzz_reader.h reads (little-endian, from the front)."""
import os
import struct


def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v)


def i32(v):
    return struct.pack("<i", v)


def int_(v, lo, hi):
    """An int for FuzzReader::Int(lo, hi): one byte in range, else 255 and four bytes."""
    if lo <= v <= hi and v - lo < 255:
        return u8(v - lo)
    return u8(255) + i32(v)


def within(v, lo):
    """An int for FuzzReader::IntWithin(lo, hi): two bytes."""
    return u16(v - lo)


_SPECIAL = {"nan": 0, "inf": 1, "-inf": 2, "blank": 3}


def value(v):
    """A double for FuzzReader::Value(): a special name, a quarter step, or raw bytes."""
    if isinstance(v, str):
        return u8(_SPECIAL[v])
    q = v * 4
    if q == int(q) and -27 <= v <= 22.75:
        return u8(108 + int(q))
    return u8(255) + struct.pack("<d", v)


def string(s):
    b = s.encode("latin-1")
    return u8(len(b)) + b


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
