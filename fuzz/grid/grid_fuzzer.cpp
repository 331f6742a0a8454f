// A grid of fuzzed size, node positions, values (NaN, infinities, the blank
// value, equal values), validity flags and levels, through the exports:
// set the grid, calculate, and read back every result, in range and out.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/common/fuzz_reader.h"
#include "isolith.h"

namespace {

constexpr int kMaxSide = 48;
constexpr int kMaxLevels = 40;

enum Flags : std::uint8_t {
    kUseValidity = 1,
    kPositionsPerNode = 2,
    kSecondCalculation = 4,
    kSkipGrid = 8,
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Positions: each given, or a start and a step (equal, falling or huge steps too).
std::vector<double> Positions(fuzzing::FuzzReader& in, int n, bool perNode) {
    std::vector<double> p(static_cast<std::size_t>(n));
    if (perNode) {
        for (double& v : p) v = in.Value();
    } else {
        const double start = in.Value(), step = in.Value();
        for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = start + i * step;
    }
    return p;
}

bool Bounded(int n, int limit) {
    return n >= 0 && n <= limit;
}

void ReadEverything(int levelCount) {
    const int contours = ContourPolygonsGetContoursCount();
    const int polylines = ContourPolygonsGetPolylinesCount();
    for (int i = 0; i < contours; ++i) {
        int count = -7;
        double level = 0;
        const int n = ContourPolygonsGetLineParameter(i, &count, &level);
        Check(n == count && n >= 0);
        std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
        int again = -7;
        Check(ContourPolygonsGetContourVertices(i, &again, x.data(), y.data()) == n && again == n);
        Check(ContourPolygonsGetContourVertices(i, nullptr, nullptr, nullptr) == n);
        const int band = ContourPolygonsGetLineColorIndex(i);
        Check(band >= 0 && band <= levelCount);
    }
    for (int i = 0; i < polylines; ++i) {
        int count = -7;
        double level = 0;
        const int n = ContourPolygonsGetPolylineParameter(i, &count, &level);
        Check(n == count && n >= 0);
        std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
        int again = -7;
        Check(ContourPolygonsGetPolylineVertices(i, &again, x.data(), y.data()) == n && again == n);
    }
    // Indices out of range are refused and touch nothing.
    const int outside[] = {-1, INT_MIN, INT_MAX, contours < 0 ? 0 : contours, polylines < 0 ? 0 : polylines};
    for (int index : outside) {
        if (index >= 0 && index < contours) continue;
        int count = -7;
        double level = -7, x = -7, y = -7;
        Check(ContourPolygonsGetLineParameter(index, &count, &level) == -1);
        Check(ContourPolygonsGetContourVertices(index, &count, &x, &y) == -1);
        Check(ContourPolygonsGetLineColorIndex(index) == -1);
        Check(count == -7 && x == -7 && y == -7);
    }
    for (int index : outside) {
        if (index >= 0 && index < polylines) continue;
        int count = -7;
        double level = -7, x = -7, y = -7;
        Check(ContourPolygonsGetPolylineParameter(index, &count, &level) == -1);
        Check(ContourPolygonsGetPolylineVertices(index, &count, &x, &y) == -1);
        Check(count == -7 && x == -7 && y == -7);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzReader in(data, size);
    const std::uint8_t flags = in.U8();
    const int nx = in.Int(-2, kMaxSide), ny = in.Int(-2, kMaxSide);

    ContourCreate();
    if (!(flags & kSkipGrid)) {
        if (Bounded(nx, kMaxSide) && Bounded(ny, kMaxSide)) {
            const std::vector<double> x = Positions(in, nx, flags & kPositionsPerNode);
            const std::vector<double> y = Positions(in, ny, flags & kPositionsPerNode);
            const std::size_t nodes = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
            std::vector<double> z(nodes);
            for (double& v : z) {
                // Runs of one value give the flat areas and equal neighbours.
                const std::uint8_t repeat = in.U8() % 4;
                v = repeat == 0 && &v != z.data() ? *(&v - 1) : in.Value();
            }
            std::vector<int> valid(nodes);
            for (int& f : valid) f = static_cast<std::int8_t>(in.U8());
            ContourSetGridEx(nx, ny, x.data(), y.data(), z.data(), flags & kUseValidity ? valid.data() : nullptr);
        } else {
            // Sizes beyond what the input can fill: only with missing arrays,
            // which must be refused whatever the size.
            Check(ContourSetGridEx(nx, ny, nullptr, nullptr, nullptr, nullptr) == -1);
        }
    }
    double minimum = 0, maximum = 0;
    ContourGridGetMinMax(&minimum, &maximum);

    const int levelCount = in.Int(-2, kMaxLevels);
    int levelsGiven = 0;
    if (Bounded(levelCount, kMaxLevels)) {
        std::vector<double> levels(static_cast<std::size_t>(levelCount) + 1);
        for (int i = 0; i < levelCount; ++i) levels[static_cast<std::size_t>(i)] = in.Value();
        // A refused calculation keeps the results (and so the bands) of the one before.
        if (ContourCalculateContours(levelCount, levels.data()) >= 0) levelsGiven = levelCount;
        ReadEverything(levelsGiven);
        if (flags & kSecondCalculation) {
            // A second calculation replaces the first results.
            const int fewer = levelCount / 2;
            if (ContourCalculateContours(fewer, levels.data() + (levelCount - fewer)) >= 0) levelsGiven = fewer;
        }
    } else {
        ContourCalculateContours(levelCount, nullptr);
    }
    ReadEverything(levelsGiven);
    ContourDelete();
    return 0;
}
