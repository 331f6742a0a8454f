// The built program drawing whole maps: the demo, a CSV and an ASCII grid.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "png_pixels.h"
#include "program_run.h"
#include "mapcore/image_size.h"

namespace contourmap {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Colours that cover at least share of the given columns of the picture.
std::set<std::uint32_t> AreaColors(const RgbPicture& picture, int fromX, int toX, double share) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < picture.height; ++y)
        for (int x = fromX; x < toX; ++x) ++counts[picture.At(x, y)];
    const double pixels = static_cast<double>(toX - fromX) * picture.height;
    std::set<std::uint32_t> colors;
    for (auto [color, count] : counts)
        if (color != kWhite && count >= share * pixels) colors.insert(color);
    return colors;
}

// The legend: some column right of the plot that runs, top to bottom,
// through several of the plot's band colours in boxes of a few pixels each.
int LegendBoxesRightOf(const RgbPicture& picture, int fromX, const std::set<std::uint32_t>& bands) {
    int best = 0;
    for (int x = fromX; x < picture.width; ++x) {
        std::set<std::uint32_t> seen;
        int run = 0;
        for (int y = 1; y < picture.height; ++y) {
            const std::uint32_t color = picture.At(x, y);
            run = color == picture.At(x, y - 1) ? run + 1 : 0;
            if (run >= 3 && bands.count(color)) seen.insert(color);
        }
        best = std::max(best, static_cast<int>(seen.size()));
    }
    return best;
}

// Every pixel of the middle of the plot belongs to some band: none is left
// in the white of the empty picture, not even below the first level. The
// labels' halos are white on purpose, so the maps counted here are drawn
// without them.
int WhiteInTheMiddle(const RgbPicture& picture) {
    int white = 0;
    for (int y = picture.height * 3 / 10; y < picture.height * 7 / 10; ++y)
        for (int x = picture.width / 5; x < picture.width / 2; ++x) white += picture.At(x, y) == kWhite;
    return white;
}

