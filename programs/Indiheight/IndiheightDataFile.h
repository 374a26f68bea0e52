#pragma once
// The observation file of the indirect levelling program, IndiheightData.dat: a banner,
// the work-name line, then route blocks (route-start line, header row, weather row,
// column-title row, the face-left/face-right rows of the forward and the return run with
// a blank row line between set-ups, and a closing blank row line), and one end line.
// Every row is a line number right-aligned in 5 characters followed by comma-closed
// fields. The line makers here are the one layout of the entry window, the field-book
// conversion and the calculation's test fixtures; DataReader is the calculation's reader.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::indiheight {

inline constexpr const char* kDataFile = "IndiheightData.dat";

// The text cut to, or filled with blanks on the right to, n characters (a full-width
// character is one character here): the way point names are compared and printed.
std::string fitChars(std::string_view text, int n);
// The name as a 10-character field.
inline std::string field10(std::string_view name) { return fitChars(name, 10); }

// The work name of a work-name line: the text from its 7th character on, trimmed.
std::string workNameOf(std::string_view line);

// Lines of the file.
std::string bannerLine();
std::string workNameLine(std::string_view workName);
// The line number followed by `commas` commas (the entry window writes 7, the field-book
// conversion 9).
std::string routeStartLine(int lineNo, int commas);
std::string headerRow(int lineNo, std::string_view route, std::string_view date, std::string_view model,
                      std::string_view instrumentNo, std::string_view observer);
std::string weatherRow(int lineNo, std::string_view weather, std::string_view wind, std::string_view temperature,
                       std::string_view pressure, std::string_view ppm);
std::string columnTitleRow(int lineNo);
// The numbers as the grid shows them (plain decimal text), each right-aligned in 10.
std::string observationRow(int lineNo, std::string_view instrument, std::string_view target, std::string_view horizontal,
                           std::string_view vertical, std::string_view targetHeight, std::string_view distance);
std::string blankRowLine(int lineNo);
// The rows as the field-book conversion writes them: the model and the observer in 10
// display columns, the temperature with " ℃", the pressure with its unit cut to 10
// characters, the instrument point in 10 characters (so a row with a double-byte name is
// longer than the entry window's), the target in 10 display columns; the angle and
// distance texts trimmed and right-aligned in 10.
std::string convertedHeaderRow(int lineNo, std::string_view route, std::string_view date, std::string_view model,
                               std::string_view instrumentNo, std::string_view observer);
std::string convertedWeatherRow(int lineNo, std::string_view weather, std::string_view wind,
                                std::string_view temperature, int pressureUnit, std::string_view pressure,
                                std::string_view ppm);
std::string convertedObservationRow(int lineNo, std::string_view instrument, std::string_view target,
                                    std::string_view horizontal, std::string_view vertical, std::string_view targetHeight,
                                    std::string_view distance);
std::string endLine(int lineNo);
bool isEndLine(std::string_view line);

struct RouteHeader {
    std::string route, date, model, instrumentNo, observer;  // as read (blanks around removed)
};
struct Weather {
    std::string weather, wind, temperature, pressure, ppm;
};
// One face of a target: the names trimmed, the angles packed degrees-minutes-seconds.
struct ObservationRow {
    std::string instrument, target;
    double horizontal = 0, vertical = 0, targetHeight = 0, distance = 0;
    // An observation row with nothing observed: no instrument, no vertical angle and no
    // slope distance.
    bool isBlankRow() const;
};

// Reads the file line by line in the order the calculation needs it. A missing file
// raises FileNotFound; reading past the last line is refused (TypeMismatch) naming the
// file's last line; a row with too few or too many fields (a name with a comma) or a
// numeric field that is no number raises TypeMismatch naming the line, as do an
// instrument or target name holding a comma the file quotes and a horizontal or vertical
// angle of 32 768° or more, which the angle conversion cannot hold.
// Empty lines at the very end of the file (a hand edit's trailing line breaks) are not
// part of it.
class DataReader {
public:
    explicit DataReader(const std::filesystem::path& file);
    // Lines given directly (tests of the reader's rules).
    explicit DataReader(std::vector<std::string> lines);

    bool atEnd() const { return next_ >= lines_.size(); }
    // The 1-based number of the line read last.
    size_t lineNumber() const { return next_; }
    std::string line();
    RouteHeader header();
    Weather weather();
    ObservationRow observation();

private:
    std::vector<std::string> items(size_t count);
    double number(const std::string& item) const;
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

}  // namespace zv::indiheight
