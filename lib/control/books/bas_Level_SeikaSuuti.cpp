/*
 * Builds the levelling results as coded text records and writes them in one go.
 * levellingNumericLines reads the known points, the results and the attributes, then emits the
 * head records, optionally the known points, then the other result points. Both kinds of point
 * pass through FindLevelAttributes and pointLine, so their records share one layout.
 */
#include "control/books/bas_Level_SeikaSuuti.h"

#include "calc/fun_Dbl_Format2.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdio>

namespace zv::control::bas_Level_成果数値 {

PointAttributes FindLevelAttributes(const control::LevelAttributes& file, const std::string& name)
{
    // Both sides are trimmed, so padding in either file does not matter; the first matching record
    // wins.
    const std::string wanted = text::trimmed(name);
    for (const auto& r : file.records) {
        if (text::trimmed(r.name) != wanted)
            continue;
        PointAttributes a;
        a.grade = r.grade.substr(0, 2);
        a.X = r.X;
        a.Y = r.Y;
        // The system is given as soon as one of the two coordinates is present.
        if (!(a.X.empty() && a.Y.empty()))
            a.area = file.areaText;
        return a;
    }
    return {};
}

namespace {

// The width is a minimum filled with zeros: digits(7, 3) gives "007".
std::string digits(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::string pointLine(const std::string& code, const std::string& name, double height, const PointAttributes& a)
{
    return "S01," + code + "," + text::trimmed(name) + ",,," + a.X + "," + a.Y + "," + a.area + "," +
           text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(height, 9, 4)) + "," + a.grade + ",";
}

}  // namespace

std::vector<std::string> levellingNumericLines(const std::filesystem::path& siteFolder,
                                               const LevelNumericOptions& options)
{
    const auto known = readLevelData(siteFolder).knownPoints;
    const auto results = readLevelResults(text::sitePath(siteFolder, kLevelResultFile));
    const auto attributes = readLevelAttributeFile(siteFolder);
    site::gs().AreaNo = static_cast<int16_t>(text::CInt(text::Val(attributes.areaText)));

    std::vector<std::string> lines{"Z00," + options.kind + ",3,02.00,", "Z01," + options.businessName + ",",
                                   "Z03," + std::to_string(options.year) + "年度平均成果,", "S00,"};
    std::vector<std::string> written;
    for (size_t i = 0; i < known.size(); ++i) {
        // Noted even when the known points are not written, so that the loop over the results
        // still leaves them out.
        written.push_back(text::trimmed(known[i].name));
        if (options.knownPoints)
            lines.push_back(pointLine("10000000" + digits(static_cast<int>(i + 1), 3), known[i].name,
                                      known[i].height, FindLevelAttributes(attributes, known[i].name)));
    }
    int next = 0;
    for (const auto& l : results.lines) {
        // Result lines of another kind are passed over.
        if (l.kind != 2)
            continue;
        const std::string name = text::trimmed(l.item1);
        bool seen = false;
        for (const auto& w : written)
            seen = seen || w == name;
        if (seen)
            continue;
        // The counter moves only for a point that is written, so skipped names leave no gap: the
        // first code is "00000" and "000001". Known points have the same 11 characters, "10000000"
        // and "001".
        lines.push_back(pointLine("00000" + digits(++next, 6), name, l.height(), FindLevelAttributes(attributes, name)));
        written.push_back(name);
    }
    lines.emplace_back("S99,");
    return lines;
}

void WriteLevellingNumericData(const std::filesystem::path& siteFolder, const LevelNumericOptions& options)
{
    // The lines are complete before the write starts, so a failing input leaves the old file as it
    // was.
    text::atomicWriteLines(siteFolder / kLevelNumericFile, levellingNumericLines(siteFolder, options));
}

}  // namespace zv::control::bas_Level_成果数値
