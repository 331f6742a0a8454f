/*
 * Feeds word lists to the command-line parser and checks the resulting Options or the exact error
 * text. Parse builds the argument array a real program start would have, and ErrorOf wraps it for
 * input that must be refused. The last two tests compare the help text with the parser's own lists
 * of options and ramps, so a new option or ramp must also be described there.
 */
#include "tools/contourmap/options.h"

#include <gtest/gtest.h>

#include "error_text.h"
#include "tools/contourmap/map_core.h"

namespace contourmap {
namespace {

// The program name goes in first because the parser expects it at index 0, as in main; the count
// is taken after the insertion and so includes it.
Options Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "contourmap");
    return ParseCommandLine(static_cast<int>(words.size()), words.data());
}

std::string ErrorOf(std::vector<const char*> words) {
    return ErrorText([&] { Parse(words); });
}

TEST(Options, MapWithEveryKindOfValue) {
    // Values are accepted both after an equals sign, as in --grid=80x60, and as the next word.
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
                       "#FF8000",
                       "--legend-title",
                       "Depth (m)"});
    EXPECT_EQ(o.mode, Mode::kMap);
    EXPECT_EQ(o.input, "in.csv");
    EXPECT_EQ(o.output, "out.png");
    // The first number of --grid is the columns, the second the rows.
    EXPECT_EQ(o.grid.columns, 80);
    EXPECT_EQ(o.grid.rows, 60);
    EXPECT_EQ(o.grid.power, 3.0);
    EXPECT_EQ(o.levels.list, (std::vector<double>{1, 2.5, 4}));
    EXPECT_EQ(o.map.width, 640);
    EXPECT_EQ(o.map.ramp, "magma");
    EXPECT_EQ(o.map.axes, (std::vector<std::string>{"left", "top"}));
    EXPECT_EQ(o.map.labelSuffix, " m");
    // One --suffix sets the texts of both the line labels and the legend.
    EXPECT_EQ(o.map.legendSuffix, " m");
    EXPECT_EQ(o.map.lineOpacity, 0.5);
    EXPECT_EQ(o.map.fillOpacity, 0.25);
    // Index 5 counts from zero through 0,0,1,2,100,50, so a shifted or dropped number would show.
    EXPECT_EQ((*o.map.backgroundRef)[5], 50.0);
    EXPECT_EQ(o.map.lineColor, MakeColorRef(0xFF, 0x80, 0x00));
    EXPECT_EQ(o.map.legendTitle, "Depth (m)");
    // Naming a ramp leaves the list of explicit colours empty.
    EXPECT_TRUE(o.map.colors.empty());
    // The value -2.5 starts with a dash, yet must be taken as the value of --center and not as an
    // option.
    EXPECT_EQ(Parse({"in.csv", "a.png", "--center", "-2.5", "--ramp", "bluered"}).map.center, -2.5);
    // Hex codes and names may be mixed in one list. Navy is the program's own 20, 30, 110, not the
    // web colour 0, 0, 128.
    EXPECT_EQ(Parse({"in.csv", "a.png", "--colors", "#FF0000,navy,white"}).map.colors,
              (std::vector<ColorRef>{MakeColorRef(255, 0, 0), MakeColorRef(20, 30, 110), MakeColorRef(255, 255, 255)}));
}

TEST(Options, DemoHasADefaultPicture) {
    EXPECT_EQ(Parse({"demo"}).output, "demo.png");
    Options o = Parse({"demo", "m.jpg", "--ramp", "scale"});
    EXPECT_EQ(o.mode, Mode::kDemo);
    EXPECT_EQ(o.output, "m.jpg");
    // --help decides the mode even when it comes last, after complete file names.
    EXPECT_EQ(Parse({"-o", "x.png", "in.asc", "--help"}).mode, Mode::kHelp);
}

