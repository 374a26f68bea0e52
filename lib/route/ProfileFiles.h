#pragma once
// The files of the longitudinal surveys: the total-station observation file
// "IndiprofileData.dat", its known points "TS_JyuKititenData.dat", the route levelling
// data "RoadprofileData.dat" (appended by the levelling entry, read by the direct
// computation), the hand-typed results table "RoadprofileSeikaData.dat", and the result
// files "IndiprofileKekka.sav", "RoadprofileKekka.sav" and "JyudanKekka.sav". Each has its one
// reader and writer here; the computations (bas_IndiprofileKeisan, bas_RoadprofileKeisan)
// and the ruled table (bas_JyudanWakuSeika) go through them.
#include "text/RuntimeError.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

constexpr const char* kIndiprofileDataFile = "IndiprofileData.dat";
constexpr const char* kKnownPointFile = "TS_JyuKititenData.dat";
constexpr const char* kRoadprofileDataFile = "RoadprofileData.dat";
constexpr const char* kIndiprofileKekkaFile = "IndiprofileKekka.sav";
constexpr const char* kRoadprofileKekkaFile = "RoadprofileKekka.sav";
constexpr const char* kJyudanKekkaFile = "JyudanKekka.sav";

// ---- Text helpers of these layouts --------------------------------------------------------

// `count` characters (not bytes) of a UTF-8 text from the 1-based character `first`.
std::string characters(std::string_view utf8, int first, int count);
// The text cut to `count` characters and padded with blanks to that many.
std::string fitCharacters(std::string_view utf8, int count);
// The text of a header line from its 7th character, trimmed ("作業名 ： " and "路線名 ： "
// take six).
std::string headerText(std::string_view line);
// A name as the computations compare it: trimmed, then cut or padded to 10 CP932 bytes.
std::string name10(std::string_view name);
// A number as it is kept: magnitude below 0.0001 counts as absent.
inline bool present(double value) { return value >= 0.0001 || value <= -0.0001; }

// ---- IndiprofileData.dat ------------------------------------------------------------------

constexpr const char* kIndiprofileBanner =
    "       ※※  間接縦断測量 データ作成  ※※          [ IndiprofileData.dat ]";
// The end line from its sixth character; the line number fills the first five.
constexpr const char* kIndiprofileEndTail = ",,,,,,,,,,,,,,,*** DATA END ***,";

struct IndiObservation {
    std::string station;     // instrument point (器械点), trimmed
    std::string target;      // sighted station (視準点), trimmed
    std::string addedText;   // added distance as written, trimmed (blank when none)
    double horizontal = 0;   // packed degrees-minutes-seconds
    double zenith = 0;       // packed degrees-minutes-seconds
    double targetHeight = 0;
    double slope = 0;
    std::string remark;      // stake height or change-point code, trimmed
    std::size_t line = 0;    // its line in the file, counted from 1 (0: not read from one)
    // The blank row that closes an instrument station's group.
    bool endsSetup() const { return station.empty() && !present(zenith) && slope < 0.0001; }
};

struct IndiRoute {
    std::string name, date, model, number, observer;
    std::string weather, wind, temperature, pressure, ppm;
    // Both runs, in file order, the blank rows between groups included.
    std::vector<IndiObservation> rows;
    // The route's last line in the file, counted from 1: where a run that never reaches its
    // known point ends.
    std::size_t lastLine = 0;
};

struct IndiprofileData {
    std::string workName;
    std::vector<IndiRoute> routes;
    // Reading stopped at a route line with a blank route name (or found no route).
    bool blankRoute = false;
    // A fault met after the routes above were read whole (a bad number, a cut file): the
    // routes before it are computed and then the fault is reported, as a reader going
    // through the file line by line would.
    std::optional<text::RuntimeError> fault;
};

// Reads the whole file; a missing file raises FileNotFound. Faults inside a route are
// kept in `fault` (see above).
IndiprofileData readIndiprofileData(const std::filesystem::path& siteFolder);
// The same, raising the fault instead of keeping it.
IndiprofileData readIndiprofileDataStrict(const std::filesystem::path& siteFolder);

