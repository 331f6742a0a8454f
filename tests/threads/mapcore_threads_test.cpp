// The map-making core's map-free calls from several threads at once, beside a
// map writing its vector output on a thread of its own: each thread gets its
// own answers and its own last error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "isolith_map.h"

namespace {

constexpr int kRounds = 40;

// Even threads ask a format that exists, odd ones one that does not; the
// writer makes a map and writes it to a GeoPackage meanwhile.
TEST(MapcoreThreads, FormatLookupsBesideAVectorOutput) {
    std::string folder = (std::filesystem::temp_directory_path() / "mapcore_threads_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::atomic<int> ready{0};
    constexpr int kLookups = 4;
    std::vector<int> wrong(kLookups, 0);
    int written = 0;
    auto wait = [&] {
        ++ready;
        while (ready < kLookups + 1) std::this_thread::yield();
    };
    auto lookup = [&](int t) {
        wait();
        for (int k = 0; k < kRounds; ++k) {
            char name[32] = "";
            int oneLayer = -1;
            if (t % 2 == 0) {
                const bool right = IsolithMapVectorFormat("d.shp", nullptr, name, sizeof name, &oneLayer) == 14 &&
                                   std::string(name) == "ESRI Shapefile" && oneLayer == 1 &&
                                   std::string(IsolithMapLastError()).empty();
                wrong[static_cast<std::size_t>(t)] += right ? 0 : 1;
            } else {
                const bool right = IsolithMapVectorFormat("d.gif", nullptr, name, sizeof name, &oneLayer) == -1 &&
                                   std::string(IsolithMapLastError()).find("extension .gif") != std::string::npos;
                wrong[static_cast<std::size_t>(t)] += right ? 0 : 1;
            }
        }
    };
    auto write = [&] {
        const double x[3] = {0, 1, 2}, z[9] = {1, 2, 1, 2, 9, 2, 1, 2, 1}, level = 5.0;
        IsolithMap* map = IsolithMapCreate(3, 3, x, x, z, nullptr, nullptr, nullptr);
        wait();
        if (!map || IsolithMapContour(map, 1, &level) != 0) return IsolithMapDelete(map);
        const std::string file = folder + "/peak.gpkg";
        for (int k = 0; k < kRounds / 4; ++k)
            written += IsolithMapWriteVector(map, file.c_str(), nullptr, nullptr, nullptr) == 2 ? 1 : 0;
        IsolithMapDelete(map);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kLookups; ++t) threads.emplace_back(lookup, t);
    threads.emplace_back(write);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(kLookups, 0));
    EXPECT_EQ(written, kRounds / 4);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
