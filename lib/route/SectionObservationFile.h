#pragma once
// The cross-section observation files ("RoadsectionData.dat", "RoadsectionData_T.dat" and
// their river twins) as the section calculations read them: record lines of a tag and
// its items, walked in order. The layout and the writers are bas_RoadsectionDataFile.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

struct ObservationLine {
    std::size_t lineNo = 0;           // from 1
    std::string text;                 // the line as it stands
    std::string kind;                 // the first item, trimmed: "Tr1", "TrL", "TrE", "End" ...
    std::vector<std::string> items;   // the items after it, trimmed
    // Item `i` (0 = the first after the kind); empty past the last.
    const std::string& item(std::size_t i) const;
};

struct ObservationFile {
    std::string fileName;
    std::vector<ObservationLine> lines;
    // Item `i` of a line read as a number: blank is 0; anything but a number raises
    // TypeMismatch naming the file and the line.
    double number(const ObservationLine& line, std::size_t i) const;
    // `value`, read from item `i` of `line`, checked as a packed angle (a vertical or a
    // horizontal angle of a shot) before it reaches the angle conversion: 32 768° or more
    // is refused naming the file and the line. The value is returned as it was read.
    double packedAngle(const ObservationLine& line, std::size_t i, double value) const;
    // The error of a file that ends inside a block (InputPastEnd naming the file).
    [[noreturn]] void endedEarly() const;
};

// A separator line: columns 5 to 14 hold ten dashes.
bool isObservationSeparator(std::string_view line);

// How far the lines are checked: the cross-section observation layout (each record's
// items, the end line), or tagged lines of another layout that its reader checks.
enum class ObservationLayout { CrossSection, Tagged };

// The observation file `name` of the site; nothing when it is missing. A line that is
// not text, a record with fewer items than the layout gives it, a name with control
// bytes and (for the cross-section layout) a file without its end line are refused
// naming file and line.
std::optional<ObservationFile> readObservationFile(const std::filesystem::path& siteFolder, std::string_view name,
                                                   ObservationLayout layout = ObservationLayout::CrossSection);

}  // namespace zv::route
