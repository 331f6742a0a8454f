#include "tools/contourmap/options.h"

#include <gtest/gtest.h>

#include "error_text.h"

namespace contourmap {
namespace {

Options Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "contourmap");
    return ParseCommandLine(static_cast<int>(words.size()), words.data());
}

std::string ErrorOf(std::vector<const char*> words) {
    return ErrorText([&] { Parse(words); });
}

TEST(Options, MapWithEveryKindOfValue) {
    Options o = Parse({"in.csv",
                       "out.png",
                       "--grid=80x60",
                       "--power",
                       "3",
                       "--levels",
                       "1,2.5,4",
                       "--size",
                       "640x480",
                       "--ramp",
                       "magma",
                       "--axes",
                       "left,top",
                       "--suffix",
                       " m",
                       "--line-opacity",
                       "0.5",
                       "--fill-opacity",
                       "0.25",
                       "--background-ref",
                       "0,0,1,2,100,50,3,4",
                       "--line-color",
                       "#FF8000"});
    EXPECT_EQ(o.mode, Mode::kMap);
    EXPECT_EQ(o.input, "in.csv");
    EXPECT_EQ(o.output, "out.png");
    EXPECT_EQ(o.grid.columns, 80);
    EXPECT_EQ(o.grid.rows, 60);
    EXPECT_EQ(o.grid.power, 3.0);
    EXPECT_EQ(o.levels.list, (std::vector<double>{1, 2.5, 4}));
    EXPECT_EQ(o.map.width, 640);
    EXPECT_EQ(o.map.ramp, "magma");
    EXPECT_EQ(o.map.axes, (std::vector<std::string>{"left", "top"}));
    EXPECT_EQ(o.map.labelSuffix, " m");
    EXPECT_EQ(o.map.legendSuffix, " m");
    EXPECT_EQ(o.map.lineOpacity, 0.5);
    EXPECT_EQ(o.map.fillOpacity, 0.25);
    EXPECT_EQ((*o.map.backgroundRef)[5], 50.0);
    EXPECT_EQ(o.map.lineColor, MakeColorRef(0xFF, 0x80, 0x00));
}

TEST(Options, DemoHasADefaultPicture) {
    EXPECT_EQ(Parse({"demo"}).output, "demo.png");
    Options o = Parse({"demo", "m.jpg", "--ramp", "scale"});
    EXPECT_EQ(o.mode, Mode::kDemo);
    EXPECT_EQ(o.output, "m.jpg");
    EXPECT_EQ(Parse({"-o", "x.png", "in.asc", "--help"}).mode, Mode::kHelp);
}

TEST(Options, MistakesAreNamed) {
    struct Case {
        std::vector<const char*> words;
        const char* message;
    } cases[] = {
        {{}, "no input file given"},
        {{"in.csv"}, "no output picture given (OUTPUT.png or OUTPUT.jpg)"},
        {{"in.csv", "a.png", "b.png"}, "too many file names: b.png"},
        {{"in.csv", "a.png", "--bogus"}, "unknown option --bogus"},
        {{"in.csv", "a.png", "--power"}, "--power needs a value"},
        {{"in.csv", "a.png", "--power", "abc"}, "--power: 'abc' is not a number"},
        {{"in.csv", "a.png", "--power", "0"}, "--power must be positive"},
        {{"in.csv", "a.png", "--grid", "1"}, "--grid: '1' is not a whole number from 2 to 20000"},
        {{"in.csv", "a.png", "--size", "640"}, "--size: expected WIDTHxHEIGHT, found '640'"},
        {{"in.csv", "a.png", "--ramp", "rainbow"}, "--ramp: unknown ramp 'rainbow' (see --help)"},
        {{"in.csv", "a.png", "--axes", "left,middle"}, "--axes: 'middle' is none of left, right, top, bottom"},
        {{"in.csv", "a.png", "--levels", "1,,2"}, "--levels: '' is not a number"},
        {{"in.csv", "a.png", "--levels", "1", "--interval", "2"}, "--levels and --interval exclude each other"},
        {{"in.csv", "a.png", "--no-fill", "--no-lines"}, "--no-fill and --no-lines leave nothing to draw"},
        {{"in.csv", "a.png", "--quiet=1"}, "--quiet takes no value"},
        {{"in.csv", "a.png", "--line-opacity", "2"}, "--line-opacity must lie between 0 and 1"},
        {{"in.csv", "a.png", "--line-color", "red"}, "--line-color: expected #RRGGBB, black or white, found 'red'"},
        {{"in.csv", "a.png", "--suffix", "a very long suffix of more than 31"},
         "--suffix: at most 31 characters, found 34"},
        {{"in.csv", "a.png", "--extent", "1,2,0,3"}, "--extent: XMAX and YMAX must exceed XMIN and YMIN"},
        {{"demo", "a.png", "b.png"}, "demo takes at most one file name, the picture to write"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.words), c.message) << c.message;
}

TEST(Options, HelpListsEveryRamp) {
    std::string help = HelpText();
    for (const ColorRamp& ramp : BuiltInRamps()) EXPECT_NE(help.find(ramp.name), std::string::npos) << ramp.name;
    EXPECT_NE(help.find("contourmap demo"), std::string::npos);
}

}  // namespace
}  // namespace contourmap
