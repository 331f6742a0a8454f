"""Decodes the PNG writer's files with nothing but Python's zlib and struct,
and compares their pixels with the pixels the writer was given.

Usage: png_decode_check.py PNG_TEST_FILES_PROGRAM WORK_DIR
"""
import os
import struct
import subprocess
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    if data[:8] != SIGNATURE:
        raise ValueError("no PNG signature")
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError("bad CRC in %r" % kind)
        yield kind, body
        at += 12 + length
    if at != len(data):
        raise ValueError("file ends inside a chunk")


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(path):
    """Width, height and the R, G, B bytes of an 8-bit RGB PNG file."""
    with open(path, "rb") as f:
        found = list(chunks(f.read()))
    kinds = [k for k, _ in found]
    if kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or set(kinds[1:-1]) != {b"IDAT"}:
        raise ValueError("chunks in the wrong order: %r" % kinds)
    width, height, depth, colour, method, filtering, interlace = struct.unpack(">IIBBBBB", found[0][1])
    if (depth, colour, method, filtering, interlace) != (8, 2, 0, 0, 0):
        raise ValueError("not plain 8-bit RGB")
    # decompress() checks the Adler-32 and rejects a stream cut short; the
    # object form also shows data after the stream's end.
    inflater = zlib.decompressobj()
    raw = inflater.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    if not inflater.eof or inflater.unused_data:
        raise ValueError("image data does not end where the stream ends")
    stride = width * 3
    if len(raw) != height * (stride + 1):
        raise ValueError("image data of %d bytes, not %d" % (len(raw), height * (stride + 1)))
    pixels = bytearray()
    above = bytearray(stride)
    for r in range(height):
        kind = raw[r * (stride + 1)]
        row = bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 3] if i >= 3 else 0
            corner = above[i - 3] if i >= 3 else 0
            predict = {0: 0, 1: left, 2: above[i], 3: (left + above[i]) // 2,
                       4: paeth(left, above[i], corner)}[kind]
            row[i] = (row[i] + predict) & 0xFF
        pixels += row
        above = row
    return width, height, bytes(pixels)


def main(program, work_dir):
    failures = 0
    for threads in (1, 2, 3, 16):
        out = os.path.join(work_dir, "threads_%d" % threads)
        os.makedirs(out, exist_ok=True)
        listing = subprocess.run([program, out, str(threads)], check=True, capture_output=True, text=True).stdout
        for line in listing.split("\n"):
            if not line:
                continue
            name, width, height = line.split()
            with open(os.path.join(out, name + ".rgb"), "rb") as f:
                expected = f.read()
            try:
                got = decode(os.path.join(out, name + ".png"))
                if got != (int(width), int(height), expected):
                    raise ValueError("pixels differ")
            except (ValueError, zlib.error, struct.error) as error:
                print("%s, %d threads: %s" % (name, threads, error))
                failures += 1
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
