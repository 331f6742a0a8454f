// A font description realised at its pixel size and angle: a FreeType face,
// the metrics in the platform's meaning, and a cache of rendered glyphs.
// Instances are shared by every font object with the same description, so
// creating and deleting a font per label costs a lookup; a face at a size
// is shared by the instances that differ only in angle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi.h"

namespace gdi {
namespace detail {

class FontInstance {
public:
    struct Glyph {
        std::vector<BYTE> coverage;  // rows x width, 0 .. 255
        int width = 0;
        int rows = 0;
        int left = 0;     // from the pen position to the first column
        int top = 0;      // from the baseline up to the first row
        int advance = 0;  // along the baseline, whole pixels
    };

    // Null when no face could be found or loaded.
    static std::shared_ptr<FontInstance> realise(const LOGFONTA& description);
    ~FontInstance();
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    // The characters of a text in this font: a symbol font takes each byte
    // as its own glyph, any other font reads the text as UTF-8 when it is
    // valid UTF-8 and as Windows-1252 otherwise.
    std::u32string characters(const char* text, std::size_t length) const;
    // The glyph of one character of characters(); valid until the next call
    // for a font too large to cache its glyphs, or for a character beyond the
    // room of the cache.
    const Glyph& glyph(char32_t c);
    const TEXTMETRICA& metrics() const { return metrics_; }
    // Baseline direction: (cos, -sin) on the screen for the escapement.
    double cosine() const { return cosine_; }
    double sine() const { return sine_; }
    int underlinePosition() const { return underlinePosition_; }  // below the baseline
    int strikeoutPosition() const { return strikeoutPosition_; }  // above the baseline
    int lineThickness() const { return lineThickness_; }
    // Sum of advances of the characters.
    std::int64_t width(const std::u32string& characters);

    struct Face;

private:
    FontInstance() = default;
    bool open(const LOGFONTA& description);
    void render(char32_t c, Glyph& glyph);

    std::shared_ptr<Face> face_;  // shared by every angle and weight synthesis of a size
    TEXTMETRICA metrics_{};
    // The first 256 characters in a table, the rest as they are met, up to a
    // bound.
    std::array<Glyph, 256> glyphs_;
    std::array<bool, 256> rendered_{};
    std::unordered_map<char32_t, Glyph> moreGlyphs_;
    bool cached_ = true;  // false for sizes whose glyphs are too large to keep
    Glyph scratch_;
    double cosine_ = 1.0;
    double sine_ = 0.0;
    bool emboldens_ = false;
    bool slants_ = false;
    bool monochrome_ = false;
    bool symbol_ = false;
    int underlinePosition_ = 0;
    int strikeoutPosition_ = 0;
    int lineThickness_ = 1;
};

}  // namespace detail
}  // namespace gdi
