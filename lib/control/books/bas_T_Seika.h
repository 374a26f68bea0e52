#pragma once
// The ruled result-table page shared by the 3rd/4th grade, cadastral, simple-adjustment
// and traverse tables, and their S・T pages: every line these pages print. A writer opens
// the report, decides which rows go where and when a page ends, and calls these; the
// line counter of the page body lives in the `Page` it passes. The body of a ruled page
// ends at line 54.
//
// Reads gs(): AdjustKind, GradeCode and AreaNo (title, datum lines, foot), PageNo (page
// header), GenbaFolder (the site's identity file and comment lines) and ProgramFolder
// (the geoid model's version name in GeoidPath.sav).
//
// Method, validity and accuracy of the figures it computes: the t - T correction and the
// line scale factor by calc/sub_ST_Hosei (on a line of 37 km the direction to 0.01" of the
// geodesic azimuth, plane distance / s the geodesic length to 2 mm); the other values are
// printed as given.
#include "control/files/bas_T_SeikaComment.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zv::text {
class TextWriter;
}

namespace zv::control::bas_T_Seika {

inline constexpr int kBodyLines = 54;

struct Page {
    explicit Page(text::TextWriter& f) : file(f) {}
    text::TextWriter& file;
    int lineCount = 0;
    // Loaded by the page head of a public-survey grade (below 5) for the page foot.
    bas_T_SeikaComment::CommentLines comments{};
    bool withComments = false;
};

// The scale factor printed in the foot of the simple-adjustment table: the line scale
// factor between the smallest and the largest Y of "Kani_XY.sav" (1 in system 0, whose
// file is read no further). Sets gs().AreaNo from the file. Throws RuntimeError.
double ResultScaleFactor(const std::filesystem::path& siteFolder);

void PrintTableHead(Page& page, int year, int month, int day);
void PrintUnitRow(Page& page);
void PrintNameRow(Page& page, std::string_view name);
void PrintRuleRow(Page& page);
void PrintEmptyPointRow(Page& page);
// H of 8888.888 (a height not computed) leaves the height cell blank.
void PrintPointRow(Page& page, std::string_view name, double X, double Y, double H);
void PrintStRow(Page& page, double S, double T);
// Rule and empty point rows while the count is below 54 (an odd start ends at 55).
void FillPage(Page& page);
// Empty point and rule rows up to exactly 54.
void FillPageNoSt(Page& page);
// Reads the site's identity file again (gs().AreaNo and WorkName) and prints the bottom
// rule, the system line(s), the planning body and, for grades below 5, the comments.
void PrintTableFoot(Page& page, double scale);

void PrintStHead(Page& page, int year, int month, int day);
void PrintStPair(Page& page, std::string_view name1, double X1, double Y1, double T1, double S,
                 std::string_view name2, double X2, double Y2, double T2, double k);
void PrintStRule(Page& page);
void PrintStEmptyRow(Page& page);
void PrintStFoot(Page& page);

}  // namespace zv::control::bas_T_Seika
