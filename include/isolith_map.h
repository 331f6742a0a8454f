/*
 * isolith_map: the decisions of a map maker above isolith, shared by every
 * host so that the same grid and options give the same map everywhere:
 * levels from a count, an interval or a list, colour ramps, round axis
 * ticks, the decimals of labels and legend, the drawing order of the bands
 * with the data's outline and holes, and the band regions and files of a
 * vector output (through GDAL). It reaches isolith only through isolith.h.
 *
 * Results are 0 (or a count) for success and -1 for a refused request; the
 * reason is then in IsolithMapLastError. No function throws.
 *
 * Threads: the level, tick and ramp functions and the vector format's
 * (IsolithMapVectorFormat, IsolithMapIsolineFileName,
 * IsolithMapVectorOptionsInit) need no map and may be called from any thread
 * at any time. A map of a grid (IsolithMapCreate) uses
 * isolith's single working object: at most one such map exists at a time in
 * a process, it is made, used and deleted on one thread, and the host makes
 * no other isolith call while it exists but those that need no working
 * object (IsolithSetThreadCount, IsolithCancelLoad, IsolithClearCancelLoad).
 * A map of contours the host traced (IsolithMapCreateFromContours) holds no
 * working object: any number may exist, each used by one thread at a time;
 * IsolithMapDraw on it draws on the working object the host holds, and the
 * host makes no other isolith call during that draw. IsolithMapWriteVector
 * calls no isolith function. IsolithMapLastError
 * reports the failure of the calling thread.
 */
#ifndef ISOLITH_MAP_H
#define ISOLITH_MAP_H

#include "isolith.h"

#if defined(ISOLITH_MAP_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#define ISOLITH_MAP_API __attribute__((visibility("default")))
#else
#define ISOLITH_MAP_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A map has fewer levels than this; arrays of this size hold any level
   answer. */
#define ISOLITH_MAP_MAX_LEVELS 1000

/* The message of the calling thread's last refused request; "" when none. It
   stays valid until the thread's next call. */
ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapLastError(void);

/* Levels, ascending, into levels (capacity entries); the result is their
   number, written only when it fits.
   Round: about count levels at multiples of 1, 2, 2.5 or 5 times a power of
   ten strictly between minimum and maximum (count < 1: the middle).
   Interval: every offset + k * interval strictly between them.
   List: the given values sorted without repeats.
   A range without such a level gets its middle as the one level; a flat
   range (within rounding noise) its minimum, which leaves one band. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRoundLevels(double minimum, double maximum, int count, double* levels,
                                                       int capacity);
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIntervalLevels(double minimum, double maximum, double interval,
                                                          double offset, double* levels, int capacity);
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapListLevels(const double* given, int count, double* levels, int capacity);

/* Decimal places, 0 to 6, that show every one of the count values exactly. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapDecimals(const double* values, int count);

/* What a map writes for its count levels: the decimals of the numbers on its
   lines and in its legend (0 to 15, as many as the levels need), and 1 when
   the levels are equally spaced (the legend's boxes then follow the values),
   0 when not (boxes of equal height). */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapLevelDecimals(const double* levels, int count);
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapLevelsAreEven(const double* levels, int count);

/* Round axis ticks over low to high, about count of them: the first at the
   smallest multiple of step not below low, intervals more within the span,
   and the decimals that show them. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRoundTicks(double low, double high, int count, double* first, double* step,
                                                      int* intervals, int* decimals);

/* The built-in colour ramps: their number, and each one's name and a short
   description (index from 0; null past the end). */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampCount(void);
ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapRampName(int index);
ISOLITH_MAP_API const char* ISOLITH_CALL IsolithMapRampDescription(int index);
/* 1 when the style's center places the ramp's middle (diverging ramps) or
   its coast (terrain), else 0; -1 past the end. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampTakesCenter(int index);
/* count colours (0x00BBGGRR) at equal perceptual steps along the named ramp. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapRampColors(const char* name, int count, IsolithColor* colors);

/* The ramp name that keeps the colour scale's own colours. */
#define ISOLITH_MAP_SCALE_RAMP "scale"