// Writes the file whole in the converter's layout: the separator line of the first route
// is numbered 0 and every later line one more; a file without routes holds the banner,
// the work-name line, a blank row numbered 0 and the end line.
void writeIndiprofileData(const std::filesystem::path& siteFolder, const IndiprofileData& data);
// Lines of the layout, each without its line end.
std::string indiSeparatorLine(int lineNo);
std::string indiBlankRow(int lineNo);
std::string indiEndLine(int lineNo);
bool isIndiEndLine(std::string_view line);
// The lines of a route block as its two writers make them: the field-book conversion
// fits its texts by characters and labels the temperature " ℃", the hand entry fits the
// model by characters and the station, target and stake by display columns, labels the
// temperature "℃" and titles the slope distance "   斜距離 ".
enum class IndiLayout { Conversion, HandEntry };
struct IndiHeaderTexts {
    std::string route, date, model, number, observer;
    std::string weather, wind, temperature, pressure, pressureUnit, ppm;   // unit "mmHg" or "hPa"
};
struct IndiRowTexts {
    std::string station, target, added, horizontal, vertical, targetHeight, slope, stake;
};
std::string indiRouteLine(int lineNo, const IndiHeaderTexts& h, IndiLayout layout);
std::string indiWeatherLine(int lineNo, const IndiHeaderTexts& h, IndiLayout layout);
std::string indiTitleLine(int lineNo, IndiLayout layout);
// The number items are the texts given, trimmed and right-aligned in 10 characters.
std::string indiObservationRow(int lineNo, const IndiRowTexts& r, IndiLayout layout);
// The lines of a file up to its first end line: the end line and all after it go; a file
// without an end line is kept whole. Blocks added by hand follow these lines.
std::vector<std::string> indiLinesBeforeEndLine(std::vector<std::string> lines);
// Before a hand-entry window adds blocks: the lines up to the first end line stay, the end
// line and all after it go; a file without an end line is kept whole. True when a line
// was dropped.
bool removeIndiprofileEndLine(const std::filesystem::path& siteFolder);

// ---- TS_JyuKititenData.dat ----------------------------------------------------------------

constexpr const char* kKnownPointBanner =
    "      ※※  間接縦断測量 既知点データ作成  ※※    [ TS_JyuKititenData.dat ]";
constexpr int kMaxKnownPoints = 100;

struct KnownPoint {
    std::string name;    // trimmed
    double height = 0;
};

// The points after the three header lines (a blank height reads 0); a 101st point raises
// Subscript; a row cut short of its three items, a row number or height that is no plain
// number, or a line that is not text is refused (13) naming file and line.
std::vector<KnownPoint> readKnownPoints(const std::filesystem::path& siteFolder);
// One entry per grid row as the window holds it: a name (trimmed when written) and the
// height cell's text (may be empty). Rows stop at the first without a name; at most 100.
struct KnownPointEntry {
    std::string name;
    std::string heightText;
};
void writeKnownPoints(const std::filesystem::path& siteFolder, const std::string& workName,
                      const std::vector<KnownPointEntry>& entries);

// ---- RoadprofileData.dat --------------------------------------------------------------------
// The route levelling entry appends it run by run; the direct computation reads it whole.

struct LevelReading {
    std::string station;   // the 15-byte station field: name in bytes 1-13, code in 14-15
    double distance = 0, back = 0, fore = 0;
    std::string remark;    // 15 bytes
    std::string name() const;   // bytes 1 to 13, trimmed
    std::string code() const;   // bytes 14 and 15 (two characters, blanks kept)
};

struct LevelRun {
    int flag = 0;           // 1 forward, 2 return
    std::vector<LevelReading> rows;
};

struct LevelBlock {
    int routeNo = 0;
    std::string startName, endName;   // trimmed
    double startHeight = 0, endHeight = 0;
    std::vector<LevelRun> runs;       // as read: a run header with flag 0 ends the list
    int lastFlag = 0;                 // the last run flag read
};

struct RoadprofileData {
    std::string workName, routeName;
    std::vector<LevelBlock> blocks;
    std::optional<text::RuntimeError> fault;   // as in IndiprofileData
};

RoadprofileData readRoadprofileData(const std::filesystem::path& siteFolder);
RoadprofileData readRoadprofileDataStrict(const std::filesystem::path& siteFolder);
// The work name and the route name of the first three lines (the dialog shows them).
struct DataHead {
    std::string workName, routeName;
};
// With `routeNameLine` the third line is the levelling data's route-name line and is
// refused naming the file and line unless it carries its label ("路線名 ："), as the
// calculation's reader refuses it: a line added or lost above it would show the wrong name.
DataHead readDataHead(const std::filesystem::path& file, bool routeNameLine = false);

// The lines the route levelling entry appends. `lineNo` is the number right-aligned in 5
// columns that begins every line after the three head lines.
constexpr const char* kRoadprofileBanner =
    "              ※※  縦断データ作成  ※※           [ RoadprofileData.dat ]";
