#include "test_folder.h"

#include <filesystem>
#include <random>
#include <cstdint>
#include <stdexcept>

namespace fs = std::filesystem;

TestFolder::TestFolder(const std::string& name) {
    // Creating a folder succeeds for one caller only, so a name that another
    // run took first is passed over for the next draw.
    std::random_device seed;
    std::mt19937_64 draw((std::uint64_t{seed()} << 32) ^ seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("isolith_picture_" + name + "_" + std::to_string(draw()));
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot make a test folder for " + name);
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
