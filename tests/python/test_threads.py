"""One Gridder or ContourEngine shared between threads: each call's result is the one
it gets alone, as the calls take turns whole."""

import math
from collections.abc import Sequence
import random
import threading
import unittest

import isolith


def plain(value):
    """Arrays (NumPy's, when the bindings use it), results and lines as nested lists;
    NaN as None, so that equal results compare equal."""
    if hasattr(value, "tolist"):
        return plain(value.tolist())
    if hasattr(value, "__dataclass_fields__"):
        return [plain(getattr(value, name)) for name in value.__dataclass_fields__]
    if isinstance(value, (isolith.Polygon, isolith.Isoline)):
        return [getattr(value, "band", None), value.level, plain(value.x), plain(value.y)]
    if isinstance(value, (list, tuple, Sequence)) and not isinstance(value, str):
        return [plain(v) for v in value]
    if isinstance(value, float) and math.isnan(value):
        return None
    return value


def run_together(count, body):
    failures = []

    def guarded(index):
        try:
            body(index)
        except Exception as error:  # reported by the test thread
            failures.append(error)

    threads = [threading.Thread(target=guarded, args=(i,)) for i in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return failures


class SharedGridderTest(unittest.TestCase):
    def test_four_threads_interpolating_get_their_own_grids(self):
        rng = random.Random(8)
        jobs = []
        for t in range(4):
            n = 40 + 10 * t
            x = [rng.uniform(0, 10) for _ in range(n)]
            y = [rng.uniform(0, 10) for _ in range(n)]
            v = [t * 100 + rng.uniform(0, 1) for _ in range(n)]
            # Other grids and parameters per thread, so that any mix would show.
            jobs.append((x, y, v, [i * (1 + t) * 0.5 for i in range(6 + t)], [j * 0.5 for j in range(5)], 1.5 + t))
        with isolith.Gridder() as gridder:
            alone = [gridder.interpolate(x, y, v, gx, gy, power=p) for x, y, v, gx, gy, p in jobs]
            results = {}

            def work(t):
                x, y, v, gx, gy, p = jobs[t]
                for _ in range(5):
                    grid = gridder.interpolate(x, y, v, gx, gy, power=p)
                    results.setdefault(t, []).append(grid)

            self.assertEqual(run_together(4, work), [])
        for t, grids in results.items():
            for grid in grids:
                self.assertEqual(plain(grid), plain(alone[t]))


class SharedEngineTest(unittest.TestCase):
    def test_threads_calculating_get_their_own_levels(self):
        xs = [float(i) for i in range(9)]
        z = [[10.0 - math.hypot(i - 4, j - 4) for i in range(9)] for j in range(9)]
        levels = [[5.0, 7.0], [4.0, 6.0, 8.0], [9.0]]
        with isolith.ContourEngine() as engine:
            engine.set_grid(xs, xs, z)
            alone = [plain(engine.contours(mine)) for mine in levels]

            def work(t):
                for _ in range(20):
                    got = engine.contours(levels[t])
                    if plain(got) != alone[t]:
                        raise AssertionError(f"thread {t} got the results of other levels")

            self.assertEqual(run_together(3, work), [])

    def test_close_waits_for_a_call_of_another_thread(self):
        engine = isolith.ContourEngine()
        engine.set_grid([0.0, 1.0, 2.0], [0.0, 1.0, 2.0], [[0, 0, 0], [0, 5, 0], [0, 0, 0]])
        failures = run_together(2, lambda t: engine.contours([1.0, 2.0]) if t == 0 else engine.close())
        # The calculation ran whole before the close, or was refused after it.
        self.assertTrue(failures == [] or isinstance(failures[0], isolith.IsolithError), failures)
        isolith.ContourEngine().close()


if __name__ == "__main__":
    unittest.main()
