#include "tools/contourmap/csv_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/contourmap/input_error.h"
#include "tools/contourmap/number_field.h"
#include "tools/contourmap/text_lines.h"

namespace contourmap {
namespace {

enum Column { kX, kY, kValue, kWeight, kColumnCount };
const char* const kColumnNames[kColumnCount] = {"x", "y", "value", "weight"};

// 0 means "runs of blanks".
char DetectSeparator(std::string_view line) {
    for (char c : {'\t', ';', ','})
        if (line.find(c) != std::string_view::npos) return c;
    return 0;
}

// Calls visit(index, field) for each field of the line and returns how many
// there are. Nothing is copied: a line of millions of fields costs no more
// than the line itself.
template <class Visit>
std::size_t ForEachField(std::string_view line, char separator, Visit visit) {
    std::size_t count = 0;
    if (separator == 0) {
        std::size_t at = 0;
        while (true) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string_view::npos) break;
            std::size_t end = line.find_first_of(" \t", at);
            visit(count++, line.substr(at, end == std::string_view::npos ? end : end - at));
            if (end == std::string_view::npos) break;
            at = end;
        }
        return count;
    }
    std::size_t at = 0;
    while (true) {
        std::size_t end = line.find(separator, at);
        std::string_view field = Trim(line.substr(at, end == std::string_view::npos ? end : end - at));
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
        visit(count++, field);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return count;
}

int ColumnOfName(std::string_view name) {
    static const std::array<std::vector<std::string>, kColumnCount> aliases = {{
        {"x", "easting", "east", "lon", "long", "longitude"},
        {"y", "northing", "north", "lat", "latitude"},
        {"value", "z", "v", "val", "elevation", "height", "depth"},
        {"weight", "w"},
    }};
    std::string lower = ToLower(std::string(name));
    for (int c = 0; c < kColumnCount; ++c)
        if (std::find(aliases[c].begin(), aliases[c].end(), lower) != aliases[c].end()) return c;
    return -1;
}

// Column positions: from the header's names when it names x, y and value,
// otherwise the first three or four fields in order. width is the number of
// fields of the header or the first row, which no row may exceed: more
// fields are the sign of decimal commas in a comma-separated file.
struct Layout {
    std::array<int, kColumnCount> index = {0, 1, 2, -1};
    std::size_t width = 0;
    int needed() const { return 1 + *std::max_element(index.begin(), index.end()); }
};

// A header names columns: not one of its fields is written as a number.
// Numbers out of range ("1e999") or "nan" are numbers all the same, so such
// a line is read as data and refused there instead of passing as a header.
std::optional<Layout> LayoutFromHeader(std::string_view line, char separator) {
    bool numbers = false;
    Layout named;
    named.index = {-1, -1, -1, -1};
    named.width = ForEachField(line, separator, [&](std::size_t i, std::string_view field) {
        numbers = numbers || IsWrittenAsNumber(field);
        int column = ColumnOfName(field);
        if (column >= 0 && named.index[column] < 0) named.index[column] = static_cast<int>(i);
    });
    if (numbers) return std::nullopt;
    if (named.index[kX] >= 0 && named.index[kY] >= 0 && named.index[kValue] >= 0) return named;
    Layout positional;
    positional.width = named.width;
    if (positional.width >= 4) positional.index[kWeight] = 3;
    return positional;
}

}  // namespace

Samples ReadCsvSamples(std::istream& in, const std::string& name) {
    LineReader lines(in);
    std::string line;
    bool first = true;
    char separator = 0;
    Layout layout;
    const char* against = "the first row's";
    Samples samples;
    while (lines.Next(line)) {
        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        if (first) {
            first = false;
            separator = DetectSeparator(content);
            if (std::optional<Layout> header = LayoutFromHeader(content, separator)) {
                layout = *header;
                against = "the header's";
                continue;
            }
        }
        // Without a header the first row decides whether a weight column
        // exists, so its fourth field is kept until its width is known.
        std::array<std::string_view, kColumnCount> taken{};
        std::string_view fourth;
        const std::size_t count = ForEachField(content, separator, [&](std::size_t i, std::string_view field) {
            if (i == kWeight) fourth = field;
            for (int c = 0; c < kColumnCount; ++c)
                if (layout.index[c] == static_cast<int>(i)) taken[c] = field;
        });
        if (layout.width == 0) {
            layout.width = count;
            if (count >= 4) layout.index[kWeight] = kWeight, taken[kWeight] = fourth;
        }
        const std::string where = name + ":" + std::to_string(lines.number());
        if (samples.size() == kMaxSamples)
            throw InputError(where + ": more than " + std::to_string(kMaxSamples) + " samples");
        if (count > layout.width)
            throw InputError(where + ": " + std::to_string(count) + " fields, more than " + against + " " +
                             std::to_string(layout.width) + " (decimal commas in a comma-separated file?)");
        if (count < static_cast<std::size_t>(layout.needed()))
            throw InputError(where + ": expected " + std::to_string(layout.needed()) + " fields (x, y, value" +
                             (layout.index[kWeight] >= 0 ? ", weight" : "") + "), found " + std::to_string(count));
        std::array<double, kColumnCount> row = {0.0, 0.0, 0.0, 1.0};
        for (int c = 0; c < kColumnCount; ++c) {
            int at = layout.index[c];
            if (at < 0) continue;
            std::optional<double> number = ParseNumber(taken[c]);
            const std::string field = where + ": field " + std::to_string(at + 1) + " (" + kColumnNames[c] + "): ";
            if (!number) throw InputError(field + "'" + std::string(taken[c]) + "' is not a number");
            if (c == kWeight && *number < 0.0) throw InputError(field + "a weight must not be negative");
            row[c] = *number;
        }
        samples.x.push_back(row[kX]);
        samples.y.push_back(row[kY]);
        samples.value.push_back(row[kValue]);
        if (layout.index[kWeight] >= 0) samples.weight.push_back(row[kWeight]);
    }
    if (samples.size() == 0) throw InputError(name + ": no samples: the file holds no data rows");
    return samples;
}

Samples ReadCsvFile(const std::string& path) {
    std::ifstream in = OpenInput(path);
    return ReadCsvSamples(in, path);
}

}  // namespace contourmap