TEST(ContourmapMaps, DemoDrawsBandsLinesLegendAndAxes) {
    ScratchFolder folder;
    ProgramRun run = RunContourmap(folder.path(), {"demo", "--no-label-halo"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Wrote " + folder / "demo.png" + " (900 x 700, ", 0), 0u) << run.out;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"demo.png"});
    std::optional<RgbPicture> picture = ReadPng(folder / "demo.png");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 900);
    ASSERT_EQ(picture->height, 700);
    // The plot fills the left part; the legend stands in the right part.
    const std::set<std::uint32_t> bands = AreaColors(*picture, 0, picture->width * 3 / 5, 0.01);
    EXPECT_GE(bands.size(), 4u);
    EXPECT_EQ(WhiteInTheMiddle(*picture), 0);
    EXPECT_GE(LegendBoxesRightOf(*picture, picture->width * 3 / 4, bands), 4);
    // Axis numbers and titles are dark text left of and below the plot.
    int darkLeft = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < 60; ++x)
            if ((picture->At(x, y) & 0xFFFFFF) < 0x404040) ++darkLeft;
    EXPECT_GT(darkLeft, 200);
}

// Labels stand on a halo of white round the dark default lines and of black
// round white ones, drawn close round their text; --no-label-halo and boxed
// labels go without.
TEST(ContourmapMaps, LabelsStandOnAHaloThatContrastsWithTheLines) {
    auto draw = [](std::vector<std::string> words) {
        ScratchFolder folder;
        words.insert(words.begin(), "demo");
        ProgramRun run = RunContourmap(folder.path(), words);
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadPng(folder / "demo.png").value_or(RgbPicture{});
    };
    // Pixels of the colour in the middle of the plot, and how many of them
    // lie farther than 3 pixels from every pixel of the other colour.
    auto count = [](const RgbPicture& p, std::uint32_t color, std::uint32_t near, int& far) {
        int n = 0;
        far = 0;
        for (int y = p.height * 3 / 10; y < p.height * 7 / 10; ++y)
            for (int x = p.width / 5; x < p.width / 2; ++x) {
                if (p.At(x, y) != color) continue;
                ++n;
                bool close = false;
                for (int dy = -3; dy <= 3 && !close; ++dy)
                    for (int dx = -3; dx <= 3 && !close; ++dx) close = p.At(x + dx, y + dy) == near;
                far += close ? 0 : 1;
            }
        return n;
    };
    constexpr std::uint32_t kText = 0x282828, kBlack = 0x000000;
    const struct {
        std::vector<std::string> words;
        std::uint32_t halo, text;
        bool haloShown;
    } cases[] = {
        {{}, kWhite, kText, true},
        {{"--no-label-halo"}, kWhite, kText, false},
        {{"--line-color", "#ffffff"}, kBlack, kWhite, true},
        {{"--line-color", "#ffffff", "--no-label-halo"}, kBlack, kWhite, false},
    };
    for (const auto& c : cases) {
        const RgbPicture picture = draw(c.words);
        ASSERT_EQ(picture.width, 900);
        int far = 0;
        const int halo = count(picture, c.halo, c.text, far);
        if (c.haloShown) {
            EXPECT_GT(halo, 100) << c.words.size();
            EXPECT_EQ(far, 0) << c.words.size();
        } else {
            EXPECT_EQ(halo, 0) << c.words.size();
        }
    }
    EXPECT_EQ(draw({"--label-boxes"}).pixels, draw({"--label-boxes", "--no-label-halo"}).pixels);
}

// The demo has 8 levels: nine colours are the bands' own, two a ramp.
TEST(ContourmapMaps, GivenColorsPaintTheBands) {
    const std::set<std::uint32_t> nine = {0x000080, 0x0000FF, 0x008080, 0x00FF00, 0x808000,
                                          0xFFFF00, 0xFF8000, 0xFF0000, 0x800000};
    const struct {
        const char* colors;
        bool own;  // every band colour is one of the nine
    } cases[] = {
        {"#000080,#0000FF,#008080,#00FF00,#808000,#FFFF00,#FF8000,#FF0000,#800000", true},
        {"#000080,#800000", false},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        ProgramRun run = RunContourmap(folder.path(), {"demo", "--colors", c.colors});
        ASSERT_EQ(run.status, 0) << run.err;
        std::optional<RgbPicture> picture = ReadPng(folder / "demo.png");
        ASSERT_TRUE(picture);
        // The lines, their labels and the axes are grey; the rest are bands.
        std::set<std::uint32_t> bands;
        for (std::uint32_t color : AreaColors(*picture, 0, picture->width * 3 / 5, 0.01))
            if (!((color >> 16) == (color >> 8 & 0xFF) && (color >> 8 & 0xFF) == (color & 0xFF))) bands.insert(color);
        EXPECT_GE(bands.size(), 4u) << c.colors;
        int own = 0;
        for (std::uint32_t color : bands) own += nine.count(color) > 0 ? 1 : 0;
        if (c.own) {
            EXPECT_EQ(own, static_cast<int>(bands.size())) << c.colors;
        } else {
            EXPECT_LE(own, 2) << c.colors;  // the ramp's two ends at most
        }
    }
}

// Texts follow the picture's size unless --font-height fixes them: the dark
// ink of the left axis's numbers and title grows with the square of the size.
TEST(ContourmapMaps, TextsFollowThePictureSize) {
    auto darkInkLeftOfThePlot = [](std::vector<const char*> words, int columns) {
        ScratchFolder folder;
        words.insert(words.begin(), "demo");
        ProgramRun run = RunContourmap(folder.path(), std::vector<std::string>(words.begin(), words.end()));
        EXPECT_EQ(run.status, 0) << run.err;
        std::optional<RgbPicture> picture = ReadPng(folder / "demo.png");
        int dark = 0;
        if (!picture) return dark;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < columns; ++x) dark += (picture->At(x, y) & 0xFFFFFF) < 0x404040 ? 1 : 0;
        return dark;
    };
    const int plain = darkInkLeftOfThePlot({}, 60);
    const int doubled = darkInkLeftOfThePlot({"--size", "1800x1400"}, 120);
    const int fixed = darkInkLeftOfThePlot({"--size", "1800x1400", "--font-height", "18"}, 60);
    EXPECT_GT(doubled, 3 * plain);
    EXPECT_LT(fixed, 2 * plain) << plain << " " << doubled;
}

TEST(ContourmapMaps, CsvSamplesGiveAPngOfTheAskedSize) {
    ScratchFolder folder;
    folder.Write("wells.csv", SampleCsv(20, 15));
    ProgramRun run = RunContourmap(folder.path(), {"wells.csv", "wells.png", "--size", "500x400", "--interval", "20",
                                                   "--ramp", "terrain", "--suffix", " m", "--no-label-halo"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"wells.csv", "wells.png"}));
    std::optional<RgbPicture> picture = ReadPng(folder / "wells.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 500);
    EXPECT_EQ(picture->height, 400);
    EXPECT_GE(AreaColors(*picture, 0, 300, 0.01).size(), 4u);
    EXPECT_EQ(WhiteInTheMiddle(*picture), 0);
}

