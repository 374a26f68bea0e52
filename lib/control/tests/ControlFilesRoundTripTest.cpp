// Every text layout the control-point programs write, read back by its reader: names at
// the ten columns of their fields (half-width, full-width, half-width kana, inner blanks),
// numbers filling their columns, negative, zero and at the last decimal the layout keeps.
// A value a column cannot hold is refused at writing, naming its point or row and the
// field, and the file written before stays as it was.
#include "calc/FittedNumber.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/EccentricFiles.h"
#include "control/files/FreewalkDataFile.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/files/LinefitterFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/RecordBookFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteFiles.h"
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/files/StDataFile.h"
#include "control/files/VerticalDataFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

// Names filling the ten columns of the control-point files, and an inner blank.
const std::vector<std::string> kNames = {"ABCDEFGHIJ", "境界杭一二", "ｷｮｳｶｲ ｸｲNo", "P 1  2"};

// The name as the readers give it back: padded fields read trimmed.
std::string back(const std::string& name) { return text::trimmed(name); }

// One entry of the round-trip table. The function does its own writing, reading and comparing
// inside the folder it is given, so the caller needs to know nothing about the layout. It returns
// void because the fatal ASSERT_ macros used inside expand to a plain return.
struct Layout {
    // Serves as the trace label of a failure. Each function names its files itself, and several
    // write more than this one, so changing the label does not change what is written.
    const char* file;
    std::function<void(const fs::path& site)> roundTrip;
};

