// The DLLs loaded at run time, as a host does: the entry point accepts the
// load, both names of an export reach the same function with the standard
// calling convention, and a run survives the host unloading the gridder.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sparsegrid/slow_job.h"

namespace {

// Each test loads a DLL, looks its exports up by name through Export and calls them with the
// __stdcall pointer types declared below. Library holds one reference to the module for the length
// of a test, so a function pointer taken from it must not be called after that Library is
// destroyed. The objects the exports work on live inside the DLL, which is why a create through
// one name is seen by a delete through another. The unloading test manages its handle by hand,
// because the moment of release is what it tests.
template <class F>
F Export(HMODULE library, const char* name) {
    // A name that is not exported comes back null, so callers check the pointer before calling it.
    // Nothing checks F against the real function: a wrong parameter list or calling convention
    // would still compile and go wrong only at the call. The step through void* keeps compilers
    // from warning about a cast between unrelated function types.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

class Library {
public:
    // A failed load leaves a null handle instead of throwing, so each test asserts on get() first.
    explicit Library(const char* path) : module_(LoadLibraryA(path)) {}
    ~Library() {
        if (module_) FreeLibrary(module_);
    }
    // A copy would hold the same handle without a reference of its own, and the two destructors
    // would release it twice.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

using IntCall = int(__stdcall*)();
using TwoIntCall = int(__stdcall*)(int, int);
using DoubleCall = double(__stdcall*)(double);

TEST(WindowsLibraries, BothNamesReachTheSameFunction) {
    const Library isolith(ISOLITH_LIBRARY_PATH);
    ASSERT_NE(isolith.get(), nullptr);
    const auto create = Export<IntCall>(isolith.get(), "ContourCreate");
    ASSERT_NE(create, nullptr);
    // On 32-bit x86 the decorated form is an underscore, the name, and the bytes of arguments
    // after the @, here none. Equal addresses show that both names lead to one function.
    EXPECT_EQ(Export<IntCall>(isolith.get(), "_ContourCreate@0"), create);
    const auto remove = Export<IntCall>(isolith.get(), "_ContourDelete@0");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(create(), 0);
    // The second create is refused because the first object still exists; the deletes below mirror
    // this, with 0 for the object and -1 once it is gone.
    EXPECT_EQ(create(), -1);
    EXPECT_EQ(remove(), 0);
    EXPECT_EQ(remove(), -1);
}

// The extension exports are published like the main ones.
TEST(WindowsLibraries, ExtensionExportsHaveBothNames) {
    using OneIntCall = int(__stdcall*)(int);
    // This test never creates a working object, so each setter and drawing call below is expected
    // to answer -1. The calls still pass their arguments and return, which exercises the calling
    // convention.
    const Library isolith(ISOLITH_LIBRARY_PATH);
    ASSERT_NE(isolith.get(), nullptr);
    const auto setDecimals = Export<OneIntCall>(isolith.get(), "IsolithLabelSetDecimals");
    ASSERT_NE(setDecimals, nullptr);
    EXPECT_EQ(Export<OneIntCall>(isolith.get(), "_IsolithLabelSetDecimals@4"), setDecimals);
    const auto reset = Export<IntCall>(isolith.get(), "_IsolithLabelResetDecimals@0");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(Export<IntCall>(isolith.get(), "IsolithLabelResetDecimals"), reset);
    EXPECT_EQ(setDecimals(3), -1);  // no working object
    EXPECT_EQ(reset(), -1);
    const auto pictureReset = Export<IntCall>(isolith.get(), "_IsolithPictureReset@0");
    ASSERT_NE(pictureReset, nullptr);
    EXPECT_EQ(Export<IntCall>(isolith.get(), "IsolithPictureReset"), pictureReset);
    EXPECT_EQ(pictureReset(), -1);

    // Five arguments: the callee removes all 20 bytes of them.
    using DrawLinesCall = int(__stdcall*)(int, const int*, const double*, const double*, const double*);
    const auto drawLines = Export<DrawLinesCall>(isolith.get(), "_IsolithCanvasDrawContours@20");
    ASSERT_NE(drawLines, nullptr);
    EXPECT_EQ(Export<DrawLinesCall>(isolith.get(), "IsolithCanvasDrawContours"), drawLines);
    const int counts[] = {2};
    const double xs[] = {0, 1}, values[] = {0.5};
    // xs serves as both coordinate arrays, giving one line from (0, 0) to (1, 1). If caller and
    // callee disagreed about who removes the arguments, every call would move the stack pointer by
    // another 20 bytes, so repeating the call lets such an error add up.
    for (int round = 0; round < 3; ++round) EXPECT_EQ(drawLines(1, counts, xs, xs, values), -1);

    // Four arguments, 16 bytes.
    using DrawRingsCall = int(__stdcall*)(int, const int*, const double*, const double*);
    const auto drawRings = Export<DrawRingsCall>(isolith.get(), "_IsolithCanvasDrawPolygonRings@16");
    ASSERT_NE(drawRings, nullptr);
    EXPECT_EQ(Export<DrawRingsCall>(isolith.get(), "IsolithCanvasDrawPolygonRings"), drawRings);
    const int ring[] = {3};
    const double ringXs[] = {0, 1, 0}, ringYs[] = {0, 0, 1};
    for (int round = 0; round < 3; ++round) EXPECT_EQ(drawRings(1, ring, ringXs, ringYs), -1);

    // An int and a colour reference: 8 bytes.
    using HaloCall = int(__stdcall*)(int, unsigned int);
    const auto setHalo = Export<HaloCall>(isolith.get(), "_IsolithLabelSetHalo@8");
    ASSERT_NE(setHalo, nullptr);
    EXPECT_EQ(Export<HaloCall>(isolith.get(), "IsolithLabelSetHalo"), setHalo);
    for (int round = 0; round < 3; ++round) EXPECT_EQ(setHalo(2, 0xFFFFFF), -1);
    const auto generalForm = Export<OneIntCall>(isolith.get(), "_IsolithLabelSetGeneralForm@4");
    ASSERT_NE(generalForm, nullptr);
    EXPECT_EQ(Export<OneIntCall>(isolith.get(), "IsolithLabelSetGeneralForm"), generalForm);
    EXPECT_EQ(generalForm(1), -1);
}

TEST(WindowsLibraries, AutoTicksHasOnlyItsDecoratedName) {
    const Library isolith(ISOLITH_LIBRARY_PATH);
    ASSERT_NE(isolith.get(), nullptr);
    // Both lookups must fail: the plain name, and the name with the byte count but no leading
    // underscore. Only the full form with underscore and @8, for two 4-byte ints, resolves.
    EXPECT_EQ(GetProcAddress(isolith.get(), "ContourAxisSetAutoTicks"), nullptr);
    EXPECT_EQ(GetProcAddress(isolith.get(), "ContourAxisSetAutoTicks@8"), nullptr);
    const auto autoTicks = Export<TwoIntCall>(isolith.get(), "_ContourAxisSetAutoTicks@8");
    ASSERT_NE(autoTicks, nullptr);
    EXPECT_EQ(autoTicks(3, 1), -1);  // no working object
}

// A double argument and a double result through the callee-cleaned stack:
// the previous power comes back, the new one is kept.
TEST(WindowsLibraries, DoublesCrossTheStandardCallingConvention) {
    const Library gridder(SPARSEGRID_LIBRARY_PATH);
    ASSERT_NE(gridder.get(), nullptr);
    const auto create = Export<IntCall>(gridder.get(), "InvDstCreate");
    const auto remove = Export<IntCall>(gridder.get(), "InvDstDelete");
    const auto setPower = Export<DoubleCall>(gridder.get(), "_InvDstSetPower@8");
    ASSERT_TRUE(create && remove && setPower);
    ASSERT_EQ(create(), 0);
    // Each call returns the power it replaces: 2.0 is what a new object starts with, and 1.5 in
    // the next line proves that the first call stored its argument.
    EXPECT_EQ(setPower(1.5), 2.0);
    EXPECT_EQ(setPower(3.0), 1.5);
    EXPECT_EQ(remove(), 0);
}

// The worker keeps the library loaded until its run has returned; then the
// library goes, and the object the host did not delete goes with it.
TEST(WindowsLibraries, UnloadingDuringARunWaitsForTheRun) {
    sparsegrid::testing::SlowJob job;
    // A bare handle is used because the test itself calls FreeLibrary while the run is going; a
    // Library object would release the handle a second time at the end of the scope.
    HMODULE library = LoadLibraryA(SPARSEGRID_LIBRARY_PATH);
    ASSERT_NE(library, nullptr);
    const auto create = Export<IntCall>(library, "InvDstCreate");
    const auto setData =
        Export<int(__stdcall*)(int, const double*, const double*, const double*)>(library, "InvDstSetData");
    const auto setGrid = Export<int(__stdcall*)(int, const double*, int, const double*)>(library, "InvDstSetGrid");
    const auto setPower = Export<DoubleCall>(library, "InvDstSetPower");
    const auto start = Export<IntCall>(library, "InvDstCalculateInThread");
    const auto finished = Export<IntCall>(library, "InvDstIsFinish");
    ASSERT_TRUE(create && setData && setGrid && setPower && start && finished);
    ASSERT_EQ(create(), 0);
    setData(job.Samples(), job.x.data(), job.y.data(), job.z.data());
    setGrid(job.kRows, job.grid.data(), job.kRows, job.grid.data());
    setPower(job.kPower);
    ASSERT_EQ(start(), 0);
    // The run has to be still under way here. With a job short enough to finish first, the release
    // below would no longer meet a running worker and the test would prove nothing.
    EXPECT_EQ(finished(), 0);
    // This gives up the host's only reference. From here on none of the looked-up pointers may be
    // called, since the code behind them can vanish as soon as the worker is done; the test
    // watches the module list instead.
    EXPECT_TRUE(FreeLibrary(library));
    HMODULE stillThere = nullptr;
    // The flag makes this a pure lookup. Without it each successful query would add a reference,
    // and the test itself would keep the library loaded.
    EXPECT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, "sparsegrid.dll", &stillThere));
    // The limit turns a library that never unloads into a failed expectation after 60 seconds
    // rather than an endless loop. The last query below tells the two ways out of the loop apart.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, "sparsegrid.dll", &stillThere) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, "sparsegrid.dll", &stillThere));
}

}  // namespace
