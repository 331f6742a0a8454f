// The colour scale legend and the axes, set up with fuzzed limits, decimal
// places, counts, suffixes, titles, face names and the legend's own options,
// then calculated and drawn off-screen, in any order the input gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/common/fuzz_reader.h"
#include "fuzz/common/off_screen.h"
#include "isolith.h"
#include "isolith_ext.h"

namespace {

// Sides are taken modulo this plus one, so 0 and 512 both occur.
constexpr int kMaxSurface = 512;
constexpr int kMaxOperations = 40;

// A side name: one of the four in some spelling, or any bytes.
std::string SideName(fuzzing::FuzzReader& in) {
    // Picks 0 to 239 hit each of the eight spellings 30 times; the other 16 byte values give free
    // text.
    static const char* const kNames[] = {"left", "right", "top", "bottom", "LEFT", "Right", "toP", "BOTTOM"};
    const std::uint8_t pick = in.U8();
    return pick < 240 ? kNames[pick % 8] : in.String(12);
}

// A side code: mostly a real one (3 to 6), sometimes any int.
int Side(fuzzing::FuzzReader& in) {
    // The bounds 2 and 7 sit just outside the real codes, so near misses are tried as well.
    return in.Int(2, 7);
}

// A text with an optional missing pointer.
template <class Set>
void SetText(fuzzing::FuzzReader& in, std::size_t maxLength, Set set) {
    // The text is read even when nullptr is passed, so both choices use the same input. The
    // pointer is valid only during the set call, and a zero byte inside the text ends it early for
    // the callee.
    const std::string text = in.String(maxLength);
    set(in.U8() % 8 ? text.c_str() : nullptr);
}

void ColorScaleOperation(fuzzing::FuzzReader& in) {
    // The modulus must equal the number of cases: there is no default, so a larger one would spend
    // operations on nothing, and a smaller one would leave the last cases unreached.
    switch (in.U8() % 13) {
        case 0:
            ContourColorScaleCreate();
            break;
        case 1:
            // The count and the indices in cases 2 and 3 are drawn independently, so an index may
            // lie beyond the count set so far.
            ContourColorScaleSetColorCount(in.Int(-2, 300));
            break;
        case 2: {
            // The index is read in its own statement because the evaluation order of call
            // arguments is unspecified; two reads inside one call could make the same input mean
            // different things under different compilers.
            const int index = in.Int(-2, 300);
            ContourColorScaleSetColor(index, static_cast<IsolithColor>(in.I32()));
            break;
        }
        case 3: {
            const int index = in.Int(-2, 300);
            ContourColorScaleSetColorValue(index, in.Value());
            break;
        }
        case 4:
            ContourColorScaleSetDecimalPlace(in.Int(-3, 40));
            break;
        case 5:
            SetText(in, 40, ContourColorScaleSetFontFaceName);
            break;
        case 6:
            ContourColorScaleSetFontHeight(in.IntWithin(-200, 200));
            break;
        case 7:
            SetText(in, 40, ContourColorScaleSetLabelSuffix);
            break;
        case 8: {
            // The limits are not sorted, so lower may exceed or equal upper.
            const double lower = in.Value(), upper = in.Value();
            ContourColorScaleSetLimits(lower, upper);
            break;
        }
        case 9: {
            const auto a = static_cast<IsolithColor>(in.I32()), b = static_cast<IsolithColor>(in.I32());
            ContourColorScaleSetMinMaxColors(a, b);
            break;
        }
        case 10:
            // The range adds -1 and 2 to the two ordinary flag values.
            ContourColorScaleSetShowItemBoundaries(in.Int(-1, 2));
            break;
        case 11:
            ContourColorScaleVisible(in.Int(-1, 2));
            break;
        case 12:
            // The legend's own options: level labels, equal boxes, a title.
            IsolithLegendSetLevelLabels(in.Int(-1, 2));
            IsolithLegendSetEqualBoxes(in.Int(-1, 2));
            // The length may reach 300 because titles of 256 characters or more are refused;
            // shorter caps would never reach that limit.
            SetText(in, 300, IsolithLegendSetTitle);
            break;
    }
}

void AxisOperation(fuzzing::FuzzReader& in) {
    // No case checks that its side was added first, so setters also run for axes that do not exist
    // yet.
    switch (in.U8() % 13) {
        case 0: {
            const std::string name = SideName(in);
            // One byte value in sixteen passes a missing name instead; the name has been read from
            // the input by then either way.
            ContourAxisAdd(in.U8() % 16 ? name.c_str() : nullptr);
            break;
        }
        case 1: {
            const int side = Side(in);
            ContourAxisSetAutoDecimalPlace(side, in.Int(-1, 2));
            break;
        }
        case 2: {
            const int side = Side(in);
            ContourAxisSetAutoTicks(side, in.Int(-1, 2));
            break;
        }
        case 3: {
            const int side = Side(in);
            ContourAxisSetDecimalPlace(side, in.Int(-3, 40));
            break;
        }
        case 4: {
            const int side = Side(in);
            // SetText hands over only the text, so the lambda carries the side, which is read
            // before the text.
            SetText(in, 40, [side](const char* s) { ContourAxisSetFontFaceName(side, s); });
            break;
        }
        case 5: {
            const int side = Side(in);
            ContourAxisSetFontHeight(side, in.IntWithin(-200, 200));
            break;
        }
        case 6: {
            const int side = Side(in);
            ContourAxisSetLongTick(side, in.Int(-1, 2));
            break;
        }
        case 7: {
            const int side = Side(in);
            const double start = in.Value(), step = in.Value();
            // The count is the only read among the arguments, so the order of evaluation cannot
            // matter here.
            ContourAxisSetTicks(side, start, step, in.Int(-2, 60));
            break;
        }
        case 8: {
            const int side = Side(in);
            SetText(in, 60, [side](const char* s) { ContourAxisSetTitle(side, s); });
            break;
        }
        case 9: {
            const int side = Side(in);
            ContourAxisSetTitleColor(side, static_cast<IsolithColor>(in.I32()));
            break;
        }
        case 10: {
            const int side = Side(in);
            SetText(in, 40, [side](const char* s) { ContourAxisSetTitleFontFaceName(side, s); });
            break;
        }
        case 11: {
            const int side = Side(in);
            ContourAxisSetTitleFontHeight(side, in.IntWithin(-200, 200));
            break;
        }
        case 12:
            // As an ordinary operation this can fall between setters, so settings also change
            // after a calculation.
            ContourAxisCalculate();
            break;
    }
}

void Operation(fuzzing::FuzzReader& in) {
    // Legend and axis settings each get three of the eight values, drawing and canvas limits one
    // each, so several settings tend to build up between draws.
    switch (in.U8() % 8) {
        case 0:
        case 1:
        case 2:
            ColorScaleOperation(in);
            break;
        case 3:
        case 4:
        case 5:
            AxisOperation(in);
            break;
        case 6:
            // Drawing may come before any axis, legend or calculation, and the session then goes
            // on.
            switch (in.U8() % 3) {
                case 0:
                    ContourAxisDraw();
                    break;
                case 1:
                    ContourAxisSimpleDraw();
                    break;
                case 2:
                    ContourColorScaleDraw();
                    break;
            }
            break;
        case 7: {
            // The four values arrive as xMin, yMin, xMax, yMax with no ordering, so reversed and
            // empty world rectangles occur.
            const double a = in.Value(), b = in.Value(), c = in.Value(), d = in.Value();
            ContourCanvasSetLimits(a, b, c, d);
            ContourCanvasSetXYRate(in.Int(-1, 2));
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzReader in(data, size);
    // The remainder gives 0 to 512, so 1000 becomes 487 and 513 becomes 0, an empty side.
    const int w = in.U16() % (kMaxSurface + 1), h = in.U16() % (kMaxSurface + 1);
    // The working object and its canvas must exist before the limits below are set on them.
    fuzzing::StartOffScreen(w, h);
    const double a = in.Value(), b = in.Value(), c = in.Value(), d = in.Value();
    ContourCanvasSetLimits(a, b, c, d);
    // The cap bounds the time of a long input; a short one ends the loop as soon as the reader is
    // done.
    for (int i = 0; i < kMaxOperations && !in.Done(); ++i) Operation(in);
    // Whatever was set, the end of a session draws both.
    ContourAxisCalculate();
    // The axes are drawn after a fresh calculation, so the last settings are the ones in effect.
    ContourAxisDraw();
    ContourColorScaleDraw();
    // The working object is shared by the whole process, and a fuzzer runs many inputs in one, so
    // it must not outlive this input.
    ContourDelete();
    return 0;
}
