// Repeats a host's whole session many times: grid scattered samples, contour
// the grid, draw a map off-screen, write it as a PNG file and delete both
// objects. Prints the resident set size after a warm-up and at the end, and
// fails when it grew by more than a few pages per round. Usage:
//   isolith_soak ROUNDS [PICTURE_PATH]
// A picture path given is kept, to look at; the default one is removed.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

#include "isolith.h"
#include "sparsegrid.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int kColumns = 30, kRows = 20, kSamples = 60, kLevels = 8;
// Rounds before the first reading: font and colour caches fill once.
constexpr int kWarmUp = 20;

long ResidentKiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long>(counters.WorkingSetSize / 1024);
#else
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
#endif
}

bool Check(bool ok, const char* what, int round) {
    if (!ok) std::fprintf(stderr, "round %d: %s failed\n", round, what);
    return ok;
}

// One session; false when any step did not do what it should.
bool Round(int round, const std::string& picture) {
    std::vector<double> sx(kSamples), sy(kSamples), sz(kSamples), gx(kColumns), gy(kRows);
    for (int i = 0; i < kSamples; ++i) {
        sx[i] = std::fmod(i * 7.3 + round, kColumns - 1);
        sy[i] = std::fmod(i * 3.1, kRows - 1);
        sz[i] = std::sin(sx[i] * 0.4) * std::cos(sy[i] * 0.3) * 10.0;
    }
    for (int i = 0; i < kColumns; ++i) gx[i] = i;
    for (int j = 0; j < kRows; ++j) gy[j] = j;

    bool ok = Check(InvDstCreate() == 0, "InvDstCreate", round);
    ok &= Check(InvDstSetData(kSamples, sx.data(), sy.data(), sz.data()) == kSamples, "InvDstSetData", round);
    ok &= Check(InvDstSetGrid(kColumns, gx.data(), kRows, gy.data()) == kColumns * kRows, "InvDstSetGrid", round);
    ok &= Check(InvDstCalculateInThread() == 0, "InvDstCalculateInThread", round);
    while (!InvDstIsFinish()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::vector<double> z(kColumns * kRows);
    ok &= Check(InvDstGetValues(z.data()) == kColumns * kRows, "InvDstGetValues", round);
    ok &= Check(InvDstDelete() == 0, "InvDstDelete", round);

    // A blank corner, so the validity flags take part.
    std::vector<int> valid(z.size(), 1);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) valid[j * kColumns + i] = 0;
    double levels[kLevels];
    for (int k = 0; k < kLevels; ++k) levels[k] = -8.0 + 2.0 * k;

    ok &= Check(ContourCreate() == 0, "ContourCreate", round);
    ok &= Check(ContourSetGridEx(kColumns, kRows, gx.data(), gy.data(), z.data(), valid.data()) == 0, "grid", round);
    ok &= Check(ContourCalculateContours(kLevels, levels) > 0, "ContourCalculateContours", round);
    ok &= Check(ContourCanvasCreate() == 0, "ContourCanvasCreate", round);
    ContourCanvasSetSize(320, 240);
    ContourCanvasSetLimits(0, 0, kColumns - 1, kRows - 1);
    ContourCanvasMemoryDraw();
    ContourColorScaleCreate();
    ContourColorScaleSetMinMaxColors(0x00FF8000, 0x000040FF);
    ContourColorScaleSetColorCount(kLevels + 1);
    ContourColorScaleSetLimits(levels[0], levels[kLevels - 1]);
    ContourAxisAdd("left");
    ContourAxisAdd("bottom");
    ContourAxisDraw();
    ContourColorScaleDraw();
    ContourFillContoursDraw();  // reports -1 whatever it painted
    std::vector<double> x, y;
    const int polygons = ContourPolygonsGetContoursCount();
    for (int i = 0; i < polygons; ++i) {
        int n = 0;
        ContourPolygonsGetLineParameter(i, &n, nullptr);
        x.resize(n);
        y.resize(n);
        ContourPolygonsGetContourVertices(i, &n, x.data(), y.data());
        ContourCanvasSetPolygonColorIndex(ContourPolygonsGetLineColorIndex(i));
        ContourCanvasDrawPolygonContour(n, x.data(), y.data());
    }
    const int lines = ContourPolygonsGetPolylinesCount();
    for (int i = 0; i < lines; ++i) {
        int n = 0;
        double level = 0;
        ContourPolygonsGetPolylineParameter(i, &n, &level);
        x.resize(n);
        y.resize(n);
        ContourPolygonsGetPolylineVertices(i, &n, x.data(), y.data());
        ContourCanvasSetLabelValue(level);
        ContourCanvasDrawContour(n, x.data(), y.data());
    }
    if (ContourCreateTransparentLayer() != 0) {
        ContourCanvasDrawPolygonContour(static_cast<int>(x.size()), x.data(), y.data());
        ContourDrawTransparentLayer(100);
    }
    ok &= Check(ContourCanvasWriteToPNG(picture.c_str()) == 0, "ContourCanvasWriteToPNG", round);
    ok &= Check(ContourDelete() == 0, "ContourDelete", round);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::string picture =
        argc > 2
            ? argv[2]
            : (std::filesystem::temp_directory_path() / ("isolith_soak_" + std::to_string(getpid()) + ".png")).string();
    if (rounds <= kWarmUp) {
        std::fprintf(stderr, "usage: %s ROUNDS [PICTURE_PATH], ROUNDS above %d\n", argv[0], kWarmUp);
        return 2;
    }
    long start = 0;
    for (int r = 0; r < rounds; ++r) {
        if (!Round(r, picture)) return 1;
        if (r + 1 == kWarmUp) start = ResidentKiB();
    }
    const long end = ResidentKiB();
    if (argc <= 2) std::remove(picture.c_str());
    const int measured = rounds - kWarmUp;
    std::printf("rounds %d: resident %ld KiB after %d warm-up rounds, %ld KiB at the end (%+ld KiB)\n", rounds, start,
                kWarmUp, end, end - start);
#ifdef SOAK_UNDER_ASAN
    // The address sanitizer keeps freed blocks in quarantine, so the resident
    // size says nothing here; its leak check at exit is the measure instead.
    (void)measured;
    return 0;
#else
    // So does valgrind, which keeps freed blocks back too; its leak summary
    // is the measure there. It preloads its own library into the program.
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload && std::strstr(preload, "vgpreload")) return 0;
    // A leak of even one small block per round shows as growth of a page per
    // few rounds; allow the allocator's own slack of one MiB.
    const long allowed = 1024 + measured / 64;
    if (end - start > allowed) {
        std::fprintf(stderr, "resident size grew by %ld KiB over %d rounds (allowed %ld)\n", end - start, measured,
                     allowed);
        return 1;
    }
    return 0;
#endif
}
