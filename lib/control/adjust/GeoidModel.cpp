#include "control/adjust/GeoidModel.h"

#include "calc/sub_Hr.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zv::control::geoid {

namespace {

// Walks the lines of a file held in memory; a line excludes its LF and a CR before it.
class LineCursor {
public:
    LineCursor(std::string_view bytes, std::string_view fileName)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()), file_(fileName)
    {
    }

    // The next line; at the end of the text the file is refused naming its last line.
    std::string_view next()
    {
        if (p_ >= end_)
            throw text::badLine(file_, line_ == 0 ? 1 : line_, "（ジオイド・モデルの途中でファイルが終わっています）");
        ++line_;
        // CR LF, LF or a CR alone ends a line (a model saved by an old Macintosh editor).
        const char* lineEnd = p_;
        while (lineEnd < end_ && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        std::string_view line(p_, static_cast<size_t>(lineEnd - p_));
        p_ = lineEnd;
        if (p_ < end_ && *p_ == '\r')
            ++p_;
        if (p_ < end_ && *p_ == '\n' && (p_ == lineEnd || p_[-1] == '\r'))
            ++p_;
        return line;
    }

    // The line (from 1) of the line last read.
    std::size_t line() const { return line_; }

private:
    const char* p_;
    const char* end_;
    std::string_view file_;
    std::size_t line_ = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One field as a number: blanks around it allowed, nothing else. A field that is
// empty, blank or holds anything but one decimal number is a type mismatch.
double parseField(const char* p, const char* end)
{
    while (p < end && isBlank(*p))
        ++p;
    if (p < end && *p == '+')
        ++p;
    // from_chars also takes "inf" and "nan", which are not numbers of a model file.
    const char* digits = p < end && *p == '-' ? p + 1 : p;
    if (digits >= end || !((*digits >= '0' && *digits <= '9') || *digits == '.'))
        throw text::RuntimeError::of(text::err::TypeMismatch);
    double value = 0.0;
    const auto [rest, ec] = std::from_chars(p, end, value);
    if (ec != std::errc())
        throw text::RuntimeError::of(text::err::TypeMismatch);
    for (const char* q = rest; q < end; ++q)
        if (!isBlank(*q))
            throw text::RuntimeError::of(text::err::TypeMismatch);
    return value;
}

// The fields of one row line. The last field may be short by its trailing blank (or
// more); a field that is missing altogether is not a number. Refused naming the file,
// the line and the field.
void parseRow(std::string_view line, double* row, int columns, std::string_view fileName, std::size_t lineNo)
{
    const char* begin = line.data();
    const size_t size = line.size();
    for (int c = 0; c < columns; ++c) {
        const size_t start = static_cast<size_t>(c) * FieldWidth;
        if (start >= size)
            throw text::badLine(fileName, lineNo, "（値が " + std::to_string(columns) + " 個のはずが " + std::to_string(c) +
                                                      " 個です）");
        const size_t stop = start + FieldWidth < size ? start + FieldWidth : size;
        try {
            row[c] = parseField(begin + start, begin + stop);
        } catch (const text::RuntimeError&) {
            throw text::badLine(fileName, lineNo, "（" + std::to_string(c + 1) + " 番目の値が数値ではありません）");
        }
    }
}

}  // namespace

void ParseModel(std::string_view bytes, GeoidGrid& grid, std::string_view fileName)
{
    LineCursor lines(bytes, fileName);
    for (int i = 0; i < HeaderLines; ++i)
        lines.next();
    // The file runs from north to south.
    for (int row = grid.rows(); row >= 1; --row) {
        const std::string_view line = lines.next();
        parseRow(line, grid.rowData(row), grid.columns(), fileName, lines.line());
    }
}

void ReadModel(const std::filesystem::path& file, GeoidGrid& grid)
{
    // One read of the whole file, then a parse in memory: the national model is
    // about 37 MB and is loaded on every calculation run.
    ParseModel(text::readBytes(file), grid, file.filename().string());
}

double DmsToDeg(double packed) { return calc::sub_Hr::Hr(packed).degrees; }

double Interpolate(double lon, double lat, double originLon, double originLat, const GeoidGrid& grid)
{
    constexpr double cellLon = 1.5 / 60.0;
    constexpr double cellLat = 1.0 / 60.0;
    constexpr double onLine = 1e-5;

    const double x = (lon - originLon) / cellLon;
    const double y = (lat - originLat) / cellLat;
    const double x0 = std::floor(x);
    const double y0 = std::floor(y);
    // Outside, and at or beyond the last row or column; NaN fails every test too.
    if (!(x0 >= 0.0 && x0 < grid.columns() - 1 && y0 >= 0.0 && y0 < grid.rows() - 1))
        return NoData;
    const int g = static_cast<int>(x0) + 1;
    const int l = static_cast<int>(y0) + 1;
    const double u = x - x0;
    const double t = y - y0;

    // 0: on the lower line, 1: on the upper line, -1: between them.
    const auto lineOf = [](double fraction) {
        if (std::fabs(fraction) < onLine)
            return 0;
        if (1.0 - std::fabs(fraction) < onLine)
            return 1;
        return -1;
    };
    const int onRow = lineOf(t);
    const int onColumn = lineOf(u);

    if (onRow >= 0 && onColumn >= 0)
        return grid(l + onRow, g + onColumn);
    if (onRow >= 0) {
        const double west = grid(l + onRow, g);
        const double east = grid(l + onRow, g + 1);
        if (west == NoData || east == NoData)
            return NoData;
        return (1.0 - u) * west + u * east;
    }
    if (onColumn >= 0) {
        const double south = grid(l, g + onColumn);
        const double north = grid(l + 1, g + onColumn);
        if (south == NoData || north == NoData)
            return NoData;
        return (1.0 - t) * south + t * north;
    }
    const double sw = grid(l, g);
    const double nw = grid(l + 1, g);
    const double se = grid(l, g + 1);
    const double ne = grid(l + 1, g + 1);
    if (sw == NoData || nw == NoData || se == NoData || ne == NoData)
        return NoData;
    return (1.0 - u) * (1.0 - t) * sw + (1.0 - u) * t * nw + u * (1.0 - t) * se + u * t * ne;
}

double GeoidHeight(const GeoidGrid& grid, double lon, double lat)
{
    return Interpolate(DmsToDeg(lon), DmsToDeg(lat), 120.0, 15.0, grid);
}

}  // namespace zv::control::geoid
