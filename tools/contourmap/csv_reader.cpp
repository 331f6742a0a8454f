#include "tools/contourmap/csv_reader.h"

#include <algorithm>
#include <array>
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

std::vector<std::string> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    if (separator == 0) {
        std::size_t at = 0;
        while (true) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string_view::npos) break;
            std::size_t end = line.find_first_of(" \t", at);
            fields.emplace_back(line.substr(at, end == std::string_view::npos ? end : end - at));
            if (end == std::string_view::npos) break;
            at = end;
        }
        return fields;
    }
    std::size_t at = 0;
    while (true) {
        std::size_t end = line.find(separator, at);
        std::string_view field = Trim(line.substr(at, end == std::string_view::npos ? end : end - at));
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
        fields.emplace_back(field);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return fields;
}

int ColumnOfName(const std::string& name) {
    static const std::array<std::vector<std::string>, kColumnCount> aliases = {{
        {"x", "easting", "east", "lon", "long", "longitude"},
        {"y", "northing", "north", "lat", "latitude"},
        {"value", "z", "v", "val", "elevation", "height", "depth"},
        {"weight", "w"},
    }};
    std::string lower = ToLower(name);
    for (int c = 0; c < kColumnCount; ++c)
        if (std::find(aliases[c].begin(), aliases[c].end(), lower) != aliases[c].end()) return c;
    return -1;
}

// A header names columns: not one of its fields is a number.
bool IsHeader(const std::vector<std::string>& fields) {
    return std::none_of(fields.begin(), fields.end(), [](const std::string& f) { return ParseNumber(f).has_value(); });
}

// Column positions: from the header's names when it names x, y and value,
// otherwise the first three or four fields in order.
struct Layout {
    std::array<int, kColumnCount> index = {0, 1, 2, -1};
    int needed() const { return 1 + *std::max_element(index.begin(), index.end()); }
};

Layout LayoutFromHeader(const std::vector<std::string>& header) {
    Layout named;
    named.index = {-1, -1, -1, -1};
    for (std::size_t i = 0; i < header.size(); ++i) {
        int column = ColumnOfName(header[i]);
        if (column >= 0 && named.index[column] < 0) named.index[column] = static_cast<int>(i);
    }
    if (named.index[kX] >= 0 && named.index[kY] >= 0 && named.index[kValue] >= 0) return named;
    Layout positional;
    if (header.size() >= 4) positional.index[kWeight] = 3;
    return positional;
}

}  // namespace

Samples ReadCsvSamples(std::istream& in, const std::string& name) {
    LineReader lines(in);
    std::string line;
    bool first = true;
    char separator = 0;
    Layout layout;
    Samples samples;
    while (lines.Next(line)) {
        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        if (first) separator = DetectSeparator(content);
        std::vector<std::string> fields = SplitFields(content, separator);
        if (first) {
            first = false;
            if (IsHeader(fields)) {
                layout = LayoutFromHeader(fields);
                continue;
            }
            if (fields.size() >= 4) layout.index[kWeight] = 3;
        }
        const std::string where = name + ":" + std::to_string(lines.number());
        if (samples.size() == kMaxSamples)
            throw InputError(where + ": more than " + std::to_string(kMaxSamples) + " samples");
        if (static_cast<int>(fields.size()) < layout.needed())
            throw InputError(where + ": expected " + std::to_string(layout.needed()) + " fields (x, y, value" +
                             (layout.index[kWeight] >= 0 ? ", weight" : "") + "), found " +
                             std::to_string(fields.size()));
        std::array<double, kColumnCount> row = {0.0, 0.0, 0.0, 1.0};
        for (int c = 0; c < kColumnCount; ++c) {
            int at = layout.index[c];
            if (at < 0) continue;
            std::optional<double> number = ParseNumber(fields[at]);
            const std::string field = where + ": field " + std::to_string(at + 1) + " (" + kColumnNames[c] + "): ";
            if (!number) throw InputError(field + "'" + fields[at] + "' is not a number");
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
