#include "InstheightDataFile.h"

#include "calc/FittedNumber.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::instheight {

namespace {

std::string N(int n) { return text::padLeft(std::to_string(n), 5); }
std::string name15(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 15, 0); }
// A number wider than its column would be cut to other digits: refused, naming the point.
std::string sight(double v, const std::string& station, std::string_view field)
{
    return std::fabs(v) < kNoSight ? std::string(10, ' ')
                                   : calc::fittedNumber(v, 10, 3, "測点「" + text::trimmed(station) + "」", field);
}
std::string height(double h, const std::string& point)
{
    return calc::fittedNumber(h, 8, 3, "点「" + text::trimmed(point) + "」", "標高");
}
const std::string kDashes(66, '-');

}  // namespace

std::string afterLabel(const std::string& line)
{
    // "作業名 ： " and "路線名 ： " are six characters.
    size_t pos = 0;
    for (int skipped = 0; skipped < 6 && pos < line.size(); ++skipped) {
        ++pos;
        while (pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return line.substr(pos);
}

namespace line {

std::vector<std::string> titles(const std::string& workName, const std::string& routeName)
{
    return {"              ※※  器高式レベルデータ作成  ※※       [ InstheightData.dat ]", "作業名 ： " + workName,
            "路線名 ： " + routeName};
}

std::string dashed(int n) { return N(n) + "," + kDashes + ",,"; }

std::string route(int n, const std::string& routeNumber, const std::string& start, double startHeight)
{
    return N(n) + ",路線番号 =," + text::padLeft(routeNumber, 3) + ", 出発 =, " + name15(start) + "," +
           height(startHeight, start) + ",";
}

std::string arrival(int n, const std::optional<std::pair<std::string, double>>& point)
{
    return N(n) + ",                到着 =, " + (point ? name15(point->first) : std::string(15, ' ')) + "," +
           (point ? height(point->second, point->first) : std::string(8, ' ')) + ",";
}

std::string numberOnly(int n) { return N(n) + ","; }

std::string runHeader(int n, int kind)
{
    return N(n) + ", 測 点                  Bs         Fs   備 考          [ " + (kind == 1 ? "往路" : "復路") + " ]," +
           std::to_string(kind) + ",";
}

std::string row(int n, const LevelRow& r)
{
    return N(n) + ", " + name15(r.station) + "," + sight(r.bs, r.station, "後視") + "," + sight(r.fs, r.station, "前視") + ", " +
           name15(r.remark) + ",";
}

std::string runEnd(int n) { return N(n) + ",                ,          ,          ,                ,"; }

std::string closingRunEnd(int n) { return N(n) + ",                ,          ,          ,          ,                ,"; }

std::string dataEnd(int n) { return N(n) + ",,,,,,,** DATA END **,"; }

}  // namespace line

bool writableText(const std::string& text) { return text.find_first_of(",\"") == std::string::npos; }

LevelDataReader::LevelDataReader(const std::filesystem::path& file) : lines_(text::readTextLines(file))
{
    next();
    next();
    routeName_ = text::trimmed(afterLabel(next()));
}

const std::string& LevelDataReader::next()
{
    if (at_ >= lines_.size())
        throw text::RuntimeError(text::err::InputPastEnd, std::string(kDataFile) + " の " + std::to_string(at_ + 1) +
                                                  " 行目がありません（データの終わりがありません）。");
    return lines_[at_++];
}

text::LineItems LevelDataReader::nextItems()
{
    const std::string& line = next();
    return text::LineItems(line, kDataFile, at_);
}

namespace {

// A route number or run kind as the layout reads it (its leading number), rounded as CInt
// rounds; one beyond the 16-bit range is refused naming the line, never the bare overflow.
int wholeItem(const text::LineItems& items, std::size_t index)
{
    const double value = items.number(index);
    try {
        return text::CInt(value);
    } catch (const text::RuntimeError&) {
        throw items.error("（" + std::to_string(index + 1) + " 番目の項目「" + items.text(index) +
                          "」が整数の範囲を超えています）");
    }
}

// The largest known height and staff reading a line may hold, those of the levelling
// grid's cells. Anything beyond is no value of a levelling but a damaged or hand-edited
// line, whose closure and differences would go beyond the millimetre counts of the books.
constexpr double kMaxHeight = 9999999.999;
constexpr double kMaxSight = 9999.999;

// A height or staff reading as the layout reads it (its leading number), refused at its
// line when it is beyond `limit`.
double boundedItem(const text::LineItems& items, std::size_t index, double limit, const char* what)
{
    const double value = items.number(index);
    if (!(std::fabs(value) <= limit))
        throw items.error("（" + std::string(what) + "「" + items.text(index) + "」が範囲を超えています）");
    return value;
}

}  // namespace

LevelRoute LevelDataReader::nextRoute()
{
    // The dashed line that opens every block: any other line here (a line added or lost
    // above it) would shift every line after it into the wrong field, the route name
    // read as the block and the routes as none.
    if (nextItems().raw(1).find("-----") == std::string::npos)
        throw text::badLine(kDataFile, at_, "（区切りの線の行のはずです）");
    const text::LineItems head = nextItems();
    LevelRoute route;
    route.number = wholeItem(head, 2);
    if (route.number == 0)
        return route;
    route.start = head.text(4);
    route.startHeight = boundedItem(head, 5, kMaxHeight, "出発点の標高");
    const text::LineItems end = nextItems();
    route.arrival = end.text(2);
    route.arrivalHeight = boundedItem(end, 3, kMaxHeight, "到着点の標高");
    next();  // the line holding only its number
    return route;
}

LevelRun LevelDataReader::nextRun()
{
    LevelRun run;
    run.kind = wholeItem(nextItems(), 2);
    run.line = at_;
    if (run.kind == 0)
        return run;
    for (;;) {
        const text::LineItems items = nextItems();
        LevelRow r{items.text(1), boundedItem(items, 2, kMaxSight, "後視"), boundedItem(items, 3, kMaxSight, "前視"),
                   items.text(4)};
        if (std::fabs(r.bs + r.fs) < kNoSight)
            return run;
        if (static_cast<int>(run.rows.size()) == kMaxRows) {
            run.overflow = true;
            return run;
        }
        run.rows.push_back(std::move(r));
    }
}

}  // namespace zv::instheight
