#include "hydraulics/bas_SectpropsData.h"

#include "calc/FittedNumber.h"
#include "river/bas_K_DataRead.h"
#include "river/KDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::hydraulics::bas_SectpropsData {

namespace {


// No planned high water level: a level no section reaches.
constexpr double kNoHwl = 10000;

std::string rowNumber(long row) { return text::fun_Str_Format::Str_Format(std::to_string(row), 6, 1); }

// The text from the n-th character (from 1) on, counting UTF-8 characters.
std::string fromCharacter(const std::string& s, int n)
{
    size_t i = 0;
    for (int c = 1; c < n && i < s.size(); ++c) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(i);
}

}  // namespace

double FirstLevel(double bed, double pitch)
{
    double n = std::trunc(bed / pitch);
    if (bed > 0)
        n += 1;
    double level = n * pitch;
    if (std::fabs(level - bed) < 0.001)
        level = (n + 1) * pitch;
    return level;
}

std::vector<LevelRow> StationLevels(double bed, double hwl, double top, double pitch)
{
    std::vector<LevelRow> rows;
    auto add = [&rows](double level, const char* remark) {
        if (rows.size() >= 32767)
            throw text::RuntimeError::of(text::err::Overflow);
        rows.push_back({level, remark});
    };
    double level = FirstLevel(bed, pitch);
    do {
        const double d = std::fabs(hwl - level);
        if (level >= hwl) {
            add(hwl, kHwlRemark);
            hwl = kNoHwl;
        }
        if (d > 0.0001)
            add(level, "");
        level += pitch;
    } while (level <= top);
    return rows;
}

std::string StationLine(long row, const std::string& station)
{
    return rowNumber(row) + ", " + text::fun_Str_Format::Str_Format(station, 10, 0) + ",    水  位  摘  要";
}

std::string LevelLine(long row, const LevelRow& r)
{
    // A level its field would cut is refused naming its row: the calculation reads them back.
    return rowNumber(row) + ",           ," + calc::numberInField(r.level, 10, 3, std::to_string(row) + " 番", "水位") + ", " +
           text::fun_Str_Format::Str_Format(r.remark, 10, 0) + ",";
}

std::string SeparatorLine(long row) { return rowNumber(row) + ",           ,          ,           ,"; }

std::string EndLine(long row) { return rowNumber(row) + ",,,,*** DATA END ***"; }

CreationOutcome CreateLevelData(const std::filesystem::path& siteFolder, const std::string& workName,
                                const std::string& riverName, double pitch, const std::function<void(int)>& progress)
{
    CreationOutcome out;
    std::optional<text::TextWriter> file;
    bool tooMany = false;
    try {
        const river::KDataFile records(siteFolder);
        river::SectionResultReader results(siteFolder);
        file.emplace(text::sitePath(siteFolder, kLevelDataFile));
        file->line("         ※※  河川断面特性計算データ作成  ※※     [ SectpropsData.dat ]");
        file->line("作業名 ： " + workName);
        file->line("河川名 ： " + riverName);
        file->line("     0,");
        long row = 1;
        int k = 0;
        while (const std::optional<river::SectionStationHeader> h = results.nextHeader()) {
            if (text::trimmed(text::fun_Str_Format::Str_Format(h->name, 10, 0)).empty())
                break;
            ++k;
            if (progress)
                progress(k);
            file->line(StationLine(row++, h->name));
            double hwl = records.get(k).PlanHWL;
            const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(h->name, results);
            if (st.nHata1 == 0 || st.nHata2 == 0) {
                out.list.push_back(" 測点名[ " + h->name + " ]  河積範囲位置 ２ヶ無し");
                file->line(SeparatorLine(row++));
                continue;
            }
            double top;
            if (hwl >= 0.0001) {
                top = std::floor(hwl + 3);
            } else {
                top = st.dymax;
                hwl = kNoHwl;
            }
            const std::vector<LevelRow> rows = StationLevels(st.dsaisin, hwl, top, pitch);
            for (const LevelRow& r : rows)
                file->line(LevelLine(row++, r));
            file->line(SeparatorLine(row++));
            out.list.push_back(" 測点名[ " + h->name + " ]" + text::fun_Str_Format::Str_Format(std::to_string(rows.size()), 4, 1) +
                               " 水位作成");
            if (static_cast<int>(rows.size()) > kWarnLevels)
                tooMany = true;
        }
        file->line(EndLine(row));
        file->close();
    } catch (const text::RuntimeError& e) {
        out.error = e;
        // A creation that stops leaves the level data of before as they were: the
        // surveyor may have edited them, and rows cut off at the failure would be taken
        // for the whole of the stations.
        if (file)
            file->discard();
        return out;
    }
    out.list.push_back("");
    if (tooMany) {
        out.list.push_back(" 水位の数が1000以上の断面が有ります。");
        out.list.push_back(" 計算はできますが、Ｈ－Ａ 曲線が");
        out.list.push_back("         正常に表示できないかもしれません。");
    } else {
        out.list.push_back(" 断面特性水位データ 作成終了");
    }
    out.list.push_back("");
    return out;
}

LevelDataReader::LevelDataReader(const std::filesystem::path& siteFolder)
    : in_(text::RowReader::fromFile(text::sitePath(siteFolder, kLevelDataFile)))
{
    if (in_.empty())
        throw in_.emptyFile();
    in_.wholeLine("見出し");
    in_.wholeLine("見出し");
    // The river name stands on line 3 with its label: a line added after the banner
    // would give the work name as the river name and no stations.
    const std::string river = in_.wholeLine("見出し");
    if (!river.starts_with("河川名 ："))
        throw in_.error("（河川名の行のはずです）");
    riverName_ = text::trimmed(fromCharacter(river, 7));
    in_.row(1, "見出し");
}

std::string LevelDataReader::nextStation()
{
    // A station line (running number, name, the column title) or the end row.
    const text::LineItems row = in_.inputRow(3, "水位データ");
    return row.name(1);
}

std::optional<std::vector<LevelRow>> LevelDataReader::readLevels()
{
    std::vector<LevelRow> rows;
    bool overflow = false;
    for (;;) {
        // Running number, an empty item, the level and its remark on the row itself; a
        // separator row has the level blank.
        const text::LineItems row = in_.inputRow(4, "測点の水位データ");
        if (text::trimmed(row.raw(2)).empty())
            break;
        const double level = row.plainNumber(2);
        // The remark may be the empty item after the line's last comma.
        std::string remark = row.size() > 3 ? row.name(3) : std::string();
        if (static_cast<int>(rows.size()) >= kMaxLevels)
            overflow = true;   // read on to the block's end, as the file is walked block by block
        else
            rows.push_back({level, std::move(remark)});
    }
    if (overflow)
        return std::nullopt;
    return rows;
}

std::string OverflowMessage(const std::string& station)
{
    return "測点名 [ " + station + " ]\n\n水位データ  Over Flow !!  Max= 10000点";
}

}  // namespace zv::hydraulics::bas_SectpropsData
