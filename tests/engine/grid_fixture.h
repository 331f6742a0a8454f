#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <vector>

#include "isolith/session/working_object.h"

namespace isolith::test {

// A host grid with positions 0, 1, 2, ... unless given, values row by row
// (X fastest, first row at the bottom) and optional flags.
struct HostGrid {
    int nx = 0;
    int ny = 0;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    std::vector<std::int32_t> valid;

    static HostGrid FromRows(int nx, int ny, std::vector<double> values, std::vector<std::int32_t> flags = {}) {
        HostGrid g;
        g.nx = nx;
        g.ny = ny;
        for (int i = 0; i < nx; ++i) g.x.push_back(i);
        for (int j = 0; j < ny; ++j) g.y.push_back(j);
        g.z = std::move(values);
        g.valid = std::move(flags);
        return g;
    }

    int SetInto(GContourPolygon& object) const {
        return object.SetGrid(nx, ny, x.data(), y.data(), z.data(), valid.empty() ? nullptr : valid.data());
    }
};

// nx x ny values from draw(rng), row by row; each node is flagged without
// data by the chance given, drawn after its value.
template <class Draw>
HostGrid RandomGrid(int nx, int ny, unsigned seed, double withoutData, Draw draw) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> z;
    std::vector<std::int32_t> valid;
    for (int k = 0; k < nx * ny; ++k) {
        z.push_back(draw(rng));
        valid.push_back(unit(rng) < withoutData ? 0 : 1);
    }
    return HostGrid::FromRows(nx, ny, std::move(z), std::move(valid));
}

// Dereferences a pointer the test expects to be set; a null one fails the
// test instead of crashing it.
template <class T>
T& Ref(T* p) {
    if (!p) throw std::runtime_error("unexpected null");
    return *p;
}

struct Vertex {
    double x;
    double y;
    bool operator==(const Vertex& o) const { return x == o.x && y == o.y; }
};

inline void PrintTo(const Vertex& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

inline std::vector<Vertex> VerticesOf(const GLine& line) {
    std::vector<Vertex> out;
    for (int i = 0; i < line.vertexCount; ++i) out.push_back({line.xs[i], line.ys[i]});
    return out;
}

// Twice the signed area: positive when the closed line runs counter-clockwise.
inline double SignedArea2(const GLine& line) {
    double sum = 0.0;
    if (!line.xs || !line.ys) return sum;
    for (int i = 0; i + 1 < line.vertexCount; ++i) sum += line.xs[i] * line.ys[i + 1] - line.xs[i + 1] * line.ys[i];
    return sum;
}

}  // namespace isolith::test

#include "isolith/engine/tracer.h"

namespace isolith::test {

struct TracedPath {
    int depression;
    std::vector<CrossingPoint> points;
    int lastRegular;
    int lastBoundary;
};

// Every path of level z in the calculation's slot order.
inline std::vector<TracedPath> TracePaths(const GridModel& grid, double z) {
    Tracer tracer;
    std::vector<TracedPath> paths;
    if (!tracer.Prepare(grid)) return paths;
    tracer.TraceLevel(z);
    for (int g = 0; g < tracer.SegmentCount(); ++g) {
        const int slot = tracer.UnusedSlotOf(g);
        if (slot < 0) continue;
        const int depression = tracer.ClassifyStart(slot);
        const Path p = tracer.WalkPath(slot, depression);
        paths.push_back(
            {depression, std::vector<CrossingPoint>(p.points, p.points + p.count), p.lastRegular, p.lastBoundary});
    }
    return paths;
}

inline GridModel MakeGrid(const HostGrid& host) {
    GridModel g;
    g.Set(host.nx, host.ny, host.x.data(), host.y.data(), host.z.data(),
          host.valid.empty() ? nullptr : host.valid.data());
    return g;
}

inline double SignedArea2(const std::vector<CrossingPoint>& p) {
    double sum = 0.0;
    for (size_t i = 0; i + 1 < p.size(); ++i) sum += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return sum;
}

inline bool Closed(const std::vector<CrossingPoint>& p) {
    return !p.empty() && p.front().x == p.back().x && p.front().y == p.back().y;
}

}  // namespace isolith::test
