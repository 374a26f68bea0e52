#pragma once
// The two files the Simxform program keeps in the site folder beside the transformed
// points: the report "SimxformHenkan.txt" (the fit, then every transformed point; started
// by each fit, extended by each hand registration and batch run, never made read-only)
// and the coefficient file "SimxformKeisu.sav" (A, B, C, D and the report's page and line
// counter after the fit, for the batch transformation).
//
// The report's pages are counted in lines below the 4-line page head: a page break is a
// line holding only a form feed, then the next page head.
#include "SimxformFit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::simxform {

inline constexpr const char* ReportFileName = "SimxformHenkan.txt";
inline constexpr const char* CoefficientFileName = "SimxformKeisu.sav";
// The value standing for "no height" (and, in a point line, "not a reference pair").
inline constexpr double NoValue = 8888.888;
bool isNoValue(double value);   // within 0.0001

struct ReportPosition {
    int page = 1;      // the number the next page head prints
    int counter = 0;   // lines counted on the current page
};

// One transformed point of the report's section 4.
struct PointLine {
    std::string sourceName;
    double x = 0, y = 0, h = 0;
    std::string newName;
    double X = 0, Y = 0, H = 0;
};

// Writes report lines to an open file and keeps the page position. `headingWithHeights`
// is the form of the transformed-point heading repeated after a page break.
class ReportWriter {
public:
    ReportWriter(text::TextWriter& out, ReportPosition& position, bool headingWithHeights);

    void pageHeader();        // the 4-line head; the counter starts again
    void pageBreak();         // form feed, next page number, head
    void pairHeading();
    void pairLine(const ReferencePair& pair, double vx, double vy, double vs);
    void coefficientSection(const Fit& fit);
    void formulaSection();
    void pointListTitle();
    void pointHeading(bool withHeights);
    void pointLine(const PointLine& point, bool withHeights);

private:
    // Before a pair or point line: a full page is broken and the heading repeated.
    void breakBeforeLine();
    void put(const std::string& line, int counted);

    text::TextWriter& out_;
    ReportPosition& position_;
    bool headingWithHeights_;
};

// The report of a fit: an empty line, page 1, the pairs with their residuals, the
// coefficients, the formulas and the title of the point list; with the coefficient file
// of the fit (its coefficients and the position after the title). Both replace those of
// the fit before together (atomicWriteAll): a failure leaves both as they were. Returns
// the position after the title.
ReportPosition writeFitFiles(const std::filesystem::path& siteFolder, const std::vector<ReferencePair>& pairs,
                             const Fit& fit, bool headingWithHeights);

struct CoefficientFile {
    Coefficients k;
    ReportPosition position;
};
// Rewrites the coefficient file whole: A, B, C, D one a line in the shortest text that
// reads back to the same value, then "page,counter".
void writeCoefficientFile(const std::filesystem::path& siteFolder, const CoefficientFile& file);
// The bytes writeCoefficientFile writes.
std::string coefficientBytes(const CoefficientFile& file);
// Throws RuntimeError FileNotFound when the file is missing, TypeMismatch naming the line
// when a value is not a number or the file ends before its five lines, Overflow when a
// page or counter is out of range.
CoefficientFile readCoefficientFile(const std::filesystem::path& siteFolder);

}  // namespace zv::simxform
