#pragma once

#include <string>

#include "platform/gdi.h"

namespace isolith {

// The colour table and boundary values that give each band its colour, and
// the settings of the legend drawn beside the plot. Fields are in their
// documented order; the legend pass reads and writes them directly.
class GColorScale {
public:
    static constexpr int kMaxColors = 1256;
    static constexpr int kLabelFormatSize = 20;
    static constexpr int kSuffixSize = 32;

    GColorScale();

    // The setters behind the exports; each returns the export's result.
    int SetColor(int index, gdi::COLORREF color);
    int SetColorCount(int count);
    int SetColorValue(int index, double value);
    int SetDecimalPlace(int places);
    // Names longer than the font description holds are cut to 31 characters.
    int SetFontFaceName(const char* name);
    int SetFontHeight(int height);
    int SetLabelSuffix(const char* suffix);
    int SetLimits(double lower, double upper);
    int SetMinMaxColors(gdi::COLORREF minimum, gdi::COLORREF maximum);
    int SetShowItemBoundaries(int flag);
    int SetVisible(int flag);

    // Legend options of the library's own, all off on a new colour scale.
    // Each refuses a bad argument (false) and then changes nothing: flags
    // other than 0 and 1, a missing title or one of kLegendTextSize
    // characters or more. An empty title removes it.
    bool SetLevelLabels(int flag);
    bool SetEqualBoxes(int flag);
    bool SetTitle(const char* text);

    // Colour table entry index; false (and out untouched) outside the table.
    bool ColorAt(int index, gdi::COLORREF& out) const;

    char labelFormat[kLabelFormatSize] = "%.2lf";
    int decimalPlaces = 2;
    int visible = 1;
    int colorCount = 239;
    int legendWidth = 0;
    int legendHeight = 0;
    int legendTop = 0;
    int legendLeft = 0;
    gdi::LOGFONTA legendFont;
    gdi::COLORREF colors[kMaxColors] = {};
    double boundaries[kMaxColors + 1] = {};
    int showItemBoundaries = 0;
    double topInset = 0.15;
    double bottomInset = 0.15;
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    gdi::COLORREF minimumColor = 0x0000FFFF;
    gdi::COLORREF maximumColor = 0x00007DFF;
    int evenLabels = 1;
    char labelSuffix[kSuffixSize] = {};
    int suffixSet = 0;

    // Number every level boundary that has room, the value range's ends only
    // where room is left, instead of the ends first.
    bool levelLabels = false;
    // Boxes of one height whatever their values span; the numbers stand on
    // the boxes' edges.
    bool equalBoxes = false;
    // Drawn above the legend in its font; empty: none.
    std::string title;

private:
    void GenerateRamp();
};

}  // namespace isolith
