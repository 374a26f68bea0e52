/*
 * Creates and reads the water level lists of the reservoir and dam sediment calculations, and
 * proposes a range for them from the site's section results. For a new list, SearchLevels supplies
 * the proposals, CheckRange judges the range, Levels spells it out and WriteLevelData stores the
 * lines built by DataLines. CheckRange belongs before Levels, which sets no limit on the count
 * itself. ReadLevelData is the way back and depends on the layout of three heading lines and an
 * end row. A ListKind carries what differs between the two lists.
 */
#include "hydraulics/bas_ReservoirvolData.h"

#include "calc/FittedNumber.h"
#include "river/bas_K_DataRead.h"
#include "river/RivsectionKekkaFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::hydraulics::bas_ReservoirvolData {

namespace {


std::string number6(long n) { return text::fun_Str_Format::Str_Format(std::to_string(n), 6, 1); }

// Relies on the default rounding mode, in which a half goes to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
double halfEven(double v) { return std::nearbyint(v); }

}  // namespace

// Works on a copy of the reservoir's kind with another limit, so its texts and its rule for the
// pitch stay in force.
std::optional<RangeRefusal> CheckRange(double start, double end, double pitch, int maxLevels)
{
    ListKind kind = kReservoirList;
    kind.maxLevels = maxLevels;
    return CheckRange(kind, start, end, pitch);
}

std::optional<RangeRefusal> CheckRange(const ListKind& kind, double start, double end, double pitch)
{
    // Equal start and end pass and give a single level.
    if (std::fabs(start) < 0.0001 || std::fabs(end) < 0.0001 || start < end)
        return RangeRefusal{kind.rangeText, false};
    if (kind.pitchRequired && std::fabs(pitch) < 0.01)
        return RangeRefusal{"作成ピッチを入力してください。", true};
    // The 1 added is the start level itself: 110 down to 100 at 0.5 gives 10 / 0.5 + 1 = 21.
    const double count = text::checkedDiv(start - end, std::fabs(pitch)) + 1;
    if (count > kind.maxLevels) {
        const std::string max = std::to_string(kind.maxLevels);
        return RangeRefusal{"指定水位数 = " + text::plainNumber(halfEven(count)) + kind.countUnit +
                                "    Over Flow  Max = " + max + "水位\n\n作成ピッチを変更してください。",
                            true};
    }
    return std::nullopt;
}

