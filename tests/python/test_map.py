"""A whole map through the bindings: gridding, contouring, painting, PNG and JPEG files."""

import math
import os
import re
import random
import struct
import tempfile
import unittest
import zlib

import isolith

try:
    import numpy
except ImportError:
    numpy = None


def read_png_size(path):
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    width, height = struct.unpack(">II", data[16:24])
    return width, height, data


def png_pixels(data):
    """RGB rows of an 8-bit RGB PNG without interlacing (what the library writes)."""
    width, height = struct.unpack(">II", data[16:24])
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev = [], bytearray(stride)
    for r in range(height):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


def write_plain_png(path, width, height, rgb):
    """An 8-bit RGB PNG of one colour."""
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# The margin round every map, as contourmap draws it.
PADDING = 16


def map_pixel(rows, size, span, x, y):
    """The pixel at the world point (x, y) of a square map of size pixels over 0 ... span
    each way, without axes or legend: the plot fills the picture less the margin."""
    scale = (size - 2 * PADDING) / span
    column, row = PADDING + round(x * scale), PADDING + round((span - y) * scale)
    return rows[row][column * 3:column * 3 + 3]


class MapTest(unittest.TestCase):
    def test_scattered_samples_to_a_png_map_with_bands_lines_legend_and_axes(self):
        rng = random.Random(7)
        x = [rng.uniform(0, 10) for _ in range(400)]
        y = [rng.uniform(0, 10) for _ in range(400)]
        v = [math.sin(a) * math.cos(b) for a, b in zip(x, y)]
        axis = [i * 0.25 for i in range(41)]
        with isolith.Gridder() as gridder:
            grid = gridder.interpolate(x, y, v, axis, axis)
        levels = [-0.6, -0.3, 0.0, 0.3, 0.6]
        colors = [(40, 40, 200), (80, 120, 230), (150, 200, 250), (250, 220, 150), (240, 140, 70), (200, 40, 30)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(grid.x, grid.y, grid.values)
            contours = engine.contours(levels)
            self.assertGreater(len(contours.polygons), 0)
            path = os.path.join(folder, "map.png")
            (engine.map(640, 480, (0, 0, 10, 10)).bands(contours, colors).lines(contours, suffix=" m")
             .legend().axis("left", "y").axis("bottom", "x").save(path))
            width, height, data = read_png_size(path)
            self.assertEqual((width, height), (640, 480))
            seen = {row[i:i + 3] for row in png_pixels(data) for i in range(0, len(row), 3)}
            painted = {bytes(c) for c in colors} & seen
            self.assertGreaterEqual(len(painted), 4, "most band colours appear in the picture")
            jpeg = os.path.join(folder, "map.jpg")
            engine.map(320, 240, (0, 0, 10, 10)).bands(contours, colors).save(jpeg)
            with open(jpeg, "rb") as file:
                self.assertEqual(file.read(2), b"\xff\xd8")

    def test_low_regions_at_the_edge_of_the_data_get_the_lowest_band(self):
        # Values rise from left to right: the region below the first level is no
        # polygon of the levels, yet it is painted in band 0's colour.
        xs = [float(i) for i in range(11)]
        z = [[float(i) for i in range(11)] for _ in range(11)]
        colors = [(10, 20, 30), (200, 100, 50), (90, 180, 60)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            contours = engine.contours([3.5, 6.5])
            path = os.path.join(folder, "ramp.png")
            engine.map(110, 110, (0, 0, 10, 10)).bands(contours, colors).save(path)
            rows = png_pixels(read_png_size(path)[2])
            self.assertEqual(map_pixel(rows, 110, 10, 1.0, 5.0), bytes(colors[0]))
            self.assertEqual(map_pixel(rows, 110, 10, 5.0, 5.0), bytes(colors[1]))
            self.assertEqual(map_pixel(rows, 110, 10, 9.0, 5.0), bytes(colors[2]))

    def test_holes_of_the_data_are_left_unpainted_and_islands_in_them_painted(self):
        # Nodes 0 ... 20 each way hold c + r; the square within 5 of the centre holds no
        # data except an island within 1 of it. Level 5.5 runs round the hole, so the
        # hole is a depression of the first level, yet it must show the picture's white,
        # or the background image under the map.
        xs = [float(i) for i in range(21)]
        colors = [(10, 20, 30), (200, 100, 50), (90, 180, 60)]
        white = bytes((255, 255, 255))
        image_color = (200, 0, 200)

        def in_hole(c, r):
            return max(abs(c - 10), abs(r - 10)) <= 5 and max(abs(c - 10), abs(r - 10)) > 1

        z = [[float(c + r) for c in range(21)] for r in range(21)]
        flags = [[0 if in_hole(c, r) else 1 for c in range(21)] for r in range(21)]
        nan_z = [[math.nan if in_hole(c, r) else z[r][c] for c in range(21)] for r in range(21)]
        for how, values, valid, image in (("flags", z, flags, False), ("NaN", nan_z, None, False),
                                          ("flags over an image", z, flags, True)):
            with self.subTest(hole=how), isolith.ContourEngine() as engine, \
                    tempfile.TemporaryDirectory() as folder:
                engine.set_grid(xs, xs, values, valid)
                contours = engine.contours([5.5, 35.5])
                path = os.path.join(folder, "hole.png")
                picture = engine.map(201, 201, (0, 0, 20, 20))
                if image:
                    write_plain_png(os.path.join(folder, "under.png"), 8, 8, image_color)
                    picture.background(os.path.join(folder, "under.png"))
                picture.bands(contours, colors).save(path)
                rows = png_pixels(read_png_size(path)[2])

                def at(x, y):
                    return map_pixel(rows, 201, 20, x, y)

                for x, y in ((13.5, 10), (6.5, 10), (10, 13.5), (10, 6.5), (7, 7)):
                    self.assertEqual(at(x, y), bytes(image_color) if image else white, f"hole at ({x}, {y})")
                self.assertEqual(at(10, 10), bytes(colors[1]), "the island")
                self.assertEqual(at(1, 1), bytes(colors[0]))
                self.assertEqual(at(10, 18), bytes(colors[1]))
                self.assertEqual(at(19.5, 19.5), bytes(colors[2]))

    def test_nodes_that_no_sample_reaches_are_blank_in_the_map(self):
        # Samples only in the left half, searched within 2: the right half's nodes hold
        # NaN and the map leaves them unpainted.
        rng = random.Random(3)
        x = [rng.uniform(0, 4) for _ in range(300)]
        y = [rng.uniform(0, 10) for _ in range(300)]
        v = [a + b for a, b in zip(x, y)]
        axis = [float(i) for i in range(11)]
        with isolith.Gridder() as gridder:
            grid = gridder.interpolate(x, y, v, axis, axis, search_radius=2.0)
        colors = [(10, 20, 30), (200, 100, 50), (90, 180, 60)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(grid.x, grid.y, grid.values)
            low, high = engine.grid_range()
            self.assertGreater(low, 0.0)
            contours = engine.contours([5.0, 10.0])
            path = os.path.join(folder, "reach.png")
            engine.map(101, 101, (0, 0, 10, 10)).bands(contours, colors).save(path)
            rows = png_pixels(read_png_size(path)[2])
            self.assertEqual(map_pixel(rows, 101, 10, 9.0, 5.0), bytes((255, 255, 255)))
            self.assertIn(map_pixel(rows, 101, 10, 2.0, 5.0), {bytes(c) for c in colors})

    def test_writing_into_a_missing_folder_raises(self):
        with isolith.ContourEngine() as engine:
            engine.set_grid([0, 1], [0, 1], [0, 1, 2, 3])
            contours = engine.contours([1.5])
            with self.assertRaises(isolith.IsolithError):
                engine.map(50, 50, (0, 0, 1, 1)).lines(contours).save("/nonexistent-folder/map.png")

    def test_a_failed_write_leaves_the_old_file_and_nothing_else(self):
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid([0, 1], [0, 1], [0, 1, 2, 3])
            contours = engine.contours([1.5])
            path = os.path.join(folder, "map.png")
            with open(path, "wb") as old:
                old.write(b"old picture")
            real = isolith._mapcore.CoreMap.draw

            def disk_full(core, pending, **style):
                with open(pending, "wb") as half:
                    half.write(b"\x89PNG\r\n\x1a\n")
                raise isolith.IsolithError("isolith: ContourCanvasWriteToPNG failed")

            isolith._mapcore.CoreMap.draw = disk_full
            try:
                with self.assertRaises(isolith.IsolithError):
                    engine.map(50, 50, (0, 0, 1, 1)).lines(contours).save(path)
            finally:
                isolith._mapcore.CoreMap.draw = real
            with open(path, "rb") as kept:
                self.assertEqual(kept.read(), b"old picture")
            self.assertEqual(os.listdir(folder), ["map.png"])
            engine.map(50, 50, (0, 0, 1, 1)).lines(contours).save(path)
            self.assertEqual(read_png_size(path)[:2], (50, 50))
            self.assertEqual(os.listdir(folder), ["map.png"])

    def test_label_decimals_change_the_label_text_only(self):
        # Values rise from left to right: the level 20 is a vertical line with labels.
        xs = [float(i) for i in range(41)]
        z = [[float(i) for i in range(41)] for _ in range(41)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            contours = engine.contours([20.0])

            def picture(name, decimals, suffix=""):
                path = os.path.join(folder, name)
                engine.map(200, 200, (0, 0, 40, 40)).lines(contours, suffix=suffix).label_decimals(decimals).save(path)
                return png_pixels(read_png_size(path)[2])

            # By default the level step's decimals: none for the level 20.
            default = picture("default.png", None)
            self.assertEqual(picture("none.png", 0), default)
            # "20" and the suffix ".00" show the text "20.00" of two decimals.
            self.assertEqual(picture("suffixed.png", 0, ".00"), picture("two.png", 2))
            self.assertNotEqual(picture("three.png", 3), default)
            for bad in (-1, 16):
                with self.assertRaises(ValueError):
                    engine.map(200, 200, (0, 0, 40, 40)).label_decimals(bad)

    @unittest.skipIf(numpy is None, "NumPy is not installed")
    def test_numpy_arrays_are_accepted_and_returned(self):
        xs = numpy.linspace(0, 4, 5)
        z = numpy.add.outer(xs, xs)  # rows are y
        with isolith.ContourEngine() as engine:
            engine.set_grid(xs, xs, z)
            contours = engine.contours(numpy.array([2.0, 5.0]))
            self.assertIsInstance(contours.isolines[0].x, numpy.ndarray)
        with isolith.Gridder() as gridder:
            grid = gridder.interpolate(numpy.array([0.0, 1.0]), numpy.array([0.0, 1.0]), numpy.array([1.0, 3.0]),
                                       xs, xs)
            self.assertEqual(grid.values.shape, (5, 5))

    def test_a_notebook_gets_the_png_that_save_writes(self):
        xs = [float(i) for i in range(11)]
        z = [[float(i + j) for i in range(11)] for j in range(11)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            contours = engine.contours(4)
            picture = engine.map(120, 90).bands(contours, "terrain").lines(contours, color="#ffffff", opacity=0.6)
            path = picture.save(os.path.join(folder, "map.png"))
            with open(path, "rb") as file:
                self.assertEqual(picture._repr_png_(), file.read())

    def test_public_names_have_docstrings_and_help_shows_no_private_state(self):
        import pydoc

        for name in isolith.__all__:
            item = getattr(isolith, name)
            if callable(item):
                self.assertTrue(item.__doc__, name)
            for member, value in vars(item).items() if isinstance(item, type) else ():
                if not member.startswith("_") and callable(value):
                    self.assertTrue(value.__doc__, f"{name}.{member}")
        text = pydoc.render_doc(isolith.Map, renderer=pydoc.plaintext)
        self.assertIsNone(re.search(r"(?<!\w)_(bands|lines|engine|axes|legend)\b", text))
        with isolith.ContourEngine() as engine:
            picture = engine.map(10, 10)
            with self.assertRaises(AttributeError):
                picture.colour = "red"  # a misspelt option is no silent new field

    def test_options_the_map_cannot_follow_are_refused(self):
        with isolith.ContourEngine() as engine:
            engine.set_grid([0, 1, 2], [0, 1, 2], [0, 1, 2, 1, 2, 3, 2, 3, 4])
            first, second = engine.contours([1.5, 2.5]), engine.contours([1.5, 2.5])
            unsorted = engine.contours([2.5, 1.5])
            gray = ["#000000", "#777777", "#ffffff"]
            cases = [
                ("two contours", lambda: engine.map().bands(first).lines(second).save("x.png"), "same Contours"),
                ("nothing", lambda: engine.map().save("x.png"), "nothing to draw"),
                ("unsorted levels", lambda: engine.map().bands(unsorted).save("x.png"), "ascending order"),
                ("legend alone", lambda: engine.map().lines(first).legend().save("x.png"), "needs bands"),
                ("titles", lambda: engine.map().lines(first).axis("left", "a").axis("right", "b").save("x.png"),
                 "share one title"),
                ("decimals", lambda: engine.map().lines(first).axis("top", decimals=1).axis("bottom").save("x.png"),
                 "share one decimals"),
                ("grid lines", lambda: engine.map().lines(first).axis("left", grid_lines=True).axis("bottom")
                 .save("x.png"), "all axes or for none"),
                ("centre", lambda: engine.map().bands(first, gray, center=2.0), "center applies"),
                ("reference", lambda: engine.map().background("x.png", (0, 0)), "together"),
                ("limits", lambda: engine.map(limits=(0, 0, 0, 1)), "limits"),
                ("width", lambda: engine.map().lines(first, width=-1), "width"),
                ("axis decimals", lambda: engine.map().axis("left", decimals=16), "decimals"),
            ]
            for name, call, reason in cases:
                with self.subTest(name), self.assertRaises(ValueError) as caught:
                    call()
                self.assertIn(reason, str(caught.exception))

    def test_saving_leaves_the_engines_grid_and_results(self):
        xs = [float(i) for i in range(11)]
        z = [[float(i * j) for i in range(11)] for j in range(11)]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            contours = engine.contours(5)
            sizes = [engine._bulk(which) for which in (0, 1)]

            def picture(name, m):
                m.save(os.path.join(folder, name))
                return png_pixels(read_png_size(os.path.join(folder, name))[2])

            plain = picture("plain.png", engine.map(300, 200).bands(contours).lines(contours))
            busy = (engine.map(300, 200).bands(contours, "terrain").lines(contours, suffix=" m")
                    .legend(title="Depth", suffix=" m").axis("left", "y", decimals=3).axis("bottom", "x"))
            self.assertNotEqual(picture("busy.png", busy), plain)
            # Nothing of the busy picture stays for the next one.
            self.assertTrue(picture("again.png", engine.map(300, 200).bands(contours).lines(contours)) == plain)
            self.assertEqual(engine.grid_range(), (0.0, 100.0))
            for before, which in zip(sizes, (0, 1)):
                after = engine._bulk(which)
                self.assertEqual(_as_list(after.starts), _as_list(before.starts))
                self.assertEqual(_as_list(after.x), _as_list(before.x))

    def test_every_defaulted_argument_of_the_map_is_documented(self):
        import inspect

        for owner in (isolith.Map, isolith.ContourEngine):
            for name, function in vars(owner).items():
                if name.startswith("_") and name != "__init__" or not callable(function):
                    continue
                doc = (owner.__doc__ if name == "__init__" else function.__doc__) or ""
                for parameter in inspect.signature(function).parameters.values():
                    if parameter.default is not inspect.Parameter.empty:
                        self.assertIn(parameter.name, doc, f"{owner.__name__}.{name}: {parameter.name}")


def _as_list(values):
    return values.tolist() if hasattr(values, "tolist") else list(values)


class ReadableMapTest(unittest.TestCase):
    """The defaults that make maps read well, and the switches that turn them off."""

    def test_decimals_and_spacing_of_levels(self):
        from isolith.map import level_decimals, levels_are_even
        cases = [
            ([100, 200, 300], 0, True),
            ([1000.001, 1000.002, 1000.003], 3, True),
            ([2.5, 5.0, 7.5], 1, True),
            ([1e-7, 2e-7, 3e-7], 7, True),
            ([5e6, 5.1e6, 5.2e6], 0, True),
            ([1, 2, 5, 10, 100], 0, False),
        ]
        for levels, decimals, even in cases:
            self.assertEqual(level_decimals(levels), decimals, levels)
            self.assertEqual(levels_are_even(levels), even, levels)

    def test_each_option_changes_the_picture_and_its_switch_restores_it(self):
        xs = [i * 0.25 for i in range(41)]
        z = [[math.sin(x) * math.cos(y) * 100 for x in xs] for y in xs]
        with isolith.ContourEngine() as engine, tempfile.TemporaryDirectory() as folder:
            engine.set_grid(xs, xs, z)
            # Uneven levels, the outer ones close to the data's extremes.
            contours = engine.contours([-95, -50, 0, 50, 95])
            colors = [(40 * k, 200 - 30 * k, 100) for k in range(6)]

            def picture(name, lines=None, legend=None):
                path = os.path.join(folder, name)
                m = engine.map(400, 300, (0, 0, 10, 10)).bands(contours, colors)
                m.lines(contours, **(lines or {})).legend(**(legend or {})).save(path)
                return png_pixels(read_png_size(path)[2])

            default = picture("default.png")
            self.assertTrue(picture("same.png", {"keep_clear": True, "halo": True}, {"equal_boxes": True}) == default)
            for name, lines, legend in [
                ("drawn one by one", {"keep_clear": False}, None),
                ("labels without halo", {"halo": False}, None),
                ("boxes by value", None, {"equal_boxes": False}),
                ("titled", None, {"title": "Depth (m)"}),
                ("two decimals", None, {"decimals": 2}),
            ]:
                self.assertTrue(picture(name + ".png", lines, legend) != default, name)
            # By value, 95 lies just under 100: the extremes first drop the level.
            by_value = picture("by_value.png", None, {"equal_boxes": False})
            extremes = picture("extremes.png", None, {"equal_boxes": False, "level_labels": False})
            self.assertTrue(extremes != by_value)
            with self.assertRaises(ValueError):
                engine.map(400, 300).legend(title="x" * 256)


if __name__ == "__main__":
    unittest.main()
