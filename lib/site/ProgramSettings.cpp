#include "site/ProgramSettings.h"

#include <filesystem>

#include "site/InstallationSettings.h"
#include "site/ItemParsing.h"
#include "text/Files.h"
#include "text/LegacyText.h"

namespace zv::site {

namespace {

// The one item of a settings file, or nothing when the file is missing.
std::optional<std::string> readItem(const char* name)
{
    const auto file = programFile(name);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    auto reader = text::ItemReader::fromFile(file);
    return reader.item();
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
    const auto item = readItem(ColorFileName);
    if (!item)
        return std::nullopt;
    return itemToLong(*item);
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
    const auto item = readItem(AreaFileName);
    if (!item)
        return DefaultAreaNo;
    return itemToInt(*item);
}

void writeArea(int16_t areaNo) { writeValue(AreaFileName, std::to_string(areaNo)); }

}  // namespace zv::site
