#include "river/JacicFiles.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format2.h"
#include "route/ProfileFiles.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <initializer_list>

namespace zv::river::jacic {

namespace {

// Wide enough for any value below 2^31 with three decimals and its sign.
constexpr int kJacicAmpleWidth = 24;

std::string jacicJoin(std::initializer_list<std::string> items)
{
    std::string line;
    bool first = true;
    for (const std::string& item : items) {
        if (!first)
            line += ',';
        line += item;
        first = false;
    }
    return line;
}

const double& structureAt(const RiverStructure& s, int index) { return s.values[static_cast<std::size_t>(index)]; }

}  // namespace

std::string measuredValue(double value, int width, std::string_view subject, std::string_view field)
{
    return calc::fittedNumberText(calc::fun_Dbl_Format2::Dbl_Format2(value, kJacicAmpleWidth, 3), width, subject, field);
}

std::string structureValue(double value)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, kJacicAmpleWidth, 3));
}

std::string pierCount(double value) { return text::plainNumber(value); }

std::string CompactDate(std::string_view date)
{
    const std::string d(date);
    return route::characters(d, 1, 4) + route::characters(d, 6, 2) + route::characters(d, 9, 2);
}

bool isPlainItem(std::string_view text) { return text.find_first_of(",\"") == std::string_view::npos; }

std::string baseFileFirstLine(const RiverNames& names) { return jacicJoin({names.code, names.waterSystem, names.river}); }

std::string bankFileFirstLine(const RiverNames& names, bool leftBank)
{
    return jacicJoin({names.code, names.waterSystem, names.river, leftBank ? "左岸" : "右岸"});
}

namespace {

std::string jacicStationSubject(std::string_view station) { return "測点「" + text::trimmed(station) + "」"; }

}  // namespace

std::string WriteBaseRow(const BaseRow& r)
{
    const std::string who = jacicStationSubject(r.station);
    const auto value = [&](double v, const char* field, int width = 10) { return measuredValue(v, width, who, field); };
    return jacicJoin({r.station, value(r.distance, "前の測点からの距離"), value(r.leftPile, "左岸杭高"),
                      value(r.rightPile, "右岸杭高"), value(r.leftLevee, "左岸堤防高"), value(r.rightLevee, "右岸堤防高"),
                      value(r.lowestBed, "最深河床高"), value(r.meanBed, "平均河床高"), CompactDate(r.surveyDate),
                      value(r.leftBankAdded, "左岸追加距離", 12), value(r.rightBankAdded, "右岸追加距離", 12),
                      value(r.planHighWater, "計画高水位")});
}

std::string WriteSectionHeader(const SectionHeader& h)
{
    const std::string who = jacicStationSubject(h.station);
    const auto value = [&](double v, const char* field) { return measuredValue(v, 10, who, field); };
    return jacicJoin({h.station, value(h.distance, "前の測点からの距離"), value(h.leftPile, "左岸杭高"),
                      value(h.rightPile, "右岸杭高"), value(h.leftWaterEdge, "左岸水際杭高"),
                      value(h.rightWaterEdge, "右岸水際杭高"), std::to_string(h.pointCount),
                      value(h.leftLeveeToe, "左岸堤脚高"), value(h.leftInland, "左岸堤内地盤高"),
                      value(h.rightLeveeToe, "右岸堤脚高"), value(h.rightInland, "右岸堤内地盤高"),
                      std::to_string(h.structureFlag), CompactDate(h.surveyDate), h.names.code, h.names.waterSystem,
                      h.names.river});
}

std::string WriteSectionPoint(std::string_view station, std::string_view code, double distance, double height)
{
    const std::string who = jacicStationSubject(station) + "の点（コード " + text::trimmed(code) + "）";
    return jacicJoin({text::trimmed(code), measuredValue(distance, 10, who, "横断距離"), measuredValue(height, 10, who, "標高")});
}

std::string structureSectionRow(const std::string& station, const RiverStructure& s)
{
    switch (s.kind) {
    case Bridge:   // pier width, piers
        return jacicJoin({station, structureValue(structureAt(s, 2)), pierCount(structureAt(s, 3))});
    case Weir:     // weir height, crest height, weir width, upstream and downstream slopes
        return jacicJoin({station, structureValue(structureAt(s, 5)), structureValue(structureAt(s, 0)), structureValue(structureAt(s, 2)),
                     structureValue(structureAt(s, 3)), structureValue(structureAt(s, 4))});
    case DropStructure:   // drop, width
        return jacicJoin({station, structureValue(structureAt(s, 2)), structureValue(structureAt(s, 1))});
    case SubmersibleBridge:   // pier width, pier height, girder depth, girder length, piers
        return jacicJoin({station, structureValue(structureAt(s, 4)), structureValue(structureAt(s, 5)), structureValue(structureAt(s, 0)),
                     structureValue(structureAt(s, 1)), pierCount(structureAt(s, 6))});
    default:
        return {};
    }
}