/* How a map is drawn. IsolithMapStyleInit fills in the defaults; strings
   may be null for none and are read during IsolithMapDraw only. */
typedef struct IsolithMapStyle {
    int width, height;                     /* pixels: 900 x 700 */
    const char* ramp;                      /* "viridis"; ISOLITH_MAP_SCALE_RAMP */
    int fill, lines, labels, legend;       /* 1 each */
    int labelBoxes, gridLines, keepAspect; /* 0, 0, 1 */
    const char* labelSuffix;               /* after each contour label */
    const char* legendSuffix;              /* after each legend number */
    int labelSpacing;                      /* pixels between labels on a line: 250 */
    IsolithColor lineColor;                /* dark grey */
    int lineWidth;                         /* 1 */
    double lineOpacity, fillOpacity;       /* 0 to 1 through a transparent layer; < 0 (default): direct */
    const char* axes;                      /* sides, comma-separated: "left,bottom"; "" none */
    const char *xTitle, *yTitle;           /* axis titles */
    int fontHeight;                        /* pixels; 0: each part's own */
    const char* background;                /* a .png or .jpg image under the bands */
    int backgroundRefGiven;                /* 0: the image spans the grid */
    double backgroundRef[8];               /* px1 py1 wx1 wy1 px2 py2 wx2 wy2 */
    const IsolithColor* colors;            /* colorCount band colours: one per band, */
    int colorCount;                        /* else a ramp through them; 0: the ramp's */
    int centerGiven;                       /* 1: center is where bluered has its middle */
    double center;                         /* and terrain its coast */
    const char* legendTitle;               /* above the legend */
    /* Labels and legend in detail; -1 for a number: as the levels or ticks
       decide. */
    int keepClear;            /* 1: labels placed together, none over another or a line */
    int labelDecimals;        /* -1: as many as the levels need */
    int legendDecimals;       /* -1: as many as the levels need */
    int legendLevelLabels;    /* 1: every level numbered where it has room */
    int equalBoxes;           /* 1, 0; -1: boxes of one height for uneven levels */
    int xDecimals, yDecimals; /* axis numbers; -1: what the round ticks need */
    int labelHalo;            /* 1: labels over a halo that stands out from the line colour */
} IsolithMapStyle;

/* size is sizeof(IsolithMapStyle) as the host knows it; -1 for another. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapStyleInit(IsolithMapStyle* style, int size);

typedef struct IsolithMap IsolithMap;

/* A map of a grid laid out as isolith.h's ContourSetGridEx takes it (valid
   may be null: every node has data). The grid is copied into isolith; the
   smallest and largest valid value come back. Null when refused, when
   another map exists or when isolith has a working object already (the
   reason then says "in use"). */
ISOLITH_MAP_API IsolithMap* ISOLITH_CALL IsolithMapCreate(int nx, int ny, const double* x, const double* y,
                                                          const double* z, const int* valid, double* minimum,
                                                          double* maximum);
ISOLITH_MAP_API void ISOLITH_CALL IsolithMapDelete(IsolithMap* map);

/* Contours a host traced itself, for a map that draws them without a grid
   of its own: the levels, the data's value range (the legend's ends), the
   world rectangle drawn (xMin < xMax, yMin < yMax), the polygons in painting
   order and the isoline pieces. Polygon p has the vertices polygonOffsets[p]
   to polygonOffsets[p + 1] - 1 of polygonX and polygonY; offsets ascend from
   0 or more to at most the vertex count. A polygon's band is 0 below the
   first level, k between levels k - 1 and k, and -1 for an area without
   data, painted in the background's colour over what lies under it. The
   isoline pieces are laid out in the same way. Arrays may be null where
   their count is 0. These are the columns of isolith_ext.h's
   IsolithResultsGetAll. */
