"""Builds the isolith and sparsegrid libraries and the map-making core (isolith_map)
with CMake and puts them into the package as isolith/_libs, where the package loads
them from first.

ISOLITH_PREBUILT_LIBRARY_DIR, when set, names a CMake build tree (or a folder) that
already holds the two libraries; they are copied from there instead of built, which
the test suite uses to install into a fresh environment quickly. ISOLITH_CMAKE_ARGS
adds arguments to the CMake configure step."""

import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution

ROOT = Path(__file__).resolve().parent
LIBRARIES = ("isolith", "sparsegrid", "isolith_map")
# The folder of each library in a build tree.
FOLDERS = {"isolith": "isolith", "sparsegrid": "sparsegrid", "isolith_map": "mapcore"}


def _version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(\s*\S+\s+VERSION\s+([0-9.]+)", text).group(1)


def _library_name(stem):
    if sys.platform == "win32":
        return stem + ".dll"
    return "lib" + stem + (".dylib" if sys.platform == "darwin" else ".so")


def _find(folder, stem):
    """The library file of that stem in a build tree (its folder below it) or the folder."""
    for candidate in (folder / FOLDERS[stem] / _library_name(stem), folder / _library_name(stem)):
        if candidate.exists():
            return candidate.resolve()
    return None


def _build_libraries(build_dir):
    configure = ["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=Release",
                 "-DISOLITH_BUILD_TESTS=OFF", "-DISOLITH_BUILD_BENCH=OFF", "-DISOLITH_BUILD_TOOLS=OFF",
                 "-DISOLITH_BUILD_MAP_CORE=ON"]
    if shutil.which("ninja"):
        configure += ["-G", "Ninja"]
    configure += shlex.split(os.environ.get("ISOLITH_CMAKE_ARGS", ""))
    subprocess.run(configure, check=True)
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
    subprocess.run(["cmake", "--build", str(build_dir), "--parallel", jobs, "--target", *LIBRARIES], check=True)
    return build_dir


class BuildWithLibraries(build_py):
    """build_py that also places the two shared libraries in the package."""

    def run(self):
        super().run()
        prebuilt = os.environ.get("ISOLITH_PREBUILT_LIBRARY_DIR")
        if prebuilt:
            source = Path(prebuilt)
        else:
            source = _build_libraries(Path(self.get_finalized_command("build").build_temp).resolve() / "cmake")
        target = Path(self.build_lib) / "isolith" / "_libs"
        target.mkdir(parents=True, exist_ok=True)
        for stem in LIBRARIES:
            found = _find(source, stem)
            if found is None:
                raise RuntimeError(f"no {_library_name(stem)} in {source}")
            # The file under its plain name: the package loads it by path.
            shutil.copyfile(found, target / _library_name(stem))


class BinaryDistribution(Distribution):
    """The wheel holds native libraries, so it is tagged for this platform."""

    def has_ext_modules(self):
        return True


try:
    from wheel.bdist_wheel import bdist_wheel

    class PlatformWheel(bdist_wheel):
        """Any Python 3 on this platform: the package reaches the libraries through
        ctypes, not through Python's C interface."""

        def get_tag(self):
            return "py3", "none", super().get_tag()[2]

    commands = {"build_py": BuildWithLibraries, "bdist_wheel": PlatformWheel}
except ImportError:
    commands = {"build_py": BuildWithLibraries}

setup(version=_version(), cmdclass=commands, distclass=BinaryDistribution,
      options={"build": {"build_base": "build-python"}})