std::string structureBankRow(const std::string& station, const RiverStructure& s, bool leftBank)
{
    double height = 0;
    switch (s.kind) {
    case Bridge: height = structureAt(s, leftBank ? 0 : 1); break;
    case Weir: height = structureAt(s, 0); break;
    case DropStructure: height = structureAt(s, 0); break;
    case SubmersibleBridge: height = structureAt(s, leftBank ? 2 : 3); break;
    default: return {};
    }
    const std::string& marker = leftBank ? s.leftMarker : s.rightMarker;
    const double distance = leftBank ? s.leftDistance : s.rightDistance;
    return jacicJoin({station, text::trimmed(marker), structureValue(distance), structureValue(height)});
}

namespace {

constexpr std::size_t kMaxJacicLineBytes = 65536;

// The lines of a JACIC file from another system (UTF-8 or CP932, any line ends), each
// checked to be text.
std::vector<std::string> jacicFileLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines = text::readTextLines(file, kMaxJacicLineBytes);
    // The items are comma-separated: a tab outside quotes stands where a comma was (a
    // spreadsheet's text export), and the items around it would run together into one.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool quoted = false;
        for (const char c : lines[i]) {
            if (c == '"')
                quoted = !quoted;
            else if (c == '\t' && !quoted)
                throw text::badLine(file.filename().string(), i + 1, "（カンマのはずの所にタブがあります）");
        }
    }
    return lines;
}