TEST(Options, MistakesAreNamed) {
    // 256 characters is one more than a legend title may have. The string must outlive the table,
    // which holds only a pointer into it.
    static const std::string longTitle(256, 'x');
    const char* const kLongTitle = longTitle.c_str();
    // Most cases break a single rule. An empty item, as in 1,,2, is an error and is not skipped.
    // --center is refused even with bluered once --colors is given, since the colours then replace
    // the ramp. In -fl -q the second word is no number, so the list of levels ends before it has
    // begun.
    struct Case {
        std::vector<const char*> words;
        const char* message;
    } cases[] = {
        {{}, "no input file given"},
        {{"in.csv"}, "no output given (OUTPUT.png, OUTPUT.jpg or vector layers such as OUTPUT.gpkg)"},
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
        {{"in.csv", "a.png", "--line-color", "reddish"},
         "--line-color: expected #RRGGBB or a colour name (see --help), found 'reddish'"},
        {{"in.csv", "a.png", "--center", "0"}, "--center needs a diverging ramp (bluered) or terrain"},
        {{"in.csv", "a.png", "--center", "0", "--ramp", "bluered", "--colors", "red,blue"},
         "--center needs a diverging ramp (bluered) or terrain"},
        {{"in.csv", "a.png", "--colors", "red,,blue"},
         "--colors: expected #RRGGBB or a colour name (see --help), found ''"},
        {{"in.csv", "a.png", "--suffix", "a very long suffix of more than 31"},
         "--suffix: at most 31 characters, found 34"},
        {{"in.csv", "a.png", "--legend-title", kLongTitle}, "--legend-title: at most 255 characters, found 256"},
        {{"in.csv", "a.png", "--extent", "1,2,0,3"}, "--extent: XMAX and YMAX must exceed XMIN and YMIN"},
        {{"demo", "a.png", "b.png"}, "demo takes at most one file name, the picture to write"},
        {{"in.tif", "a.gpkg", "-off", "5"}, "-off needs an interval (-i or --interval)"},
        {{"in.tif", "a.gpkg", "-fl", "-q"}, "-fl needs at least one level"},
        {{"in.tif", "a.gpkg", "-amin", "A_VERY_LONG_NAME"},
         "-amin: a field name of 1 to 10 characters, found 'A_VERY_LONG_NAME'"},
        {{"in.tif", "a.gpkg", "-b", "0"}, "-b: '0' is not a whole number from 1 to 65535"},
        {{"in.tif", "a.gpkg", "-snodata", "none"}, "-snodata: 'none' is not a number"},
    };
    // The message doubles as the case's name in a failure, as the word lists have none.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.words), c.message) << c.message;
}

// The options of the field's command-line tools beside our long ones.
TEST(Options, GisOptions) {
    // -fl takes words as long as they are numbers: -2.5 is still a level, while in.tif ends the
    // list and becomes the input.
    Options o = Parse({"-fl",      "10",    "-2.5",   "30",        "in.tif", "out.gpkg",     "-b",    "2",
                       "-snodata", "-9999", "-a",     "H",         "-amin",  "LO",           "-amax", "HI",
                       "-f",       "GPKG",  "-a_srs", "EPSG:2056", "-q",     "--write-grid", "g.tif"});
    // Levels keep the order in which they were given; the parser does not sort them.
    EXPECT_EQ(o.levels.list, (std::vector<double>{10, -2.5, 30}));
    EXPECT_EQ(o.input, "in.tif");
    EXPECT_EQ(o.output, "out.gpkg");
    EXPECT_EQ(o.in.band, 2);
    EXPECT_EQ(o.in.nodata, -9999.0);
    EXPECT_EQ(o.vector.elev, "H");
    EXPECT_EQ(o.vector.elevMin, "LO");
    EXPECT_EQ(o.vector.elevMax, "HI");
    EXPECT_EQ(o.vector.format, "GPKG");
    EXPECT_EQ(o.srs, "EPSG:2056");
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.writeGrid, "g.tif");

    Options i = Parse({"pts.gpkg", "m.png", "-i", "5", "-off", "2.5", "-zfield", "depth", "--geojson", "m.json"});
    EXPECT_EQ(i.levels.interval, 5.0);
    EXPECT_EQ(i.levels.offset, 2.5);
    EXPECT_EQ(i.in.zField, "depth");
    // --geojson is a shorthand that sets both the path and the format of the vector output.
    EXPECT_EQ(i.vector.path, "m.json");
    EXPECT_EQ(i.vector.format, "GeoJSON");
    EXPECT_EQ(Parse({"--version"}).mode, Mode::kVersion);
}

// Each option is named in the left column of some line of the help.
TEST(Options, HelpListsEveryOption) {
    const std::string help = HelpText();
    for (const std::string& name : OptionNames()) {
        bool listed = false;
        // Each match is the line break before an indented line. The search resumes one character
        // further on, so that the next such line is found too.
        for (std::size_t at = help.find("\n  "); at != std::string::npos && !listed; at = help.find("\n  ", at + 1)) {
            // Cutting the line at 26 characters keeps a name that is only mentioned in another
            // option's description from counting as listed.
            const std::string column = help.substr(at + 1, 26);
            const std::size_t hit = column.find(" " + name);
            // The name must stand between a space and a space or comma, so -a is not found inside
            // -amin. With -a in columns 2 and 3, hit is 1, the space before it, and the character
            // tested is at 1 + 2 + 1 = 4. The length check comes first because that index may lie
            // past the end of the column.
            listed = hit != std::string::npos && hit + name.size() + 1 < column.size() &&
                     (column[hit + name.size() + 1] == ' ' || column[hit + name.size() + 1] == ',');
        }
        EXPECT_TRUE(listed) << name;
    }
}

TEST(Options, HelpListsEveryRamp) {
    std::string help = HelpText();
    // A ramp's name may stand anywhere in the help. The error for an unknown ramp sends users
    // there, so none may be left out.
    for (const RampInfo& ramp : BuiltInRamps()) EXPECT_NE(help.find(ramp.name), std::string::npos) << ramp.name;
    EXPECT_NE(help.find("contourmap demo"), std::string::npos);
}

}  // namespace
}  // namespace contourmap
