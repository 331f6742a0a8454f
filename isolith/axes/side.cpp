/*
 * Turns a side name into its code by lowering its ASCII capitals in a local buffer and comparing
 * the result with a small table.
 */
#include "isolith/axes/side.h"

#include <cstring>

namespace isolith {

namespace {

constexpr std::size_t kLongestName = 56;

struct SideName {
    const char* name;
    int code;
};

constexpr SideName kSideNames[] = {
    {"left", kSideLeft}, {"right", kSideRight}, {"top", kSideTop}, {"bottom", kSideBottom}};

}  // namespace

int ParseSide(const char* name) {
    if (!name) return -1;
    // Longer names are refused before any comparison.
    std::size_t length = 0;
    while (length <= kLongestName && name[length] != '\0') ++length;
    // A length of 57 means no terminator among the first 57 characters; nothing beyond them is
    // read.
    if (length > kLongestName) return -1;
    char lower[kLongestName + 1];
    // Index length is included so that the terminator is copied, which strcmp needs.
    for (std::size_t i = 0; i <= length; ++i) {
        const char c = name[i];
        lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const SideName& side : kSideNames) {
        if (std::strcmp(lower, side.name) == 0) return side.code;
    }
    return -1;
}

}  // namespace isolith
