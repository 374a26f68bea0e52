#pragma once
// The sedimentation volume of a river reach since an earlier survey. Section by section
// the space between the bed and a fixed reference elevation is measured now (the river
// section results) and taken from the previous survey (SedimentvolData.dat); both become
// volumes between neighbouring sections by the average end area method, and their
// difference is the deposition (+) or erosion (-). The results go to the comma-separated
// table "Sedimentvol.csv" for the spreadsheet program: pages of a six-line header block
// and at most 25 rows, every line 18 fields ending with a comma.
//
// Method: the average end area rule V = (A1 + A2) / 2 L between neighbouring sections,
// each mean rounded as the book prints it before it is multiplied. Validity: exact for a
// prism (equal sections); for sections of unlike size it gives more than the prismoidal
// volume, by L (sqrt A1 - sqrt A2)^2 / 6 for similar sections, so sections are taken
// close enough that their areas differ little. Accuracy: that of the rule and the
// printed rounding. Units: metres, m^2, m^3.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::text {
class TextWriter;
}

namespace zv::hydraulics::bas_SedimentvolKeisan {

inline constexpr const char* kResultFile = "Sedimentvol.csv";
inline constexpr int kRowsPerPage = 25;

enum RowKind { FirstSection = 1, FollowingSection = 2, TotalRow = 3 };

// An era year and month typed as year + month / 100 as printed in the header: " 1年 5月"
// for 1.05 (each part right-aligned in two columns, a longer one cut to its first two);
// eight blanks for a value below 0.0001.
std::string MonthText(double yearMonth);

// One row of the table.
struct Row {
    int kind = FirstSection;
    std::string name;
    double reference = 0;
    double leftPile = 0, rightPile = 0;
    double lowestPrevious = 0, lowestCurrent = 0;
    double meanBedPrevious = 0, meanBedCurrent = 0;
    double width = 0;
    double areaPrevious = 0, areaCurrent = 0;
    double meanAreaPrevious = 0, meanAreaCurrent = 0;
    int32_t distance = 0;
    int32_t volumePrevious = 0, volumeCurrent = 0;
    int32_t difference = 0;
};

// Writes the pages of the table, counting header blocks and the rows since the last.
class ResultTable {
public:
    explicit ResultTable(text::TextWriter& out) : out_(out) {}
    // The six header lines; the names go into line 2 as they are.
    void PrintPageHeader(const std::string& suikei, const std::string& sisen, const std::string& previousMonth,
                         const std::string& currentMonth);
    void PrintRow(int usePrevious, const Row& row);

    int PageCount = 0;
    int PageRowCount = 0;

private:
    text::TextWriter& out_;
    std::string previousMonth_, currentMonth_;
};

// The header lines and a row line, as ResultTable writes them.
std::vector<std::string> PageHeaderLines(const std::string& suikei, const std::string& sisen,
                                         const std::string& previousMonth, const std::string& currentMonth);
std::string RowLine(int usePrevious, const Row& row);

// The box that stopped a run (stop icon), lines joined by "\n".
struct Message {
    std::string title;
    std::string text;
};

struct RunResult {
    // The river section results are missing: nothing was written (the caller shows the
    // missing-results message of the cross-section calculation).
    bool missingResults = false;
    // A marker that does not match its station, or a station without its two area-range
    // points: no table is written (the one of the run before stays).
    std::optional<Message> stop;
    int PageCount = 0;
    // The comparison flag as the run used it: 0 when the data hold no previous date.
    int usePrevious = 0;
};

// The whole run over the site's files. AbortFlag is 0 at the start and 1 when the run
// stopped. A damaged or short data or results file, or a volume beyond the 32-bit range,
// raises RuntimeError (AbortFlag 1). A run that stops or fails leaves the table of the run
// before as it was.
RunResult Calculate(const std::filesystem::path& siteFolder, int usePrevious, const std::string& suikei,
                    const std::string& sisen, double currentYearMonth);

}  // namespace zv::hydraulics::bas_SedimentvolKeisan
