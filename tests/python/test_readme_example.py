"""The README's Python example runs as written and draws its map."""

import os
import re
import tempfile
import unittest
from pathlib import Path

from test_map import png_pixels, read_png_size

try:
    import numpy
except ImportError:
    numpy = None

ROOT = Path(__file__).resolve().parents[2]
README = ROOT / "README.md"
PICTURE = ROOT / "docs" / "python-example.png"


@unittest.skipIf(numpy is None, "the example uses NumPy")
class ReadmeExampleTest(unittest.TestCase):
    def test_the_python_example_draws_the_picture_it_shows(self):
        section = README.read_text().split("\n## Python\n", 1)[1]
        example = re.search(r"```python\n(.*?)```", section, re.S).group(1)
        here = os.getcwd()
        with tempfile.TemporaryDirectory() as folder:
            os.chdir(folder)
            try:
                exec(compile(example, "README.md", "exec"), {})
                width, height, drawn = read_png_size("map.png")
            finally:
                os.chdir(here)
        self.assertEqual((width, height), (800, 600))
        shown = PICTURE.read_bytes()
        self.assertTrue(png_pixels(drawn) == png_pixels(shown),
                        f"the README's example no longer draws {PICTURE.name}: run it from the repository root "
                        "and copy its map.png there")


if __name__ == "__main__":
    unittest.main()