typedef struct IsolithMapContours {
    int levelCount;       /* 1 to ISOLITH_MAP_MAX_LEVELS */
    const double* levels; /* finite, strictly ascending */
    double minimum, maximum;
    double xMin, yMin, xMax, yMax;
    int polygonCount, polygonVertexCount;
    const int* polygonOffsets; /* polygonCount + 1 entries */
    const double *polygonX, *polygonY;
    const double* polygonLevels; /* polygonCount entries each */
    const int* polygonBands;
    int isolineCount, isolineVertexCount;
    const int* isolineOffsets; /* isolineCount + 1 entries */
    const double *isolineX, *isolineY;
    const double* isolineLevels; /* isolineCount entries */
} IsolithMapContours;

/* A map of the given contours, copied; size is sizeof(IsolithMapContours)
   as the host knows it. Null when refused: a count or offset out of range, a
   value that is not finite, a missing array, levels not ascending, a band
   beyond the levels. Such a map cannot contour again (IsolithMapContour
   refuses it); the other calls take it as a map of a grid. IsolithMapDraw on
   it needs the working object the host holds (ContourCreate): each picture
   starts with IsolithPictureReset, and the grid and results on that object
   stay as they were. */
ISOLITH_MAP_API IsolithMap* ISOLITH_CALL IsolithMapCreateFromContours(const IsolithMapContours* contours, int size);

/* Contours at count ascending levels, replacing earlier ones. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapContour(IsolithMap* map, int count, const double* levels);
/* What the last contouring gave: its levels, its polygons in painting order
   (areas without data included) and its isoline pieces. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapCounts(IsolithMap* map, int* levels, int* polygons, int* isolines);

#define ISOLITH_MAP_PNG 0
#define ISOLITH_MAP_JPEG 1

/* Draws the contoured map in style and writes it to file as kind. -1 also
   when no complete picture of the style's size was written, and when the
   style's background image could not be loaded, a load that
   IsolithCancelLoad stopped included. Where the data have holes the bands
   are painted as the band regions: complete ones the map keeps are used,
   else they are made and kept, as IsolithMapMakeBandRegions keeps them. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapDraw(IsolithMap* map, const IsolithMapStyle* style, int kind,
                                                const char* file);

/* Asked between pieces of long work; nonzero stops it. */
typedef int(ISOLITH_CALL* IsolithMapStop)(void* context);

/* Band regions of the last contouring: for each band with area, the points
   whose value lies from its lower to its upper limit, as one valid
   MultiPolygon (shells counter-clockwise, holes clockwise). Band 0 starts at
   the data's minimum, the last ends at its maximum; every point of the data
   lies in exactly one band. The result is their number; stop (may be null)
   is asked before each band, and the bands made until it answers nonzero
   are kept. Complete regions are kept for the pictures and vector outputs
   of the same contouring, which then do not make them again. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapMakeBandRegions(IsolithMap* map, IsolithMapStop stop, void* context);
/* Region index (0 to the count - 1): its band number and limits, and its
   geometry as little-endian ISO WKB into wkb (capacity bytes). The result is
   the WKB's size, written only when it fits; wkb may be null to ask it. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapBandRegion(IsolithMap* map, int index, int* band, double* lower,
                                                      double* upper, unsigned char* wkb, int capacity);
/* Isoline piece index (0 to the count - 1) as a WKB LineString, vertices
   that repeat the one before left out, in the same way; 0 for a piece with
   fewer than two distinct vertices. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIsoline(IsolithMap* map, int index, double* level, unsigned char* wkb,
                                                   int capacity);

/* Vector output: a map's band regions and isoline pieces written through
   GDAL's vector drivers, as a layer "bands" (one MultiPolygon per band
   region, fields BAND, and the band's lower and upper value, ELEV_MIN and
   ELEV_MAX by default) and a layer "isolines" (one LineString per piece with
   two or more distinct vertices, field ELEV by default). Formats that keep
   one layer per file (GeoJSON, Shapefile, FlatGeobuf, CSV, ...) put the
   isolines into a second file, NAME_isolines.EXT beside NAME.EXT. A host
   plans its files with IsolithMapVectorFormat and
   IsolithMapIsolineFileName (to write them into a folder of its own and
   move them into place together, say), then writes with
   IsolithMapWriteVector.
   GDAL's messages during these calls go to a handler that the core pushes
   for the calling thread and the call only: they end up in
   IsolithMapLastError, never on the host's GDAL error handler, which stays
   as it was. Texts out (a driver's or a file's name) come as their length
   without the terminating zero, written with it only when that fits into
   capacity bytes; name may be null to ask the length.
   Threads: IsolithMapVectorFormat and IsolithMapIsolineFileName need no map
   and may be called from any thread; IsolithMapWriteVector follows the
   rules of the map. */

