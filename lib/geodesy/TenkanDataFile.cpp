#include "geodesy/TenkanDataFile.h"

#include "calc/FittedNumber.h"
#include "site/EntryData.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::geodesy::tenkan_data {

namespace {

// Kind 1 stands at the margin with 12 blanks; the route kinds open with 8 blanks, a
// full-width blank and 2 blanks (the same 14 columns).
std::string bannerOf(bool routeKind, std::string_view title, int gap, std::string_view fileName)
{
    std::string s = routeKind ? text::Space(8) + "　" + text::Space(2) : text::Space(12);
    s += "※※";
    s += text::Space(2);
    s += title;
    s += text::Space(2);
    s += "※※";
    s += text::Space(gap);
    s += "[ ";
    s += fileName;
    s += " ]";
    return s;
}

struct KindTable {
    std::string banners[5];
    KindInfo infos[5];
    KindTable()
    {
        banners[0] = bannerOf(false, "境界点間データ作成", 11, "KyoukaiTenkanData.dat");
        banners[1] = bannerOf(true, "用地幅杭点間データ作成", 7, "RD_HabakuiTenkanData.dat");
        banners[2] = bannerOf(true, "条件点間データ作成", 11, "RD_ZyoukenTenkanData.dat");
        banners[3] = bannerOf(true, "ＩＰ点間データ作成", 11, "RD_IPTenkanData.dat");
        banners[4] = bannerOf(true, "中心点間データ作成", 11, "AxialineTenkanData.dat");
        infos[0] = {"境界点間測量 データ作成", "KyoukaiTenkanData.dat", "境界点間データ作成",
                    "境界点間データ作成 を終了しますか ？", banners[0].c_str()};
        infos[1] = {"用地幅杭点間測量 データ作成", "RD_HabakuiTenkanData.dat", "用地幅杭点間データ作成",
                    "用地幅杭点間データ作成 を終了しますか ？", banners[1].c_str()};
        infos[2] = {"条件点間測量 データ作成", "RD_ZyoukenTenkanData.dat", "条件点間データ作成",
                    "条件点間データ作成 を終了しますか ？", banners[2].c_str()};
        infos[3] = {"ＩＰ点間測量 データ作成", "RD_IPTenkanData.dat", "ＩＰ点間データ作成",
                    "ＩＰ点間データ作成 を終了しますか ？", banners[3].c_str()};
        infos[4] = {"中心点間測量 データ作成", "AxialineTenkanData.dat", "中心点間データ作成",
                    "中心点間データ作成 を終了しますか ？", banners[4].c_str()};
    }
};

const KindTable& table()
{
    static const KindTable t;
    return t;
}

using site::entry::lineNumber;
using text::trimmed;

// The text after the first `count` characters (not bytes) of a UTF-8 text.
std::string afterChars(std::string_view s, int count)
{
    size_t pos = 0;
    while (count > 0 && pos < s.size()) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        --count;
    }
    return std::string(s.substr(pos));
}

}  // namespace

const KindInfo* Kind(int kind)
{
    if (kind < 1 || kind > 5) return nullptr;
    return &table().infos[kind - 1];
}

std::vector<std::string> HeaderLines(int kind, std::string_view workName, std::string_view routeName,
                                     double meanHeight, double meanGeoid)
{
    const KindInfo* info = Kind(kind);
    if (!info) throw text::RuntimeError::of(text::err::InvalidCall);
    // A mean the eight columns cannot hold (one read from the known points' geoid file, or
    // from the header of the file added to) would be read back cut.
    const std::string route = "路線「" + trimmed(routeName) + "」";
    return {
        info->banner,
        site::entry::workNameLine(workName),
        "路線名 ： " + std::string(routeName),
        "    平均標高 =," + calc::fittedNumber(meanHeight, 8, 3, route, "平均標高") + ",",
        "平均ｼﾞｵｲﾄﾞ高 =," + calc::fittedNumber(meanGeoid, 8, 3, route, "平均ジオイド高") + ",",
    };
}

