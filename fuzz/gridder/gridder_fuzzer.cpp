// The gridder with fuzzed samples, weights, grid positions, validity and
// parameters, run on its worker to the end (or cancelled, or deleted under
// way) and read back. Sample and node counts stay small so that runs are fast.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "fuzz/common/fuzz_reader.h"
#include "sparsegrid.h"

namespace {

// This also bounds the neighbour count in SetParameters, which runs to two above it, so a request
// can exceed the number of samples.
constexpr int kMaxSamples = 200;
constexpr int kMaxSide = 40;

void Check(bool condition) {
    // The trap ends the process at once, so a broken expectation counts as a crash in every build
    // type; assert would vanish under NDEBUG.
    if (!condition) __builtin_trap();
}

bool Bounded(int n, int limit) {
    return n >= 0 && n <= limit;
}

std::vector<double> Values(fuzzing::FuzzReader& in, int n) {
    // One element more than n keeps data() non-null when n is 0, so an empty set still arrives as
    // a real array.
    std::vector<double> v(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = in.Value();
    return v;
}

// Positions given one by one, or as a start and a step.
std::vector<double> Positions(fuzzing::FuzzReader& in, int n) {
    // An odd byte takes n separate values; an even one takes two and spaces them evenly, so start
    // 2 and step 0.5 give 2, 2.5, 3.
    if (in.U8() % 2) return Values(in, n);
    std::vector<double> v(static_cast<std::size_t>(n) + 1);
    const double start = in.Value(), step = in.Value();
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = start + i * step;
    return v;
}

void SetSamples(fuzzing::FuzzReader& in) {
    const int n = in.Int(-2, kMaxSamples);
    const bool weighted = in.U8() % 2;
    if (!Bounded(n, kMaxSamples)) {
        // Null arrays go only with a negative or too large count, and that pairing must be refused
        // with -1.
        Check((weighted ? InvDstSetDataWithWeights(n, nullptr, nullptr, nullptr, nullptr)
                        : InvDstSetData(n, nullptr, nullptr, nullptr)) == -1);
        return;
    }
    // Declarators are initialised left to right, so the input fills x, then y, then z in a fixed
    // order.
    const std::vector<double> x = Values(in, n), y = Values(in, n), z = Values(in, n);
    if (weighted) {
        const std::vector<double> w = Values(in, n);
        InvDstSetDataWithWeights(n, x.data(), y.data(), z.data(), w.data());
    } else {
        InvDstSetData(n, x.data(), y.data(), z.data());
    }
}

// The node count of the grid the gridder holds, as the input set it.
int SetNodes(fuzzing::FuzzReader& in) {
    const int nx = in.Int(-2, kMaxSide), ny = in.Int(-2, kMaxSide);
    if (!Bounded(nx, kMaxSide) || !Bounded(ny, kMaxSide)) {
        Check(InvDstSetGridEx(nx, nullptr, ny, nullptr, nullptr) == -1);
        return 0;
    }
    const std::vector<double> x = Positions(in, nx), y = Positions(in, ny);
    // Both sides are at most 40 here, so nx * ny stays within 1600 and cannot overflow int.
    std::vector<int> validity(static_cast<std::size_t>(nx * ny) + 1);
    // Going through int8_t gives flags from -128 to 127, so negative, zero and positive ones all
    // occur.
    for (int i = 0; i < nx * ny; ++i) validity[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(in.U8());
    const int result = InvDstSetGridEx(nx, x.data(), ny, y.data(), in.U8() % 2 ? validity.data() : nullptr);
    // A refused grid counts as no nodes, which keeps the read-back loop from expecting results for
    // it.
    return result < 0 ? 0 : nx * ny;
}

void SetParameters(fuzzing::FuzzReader& in) {
    // Each of the low six bits selects one setter, and a value is read only for a set bit: 5 sets
    // the nearest points and the search radius.
    const std::uint8_t which = in.U8();
    if (which & 1) InvDstSetNearestPoints(in.Int(-2, kMaxSamples + 2));
    if (which & 2) InvDstSetPower(in.Value());
    if (which & 4) InvDstSetSearchRadius(in.Value());
    if (which & 8) InvDstSetTolerance(in.Value());
    if (which & 16) InvDstSetPlateauRadius(in.Value());
    if (which & 32) InvDstSetMissingValue(in.Value());
    InvDstGetNearestPoints();
    InvDstGetPower();
    InvDstGetSearchRadius();
    InvDstGetTolerance();
}

enum class Ending { kToTheEnd, kCancel, kDelete };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzReader in(data, size);
    InvDstCreate();
    SetSamples(in);
    const int nodes = SetNodes(in);
    SetParameters(in);
    const std::uint8_t endingByte = in.U8();
    // Bytes 0 to 199 run to the end, 200 to 227 cancel and 228 to 255 delete.
    const Ending ending = endingByte < 200 ? Ending::kToTheEnd : endingByte < 228 ? Ending::kCancel : Ending::kDelete;

    if (InvDstCalculateInThread() == 0) {
        if (ending == Ending::kDelete) {
            // Deleting with the run under way cancels it and waits for the worker.
            Check(InvDstDelete() == 0);
            // The gridder is already gone, so the read-back and the second delete below must not
            // run.
            return 0;
        }
        // A cancelled run still goes through the loop below, and so must report its finish before
        // the deadline too.
        if (ending == Ending::kCancel) InvDstCancel();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!InvDstIsFinish()) {
            const int progress = InvDstGetCurrentProgress();
            Check(progress >= 0 && progress <= 1000);
            Check(std::chrono::steady_clock::now() < deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        Check(InvDstGetCurrentProgress() >= 0);
    }
    // The getters take no capacity, so these arrays must be sized from the node count SetNodes
    // returned.
    std::vector<double> values(static_cast<std::size_t>(nodes) + 1);
    std::vector<int> counts(static_cast<std::size_t>(nodes) + 1);
    InvDstGetValues(values.data());
    InvDstGetNumbers(counts.data());
    for (int i = 0; i < nodes; ++i) Check(counts[static_cast<std::size_t>(i)] >= 0);
    InvDstDelete();
    return 0;
}
