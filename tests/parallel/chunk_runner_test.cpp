// Chunked jobs: every chunk once, results merged in chunk order whatever the
// thread count, failures inside chunks reported and never thrown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "parallel/chunk_runner.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

constexpr int kThreadCounts[] = {1, 2, 3, 16};

// A result that depends on the order of the chunks as merged: a running
// hash over each chunk's own numbers.
std::uint64_t MergedHash(std::size_t chunks, int threads) {
    std::vector<std::vector<std::uint64_t>> parts(chunks);
    EXPECT_TRUE(parallel::RunChunks(chunks, threads, [&](std::size_t chunk) {
        for (std::uint64_t i = 0; i <= chunk % 7; ++i) parts[chunk].push_back(chunk * 1000 + i);
    }));
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto& part : parts)
        for (std::uint64_t v : part) hash = (hash ^ v) * 1099511628211ull;
    return hash;
}

TEST(ChunkRunner, EveryChunkRunsOnceForAnyThreadCount) {
    // Fewer chunks than threads, as many, and many more.
    for (std::size_t chunks : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{16}, std::size_t{1000}}) {
        for (int threads : kThreadCounts) {
            std::vector<std::atomic<int>> runs(chunks);
            EXPECT_TRUE(parallel::RunChunks(chunks, threads, [&](std::size_t chunk) { ++runs[chunk]; }));
            for (std::size_t c = 0; c < chunks; ++c)
                ASSERT_EQ(runs[c].load(), 1) << "chunk " << c << " of " << chunks << ", " << threads << " threads";
        }
    }
}

TEST(ChunkRunner, MergedResultDoesNotDependOnThreadCount) {
    const std::uint64_t serial = MergedHash(200, 1);
    for (int threads : kThreadCounts) EXPECT_EQ(MergedHash(200, threads), serial) << threads << " threads";
}

TEST(ChunkRunner, UsesUpToTheThreadsAskedForAndTheCaller) {
    for (int threads : kThreadCounts) {
        std::mutex lock;
        std::set<std::thread::id> seen;
        // Each chunk waits for a moment so that every thread gets some.
        EXPECT_TRUE(parallel::RunChunks(64, threads, [&](std::size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard<std::mutex> hold(lock);
            seen.insert(std::this_thread::get_id());
        }));
        EXPECT_LE(seen.size(), static_cast<std::size_t>(threads));
        if (threads == 1) {
            EXPECT_EQ(seen, (std::set<std::thread::id>{std::this_thread::get_id()}));
        }
    }
}

TEST(ChunkRunner, ThrowingChunkFailsTheJobWithoutEscaping) {
    struct Case {
        const char* what;
        std::size_t failing;  // the chunk that throws
    };
    const Case cases[] = {{"first", 0}, {"middle", 50}, {"last", 99}};
    for (const Case& c : cases) {
        for (int threads : kThreadCounts) {
            std::atomic<int> ran{0};
            const bool ok = parallel::RunChunks(100, threads, [&](std::size_t chunk) {
                ++ran;
                if (chunk == c.failing) throw std::runtime_error("chunk failed");
            });
            EXPECT_FALSE(ok) << c.what << ", " << threads << " threads";
            EXPECT_GE(ran.load(), 1);
        }
    }
    // Not only standard exceptions are caught.
    EXPECT_FALSE(parallel::RunChunks(4, 2, [](std::size_t chunk) {
        if (chunk == 2) throw 42;
    }));
}

TEST(ChunkRunner, SerialFailureStopsHandingOutChunks) {
    // On one thread the chunks run in order, so nothing after the failure runs.
    std::vector<int> ran;
    EXPECT_FALSE(parallel::RunChunks(10, 1, [&](std::size_t chunk) {
        ran.push_back(static_cast<int>(chunk));
        if (chunk == 3) throw std::runtime_error("stop");
    }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

TEST(ChunkRunner, ThreadCountsBelowOneRunOnTheCaller) {
    for (int threads : {0, -5}) {
        std::set<std::thread::id> seen;
        EXPECT_TRUE(parallel::RunChunks(5, threads, [&](std::size_t) { seen.insert(std::this_thread::get_id()); }));
        EXPECT_EQ(seen, (std::set<std::thread::id>{std::this_thread::get_id()}));
    }
}

TEST(ChunkRunner, JobsFromSeveralThreadsAtOnce) {
    // Two hosts' threads each run their own job: neither sees the other's chunks.
    std::vector<std::uint64_t> hashes(4);
    std::vector<std::thread> callers;
    for (std::size_t i = 0; i < hashes.size(); ++i)
        callers.emplace_back([&hashes, i] { hashes[i] = MergedHash(300, 3); });
    for (std::thread& t : callers) t.join();
    for (std::uint64_t h : hashes) EXPECT_EQ(h, MergedHash(300, 1));
}

TEST(ChunkRunner, BandsCoverEveryItemOnceInOrder) {
    struct Case {
        std::size_t count, bandSize;
        std::vector<std::pair<std::size_t, std::size_t>> bands;  // first, end of each
    };
    const Case cases[] = {
        {0, 4, {}},
        {1, 4, {{0, 1}}},
        {8, 4, {{0, 4}, {4, 8}}},
        {9, 4, {{0, 4}, {4, 8}, {8, 9}}},
        {3, 0, {{0, 1}, {1, 2}, {2, 3}}},  // a band size of 0 is taken as 1
        {5, 100, {{0, 5}}},
    };
    for (const Case& c : cases) {
        for (int threads : kThreadCounts) {
            std::vector<std::pair<std::size_t, std::size_t>> seen(c.bands.size());
            EXPECT_TRUE(parallel::RunBands(c.count, c.bandSize, threads,
                                           [&](std::size_t band, std::size_t first, std::size_t end) {
                                               seen.at(band) = {first, end};
                                           }));
            EXPECT_EQ(seen, c.bands) << c.count << " items in bands of " << c.bandSize;
        }
    }
}

TEST(ChunkRunner, JobInsideAChunk) {
    // An inner job finds the threads taken by the outer one; it still runs
    // every chunk, and both merged results are those of the serial run.
    for (int threads : kThreadCounts) {
        std::vector<std::uint64_t> inner(8);
        EXPECT_TRUE(parallel::RunChunks(inner.size(), threads,
                                        [&](std::size_t chunk) { inner[chunk] = MergedHash(50 + chunk, threads); }));
        for (std::size_t c = 0; c < inner.size(); ++c) EXPECT_EQ(inner[c], MergedHash(50 + c, 1)) << threads;
    }
}

#ifndef _WIN32
TEST(ChunkRunner, ForkedChildRunsJobsAndExits) {
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker at a forked child's exit takes the sanitizer's
    // allocator lock, which this runtime does not hold across fork: a parent
    // thread that had it at the fork leaves the child waiting for ever (seen
    // under load). The plain and thread-sanitizer runs keep the test.
    GTEST_SKIP() << "a forked child's leak check can hang under the address sanitizer";
#endif
    // The parent's threads are not in the child: its jobs still run every
    // chunk, and its exit, which stops the pool, does not wait for them.
    const std::uint64_t expected = MergedHash(300, 1);
    ASSERT_EQ(MergedHash(300, 4), expected);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) std::exit(MergedHash(300, 4) == expected ? 0 : 3);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

}  // namespace
