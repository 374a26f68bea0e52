#include "control/files/AttributeDataFiles.h"

#include "calc/FittedNumber.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::control {


const std::vector<std::string>& attributeGradeCells()
{
    static const std::vector<std::string> cells{
        "10:電子基準点", "11:一等三角点", "12:二等三角点", "13:三等三角点", "14:四等三角点", "21:１級基準点",
        "22:２級基準点", "23:３級基準点", "24:４級基準点", "00:等級以外",   "25:図根三角点", "26:甲１多角点",
        "27:甲２多角点", "28:甲３多角点", "29:乙１多角点", "30:乙２多角点", "31:乙３多角点"};
    return cells;
}

const std::vector<std::string>& attributeGradeChoices()
{
    static const std::vector<std::string> choices{
        "21:１級基準点", "22:２級基準点", "23:３級基準点", "24:４級基準点", kNoGradeChoice,   "25:図根三角点",
        "26:甲１多角点", "27:甲２多角点", "28:甲３多角点", "29:乙１多角点", "30:乙２多角点", "31:乙３多角点"};
    return choices;
}

const std::vector<std::string>& burialForms()
{
    static const std::vector<std::string> forms{"0:地上", "1:地中", "2:屋上"};
    return forms;
}

const std::vector<std::string>& markerKinds()
{
    static const std::vector<std::string> kinds{"0:標石", "1:金属標", "2:その他"};
    return kinds;
}

std::string gradeTextOf(int gradeCode)
{
    const auto& c = attributeGradeChoices();
    if (gradeCode >= 1 && gradeCode <= 5)
        return c[static_cast<size_t>(gradeCode - 1)];
    if (gradeCode >= 20 && gradeCode <= 26)
        return c[static_cast<size_t>(gradeCode - 20 + 5)];
    return {};
}

std::vector<std::string> attributeHeadLines(std::string_view workName, int areaNo)
{
    return {"         ※※  基準点属性データ作成  ※※       [ Trv_ZokuseiData.dat ]",
            "作業名 ： " + std::string(workName), "Area =," + text::fun_Str_Format::Str_Format(std::to_string(areaNo), 3, 1),
            "測点番号  , 等級         , 柱石長, 埋標形式, 標識種類, 標識番号  , 備考     , 観測日  ,"};
}

std::string attributeLine(const AttributeRow& row, std::string_view date)
{
    std::string grade = text::trimmed(row.grade);
    if (!grade.empty() && grade[0] == ':')
        grade = kNoGradeChoice;
    const std::string day = text::trimmed(date);
    return text::fun_Str_Format::Str_Format(text::trimmed(row.name), 10, 0) + ", " + text::fun_Str_Format::Str_Format(grade, 13, 0) + "," +
           text::fun_Str_Format::Str_Format(row.pillar, 7, 1) + "," + text::fun_Str_Format::Str_Format(text::trimmed(row.burial), 7, 1) + "  , " +
           text::fun_Str_Format::Str_Format(text::trimmed(row.marker), 8, 0) + ", " + text::fun_Str_Format::Str_Format(text::trimmed(row.markerNo), 10, 0) +
           ",          ," + (day.empty() ? std::string(9, ' ') : text::fun_Str_Format::Str_Format(day, 9, 1)) + ",";
}

namespace {

AttributeRow startRow(const std::string& name, std::string_view grade)
{
    return {name, std::string(grade), "", burialForms()[0], markerKinds()[2], ""};
}

}  // namespace

AttributeStart rigorousAttributeRows(const std::filesystem::path& siteFolder, std::string_view gradeText)
{
    const auto data = bas_T_GenmituData::readRigorousData(siteFolder);
    AttributeStart start;
    start.areaNo = data.areaNo;
    for (const auto& p : data.known)
        start.rows.push_back(startRow(p.name, ""));
    for (const auto& p : data.fresh)
        start.rows.push_back(startRow(p.name, gradeText));
    if (start.rows.size() > static_cast<size_t>(kMaxAttributeRows))
        throw text::limitReached("基準点属性データの点は " + std::to_string(kMaxAttributeRows) + " 点まで", "厳密網平均データに " +
                                 std::to_string(start.rows.size()) + " 点あります");
    return start;
}