std::vector<std::string> jacicItems(std::string_view line)
{
    // Items are split at commas and trimmed. A spreadsheet that saves the file quotes its
    // texts ("監査川"): a quoted item runs to its closing quote, commas inside it
    // included, a doubled quote inside standing for one, and is taken without its quotes.
    std::vector<std::string> items;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        std::string item;
        if (at < line.size() && line[at] == '"') {
            ++at;
            for (; at < line.size(); ++at) {
                if (line[at] != '"') {
                    item += line[at];
                } else if (at + 1 < line.size() && line[at + 1] == '"') {
                    item += '"';
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
            // Anything after the closing quote up to the comma belongs to the item.
            const std::size_t comma = line.find(',', at);
            item += line.substr(at, comma == std::string_view::npos ? line.size() - at : comma - at);
            items.push_back(text::trimmed(item));
            if (comma == std::string_view::npos)
                break;
            at = comma + 1;
            continue;
        }
        const std::size_t comma = line.find(',', at);
        items.push_back(text::trimmed(std::string(line.substr(at, comma == std::string_view::npos ? line.size() - at : comma - at))));
        if (comma == std::string_view::npos)
            break;
        at = comma + 1;
    }
    return items;
}

// A row of a JACIC file holds every item of its layout, empty or not: a row with fewer
// was cut short, and reading its missing items as 0 would invent heights.
void requireItems(const std::vector<std::string>& items, std::size_t count)
{
    if (items.size() < count)
        throw text::RuntimeError(text::err::InputPastEnd, "項目が " + std::to_string(count) + " 個のはずが " +
                                                  std::to_string(items.size()) + " 個です。");
}

const std::string& jacicItem(const std::vector<std::string>& items, std::size_t index)
{
    static const std::string none;
    return index < items.size() ? items[index] : none;
}

// A name item (a station, a river, a marker): no layout's name comes near 1000 bytes, so
// a longer one is not a name but damage, refused before it reaches a book or a drawing.
const std::string& jacicName(const std::vector<std::string>& items, std::size_t index)
{
    const std::string& item = jacicItem(items, index);
    if (item.size() > text::LineItems::kMaxNameBytes)
        throw text::RuntimeError(text::err::Subscript, std::to_string(index + 1) + " 番目の項目が長すぎます。");
    return item;
}

// jacicName for a reader that knows the line: refused naming the file and the line.
const std::string& jacicNameAt(const std::vector<std::string>& items, std::size_t index,
                               const std::filesystem::path& file, std::size_t line)
{
    try {
        return jacicName(items, index);
    } catch (const text::RuntimeError& e) {
        throw text::badLine(file.filename().string(), line, e.description());
    }
}

double jacicNumber(const std::vector<std::string>& items, std::size_t index)
{
    const std::string& item = jacicItem(items, index);
    if (text::spellsNonFinite(item))
        throw text::RuntimeError(text::err::TypeMismatch, "数値のはずの項目が読めません。");
    return site::itemToDouble(item);
}

// Whether eight digits yyyymmdd name a day of the calendar (leap years of the Gregorian
// calendar; year 0000 is none).
bool isCalendarDay(std::string_view d)
{
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int year = std::stoi(std::string(d.substr(0, 4)));
    const int month = std::stoi(std::string(d.substr(4, 2)));
    const int day = std::stoi(std::string(d.substr(6, 2)));
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The survey date yyyymmdd as yyyy.mm.dd. The item is eight digits of a real day, or
// empty for a station surveyed without a date, and then only with items after it: a row
// ending in an empty or shorter date was cut inside it ("2018" of 20181202), and a cut
// date passes for a whole row of nine items, the bank distances and the planned high
// water lost with it. `last` says whether the row ends with this item.
std::string jacicDate(const std::string& item, bool last)
{
    if (isCalendarDay(item))
        return item.substr(0, 4) + "." + item.substr(4, 2) + "." + item.substr(6, 2);
    if (item.empty() && !last)
        return item;
    if (item.empty())
        throw text::RuntimeError(text::err::InputPastEnd, "測量年月日の項目が空のまま行が終わっています。");
    throw text::RuntimeError(text::err::InvalidCall,
                             "測量年月日 「" + item + "」 は年月日 8 桁（yyyymmdd）ではありません。");
}

bool blankLine(const std::string& line) { return text::trimmed(line).empty(); }

text::RuntimeError jacicLineError(const std::filesystem::path& file, std::size_t line, const text::RuntimeError& e)
{
    const std::string why = e.number() == text::err::TypeMismatch || e.number() == text::err::Overflow
                                ? std::string("数値のはずの項目が読めません。")
                                : std::string(e.description());
    return text::badLine(file.filename().string(), line, why);
}

SectionHeader parseSectionHeader(const std::vector<std::string>& items)
{
    requireItems(items, 16);
    SectionHeader h;
    h.station = jacicName(items, 0);
    h.distance = jacicNumber(items, 1);
    h.leftPile = jacicNumber(items, 2);
    h.rightPile = jacicNumber(items, 3);
    h.leftWaterEdge = jacicNumber(items, 4);
    h.rightWaterEdge = jacicNumber(items, 5);
    h.pointCount = site::itemToInt(jacicItem(items, 6));
    h.leftLeveeToe = jacicNumber(items, 7);
    h.leftInland = jacicNumber(items, 8);
    h.rightLeveeToe = jacicNumber(items, 9);
    h.rightInland = jacicNumber(items, 10);
    h.structureFlag = site::itemToInt(jacicItem(items, 11));
    h.surveyDate = jacicDate(jacicName(items, 12), false);
    return h;
}

}  // namespace

BaseRow ParseBaseRow(std::string_view line)
{
    const std::vector<std::string> items = jacicItems(line);
    if (items.size() > 12)
        throw text::RuntimeError(text::err::Subscript, "項目が 12 より多くあります。");
    // The two bank added distances and the planned high water (items 10 to 12) came
    // later to the layout and start as "0": a row of the first nine items is whole.
    requireItems(items, 9);
    // A number item that is there but empty lost its value (a row cut after a comma).
    for (const std::size_t i : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11})
        if (i < items.size() && items[i].empty())
            throw text::RuntimeError(text::err::InputPastEnd, std::to_string(i + 1) + " 番目の項目が空です。数値のはずです。");
    BaseRow r;
    r.station = jacicName(items, 0);
    r.distance = jacicNumber(items, 1);
    r.leftPile = jacicNumber(items, 2);
    r.rightPile = jacicNumber(items, 3);
    r.leftLevee = jacicNumber(items, 4);
    r.rightLevee = jacicNumber(items, 5);
    r.lowestBed = jacicNumber(items, 6);
    r.meanBed = jacicNumber(items, 7);
    r.surveyDate = jacicDate(jacicName(items, 8), items.size() == 9);
    r.leftBankAdded = jacicNumber(items, 9);
    r.rightBankAdded = jacicNumber(items, 10);
    r.planHighWater = jacicNumber(items, 11);
    return r;
}

