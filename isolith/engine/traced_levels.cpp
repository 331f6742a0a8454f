#include "isolith/engine/traced_levels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>

#include "isolith/engine/build_polygon.h"
#include "parallel/chunk_runner.h"
#include "parallel/thread_count.h"

namespace isolith {

namespace {

// A tracer's arrays take about this many bytes per bordered node before a
// level adds its segments; tracers beyond what the budget holds would trade
// a large grid's memory for little speed, so fewer run at once there.
constexpr double kTracerBytesPerNode = 16.0;
constexpr double kTracerBudgetBytes = 512.0 * 1024 * 1024;

int TracersFor(const GridModel& grid, int count, int threads) {
    const double perTracer = kTracerBytesPerNode * std::max(1, grid.nodeCount);
    const int affordable = static_cast<int>(std::clamp(kTracerBudgetBytes / perTracer, 1.0, 256.0));
    return std::max(1, std::min({threads, count, affordable}));
}

void TraceOne(Tracer& tracer, const GridModel& grid, double z, bool first, TracedLevel& out) {
    // A first level at the grid minimum is traced just below it, so that the
    // nodes holding the minimum lie inside its polygons.
    const double traced = first && std::fabs(z - grid.minimum) < 1e-11 ? z - 1e-11 : z;
    tracer.TraceLevel(traced);
    out.arena = std::make_unique<Arena>();
    out.isoline = std::make_unique<GIsoline>(z);
    // Segments are numbered in slot order, so visiting the segments that
    // still hold their slot visits the slots in increasing order without a
    // pass over every cell.
    for (int g = 0; g < tracer.SegmentCount(); ++g) {
        const int slot = tracer.UnusedSlotOf(g);
        if (slot < 0) continue;
        const int depression = tracer.ClassifyStart(slot);
        auto polygon = BuildPolygon(tracer, slot, *out.isoline, z, depression, out.arena.get());
        if (polygon) out.polygons.push_back({std::move(polygon), depression});
    }
}

// What the job's threads share. Levels are taken in increasing order, so a
// level that is never taken lies above every level that was.
class LevelJob {
public:
    LevelJob(const GridModel& g, const double* l, int n, TracerPool& t, LevelSink& s)
        : grid(g), levels(l), count(n), tracers(t), sink(s), traced(static_cast<size_t>(n)) {}

    void Work() noexcept {
        std::unique_ptr<Tracer> tracer = tracers.Take(grid);
        if (!tracer) return;  // the other threads take the levels
        for (;;) {
            const int level = stopped.load(std::memory_order_relaxed) ? count : next.fetch_add(1);
            if (level >= count) {
                tracers.Give(std::move(tracer));
                return;
            }
            auto made = std::unique_ptr<TracedLevel>(new (std::nothrow) TracedLevel());
            try {
                if (!made) throw std::bad_alloc();
                TraceOne(*tracer, grid, levels[level], level == 0, *made);
            } catch (const std::exception&) {
                // Out of storage (bad_alloc, or length_error for a size no
                // vector can hold): this level stays missing, which ends the
                // placement there, and this tracer, whose slots may still
                // hold segments, is not kept.
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            Finish(level, std::move(made));
        }
    }

private:
    // Hands the levels due to the sink; the thread that finds nobody handing
    // them on does it, so the sink sees one caller at a time in level order.
    // Both the handing thread's look at the next level and the filing of a
    // level happen under the lock, so a level filed while another thread
    // hands levels on is seen by that thread.
    void Finish(int level, std::unique_ptr<TracedLevel> done) {
        std::unique_lock<std::mutex> hold(lock);
        traced[static_cast<size_t>(level)] = std::move(done);
        if (handing) return;
        handing = true;
        while (due < count && traced[static_cast<size_t>(due)]) {
            std::unique_ptr<TracedLevel> item = std::move(traced[static_cast<size_t>(due)]);
            const int current = due;
            hold.unlock();
            const bool taken = sink.Take(current, *item);
            item.reset();
            hold.lock();
            if (!taken) {
                stopped.store(true, std::memory_order_relaxed);
                due = count;
                break;
            }
            ++due;
        }
        handing = false;
    }

public:
    // Once the job's threads have stopped: whether every level was handed on.
    bool AllTaken() {
        std::lock_guard<std::mutex> hold(lock);
        return due == count && !stopped.load(std::memory_order_relaxed);
    }

    const GridModel& grid;
    const double* levels;
    const int count;
    TracerPool& tracers;
    LevelSink& sink;
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::mutex lock;
    // Guarded by lock: levels traced and not yet handed on, the next level
    // due, and whether a thread is handing levels on.
    std::vector<std::unique_ptr<TracedLevel>> traced;
    int due = 0;
    bool handing = false;
};

}  // namespace

bool TraceLevelsInOrder(const GridModel& grid, const double* levels, int count, TracerPool& tracers, LevelSink& sink) {
    if (count < 1 || !levels) return true;
    std::unique_ptr<LevelJob> job;
    try {
        job = std::make_unique<LevelJob>(grid, levels, count, tracers, sink);
    } catch (const std::exception&) {
        return false;
    }
    const int threads = parallel::JobThreads();
    const bool ran = parallel::RunChunks(static_cast<size_t>(TracersFor(grid, count, threads)), threads,
                                         [&job](size_t) { job->Work(); });
    return ran && job->AllTaken();
}

}  // namespace isolith
