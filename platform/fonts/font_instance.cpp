/*
 * Turns a font description into a shared instance with metrics and rendered glyphs, using
 * FreeType. realise looks in a cache and otherwise has open match a file, obtain a face at the
 * right pixel size and compute the metrics; glyph then renders characters on demand and width adds
 * up their advances. Instances that differ only in style or angle can share one sized face, so
 * render copies each bitmap out of the face's single glyph slot. The static caches have no lock of
 * their own, so callers must serialise access, as the text calls do with gdiLock.
 */
#include "platform/fonts/font_instance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "platform/fonts/font_match.h"
#include "platform/fonts/text_decoding.h"

namespace gdi {
namespace detail {

// Owns one FreeType face set to one size. It is held by shared pointer from the cache and from the
// instances using it, and the handle is released with the last of them.
struct FontInstance::Face {
    FT_Face handle = nullptr;
    double ppem = 0.0;   // pixels per em, vertically
    double xppem = 0.0;  // and horizontally
    ~Face() {
        if (handle != nullptr) FT_Done_Face(handle);
    }
};

namespace {

constexpr double kPi = 3.14159265358979323846;
// Fonts are rendered at most this many pixels per em.
constexpr double kMaxPixelsPerEm = 2048.0;
// Glyph bitmaps of larger fonts are rendered for each use instead of kept.
constexpr double kMaxCachedPixelsPerEm = 256.0;
// Glyphs beyond the first 256 characters kept per instance.
constexpr std::size_t kMaxMoreGlyphs = 1024;
// An instance stays cached while this many are kept.
constexpr std::size_t kCachedInstances = 64;

// Initialised once, on first use; a failure is remembered as null, which open checks before
// anything else. Nothing here shuts the library down, so faces held by static caches can still be
// released at exit.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

std::string keyOf(const LOGFONTA& d) {
    // Every field that changes the rendering; the face name up to its end.
    std::string key(reinterpret_cast<const char*>(&d), offsetof(LOGFONTA, lfFaceName));
    // Stopping at the terminator keeps leftover bytes behind the name from giving equal fonts
    // different keys.
    key.append(d.lfFaceName, strnlen(d.lfFaceName, LF_FACESIZE));
    // Orientation follows the escapement here, so it does not count.
    std::memset(&key[offsetof(LOGFONTA, lfOrientation)], 0, sizeof(LONG));
    return key;
}

LONG scaled(double units, double perUnit) {
    return static_cast<LONG>(std::lround(units * perUnit));
}

// Ascent and descent of the cell in font units, as the platform measures it.
double cellAscent(FT_Face face, const TT_OS2* os2) {
    // The OS/2 values count only when the table exists and they are positive; otherwise the face's
    // general ascender serves.
    return os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinAscent : face->ascender;
}
double cellDescent(FT_Face face, const TT_OS2* os2) {
    // FreeType gives the descender as a negative number below the baseline, so it is negated to
    // make both branches a positive distance.
    return os2 != nullptr && os2->usWinDescent > 0 ? os2->usWinDescent : -face->descender;
}
double averageWidth(FT_Face face, const TT_OS2* os2) {
    // Without a usable average, half an em is assumed, so the division in sizedFace has a positive
    // divisor whenever the em size is positive.
    return os2 != nullptr && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : face->units_per_EM / 2.0;
}
const TT_OS2* os2Of(FT_Face face) {
    return static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
}

// Keeps a shared object in a bounded cache; when full, forgets the ones
// that nobody else holds any more.
template <class T>
void remember(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& key,
              const std::shared_ptr<T>& value) {
    // A use count of 1 means that only the cache holds the object. If all entries are still in
    // use, nothing is erased and the new value is not stored; it works for its caller all the
    // same, but the next request builds another.
    if (cache.size() >= kCachedInstances) {
        for (auto it = cache.begin(); it != cache.end();)
            it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
    }
    if (cache.size() < kCachedInstances) cache.emplace(key, value);
}

// A face of a file at the pixel size that a height and width ask for.
std::shared_ptr<FontInstance::Face> sizedFace(const FaceFile& file, LONG height, LONG width) {
    // The key covers file, index, height and width, but not weight, slant or angle: those are
    // applied to each glyph later and do not change the face's size.
    static std::map<std::string, std::shared_ptr<FontInstance::Face>> cache;
    const std::string key =
        file.path + '\n' + std::to_string(file.index) + ' ' + std::to_string(height) + ' ' + std::to_string(width);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto sized = std::make_shared<FontInstance::Face>();
    // On this and the later failure, dropping sized closes any opened handle through its
    // destructor. Only scalable faces are accepted, because render works on outlines.
    if (FT_New_Face(library(), file.path.c_str(), file.index, &sized->handle) != 0 || !FT_IS_SCALABLE(sized->handle))
        return nullptr;
    FT_Face face = sized->handle;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    const TT_OS2* os2 = os2Of(face);
    const double units = face->units_per_EM > 0 ? face->units_per_EM : 2048.0;
    const double cell = std::max(1.0, cellAscent(face, os2) + cellDescent(face, os2));
    // Positive heights give the cell, negative ones the em; 0 the default.
    const double h = height == 0 ? 16.0 : std::abs(double(height));
    // With 1000 units per em and a cell of 1250 units, height 20 gives 20 * 1000 / 1250 = 16
    // pixels per em, while height -20 gives 20. Height 0 is treated as a cell of 16 pixels.
    sized->ppem = std::clamp(height < 0 ? h : h * units / cell, 1.0, kMaxPixelsPerEm);
    // A width asks for an average character width: 10 pixels with an average of 500 units out of
    // 1000 gives 20 pixels per em. Width 0 keeps the proportions by taking over the vertical size.
    sized->xppem = std::clamp(width != 0 ? std::abs(double(width)) * units / averageWidth(face, os2) : sized->ppem, 1.0,
                              kMaxPixelsPerEm);
    // Sizes are in 64ths of a point, and at 72 dpi a point is one pixel, so 16 pixels per em is
    // passed as 1024 and fractions survive.
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(sized->xppem * 64)),
                         static_cast<FT_F26Dot6>(std::lround(sized->ppem * 64)), 72, 72) != 0)
        return nullptr;
    remember(cache, key, sized);
    return sized;
}

}  // namespace