std::string levelWorkNameLine(std::string_view workName);
std::string levelRouteNameLine(std::string_view routeName);
std::string levelSeparatorLine(int lineNo);
// The route number text right-aligned in 3 columns, the name in 10, the height with 3
// decimals in 8.
std::string levelDepartureLine(int lineNo, std::string_view routeNo, std::string_view name, double height);
std::string levelArrivalLine(int lineNo, std::string_view name, double height);
std::string levelEmptyLine(int lineNo);
// The header of the forward (flag 1) or return (flag 2) run.
std::string levelRunHeader(int lineNo, int flag);
// A reading: the 15-character station field, the numbers in 10 columns with 3 decimals
// and the remark in 15. A distance below 0.0001 is left blank unless the station carries
// a code in its columns 14 and 15 (a coded station at chainage 0 shows "0.000"); a
// backsight or foresight below 0.0001 is left blank.
std::string levelRowLine(int lineNo, const LevelReading& row);
std::string levelBlankRow(int lineNo);
std::string levelEndLine(int lineNo);
// Adds the lines (CP932, CR LF) to the site's file all at once, creating it when missing;
// a failure raises and leaves the file as it was.
void appendRoadprofileData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// ---- RoadprofileSeikaData.dat ---------------------------------------------------------------
// A finished longitudinal results table typed by hand, in the line layout of the results
// file "RoadprofileKekka.sav", so that a plain copy of it is a results file.

constexpr const char* kRoadprofileSeikaDataFile = "RoadprofileSeikaData.dat";

// One station as the entry grid shows it: the cell texts.
struct SeikaDataRow {
    std::string station, added, ground, pile;
    bool empty() const;   // all four blank after trimming
};
// The station left-aligned in 15 characters, the three numbers right-aligned in 12, 11
// and 11, each field followed by a comma; a text longer than its field keeps its leftmost
// characters.
std::string seikaDataLine(const SeikaDataRow& row);
// Rewrites the file whole: the route name, then one line per row that is not empty (an
// empty row between stations is passed over, so no blank station enters the results).
// Returns the number of station lines written; with none the file is left untouched.
int writeRoadprofileSeikaData(const std::filesystem::path& siteFolder, std::string_view routeName,
                              const std::vector<SeikaDataRow>& rows);

// ---- Result files ---------------------------------------------------------------------------

// One row of "IndiprofileKekka.sav" / "RoadprofileKekka.sav": the four fields as written,
// each followed by a comma. Blank fields are given as empty optionals. These rows, those
// of "JyudanKekka.sav" and the levelling lines refuse a number their field would cut into
// another (calc::numberInField) naming the station; a comma in a name is refused too.
std::string kekkaSavRow(std::string_view name, std::optional<double> added, std::optional<double> ground,
                        std::optional<double> pile);
// One row of "RoadprofileKekka.sav" as the spot-height profile writes it: the name in 15
// columns, the chainage (12 columns, 3 decimals; 0.0000000001 added so that a half at the
// last decimal rounds up), the ground height (12 columns, 2 decimals) and a blank pile
// head of 11 columns, each followed by a comma.
std::string spotProfileRow(std::string_view name, double added, double ground);
// One row of "JyudanKekka.sav": five fields, no comma after the remark.
std::string jyudanRow(std::string_view name, std::optional<double> added, std::optional<double> ground,
                      std::optional<double> pile, std::string_view remark);
// The pile-head value of a .sav row: the mean when present, else the return height when
// neither the mean nor the forward height is present, else the forward height.
std::optional<double> chosenPile(double forward, double back, double mean);

struct ProfileResultRow {
    std::string name;
    double added = 0, ground = 0, pile = 0;   // blank fields read as 0
    bool addedBlank = false;                  // the added distance was left blank
};
struct ProfileResults {
    std::string head;   // line 1: the route name or the work name
    std::string line1;  // line 1 as it stands
    std::vector<ProfileResultRow> rows;
};
// "IndiprofileKekka.sav" or "RoadprofileKekka.sav" of the site; nothing when missing.
std::optional<ProfileResults> readProfileResults(const std::filesystem::path& siteFolder, std::string_view fileName);

// "JyudanKekka.sav" as the ruled table reads it: route headings and rows in file order.
struct JyudanLine {
    bool heading = false;     // a "路線名" line: `name` holds the whole heading
    std::string name;         // station name (trimmed) or the heading
    double added = 0, ground = 0, pile = 0;
    std::string remark;
};
// At most 5000 rows (Subscript beyond); a row cut short of its five fields or a number
// field that is no plain number (blank reads 0) is refused (13) naming file and line.
std::vector<JyudanLine> readJyudanKekka(const std::filesystem::path& siteFolder);

}  // namespace zv::route