std::vector<std::string> RowLines(const std::vector<Row>& rows, std::string_view classText, int& number)
{
    std::vector<std::string> lines;
    for (const Row& row : rows) {
        const std::string name = trimmed(row.name);
        if (name.empty()) continue;
        std::string line = lineNumber(number) + ", " + text::fun_Str_Format::Str_Format(name, 15, 0) + "," +
                           text::padLeft(row.distance, 10);
        // A distance of -10 marks one that could not be measured; it and an empty one
        // carry no class.
        if (text::Val(row.distance) > 0.0001) {
            line += ",   ";
            line += classText;
        } else {
            line += ",";
        }
        lines.push_back(std::move(line));
        ++number;
    }
    return lines;
}

std::string EndLine(int number) { return lineNumber(number) + ",,,** DATA END **"; }

namespace {

// The five header lines, each checked for the label its writer puts there: a line more or
// less in the header would read the work name as the route or a row as a mean height.
Header readHeaderRows(text::RowReader& rows)
{
    if (rows.lineCount() < 5)
        throw rows.endsInside("見出し");
    Header h;
    rows.wholeLine();
    rows.wholeLine();
    const std::string& route = rows.wholeLine();
    if (!route.starts_with("路線名"))
        throw rows.error("（路線名の行のはずです）");
    // "路線名 ： " takes the first six characters of the line.
    h.routeName = trimmed(afterChars(route, 6));
    const text::LineItems height = rows.row(2, "見出し");
    if (height.text(0) != "平均標高 =")
        throw height.error("（平均標高の行のはずです）");
    h.meanHeight = height.plainNumber(1);
    const text::LineItems geoid = rows.row(2, "見出し");
    if (geoid.text(0) != "平均ｼﾞｵｲﾄﾞ高 =")
        throw geoid.error("（平均ジオイド高の行のはずです）");
    h.meanGeoid = geoid.plainNumber(1);
    return h;
}

}  // namespace

Header ReadHeader(const std::filesystem::path& file)
{
    auto rows = text::RowReader::fromFile(file);
    return readHeaderRows(rows);
}

Data ReadData(const std::filesystem::path& file)
{
    auto rows = text::RowReader::fromFile(file);
    Data d;
    d.header = readHeaderRows(rows);
    while (!rows.atEnd()) {
        const text::LineItems items = rows.row(0, "点間データ");
        if (trimmed(items.raw(1)).empty()) {
            // Only the end row has no name: a row cut after its number is no end.
            if (items.raw(3).find("** DATA END **") == std::string::npos)
                throw items.error("（項目が 3 個のはずが " + std::to_string(items.size()) + " 個です）");
            return d;
        }
        // Row number, name and distance (blank where none was measured), then the class:
        // a row cut before its distance or a distance with letters after it is refused.
        items.require(3);
        (void)items.integer(0);
        (void)items.plainNumberOr(2, 0.0);
        // The class may be left off; when there, it is a text of the layout's length.
        d.rows.push_back({items.name(1), trimmed(items.raw(2)), items.size() > 3 ? items.name(3) : std::string()});
    }
    // The rows ran out before the end row: the file was cut short or edited by hand.
    throw rows.endsInside("点間データ");
}

int CutAtEndRow(const std::filesystem::path& file)
{
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found)
        return 0;
    // Every line checked as text: a byte that is not CP932 is refused naming its line,
    // never written back as "?".
    const std::vector<std::string> lines = text::readTextLines(*found);
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        // Characters 9 to 22 of the end row; the row number before them is ASCII.
        if (line.size() >= 22 && line.compare(8, 14, "** DATA END **") == 0)
            break;
        kept.push_back(line);
    }
    if (kept.size() <= 4) {
        text::removeFile(*found);
        return 0;
    }
    text::atomicWriteLines(*found, kept);
    return static_cast<int>(kept.size());
}

}  // namespace zv::geodesy::tenkan_data
