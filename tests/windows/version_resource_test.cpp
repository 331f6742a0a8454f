// Each DLL carries the project version in its version resource, where
// Explorer, installers and hosts read it.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "isolith_version.h"

namespace {

// One library under test: the path is where its version resource is read from, while the file name
// is both the expected OriginalFilename and the source of the test's name.
struct DllCase {
    const char* path;
    const char* file_name;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it the
// output would show the struct's raw bytes.
void PrintTo(const DllCase& dll, std::ostream* out) {
    *out << dll.file_name;
}

class VersionResource : public ::testing::TestWithParam<DllCase> {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests may count on a filled
    // block_.
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(GetParam().path, &ignored);
        ASSERT_GT(size, 0u) << GetParam().path << " has no version resource";
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(GetParam().path, 0, size, block_.data()));
    }

    // A value of the resource's US English, Unicode string table.
    std::string Text(const char* name) {
        void* value = nullptr;
        UINT length = 0;
        const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
        // A missing or empty string comes back as "", so the comparison fails with readable output
        // and no null pointer reaches std::string.
        if (!VerQueryValueA(block_.data(), key.c_str(), &value, &length) || length == 0) return {};
        return static_cast<const char*>(value);
    }

    std::vector<char> block_;
};

TEST_P(VersionResource, FixedVersionIsTheProjects) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block_.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
    // Each DWORD packs two 16-bit numbers: version 1.2.3 is stored as 0x00010002 in the MS half
    // and 0x0003 in the high word of the LS half.
    EXPECT_EQ(HIWORD(info->dwFileVersionMS), ISOLITH_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(info->dwFileVersionMS), ISOLITH_VERSION_MINOR);
    EXPECT_EQ(HIWORD(info->dwFileVersionLS), ISOLITH_VERSION_PATCH);
    EXPECT_EQ(info->dwProductVersionMS, info->dwFileVersionMS);
    EXPECT_EQ(info->dwProductVersionLS, info->dwFileVersionLS);
    EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_P(VersionResource, StringsNameTheFileAndVersion) {
    EXPECT_EQ(Text("FileVersion"), ISOLITH_VERSION_STRING);
    EXPECT_EQ(Text("ProductVersion"), ISOLITH_VERSION_STRING);
    EXPECT_EQ(Text("OriginalFilename"), GetParam().file_name);
    EXPECT_FALSE(Text("FileDescription").empty());
}

INSTANTIATE_TEST_SUITE_P(BothDlls, VersionResource,
                         ::testing::Values(DllCase{ISOLITH_LIBRARY_PATH, "isolith.dll"},
                                           DllCase{SPARSEGRID_LIBRARY_PATH, "sparsegrid.dll"}),
                         [](const ::testing::TestParamInfo<DllCase>& dll) {
                             // Test names may not contain a dot, so the extension is cut:
                             // "isolith.dll" gives "isolith".
                             const std::string name = dll.param.file_name;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
