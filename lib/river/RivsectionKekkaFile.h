#pragma once
// Reading the section result file "RivsectionKekka.sav" of the river cross-section
// calculation, station by station. Line 1 is the river name; each station is a header
// line (name, added distance, left and right pile heights, a fourth number, survey date),
// point lines of three items (code, distance, elevation; blank numbers read as 0) and the
// end line of code 99; the file ends with a line whose first item is empty
// (",,,,,,,,,** END **"). Lines may end CR LF or LF. A line that cannot be read raises
// RuntimeError naming the file and the line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::river {

inline constexpr const char* kSectionResultFile = "RivsectionKekka.sav";

struct SectionStationHeader {
    std::string name;               // blanks at either end removed
    double addedDistance = 0;
    double leftPileHeight = 0;
    double rightPileHeight = 0;
    double fourth = 0;
    std::string surveyDate;         // blanks at either end removed
    int line = 0;                   // line number in the file (from 1)
};

struct SectionPointLine {
    std::string code;               // blanks at either end removed; compared as text
    double distance = 0;
    double elevation = 0;
    int line = 0;
};

class SectionResultReader {
public:
    // Reads the site's file (found whatever the case of its name) and its river-name
    // line. RuntimeError FileNotFound when it is missing. `fileName` names another file of
    // the same layout (the pitch-divided sections). `pointNumbersRequired`: a file whose
    // writer gives every point both numbers (the sounding results), so that a point line
    // with one blank is a line cut short and refused; the section results leave a number
    // blank where none was read, which reads 0.
    explicit SectionResultReader(const std::filesystem::path& siteFolder,
                                 std::string_view fileName = kSectionResultFile, bool pointNumbersRequired = false);

    const std::string& riverName() const { return riverName_; }

    // The next station's header, or nothing at the file's end line. The file ending
    // before its end line, or a header that is not six items with numbers in the
    // middle four, raises RuntimeError.
    std::optional<SectionStationHeader> nextHeader();
    // The next point line of the station `station` (named in the error). Running out of
    // lines, a line of other than three items, or a distance or elevation that is not
    // a number raises RuntimeError.
    SectionPointLine nextPoint(std::string_view station);

    // The number of the last line read (from 1).
    int lineNumber() const { return static_cast<int>(next_); }
    // The last line read, as it stands (for copies that keep a line's text).
    const std::string& lastLine() const { return lines_[next_ - 1]; }

private:
    const std::string& takeLine(std::string_view station);

    std::string lineError(int line, std::string_view what) const;

    std::vector<std::string> lines_;
    size_t next_ = 0;               // index of the next line to read
    std::string riverName_;
    std::string fileName_;          // named in the messages of unreadable lines
    bool pointNumbersRequired_ = false;
};

// The comma-separated items of a line, a comma at its end followed by one more, empty,
// item ("99,   ," is three items), as the river files are read.
std::vector<std::string> commaItems(std::string_view line);

// The message of an unreadable line of the section result file.
std::string sectionResultLineError(int line, std::string_view what);

}  // namespace zv::river
