// Several threads calling the exports at once: every call answers as one of
// a sequence of whole calls would, and nothing is freed under another call.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bitmap/image_files.h"
#include "isolith.h"
#include "isolith_ext.h"

namespace {

// A 12 x 12 hill: one closed isoline per level.
struct Hill {
    std::vector<double> x, y, z;
    Hill() : x(12), y(12), z(144) {
        for (int i = 0; i < 12; ++i) x[static_cast<std::size_t>(i)] = y[static_cast<std::size_t>(i)] = i;
        for (int j = 0; j < 12; ++j) {
            for (int i = 0; i < 12; ++i) {
                z[static_cast<std::size_t>(j * 12 + i)] = 100.0 - (i - 5.5) * (i - 5.5) - (j - 5.5) * (j - 5.5);
            }
        }
    }
};

void RunTogether(int threads, const std::function<void(int)>& body) {
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) running.emplace_back(body, t);
    for (std::thread& t : running) t.join();
}

// Each thread calculates its own levels and reads the results back. Another
// thread's calculation may come between two calls, so a count belongs to one
// of the two calculations, and an index read after it is either valid or
// refused, never read from freed lists.
TEST(IsolithThreads, TwoThreadsCalculatingOnOneObject) {
    Hill hill;
    ASSERT_EQ(ContourCreate(), 0);
    ASSERT_EQ(ContourSetGrid(12, 12, hill.x.data(), hill.y.data(), hill.z.data()), 0);
    const std::vector<std::vector<double>> levels = {{80, 90}, {70, 80, 90, 95}};
    // What each calculation gives on its own.
    std::vector<int> polygons, lines;
    for (const std::vector<double>& mine : levels) {
        polygons.push_back(ContourCalculateContours(static_cast<int>(mine.size()), mine.data()));
        lines.push_back(ContourPolygonsGetPolylinesCount());
    }
    ASSERT_GT(polygons[0], 0);
    ASSERT_GT(lines[1], lines[0]);
    std::atomic<int> wrong{0};
    RunTogether(2, [&](int t) {
        const std::vector<double>& mine = levels[static_cast<std::size_t>(t)];
        std::vector<double> xs(1000), ys(1000);
        for (int round = 0; round < 100; ++round) {
            wrong += ContourCalculateContours(static_cast<int>(mine.size()), mine.data()) !=
                     polygons[static_cast<std::size_t>(t)];
            int count = ContourPolygonsGetPolylinesCount();
            wrong += count != lines[0] && count != lines[1];
            for (int i = 0; i < lines[1]; ++i) {
                int vertices = 0;
                double level = 0;
                int got = ContourPolygonsGetPolylineVertices(i, &vertices, xs.data(), ys.data());
                wrong += got != -1 && (vertices < 4 || vertices > 1000);
                got = ContourPolygonsGetPolylineParameter(i, &vertices, &level);
                wrong += got != -1 && (level < 70 || level > 95);
            }
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(ContourDelete(), 0);
}

// One thread draws labelled lines on an off-screen canvas while another
// deletes and creates the working object: each drawing call either works on
// a whole object or is refused.
TEST(IsolithThreads, DeleteWhileAnotherThreadDraws) {
    const double xs[] = {0, 5, 10, 10, 0};
    const double ys[] = {0, 8, 2, 9, 9};
    std::atomic<bool> drawing{true};
    std::atomic<int> wrong{0};
    std::thread deleter([&] {
        while (drawing) {
            int deleted = ContourDelete();
            int created = ContourCreate();
            wrong += (deleted != 0 && deleted != -1) || (created != 0 && created != -1);
        }
    });
    for (int round = 0; round < 200; ++round) {
        ContourCreate();
        for (int result :
             {ContourCanvasCreate(), ContourCanvasSetSize(64, 48), ContourCanvasMemoryDraw(),
              ContourCanvasSetLimits(0, 0, 10, 10), ContourCanvasSetFontHeight(12), ContourCanvasSetLabelValue(12.5),
              ContourCanvasSetLabelDistances(5, 20), ContourCanvasDrawContour(5, xs, ys)}) {
            wrong += result != 0 && result != -1;
        }
    }
    drawing = false;
    deleter.join();
    EXPECT_EQ(wrong.load(), 0);
    ContourDelete();
}

// Four threads creating and deleting, some storing grids between: at most
// one object at a time, so the creates and deletes that succeeded differ by
// the object left at the end.
TEST(IsolithThreads, CreateAndDeleteFromFourThreads) {
    const double x[] = {0, 1}, y[] = {0, 1}, z[] = {1, 2, 3, 4};
    std::atomic<int> creates{0}, deletes{0};
    RunTogether(4, [&](int) {
        for (int round = 0; round < 500; ++round) {
            creates += ContourCreate() == 0;
            if (round % 3 == 0) ContourSetGrid(2, 2, x, y, z);
            deletes += ContourDelete() == 0;
        }
    });
    int left = creates - deletes;
    ASSERT_TRUE(left == 0 || left == 1) << left;
    EXPECT_EQ(ContourDelete(), left == 1 ? 0 : -1);
}

// The loading thread holds the library for seconds; the cancel must not
// wait for it, or the load would finish and succeed.
TEST(IsolithThreads, ACancelFromAnotherThreadStopsALoadUnderWay) {
    ASSERT_EQ(ContourCreate(), 0);
    const std::string path = bitmap_test::TempPath(".jpg");
    bitmap_test::WriteSlowProgressiveJpeg(path, 4096);
    ASSERT_EQ(ContourCanvasCreate(), 0);
    int loaded = 0;
    std::thread loader([&] { loaded = ContourBitmapLoad(path.c_str()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(IsolithCancelLoad(), 0);
    loader.join();
    EXPECT_EQ(loaded, -1);
    EXPECT_EQ(ContourBitmapDraw(), -1);
    EXPECT_EQ(IsolithClearCancelLoad(), 0);
    EXPECT_EQ(ContourDelete(), 0);
}

}  // namespace
