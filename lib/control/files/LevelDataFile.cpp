#include "control/files/LevelDataFile.h"

#include "calc/sub_Hr.h"
#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <optional>
#include <utility>

namespace zv::control {

namespace {

constexpr const char* kBanner = "                    ※※  水準網データ作成  ※※           [ Level_Data.dat ]";
constexpr const char* kWorkNamePrefix = "作業名 ： ";
constexpr const char* kKnownPointHeader = "    1, 測点名       標  高    緯  度 -----[ 既知点データ ]";
constexpr const char* kEndMark = "** DATA END **";

// A printed number in its field: right-aligned, a longer text cut at the right.
std::string field(std::string_view text, size_t width)
{
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}


// The text from the n-th character on (1-based), counting UTF-8 characters.
std::string fromCharacter(const std::string& s, int n)
{
    size_t pos = 0;
    for (int skipped = 1; skipped < n && pos < s.size(); ++skipped) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return s.substr(pos);
}

constexpr std::string_view kData = "データ";

// A latitude item (ddmm.m, 3504.6 = 35°04.6′; blank reads 0). One beyond 90° is no
// latitude, and the books print its whole degrees through an integer that need not hold
// them: refused naming the line.
double latitudeItem(const text::LineItems& items, std::size_t index)
{
    const double ddmm = items.plainNumberOr(index, 0);
    if (!(std::fabs(ddmm) <= 9000))
        throw text::badLine(items.fileName(), items.lineNumber(),
                            "（" + std::to_string(index + 1) + " 番目の項目「" + text::trimmed(items.raw(index)) +
                                "」が緯度の範囲を超えています）");
    return ddmm;
}

// A date item (yyyy.mmdd; blank or 0 reads 0, no date). The variation correction counts
// the days between dates and the book prints year, month and day through 16-bit integers,
// so a date the calendar does not hold is refused naming the line.
double dateItem(const text::LineItems& items, std::size_t index, const std::string& what)
{
    const double packed = items.plainNumberOr(index, 0);
    if (!levelDateHeld(packed))
        throw text::badLine(items.fileName(), items.lineNumber(),
                            "（" + what + "「" + text::trimmed(items.raw(index)) + "」が読めません）");
    return packed;
}

// A point row: its number, the name, the height and the latitude (a blank one reads 0);
// a row with a blank name closes the section.
LevelPoint readPoint(text::RowReader& in, bool& blank)
{
    const text::LineItems items = in.row(1, kData);
    LevelPoint p;
    p.name = items.size() < 2 ? std::string() : items.name(1);
    blank = p.name.empty();
    if (blank)
        return p;
    items.require(4);
    p.height = items.plainNumberOr(2, 0);
    p.latitude = latitudeItem(items, 3);
    return p;
}

// A section row: all eleven columns, the blank ones reading 0 (the route's end point
// has only its name).
LevelSection readSection(const text::LineItems& items)
{
    items.require(11);
    LevelSection s;
    s.pointName = items.name(2);
    const std::string point = "測点 " + text::trimmed(s.pointName) + " の";
    s.obsDate = dateItem(items, 1, point + "観測日");
    s.distance = items.plainNumberOr(3, 0);
    s.dh1 = items.plainNumberOr(4, 0);
    s.dh2 = items.plainNumberOr(5, 0);
    s.rodCorr = items.plainNumberOr(6, 0);
    s.latitude = latitudeItem(items, 7);
    s.oldDate = dateItem(items, 8, point + "旧観測日");
    s.oldDh = items.plainNumberOr(9, 0);
    s.observer = items.name(10);
    return s;
}

}  // namespace

std::string levelLineNo(int lineNo) { return field(std::to_string(lineNo), 5); }

std::vector<std::string> levelBannerLines(std::string_view workName)
{
    return {kBanner, std::string(kWorkNamePrefix) + std::string(workName), kKnownPointHeader};
}

std::string levelPointLine(int lineNo, std::string_view name, std::string_view heightText,
                           std::string_view latitudeText)
{
    return levelLineNo(lineNo) + ", " + Name10(name) + "," + field(heightText, 10) + "," + field(latitudeText, 7) + ",";
}

std::string levelJunctionHeader(int lineNo)
{
    return levelLineNo(lineNo) + ",           ,          ,       ,-----[ 交点データ ]";
}

std::string levelObservationHeader(int lineNo)
{
    return levelLineNo(lineNo) + ",           ,          ,       ,-----[ 観測データ ]";
}

std::string levelReferenceDateLine(int lineNo, std::string_view dateText)
{
    return levelLineNo(lineNo) + "," + field(dateText, 9) + ", 基準日";
}

std::string levelRouteLine(int lineNo, std::string_view routeName)
{
    const std::string name = text::trimmed(text::fun_Str_Format::Str_Format(text::trimmed(routeName), 6, 0));
    return levelLineNo(lineNo) + ", " + name + ",路線";
}

std::string levelColumnTitleLine(int lineNo)
{
    return levelLineNo(lineNo) +
           ",  観測日   測点名        距 離     比高 1     比高 2   標尺  緯  度   旧観測日     旧比高  観測者";
}

std::string levelSectionLine(int lineNo, const LevelSectionText& f)
{
    return levelLineNo(lineNo) + "," + field(f.obsDate, 9) + ", " + Name10(f.pointName) + "," + field(f.distance, 8) +
           "," + field(f.dh1, 10) + "," + field(f.dh2, 10) + "," + field(f.rodCorr, 6) + "," + field(f.latitude, 7) +
           "," + field(f.oldDate, 10) + "," + field(f.oldDh, 10) + ", " + Name10(f.observer) + ",";
}

std::string levelEndPointLine(int lineNo, std::string_view pointName)
{
    return levelLineNo(lineNo) + ",         , " + Name10(pointName) +
           ",        ,          ,          ,      ,       ,          ,          ,           ,";
}

std::string levelEndLine(int lineNo) { return levelLineNo(lineNo) + ",         ," + kEndMark; }

void appendLevelData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    text::TextWriter out(text::sitePath(siteFolder, kLevelDataFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines)
        out.line(l);
    out.close();
}

namespace {

std::vector<std::string> linesBeforeEndLine(const std::filesystem::path& path)
{
    std::vector<std::string> kept;
    // Every line checked as text: a byte that is not CP932 is refused naming its line,
    // never written back as "?".
    for (const auto& l : text::readTextLines(path)) {
        // Columns 17 to 30: the end line is all ASCII up to there, so bytes are columns.
        if (l.size() >= 30 && l.compare(16, 14, kEndMark) == 0)
            break;
        kept.push_back(l);
    }
    return kept;
}

}  // namespace

void stripLevelEndLine(const std::filesystem::path& siteFolder)
{
    const auto path = text::sitePath(siteFolder, kLevelDataFile);
    text::atomicWriteLines(path, linesBeforeEndLine(path));
}

void appendLevelDataAfterEndLine(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    const auto path = text::sitePath(siteFolder, kLevelDataFile);
    auto kept = linesBeforeEndLine(path);
    kept.insert(kept.end(), lines.begin(), lines.end());
    text::atomicWriteLines(path, kept);
}

int countLevelDataLines(const std::filesystem::path& siteFolder, int limit)
{
    const auto lines = text::readLines(text::sitePath(siteFolder, kLevelDataFile));
    return static_cast<int>(std::min<size_t>(lines.size(), static_cast<size_t>(limit)));
}

int LevelData::dataKind() const
{
    if (referenceDate > 0.000001)
        return 3;
    if (!knownPoints.empty() && knownPoints.front().latitude > 0.000001)
        return 2;
    return 1;
}

LevelData readLevelData(const std::filesystem::path& siteFolder)
{
    auto in = text::RowReader::fromFile(text::sitePath(siteFolder, kLevelDataFile));
    if (in.empty())
        throw in.emptyFile();
    LevelData d;
    in.wholeLine(kData);
    d.workName = fromCharacter(in.wholeLine(kData), 7);
    in.wholeLine(kData);
    bool blank = false;
    for (;;) {
        LevelPoint p = readPoint(in, blank);
        if (blank)
            break;
        d.knownPoints.push_back(std::move(p));
    }
    for (;;) {
        LevelPoint p = readPoint(in, blank);
        if (blank)
            break;
        d.junctions.push_back(std::move(p));
    }
    d.referenceDate = dateItem(in.row(2, kData), 1, "観測の基準日");
    // The routes, one record a line, up to the end line. A route line or the end line where
    // a section should be cuts the route short there (it keeps the sections read so far,
    // and the data check names it) and is read again as the next route's line.
    auto startsARoute = [](const std::string& line) {
        const auto items = text::lineItems(line);
        return line.find(kEndMark) != std::string::npos || (items.size() >= 3 && text::trimmed(items[2]) == "路線");
    };
    for (;;) {
        LevelRoute r;
        r.name = in.row(0, "「** DATA END **」までのデータ").raw(1);
        r.name = text::trimmed(r.name);
        if (r.name.empty())
            break;
        for (bool titles = true;;) {
            if (in.atEnd())
                throw in.endsInside("路線");
            if (startsARoute(in.peek()))
                break;
            const text::LineItems items = in.row(0, "路線");
            if (std::exchange(titles, false))
                continue;  // the column titles
            r.sections.push_back(readSection(items));
            if (r.sections.size() >= 2 && r.sections.back().distance < 0.000001)
                break;
        }
        d.routes.push_back(std::move(r));
    }
    return d;
}

bool levelDateHeld(double packed)
{
    if (packed == 0)
        return true;
    if (!(packed >= 1 && packed < 10000))
        return false;
    const auto h = calc::sub_Hr::Hr(packed);
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = h.D;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return h.M >= 1 && h.M <= 12 && h.Sr >= 1 && h.Sr <= (h.M == 2 && !leap ? 28 : kDays[h.M - 1]);
}

bool levelRouteComplete(const LevelRoute& route)
{
    return route.sections.size() >= 2 && route.sections.back().distance < 0.000001;
}

std::vector<std::string> repeatedLevelJunctions(const LevelData& data)
{
    std::vector<std::string> repeated;
    for (size_t i = 0; i < data.junctions.size(); ++i) {
        const std::string name = text::trimmed(data.junctions[i].name);
        bool earlier = false, listed = false;
        for (size_t k = 0; k < i; ++k)
            earlier = earlier || text::trimmed(data.junctions[k].name) == name;
        for (const auto& n : repeated)
            listed = listed || n == name;
        if (earlier && !listed)
            repeated.push_back(name);
    }
    return repeated;
}

double levelLatitudeDegrees(double ddmm)
{
    const double x = ddmm * 0.01 + 0.0000000001;
    const double D = std::floor(x);
    const double T = std::floor((x - D) * 1000);
    return D + T / 600;
}

}  // namespace zv::control
