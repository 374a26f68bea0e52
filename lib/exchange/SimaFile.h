#pragma once
// The SIMA exchange file of points and parcels: CP932 text, CR LF, records of a three-
// character code followed by comma-led fields and a trailing comma ("A00,"); the parcel
// start D00 alone ends with its last field. Blocks open with a code ending in "00", hold
// "01" records and close with "99"; Z00 lines are comments.
//
// Written by the main program as: title "Z00,／ Zorvatrine <kind> Sima_Format ／,",
// "Z01,02,", "G00,<kind code>,<name>,", then the point block (system comment, "A00,",
// one 70-byte A01 line per registered point, "A99,") and the parcel block ("Z00,／ 画地
// データ ／," and the parcels and routes of the site's parcel file, renumbered from 1).
//
// Read a record a line, the line split into the delimited items of text/LegacyText: a
// line whose first item is a known code takes its fields from the items after it; any
// other line is passed over, so comments and other kinds of records have no effect.
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::exchange {

constexpr const char* SimaPointKind = "座標・画地";
constexpr const char* SimaPointKindCode = "01";

// The three header lines of every SIMA file the main program writes.
std::vector<std::string> simaHeaderLines(std::string_view kind, std::string_view kindCode, std::string_view name);
// "Z00,／ 第 <system> 系座標データ ／,"
std::string simaSystemComment(int areaNo);
// The A01 line of a point: exactly 70 bytes (number 5-9, name 12-26, X 28-42, Y 44-58,
// H 60-69, 3 decimals each).
std::string simaPointLine(int32_t number, const site::TrvRecord& record);
// An A01 line in the widths a file asks for: the number right-aligned, the name
// left-aligned (cut after its last whole character), X, Y and H with `decimals`
// decimals, each field led by `lead` after its comma and the line closed by a comma. A
// number or name width of 0 writes that field as it stands, without blanks; a point
// without a height may leave H as `h` blanks.
struct SimaPointWidths {
    int number = 5, name = 15, xy = 15, h = 10;
    const char* nameLead = " ";   // what stands between the number's comma and the name
    int decimals = 3;
    bool blankHeight = false;
};
std::string simaPointLine(int32_t number, std::string_view name, double X, double Y, double H, const SimaPointWidths& w);

// Number of fields after a known code; -1 for any other item.
int simaFieldsAfterCode(std::string_view code);

struct SimaRecord {
    std::string code;
    std::vector<std::string> fields;          // as read (bare items lose their blanks)
    const std::string& field(size_t i) const { return fields.at(i - 1); }   // 1-based
    // Field i as a plain number, 0 when it is blank or missing (an optional field); one
    // that is not a plain finite number is refused naming the file and line.
    double number(size_t i) const;
    // Field i as a point number: its leading number, halves to even, 0 when blank; one
    // beyond 32 bits or not finite is refused naming the file and line.
    int32_t pointNumber(size_t i) const;
    // The record's line as read, for the refusals (the code is item 0).
    text::LineItems row{"", "", 0};
};

// Reads the records one after the other, each from its own line, so that a short line
// never takes the next line's code for a field: fields missing at the end of a line are
// blank (an A01 line without its height reads as height 0) and surplus items are passed
// over. Lines end in CR LF, LF or CR, the last with or without its line break. Files from
// other tools may be UTF-8, with or without a byte-order mark: such a file is read as
// UTF-8. Every refusal names the file and line (RuntimeError TypeMismatch, 13): a line
// that is not text, an A01 line without its X or Y, a number that is not one, a point or
// parcel record holding a character that CP932, and so the point and parcel files, cannot
// store, and a file that ends inside a parcel (D00 without its D99) or a route (F00
// without its F99). A point block (A00) without its A99 ends with the file, unless its
// last A01 line holds fewer items than another or alone lacks the comma that closes a
// record (the file was cut inside it).
class SimaReader {
public:
    // Throws RuntimeError FileNotFound (53) when the file is missing, PathFileAccess (75)
    // when a folder, FIFO or device stands in its place.
    static SimaReader fromFile(const std::filesystem::path& file);
    static SimaReader fromText(std::string_view utf8, std::string_view fileName = "SIMA");
    bool next(SimaRecord& record);
    // The refusal of a file that ends inside a block its caller keeps track of (the
    // profile or section block of a route file), naming the file's last line.
    text::RuntimeError endsInside(std::string_view what) const { return rows_.endsInside(what); }
    // Once next has returned false: the file ended inside its point block (A00 without A99).
    bool pointsEndWithFile() const { return pointsEndWithFile_; }

private:
    explicit SimaReader(text::RowReader rows);
    text::RowReader rows_;
    std::string openBlock_;   // the code that closes the block being read
    bool pointsEndWithFile_ = false;
    // The items of the longest A01 line; the A01 lines without their closing comma;
    // whether the last record is an A01 line that does not stand whole beside the others.
    std::size_t pointItems_ = 0, openPoints_ = 0;
    bool lastPointCut_ = false;
};

// What a SIMA file offers for import.
struct SimaScan {
    int32_t firstNo = 0;       // lowest A01 number (0 when there is none)
    int32_t lastNo = 0;        // highest A01 number
    int32_t pointCount = 0;    // A01 records
    int parcelCount = 0;       // D00 and F00 records
    bool badPoint = false;     // stopped at a B01 whose number is 0 or less
    std::string badName;       // the parcel or route that holds it
};
// Throws RuntimeError FileNotFound when the file is missing.
SimaScan scanSimaFile(const std::filesystem::path& file);

// The parcel block of the export, from the site's parcel file (which may be missing):
// its lines, and the number of parcels and routes they hold. A parcel file that cannot be
// read, or that ends inside a parcel or route before its D99 or F99, is refused naming
// its last line.
struct SimaParcelBlock {
    std::vector<std::string> lines;
    int parcelCount = 0;
};
SimaParcelBlock simaParcelBlock(const std::filesystem::path& parcelFile);

struct SimaExport {
    bool points = true;
    bool parcels = false;
    int32_t first = 0, last = 0;     // point range
    std::string workName;            // trimmed into the G00 line
    int areaNo = 0;
};
struct SimaExportResult {
    int32_t pointsWritten = 0;
    int parcelsWritten = 0;
};
// Writes the file `target` (replacing it whole) from the open point file and the parcel
// file. `progress` is called once per record read and once per parcel or route.
SimaExportResult exportSima(const std::filesystem::path& target, site::TrvFile& points,
                            const std::filesystem::path& parcelFile, const SimaExport& options,
                            const std::function<void()>& progress = {});

struct SimaImport {
    bool points = true;
    bool parcels = false;
    int32_t first = 0, last = 0;     // A01 numbers taken
    int32_t start = 1;               // number of the first point written
    int32_t pointCount = 0;          // A01 records of the range: names are matched among
                                     // start .. start + pointCount (0: among 1 .. last number)
    bool parcelFileReady = true;     // false: the parcel file gets its two title lines first
    std::string workName;
};
struct SimaImportResult {
    int32_t lastWritten = 0;                  // number of the last point written (start - 1 when none)
    int32_t lastNo = 0;                       // the point file's last number afterwards
    int parcelsWritten = 0;
    std::vector<std::string> unmatchedNames;  // boundary names without a point; their parcels were not written
    bool stoppedAtCapacity = false;
    int32_t pointsRead = 0;                   // A01 records of the range written
    bool pointsEndWithFile = false;           // the point block had no A99 (see SimaReader)
};
// Reads `source` into the open point file and appends its parcels to `parcelFile`.
// Points take the numbers start, start + 1, ... in file order, each name the trimmed SIMA
// name (or its number text when blank), coordinates rounded to 6 decimals, code 0; the
// last number is raised with every point written, so points written before an error stay
// counted. Reading stops where the next number would reach the capacity. A boundary
// point is matched by name among the imported points (or, importing parcels alone or
// without points, among all registered points), the last match winning; a parcel with a
// name that matches no point is left out and its names reported. Throws RuntimeError;
// a data error of the file (see SimaReader) is raised before anything is written.
SimaImportResult importSima(const std::filesystem::path& source, site::TrvFile& points,
                            const std::filesystem::path& parcelFile, const SimaImport& options,
                            const std::function<void()>& progress = {});

}  // namespace zv::exchange