/* The vector format for file: the GDAL driver called driver when it is not
   null or "" (it must create vector datasets), else the one that file's
   extension stands for (.gpkg GPKG, .geojson and .json GeoJSON, .shp ESRI
   Shapefile, .fgb FlatGeobuf, .kml, .gml, .sqlite, .tab, .csv, .geojsonl,
   else the first driver that lists the extension). Its driver name goes to
   name and whether it keeps one layer per file (1) or both in one (0) to
   oneLayerPerFile (may be null). -1 with the reason when there is none. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapVectorFormat(const char* file, const char* driver, char* name, int capacity,
                                                        int* oneLayerPerFile);
/* Where a one-layer format puts the isolines of file: NAME_isolines.EXT in
   file's folder, into name. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapIsolineFileName(const char* file, char* name, int capacity);

/* How a vector output is written. IsolithMapVectorOptionsInit fills in the
   defaults; strings are read during IsolithMapWriteVector only. */
typedef struct IsolithMapVectorOptions {
    const char* driver;  /* a GDAL vector driver; null or "" (default): by the file's extension */
    const char* crs;     /* the layers' coordinate system as WKT, EPSG:n, a PROJ string or any other
                            text GDAL's SetFromUserInput takes but a file name or an address; null or ""
                            (default): none. x is the easting whatever the system's axis order. */
    const char* elev;    /* the isolines' level field: "ELEV" */
    const char* elevMin; /* the bands' lower value: "ELEV_MIN" */
    const char* elevMax; /* the bands' upper value: "ELEV_MAX" */
} IsolithMapVectorOptions;

/* size is sizeof(IsolithMapVectorOptions) as the host knows it; -1 for another. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapVectorOptionsInit(IsolithMapVectorOptions* options, int size);

/* Writes the band regions of the last contouring (the complete ones the
   map keeps from IsolithMapMakeBandRegions, a picture or an earlier vector
   output, else made as IsolithMapMakeBandRegions makes them and kept for
   IsolithMapBandRegion) and its isoline pieces to file and, for a one-layer
   format, to its isoline file, replacing what was there. options may be null
   for the defaults. stop (may be null) is asked before each band region is
   made (when they are made), before each is written and between isoline
   pieces. The result is the number of band regions written; -1 with the
   reason (GDAL's message included) when a request is refused, GDAL fails
   or stop answered nonzero: the files are then incomplete and the host
   removes them. Field names may not be empty, nor may BAND and the two
   limits repeat one another; a format that would rename a field (a
   shapefile keeps ten characters) is refused. */
ISOLITH_MAP_API int ISOLITH_CALL IsolithMapWriteVector(IsolithMap* map, const char* file,
                                                       const IsolithMapVectorOptions* options, IsolithMapStop stop,
                                                       void* context);

#ifdef __cplusplus
}
#endif

#endif /* ISOLITH_MAP_H */
