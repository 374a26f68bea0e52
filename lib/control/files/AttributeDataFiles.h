#pragma once
// The attribute files of adjusted points: what the result tables and the result numeric
// data print but no calculation gives.
//  - "Trv_ZokuseiData.dat", the control-point attributes: 4 head lines (banner, work
//    name, "Area =," and the system, column heads), then one 87-column line per point:
//    number, grade text, pillar length, burial form, marker kind, marker number, a blank
//    remark and the observation date, each ended by a comma.
//  - "Level_ZokuseiData.dat", the levelling-point attributes: the same 4 head lines
//    shape, then name, grade text, X and Y per point.
#include "control/observations/bas_T_Syubo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kAttributeFile = "Trv_ZokuseiData.dat";
inline constexpr const char* kLevelAttributeFile = "Level_ZokuseiData.dat";
inline constexpr int kMaxAttributeRows = 700;
inline constexpr int kMaxLevelAttributeRecords = 30000;

// The grade texts of the attribute grid's cells (17, table order) and of the all-points
// box (12; "00:等級以外　" there ends with a full-width blank).
const std::vector<std::string>& attributeGradeCells();
const std::vector<std::string>& attributeGradeChoices();
inline constexpr const char* kNoGradeChoice = "00:等級以外　";
// "0:地上", "1:地中", "2:屋上" and "0:標石", "1:金属標", "2:その他".
const std::vector<std::string>& burialForms();
const std::vector<std::string>& markerKinds();
// The grade text of an adjustment's grade code ("" for a code without one).
std::string gradeTextOf(int gradeCode);

// One row of the attribute grid, as typed.
struct AttributeRow {
    std::string name, grade, pillar, burial, marker, markerNo;
};
std::vector<std::string> attributeHeadLines(std::string_view workName, int areaNo);
// The 87-column line of a row with its observation date ("" for none).
std::string attributeLine(const AttributeRow& row, std::string_view date);

// The rows a new attribute grid starts from, with the system of the adjustment input:
// the known and new points of "GenmituData.dat" (rigorous), or the known points and the
// stations of the routes of "KaniData.dat" (simple, each station once). New points take
// `gradeText`, known points no grade; all take "0:地上" and "2:その他". Throws
// RuntimeError for a missing or damaged input.
struct AttributeStart {
    int areaNo = 0;
    std::vector<AttributeRow> rows;
};
AttributeStart rigorousAttributeRows(const std::filesystem::path& siteFolder, std::string_view gradeText);
AttributeStart simpleAttributeRows(const std::filesystem::path& siteFolder, std::string_view gradeText);

// Rewrites "Trv_ZokuseiData.dat" whole: the head lines, then the rows down to the first
// without a number, each with the date of the first station of `dates` of its name (a
// grade beginning with ":" is written as no grade). Throws RuntimeError.
void writeAttributeFile(const std::filesystem::path& siteFolder, std::string_view workName, int areaNo,
                        const std::vector<AttributeRow>& rows,
                        const std::vector<bas_T_Syubo::ObservationDate>& dates);

// One attribute record as read: the eight items, trimmed.
struct AttributeRecord {
    std::string name, grade, pillar, burial, marker, markerNo, remark, date;
};
// The records after the 4 head lines; an empty line is passed over. Throws RuntimeError
// FileNotFound when missing, Subscript past 700 records; a head cut short, a record of
// fewer than 8 items, a pillar length that is neither blank nor a plain number and
// control bytes in an item are refused naming the file and line.
std::vector<AttributeRecord> readAttributeFile(const std::filesystem::path& siteFolder);

struct LevelAttributeRecord {
    std::string name, grade, X, Y;   // trimmed texts
};
struct LevelAttributes {
    std::string areaText;            // the system number of line 3, trimmed
    std::vector<LevelAttributeRecord> records;
};
// Throws RuntimeError FileNotFound when missing, Subscript past 30000 records; a head cut
// short, a system number or a coordinate that is no plain number and a record of fewer
// than 4 items are refused naming the file and line.
LevelAttributes readLevelAttributeFile(const std::filesystem::path& siteFolder);

// The nine class texts of levelling points ("11:一等水準点" … "25:簡易水準点").
const std::vector<std::string>& levelGradeTexts();
// The class text of the survey's grade 1 to 5 ("21:１級水準点" … "25:簡易水準点"); "" else.
std::string levelGradeTextOf(int levelGrade);

// One row of the levelling attribute grid, as typed.
struct LevelAttributeRow {
    std::string name, grade, X, Y;
};
std::vector<std::string> levelAttributeHeadLines(std::string_view workName, int areaNo);
// Name in 10 columns, grade text in 13, X and Y in 13 with 3 decimals (13 blanks for a
// value below 0.0001 in magnitude, an empty cell included).
std::string levelAttributeLine(const LevelAttributeRow& row);
// The grid's starting rows: the known points of "Level_Data.dat" without a class, then
// each point of "Level_Seika_New.dat" not yet listed, with `gradeText`. Throws
// RuntimeError for a missing or damaged input.
std::vector<LevelAttributeRow> levelAttributeStartRows(const std::filesystem::path& siteFolder, std::string_view gradeText);
// Rewrites "Level_ZokuseiData.dat" whole: the head lines, then the rows down to the
// first without a name. Throws RuntimeError.
void writeLevelAttributeFile(const std::filesystem::path& siteFolder, std::string_view workName, int areaNo,
                             const std::vector<LevelAttributeRow>& rows);

}  // namespace zv::control