AttributeStart simpleAttributeRows(const std::filesystem::path& siteFolder, std::string_view gradeText)
{
    const auto data = readNetworkData(siteFolder);
    AttributeStart start;
    start.areaNo = data.areaNo;
    std::vector<std::string> names;
    for (const auto& p : data.knownPoints)
        names.push_back(p.name);
    const size_t known = names.size();
    auto add = [&](const std::string& name) {
        const std::string t = text::trimmed(name);
        if (t.empty())
            return;
        for (const auto& n : names)
            if (text::trimmed(n) == t)
                return;
        names.push_back(t);
    };
    for (const auto& r : data.routes) {
        add(r.backReference);
        for (const auto& s : r.stations)
            add(s.name);
        add(r.foreReference);
    }
    if (names.size() > static_cast<size_t>(kMaxAttributeRows))
        throw text::limitReached("基準点属性データの点は " + std::to_string(kMaxAttributeRows) + " 点まで", "簡易網平均データに " +
                                 std::to_string(names.size()) + " 点あります");
    for (size_t i = 0; i < names.size(); ++i)
        start.rows.push_back(startRow(names[i], i < known ? std::string_view() : gradeText));
    return start;
}

void writeAttributeFile(const std::filesystem::path& siteFolder, std::string_view workName, int areaNo,
                        const std::vector<AttributeRow>& rows, const std::vector<bas_T_Syubo::ObservationDate>& dates)
{
    auto lines = attributeHeadLines(workName, areaNo);
    for (const auto& row : rows) {
        const std::string name = text::trimmed(row.name);
        if (name.empty())
            break;
        std::string date;
        for (const auto& d : dates)
            if (text::trimmed(d.station) == name) {
                date = d.date;
                break;
            }
        lines.push_back(attributeLine(row, date));
    }
    text::atomicWriteLines(siteFolder / kAttributeFile, lines);
}

namespace {

// A number column the results print as it stands: blank, or a plain number ("1.20x" or
// "NaN" would reach the tables as it stands, or as 0).
void checkNumberText(const text::LineItems& items, size_t index)
{
    if (!text::trimmed(items.raw(index)).empty())
        items.plainNumber(index);
}

}  // namespace

std::vector<AttributeRecord> readAttributeFile(const std::filesystem::path& siteFolder)
{
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kAttributeFile));
    for (int i = 0; i < 4; ++i)
        rows.wholeLine("見出し");
    std::vector<AttributeRecord> records;
    while (!rows.atEnd()) {
        const text::LineItems i = rows.row();
        if (i.size() == 0 || (i.size() == 1 && text::trimmed(i.raw(0)).empty()))
            continue;
        if (records.size() >= static_cast<size_t>(kMaxAttributeRows))
            throw text::limitReachedAt(rows.fileName(), rows.line(),
                                       "基準点属性データの点は " + std::to_string(kMaxAttributeRows) + " 点まで");
        // Eight items, the remark and the date may be blank.
        i.require(8);
        checkNumberText(i, 2);
        records.push_back({i.name(0), i.name(1), i.text(2), i.name(3), i.name(4), i.name(5), i.name(6), i.name(7)});
    }
    return records;
}