// Builds the table on the first call and hands out the same one afterwards. The functions capture
// nothing and take their names from kNames, so they may run in any order, each needing just an
// empty folder.
const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> table = {
        // ---- The known points: the entry file, the data file built from it, the scale factor.
        {kKnownPointDataFile,
         [](const fs::path& site) {
             // The cells are kept as text, as they would be typed, so that an empty cell can be
             // given as something other than "0". The expected number is then taken from the same
             // text with text::Val, which keeps one source for both sides of the comparison.
             struct P {
                 const char* x;
                 const char* y;
                 const char* h;
                 const char* n;
             };
             // The entry window's widest values (±999999.999, ±9999.999, ±99.999), zero,
             // an empty height and geoid cell.
             const std::vector<P> values = {{"-999999.999", "999999.999", "-9999.999", "-99.999"},
                                            {"999999.999", "-999999.999", "9999.999", "99.999"},
                                            {"0.001", "-0.001", "0", "0.001"},
                                            {"0", "0", "", ""}};
             // The 9 given to the header here is given again to buildKnownPointDataFile below;
             // change the two together.
             std::vector<std::string> lines = knownPointEntryHeader("工事", 9);
             // Each name is paired with one row of values by index, so kNames and values must stay
             // equally long. A fifth name without a fifth row would read past the end of values.
             for (size_t i = 0; i < kNames.size(); ++i)
                 lines.push_back(knownPointEntryRow(static_cast<int>(i + 1), kNames[i], values[i].x, values[i].y,
                                                    values[i].h, values[i].n));
             text::atomicWriteLines(site / kKnownPointEntryFile, lines);
             // The scale factor goes through its own writer and is read back further down. The
             // geoid file is laid down as a literal line. Both are in place before the data file
             // is built from the folder.
             writeMeanScaleFactor(site, 0.999912);
             text::atomicWriteLines(site / kMeanGeoidFile, {"   36.123,1"});
             const auto entries = readKnownPointEntries(site);
             // Fatal on purpose: the loop indexes entries by the position in kNames, so a short
             // result must stop this layout before the loop reads past its end.
             ASSERT_EQ(entries.size(), kNames.size());
             for (size_t i = 0; i < kNames.size(); ++i) {
                 SCOPED_TRACE(kNames[i]);
                 EXPECT_EQ(back(entries[i].name), back(kNames[i]));
                 // Compared without tolerance. Text and file hold the same decimal number, so
                 // parsing both gives the same double, and a lost last decimal such as 0.001 read
                 // as 0 shows at once.
                 EXPECT_EQ(entries[i].X, text::Val(values[i].x));
                 EXPECT_EQ(entries[i].Y, text::Val(values[i].y));
                 EXPECT_EQ(entries[i].H, text::Val(values[i].h));
                 EXPECT_EQ(entries[i].geoidHeight, text::Val(values[i].n));
             }
             // EXPECT_DOUBLE_EQ allows a difference of a few units in the last binary place,
             // unlike the exact comparisons around it.
             EXPECT_DOUBLE_EQ(readMeanScaleFactor(site), 0.999912);
             // Second stage of the chain: the data file is made from the entry file written above,
             // so this call has to follow that write. Anything but Done ends the layout here,
             // since there would be no rows worth comparing.
             ASSERT_EQ(buildKnownPointDataFile(site, 9), KnownPointBuild::Done);
             const auto rows = readKnownPointRows(site);
             ASSERT_EQ(rows.size(), kNames.size());
             for (size_t i = 0; i < kNames.size(); ++i) {
                 EXPECT_EQ(back(rows[i].name), back(kNames[i]));
                 // Checked against the entries just read and not against the typed cells, so a
                 // difference here points at the build or at the data file's reader, the entry
                 // file having been checked already.
                 EXPECT_EQ(rows[i].X, entries[i].X);
                 EXPECT_EQ(rows[i].Y, entries[i].Y);
                 EXPECT_EQ(rows[i].H, entries[i].H);
             }
         }},
        // ---- The observation data of the manual entry and the field-book conversion.
        {kObservationDataFile,
         [](const fs::path& site) {
             // The lines assembled here form two stations: row 1 opens the first, rows 2 and 3 are
             // further sightings from it, row 4 closes it, and rows 5 and 6 open and close the
             // second.
             std::vector<std::string> lines = observationHeader(ObservationBanner::Manual, "工事");
             // Packed angles at their edges, the widest heights and distance of the columns.
             lines.push_back(observationRow(1, kNames[0], "99.999", kNames[1], "359.5959", "-89.5959", "9999.999",
                                            "999999.999"));
             // An empty station name and instrument height mark a further sighting from the
             // station above. That is how the reader comes to report Kind::Sighting for this row
             // and Kind::Station for row 1.
             lines.push_back(observationRow(2, "", "", kNames[2], "0.0000", "89.5959", "-999.999", "0.001"));
             // The smallest packed angle, 0.0001, stands for one second. The distance cell is left
             // empty and is expected to read as 0.
             lines.push_back(observationRow(3, "", "", kNames[3], "0.0001", "0", "0", ""));
             lines.push_back(observationClosingRow(4));
             // Typed with more places than the columns hold, the same numbers.
             lines.push_back(observationRow(5, kNames[3], "1.50000", kNames[0], "0.00000000", "1", "1.6000", "12345.67890"));
             lines.push_back(observationClosingRow(6));
             text::atomicWriteLines(site / kObservationDataFile, lines);
             const auto rows = readObservationData(site / kObservationDataFile);
             // Six, because closing rows are returned as rows of their own while the header lines
             // are not. The indexes below therefore equal the row number less one: rows[4] is row
             // 5.
             ASSERT_EQ(rows.size(), 6u);
             EXPECT_EQ(rows[4].station, kNames[3]);
             // "1.50000" has seven characters and the instrument height column six, yet dropping
             // trailing zeros leaves the number unchanged. The refusal test below shows the other
             // side: "123.4567" would lose a digit that counts, so it is not written.
             EXPECT_EQ(rows[4].instrumentHeight, 1.5);
             EXPECT_EQ(rows[4].targetHeight, 1.6);
             EXPECT_EQ(rows[4].distance, 12345.6789);
             EXPECT_EQ(rows[0].kind, ObservationRow::Kind::Station);
             EXPECT_EQ(rows[0].station, kNames[0]);
             EXPECT_EQ(rows[0].instrumentHeight, 99.999);
             EXPECT_EQ(rows[0].sight, kNames[1]);
             EXPECT_EQ(rows[0].horizontal, 359.5959);
             EXPECT_EQ(rows[0].vertical, -89.5959);
             EXPECT_EQ(rows[0].targetHeight, 9999.999);
             EXPECT_EQ(rows[0].distance, 999999.999);
             EXPECT_EQ(rows[1].kind, ObservationRow::Kind::Sighting);
             EXPECT_EQ(rows[1].sight, kNames[2]);
             EXPECT_EQ(rows[1].vertical, 89.5959);
             EXPECT_EQ(rows[1].targetHeight, -999.999);
             EXPECT_EQ(rows[1].distance, 0.001);
             EXPECT_EQ(rows[2].sight, kNames[3]);
             EXPECT_EQ(rows[2].horizontal, 0.0001);
             EXPECT_EQ(rows[2].distance, 0);
             // A closing row carries no name or numbers to compare; its kind is what tells the
             // reader's callers that the station has ended.
             EXPECT_EQ(rows[3].kind, ObservationRow::Kind::Closing);
         }},
        // ---- The simple adjustment's input, written from the reductions.
        {kSimpleNetworkFile,
         [](const fs::path& site) {
             // Filled by hand to the widest values and compared as one structure at the end, so a
             // field that is written but not read, or read from a neighbouring column, makes the
             // two differ.
             SimpleNetworkData d;
             d.workNameLine = simpleWorkNameLine("工事");
             d.areaNo = 19;
             // The coordinates fill 12 columns and the heights 9: -9999999.999 and 99999999.999
             // have 12 characters each, 99999.999 and -9999.999 have 9. One more digit is refused,
             // as the network cases of the refusal test show with 100000000 and -10000.
             d.knownPoints = {{kNames[0], kNames[1], 359.5959, -9999999.999, 99999999.999, 99999.999},
                              {kNames[1], kNames[0], -359.5959, 0.001, -0.001, -9999.999}};
             // The junction uses the two names the known points leave out, with a smallest angle
             // and zeros, so a reader that mixed up the two lists would be noticed.
             d.junctions = {{kNames[2], kNames[3], 0.0001, 0, 0, 0}};
             NetworkRoute r;
             r.number = 9999;
             r.backReference = kNames[0];
             // The three stations differ in each number, sign and size alike. The fifth and
             // seventh values are the plane and the spherical distance, both nine columns wide,
             // which 99999.999 fills exactly.
             r.stations = {{kNames[1], 9999.999, 359.5959, -89.5959, 99999.999, -999.999, 99999.999},
                           {kNames[2], -999.999, 0.0001, 89.5959, 0.001, 9999.999, 0},
                           {kNames[3], 0, 180.0, 0, 0, 0, 0}};
             // The route ends on the point it started from. The same name at both ends has to be
             // kept in both places.
             r.foreReference = kNames[0];
             d.routes = {r};
             writeNetworkLines(site, networkDataLines(d));
             const SimpleNetworkData read = readNetworkData(site);
             // Whole-structure equality stands in for a list of field checks; the work name line,
             // area, known points, junctions and routes all have to agree at once.
             EXPECT_EQ(read, d);
         }},
        // ---- The route results of the simple adjustment and the traverses.
        {kRouteCoordinateFile,
         [](const fs::path& site) {
             RouteCoordinates c;
             c.areaNo = 19;
             c.gradeCode = 26;
             c.year = 2026;
             c.month = 12;
             c.day = 31;
             RouteXY r;
             r.label = "999";
             // Each point mixes widths on purpose: eight-digit coordinates, values at the sixth
             // decimal with both signs, and 1234.5678901234 with ten decimals, which comes back
             // equal only if the layout does not round to a fixed few places.
             r.points = {{kNames[0], -9999999.999, 99999999.999, 123456.789012, 359.999999},
                         {kNames[1], 0.001, -0.001, 0.000001, -0.000001},
                         {kNames[2], 1234.5678901234, -1234.5678901234, 1, 0},
                         {kNames[3], 0, 0, 0, 0}};
             // Two routes with the same points differ by their label alone, so the reader has to
             // separate them by the route boundary and not by the point names.
             c.routes = {r, r};
             // The blanks before the 1 are part of the label: in the quoted form "  1" has to come
             // back with them, because the structures are compared whole.
             c.routes[1].label = "  1";
             // The quoted pass has to run first. The bare pass replaces the labels in c, and with
             // the order turned round the padded "  1" would be gone before the quoted form was
             // written. Each pass writes over the files of the one before.
             for (const bool bare : {false, true}) {
                 SCOPED_TRACE(bare ? "bare labels" : "quoted labels");
                 if (bare) {
                     c.routes[0].label = "999";
                     // In the bare form the label is given without padding, so that what is read
                     // back can equal what was written.
                     c.routes[1].label = "1";
                 }
                 writeRouteCoordinates(site, c, bare);
                 EXPECT_EQ(readRouteCoordinates(site), c);
                 std::vector<RouteH> h(2);
                 for (size_t k = 0; k < 2; ++k) {
                     // The heights take their labels from c, so they follow whichever form the
                     // current pass uses.
                     h[k].label = c.routes[k].label;
                     // kNotComputed marks a height that was not worked out. It has to survive the
                     // file as that very value, distinct from the real 0 in the last point, or
                     // readers could no longer tell the two apart.
                     h[k].points = {{kNames[0], 99999.999}, {kNames[1], -9999.999}, {kNames[2], kNotComputed}, {kNames[3], 0}};
                 }
                 writeRouteHeights(site, h, bare);
                 EXPECT_EQ(readRouteHeights(site), h);
             }
         }},
        // ---- The result formats the numeric data is built from.
        {kControlPointFormatFile,
         [](const fs::path& site) {
             ControlPointSection p;
             p.head = {19, 1, 26, "工事"};
             ControlPointLine known;
             known.code = 3001;
             known.name = kNames[0];
             // Seconds of 59.9999 sit just under a full minute. Written with three decimals they
             // would round to 60.000, so equality on reading shows that four decimals are kept and
             // nothing is carried into the minutes.
             known.latitude = {45, 59, 59.9999};
             known.longitude = {153, 0, 0.0001};
             known.X = -999999.999;
             known.Y = 99999999.999;
             known.H = -9999.999;
             known.N = 99.999;
             // The sign is held apart from the degrees, minutes and seconds, which stay positive.
             // A sign on the degrees alone would be lost for an angle below one degree.
             known.convergenceNegative = true;
             known.convergence = {1, 59, 59.9999};
             known.scale = 1.000999;
             // Starts as a copy, so latitude, longitude and the parts of the convergence stay as
             // set above. The lines that follow turn the remaining fields to the other edge or the
             // other case.
             ControlPointLine fresh = known;
             fresh.code = 1;
             fresh.name = kNames[1];
             fresh.kind = "３級";
             fresh.X = 0;
             fresh.Y = 0.001;
             fresh.H = 99999.999;
             // The flag says that there is no geoid height, which is different from a height of 0.
             // N is set to 0 together with it, since the lines are compared whole and the 99.999
             // copied from the known point must not linger.
             fresh.hasGeoidHeight = false;
             fresh.N = 0;
             fresh.convergenceNegative = false;
             fresh.scale = 0.999001;
             p.known = {known};
             p.fresh = {fresh};
             SightingSection s;
             // Both sections share one head, so the two files describe the same work and area.
             s.head = p.head;
             // A distance of 999999.999 fills its 10 columns. The refusal test goes one step
             // further with 1000000, which needs 11 characters once its three decimals are
             // written.
             s.known = {{3001, kNames[0], kNames[2], 1, {359, 59, 59.9}, 999999.999}};
             s.fresh = {{1, kNames[1], kNames[3], 2, {0, 0, 0.1}, 0.001}};
             // One call writes both formats, and each is then read by its own reader. The sections
             // are passed as lists, here of one element each.
             writeResultFormats(site, {p}, {s}, 1);
             const auto points = readControlPointFormat(site);
             ASSERT_EQ(points.size(), 1u);
             EXPECT_EQ(points[0], p);
             const auto sightings = readSightingFormat(site);
             ASSERT_EQ(sightings.size(), 1u);
             EXPECT_EQ(sightings[0], s);
         }},
        // ---- The levelling results: the heights along the routes.
        {kLevelResultFile,
         [](const fs::path& site) {
             // The number of decimals is chosen per file and stated in its header line, so the
             // same point lines are written and read in both forms. The second pass replaces the
             // file of the first.
             for (const int decimals : {3, 4}) {
                 SCOPED_TRACE(decimals);
                 // Four characters before the decimal point, sign included, are the limit for
                 // either number of decimals: 9999 and -999 pass here, while the refusal test
                 // finds 10000 and -1000 turned down at three decimals.
                 const double top = decimals == 3 ? 9999.999 : 9999.9999;
                 const double low = decimals == 3 ? -999.999 : -999.9999;
                 const std::vector<std::string> lines = {"工事",
                                                         levelResultHeaderLine(decimals, 2026.1231),
                                                         levelResultRouteLine("ABCDEF"),
                                                         levelResultPointLine(kNames[0], top, decimals),
                                                         levelResultDistanceLine(999999.999),
                                                         levelResultPointLine(kNames[1], low, decimals),
                                                         levelResultDistanceLine(0.001),
                                                         levelResultPointLine(kNames[3], 0, decimals)};
                 text::atomicWriteLines(site / kLevelResultFile, lines);
                 // The number of decimals is not passed to the reader; it has to find it in the
                 // header line.
                 const LevelResultFile f = readLevelResults(site / kLevelResultFile);
                 EXPECT_EQ(f.decimals, decimals);
                 EXPECT_EQ(f.referenceDate, 2026.1231);
                 // Eight lines were written. The work name and the header line are not among
                 // f.lines, which leaves six: the route at 0, points at 1, 3 and 5, and the
                 // distances between them at 2 and 4.
                 ASSERT_EQ(f.lines.size(), 6u);
                 EXPECT_EQ(f.lines[0].item1, "ABCDEF");
                 EXPECT_EQ(back(f.lines[1].item1), kNames[0]);
                 // height() and distance() are two readings of a line, and the position in the
                 // file tells which one applies. Asking a distance line for a height would be a
                 // mistake of the caller.
                 EXPECT_EQ(f.lines[1].height(), top);
                 EXPECT_EQ(f.lines[2].distance(), 999999.999);
                 EXPECT_EQ(back(f.lines[3].item1), kNames[1]);
                 EXPECT_EQ(f.lines[3].height(), low);
                 EXPECT_EQ(f.lines[4].distance(), 0.001);
                 EXPECT_EQ(f.lines[5].height(), 0);
             }
         }},
        // ---- The levelling data, as the entry window and the CSV import write it.
        {kLevelDataFile,
         [](const fs::path& site) {
             // The lines are put together by hand in the order of the file, and the number handed
             // to each builder runs on from 2 to 13. A line added in the middle means renumbering
             // the ones after it.
             std::vector<std::string> l = levelBannerLines("工事");
             l.push_back(levelPointLine(2, kNames[0], "99999.9999", "8959.9"));
             l.push_back(levelPointLine(3, kNames[1], "-9999.9999", "0.1"));
             l.push_back(levelJunctionHeader(4));
             l.push_back(levelPointLine(5, kNames[2], "0", ""));
             l.push_back(levelObservationHeader(6));
             l.push_back(levelReferenceDateLine(7, "9999.1231"));
             l.push_back(levelRouteLine(8, "ABCDEF"));
             l.push_back(levelColumnTitleLine(9));
             // Ten cells, each at its widest, so a neighbour that starts one column early or late
             // picks up a foreign digit. The old date "0001.0101" checks leading zeros and reads
             // as 1.0101.
             l.push_back(levelSectionLine(10, {"2026.1231", kNames[0], "9999.999", "99999.9999", "-9999.9999", "9999.9",
                                               "8959.9", "0001.0101", "-9999.9999", kNames[3]}));
             // The cells of the correction, latitude, old survey and observer are left empty, as
             // for a section without them. The start point is the observer's name of the line
             // above, which would show a shift between lines.
             l.push_back(levelSectionLine(11, {"2026.0101", kNames[3], "0.001", "0.0001", "-0.0001", "", "", "", "", ""}));
             // The end point has a name but no observations. The reader appends it to the
             // sections, which is why two section lines give three sections and s[2] is checked by
             // name alone.
             l.push_back(levelEndPointLine(12, kNames[2]));
             l.push_back(levelEndLine(13));
             text::atomicWriteLines(site / kLevelDataFile, l);
             const LevelData d = readLevelData(site);
             ASSERT_EQ(d.knownPoints.size(), 2u);
             EXPECT_EQ(back(d.knownPoints[0].name), kNames[0]);
             EXPECT_EQ(d.knownPoints[0].height, 99999.9999);
             EXPECT_EQ(d.knownPoints[0].latitude, 8959.9);
             EXPECT_EQ(back(d.knownPoints[1].name), kNames[1]);
             EXPECT_EQ(d.knownPoints[1].height, -9999.9999);
             ASSERT_EQ(d.junctions.size(), 1u);
             EXPECT_EQ(back(d.junctions[0].name), kNames[2]);
             EXPECT_EQ(d.referenceDate, 9999.1231);
             ASSERT_EQ(d.routes.size(), 1u);
             EXPECT_EQ(d.routes[0].name, "ABCDEF");
             const auto& s = d.routes[0].sections;
             ASSERT_EQ(s.size(), 3u);
             EXPECT_EQ(s[0].obsDate, 2026.1231);
             EXPECT_EQ(back(s[0].pointName), kNames[0]);
             EXPECT_EQ(s[0].distance, 9999.999);
             EXPECT_EQ(s[0].dh1, 99999.9999);
             EXPECT_EQ(s[0].dh2, -9999.9999);
             EXPECT_EQ(s[0].rodCorr, 9999.9);
             EXPECT_EQ(s[0].latitude, 8959.9);
             EXPECT_EQ(s[0].oldDate, 1.0101);
             EXPECT_EQ(s[0].oldDh, -9999.9999);
             EXPECT_EQ(back(s[0].observer), kNames[3]);
             EXPECT_EQ(back(s[1].pointName), kNames[3]);
             EXPECT_EQ(s[1].dh2, -0.0001);
             EXPECT_EQ(back(s[2].pointName), kNames[2]);
         }},
        // ---- The trigonometric heights' data.
        {kVerticalDataFile,
         [](const fs::path& site) {
             // Two routes are built: a joins two known heights, and b, copied from it, runs open
             // from its start. The rows are the same in both, so differences in reading come from
             // the heading of the route.
             VerticalRoute a;
             a.number = 999;
             a.start = kNames[0];
             a.startHeight = 999999.999;
             a.end = kNames[1];
             a.endHeight = -99999.999;
             a.rows = {{kNames[2], "-89.5959", "999999.999", "99.999", "-99.999"}, {kNames[3], "0", "0.001", "0", ""}};
             VerticalRoute b = a;
             b.number = 1;
             b.connecting = false;
             // An open route has no end point. Name and height are cleared so that they match what
             // a reader can return for an end that was never written.
             b.end.clear();
             b.endHeight = 0;
             b.startHeight = 0;
             // One counter goes through the heading-to-end sequence of calls, so the routes have
             // to be built in the order in which they stand in the file, with the end lines last.
             int lineNo = 1;
             std::vector<std::string> lines = verticalHeading("工事", "路線");
             for (const auto* r : {&a, &b})
                 for (auto& l : verticalRouteLines(lineNo, *r))
                     lines.push_back(l);
             for (auto& l : verticalEndLines(lineNo))
                 lines.push_back(l);
             text::atomicWriteLines(site / kVerticalDataFile, lines);
             const auto read = readVerticalData(site);
             ASSERT_EQ(read.size(), 2u);
             for (size_t k = 0; k < 2; ++k) {
                 const VerticalRoute& w = k == 0 ? a : b;
                 EXPECT_EQ(read[k].number, w.number);
                 EXPECT_EQ(back(read[k].start), kNames[0]);
                 EXPECT_EQ(read[k].startHeight, w.startHeight);
                 EXPECT_EQ(read[k].connecting, w.connecting);
                 EXPECT_EQ(back(read[k].end), back(w.end));
                 EXPECT_EQ(read[k].endHeight, w.endHeight);
                 ASSERT_EQ(read[k].rows.size(), 2u);
                 // The cells are compared as text, not as numbers. "0" must not come back as
                 // "0.000" nor an empty cell as "0", since the cells are handed back as they were
                 // entered.
                 for (size_t r = 0; r < 2; ++r)
                     for (size_t c = 0; c < 5; ++c)
                         EXPECT_EQ(text::trimmed(read[k].rows[r][c]), w.rows[r][c]) << r << "," << c;
             }
         }},
        // ---- The open traverse's data.
        {"FreewalkData.dat",
         [](const fs::path& site) {
             std::vector<std::string> lines = freewalk_data::HeaderLines("工事", 19);
             // A single counter numbers the lines of both blocks and the end line, so the blocks
             // must be made in file order and EndLine after them.
             int number = 1;
             // The first member chooses how the back direction is given. With true, "-99.5959" is
             // a direction angle and the cell after it stays empty; with false, as in byPoint, the
             // two cells are the coordinates of the back point.
             freewalk_data::KnownPoints byAngle{true, kNames[0], "-99.5959", "", kNames[1], "99999999.999", "-9999999.999"};
             freewalk_data::KnownPoints byPoint{false, kNames[2], "-9999999.999", "0.001", kNames[3], "0", "-0.001"};
             // The last row has a name and an angle but no distance, and the second list ends with
             // a name alone, so the rows are expected to be kept even when their cells are empty.
             const std::vector<freewalk_data::Observation> rows1 = {
                 {kNames[1], "359.5959", "99999.99"}, {kNames[2], "999.5959", "0.01"}, {kNames[0], "0", ""}};
             const std::vector<freewalk_data::Observation> rows2 = {{kNames[3], "180", "-99999.99"}, {kNames[2], "", ""}};
             for (auto& l : freewalk_data::RouteBlock(999, byAngle, rows1, number))
                 lines.push_back(l);
             for (auto& l : freewalk_data::RouteBlock(1, byPoint, rows2, number))
                 lines.push_back(l);
             lines.push_back(freewalk_data::EndLine(number));
             text::atomicWriteLines(site / "FreewalkData.dat", lines);
             const freewalk_data::Data d = freewalk_data::ReadRoutes(site / "FreewalkData.dat");
             EXPECT_EQ(d.areaNo, 19);
             ASSERT_EQ(d.routes.size(), 2u);
             const auto& r1 = d.routes[0];
             EXPECT_EQ(r1.number, 999);
             EXPECT_EQ(back(r1.backName), kNames[0]);
             EXPECT_EQ(r1.backFirst, -99.5959);
             // The missing second value tells the two kinds apart: absent for a back direction
             // given as an angle, present for a back point. It is therefore an optional and not a
             // 0, which would be a valid coordinate.
             EXPECT_FALSE(r1.backY.has_value());
             EXPECT_EQ(back(r1.startName), kNames[1]);
             EXPECT_EQ(r1.X1, 99999999.999);
             EXPECT_EQ(r1.Y1, -9999999.999);
             ASSERT_EQ(r1.rows.size(), 3u);
             EXPECT_EQ(r1.rows[0].angle, 359.5959);
             EXPECT_EQ(r1.rows[0].distance, 99999.99);
             EXPECT_EQ(r1.rows[1].angle, 999.5959);
             EXPECT_EQ(r1.rows[1].distance, 0.01);
             EXPECT_EQ(back(r1.rows[2].name), kNames[0]);
             const auto& r2 = d.routes[1];
             EXPECT_EQ(r2.backFirst, -9999999.999);
             // Fatal, because the next line dereferences the optional, which is undefined when it
             // is empty.
             ASSERT_TRUE(r2.backY.has_value());
             EXPECT_EQ(*r2.backY, 0.001);
             EXPECT_EQ(r2.Y1, -0.001);
             ASSERT_EQ(r2.rows.size(), 2u);
             EXPECT_EQ(r2.rows[0].distance, -99999.99);
         }},
        // ---- The levelling points' attributes.
        {kLevelAttributeFile,
         [](const fs::path& site) {
             std::vector<std::string> lines = levelAttributeHeadLines("工事", 19);
             // -99999999.999 and 999999999.999 both have 13 characters, the width of their
             // columns. The refusal test uses 1000000000, which needs 14 with three decimals. The
             // last row leaves both coordinates empty.
             const std::vector<LevelAttributeRow> rows = {{kNames[0], "25:簡易水準点", "-99999999.999", "999999999.999"},
                                                          {kNames[1], "", "0.001", "-0.001"},
                                                          {kNames[2], "11:一等水準点", "", ""}};
             for (const auto& r : rows)
                 lines.push_back(levelAttributeLine(r));
             text::atomicWriteLines(site / kLevelAttributeFile, lines);
             const LevelAttributes read = readLevelAttributeFile(site);
             // The area comes back as text, so the comparison is with "19" and not with the number
             // passed to the head lines.
             EXPECT_EQ(read.areaText, "19");
             ASSERT_EQ(read.records.size(), rows.size());
             for (size_t i = 0; i < rows.size(); ++i) {
                 EXPECT_EQ(read.records[i].name, kNames[i]);
                 EXPECT_EQ(read.records[i].grade, rows[i].grade);
                 // The records keep the coordinates as text, and the text in the file need not be
                 // the text typed. Taking text::Val on both sides compares the number and leaves
                 // the padding aside.
                 EXPECT_EQ(text::Val(read.records[i].X), text::Val(rows[i].X));
                 EXPECT_EQ(text::Val(read.records[i].Y), text::Val(rows[i].Y));
             }
         }},
        // ---- The control points' attributes, dated from the observation.
        {kAttributeFile,
         [](const fs::path& site) {
             std::vector<AttributeRow> rows;
             // Each name gets its own grade cell, so attributeGradeCells() must hold at least as
             // many as there are names. Burial forms and markers are taken in turn with i % 3, the
             // fourth row starting again at the first.
             for (size_t i = 0; i < kNames.size(); ++i)
                 rows.push_back({kNames[i], attributeGradeCells()[i], i == 0 ? "-99.99" : i == 1 ? "99.99" : "",
                                 burialForms()[i % 3], markerKinds()[i % 3], i == 0 ? "ABCDEFGHIJ" : kNames[i]});
             // The dates come as a separate list and are matched to the rows by point name. Names
             // 0 and 3 have one, so rows 1 and 2 have to read back with an empty date.
             writeAttributeFile(site, "工事", 19, rows, {{kNames[0], "20261231"}, {kNames[3], "19990101"}});
             const auto read = readAttributeFile(site);
             ASSERT_EQ(read.size(), rows.size());
             for (size_t i = 0; i < rows.size(); ++i) {
                 EXPECT_EQ(read[i].name, kNames[i]);
                 EXPECT_EQ(read[i].grade, text::trimmed(rows[i].grade));
                 EXPECT_EQ(read[i].pillar, rows[i].pillar);
                 EXPECT_EQ(read[i].burial, rows[i].burial);
                 EXPECT_EQ(read[i].marker, rows[i].marker);
                 EXPECT_EQ(read[i].markerNo, rows[i].markerNo);
                 EXPECT_EQ(read[i].date, i == 0 ? "20261231" : i == 3 ? "19990101" : "");
             }
         }},
        // ---- The eccentric correction's files.
        {kEccentricDistanceFile,
         [](const fs::path& site) {
             // The distances go down to the sixth decimal, on both sides of zero: -0.000001 would
             // read as 0 if one place were lost.
             const std::vector<EccentricDistance> distances = {{kNames[0], 9999.999999}, {kNames[1], -0.000001},
                                                               {kNames[2], 0}};
             writeEccentricDistances(site, distances);
             const auto d = readEccentricDistances(site);
             ASSERT_EQ(d.size(), distances.size());
             // Distances and heights live in separate files with separate readers. The heights use
             // other names in another order and are fewer, so neither list can be mistaken for the
             // other.
             const std::vector<EccentricHeight> heights = {{kNames[3], 99999.999}, {kNames[1], -9999.999999}};
             writeEccentricHeights(site, heights);
             const auto h = readEccentricHeights(site);
             ASSERT_EQ(h.size(), heights.size());
             for (size_t i = 0; i < distances.size(); ++i) {
                 EXPECT_EQ(back(d[i].observation), back(distances[i].observation));
                 EXPECT_EQ(d[i].e, distances[i].e);
             }
             for (size_t i = 0; i < heights.size(); ++i) {
                 EXPECT_EQ(back(h[i].observation), back(heights[i].observation));
                 EXPECT_EQ(h[i].H, heights[i].H);
             }
         }},
        // ---- The regression data and line.
        {kLinefitterDataFile,
         [](const fs::path& site) {
             // 32767 is the largest number that fits a signed 16-bit integer; the refusal test
             // takes 32768. The names are longer here than in the other layouts: "ABCDEFGHIJKLMNO"
             // has 15 characters.
             const std::vector<LinefitterPoint> points = {
                 {32767, "ABCDEFGHIJKLMNO"}, {1, "境界杭一二三四"}, {2, "ｷｮｳｶｲ ｸｲ No.1"}, {3, "P 1  2"}};
             writeLinefitterData(site, "工事", points);
             const auto rows = readLinefitterRows(site);
             ASSERT_EQ(rows.size(), points.size());
             for (size_t i = 0; i < points.size(); ++i) {
                 EXPECT_EQ(rows[i].pointNumber, points[i].pointNumber);
                 EXPECT_EQ(back(rows[i].name), points[i].name);
             }
             // The four values are the two end points in the order X1, Y1, X2, Y2. All four differ
             // in size or sign, so a swapped pair would show.
             writeFittedLine(site, {-9999999.999999, 99999999.999999, 0.000001, -0.000001});
             const FittedLine l = readFittedLine(site);
             EXPECT_EQ(l.X1, -9999999.999999);
             EXPECT_EQ(l.Y1, 99999999.999999);
             EXPECT_EQ(l.X2, 0.000001);
             EXPECT_EQ(l.Y2, -0.000001);
         }},
        // ---- The simple adjustment's entry data, rebuilt whole from its input.
        {kSimpleEntryFile,
         [](const fs::path& site) {
             SimpleEntryData d;
             d.workNameLine = simpleWorkNameLine("工事");
             d.knownPoints = {{kNames[0], kNames[1]}, {kNames[2], kNames[3]}};
             d.junctions = {{kNames[3], kNames[0]}};
             // The first route comes back to its starting point, so a name appears twice in one
             // list. Both have to be kept, in order, or the closed route would turn into an open
             // one. Numbers 9999 and 1 fill the column and leave it nearly empty.
             d.routes = {{9999, {kNames[0], kNames[1], kNames[2], kNames[3], kNames[0]}}, {1, {kNames[3], kNames[2], kNames[1]}}};
             writeEntryData(site, d);
             EXPECT_EQ(readEntryData(site), d);
         }},
        // ---- The eccentric correction's entry data.
        {kEccentricDataFile,
         [](const fs::path& site) {
             // The same name may take several parts in a block: the zero direction of the first is
             // also the first point sighted. The second block has a single sighted point, the
             // shortest list used here.
             const std::vector<EccentricBlock> blocks = {{kNames[0], kNames[1], kNames[2], {kNames[1], kNames[3], kNames[2]}},
                                                         {kNames[3], kNames[2], kNames[3], {kNames[2]}}};
             std::vector<std::string> lines = eccentricDataBanner("工事");
             int lineNo = 1;
             for (const auto& b : blocks)
                 for (auto& l : eccentricDataBlock(lineNo, b))
                     lines.push_back(l);
             lines.push_back(eccentricDataEndLine(lineNo));
             // This writer appends. It starts a new file here since the folder is empty, which is
             // why the banner has to be in front of the lines passed.
             appendEccentricData(site, lines);
             const auto read = readEccentricData(site);
             ASSERT_EQ(read.size(), blocks.size());
             for (size_t i = 0; i < blocks.size(); ++i) {
                 EXPECT_EQ(read[i].observation, blocks[i].observation);
                 EXPECT_EQ(read[i].zeroDirection, blocks[i].zeroDirection);
                 EXPECT_EQ(read[i].main, blocks[i].main);
                 EXPECT_EQ(read[i].sighted, blocks[i].sighted);
             }
         }},
        // ---- The S・T data of the ruled result tables and the record book's order.
        {kStDataFile,
         [](const fs::path& site) {
             // Slots count from 1 and slot 0 stays unused. The four names fill slots 1 to 4, slot
             // 5 stays empty and slot 6 gets one name. The empty slot is the divider between
             // routes, so stRoutes is expected to return two: four names, then one.
             std::vector<std::string> names(301);
             for (size_t i = 0; i < kNames.size(); ++i)
                 names[i + 1] = kNames[i];
             names[6] = kNames[1];
             int next = 1;
             std::vector<std::string> lines = stDataHeadLines("工事");
             for (auto& l : stWriteLines(names, next, next))
                 lines.push_back(l);
             // Built after the loop so that the end line takes its number from the counter as it
             // stands behind the names.
             lines.push_back(stEndLine(next));
             appendStDataLines(site, lines);
             const auto routes = stRoutes(readStNames(site));
             ASSERT_EQ(routes.size(), 2u);
             EXPECT_EQ(routes[0], kNames);
             EXPECT_EQ(routes[1], std::vector<std::string>{kNames[1]});
             writeOrderData(site, "工事", kNames);
             EXPECT_EQ(readOrderData(site), kNames);
             std::vector<std::string> pages;
             // Page 0 is the entry without a page. The others count down from the 16-bit limit:
             // 32766, 32765 and 32764 for i of 1, 2 and 3. The expectation below repeats this
             // formula, so the two must change together.
             for (size_t i = 0; i < kNames.size(); ++i)
                 pages.push_back(pageListLine(i == 0 ? 0 : 32767 - static_cast<int>(i), kNames[i]));
             text::atomicWriteLines(site / kRecordBookPageList, pages);
             const auto entries = readPageList(site / kRecordBookPageList);
             ASSERT_EQ(entries.size(), kNames.size());
             for (size_t i = 0; i < kNames.size(); ++i) {
                 EXPECT_EQ(entries[i].page, i == 0 ? 0 : 32767 - static_cast<int>(i));
                 EXPECT_EQ(back(entries[i].name), kNames[i]);
             }
         }},
        // ---- The check routes of the height and horizontal checks and of the levelling.
        {kHeightRouteFile,
         [](const fs::path& site) {
             // The height and the horizontal check share one file format. The kind picks the file
             // name, the heading and the table of route types, and the same body covers both.
             for (const auto kind : {RouteFileKind::Height, RouteFileKind::Horizontal}) {
                 const fs::path file = site / (kind == RouteFileKind::Height ? kHeightRouteFile : kHorizontalRouteFile);
                 std::vector<std::string> lines = routeFileHeader(kind, "工事", 26);
                 int lineNo = 1;
                 const auto& types = routeTypes(kind);
                 // The type goes out as its text in the file and comes back as its code. Taking
                 // the first and the last entry of the table covers both ends without naming a
                 // type here.
                 for (auto& l : routeRows(lineNo, 32767, types.front().fileText, kNames))
                     lines.push_back(l);
                 // -9999 fills the five columns of the route number just as 32767 does. The
                 // refusal test takes -10000, which needs six.
                 for (auto& l : routeRows(lineNo, -9999, types.back().fileText, {kNames[3], kNames[0]}))
                     lines.push_back(l);
                 lines.push_back(routeFileEndLine(lineNo));
                 appendRouteLines(file, lines);
                 const RouteFile f = readRouteFile(file);
                 EXPECT_EQ(f.grade, 26);
                 ASSERT_EQ(f.routes.size(), 2u);
                 EXPECT_EQ(f.routes[0].number, 32767);
                 EXPECT_EQ(f.routes[0].type, types.front().code);
                 EXPECT_EQ(f.routes[0].points, kNames);
                 EXPECT_EQ(f.routes[1].number, -9999);
                 EXPECT_EQ(f.routes[1].type, types.back().code);
                 EXPECT_EQ(f.routes[1].points, (std::vector<std::string>{kNames[3], kNames[0]}));
             }
             // The levelling's check file is built by other functions and holds names of routes
             // where the files above hold names of points. Its lines are numbered by the caller.
             std::vector<std::string> lines = levelCheckHeadLines("工事", 5);
             lines.push_back(levelCheckHeaderLine(4, 32767, 1));
             // Four names take the numbers 5 to 8, which is why the end of this route is numbered
             // 9. Another name in kNames would shift the literal numbers below.
             for (size_t i = 0; i < kNames.size(); ++i)
                 lines.push_back(levelCheckRouteLine(5 + static_cast<int>(i), kNames[i]));
             lines.push_back(levelCheckRouteEndLine(9));
             lines.push_back(levelCheckHeaderLine(10, 1, 2));
             lines.push_back(levelCheckRouteLine(11, "ABCDEF"));
             lines.push_back(levelCheckRouteEndLine(12));
             lines.push_back(levelCheckDataEndLine(13));
             appendLevelCheckData(site, lines);
             const LevelCheckData d = readLevelCheckData(site);
             EXPECT_EQ(d.grade, 5);
             ASSERT_EQ(d.checkRoutes.size(), 2u);
             EXPECT_EQ(d.checkRoutes[0].number, 32767);
             EXPECT_EQ(d.checkRoutes[0].kind, 1);
             EXPECT_EQ(d.checkRoutes[0].routes, kNames);
             EXPECT_EQ(d.checkRoutes[1].kind, 2);
             EXPECT_EQ(d.checkRoutes[1].routes, std::vector<std::string>{"ABCDEF"});
         }},
        // ---- The levelling's route summary and the horizontal check's new points.
        {kLevelSummaryFile,
         [](const fs::path& site) {
             // levelName10 brings the names to the form in which the reader returns them, and the
             // route "1     " is padded by hand, so the loop can compare without trimming. Values
             // from 1e-5 to 123456789012.345 have to come back equal, which a fixed number of
             // decimals would not give.
             const std::vector<LevelRouteSummary> routes = {
                 {"ABCDEF", levelName10(kNames[0]), levelName10(kNames[1]), 99999.999999, -9999.123456789, 0.000001,
                  -0.000001, 0},
                 {"1     ", levelName10(kNames[2]), levelName10(kNames[3]), 0, 1e-5, 123456789012.345, 1, -1}};
             writeLevelSummary(site, routes);
             const auto read = readLevelSummary(site);
             ASSERT_EQ(read.size(), routes.size());
             for (size_t i = 0; i < routes.size(); ++i) {
                 EXPECT_EQ(read[i].route, routes[i].route);
                 EXPECT_EQ(read[i].start, routes[i].start);
                 EXPECT_EQ(read[i].end, routes[i].end);
                 EXPECT_EQ(read[i].distance, routes[i].distance);
                 EXPECT_EQ(read[i].heightDifference, routes[i].heightDifference);
                 EXPECT_EQ(read[i].rodCorrection, routes[i].rodCorrection);
                 EXPECT_EQ(read[i].ellipsoidal, routes[i].ellipsoidal);
                 EXPECT_EQ(read[i].variation, routes[i].variation);
             }
             // A second, unrelated file of the same folder: the names of the new points, expected
             // in the order written.
             writeComputedNewPoints(site, kNames);
             EXPECT_EQ(readComputedNewPoints(site), kNames);
             const std::vector<OpenTraverseStart> starts = {{kNames[0], -9999999.999999, 99999999.999999}, {kNames[1], 0, -0.000001}};
             writeOpenTraverseKnownPoints(site, starts);
             // This reader returns the names alone. The wide coordinates are there to show that
             // they do not disturb the reading of the name beside them.
             EXPECT_EQ(readOpenTraverseKnownNames(site), (std::vector<std::string>{kNames[0], kNames[1]}));
         }},
        // ---- The result tables' comment lines: a comma stays inside its line.
        {bas_T_SeikaComment::kCommentFile,
         [](const fs::path& site) {
             // Each line holds something a field reader might drop or split: a comma, nothing at
             // all, blanks at both ends with quotes inside, and 86 characters in a row. They have
             // to come back unchanged, blanks included.
             const bas_T_SeikaComment::CommentFile lines = {"注記, その一", "", " ｶﾝﾏ,\"引用\" ", std::string(86, 'x'), "終"};
             bas_T_SeikaComment::writeCommentFile(site, lines);
             EXPECT_EQ(bas_T_SeikaComment::readCommentFile(site), lines);
         }},
        // ---- The record files: names of ten bytes (five full-width characters), numbers whole.
        {kReducedObservationFile,
         [](const fs::path& site) {
             std::vector<ReducedObservation> records(2);
             // Five full-width characters of two bytes each fill the ten bytes of the name
             // exactly, as the ten half-width letters of the next field do. A longer name would
             // not fit the record.
             records[0].StationName = "境界杭一二";
             records[0].SightedName = "ABCDEFGHIJ";
             records[0].InstrumentHeight = -0.000001;
             // Nine decimals on a seven-digit number are more than the text layouts above keep.
             // Equality on reading shows that the record holds the number itself and not a rounded
             // text of it.
             records[0].StationX = -9999999.123456789;
             records[0].ReducedDistance = 123456.789012345;
             records[0].Mark = "*";
             records[1].StationName = "ｷｮｳｶｲ ｸｲNo";
             // Six characters and four blanks make up the ten bytes. This reader gives the field
             // back with its blanks, so the name is written padded here and compared without
             // trimming.
             records[1].SightedName = "P 1  2    ";
             records[1].HorizontalAngle = 359.595999;
             records[1].Mark = " ";
             writeReducedObservations(site, records);
             const auto read = readReducedObservations(site);
             ASSERT_EQ(read.size(), 2u);
             EXPECT_EQ(read[0].StationName, "境界杭一二");
             EXPECT_EQ(read[0].SightedName, "ABCDEFGHIJ");
             EXPECT_EQ(read[0].InstrumentHeight, -0.000001);
             EXPECT_EQ(read[0].StationX, -9999999.123456789);
             EXPECT_EQ(read[0].ReducedDistance, 123456.789012345);
             EXPECT_EQ(read[0].Mark, "*");
             EXPECT_EQ(read[1].StationName, "ｷｮｳｶｲ ｸｲNo");
             EXPECT_EQ(read[1].SightedName, "P 1  2    ");
             EXPECT_EQ(read[1].HorizontalAngle, 359.595999);
             AdjustedPoints a;
             a.header = AdjustedPointHeader::of(19, 2, 1, 1, 26);
             // A height that was not computed stands in the middle of the record, between real
             // numbers, and must come back as kNotComputed for the whole-record comparison to
             // hold.
             a.known = {{"境界杭一二", "ABCDEFGHIJ", -9999999.123456789, 99999999.999999, kNotComputed, -0.000001}};
             // The short name is given without padding here, unlike in the reduced observations,
             // and still has to compare equal after reading.
             a.fresh = {{"ｷｮｳｶｲ ｸｲNo", "P 1  2", 0, 0, 0, 0}};
             writeAdjustedPoints(site, a);
             const AdjustedPoints b = readAdjustedPoints(site);
             EXPECT_EQ(b.known, a.known);
             EXPECT_EQ(b.fresh, a.fresh);
         }},
    };
    return table;
}

