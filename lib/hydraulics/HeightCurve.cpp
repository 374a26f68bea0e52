#include "hydraulics/HeightCurve.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::hydraulics::curve {

namespace {

std::string name10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }

// No level, area or storage of a curve comes near this; beyond it the axis graduations
// would leave the integers.
constexpr double kCurveValueLimit = 1e15;

double finiteExtent(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > kCurveValueLimit)
        throw text::RuntimeError::of(text::err::Overflow);
    return v;
}

text::RowReader openCurve(const std::filesystem::path& siteFolder, const char* fileName)
{
    return text::RowReader::fromFile(text::sitePath(siteFolder, fileName));
}

}  // namespace

CurveTable ReadCurveBlock(text::RowReader& file, int mode)
{
    CurveTable t;
    for (;;) {
        // A row's values and remark stand on its own line (two values in the section
        // curve, three in the dam's); the blank row that ends the block reads 0, 0.
        const text::LineItems row = file.inputRow(mode == 0 ? 3 : 4, "曲線のデータ");
        CurveRow r;
        if (mode == 0) {
            r.y = row.plainNumberOr(0, 0);
            r.x = row.plainNumberOr(1, 0);
        } else {
            r.x = row.plainNumberOr(0, 0);
            const double second = row.plainNumberOr(1, 0);
            const double third = row.plainNumberOr(2, 0);
            r.y = mode == 1 ? third : second;
        }
        // A value no curve comes near is a damaged row, refused here where its line is
        // known rather than as a bare overflow when the curve is scaled.
        if (std::fabs(r.x) > kCurveValueLimit || std::fabs(r.y) > kCurveValueLimit)
            throw row.error("（曲線の値が大きすぎます）");
        // The remark may be the empty item after the line's last comma.
        const std::size_t remark = mode == 0 ? 2 : 3;
        if (remark < row.size())
            (void)row.name(remark);
        r.remark = row.raw(remark);
        if (r.remark.empty() && std::fabs(r.x) + std::fabs(r.y) < 0.0001)
            break;
        if (static_cast<int>(t.rows.size()) >= kMaxCurveRows)
            throw text::limitReachedAt(file.fileName(), file.line(), "曲線の行は " + std::to_string(kMaxCurveRows) + " 行まで");
        t.xmin = std::min(t.xmin, r.x);
        t.xmax = std::max(t.xmax, r.x);
        t.ymin = std::min(t.ymin, r.y);
        t.ymax = std::max(t.ymax, r.y);
        t.rows.push_back(std::move(r));
    }
    return t;
}

double AxisStep(double whole)
{
    const int k = static_cast<int>(std::to_string(static_cast<long long>(whole)).size());
    const double step = std::round(std::pow(10.0, k - 2));
    return step < 1 ? 1 : step;
}

CurveScale ScaleCurve(const CurveTable& t)
{
    const double xmin = finiteExtent(t.xmin), xmax = finiteExtent(t.xmax);
    const double ymin = finiteExtent(t.ymin), ymax = finiteExtent(t.ymax);
    CurveScale s;
    s.dx = std::max(0.1 * (xmax - xmin), 1.0);
    s.dy = std::max(0.1 * (ymax - ymin), 1.0);
    s.spanX = xmax - xmin + s.dx;
    s.spanY = ymax - ymin + s.dy;
    s.sx = 8600 / s.spanX;
    s.sy = 5000 / s.spanY;
    s.cx = xmin + s.spanX / 2;
    s.cy = ymin + s.spanY / 2;
    s.xTop = std::floor(xmax + s.dx);
    s.yBase = std::floor(ymin);
    s.yTop = std::floor(ymax + s.dy);
    s.xStep = AxisStep(s.xTop);
    s.yStep = AxisStep(s.yTop - s.yBase);
    s.nx = static_cast<int>(std::floor(s.xTop / s.xStep));
    s.ny = static_cast<int>(std::floor((s.yTop - s.yBase) / s.yStep));
    return s;
}

std::optional<StationCurve> FindStationCurve(const std::filesystem::path& siteFolder, const std::string& wanted)
{
    if (text::trimmed(wanted).empty())
        return std::nullopt;
    text::RowReader file = openCurve(siteFolder, kSectionCurveFile);
    // The station's name line (one item), then its block; a blank name, or the end of
    // the file between blocks, ends the stations.
    auto stationLine = [&file]() -> std::string {
        if (file.atEnd())
            return {};
        const text::LineItems row = file.row(1);
        (void)row.name(0);
        return row.raw(0);
    };
    for (;;) {
        StationCurve c;
        c.station = stationLine();
        if (text::trimmed(c.station).empty())
            return std::nullopt;
        c.table = ReadCurveBlock(file, 0);
        if (name10(c.station) == name10(wanted)) {
            c.nextStation = stationLine();
            return c;
        }
    }
}

std::string FirstStation(const std::filesystem::path& siteFolder)
{
    text::RowReader file = openCurve(siteFolder, kSectionCurveFile);
    if (file.atEnd())
        return {};
    const text::LineItems row = file.row(1);
    (void)row.name(0);
    return row.raw(0);
}

CurveTable ReadCurve(const std::filesystem::path& siteFolder, const char* fileName, int mode)
{
    text::RowReader file = openCurve(siteFolder, fileName);
    return ReadCurveBlock(file, mode);
}

}  // namespace zv::hydraulics::curve
