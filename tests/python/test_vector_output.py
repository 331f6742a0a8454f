"""The map-making core's vector output from Python, read back with GDAL's own Python
bindings: both layers with their fields, the isolines' own file for formats of one
layer per file, the coordinate system, refusals, the safe write, and the same
features as contourmap writes from the same grid."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from test_mapcore import HAVE_CORE, PROGRAM, grid_of_asc, write_asc

from isolith import Cancelled, ContourEngine, IsolithError, _mapcore

try:
    from osgeo import ogr, osr
except ImportError:
    ogr = None

LEVELS = [15.0, 20.0, 25.0]


def features(path, layer=None):
    """(field values, ISO WKB) of each feature of a layer, in the file's order."""
    dataset = ogr.Open(str(path))
    found = dataset.GetLayerByName(layer) if layer else dataset.GetLayer(0)
    return [(feature.items(), bytes(feature.GetGeometryRef().ExportToIsoWkb())) for feature in found]


def field_names(path, layer=None):
    dataset = ogr.Open(str(path))
    definition = (dataset.GetLayerByName(layer) if layer else dataset.GetLayer(0)).GetLayerDefn()
    return [definition.GetFieldDefn(k).GetName() for k in range(definition.GetFieldCount())]


class _RidgeMap(unittest.TestCase):
    """The 7 x 5 ridge of test_mapcore, contoured at 15, 20 and 25, in a fresh folder."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.core = self.enterContext(_mapcore.CoreMap(*grid_of_asc()))
        self.core.contour(LEVELS)


@unittest.skipUnless(HAVE_CORE and ogr, "the map-making core or GDAL's Python bindings are missing")
class VectorOutput(_RidgeMap):
    def test_a_geopackage_holds_both_layers_with_their_fields(self):
        path = self.folder / "ridge.gpkg"
        self.assertEqual(self.core.write_vector(path, elev="H"), [str(path)])
        bands = features(path, "bands")
        self.assertEqual([values["BAND"] for values, _ in bands], [0, 1, 2, 3])
        self.assertEqual([(v["ELEV_MIN"], v["ELEV_MAX"]) for v, _ in bands],
                         [(11.0, 15.0), (15.0, 20.0), (20.0, 25.0), (25.0, 28.0)])
        # The geometry is the core's band region, byte for byte.
        self.assertEqual([wkb for _, wkb in bands], [r[3] for r in self.core.band_regions()])
        lines = features(path, "isolines")
        self.assertEqual(field_names(path, "isolines"), ["H"])
        self.assertEqual([(v["H"], wkb) for v, wkb in lines], self.core.isolines())
        self.assertEqual(os.listdir(self.folder), ["ridge.gpkg"])

    def test_formats_of_one_layer_per_file_write_the_isolines_beside(self):
        cases = [
            ("ridge.geojson", None, ["ridge.geojson", "ridge_isolines.geojson"]),
            ("ridge.shp", None, ["ridge.shp", "ridge_isolines.shp"]),
            ("ridge.data", "FlatGeobuf", ["ridge.data", "ridge_isolines.data"]),
        ]
        for name, driver, expected in cases:
            with self.subTest(name=name):
                written = self.core.write_vector(self.folder / name, driver=driver, elev_min="LOW", elev_max="HIGH")
                self.assertEqual(written, [str(self.folder / f) for f in expected])
                self.assertEqual(field_names(written[0]), ["BAND", "LOW", "HIGH"])
                self.assertEqual(len(features(written[0])), 4)
                self.assertEqual(field_names(written[1]), ["ELEV"])
                self.assertEqual(len(features(written[1])), len(self.core.isolines()))

    def test_the_engines_contours_write_the_layers_of_the_grids_map(self):
        self.core.write_vector(self.folder / "grid.gpkg")
        self.core.close()
        x, y, z, valid = grid_of_asc()
        with ContourEngine() as engine:
            engine.set_grid(x, y, z, valid)
            contours = engine.contours(LEVELS)
        # Contours hold what their layers need: the engine is gone.
        self.assertEqual(contours.to_file(self.folder / "given.gpkg", crs="EPSG:32633"),
                         [str(self.folder / "given.gpkg")])
        for layer in ("bands", "isolines"):
            with self.subTest(layer=layer):
                self.assertEqual(features(self.folder / "given.gpkg", layer),
                                 features(self.folder / "grid.gpkg", layer))
        self.assertEqual(contours.to_file(self.folder / "given.shp"),
                         [str(self.folder / "given.shp"), str(self.folder / "given_isolines.shp")])
        from isolith import Contours
        with self.assertRaises(ValueError):
            Contours(LEVELS, [], [], [], []).to_file(self.folder / "unknown.gpkg")

    def test_an_epsg_code_reaches_both_layers(self):
        path = self.folder / "ridge.gpkg"
        self.core.write_vector(path, crs="EPSG:32633")
        expected = osr.SpatialReference()
        expected.ImportFromEPSG(32633)
        dataset = ogr.Open(str(path))
        for layer in ("bands", "isolines"):
            crs = dataset.GetLayerByName(layer).GetSpatialRef()
            self.assertIsNotNone(crs, layer)
            self.assertEqual(crs.GetAuthorityCode(None), "32633", layer)

    def test_refusals_carry_the_reason_and_write_nothing(self):
        cases = [
            (dict(path="ridge.gif"), "GDAL writes no vector format with the extension .gif"),
            (dict(path="ridge.gpkg", driver="GTiff"), "GDAL writes no vector format called 'GTiff'"),
            (dict(path="ridge.gpkg", crs="EPSG:99999999"), "no coordinate system GDAL knows"),
            (dict(path="ridge.shp", elev="ELEVATION_M"), "keeps the field name ELEVATION_M only as"),
        ]
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                arguments = dict(arguments, path=self.folder / arguments["path"])
                with self.assertRaises(IsolithError) as caught:
                    self.core.write_vector(**arguments)
                self.assertIn(reason, str(caught.exception))
                self.assertEqual(os.listdir(self.folder), [])

    def test_a_stopped_or_failed_write_leaves_the_old_files_alone(self):
        path = self.folder / "ridge.shp"
        self.core.write_vector(path)
        before = {name: (self.folder / name).read_bytes() for name in os.listdir(self.folder)}
        self.core.contour([20.0])
        with self.assertRaises(Cancelled):
            self.core.write_vector(path, stop=lambda: True)

        def interrupted():
            raise KeyboardInterrupt

        with self.assertRaises(KeyboardInterrupt):
            self.core.write_vector(path, stop=interrupted)
        with self.assertRaises(IsolithError):
            self.core.write_vector(path, elev_min="BAND")
        self.assertEqual({name: (self.folder / name).read_bytes() for name in os.listdir(self.folder)}, before)


@unittest.skipUnless(HAVE_CORE and ogr and PROGRAM, "contourmap, the map-making core or GDAL's Python bindings "
                     "are missing")
class SameFeaturesAsContourmap(_RidgeMap):
    def test_python_and_contourmap_write_the_same_features(self):
        write_asc(self.folder / "ridge.asc")
        levels = [f"{v:g}" for v in LEVELS]
        for name in ("program.gpkg", "program.geojson"):
            subprocess.run([PROGRAM, str(self.folder / "ridge.asc"), str(self.folder / name), "-q", "-fl", *levels],
                           check=True)
        self.core.write_vector(self.folder / "python.gpkg")
        self.core.write_vector(self.folder / "python.geojson")
        for layer in ("bands", "isolines"):
            with self.subTest(layer=layer):
                program = features(self.folder / "program.gpkg", layer)
                self.assertTrue(program)
                self.assertEqual(features(self.folder / "python.gpkg", layer), program)
        self.assertEqual(features(self.folder / "python.geojson"), features(self.folder / "program.geojson"))
        self.assertEqual(features(self.folder / "python_isolines.geojson"),
                         features(self.folder / "program_isolines.geojson"))
        # And through the public face: an engine's contours.
        self.core.close()
        with ContourEngine() as engine:
            engine.set_grid(*grid_of_asc())
            engine.contours(LEVELS).to_file(self.folder / "public.gpkg")
        for layer in ("bands", "isolines"):
            with self.subTest(layer=layer, face="public"):
                self.assertEqual(features(self.folder / "public.gpkg", layer),
                                 features(self.folder / "program.gpkg", layer))


if __name__ == "__main__":
    unittest.main()
