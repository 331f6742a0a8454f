/*
 * Runs a table of path strings through ImageFileKindOf and checks that only the text after the
 * last dot of the final path component, compared without regard to case, picks the kind.
 */
#include "isolith/bitmap/image_file_kind.h"

#include <gtest/gtest.h>

namespace isolith {
namespace {

TEST(ImageFileKind, OnlyTheLastExtensionInLowerCaseCounts) {
    const struct {
        const char* path;
        ImageFileKind kind;
    } cases[] = {
        {"map.jpg", ImageFileKind::Jpeg},
        {"MAP.JPG", ImageFileKind::Jpeg},
        {"scan.Png", ImageFileKind::Png},
        {"dir/archive.png.jpg", ImageFileKind::Jpeg},
        {"C:\\maps\\chart.png", ImageFileKind::Png},
        {"C:chart.png", ImageFileKind::Png},
        {"photo.jpeg", ImageFileKind::Unsupported},
        {"photo.bmp", ImageFileKind::Unsupported},
        {"photo.jpg.", ImageFileKind::Unsupported},
        {"photo", ImageFileKind::Unsupported},
        {"maps.png/photo", ImageFileKind::Unsupported},
        {"maps.jpg\\photo", ImageFileKind::Unsupported},
        {"", ImageFileKind::Unsupported},
        {nullptr, ImageFileKind::Unsupported},
    };
    for (const auto& c : cases) {
        // All cases share this one assertion, so the path goes into the message; EXPECT lets the
        // remaining cases run after a mismatch.
        EXPECT_EQ(ImageFileKindOf(c.path), c.kind) << (c.path ? c.path : "(null)");
    }
}

}  // namespace
}  // namespace isolith
