#pragma once

#include <cstddef>
#include <vector>

namespace isolith {

// One zlib stream of some data, deflated in bands of kBandBytes on the
// calling thread and up to threads - 1 more. Each band is compressed on its
// own, primed with the 32 KiB of data before it, and ends with a full flush
// (the last with the stream's end), so the bands join into one stream: the
// header, the bands in order, then the Adler-32 of all the data. The bands
// depend on the data alone, never on the number of threads, so neither do
// the bytes of the stream.
//
// A plain value: fill it on one thread, then read it from any.
struct ZlibBands {
    static constexpr std::size_t kBandBytes = std::size_t{64} * 1024;

    unsigned char header[2] = {};
    std::vector<std::vector<unsigned char>> bands;
    unsigned char trailer[4] = {};
};

// level and strategy as for deflateInit2, with the full window and the
// default memory level. False, with out left unspecified, when memory runs
// out or zlib refuses.
bool DeflateInBands(const unsigned char* data, std::size_t size, int level, int strategy, int threads, ZlibBands& out);

}  // namespace isolith