std::shared_ptr<FontInstance> FontInstance::realise(const LOGFONTA& description) {
    static std::map<std::string, std::shared_ptr<FontInstance>> cache;
    const std::string key = keyOf(description);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<FontInstance> instance(new FontInstance());
    // A description that cannot be opened is not cached, so a later call searches again.
    if (!instance->open(description)) return nullptr;
    remember(cache, key, instance);
    return instance;
}

FontInstance::~FontInstance() = default;

// Fills the instance in dependent steps: the file must be matched before the face can be sized,
// and the face's real size, after clamping, feeds every metric below. On false the instance is
// incomplete and realise discards it.
bool FontInstance::open(const LOGFONTA& d) {
    if (library() == nullptr) return false;
    // One byte longer than the field and zeroed, so the name is terminated even if all its
    // characters are used.
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, d.lfFaceName, LF_FACESIZE);
    const int weight = d.lfWeight > 0 ? std::clamp<int>(d.lfWeight, 1, 1000) : FW_NORMAL;
    FaceFile file;
    if (!matchFace(name, weight, d.lfItalic != 0, file)) return false;
    face_ = sizedFace(file, d.lfHeight, d.lfWidth);
    if (!face_) return false;
    FT_Face face = face_->handle;
    symbol_ = d.lfCharSet == SYMBOL_CHARSET;
    // Bold is synthesised only when the request is at least semibold and the matched file is not:
    // 700 from a file of weight 400 is emboldened, 700 from one of 600 is left alone. Slanting
    // follows the same idea.
    emboldens_ = weight >= FW_SEMIBOLD && file.weight < FW_SEMIBOLD;
    slants_ = d.lfItalic != 0 && !file.italic;
    monochrome_ = d.lfQuality == NONANTIALIASED_QUALITY;

    const double units = face->units_per_EM > 0 ? face->units_per_EM : 2048.0;
    const TT_OS2* os2 = os2Of(face);
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const double ascent = cellAscent(face, os2), descent = cellDescent(face, os2);
    const double averageUnits = averageWidth(face, os2);
    const double ppem = face_->ppem, xppem = face_->xppem;
    // The larger of the two sizes decides, since a very wide font needs large bitmaps even at a
    // small height.
    cached_ = std::max(ppem, xppem) <= kMaxCachedPixelsPerEm;
    const double y = ppem / units, x = xppem / units;
    TEXTMETRICA& m = metrics_;
    m.tmAscent = scaled(ascent, y);
    m.tmDescent = scaled(descent, y);
    // The height is the sum of the rounded parts, not a rounding of the sum, so ascent and descent
    // fill the cell exactly.
    m.tmHeight = m.tmAscent + m.tmDescent;
    // A cell of 20 pixels at 16 pixels per em leaves 4 of internal leading.
    m.tmInternalLeading = std::max<LONG>(0, m.tmHeight - static_cast<LONG>(std::lround(ppem)));
    if (hhea != nullptr) {
        // The line gap is reduced by whatever the cell already adds over the hhea span. A gap of
        // 100 units, a cell of 1250 and a span of 1200 leave 50. The hhea descender is negative,
        // hence the subtraction.
        const double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
        m.tmExternalLeading = std::max<LONG>(0, scaled(gap, y));
    }
    m.tmAveCharWidth = std::max<LONG>(1, scaled(averageUnits, x));
    m.tmMaxCharWidth = std::max<LONG>(1, scaled(double(face->bbox.xMax - face->bbox.xMin), x));
    m.tmWeight = emboldens_ ? weight : (d.lfWeight > 0 ? d.lfWeight : FW_NORMAL);
    m.tmOverhang = 0;
    m.tmDigitizedAspectX = 96;
    m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 0x20;
    m.tmLastChar = 0xFF;
    m.tmDefaultChar = 0x1F;
    m.tmBreakChar = 0x20;
    m.tmItalic = d.lfItalic;
    m.tmUnderlined = d.lfUnderline;
    m.tmStruckOut = d.lfStrikeOut;
    // Low bits: 1 = variable pitch (sic), 2 = vector, 4 = TrueType.
    m.tmPitchAndFamily = static_cast<BYTE>((FT_IS_FIXED_WIDTH(face) ? 0 : 1) | 2 | 4 |
                                           ((d.lfPitchAndFamily & 0xF0) != 0 ? d.lfPitchAndFamily & 0xF0 : FF_SWISS));
    m.tmCharSet = d.lfCharSet;

    // FreeType's position is negative below the baseline; negated, it is a distance downwards, as
    // drawText expects. The minimum of 1 keeps the lines of small fonts from vanishing or touching
    // the baseline position.
    underlinePosition_ = std::max<LONG>(1, scaled(-face->underline_position, y));
    lineThickness_ = std::max<LONG>(1, scaled(face->underline_thickness, y));
    strikeoutPosition_ =
        os2 != nullptr && os2->yStrikeoutPosition > 0 ? scaled(os2->yStrikeoutPosition, y) : m.tmAscent / 3;
    // The escapement is in tenths of a degree, so 450 is 45 degrees; the remainder drops full
    // turns.
    const double angle = (d.lfEscapement % 3600) / 10.0 * kPi / 180.0;
    cosine_ = std::cos(angle);
    sine_ = std::sin(angle);
    // The cosine computed for 90 degrees is a tiny non-zero number; rounding removes such
    // remainders from glyph positions and box corners.
    if (d.lfEscapement % 900 == 0) {
        // Keep right angles exact.
        cosine_ = std::round(cosine_);
        sine_ = std::round(sine_);
    }
    return true;
}

