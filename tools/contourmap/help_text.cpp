#include "tools/contourmap/options.h"

namespace contourmap {

std::string HelpText() {
    std::string text = R"(contourmap: contour maps from scattered samples or a grid.

Usage:
  contourmap [OPTIONS] INPUT OUTPUT.png|OUTPUT.jpg
  contourmap demo [OUTPUT.png] [OPTIONS]

INPUT is either
  a CSV file of scattered samples: columns x, y, value and an optional
    weight, separated by commas, semicolons, tabs or blanks; an optional
    header row may name the columns (x, y, value or z, weight); lines
    starting with # are skipped. The samples are gridded by inverse-distance
    weighting; nodes that no sample reaches are left blank.
  an ESRI ASCII grid (.asc); NODATA cells are left blank.
'contourmap demo' needs no input: it grids built-in samples of a terrain-like
surface and writes a complete map (default demo.png).

The picture type follows the extension of OUTPUT (.png, .jpg or .jpeg). The
map appears only when it was written completely; the exit status is 0 then.

Input:
  --format csv|asc        read INPUT as this kind (default: a name ending in
                          .asc is a grid, anything else CSV)
  --geojson FILE          also write the isolines (LineString, with "level")
                          and the filled polygons (Polygon, with "band",
                          "level" and painting "order"; band -1 marks an
                          area without data) as GeoJSON
  --quiet                 no progress bar and no "wrote" line

Gridding (CSV input):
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
  While gridding, a progress bar is shown on a terminal; Ctrl-C cancels.

Levels (default: about 10 round-numbered levels):
  --count N               about N round-numbered levels
  --interval D            a level at every multiple of D
  --levels A,B,C          exactly these levels

Map:
  --size WxH              picture size in pixels (default 900x700)
  --ramp NAME             band colours (default viridis), one of:
)";
    for (const ColorRamp& ramp : BuiltInRamps())
        text += "                            " + std::string(ramp.name) + ": " + ramp.description + "\n";
    text +=
        "                            " + std::string(kScaleRampName) + ": the colour scale's own, yellow to orange\n";
    text += R"(  --no-fill               contour lines only (and so no legend)
  --no-lines              filled bands only
  --no-labels             contour lines without value labels
  --label-boxes           labels on white boxes (default: transparent)
  --label-spacing PX      pixels between labels along a line (default 250)
  --label-suffix TEXT     text after each label number, e.g. " m"
  --legend-suffix TEXT    text after each legend number
  --suffix TEXT           both of the above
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
  --font-height PX        height of labels, legend and axis texts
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
)";
    return text;
}

}  // namespace contourmap