TEST(ContourmapMaps, AsciiGridWithNodataGivesAJpeg) {
    ScratchFolder folder;
    std::ostringstream asc;
    asc << "ncols 40\nnrows 30\nxllcorner 500000\nyllcorner 4100000\ncellsize 25\nNODATA_value -9999\n";
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 40; ++c) asc << (c < 5 && r < 5 ? -9999.0 : 10.0 * std::hypot(c - 20, r - 15)) << ' ';
        asc << '\n';
    }
    folder.Write("dem.asc", asc.str());
    ProgramRun run = RunContourmap(folder.path(), {"dem.asc", "dem.jpg", "--count", "8", "--x-title", "Easting",
                                                   "--y-title", "Northing", "--line-opacity", "0.5", "--label-boxes"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"dem.asc", "dem.jpg"}));
    std::optional<mapcore::ImageSize> size = mapcore::ReadImageSize(folder / "dem.jpg");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 900);
    EXPECT_EQ(size->height, 700);
}

// A single sample, or samples of one value, grid to a flat surface whose
// rounding noise must not be taken for a range to fill with levels.
TEST(ContourmapMaps, FlatDataGivesOneBand) {
    for (const char* csv : {"5,5,10\n", "0,0,3\n1,1,3\n2,0,3\n"}) {
        ScratchFolder folder;
        folder.Write("flat.csv", csv);
        ProgramRun run = RunContourmap(folder.path(), {"flat.csv", "flat.png"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("(900 x 700, 1 levels, 1 polygons, 0 isoline pieces)"), std::string::npos) << run.out;
    }
}

// The first map, stretched over the second one's data, shows under its lines
// and, through a half-opaque layer, under its bands.
TEST(ContourmapMaps, BackgroundImageShowsUnderTheMap) {
    ScratchFolder folder;
    folder.Write("wells.csv", SampleCsv(20, 15));
    auto status = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "wells.csv");
        return RunContourmap(folder.path(), arguments).status;
    };
    ASSERT_EQ(status({"under.png", "--axes", "none", "--no-legend", "--no-lines", "--stretch", "--ramp", "magma"}), 0);
    ASSERT_EQ(status({"lines.png", "--no-fill", "--background", "under.png", "--no-label-halo"}), 0);
    ASSERT_EQ(status({"veiled.png", "--background", "under.png", "--fill-opacity", "0.5"}), 0);
    ASSERT_EQ(status({"plain.png"}), 0);
    std::optional<RgbPicture> lines = ReadPng(folder / "lines.png"), veiled = ReadPng(folder / "veiled.png"),
                              plain = ReadPng(folder / "plain.png");
    ASSERT_TRUE(lines && veiled && plain);
    EXPECT_EQ(WhiteInTheMiddle(*lines), 0);
    const std::set<std::uint32_t> bands = AreaColors(*plain, 0, 500, 0.01);
    int blended = 0;
    for (int y = 250; y < 450; ++y)
        for (int x = 200; x < 400; ++x) blended += bands.count(veiled->At(x, y)) == 0;
    EXPECT_GT(blended, 200 * 200 * 9 / 10);
}

TEST(ContourmapMaps, HoleWithoutDataStaysBlankAmongTheBands) {
    ScratchFolder folder;
    std::ostringstream asc;
    asc << "ncols 21\nnrows 21\nxllcenter 0\nyllcenter 0\ncellsize 1\nNODATA_value -1\n";
    for (int r = 0; r < 21; ++r) {
        for (int c = 0; c < 21; ++c) asc << (std::abs(c - 10) <= 3 && std::abs(r - 10) <= 3 ? -1 : c + r) << ' ';
        asc << '\n';
    }
    folder.Write("hole.asc", asc.str());
    ProgramRun run = RunContourmap(folder.path(), {"hole.asc", "hole.png", "--size", "400x400", "--axes", "none",
                                                   "--no-legend", "--no-lines", "--levels", "25,30"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::optional<RgbPicture> picture = ReadPng(folder / "hole.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(200, 200), kWhite);  // the hole
    // The file lists the northern row first: band 0 (below 25) lies at the
    // upper left, band 2 (above 30) at the lower right.
    EXPECT_NE(picture->At(40, 40), kWhite);
    EXPECT_NE(picture->At(360, 360), kWhite);
    EXPECT_NE(picture->At(40, 40), picture->At(360, 360));
}

}  // namespace
}  // namespace contourmap
