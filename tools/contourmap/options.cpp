/*
 * Turns the command line into an Options value, or throws UsageError with the reason.
 * ParseCommandLine walks the words once, looks each option up in the table of OptionTable and runs
 * its handler, which checks the value with the small helpers above the table and stores it.
 * Handlers run in the order given, so a later option overwrites an earlier one that sets the same
 * field. File names are collected on the way and sorted out after the loop, followed by the rules
 * that involve several options, which therefore do not depend on word order.
 */
#include "tools/contourmap/options.h"

#include <functional>
#include <map>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/map_core.h"
#include "tools/contourmap/number_field.h"

namespace contourmap {
namespace {

// Keeps empty parts: "1,,2" gives three parts and an empty text gives one. The callers rely on
// this, since Number and the side check of --axes refuse an empty part instead of skipping it.
std::vector<std::string> SplitList(const std::string& text, char separator = ',') {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        std::size_t end = text.find(separator, at);
        // With no separator left, the count is npos and substr takes the rest. For "0,50" the
        // first pass takes "0" and moves at to 2, the second takes "50" and returns.
        parts.push_back(text.substr(at, end == std::string::npos ? end : end - at));
        if (end == std::string::npos) return parts;
        at = end + 1;
    }
}

// Refuses whatever ParseNumber refuses, nan and inf included, so the range checks built on this
// see finite values only.
double Number(const std::string& option, const std::string& text) {
    if (auto value = ParseNumber(text)) return *value;
    throw UsageError(option + ": '" + text + "' is not a number");
}

// Both bounds are allowed values. Text such as "3.0" fails in ParseInt, so a fraction is never
// rounded, and a number too large for an int gets the same message.
int Whole(const std::string& option, const std::string& text, int low, int high) {
    std::optional<int> value = ParseInt(text);
    if (!value || *value < low || *value > high)
        throw UsageError(option + ": '" + text + "' is not a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
    return *value;
}

// Zero is refused because an interval or cell of 0 stands for "not given" in the checks of
// ParseCommandLine.
double Positive(const std::string& option, const std::string& text) {
    double value = Number(option, text);
    if (!(value > 0.0)) throw UsageError(option + " must be positive");
    return value;
}

double Opacity(const std::string& option, const std::string& text) {
    double a = Number(option, text);
    if (a < 0.0 || a > 1.0) throw UsageError(option + " must lie between 0 and 1");
    return a;
}

// "WxH" with both parts whole numbers in range.
std::pair<int, int> Size(const std::string& option, const std::string& text, int low, int high) {
    // Splits at the first x of either case: "1200x800" gives 1200 and 800. In "1200x800x2" the
    // second part is "800x2", which Whole refuses.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) throw UsageError(option + ": expected WIDTHxHEIGHT, found '" + text + "'");
    return {Whole(option, text.substr(0, x), low, high), Whole(option, text.substr(x + 1), low, high)};
}

// Colour names a user may write instead of #RRGGBB.
const struct {
    const char* name;
    ColorRef color;
} kColorNames[] = {
    {"black", MakeColorRef(0, 0, 0)},        {"white", MakeColorRef(255, 255, 255)},
    {"grey", MakeColorRef(128, 128, 128)},   {"gray", MakeColorRef(128, 128, 128)},
    {"red", MakeColorRef(220, 30, 30)},      {"orange", MakeColorRef(245, 140, 30)},
    {"yellow", MakeColorRef(245, 220, 40)},  {"green", MakeColorRef(40, 160, 60)},
    {"cyan", MakeColorRef(40, 200, 220)},    {"blue", MakeColorRef(40, 80, 220)},
    {"navy", MakeColorRef(20, 30, 110)},     {"purple", MakeColorRef(130, 50, 160)},
    {"magenta", MakeColorRef(210, 40, 170)}, {"brown", MakeColorRef(140, 80, 40)},
};

// Names are compared first and exactly, so "Red" is not found; hexadecimal digits may be in either
// case. Both an unknown name and a malformed code end at the one throw below the loop.
ColorRef Color(const std::string& option, const std::string& text) {
    for (const auto& named : kColorNames)
        if (text == named.name) return named.color;
    if (text.size() == 7 && text[0] == '#') {
        unsigned value = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            char c = text[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            // Leaves the loop for the throw below, so a code with a bad digit never yields a
            // colour.
            if (digit < 0) break;
            // Each digit shifts the earlier ones up by four bits. "#1E90FF" becomes 0x1E90FF,
            // which the sixth digit splits into 30, 144 and 255.
            value = value << 4 | static_cast<unsigned>(digit);
            if (i == 6) return MakeColorRef(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
        }
    }
    throw UsageError(option + ": expected #RRGGBB or a colour name (see --help), found '" + text + "'");
}

// Titles and suffixes go into fixed text fields of the library.
std::string ShortText(const std::string& option, const std::string& text, std::size_t limit) {
    if (text.size() > limit)
        throw UsageError(option + ": at most " + std::to_string(limit) + " characters, found " +
                         std::to_string(text.size()));
    return text;
}

// Attribute names go into every vector format, the dBase tables of
// shapefiles included, which hold at most ten characters.
std::string FieldName(const std::string& option, const std::string& text) {
    if (text.empty() || text.size() > 10)
        throw UsageError(option + ": a field name of 1 to 10 characters, found '" + text + "'");
    return text;
}

using Handler = std::function<void(Options&, const std::string& option, const std::string& value)>;

// One option of the table. takesValue tells ParseCommandLine whether to use up the next word; a
// handler without a value is passed an empty string. The handler also gets the option as typed, so
// that an error names the spelling the user chose.
struct OptionRule {
    bool takesValue;
    Handler handle;
};

// Built on the first call and shared by reference after that. ParseCommandLine and OptionNames
// both read it, so an option added here is parsed and listed without further changes. Handlers
// check only their own value; rules between options belong at the end of ParseCommandLine.
const std::map<std::string, OptionRule>& OptionTable() {
    static const std::map<std::string, OptionRule> table = {
        {"-o", {true, [](Options& o, const std::string&, const std::string& v) { o.output = v; }}},
        {"--output", {true, [](Options& o, const std::string&, const std::string& v) { o.output = v; }}},
        {"--geojson", {true, [](Options& o, const std::string&, const std::string& v) {
             // Short for --vector with -f GeoJSON. It sets both fields, so a later -f still
             // changes the format and a later --vector the file.
             o.vector.path = v;
             o.vector.format = "GeoJSON";
         }}},
        {"--vector", {true, [](Options& o, const std::string&, const std::string& v) { o.vector.path = v; }}},
        {"-f", {true, [](Options& o, const std::string&, const std::string& v) { o.vector.format = v; }}},
        {"-a", {true, [](Options& o, const std::string& n, const std::string& v) { o.vector.elev = FieldName(n, v); }}},
        {"-amin", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.vector.elevMin = FieldName(n, v);
         }}},
        {"-amax", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.vector.elevMax = FieldName(n, v);
         }}},
        {"-a_srs", {true, [](Options& o, const std::string&, const std::string& v) { o.srs = v; }}},
        {"--write-grid", {true, [](Options& o, const std::string&, const std::string& v) { o.writeGrid = v; }}},
        {"--format", {true, [](Options& o, const std::string& n, const std::string& v) {
             // The two accepted words are case-sensitive, and the value is stored only once it has
             // passed.
             if (v != "csv" && v != "asc") throw UsageError(n + ": expected csv or asc, found '" + v + "'");
             o.in.format = v;
         }}},
        {"-b", {true, [](Options& o, const std::string& n, const std::string& v) { o.in.band = Whole(n, v, 1, 65535); }}},
        {"-snodata", {true, [](Options& o, const std::string& n, const std::string& v) { o.in.nodata = Number(n, v); }}},
        {"-zfield", {true, [](Options& o, const std::string& n, const std::string& v) { o.in.zField = FieldName(n, v); }}},
        {"--quiet", {false, [](Options& o, const std::string&, const std::string&) { o.quiet = true; }}},
        {"-q", {false, [](Options& o, const std::string&, const std::string&) { o.quiet = true; }}},
        {"--grid", {true, [](Options& o, const std::string& n, const std::string& v) {
             // The letter x picks the form: "300" sets longSide alone, while "300x200" sets
             // columns to 300 and rows to 200.
             if (v.find_first_of("xX") == std::string::npos) {
                 o.grid.longSide = Whole(n, v, 2, 20000);
             } else {
                 auto [columns, rows] = Size(n, v, 2, 20000);
                 o.grid.columns = columns;
                 o.grid.rows = rows;
             }
         }}},
        {"--cell", {true, [](Options& o, const std::string& n, const std::string& v) { o.grid.cell = Positive(n, v); }}},
        {"--extent", {true, [](Options& o, const std::string& n, const std::string& v) {
             std::vector<std::string> parts = SplitList(v);
             // The count is checked before the loop indexes four parts, so a short list cannot be
             // read past its end.
             if (parts.size() != 4) throw UsageError(n + ": expected 4 numbers XMIN,YMIN,XMAX,YMAX");
             std::array<double, 4> e{};
             for (std::size_t i = 0; i < 4; ++i) e[i] = Number(n, parts[i]);
             // An extent without width or height is refused too: "0,0,10,0" fails because YMAX
             // equals YMIN. The array reaches the options only after this check.
             if (!(e[2] > e[0]) || !(e[3] > e[1])) throw UsageError(n + ": XMAX and YMAX must exceed XMIN and YMIN");
             o.grid.extent = e;
         }}},
        {"--power", {true, [](Options& o, const std::string& n, const std::string& v) { o.grid.power = Positive(n, v); }}},
        {"--radius", {true, [](Options& o, const std::string& n, const std::string& v) { o.grid.radius = Positive(n, v); }}},
        {"--nearest", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.grid.nearest = Whole(n, v, 1, 1000000);
         }}},
        {"--tolerance", {true, [](Options& o, const std::string& n, const std::string& v) {
             double t = Number(n, v);
             // Unlike the values that go through Positive, zero is allowed here.
             if (t < 0.0) throw UsageError(n + " must not be negative");
             o.grid.tolerance = t;
         }}},
        {"--levels", {true, [](Options& o, const std::string& n, const std::string& v) {
             // Starts afresh, so a repeated --levels replaces the earlier list, where -fl adds to
             // it. The values keep the order in which they were typed.
             o.levels.list.clear();
             for (const std::string& part : SplitList(v)) o.levels.list.push_back(Number(n, part));
             if (static_cast<int>(o.levels.list.size()) > kMaxLevels)
                 throw UsageError(n + ": at most " + std::to_string(kMaxLevels) + " levels");
         }}},
        {"--interval", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.levels.interval = Positive(n, v);
         }}},
        {"-i", {true, [](Options& o, const std::string& n, const std::string& v) { o.levels.interval = Positive(n, v); }}},
        {"-off", {true, [](Options& o, const std::string& n, const std::string& v) { o.levels.offset = Number(n, v); }}},
        {"--count", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.levels.count = Whole(n, v, 1, kMaxLevels);
         }}},
        {"--size", {true, [](Options& o, const std::string& n, const std::string& v) {
             auto [width, height] = Size(n, v, 100, 10000);
             o.map.width = width;
             o.map.height = height;
         }}},
        {"--ramp", {true, [](Options& o, const std::string& n, const std::string& v) {
             // The core is asked for its names, so a ramp added there needs no change here.
             // Whether the ramp goes with --center is checked after all options are read.
             if (!IsRampName(v)) throw UsageError(n + ": unknown ramp '" + v + "' (see --help)");
             o.map.ramp = v;
         }}},
        {"--center", {true, [](Options& o, const std::string& n, const std::string& v) { o.map.center = Number(n, v); }}},
        {"--colors", {true, [](Options& o, const std::string& n, const std::string& v) {
             // Emptied first, so that the last --colors given counts alone.
             o.map.colors.clear();
             std::size_t start = 0;
             while (true) {
                 const std::size_t comma = v.find(',', start);
                 // After the last comma, comma is npos and the length is larger than what is left,
                 // which substr cuts to the end. "red,#0000FF" gives "red" from 0 to 3, then the
                 // code from 4 on.
                 o.map.colors.push_back(Color(n, v.substr(start, comma - start)));
                 if (comma == std::string::npos) break;
                 start = comma + 1;
             }
             if (o.map.colors.size() > 256) throw UsageError(n + ": at most 256 colours");
         }}},
        {"--no-fill", {false, [](Options& o, const std::string&, const std::string&) { o.map.fill = false; }}},
        {"--no-lines", {false, [](Options& o, const std::string&, const std::string&) { o.map.lines = false; }}},
        {"--no-labels", {false, [](Options& o, const std::string&, const std::string&) { o.map.labels = false; }}},
        {"--no-legend", {false, [](Options& o, const std::string&, const std::string&) { o.map.legend = false; }}},
        {"--label-boxes", {false, [](Options& o, const std::string&, const std::string&) { o.map.labelBoxes = true; }}},
        {"--no-label-halo", {false, [](Options& o, const std::string&, const std::string&) { o.map.labelHalo = false; }}},
        {"--label-suffix", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.labelSuffix = ShortText(n, v, 31);
         }}},
        {"--label-spacing", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.labelSpacing = Whole(n, v, 20, 10000);
         }}},
        {"--legend-suffix", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.legendSuffix = ShortText(n, v, 31);
         }}},
        {"--legend-title", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.legendTitle = ShortText(n, v, 255);
         }}},
        {"--suffix", {true, [](Options& o, const std::string& n, const std::string& v) {
             // Sets both suffixes at once. A later --label-suffix or --legend-suffix still changes
             // its own one, but given earlier it is overwritten.
             o.map.labelSuffix = o.map.legendSuffix = ShortText(n, v, 31);
         }}},
        {"--line-color", {true, [](Options& o, const std::string& n, const std::string& v) { o.map.lineColor = Color(n, v); }}},
        {"--line-width", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.lineWidth = Whole(n, v, 1, 20);
         }}},
        {"--line-opacity", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.lineOpacity = Opacity(n, v);
         }}},
        {"--fill-opacity", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.fillOpacity = Opacity(n, v);
         }}},
        {"--axes", {true, [](Options& o, const std::string& n, const std::string& v) {
             // Clearing first makes the value replace the default sides, and leaves no axes at all
             // for "none". That word works only alone: in "none,left" it is refused as a side.
             o.map.axes.clear();
             if (v == "none") return;
             for (const std::string& side : SplitList(v)) {
                 if (side != "left" && side != "right" && side != "top" && side != "bottom")
                     throw UsageError(n + ": '" + side + "' is none of left, right, top, bottom");
                 o.map.axes.push_back(side);
             }
         }}},
        {"--x-title", {true, [](Options& o, const std::string& n, const std::string& v) { o.map.xTitle = ShortText(n, v, 200); }}},
        {"--y-title", {true, [](Options& o, const std::string& n, const std::string& v) { o.map.yTitle = ShortText(n, v, 200); }}},
        {"--grid-lines", {false, [](Options& o, const std::string&, const std::string&) { o.map.gridLines = true; }}},
        {"--stretch", {false, [](Options& o, const std::string&, const std::string&) { o.map.keepAspect = false; }}},
        {"--font-height", {true, [](Options& o, const std::string& n, const std::string& v) {
             o.map.fontHeight = Whole(n, v, 6, 200);
         }}},
        {"--background", {true, [](Options& o, const std::string&, const std::string& v) { o.map.background = v; }}},
        {"--background-ref", {true, [](Options& o, const std::string& n, const std::string& v) {
             std::vector<std::string> parts = SplitList(v);
             // As with --extent, the count is checked before the parts are indexed, and the array
             // is stored only when all eight are numbers.
             if (parts.size() != 8) throw UsageError(n + ": expected 8 numbers PX1,PY1,X1,Y1,PX2,PY2,X2,Y2");
             std::array<double, 8> ref{};
             for (std::size_t i = 0; i < 8; ++i) ref[i] = Number(n, parts[i]);
             o.map.backgroundRef = ref;
         }}},
    };
    return table;
}

}  // namespace

