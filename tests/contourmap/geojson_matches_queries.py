"""The GeoJSON file of the built contourmap parses, and its features hold
exactly the vertices, levels and band numbers that isolith's query exports
return for the same grid and levels. Like contourmap, the check traces a
floor level at the grid minimum first, whose polygons are band 0 and whose
isoline pieces are not written; polygons below the floor are the grid's holes
and carry band -1.

Usage: geojson_matches_queries.py CONTOURMAP LIBISOLITH
"""
import ctypes
import json
import math
import os
import subprocess
import sys
import tempfile

NX, NY, X0, Y0, CELL = 14, 10, 100.0, 200.0, 5.0
LEVELS = [20.0, 40.0, 60.0, 80.0]
NODATA = -9999.0


def node_value(i, j):
    if (i < 3 and j > 6) or (6 <= i <= 7 and 4 <= j <= 5):  # a corner and a hole without data
        return NODATA
    return 50.0 + 40.0 * math.sin(i / 2.5) * math.cos(j / 3.0)


def write_asc(path):
    with open(path, "w") as out:
        out.write(f"ncols {NX}\nnrows {NY}\nxllcenter {X0}\nyllcenter {Y0}\ncellsize {CELL}\n")
        out.write(f"NODATA_value {NODATA}\n")
        for j in reversed(range(NY)):  # northern row first
            out.write(" ".join(repr(node_value(i, j)) for i in range(NX)) + "\n")


def query_results(library):
    lib = ctypes.CDLL(library)
    dp, ip = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int)
    lib.ContourSetGridEx.argtypes = [ctypes.c_int, ctypes.c_int, dp, dp, dp, ip]
    lib.ContourCalculateContours.argtypes = [ctypes.c_int, dp]
    lib.ContourGridGetMinMax.argtypes = [dp, dp]
    for name in ("LineParameter", "PolylineParameter"):
        getattr(lib, "ContourPolygonsGet" + name).argtypes = [ctypes.c_int, ip, dp]
    for name in ("ContourVertices", "PolylineVertices"):
        getattr(lib, "ContourPolygonsGet" + name).argtypes = [ctypes.c_int, ip, dp, dp]
    xs = (ctypes.c_double * NX)(*[X0 + i * CELL for i in range(NX)])
    ys = (ctypes.c_double * NY)(*[Y0 + j * CELL for j in range(NY)])
    values = [node_value(i, j) for j in range(NY) for i in range(NX)]
    zs = (ctypes.c_double * len(values))(*[0.0 if v == NODATA else v for v in values])
    valid = (ctypes.c_int * len(values))(*[0 if v == NODATA else 1 for v in values])
    assert lib.ContourCreate() == 0
    assert lib.ContourSetGridEx(NX, NY, xs, ys, zs, valid) == 0
    minimum, maximum = ctypes.c_double(), ctypes.c_double()
    assert lib.ContourGridGetMinMax(ctypes.byref(minimum), ctypes.byref(maximum)) == 0
    assert minimum.value < LEVELS[0]
    traced = [minimum.value] + LEVELS
    levels = (ctypes.c_double * len(traced))(*traced)
    assert lib.ContourCalculateContours(len(traced), levels) >= 0

    def read(parameter, vertices, index):
        count, level = ctypes.c_int(), ctypes.c_double()
        assert parameter(index, ctypes.byref(count), ctypes.byref(level)) >= 0
        x, y = (ctypes.c_double * count.value)(), (ctypes.c_double * count.value)()
        vertices(index, ctypes.byref(count), x, y)
        return level.value, [[x[k], y[k]] for k in range(count.value)]

    lines = [read(lib.ContourPolygonsGetPolylineParameter, lib.ContourPolygonsGetPolylineVertices, i)
             for i in range(lib.ContourPolygonsGetPolylinesCount())]
    lines = [(level, points) for level, points in lines if level != minimum.value]
    polygons = []
    for i in range(lib.ContourPolygonsGetContoursCount()):
        level, ring = read(lib.ContourPolygonsGetLineParameter, lib.ContourPolygonsGetContourVertices, i)
        band = lib.ContourPolygonsGetLineColorIndex(i)
        polygons.append((band - 1 if band > 0 else -1, level, ring))
    lib.ContourDelete()
    return lines, polygons


def main():
    program, library = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        asc, picture, vectors = (os.path.join(folder, name) for name in ("g.asc", "g.png", "g.json"))
        write_asc(asc)
        levels = ",".join(repr(v) for v in LEVELS)
        run = subprocess.run([program, asc, picture, "--levels", levels, "--geojson", vectors, "--quiet"],
                             capture_output=True, text=True)
        assert run.returncode == 0, run.stderr
        with open(vectors) as f:
            features = json.load(f)["features"]
    lines, polygons = query_results(library)
    assert lines and polygons, "the test grid should give lines and polygons"
    assert any(band == 0 for band, _, _ in polygons), "band 0 should cover the data below the first level"
    assert any(band == -1 for band, _, _ in polygons), "the hole in the data should come back as band -1"

    written_lines = [f for f in features if f["geometry"]["type"] == "LineString"]
    expected_lines = [(level, points) for level, points in lines if len(points) >= 2]
    assert len(written_lines) == len(expected_lines), (len(written_lines), len(expected_lines))
    for feature, (level, points) in zip(written_lines, expected_lines):
        assert feature["properties"] == {"level": level}
        assert feature["geometry"]["coordinates"] == points

    written_polygons = [f for f in features if f["geometry"]["type"] == "Polygon"]
    for feature in written_polygons:
        band, level, ring = polygons[feature["properties"]["order"]]
        assert feature["properties"]["band"] == band and feature["properties"]["level"] == level
        if ring[0] != ring[-1]:
            ring = ring + [ring[0]]
        assert feature["geometry"]["coordinates"] == [ring]
    kept = sum(1 for _, _, ring in polygons if len(ring) + (ring[0] != ring[-1]) >= 4)
    assert len(written_polygons) == kept, (len(written_polygons), kept)
    print(f"{len(written_lines)} lines and {len(written_polygons)} polygons match the query exports")


if __name__ == "__main__":
    main()
