"""The gridder through the bindings."""

import math
import random
import unittest

import isolith


class GridderTest(unittest.TestCase):
    def setUp(self):
        self.gridder = isolith.Gridder()

    def tearDown(self):
        self.gridder.close()

    def test_a_second_gridder_is_refused_while_one_is_alive(self):
        with self.assertRaises(isolith.SingletonError):
            isolith.Gridder()

    def test_nodes_on_samples_take_their_values(self):
        x, y, v = [0.0, 1.0, 0.0, 1.0], [0.0, 0.0, 1.0, 1.0], [1.0, 2.0, 3.0, 4.0]
        grid = self.gridder.interpolate(x, y, v, [0.0, 1.0], [0.0, 1.0])
        self.assertEqual([list(row) for row in grid.values], [[1.0, 2.0], [3.0, 4.0]])
        self.assertEqual([list(row) for row in grid.counts], [[1, 1], [1, 1]])

    def test_inverse_distance_value_between_two_samples(self):
        # Weights 1/d^2: node at 1 between samples at 0 (value 0) and 3 (value 3).
        grid = self.gridder.interpolate([0.0, 3.0], [0.0, 0.0], [0.0, 3.0], [1.0], [0.0])
        w0, w1 = 1 / 1.0, 1 / 4.0
        self.assertAlmostEqual(grid.values[0][0], 3.0 * w1 / (w0 + w1), places=12)

    def test_parameters_reach_the_gridder(self):
        x, y, v = [0.0, 3.0], [0.0, 0.0], [0.0, 3.0]
        cases = [
            ({"power": 1.0}, 3.0 * (1 / 2) / (1 / 1 + 1 / 2)),
            ({"nearest_points": 1}, 0.0),
            ({"search_radius": 1.5}, 0.0),
            ({"tolerance": 1.5}, 0.0),
        ]
        for parameters, expected in cases:
            with self.subTest(**parameters):
                grid = self.gridder.interpolate(x, y, v, [1.0], [0.0], **parameters)
                self.assertAlmostEqual(grid.values[0][0], expected, places=12)
        grid = self.gridder.interpolate(x, y, v, [1.0, 2.0], [0.0], valid=[0, 1], missing_value=-7.0)
        self.assertEqual(grid.values[0][0], -7.0)
        self.assertEqual(grid.counts[0][0], 0)

    def test_nodes_without_a_sample_are_nan(self):
        # Samples at 0 and 3; with a search radius of 1.5 the node at 10 is beyond both.
        x, y, v = [0.0, 3.0], [0.0, 0.0], [2.0, 5.0]
        cases = [
            ({"search_radius": 1.5}, [1.0, 10.0], None, [False, True]),
            ({}, [1.0, 2.0], [0, 1], [True, False]),  # excluded, no missing value given
            ({"missing_value": -7.0}, [1.0, 2.0], [0, 1], [False, False]),  # the value asked for
        ]
        for parameters, grid_x, valid, nan in cases:
            with self.subTest(**parameters, valid=valid):
                grid = self.gridder.interpolate(x, y, v, grid_x, [0.0], valid=valid, **parameters)
                self.assertEqual([math.isnan(value) for value in grid.values[0]], nan)
                for value, count, missing in zip(grid.values[0], grid.counts[0], nan):
                    if missing:
                        self.assertEqual(count, 0)

    def test_defaults_are_twelve_nearest_and_a_radius_reaching_every_node(self):
        rng = random.Random(11)
        x = [rng.uniform(0, 10) for _ in range(200)]
        y = [rng.uniform(0, 10) for _ in range(200)]
        v = [a * b for a, b in zip(x, y)]
        axis = [-20.0, 0.0, 5.0, 10.0, 30.0]  # nodes far beyond the samples' extent
        default = self.gridder.interpolate(x, y, v, axis, axis)
        twelve = self.gridder.interpolate(x, y, v, axis, axis, nearest_points=12)
        every = self.gridder.interpolate(x, y, v, axis, axis, nearest_points=None)
        self.assertEqual([list(r) for r in default.values], [list(r) for r in twelve.values])
        self.assertEqual(max(c for row in default.counts for c in row), 12)
        self.assertEqual(max(c for row in every.counts for c in row), 200)
        self.assertGreater(min(c for row in default.counts for c in row), 0)  # the far corners too
        self.assertNotEqual([list(r) for r in default.values], [list(r) for r in every.values])
        with self.assertRaises(ValueError):
            self.gridder.interpolate(x, y, v, axis, axis, nearest_points=0)

    def test_progress_callback_sees_the_end_and_can_cancel(self):
        rng = random.Random(4)
        n = 3000
        x = [rng.uniform(0, 100) for _ in range(n)]
        y = [rng.uniform(0, 100) for _ in range(n)]
        v = [rng.uniform(0, 1) for _ in range(n)]
        axis = [float(i) for i in range(0, 100, 2)]
        seen = []
        self.gridder.interpolate(x, y, v, axis, axis, progress=seen.append)
        self.assertEqual(seen[-1], 1.0)
        with self.assertRaises(isolith.Cancelled):
            self.gridder.interpolate(x, y, v, axis * 4, axis * 4, progress=lambda fraction: False)

    def test_an_exception_in_the_callback_cancels_the_run_and_is_raised(self):
        x, y, v, axis = self._slow_run()

        def fails(fraction):
            raise ZeroDivisionError("in the callback")

        with self.assertRaises(ZeroDivisionError):
            self.gridder.interpolate(x, y, v, axis, axis, progress=fails)
        # The run was stopped and waited for: the next one is accepted.
        grid = self.gridder.interpolate([0.0, 1.0], [0.0, 0.0], [1.0, 3.0], [0.0, 1.0], [0.0])
        self.assertEqual([list(row) for row in grid.values], [[1.0, 3.0]])

    def test_closing_or_rerunning_from_the_callback_is_refused(self):
        x, y, v, axis = self._slow_run()
        attempts = {
            "close": lambda: self.gridder.close(),
            "interpolate": lambda: self.gridder.interpolate([0.0], [0.0], [1.0], [0.0], [0.0]),
        }
        for name, attempt in attempts.items():
            with self.subTest(name):
                refused = []

                def callback(fraction):
                    try:
                        attempt()
                    except isolith.IsolithError as error:
                        refused.append(error)

                grid = self.gridder.interpolate(x, y, v, axis, axis[:7], progress=callback)
                self.assertGreaterEqual(len(refused), 1)
                # The outer call read its own run's results in full.
                self.assertEqual(len(grid.values), 7)
                self.assertTrue(all(len(row) == len(axis) for row in grid.values))
                self.assertTrue(all(0.0 <= value <= 1.0 for row in grid.values for value in row))

    @staticmethod
    def _slow_run():
        rng = random.Random(5)
        n = 3000
        x = [rng.uniform(0, 100) for _ in range(n)]
        y = [rng.uniform(0, 100) for _ in range(n)]
        v = [rng.uniform(0, 1) for _ in range(n)]
        return x, y, v, [i * 0.5 for i in range(200)]

    def test_bad_arguments_raise(self):
        cases = [
            ("lengths differ", lambda: self.gridder.interpolate([0, 1], [0], [0, 1], [0], [0])),
            ("no samples", lambda: self.gridder.interpolate([], [], [], [0], [0])),
            ("empty grid", lambda: self.gridder.interpolate([0], [0], [1], [], [0])),
            ("weights too short", lambda: self.gridder.interpolate([0, 1], [0, 1], [0, 1], [0], [0], weights=[1])),
            ("valid too short", lambda: self.gridder.interpolate([0], [0], [1], [0, 1], [0], valid=[1])),
        ]
        for name, call in cases:
            with self.subTest(name):
                with self.assertRaises((ValueError, isolith.IsolithError)):
                    call()


if __name__ == "__main__":
    unittest.main()
