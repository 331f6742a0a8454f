/*
 * Builds the texts that main prints for --help and --version. The help is put together on each
 * call from a fixed part up to the --ramp option, one line per colour ramp the core reports, a
 * line for the scale's own ramp, and a second fixed part with the remaining options and the
 * examples. Only the ramp lines follow the code by themselves. Option names, defaults and exit
 * statuses are typed into the text, so a change to any of them elsewhere has to be repeated here
 * by hand.
 */
#include "tools/contourmap/map_core.h"
#include "tools/contourmap/options.h"

namespace contourmap {

// Returns the text instead of printing it, which leaves the choice of stream to main. The fixed
// parts are raw string literals: line breaks, quotes and backslashes appear exactly as typed, and
// a closing parenthesis directly followed by a double quote ends the literal. A help line that
// needs those two characters in a row would need a delimiter on the literal.
std::string HelpText() {
    // Several statements here restate rules kept in other files. The 12 of --nearest is
    // kDefaultNearest in gridding.cpp, where it is also capped at the number of samples, so 5
    // samples use 5. The default --radius is the diagonal of the samples' and the grid's extents
    // taken together. The exit statuses have to agree with the kExit constants main returns, and
    // the NAME_isolines.EXT rule with the file name the core gives VectorFileNames.
    std::string text = R"(contourmap: contour maps and GIS layers from scattered samples or a grid.

Usage:
  contourmap [OPTIONS] INPUT OUTPUT.png|OUTPUT.jpg [--vector FILE]
  contourmap [OPTIONS] INPUT OUTPUT.gpkg|.geojson|.shp|.fgb|...
  contourmap demo [OUTPUT.png] [OPTIONS]
  contourmap --help | --version

INPUT is one of
  a raster GDAL reads (GeoTIFF, ESRI ASCII grid, and the rest): each pixel
    a node at its centre; no-data pixels are left blank. The raster must be
    north-up (not rotated).
  a point layer GDAL reads (GeoPackage, Shapefile, GeoJSON, CSV with a WKT
    column, ...): scattered samples, the value from -zfield or the points' Z.
  a CSV file of scattered samples: columns x, y, value and an optional
    weight, separated by commas, semicolons, tabs or blanks; an optional
    header row may name the columns (x, y, value or z, weight); lines
    starting with # are skipped.
  Samples are gridded by inverse-distance weighting; nodes that no sample
  reaches are left blank. The coordinate system of the input (for an ASCII
  grid, the .prj beside it) goes to the vector layers and the grid raster.
'contourmap demo' needs no input: it grids built-in samples of a terrain-like
surface and writes a complete map (default demo.png).

OUTPUT ending in .png, .jpg or .jpeg is a picture. Any other OUTPUT names
vector layers, the format from its extension or -f: a polygon layer "bands",
one MultiPolygon per band with holes, fields BAND, ELEV_MIN and ELEV_MAX
(the outer bands reach the data's minimum and maximum), and an isoline layer
"isolines", one LineString per piece, field ELEV. Formats of
one layer per file (GeoJSON, Shapefile, FlatGeobuf) put the isolines into
NAME_isolines.EXT beside it. Outputs appear only when they were written
completely; the exit status is 0 then (1: failed, 2: bad command line,
130: cancelled).

General:
  -h, --help              this text
  --version               the program's version
  -o FILE, --output FILE  the output, instead of the second file name

Input:
  --format csv|asc        read INPUT as CSV samples or an ESRI ASCII grid
                          (default: by the file itself)
  -b BAND                 raster band to contour (default 1)
  -snodata VALUE          raster value that marks no data, instead of the
                          raster's own
  -zfield NAME            point layer field holding the values (default:
                          the points' Z)
  -a_srs SRS              coordinate system of the outputs (EPSG:32633, WKT,
                          a PROJ string, ...) instead of the input's
  -q, --quiet             no progress bar and no "wrote" lines
  While reading a raster or gridding, a progress bar is shown on a
  terminal; Ctrl-C cancels and writes nothing.

Vector output:
  --vector FILE           write the vector layers to FILE beside the picture
  --geojson FILE          the same as --vector FILE -f GeoJSON
  -f FORMAT               GDAL vector driver (GPKG, GeoJSON, "ESRI Shapefile",
                          FlatGeobuf, ...; default: by the file's extension)
  -a NAME                 isoline field of the level (default ELEV)
  -amin NAME              band field of the lower value (default ELEV_MIN)
  -amax NAME              band field of the upper value (default ELEV_MAX)
  --write-grid FILE       with samples, also write the gridded surface as a
                          raster (GeoTIFF, or the GDAL format of FILE's
                          extension); nodes without samples are no data

Gridding (samples):
  --grid N | NXxNY        nodes along the longer side, or exact counts
                          (default 100 along the longer side)
  --cell SIZE             node spacing in data units instead of --grid
  --extent X0,Y0,X1,Y1    the area to grid (default: the samples' extent)
  --power P               inverse-distance power (default 2)
  --nearest K             samples per node, the nearest ones (default 12)
  --radius R              only samples within R count (default: long enough
                          for every node to get a value)
  --tolerance T           a sample closer than T sets its node's value
                          (default: a tenth of the node spacing)

Levels (default: about 10 round-numbered levels):
  --count N               N levels at a round step (1, 2, 2.5 or 5 times a
                          power of ten) where one gives N, else as near N as
                          a round step gives (default 10)
  -i D, --interval D      a level at every multiple of D
  -off OFFSET             with -i: the levels at OFFSET + a multiple of D
  --levels A,B,C          exactly these levels
  -fl A B C               exactly these levels, as separate words

Map:
  --size WxH              picture size in pixels (default 900x700)
  --ramp NAME             band colours (default viridis), one of:
)";
    // The first literal ends with "one of:" and a line break, so the ramps follow as a list under
    // --ramp. They come in the core's own order, and a ramp added to the core shows up here
    // without an edit. Whether a ramp takes a centre value is not printed: the --center entry
    // below names bluered and terrain by hand and would have to be extended for another such ramp.
    for (const RampInfo& ramp : BuiltInRamps())
        text += "                            " + ramp.name + ": " + ramp.description + "\n";
    // IsRampName accepts this name separately from the built-in ramps, so it gets a line of its
    // own here as well. The std::string around it is needed because two character literals cannot
    // be joined with a plus sign.
    text += "                            " + std::string(ISOLITH_MAP_SCALE_RAMP) +
            ": the colour scale's own, yellow to orange\n";
    // Continues the Map section in mid-list: the text before it ends with a line break, so the
    // literal starts directly with the indentation of --center. An option added here has to be one
    // that ParseCommandLine understands, since nothing ties the two together. Descriptions start
    // in the same column as in the first part, which keeps both halves looking like one table.
    text += R"(  --center VALUE          the value where bluered has its middle and terrain
                          its coast (terrain turns at 0 by itself when the
                          values cross 0)
  --colors LIST           band colours, comma-separated #RRGGBB or names (black,
                          white, grey, red, orange, yellow, green, cyan, blue,
                          navy, purple, magenta, brown): one per band when there
                          are as many as bands, else a ramp through them
  --no-fill               contour lines only (and so no legend)
  --no-lines              filled bands only
  --no-labels             contour lines without value labels
  --label-boxes           labels on white boxes (default: transparent)
  --no-label-halo         labels without the halo that sets them off from
                          the bands (white round dark lines, black round
                          light ones)
  --label-spacing PX      pixels between labels along a line (default 250)
  --label-suffix TEXT     text after each label number, e.g. " m"
  --legend-suffix TEXT    text after each legend number
  --suffix TEXT           both of the above
  --legend-title TEXT     title above the legend (units, for example)
  --no-legend             no colour legend
  --line-color #RRGGBB    contour line colour (default #282828)
  --line-width PX         contour line width (default 1)
  --line-opacity A        lay the lines over the bands at opacity A (0 to 1)
  --fill-opacity A        lay the bands over the background at opacity A
  --axes SIDES            comma-separated sides of left, right, top, bottom,
                          or none (default left,bottom)
  --x-title TEXT          title of the top and bottom axes
  --y-title TEXT          title of the left and right axes
  --grid-lines            grid lines across the map at the axis ticks
  --font-height PX        height of labels, legend and axis texts (default:
                          18, labels 16, on a 700-pixel shorter side, and in
                          proportion on other sizes)
  --stretch               fill the plot, X and Y at different scales
  --background IMAGE      a .png or .jpg drawn under the bands
  --background-ref PX1,PY1,X1,Y1,PX2,PY2,X2,Y2
                          image pixel (PX1, PY1) lies at data point (X1, Y1),
                          (PX2, PY2) at (X2, Y2); default: the image's corners
                          on the corners of the data
Examples:
  contourmap demo
  contourmap wells.csv wells.png --interval 5 --suffix " m" --ramp terrain
  contourmap dem.asc dem.jpg --count 15 --x-title Easting --y-title Northing
  contourmap dem.tif dem.gpkg -i 100
  contourmap wells.gpkg wells.png -zfield depth --vector wells.shp
)";
    // The text already ends with a line break, so main streams it without adding one.
    return text;
}

// The number is ISOLITH_VERSION_STRING from the included headers; the tool keeps none of its own,
// so both change together.
std::string VersionText() {
    return std::string("contourmap ") + ISOLITH_VERSION_STRING + "\n";
}

}  // namespace contourmap
