#include "control/files/StDataFile.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cstdio>

namespace zv::control {

namespace {

std::string stNumber(int number)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", number);
    return buf;
}

}  // namespace

std::vector<std::string> stDataHeadLines(std::string_view workName)
{
    return {"      ※※  ３・４級基準点成果表(Ｓ・Ｔデータ）作成  ※※   [ GenmituSeika_Data.dat ]",
            "作業名 ： " + std::string(workName), "    1,"};
}

std::string stStationLine(int number, std::string_view name)
{
    return stNumber(number) + ", " + text::fun_Str_Format::Str_Format(name, 10, 0) + ",";
}

std::string stBreakLine(int number) { return stNumber(number) + ",           ,"; }

std::string stEndLine(int number) { return stNumber(number) + ",,** DATA END **"; }

std::vector<std::string> stWriteLines(const std::vector<std::string>& names, int firstNumber, int& nextNumber)
{
    auto at = [&](size_t i) { return i < names.size() ? text::trimmed(names[i]) : std::string(); };
    std::vector<std::string> lines;
    int number = firstNumber;
    for (size_t i = 1; i <= static_cast<size_t>(kStEntryRows); ++i) {
        if (at(i).empty() && at(i + 1).empty()) {
            lines.push_back(stBreakLine(number++));
            break;
        }
        // A blank position inside the list is a route break in the same shape.
        lines.push_back(at(i).empty() ? stBreakLine(number) : stStationLine(number, at(i)));
        ++number;
    }
    nextNumber = number;
    return lines;
}

void appendStDataLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    text::TextWriter f(text::sitePath(siteFolder, kStDataFile), text::TextWriter::Mode::Append);
    for (const auto& l : lines)
        f.line(l);
    f.close();
}

std::vector<std::string> readStNames(const std::filesystem::path& siteFolder)
{
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kStDataFile));
    for (int i = 0; i < 3; ++i)
        rows.wholeLine("見出し");
    std::vector<std::string> names;
    bool lastBlank = true;   // a blank before any name ends nothing but starts no route
    // The second item of each line is the name; a blank name ends a route and two in a row
    // (a break line and the end line) end the data, so a file that ends before them has
    // lost its last names.
    for (;;) {
        // An empty line holds a blank name, as it always has.
        const bool empty = !rows.atEnd() && text::trimmed(rows.peek()).empty();
        const std::string name = empty ? (rows.wholeLine(), std::string()) : rows.row(2, "Ｓ・Ｔデータ").name(1);
        if (name.empty()) {
            if (lastBlank)
                return names;
            names.emplace_back();
            lastBlank = true;
            continue;
        }
        names.push_back(name);
        lastBlank = false;
    }
}

std::vector<std::vector<std::string>> stRoutes(const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> routes;
    bool open = false;
    for (const auto& n : names) {
        if (n.empty()) {
            open = false;
            continue;
        }
        if (!open)
            routes.emplace_back();
        routes.back().push_back(n);
        open = true;
    }
    return routes;
}

}  // namespace zv::control