std::u32string FontInstance::characters(const char* text, std::size_t length) const {
    if (!symbol_) return decodeText(text, length);
    // Symbol fonts map their glyphs to the private-use row U+F000.
    std::u32string codes(length, U'\0');
    // Byte 0x41 becomes U+F041. The cast to unsigned char matters: where char is signed, bytes
    // from 0x80 up would otherwise land below U+F000.
    for (std::size_t i = 0; i < length; ++i) codes[i] = 0xF000u + static_cast<unsigned char>(text[i]);
    return codes;
}

// Expects an empty glyph and fills it in. If loading fails it stays empty with no advance; if only
// the rendering fails, the advance is kept and the character takes up space without pixels.
void FontInstance::render(char32_t c, Glyph& glyph) {
    FT_Face face = face_->handle;
    const FT_UInt index = FT_Get_Char_Index(face, c);
    // Embedded bitmaps are refused because slanting, emboldening and turning need an outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    if (slants_) FT_GlyphSlot_Oblique(slot);
    if (emboldens_) FT_GlyphSlot_Embolden(slot);
    // Read after emboldening, which can widen the advance. Advances are in 64ths of a pixel and
    // are rounded to whole pixels: 650 gives 10 and 672 gives 11. The value stays measured along
    // the baseline, even for turned text.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (sine_ != 0.0 || cosine_ != 1.0) {
        // FreeType's y axis points up, so a counter-clockwise turn on the
        // screen is a counter-clockwise turn here as well.
        FT_Matrix turn;
        // Matrix entries are 16.16 fixed point, so 1.0 is 65536.
        turn.xx = static_cast<FT_Fixed>(std::lround(cosine_ * 65536.0));
        turn.xy = static_cast<FT_Fixed>(std::lround(-sine_ * 65536.0));
        turn.yx = static_cast<FT_Fixed>(std::lround(sine_ * 65536.0));
        turn.yy = static_cast<FT_Fixed>(std::lround(cosine_ * 65536.0));
        FT_Outline_Transform(&slot->outline, &turn);
    }
    if (FT_Render_Glyph(slot, monochrome_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows), 0);
    for (int row = 0; row < glyph.rows; ++row) {
        // Source rows lie pitch bytes apart, which can differ from the width, while the copy is
        // packed at width bytes per row, the layout drawText uses to find a row.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        BYTE* dest = glyph.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width);
        for (int col = 0; col < glyph.width; ++col) {
            // Monochrome rows hold eight pixels per byte, leftmost in the highest bit: column 10
            // is bit 5 of byte 1. They are spread to 0 or 255 so that blending needs no separate
            // case.
            dest[col] = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                            ? static_cast<BYTE>(((source[col >> 3] >> (7 - (col & 7))) & 1) ? 255 : 0)
                            : source[col];
        }
    }
}