// Runs each entry of the table in turn. A fatal check inside an entry returns from that entry's
// function alone, so the remaining layouts are still tried.
TEST(ControlFilesRoundTripTest, EveryLayoutReadsBackItsEdgeValues)
{
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        // Created inside the loop, so each layout starts with an empty folder. The writers that
        // append depend on this: a file left by another layout would be read together with the new
        // lines.
        TempFolder site;
        layout.roundTrip(site.path());
    }
}

// A value its column cannot hold would be cut to other digits, written as asterisks, or
// (a name holding a comma) split into two items: the write is refused naming the point or
// row and the field, and the file written before stays as it was.
TEST(ControlFilesRoundTripTest, AValueItsFieldCannotHoldIsRefusedNamingIt)
{
    // One refused write: the file that must survive, the attempt, and the full message expected.
    // The attempt may write other files on the way, as the known points do with their entry file.
    struct Case {
        const char* file;
        std::function<void(const fs::path& site)> write;
        std::string refusal;
    };
    // Two steps: the entry file is written with the given X, then the data file is built from it,
    // and the message has to come from there. "12345678901.5" is 13 characters as typed but needs
    // 15 with three decimals, against a column of 13.
    const auto writeKnown = [](const fs::path& site, const char* x) {
        text::atomicWriteLines(site / kKnownPointEntryFile, [&] {
            std::vector<std::string> l = knownPointEntryHeader("工事", 0);
            l.push_back(knownPointEntryRow(1, "K1", x, "0", "0", ""));
            return l;
        }());
        // The result is not looked at, because the refusal is expected as an exception.
        buildKnownPointDataFile(site, 0);
    };
    // The point and the first station come from the case; everything else is small enough to fit.
    // Whatever is refused is therefore the one value the case has made too large.
    const auto network = [](const fs::path& site, NetworkPoint p, RouteStation s) {
        SimpleNetworkData d;
        d.workNameLine = simpleWorkNameLine("工事");
        d.knownPoints = {p};
        d.routes = {{1, "A", {s, {"B", 0, 1, 0, 0, 0, 0}}, "C"}};
        writeNetworkLines(site, networkDataLines(d));
    };
    // Takes one value for each of the two formats, and a case makes just one of them too large.
    // The other stays within its column, so the message can be tied to a single field.
    const auto formats = [](const fs::path& site, double X, double distance) {
        ControlPointSection p;
        ControlPointLine line;
        line.code = 1;
        line.name = "N1";
        line.X = X;
        p.fresh = {line};
        SightingSection s;
        s.fresh = {{1, "N1", "N2", 1, {0, 0, 0}, distance}};
        // The case with the overlong distance also watches the control point format, whose own
        // values are fine. It can stay untouched only if the sightings are checked before the
        // first of the two files is written.
        writeResultFormats(site, {p}, {s}, 1);
    };
    const auto levelResults = [](const fs::path& site, double H) {
        // The line is formatted while the arguments are made, so a refusal is thrown before
        // atomicWriteLines is entered and the target is not opened.
        text::atomicWriteLines(site / kLevelResultFile, {"工事", levelResultPointLine("BM1", H, 3)});
    };
    const std::vector<Case> cases = {
        // The data file is built from an entry file the user may edit.
        {kKnownPointDataFile, [&](const fs::path& site) { writeKnown(site, "12345678901.5"); },
         "既知点「K1」のＸ座標が大きすぎて 13 桁の欄に書けません。"},
        {kSimpleNetworkFile, [&](const fs::path& site) { network(site, {"K1", "K2", 0, 100000000, 0, 0}, {"A", 0, 0, 0, 1, 0, 0}); },
         "点「K1」のＸ座標が大きすぎて 12 桁の欄に書けません。"},
        {kSimpleNetworkFile, [&](const fs::path& site) { network(site, {"K1", "K2", 0, 0, 0, -10000}, {"A", 0, 0, 0, 1, 0, 0}); },
         "点「K1」の標高が大きすぎて 9 桁の欄に書けません。"},
        {kSimpleNetworkFile, [&](const fs::path& site) { network(site, {"K1", "K2", 0, 0, 0, 0}, {"S1", 0, 0, 0, 100000, 0, 0}); },
         "測点「S1」の平面距離が大きすぎて 9 桁の欄に書けません。"},
        {kSimpleNetworkFile, [&](const fs::path& site) { network(site, {"K1", "K2", 0, 0, 0, 0}, {"S1", 0, 0, 0, 1, 0, 3e9}); },
         "測点「S1」の球面距離が大きすぎて 9 桁の欄に書けません。"},
        {kControlPointFormatFile, [&](const fs::path& site) { formats(site, -10000000, 1); },
         "点「N1」のＸ座標が大きすぎて 12 桁の欄に書けません。"},
        {kControlPointFormatFile, [&](const fs::path& site) { formats(site, 0, 1000000); },
         "点「N1」から「N2」の距離が大きすぎて 10 桁の欄に書けません。"},
        {kLevelResultFile, [&](const fs::path& site) { levelResults(site, -1000); },
         "点「BM1」の標高が大きすぎて 9 桁の欄に書けません。"},
        {kLevelResultFile, [&](const fs::path& site) { levelResults(site, 10000); },
         "点「BM1」の標高が大きすぎて 9 桁の欄に書けません。"},
        {kLevelAttributeFile,
         [](const fs::path& site) {
             text::atomicWriteLines(site / kLevelAttributeFile, {levelAttributeLine({"BM1", "", "1000000000", "0"})});
         },
         "点「BM1」のＸ座標が大きすぎて 13 桁の欄に書けません。"},
        {kVerticalDataFile,
         [](const fs::path& site) {
             VerticalRoute r;
             r.number = 1;
             r.start = "A";
             // With three decimals 1000000 takes 11 characters against a column of 10; 999999.999,
             // used in the round trip, is the largest that fits.
             r.startHeight = 1000000;
             int lineNo = 1;
             text::atomicWriteLines(site / kVerticalDataFile, verticalRouteLines(lineNo, r));
         },
         "点「A」の標高が大きすぎて 10 桁の欄に書けません。"},
        // A field book's name holding a comma would shift every field after it.
        {kObservationDataFile,
         [](const fs::path& site) {
             // Read back, "A,B" would be the two items A and B, and the instrument height would be
             // looked for where the B stands. The message names the row by its number 7 and the
             // field by its title.
             appendObservationLines(site, kObservationDataFile, {observationRow(7, "A,B", "1.5", "C", "0", "90", "1.5", "10")});
         },
         "観測データ 7 番の行の器械点名「A,B」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。"},
        {kObservationDataFile,
         [](const fs::path& site) {
             // A quote is refused for the same reason as a comma, this time in the sighted name.
             // Station and instrument height are empty, so the message has to say which of the two
             // names it means.
             appendObservationLines(site, kObservationDataFile, {observationRow(8, "", "", "C\"D", "0", "90", "1.5", "10")});
         },
         "観測データ 8 番の行の視準点名「C\"D」にカンマ、引用符か改行があり、読み返すと項目がずれるので書けません。"},
        // The entry window takes route numbers down to -32768.
        {kHeightRouteFile,
         [](const fs::path& site) {
             int lineNo = 4;
             appendRouteLines(site / kHeightRouteFile, routeRows(lineNo, -10000, "1, 結合路線", {"A", "B"}));
         },
         "点検路線「-10000」の路線番号が大きすぎて 5 桁の欄に書けません。"},
        // A typed number the manual entry's cell takes but its column would cut to another.
        {kObservationDataFile,
         [](const fs::path& site) {
             // Cut to six columns, "123.4567" would read as 123.45, a valid but different height.
             // Since nothing in the file would betray that, the writer has to stop it.
             appendObservationLines(site, kObservationDataFile, {observationRow(9, "A", "123.4567", "B", "0", "90", "1.5", "10")});
         },
         "観測データ 9 番の行の器械高「123.4567」は 6 桁の欄に入らず、別の数として読まれるので書けません。"},
        // Every reader takes the point number of the regression data as a 16-bit integer.
        {kLinefitterDataFile, [](const fs::path& site) { writeLinefitterData(site, "工事", {{1, "P1"}, {32768, "P2"}}); },
         "点「P2」（32768 番）は点番号が 32767 を超えるので、回帰データに書けません。"},
    };
    // The cases call the helpers above by reference, which holds because the table is used up
    // within this function.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder site;
        const fs::path target = site.path() / c.file;
        // Plain bytes and not a proper data file: they are there to be recognised afterwards. With
        // appending writers this also shows that no part of the refused lines was added behind
        // them.
        testing_support::putBytes(target, "before\r\n");
        try {
            c.write(site.path());
            // Reached when nothing was thrown. ADD_FAILURE records the failure without leaving the
            // function, so the comparison of the bytes below still runs for this case.
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            // The whole message is compared, so point or row, field and column width all have to
            // be right. Rewording a message in a writer means changing its text in the table too.
            EXPECT_EQ(e.description(), c.refusal);
        }
        // Stands behind the try block so that it is checked whether or not the write was refused.
        EXPECT_EQ(testing_support::fileBytes(target), "before\r\n");
    }
}

}  // namespace
}  // namespace zv::control