// The first four names are handled by ParseCommandLine itself and have no table entry, so another
// option treated that way must be added here by hand.
std::vector<std::string> OptionNames() {
    std::vector<std::string> names = {"-h", "--help", "--version", "-fl"};
    for (const auto& entry : OptionTable()) names.push_back(entry.first);
    return names;
}

// Works in two stages: the loop handles one word at a time, with the values that belong to it,
// then the file names and the combinations of options are checked. An exception leaves the caller
// without a half-filled result.
Options ParseCommandLine(int argc, const char* const* argv) {
    Options options;
    std::vector<std::string> positional;
    const auto& table = OptionTable();
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        // Returns at once, so help needs no input file and skips the checks below. An error in an
        // earlier word is still thrown first, and after an option that wants a value the word is
        // taken as that value.
        if (word == "-h" || word == "--help") {
            options.mode = Mode::kHelp;
            return options;
        }
        if (word == "--version") {
            options.mode = Mode::kVersion;
            return options;
        }
        if (word == "-fl") {
            // Fixed levels follow as separate words, as many as are numbers.
            while (i + 1 < argc && ParseNumber(argv[i + 1])) options.levels.list.push_back(*ParseNumber(argv[++i]));
            if (options.levels.list.empty()) throw UsageError("-fl needs at least one level");
            if (static_cast<int>(options.levels.list.size()) > kMaxLevels)
                throw UsageError("-fl: at most " + std::to_string(kMaxLevels) + " levels");
            continue;
        }
        // A lone "-" and an empty word count as file names, not options.
        if (word.size() < 2 || word[0] != '-') {
            positional.push_back(word);
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // Only options with two dashes may carry their value after "="; "-i=5" is looked up whole
        // and is unknown. The first "=" splits, so the value may contain more of them.
        if (std::size_t equals = word.find('='); equals != std::string::npos && word.compare(0, 2, "--") == 0) {
            value = word.substr(equals + 1);
            // The value must be cut out before this line, which shortens the word it comes from.
            word = word.substr(0, equals);
            inlineValue = true;
        }
        auto it = table.find(word);
        if (it == table.end()) throw UsageError("unknown option " + word);
        // The next word is taken whatever it looks like, so "--center -50" works. inlineValue is
        // kept apart from the text because "--x-title=" gives a value that is empty on purpose.
        if (it->second.takesValue && !inlineValue) {
            if (i + 1 >= argc) throw UsageError(word + " needs a value");
            value = argv[++i];
        } else if (!it->second.takesValue && inlineValue) {
            throw UsageError(word + " takes no value");
        }
        it->second.handle(options, word, value);
    }
    // Only the first file name can select the demo, wherever the options stand. An input file of
    // that name can be given as "./demo".
    if (!positional.empty() && positional[0] == "demo") {
        options.mode = Mode::kDemo;
        if (positional.size() > 2) throw UsageError("demo takes at most one file name, the picture to write");
        if (positional.size() == 2) {
            // The output may come from -o or as the second file name, but not from both, so
            // neither silently wins.
            if (!options.output.empty()) throw UsageError("two output files given");
            options.output = positional[1];
        }
        // The demo falls back on a name of its own, where a normal run below must be told its
        // output.
        if (options.output.empty()) options.output = "demo.png";
    } else {
        if (positional.empty()) throw UsageError("no input file given");
        options.input = positional[0];
        if (positional.size() == 2) {
            if (!options.output.empty()) throw UsageError("two output files given");
            options.output = positional[1];
        }
        if (positional.size() > 2) throw UsageError("too many file names: " + positional[2]);
        if (options.output.empty())
            throw UsageError("no output given (OUTPUT.png, OUTPUT.jpg or vector layers such as OUTPUT.gpkg)");
    }
    // -fl fills the same list as --levels, so it cannot be combined with an interval either.
    if (!options.levels.list.empty() && options.levels.interval > 0.0)
        throw UsageError("--levels and --interval exclude each other");
    // An offset of 0 cannot be told from none given, and so passes without an interval.
    if (options.levels.offset != 0.0 && !(options.levels.interval > 0.0))
        throw UsageError("-off needs an interval (-i or --interval)");
    // Values above zero mark what was given. A cell size and a number of cells would each fix the
    // grid's resolution, so only one is accepted.
    if (options.grid.cell > 0.0 && (options.grid.columns > 0 || options.grid.longSide > 0))
        throw UsageError("--grid and --cell exclude each other");
    if (!options.map.fill && !options.map.lines) throw UsageError("--no-fill and --no-lines leave nothing to draw");
    // center is tested for being present, not for its value, so "--center 0" counts as given. A
    // list from --colors rules it out whichever ramp is named.
    if (options.map.center) {
        if (!options.map.colors.empty() || !RampTakesCentre(options.map.ramp))
            throw UsageError("--center needs a diverging ramp (bluered) or terrain");
    }
    return options;
}

}  // namespace contourmap
