"""Loads the two shared libraries and declares the exported functions."""

import ctypes
import os
import sys
from pathlib import Path

_c_int = ctypes.c_int
_c_double = ctypes.c_double
_c_char_p = ctypes.c_char_p
_c_void_p = ctypes.c_void_p
_p_int = ctypes.POINTER(ctypes.c_int)
_p_double = ctypes.POINTER(ctypes.c_double)

# name: (result type, argument types)
ISOLITH_FUNCTIONS = {
    "ContourCreate": (_c_int, []),
    "ContourDelete": (_c_int, []),
    "ContourSetGrid": (_c_int, [_c_int, _c_int, _p_double, _p_double, _p_double]),
    "ContourSetGridEx": (_c_int, [_c_int, _c_int, _p_double, _p_double, _p_double, _p_int]),
    "ContourGridGetMinMax": (_c_int, [_p_double, _p_double]),
    "ContourCalculateContours": (_c_int, [_c_int, _p_double]),
    "ContourPolygonsGetContoursCount": (_c_int, []),
    "ContourPolygonsGetPolylinesCount": (_c_int, []),
    "ContourPolygonsGetLineParameter": (_c_int, [_c_int, _p_int, _p_double]),
    "ContourPolygonsGetPolylineParameter": (_c_int, [_c_int, _p_int, _p_double]),
    "ContourPolygonsGetContourVertices": (_c_int, [_c_int, _p_int, _p_double, _p_double]),
    "ContourPolygonsGetPolylineVertices": (_c_int, [_c_int, _p_int, _p_double, _p_double]),
    "ContourPolygonsGetLineColorIndex": (_c_int, [_c_int]),
    "ContourCanvasCreate": (_c_int, []),
    "ContourCanvasSetSize": (_c_int, [_c_int, _c_int]),
    "ContourCanvasSetLimits": (_c_int, [_c_double] * 4),
    "ContourCanvasAddMargins": (_c_int, [_c_int] * 4),
    "ContourCanvasSetXYRate": (_c_int, [_c_int]),
    "ContourCanvasPixelX": (_c_int, [_c_double]),
    "ContourCanvasPixelY": (_c_int, [_c_double]),
    "ContourCanvasMemoryDraw": (_c_int, []),
    "ContourCanvasSetLineColor": (_c_int, [ctypes.c_uint]),
    "ContourCanvasSetLineWidth": (_c_int, [_c_int]),
    "ContourCanvasSetTextColor": (_c_int, [ctypes.c_uint]),
    "ContourCanvasSetFontFaceName": (_c_int, [_c_char_p]),
    "ContourCanvasSetFontHeight": (_c_int, [_c_int]),
    "ContourCanvasDrawContour": (_c_int, [_c_int, _p_double, _p_double]),
    "ContourCanvasSetLabelDistances": (_c_int, [_c_int, _c_int]),
    "ContourCanvasSetLabelValue": (_c_int, [_c_double]),
    "ContourCanvasSetLabelSuffix": (_c_int, [_c_char_p]),
    "ContourLabelSetTransparent": (_c_int, [_c_int]),
    "ContourCanvasDrawPolygonContour": (_c_int, [_c_int, _p_double, _p_double]),
    "ContourCreateTransparentLayer": (_c_int, []),
    "ContourDrawTransparentLayer": (_c_int, [_c_int]),
    "ContourCanvasWriteToPNG": (_c_int, [_c_char_p]),
    "ContourCanvasWriteToJPG": (_c_int, [_c_char_p]),
    "ContourColorScaleCreate": (_c_int, []),
    "ContourColorScaleDraw": (_c_int, []),
    "ContourColorScaleSetColor": (_c_int, [_c_int, ctypes.c_uint]),
    "ContourColorScaleSetColorCount": (_c_int, [_c_int]),
    "ContourColorScaleSetColorValue": (_c_int, [_c_int, _c_double]),
    "ContourColorScaleSetDecimalPlace": (_c_int, [_c_int]),
    "ContourColorScaleSetLabelSuffix": (_c_int, [_c_char_p]),
    "ContourColorScaleSetLimits": (_c_int, [_c_double, _c_double]),
    "ContourColorScaleSetShowItemBoundaries": (_c_int, [_c_int]),
    "ContourCanvasSetPolygonColorIndex": (_c_int, [_c_int]),
    "ContourAxisAdd": (_c_int, [_c_char_p]),
    "ContourAxisCalculate": (_c_int, []),
    "ContourAxisDraw": (_c_int, []),
    "ContourAxisSimpleDraw": (_c_int, []),
    "ContourAxisSetDecimalPlace": (_c_int, [_c_int, _c_int]),
    "ContourAxisSetTitle": (_c_int, [_c_int, _c_char_p]),
    "ContourAxisSetLongTick": (_c_int, [_c_int, _c_int]),
    "ContourBitmapLoad": (_c_int, [_c_char_p]),
    "ContourBitmapSetLocate": (_c_int, [_c_int] * 4 + [_c_double] * 4),
    "ContourBitmapDraw": (_c_int, []),
    # The library's own additions (isolith_ext.h)
    "IsolithLabelSetDecimals": (_c_int, [_c_int]),
    "IsolithLabelResetDecimals": (_c_int, []),
    "IsolithResultsGetSizes": (_c_int, [_c_int, _p_int, _p_int]),
    "IsolithResultsGetAll": (_c_int, [_c_int, _c_int, _c_int, _p_int, _p_double, _p_int, _p_double, _p_double]),
    "IsolithSetThreadCount": (_c_int, [_c_int]),
    "IsolithLabelSetKeepClear": (_c_int, [_c_int]),
    "IsolithLabelSetHalo": (_c_int, [_c_int, ctypes.c_uint]),
    "IsolithLabelSetGeneralForm": (_c_int, [_c_int]),
    "IsolithCanvasDrawContours": (_c_int, [_c_int, ctypes.POINTER(ctypes.c_int), _p_double, _p_double, _p_double]),
    "IsolithCanvasDrawPolygonRings": (_c_int, [_c_int, ctypes.POINTER(ctypes.c_int), _p_double, _p_double]),
    "IsolithLegendSetLevelLabels": (_c_int, [_c_int]),
    "IsolithLegendSetEqualBoxes": (_c_int, [_c_int]),
    "IsolithLegendSetTitle": (_c_int, [_c_char_p]),
    "IsolithPictureReset": (_c_int, []),
}