// The reference may point to scratch_, which the next call can overwrite, so callers must finish
// with one glyph before asking for another.
const FontInstance::Glyph& FontInstance::glyph(char32_t c) {
    if (!cached_) {
        scratch_ = Glyph();
        render(c, scratch_);
        return scratch_;
    }
    if (c < glyphs_.size()) {
        if (!rendered_[c]) {
            render(c, glyphs_[c]);
            // Set even if rendering failed, so a broken glyph stays empty and is not tried again
            // on each use.
            rendered_[c] = true;
        }
        return glyphs_[c];
    }
    if (auto it = moreGlyphs_.find(c); it != moreGlyphs_.end()) return it->second;
    // A text of ever new characters must not grow the cache without bound.
    if (moreGlyphs_.size() >= kMaxMoreGlyphs) {
        scratch_ = Glyph();
        render(c, scratch_);
        return scratch_;
    }
    Glyph& glyph = moreGlyphs_[c];
    render(c, glyph);
    return glyph;
}

// Adds the same whole-pixel advances by which drawText moves its pen, so the measured width
// matches the drawn text. Measuring renders the glyphs too, which fills the cache for the drawing
// that follows.
std::int64_t FontInstance::width(const std::u32string& characters) {
    std::int64_t total = 0;
    for (char32_t c : characters) total += glyph(c).advance;
    return total;
}

}  // namespace detail
}  // namespace gdi
