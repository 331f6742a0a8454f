/*
 * Turns the text of an ASCII grid into a Grid whose rows run from south to north. Header lines are
 * gathered by key until a line starts with a number, and that line is kept as the first data. The
 * counts, spacing and origin are then checked before any value is stored, since the value loop
 * relies on them for its limits and its error positions. Values are appended in file order, and
 * the rows are mirrored only once the count is complete. Each failure leaves as an InputError, so
 * no partly filled grid is returned.
 */
#include "tools/contourmap/asc_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/number_field.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

struct Header {
    std::map<std::string, double> values;
    // The line each key was last read from, kept so that a bad count can be reported where it
    // stands.
    std::map<std::string, int> lines;
    std::optional<double> Get(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// Tries the keys in order and takes the first one present. The error names only the first key, so
// the list must not be empty and should start with the usual spelling.
double Require(const Header& header, const std::string& name, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (auto value = header.Get(key)) return *value;
    throw InputError(name + ": header lacks " + *keys.begin());
}

// Require throws when the key is absent, so the lookup of its line number cannot fail. The range
// test is written as a negation so that a NaN, which fails every comparison, is refused as well.
int RequireCount(const Header& header, const std::string& name, const char* key) {
    double value = Require(header, name, {key});
    const std::string where = name + ":" + std::to_string(header.lines.at(key)) + ": " + key + " ";
    // The range first: a count beyond a long long must not be converted.
    if (!(value >= 2 && value <= static_cast<double>(kMaxGridNodes)) || value != std::floor(value))
        throw InputError(where + "must be a whole number from 2 to " + std::to_string(kMaxGridNodes));
    return static_cast<int>(value);
}

}  // namespace

Grid ReadAscGrid(std::istream& in, const std::string& name, std::optional<double> nodataOverride) {
    LineReader lines(in);
    std::string line;
    Header header;
    bool pending = false;  // line already holds the first data row
    while (lines.Next(line)) {
        std::istringstream words(line);
        std::string key, value;
        if (!(words >> key)) continue;
        // No keyword parses as a number, so a numeric first word ends the header. The reader has
        // already moved past this line, hence the flag that hands it to consume later.
        if (ParseNumber(key)) {
            pending = true;
            break;
        }
        key = ToLower(key);
        std::optional<double> number = (words >> value) ? ParseNumber(value) : std::nullopt;
        if (!number)
            throw InputError(name + ":" + std::to_string(lines.number()) + ": header entry " + key +
                             " needs a number, found '" + value + "'");
        // A repeated key overwrites the earlier entry, and its line number moves along with it.
        header.values[key] = *number;
        header.lines[key] = lines.number();
    }

    Grid grid;
    grid.nx = RequireCount(header, name, "ncols");
    grid.ny = RequireCount(header, name, "nrows");
    // Widened before multiplying: two counts that each pass their own check can give 50,000,000 x
    // 50,000,000, far beyond an int.
    const long long nodes = static_cast<long long>(grid.nx) * grid.ny;
    if (nodes > kMaxGridNodes)
        throw InputError(name + ": " + std::to_string(grid.nx) + " x " + std::to_string(grid.ny) +
                         " nodes is more than this program handles (" + std::to_string(kMaxGridNodes) + ")");
    // Without cellsize the fallback is 0, which the check below refuses unless both dx and dy are
    // given.
    const double cell = header.Get("cellsize").value_or(0.0);
    const double dx = header.Get("dx").value_or(cell);
    const double dy = header.Get("dy").value_or(cell);
    if (!(dx > 0.0) || !(dy > 0.0)) throw InputError(name + ": header needs a positive cellsize (or dx and dy)");
    // Corner registration puts the first node half a cell inside the corner.
    const bool xCenter = header.Get("xllcenter").has_value();
    const bool yCenter = header.Get("yllcenter").has_value();
    // With dx = 10, an xllcorner of 100 puts the first node at 105, while an xllcenter of 100
    // leaves it at 100.
    const double x0 = Require(header, name, {"xllcorner", "xllcenter"}) + (xCenter ? 0.0 : 0.5 * dx);
    const double y0 = Require(header, name, {"yllcorner", "yllcenter"}) + (yCenter ? 0.0 : 0.5 * dy);
    const std::optional<double> nodata = nodataOverride ? nodataOverride : header.Get("nodata_value");

    // Storage grows with the values that arrive, so a header promising far
    // more than the file holds costs nothing. The rows come north first and
    // are turned round once all are in.

    const std::string size =
        std::to_string(grid.nx) + " x " + std::to_string(grid.ny) + " = " + std::to_string(nodes) + " values";
    long long count = 0;
    long long validCount = 0;
    // Values are taken as one stream, so line breaks need not match the grid's rows; a node's
    // place follows from count alone.
    auto consume = [&](const std::string& text) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            const std::string where = name + ":" + std::to_string(lines.number()) + ": ";
            if (count == nodes) throw InputError(where + "more values than the header's " + size);
            std::optional<double> value = ParseNumber(word);
            if (!value) {
                // With 4 columns and count = 9, row is 2 and column 1, reported as row 3, column
                // 2.
                const long long row = count / grid.nx;  // 0 is the northern row
                const long long column = count % grid.nx;
                throw InputError(where + "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                                 ": '" + word + "' is not a number");
            }
            const bool valid = !nodata || *value != *nodata;
            // A blank node still takes a slot, with 0.0 as filler, so that z and valid stay in
            // step with count.
            grid.z.push_back(valid ? *value : 0.0);
            grid.valid.push_back(valid ? 1 : 0);
            validCount += valid;
            ++count;
        }
    };
    if (pending) consume(line);
    while (lines.Next(line)) consume(line);
    if (count < nodes)
        throw InputError(name + ":" + std::to_string(lines.number()) + ": the header promises " + size +
                         ", the file ends after " + std::to_string(count));
    if (validCount == 0) throw InputError(name + ": every node holds the NODATA value");
    const std::size_t width = static_cast<std::size_t>(grid.nx);
    // Swaps from the outer rows inwards: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (std::size_t north = 0, south = static_cast<std::size_t>(grid.ny) - 1; north < south; ++north, --south) {
        std::swap_ranges(grid.z.begin() + north * width, grid.z.begin() + (north + 1) * width,
                         grid.z.begin() + south * width);
        std::swap_ranges(grid.valid.begin() + north * width, grid.valid.begin() + (north + 1) * width,
                         grid.valid.begin() + south * width);
    }
    grid.x.resize(grid.nx);
    grid.y.resize(grid.ny);
    // Each position is computed from the origin, not from its neighbour, so rounding errors do not
    // add up across the grid.
    for (int i = 0; i < grid.nx; ++i) grid.x[i] = x0 + i * dx;
    for (int j = 0; j < grid.ny; ++j) grid.y[j] = y0 + j * dy;
    return grid;
}

Grid ReadAscFile(const std::string& path, std::optional<double> nodata) {
    std::ifstream in = OpenInput(path);
    return ReadAscGrid(in, path, nodata);
}

}  // namespace contourmap
