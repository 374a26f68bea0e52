#include "site/ProgramSettings.h"

#include "site/InstallationSettings.h"
#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <filesystem>

namespace zv::site {

namespace {

// The one item of a settings file (the first of its first line, as a file written by
// hand is read), or nothing when the file is missing. An empty file is refused naming it.
std::optional<std::string> readItem(const char* name)
{
    const auto file = programFile(name);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    auto rows = text::RowReader::fromFile(file);
    if (rows.empty())
        throw rows.emptyFile();
    return rows.row().raw(0);
}

// The number of a settings file, as readItem reads it: refused naming file and line when
// it is empty, no plain number or beyond the integer.
std::optional<long> readNumber(const char* name)
{
    const auto file = programFile(name);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    auto rows = text::RowReader::fromFile(file);
    if (rows.empty())
        throw rows.emptyFile();
    return rows.row(1).longInteger(0);
}

// The value as a line that reads back whole: quoted when a comma, a leading blank or a
// leading quote would change what the reader takes.
std::string valueLine(const std::string& value)
{
    const bool plain = value.find(',') == std::string::npos &&
                       (value.empty() || (value.front() != ' ' && value.front() != '\t' && value.front() != '"'));
    return plain ? value : text::writeItems({value});
}

void writeValue(const char* name, const std::string& value)
{
    text::atomicWriteLines(programFile(name), {valueLine(value)});
}

}  // namespace

std::string withTrailingSlash(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

std::optional<std::string> readDrivePath() { return readItem(DrivePathFileName); }
void writeDrivePath(const std::string& siteRoot) { writeValue(DrivePathFileName, siteRoot); }

std::optional<int32_t> readColor()
{
    const auto value = readNumber(ColorFileName);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

void writeColor(int32_t color) { writeValue(ColorFileName, std::to_string(color)); }

std::optional<std::string> readMifesPath() { return readItem(MifesPathFileName); }
void writeMifesPath(const std::string& path) { writeValue(MifesPathFileName, path); }
std::optional<std::string> readAcrobatPath() { return readItem(AcrobatPathFileName); }
void writeAcrobatPath(const std::string& path) { writeValue(AcrobatPathFileName, path); }
std::optional<std::string> readExcelPath() { return readItem(ExcelPathFileName); }
void writeExcelPath(const std::string& path) { writeValue(ExcelPathFileName, path); }
std::optional<std::string> readAutoCADPath() { return readItem(AutoCADPathFileName); }
void writeAutoCADPath(const std::string& path) { writeValue(AutoCADPathFileName, path); }

int16_t readArea()
{
    if (!std::filesystem::exists(programFile(AreaFileName)))
        return DefaultAreaNo;
    auto rows = text::RowReader::fromFile(programFile(AreaFileName));
    if (rows.empty())
        throw rows.emptyFile();
    return static_cast<int16_t>(rows.row(1).integer(0));
}

void writeArea(int16_t areaNo) { writeValue(AreaFileName, std::to_string(areaNo)); }

}  // namespace zv::site