BaseFile readBaseFile(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = jacicFileLines(file);
    BaseFile base;
    if (lines.empty())
        return base;
    const std::vector<std::string> first = jacicItems(lines[0]);
    base.names.code = jacicNameAt(first, 0, file, 1);
    base.names.waterSystem = jacicNameAt(first, 1, file, 1);
    base.names.river = jacicNameAt(first, 2, file, 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (blankLine(lines[i]))
            continue;
        try {
            base.rows.push_back(ParseBaseRow(lines[i]));
        } catch (const text::RuntimeError& e) {
            throw jacicLineError(file, i + 1, e);
        }
    }
    return base;
}

std::vector<SectionStation> readSectionFile(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = jacicFileLines(file);
    std::vector<SectionStation> stations;
    std::size_t at = 0;
    const auto past = [&](std::size_t line, const std::string& station) {
        return text::badLine(file.filename().string(), line, "測点 「" + station + "」 の途中でファイルが終わっています。");
    };
    while (at < lines.size()) {
        if (blankLine(lines[at])) {
            ++at;
            continue;
        }
        SectionStation s;
        try {
            s.header = parseSectionHeader(jacicItems(lines[at]));
            if (s.header.pointCount < 0 || s.header.pointCount > kMaxSectionPoints)
                throw text::RuntimeError(text::err::Subscript, "点の数は 0 から " + std::to_string(kMaxSectionPoints) + " までです。");
        } catch (const text::RuntimeError& e) {
            throw jacicLineError(file, at + 1, e);
        }
        ++at;
        for (int p = 0; p < s.header.pointCount; ++p, ++at) {
            if (at >= lines.size())
                throw past(at + 1, s.header.station);
            const std::vector<std::string> items = jacicItems(lines[at]);
            try {
                requireItems(items, 3);
                SectionPointRow point;
                point.code = jacicItem(items, 0);
                // The code is a number in these files; a name there means the rows are out of step.
                if (point.code.empty() || point.code.find_first_not_of("0123456789") != std::string::npos)
                    throw text::RuntimeError(text::err::TypeMismatch, "");
                site::itemToInt(point.code);   // a code beyond any point code is refused as well
                // A point without its distance or height ("2,8.000,") lost it: read as 0,
                // it would be a point at the height of the datum.
                for (const std::size_t i : {std::size_t{1}, std::size_t{2}})
                    if (items[i].empty())
                        throw text::RuntimeError(text::err::InputPastEnd, std::to_string(i + 1) + " 番目の項目が空です。数値のはずです。");
                point.distance = jacicNumber(items, 1);
                point.height = jacicNumber(items, 2);
                s.points.push_back(std::move(point));
            } catch (const text::RuntimeError& e) {
                throw jacicLineError(file, at + 1, e);
            }
        }
        if (s.header.structureFlag != 0) {
            if (at >= lines.size())
                throw past(at + 1, s.header.station);
            ++at;
        }
        stations.push_back(std::move(s));
    }
    return stations;
}

std::vector<BankRow> readBankFile(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = jacicFileLines(file);
    std::vector<BankRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (blankLine(lines[i]))
            continue;
        const std::vector<std::string> items = jacicItems(lines[i]);
        try {
            // Four items a row: with more or fewer the halves of the two banks would pair
            // the wrong structures.
            if (items.size() != 4)
                throw text::RuntimeError(text::err::Subscript, "項目が 4 つではありません。");
        } catch (const text::RuntimeError& e) {
            throw jacicLineError(file, i + 1, e);
        }
        // A structure's distance and height are always given: one cut away or with
        // letters after it is refused naming the item, never read as 0 or by its digits.
        BankRow r;
        r.structure = jacicNameAt(items, 0, file, i + 1);
        r.marker = jacicNameAt(items, 1, file, i + 1);
        r.distance = text::plainNumberItem(items[2], file.filename().string(), i + 1, 2);
        r.height = text::plainNumberItem(items[3], file.filename().string(), i + 1, 3);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string firstItem(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = jacicFileLines(file);
    return lines.empty() ? std::string() : jacicNameAt(jacicItems(lines[0]), 0, file, 1);
}

std::string baseFirstStation(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = jacicFileLines(file);
    return lines.size() < 2 ? std::string() : jacicNameAt(jacicItems(lines[1]), 0, file, 2);
}

}  // namespace zv::river::jacic
