#include "isolith/canvas/zlib_bands.h"

#include <zlib.h>

#include <new>

#include "parallel/chunk_runner.h"

namespace isolith {

namespace {

constexpr int kWindowBits = 15;
constexpr std::size_t kWindowBytes = std::size_t{1} << kWindowBits;
constexpr int kMemoryLevel = 8;

// The two header bytes zlib itself would write for these settings (RFC 1950):
// deflate with the full window, the level hint, no dictionary, and a check
// value that makes the pair a multiple of 31.
void WriteHeader(int level, int strategy, unsigned char header[2]) {
    const unsigned cmf = 0x08u | static_cast<unsigned>(kWindowBits - 8) << 4;
    unsigned hint = 2;  // the default level
    if (strategy >= Z_HUFFMAN_ONLY || (level >= 0 && level < 2))
        hint = 0;
    else if (level >= 0 && level < 6)
        hint = 1;
    else if (level > 6)
        hint = 3;
    unsigned flg = hint << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    header[0] = static_cast<unsigned char>(cmf);
    header[1] = static_cast<unsigned char>(flg);
}

void WriteBigEndian(uLong value, unsigned char out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Where band number band of bandCount lies in data of size bytes: every band
// but the last is kBandBytes long.
struct BandSpan {
    std::size_t begin;
    std::size_t length;
};

BandSpan SpanOf(std::size_t size, std::size_t band, std::size_t bandCount) {
    const std::size_t begin = band * ZlibBands::kBandBytes;
    return {begin, band + 1 < bandCount ? ZlibBands::kBandBytes : size - begin};
}

// Ends the deflate stream whatever way a band leaves it.
struct Deflater {
    z_stream z{};
    bool open = false;
    ~Deflater() {
        if (open) deflateEnd(&z);
    }
};

// Deflates one band into out; throws std::bad_alloc when zlib cannot work.
void DeflateBand(const unsigned char* data, BandSpan span, bool last, int level, int strategy,
                 std::vector<unsigned char>& out) {
    const std::size_t begin = span.begin;
    Deflater d;
    // A negative window size: raw deflate, the zlib wrapper is written once
    // for the whole stream.
    if (deflateInit2(&d.z, level, Z_DEFLATED, -kWindowBits, kMemoryLevel, strategy) != Z_OK) throw std::bad_alloc();
    d.open = true;
    // The decoder has the data before the band in its window already, so the
    // band may refer back into it, as one compressor running through would.
    const std::size_t primed = begin < kWindowBytes ? begin : kWindowBytes;
    if (primed > 0 && deflateSetDictionary(&d.z, data + begin - primed, static_cast<uInt>(primed)) != Z_OK)
        throw std::bad_alloc();

    // A full flush leaves the band on a byte boundary with its references
    // inside the band's own window; the last band ends the stream instead.
    const int flush = last ? Z_FINISH : Z_FULL_FLUSH;
    out.resize(deflateBound(&d.z, static_cast<uLong>(span.length)) + 16);
    d.z.next_in = const_cast<Bytef*>(data + begin);
    d.z.avail_in = static_cast<uInt>(span.length);
    d.z.next_out = out.data();
    d.z.avail_out = static_cast<uInt>(out.size());
    for (;;) {
        const int rc = deflate(&d.z, flush);
        if (rc == Z_STREAM_END || (rc == Z_OK && flush == Z_FULL_FLUSH && d.z.avail_out > 0)) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw std::bad_alloc();
        // Out of room: bound and reality disagree; give the compressor more.
        const std::size_t used = out.size() - d.z.avail_out;
        out.resize(out.size() * 2);
        d.z.next_out = out.data() + used;
        d.z.avail_out = static_cast<uInt>(out.size() - used);
    }
    out.resize(out.size() - d.z.avail_out);
}

}  // namespace

bool DeflateInBands(const unsigned char* data, std::size_t size, int level, int strategy, int threads, ZlibBands& out) {
    const std::size_t bandCount = size == 0 ? 1 : (size - 1) / ZlibBands::kBandBytes + 1;
    std::vector<uLong> checks;
    try {
        out.bands.assign(bandCount, {});
        checks.assign(bandCount, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const bool deflated = parallel::RunChunks(bandCount, threads, [&](std::size_t band) {
        const BandSpan span = SpanOf(size, band, bandCount);
        DeflateBand(data, span, band + 1 == bandCount, level, strategy, out.bands[band]);
        checks[band] = adler32(adler32(0, nullptr, 0), data + span.begin, static_cast<uInt>(span.length));
    });
    if (!deflated) return false;

    WriteHeader(level, strategy, out.header);
    uLong check = adler32(0, nullptr, 0);
    for (std::size_t band = 0; band < bandCount; ++band) {
        check = adler32_combine(check, checks[band], static_cast<z_off_t>(SpanOf(size, band, bandCount).length));
    }
    WriteBigEndian(check, out.trailer);
    return true;
}

}  // namespace isolith
