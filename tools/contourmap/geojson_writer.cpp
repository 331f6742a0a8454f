/*
 * Streams a contour result as GeoJSON text, isolines first and polygons after them, without
 * building a document in memory. Both loops share one separator, so commas stay right whichever
 * pieces are skipped, and a ring is closed only where its points do not already end at their
 * start.
 */
#include "tools/contourmap/geojson_writer.h"

#include <cstdio>

namespace contourmap {
namespace {

void Number(std::ostream& out, double value) {
    char text[32];
    // The longest result, such as -1.7976931348623157e+308, has 24 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    out << text;
}

void Positions(std::ostream& out, const VertexList& points, bool close) {
    out << '[';
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out << ',';
        out << '[';
        Number(out, points.x[i]);
        out << ',';
        Number(out, points.y[i]);
        out << ']';
    }
    // Reads the first point, so callers may ask for closing only when there is one.
    if (close) {
        out << ",[";
        Number(out, points.x[0]);
        out << ',';
        Number(out, points.y[0]);
        out << ']';
    }
    out << ']';
}

bool IsClosed(const VertexList& points) {
    return points.size() > 0 && points.x.front() == points.x.back() && points.y.front() == points.y.back();
}

}  // namespace

void WriteGeoJson(std::ostream& out, const ContourResult& result) {
    out << "{\"type\":\"FeatureCollection\",\"features\":[";
    bool first = true;
    auto separate = [&] {
        out << (first ? "\n" : ",\n");
        first = false;
    };
    for (const IsolinePiece& piece : result.lines) {
        if (piece.points.size() < 2) continue;
        separate();
        out << "{\"type\":\"Feature\",\"properties\":{\"level\":";
        Number(out, piece.level);
        out << "},\"geometry\":{\"type\":\"LineString\",\"coordinates\":";
        Positions(out, piece.points, false);
        out << "}}";
    }
    for (std::size_t order = 0; order < result.polygons.size(); ++order) {
        const BandPolygon& polygon = result.polygons[order];
        const bool close = !IsClosed(polygon.points);
        // Counts the closing point too: an open triangle has 3 + 1 = 4 positions and stays. An
        // empty polygon counts 1 and is skipped before Positions could read its first point.
        if (polygon.points.size() + (close ? 1 : 0) < 4) continue;
        separate();
        out << "{\"type\":\"Feature\",\"properties\":{\"band\":" << polygon.band << ",\"level\":";
        Number(out, polygon.level);
        out << ",\"order\":" << order << "},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[";
        Positions(out, polygon.points, close);
        out << "]}}";
    }
    out << "\n]}\n";
}

}  // namespace contourmap