std::vector<double> Levels(double start, double end, double pitch)
{
    // The sign of the pitch is dropped: -0.5 steps down just as 0.5 does.
    const double p = std::fabs(pitch);
    // A zero step would keep the loop below on the same level for ever.
    if (p == 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    std::vector<double> out;
    // From 110 down to 109.2 at 0.5 the list is 110 and 109.5; the end is included only when a
    // step meets it. A start below the end gives an empty list.
    for (double h = start; h >= end; h -= p)
        out.push_back(h);
    return out;
}

namespace {

std::vector<std::string> dataLines(const std::string& titleLine, int remarkWidth, const std::string& workName,
                                   const std::vector<double>& levels)
{
    // Three heading lines, the number ReadLevelData passes over before its first level row.
    std::vector<std::string> lines = {titleLine, "作業名 ： " + workName, "     0,    水  位  摘  要"};
    long n = 0;
    for (double h : levels)
    {
        // A level its field would cut is refused naming its row: the calculation reads them back.
        ++n;
        lines.push_back(number6(n) + "," + calc::numberInField(h, 10, 3, std::to_string(n) + " 番", "水位") + "," +
                        std::string(remarkWidth, ' ') + ",");
    }
    // The end row takes the next number. Its blank level together with "DATA END" is what the
    // reader recognises as the end.
    lines.push_back(number6(n + 1) + ",,,,*** DATA END ***");
    return lines;
}

}  // namespace

std::vector<std::string> DataLines(const std::string& titleLine, const std::string& workName,
                                   const std::vector<double>& levels)
{
    return dataLines(titleLine, kReservoirList.remarkWidth, workName, levels);
}

std::vector<std::string> DataLines(const ListKind& kind, const std::string& workName, const std::vector<double>& levels)
{
    return dataLines(kind.banner, kind.remarkWidth, workName, levels);
}

void WriteLevelData(const std::filesystem::path& siteFolder, const std::string& workName,
                    const std::vector<double>& levels)
{
    WriteLevelData(kReservoirList, siteFolder, workName, levels);
}

void WriteLevelData(const ListKind& kind, const std::filesystem::path& siteFolder, const std::string& workName,
                    const std::vector<double>& levels)
{
    text::TextWriter out(text::sitePath(siteFolder, kind.file));
    for (const std::string& l : DataLines(kind, workName, levels))
        out.line(l);
    out.close();
}

LevelData ReadLevelData(const std::filesystem::path& file)
{
    // A file saved by another editor may be UTF-8, with any line end; every line is
    // checked as text (control bytes, a line of megabytes) and read row by row.
    auto in = text::RowReader::fromFile(file);
    const std::string name = file.filename().string();
    if (in.lineCount() < 3)
        throw text::badLine(name, in.empty() ? 1 : in.lineCount(), "（見出しの途中でファイルが終わっています）");
    LevelData d;
    in.wholeLine();
    // The work name follows "作業名 ： " (six characters).
    {
        // Counts characters by their UTF-8 lead bytes, because a byte offset would depend on what
        // was typed. The prefix as written is 14 bytes: four characters of 3 bytes and two blanks.
        // A line shorter than that gives an empty work name.
        const std::string& l = in.wholeLine();
        size_t chars = 0, i = 0;
        while (i < l.size() && chars < 6) {
            const unsigned char c = static_cast<unsigned char>(l[i]);
            i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            ++chars;
        }
        d.workName = text::trimmed(i < l.size() ? l.substr(i) : std::string());
    }
    in.wholeLine();
    // Left normally through the end row alone, so whatever follows that row is not looked at.
    for (;;) {
        if (in.atEnd())
            throw text::badLine(name, in.lineCount(), "（水位データの途中でファイルが終わっています）");
        const std::string& line = in.wholeLine();
        const text::LineItems items(line, name, in.line());
        // Item 0, the row number, is not checked; the order of the lines decides the order of the
        // levels.
        const std::string level = items.size() > 1 ? items.text(1) : std::string();
        // Only the end row leaves the level blank: a row cut before its level would end
        // the data there and lose every level after it.
        if (level.empty()) {
            if (line.find("DATA END") != std::string::npos)
                break;
            throw items.error("（水位がありません）");
        }
        // Number, level, remark: the remark may be the empty item after the last comma.
        if (const std::size_t n = text::inputItemCount(line); n < 3)
            throw items.error("（項目が 3 個のはずが " + std::to_string(n) + " 個です）");
        // A plain number and nothing else: "1.2.3" or "-" is a damaged level, never 1.2 or 0.
        double v = 0;
        // Caught and raised again, so that the message quotes the text found in the level's place.
        try {
            v = items.plainNumber(1);
        } catch (const text::RuntimeError&) {
            throw items.error("（水位「" + level + "」が数値ではありません）");
        }
        d.rows.push_back({v, items.size() > 2 ? items.name(2) : std::string()});
    }
    return d;
}

// A highest point of 112.3 gives 112.8 and so 113; 112.0 gives 112.5, which goes to the even 112.
double LevelSearch::proposedStart() const { return halfEven(highest + 0.5); }
// A lowest bed of 98.2 gives 97.7, rounded to 98, and so 99.
double LevelSearch::proposedEnd() const { return halfEven(lowest - 0.5) + 1; }

std::optional<LevelSearch> SearchLevels(const std::filesystem::path& siteFolder)
{
    if (!text::findFile(siteFolder, river::kSectionResultFile))
        return std::nullopt;
    // One reader serves both calls below: the header names the station, then K_DataRead takes that
    // station's points from the same place. Swapping or skipping one of them would put the reading
    // out of step.
    river::SectionResultReader results(siteFolder);
    LevelSearch s;
    while (const std::optional<river::SectionStationHeader> h = results.nextHeader()) {
        if (h->name.empty())
            break;
        const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(h->name, results);
        // Every point counts for the highest, whereas the lowest comes from the bed value of the
        // station alone.
        for (const auto& p : st.dXY)
            s.highest = std::max(s.highest, p[1]);
        s.lowest = std::min(s.lowest, st.dsaisin);
    }
    // Without any station the initial values remain and propose -1000 to 4001, a range CheckRange
    // refuses as reversed.
    return s;
}

}  // namespace zv::hydraulics::bas_ReservoirvolData