LevelAttributes readLevelAttributeFile(const std::filesystem::path& siteFolder)
{
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kLevelAttributeFile));
    LevelAttributes result;
    rows.wholeLine("見出し");
    rows.wholeLine("見出し");
    // "Area =,  9": the system number, taken by the results.
    const text::LineItems area = rows.row(2, "見出し");
    result.areaText = area.text(1);
    // Taken as a 16-bit number by the results: one beyond it is refused here, naming the line.
    area.integer(1);
    rows.wholeLine("見出し");
    while (!rows.atEnd()) {
        const text::LineItems i = rows.row();
        if (i.size() == 0 || (i.size() == 1 && text::trimmed(i.raw(0)).empty()))
            continue;
        if (result.records.size() >= static_cast<size_t>(kMaxLevelAttributeRecords))
            throw text::limitReachedAt(rows.fileName(), rows.line(),
                                       "水準点属性データの点は " + std::to_string(kMaxLevelAttributeRecords) + " 点まで");
        // The coordinates stay texts (blank when none was known), but one that is no plain
        // number would reach the results as 0: refused naming the line.
        i.require(4);
        checkNumberText(i, 2);
        checkNumberText(i, 3);
        result.records.push_back({i.name(0), i.name(1), i.text(2), i.text(3)});
    }
    return result;
}

const std::vector<std::string>& levelGradeTexts()
{
    static const std::vector<std::string> texts{"11:一等水準点", "12:二等水準点", "13:三等水準点",
                                                "14:四等水準点", "21:１級水準点", "22:２級水準点",
                                                "23:３級水準点", "24:４級水準点", "25:簡易水準点"};
    return texts;
}

std::string levelGradeTextOf(int levelGrade)
{
    if (levelGrade >= 1 && levelGrade <= 5)
        return levelGradeTexts()[static_cast<size_t>(levelGrade + 3)];
    return {};
}

std::vector<std::string> levelAttributeHeadLines(std::string_view workName, int areaNo)
{
    return {"         ※※  基準点成果数値属性データ作成  ※※       [ Level_ZokuseiData.dat ]",
            "作業名 ： " + std::string(workName), "Area =," + text::fun_Str_Format::Str_Format(std::to_string(areaNo), 3, 1),
            "点名称    , 等級         ,       Ｘ    ,       Ｙ    ,"};
}

std::string levelAttributeLine(const LevelAttributeRow& row)
{
    // A coordinate wider than its column would be cut to other digits: refused, naming the point.
    const std::string point = "点「" + text::trimmed(row.name) + "」";
    const auto coordinate = [&point](const std::string& cell, std::string_view field) {
        const double v = text::Val(cell);
        return std::abs(v) < 0.0001 ? std::string(13, ' ') : calc::fittedNumber(v, 13, 3, point, field);
    };
    return text::fun_Str_Format::Str_Format(text::trimmed(row.name), 10, 0) + ", " + text::fun_Str_Format::Str_Format(text::trimmed(row.grade), 13, 0) + "," +
           coordinate(row.X, "Ｘ座標") + "," + coordinate(row.Y, "Ｙ座標") + ",";
}

std::vector<LevelAttributeRow> levelAttributeStartRows(const std::filesystem::path& siteFolder, std::string_view gradeText)
{
    const auto data = readLevelData(siteFolder);
    std::vector<LevelAttributeRow> rows;
    for (const auto& p : data.knownPoints) {
        if (rows.size() >= 100)
            break;
        rows.push_back({p.name, "", "", ""});
    }
    const auto results = readLevelResults(text::sitePath(siteFolder, kLevelResultFile));
    for (const auto& line : results.lines) {
        if (line.kind != 2)
            continue;
        const std::string name = text::trimmed(line.item1);
        bool listed = false;
        for (const auto& r : rows)
            listed = listed || text::trimmed(r.name) == name;
        if (!listed)
            rows.push_back({name, std::string(gradeText), "", ""});
    }
    return rows;
}

void writeLevelAttributeFile(const std::filesystem::path& siteFolder, std::string_view workName, int areaNo,
                             const std::vector<LevelAttributeRow>& rows)
{
    auto lines = levelAttributeHeadLines(workName, areaNo);
    for (const auto& row : rows) {
        if (text::trimmed(row.name).empty())
            break;
        lines.push_back(levelAttributeLine(row));
    }
    text::atomicWriteLines(siteFolder / kLevelAttributeFile, lines);
}

}  // namespace zv::control
