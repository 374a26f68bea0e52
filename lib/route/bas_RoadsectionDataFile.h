#pragma once
// The cross-section observation files of river and route surveys: the converted files
// "RivsectionData.dat" / "RoadsectionData.dat" written from a raw field book, and the
// lines of the hand-typed twins "RivsectionData_T.dat" / "RoadsectionData_T.dat". Every
// file has three header lines (title, work name, river or route name), station blocks
// opened by a separator line ("TrE", "LeE" or "XyE", a comma and dashes), one more
// separator and the end line. Record lines are a three-letter tag, a comma and fixed
// fields; the calculations take the comma-separated items in order. No window here: the
// calling dialog shows the list lines and the message this returns.
#include "fieldbook/SectionFieldBook.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route::bas_RoadsectionDataFile {

inline constexpr const char* kRiverFile = "RivsectionData.dat";
inline constexpr const char* kRouteFile = "RoadsectionData.dat";
inline constexpr const char* kRiverHandFile = "RivsectionData_T.dat";
inline constexpr const char* kRouteHandFile = "RoadsectionData_T.dat";
inline constexpr const char* kEndLine = "End,,,,,,,,*** DATA END ***";
inline constexpr const char* kErrorTitle = "観測データファイル作成";

// Survey kind 1 is the route survey, any other the river survey.
inline bool isRoute(int surveyKind) { return surveyKind == 1; }
// The converted and the hand-typed file of a kind.
std::string convertedFileName(int surveyKind);
std::string handFileName(int surveyKind);
// The raw field-book file the conversion reads for a kind and model ("" outside the list).
std::string rawFileName(int surveyKind, std::string_view model);

// A separator line: the tag, a comma and `dashes` dashes.
std::string separator(std::string_view tag, int dashes);

// The lines of a conversion, with the module state the field-book records drive.
class SectionFileWriter {
public:
    explicit SectionFileWriter(int surveyKind) : route_(isRoute(surveyKind)) {}

    std::vector<std::string> lines;       // the observation file
    std::vector<std::string> listLines;   // the progress list

    void WriteHeaderLines(const std::string& workName, const std::string& routeName);
    // A new station (13 characters compared) opens a block; every header closes the
    // current instrument setup.
    void WriteStationHeader(const fieldbook::SectionFieldValues& v);
    // The shot under its side tag; a tag other than the last one opens a setup first.
    void WriteShot(const fieldbook::SectionShot& s);
    void WriteInstrumentLines(const std::string& instrumentPoint, double instrumentHeight, const std::string& code);
    void WriteEnd();

private:
    bool route_;
    std::string lastStation_ = "**********";
    std::string sideTag_;       // tag of the current shot
    std::string lastSideTag_;   // tag of the last shot written; cleared by a station header
};

struct ConversionResult {
    bool ok = false;
    std::string errorMessage;             // the data-error box text ("" when ok)
    std::vector<std::string> listLines;   // lines for the result list
};

// Converts the raw field book of `model` into the converted file of the kind, replacing
// it whole once the book has been read to its end. A data error (a missing or damaged
// book, a model without a reader) leaves the old file as it was, and the list names the
// station it stopped at. A file that cannot be written raises RuntimeError, the old file
// as it was.
ConversionResult ConvertFieldBook(const std::filesystem::path& siteFolder, int surveyKind, const std::string& model,
                                  const std::string& workName, const std::string& routeName);

// ---- Hand-typed files ----------------------------------------------------------------

// Title, work-name and name lines of a hand-typed file, and the "TrE" separator after them.
std::vector<std::string> handHeaderLines(int surveyKind, const std::string& workName, const std::string& routeName);

// Header lines of a hand-typed block.
struct HandConditions {
    std::string station, date, model, number, observer, weather, wind, temperature, pressure, unit, ppm;
};
std::string handTr1(std::string_view tag, const HandConditions& c);
std::string handTr2(const HandConditions& c);
std::string handLe2(const HandConditions& c);
std::string handXy1(const HandConditions& c);
std::string handTr4(const std::string& instrumentPoint, const std::string& instrumentHeight, const std::string& pileHeight);
// A row of a hand-typed block: tag and the five cells as the grid shows them.
std::string handRow(std::string_view tag, const std::string (&cells)[5]);

// The work name and the river or route name of a hand-typed file: its second and third
// lines from their seventh character. RuntimeError when the file is missing or holds
// fewer than three lines.
struct HandFileHeader {
    std::string workName, routeName;
};
HandFileHeader readHandHeader(const std::filesystem::path& file);

// Cuts the file before its first line whose first three characters are "End"; nothing
// when the file is missing. The file is replaced whole.
void CutAtEndLine(const std::filesystem::path& file);

}  // namespace zv::route::bas_RoadsectionDataFile
