/*
 * Turns a requested name, weight and slant into a font file by asking fontconfig for its closest
 * match. A request seen before is answered from a map that lives as long as the process; otherwise
 * a pattern is built, substituted, matched and the answer stored. Failures are not stored and
 * leave the output untouched, so they are tried again.
 */
#include "platform/fonts/font_match.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

namespace gdi {
namespace detail {

bool matchFace(const char* name, int weight, bool italic, FaceFile& out) {
    static std::map<std::tuple<std::string, int, bool>, FaceFile> cache;
    static bool ready = FcInit() == FcTrue;
    if (!ready) return false;
    const std::string family = name != nullptr ? name : "";
    // The key holds the weight as asked, so 0 and 400 get separate entries though both search for
    // 400.
    const auto key = std::make_tuple(family, weight, italic);
    if (auto it = cache.find(key); it != cache.end()) {
        out = it->second;
        return true;
    }
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return false;
    if (!family.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    // Fontconfig has its own weight scale: 700 goes in as 200, and line results are converted back
    // below.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 0 ? weight : 400));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Both substitutions must precede the match: they add the configured aliases and fill in unset
    // properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* file = nullptr;
    bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr;
    if (found) {
        FaceFile face;
        face.path = reinterpret_cast<const char*>(file);
        int index = 0, faceWeight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &faceWeight) == FcResultMatch)
            face.weight = FcWeightToOpenType(faceWeight);
        // Oblique faces count as italic too.
        if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch) face.italic = slant != FC_SLANT_ROMAN;
        cache.emplace(key, face);
        out = face;
    }
    // The file string belongs to the match, so it is copied into the path before this.
    FcPatternDestroy(match);
    return found;
}

}  // namespace detail
}  // namespace gdi
