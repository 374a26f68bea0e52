#pragma once
// The settings files of the program folder that the start-up check, the current-site
// hand-over and the outside-program openers use: one value a line, CP932, CR LF. A
// reader takes the line as one delimited item (leading blanks skipped, quotes stripped,
// a bare value ends at a comma). A writer writes the value plain, or in quotes when a
// comma or a leading blank would cut it, and replaces the file atomically.
// Every reader returns nothing when its file is missing and throws zv::text::RuntimeError when
// it is damaged (empty: InputPastEnd 62; colour not a number: TypeMismatch 13).
#include <cstdint>
#include <optional>
#include <string>

namespace zv::site {

constexpr const char* DrivePathFileName = "DrivePath.sav";      // site root
constexpr const char* ColorFileName = "Color.sav";              // frame background colour
constexpr const char* MifesPathFileName = "MifesPath.sav";      // report viewer
constexpr const char* AcrobatPathFileName = "AcrobatPath.sav";  // PDF viewer
constexpr const char* ExcelPathFileName = "ExcelPath.sav";      // spreadsheet program
constexpr const char* AutoCADPathFileName = "AutoCADPath.sav";  // CAD program
constexpr const char* AreaFileName = "Area.sav";                // last coordinate system chosen

constexpr int32_t DefaultFormColor = 16761024;   // &HFFC0C0, light blue
constexpr int16_t DefaultAreaNo = 8;

// DrivePath.sav. The site root as stored (a folder path; callers add a missing "/").
std::optional<std::string> readDrivePath();
void writeDrivePath(const std::string& siteRoot);

// Color.sav: a bare decimal 0x00BBGGRR value.
std::optional<int32_t> readColor();
void writeColor(int32_t color);

// MifesPath.sav, AcrobatPath.sav, ExcelPath.sav, AutoCADPath.sav: a program's full path.
std::optional<std::string> readMifesPath();
void writeMifesPath(const std::string& path);
std::optional<std::string> readAcrobatPath();
void writeAcrobatPath(const std::string& path);
std::optional<std::string> readExcelPath();
void writeExcelPath(const std::string& path);
std::optional<std::string> readAutoCADPath();
void writeAutoCADPath(const std::string& path);

// Area.sav (main program): the system of the last confirmed site settings; 8 when the
// file is missing.
int16_t readArea();
void writeArea(int16_t areaNo);

// The folder path with a "/" added when it does not end with one ("" stays "").
std::string withTrailingSlash(const std::string& folder);

}  // namespace zv::site