SPARSEGRID_FUNCTIONS = {
    "InvDstCreate": (_c_int, []),
    "InvDstDelete": (_c_int, []),
    "InvDstSetData": (_c_int, [_c_int, _p_double, _p_double, _p_double]),
    "InvDstSetDataWithWeights": (_c_int, [_c_int, _p_double, _p_double, _p_double, _p_double]),
    "InvDstSetGrid": (_c_int, [_c_int, _p_double, _c_int, _p_double]),
    "InvDstSetGridEx": (_c_int, [_c_int, _p_double, _c_int, _p_double, _p_int]),
    "InvDstSetNearestPoints": (_c_int, [_c_int]),
    "InvDstSetPower": (_c_double, [_c_double]),
    "InvDstSetSearchRadius": (_c_double, [_c_double]),
    "InvDstSetTolerance": (_c_double, [_c_double]),
    "InvDstSetPlateauRadius": (_c_double, [_c_double]),
    "InvDstSetMissingValue": (_c_double, [_c_double]),
    "InvDstCalculateInThread": (_c_int, []),
    "InvDstGetCurrentProgress": (_c_int, []),
    "InvDstIsFinish": (_c_int, []),
    "InvDstCancel": (_c_int, []),
    "InvDstGetValues": (_c_int, [_p_double]),
    "InvDstGetNumbers": (_c_int, [_p_int]),
    # The library's own additions (sparsegrid_ext.h)
    "SparsegridSetThreadCount": (_c_int, [_c_int]),
}


# Where a library other than the two sits in the build tree.
_BUILD_FOLDERS = {"isolith_map": "mapcore"}


def _library_file(stem):
    if sys.platform == "win32":
        return stem + ".dll"
    if sys.platform == "darwin":
        return "lib" + stem + ".dylib"
    return "lib" + stem + ".so"


def _candidates(stem):
    """Where a library is looked for: the variable <STEM>_LIBRARY (a file), the variable
    ISOLITH_LIBRARY_DIR (a folder), the package's own _libs folder (where pip installs
    them), the repository's build tree beside this package, and last the system's search
    path."""
    name = _library_file(stem)
    file = os.environ.get(stem.upper() + "_LIBRARY")
    if file:
        yield file
    folder = os.environ.get("ISOLITH_LIBRARY_DIR")
    if folder:
        yield str(Path(folder) / name)
    here = Path(__file__).resolve().parent
    if (here / "_libs" / name).exists():
        yield str(here / "_libs" / name)
    root = here.parents[2]
    yield str(root / "build" / _BUILD_FOLDERS.get(stem, stem) / name)
    yield name


def _load(stem, functions):
    loader = ctypes.WinDLL if sys.platform == "win32" and ctypes.sizeof(ctypes.c_void_p) == 4 else ctypes.CDLL
    errors = []
    for path in _candidates(stem):
        try:
            library = loader(path)
            break
        except OSError as error:
            errors.append(f"{path}: {error}")
    else:
        raise OSError(f"cannot load the {stem} library; set {stem.upper()}_LIBRARY or ISOLITH_LIBRARY_DIR. Tried:\n  " + "\n  ".join(errors))
    for name, (result, arguments) in functions.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = arguments
    return library


_libraries = {}


def isolith():
    if "isolith" not in _libraries:
        _libraries["isolith"] = _load("isolith", ISOLITH_FUNCTIONS)
    return _libraries["isolith"]


def sparsegrid():
    if "sparsegrid" not in _libraries:
        _libraries["sparsegrid"] = _load("sparsegrid", SPARSEGRID_FUNCTIONS)
    return _libraries["sparsegrid"]
