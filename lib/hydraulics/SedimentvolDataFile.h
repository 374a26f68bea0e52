#pragma once
// The previous-survey data of the sedimentation volume, "SedimentvolData.dat": five
// header lines (banner, work name, river name, the previous survey's era year and month
// as "前回測量年月=, 1.05", column heading), then one line per distance marker:
//   number (5, right), ", ", name (10 columns, left), the reference elevation, lowest
//   bed, mean bed and area as shown in the entry grid (10 columns each, right), each
//   field followed by a comma.
// No end line. The user corrects the file in the viewer, so marker lines are read by
// their commas, not by their columns.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::hydraulics {

inline constexpr const char* kSedimentvolDataFile = "SedimentvolData.dat";

// A grid row as the entry window shows it.
struct SedimentvolCells {
    std::string name;
    std::string reference;   // 基準標高
    std::string lowestBed;   // 最深河床高
    std::string meanBed;     // 平均河床高
    std::string area;        // 断面積
};

// The five header lines; the year/month value in 5 columns with 2 decimals after the
// "=," (a wider value is written whole).
std::vector<std::string> sedimentvolDataHeader(const std::string& workName, const std::string& riverName,
                                               double previousYearMonth);
// The marker line `number` (from 1). A cell its 10 columns would cut into another number
// is refused naming the marker and the field.
std::string formatSedimentvolRow(int number, const SedimentvolCells& cells);

// Appends the header and the rows up to the first row without a name to the site's
// file (which the step panel has removed before a new entry), all at once.
void appendSedimentvolData(const std::filesystem::path& siteFolder, const std::string& workName,
                           const std::string& riverName, double previousYearMonth,
                           const std::vector<SedimentvolCells>& rows);

// A marker line as the calculation reads it.
struct SedimentvolMarker {
    int number = 0;
    std::string name;        // as written, blanks kept
    double reference = 0;
    double lowestBed = 0;    // 0 unless the previous survey is read
    double meanBed = 0;
    double area = 0;
    int line = 0;            // line number in the file (from 1)
};

// Reads the site's file header on construction and its marker lines one at a time, so
// that lines beyond the last station are never looked at. FileNotFound when the file is
// missing; fewer than five header lines, a year/month that is not a number, a marker
// line of other than six fields (and the trailing empty one) or a field that is not a
// number where one is read raise RuntimeError naming the line.
class SedimentvolDataReader {
public:
    explicit SedimentvolDataReader(const std::filesystem::path& siteFolder);

    // Line 3 from its seventh character on, trimmed: the river (tributary) name.
    const std::string& riverName() const { return riverName_; }
    double previousYearMonth() const { return previous_; }

    // The next marker line; with `withPrevious` false its last three fields are read as
    // texts and dropped (left 0). Running out of lines raises InputPastEnd. Blank lines
    // are passed over.
    SedimentvolMarker next(bool withPrevious);

private:
    std::vector<std::string> lines_;
    size_t next_ = 5;
    std::string riverName_;
    double previous_ = 0;
};

// The river name of line 3 alone (the calculation window's tributary box). FileNotFound
// when the file is missing; fewer than three lines raise RuntimeError naming the line.
std::string readSedimentvolRiverName(const std::filesystem::path& siteFolder);

}  // namespace zv::hydraulics
