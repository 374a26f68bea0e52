#pragma once
// The S・T data of the ruled 3rd/4th grade result tables, "GenmituSeika_Data.dat": the
// points of each route in order, between which the tables print side length S and
// direction angle T. Three head lines (banner, "作業名 ： " and the work name, "    1,"),
// then numbered lines whose second item is a station name, or blank where a route ends;
// the last line is the end line ",,** DATA END **". The entry window appends route blocks
// write after write and the end line when it closes; the one reader and writer of the file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kStDataFile = "GenmituSeika_Data.dat";
// The positions of one entry session (the station list holds 300 names and a break).
inline constexpr int kStEntryRows = 300;

std::vector<std::string> stDataHeadLines(std::string_view workName);
// Number right-aligned in 5 columns, ", ", the name in 10 display columns, ",".
std::string stStationLine(int number, std::string_view name);
// Number, a comma, 11 blanks and a comma: the end of a route.
std::string stBreakLine(int number);
std::string stEndLine(int number);

// The lines of one write of the entry list `names` (positions 1 .. 300 of the station
// list; index 0 unused): a station line per position until the first position whose
// trimmed name and the next one's are both blank, which gives the break line. Numbers
// start at `firstNumber`; `nextNumber` is set to the number after the last line.
std::vector<std::string> stWriteLines(const std::vector<std::string>& names, int firstNumber, int& nextNumber);

// Appends `lines` to the file (creating it). Throws RuntimeError.
void appendStDataLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// The names after the head lines, trimmed, a blank one for each route end, up to the end
// of the data: two blank names in a row (a break line and the end line). Throws
// RuntimeError FileNotFound when the file is missing; a file that ends before them (cut
// short or edited without its end line) and a line cut before its name are refused
// naming the file and line.
std::vector<std::string> readStNames(const std::filesystem::path& siteFolder);

// The routes of the names: consecutive non-blank names, each route at least one name.
std::vector<std::vector<std::string>> stRoutes(const std::vector<std::string>& names);

}  // namespace zv::control
