#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Each folder sits on one layer; a file may include headers of its own folder
and of any folder on a lower layer. Folders on the same layer do not include
one another: the painting subsystems share the canvas below them, and only
the session above binds them together.
"""
import pathlib
import re
import sys

# Lowest first. A folder not listed here is not checked; a folder listed
# nowhere must not be included by any listed one.
LAYERS = [
    ["platform", "parallel"],
    ["isolith/common"],
    ["isolith/engine"],
    ["isolith/canvas"],
    ["isolith/axes", "isolith/bitmap", "isolith/colorscale"],
    ["isolith/session"],
    ["isolith/exports"],
]
# The gridder stands beside the contouring library and shares nothing with
# it but the job runner of parallel/, which each links its own copy of; the
# map-making core and the command-line host see both only through their
# public headers.
# Each family beside it has layers of its own, lowest first. The graphics
# layer's stages all sit under its surface (platform/gdi.h with win32/),
# which includes none of them.
SEPARATE = [
    [
        ["sparsegrid/model"],
        ["sparsegrid/bands"],
        ["sparsegrid/kernels"],
        ["sparsegrid/candidates"],
        ["sparsegrid/nodes"],
        ["sparsegrid/run"],
        ["sparsegrid/exports"],
    ],
    [
        ["platform/fonts", "platform/geometry", "platform/pixels"],
        ["platform/objects"],
        ["platform/clipping"],
        ["platform/calls"],
    ],
    # The map-making core stands above the public headers and below the
    # hosts: a host may include it, it includes no host. The GDAL helpers
    # of gis/ lie under both.
    [["gis"], ["mapcore"], ["mapcore/exports"], ["tools"]],
]

SHARED_BASES = ("platform", "parallel")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".cpp", ".c")


def folder_of(path, folders):
    """The longest listed folder that holds path, or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main(root):
    rank = {}
    for level, group in enumerate(LAYERS):
        for folder in group:
            rank[folder] = ("isolith", level)
    for family, layers in enumerate(SEPARATE):
        for level, group in enumerate(layers):
            for folder in group:
                rank[folder] = (family, level)
    folders = list(rank)

    faults = []
    for folder in folders:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCES:
                continue
            relative = source.relative_to(root).as_posix()
            own = folder_of(relative, folders)
            if own != folder:
                continue  # a subfolder listed on its own
            for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = folder_of(match.group(1), folders)
                if target is None or target == own:
                    continue
                own_family, own_level = rank[own]
                target_family, target_level = rank[target]
                # The shared bases serve both families, but not each other.
                shared_base = target in SHARED_BASES and own not in SHARED_BASES
                if shared_base or (own_family == target_family and target_level < own_level):
                    continue
                faults.append(f"{relative}:{number}: {own} may not include {match.group(1)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)))
