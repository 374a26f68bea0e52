// The control-point file readers against damaged files: each reads what is there or
// raises RuntimeError, and never crashes, hangs or writes.
#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/adjust/bas_ST_Keisan.h"
#include "control/adjust/GeoidModel.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_T_Seika.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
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
#include "control/files/StepFlags.h"
#include "control/files/VerticalDataFile.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "control/observations/bas_T_Syubo.h"
#include "HostileFiles.h"
#include "StationFixtures.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;
using zv::testing_support::expectTextReadersSound;

// A reader that reads row by row: sound on the usual damage, and each row's damage refused
// naming the file and line (the file's end line starting with `endLine`).
void expectRowAware(const std::filesystem::path& file, const std::string& good, const std::function<std::string()>& read,
                    const std::string& endLine = {}, const std::vector<std::string>& readsDifferently = {})
{
    // Both checks run the same closure again and again, each time over other bytes in the file. A
    // closure must therefore read the file afresh and return a text built from what it read,
    // because the checks can judge a reading by nothing but this account. A field left out of the
    // account is a field whose silent change would go unnoticed.
    expectTextReaderSound(file, good, read, true);
    // The two defaulted arguments carry what the sample alone does not tell. `endLine` is the
    // beginning of the file's closing row and stays empty for a layout without one.
    // `readsDifferently` names the damages that the layout itself allows, such as a repeated row
    // in a list without a head. For these a changed reading is accepted, and for other damages to
    // a row a refusal is demanded.
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, endLine, readsDifferently);
}

using zv::testing_support::crlf;

// Each entry pairs a small good file with a closure that calls one reader and flattens its result
// into a string. Text files go through expectRowAware. Binary files loop over hostileCases
// directly, since they have no rows whose line could be named. The entries share one folder, and
// some use the same file name with another sample or another reader, so an entry must not count on
// what an earlier one left behind.
TEST(ControlHostileInputTest, TextReadersReadOrRaiseOnDamagedFiles)
{
    // The folder has to outlive the closures below, which capture its path by reference and open
    // files in it while the checks run.
    TempFolder folder;
    const auto f = folder.path();

    // The three rows cover the shapes a sight row takes. Row 1 is full. Row 2 leaves the station,
    // the instrument height and the distance blank, as a further sight from the same station. Row
    // 3 is blank throughout and closes the station. Blank numbers thus belong to the good file, so
    // a reader that refused an empty item would already fail on the sample.
    const std::string observations = crlf(
        {"         ※※  基準点測量 観測データ作成  ※※           [ T_KansokuData.dat ]", "作業名 ： 試験",
         "    0, 測点名     器械高  視準点         水平角     高低角   目標高     斜距離",
         "    1, 基準１    , 1.450, B1        ,   35.3020,   -0.1510,   1.600,   123.456,",
         "    2,                  , B2        ,   90.0000,    1.0000,   1.600,          ,",
         "    3,                  ,           ,          ,          ,        ,          ,"});
    expectRowAware(f / kObservationDataFile, observations, [&] {
        std::string s;
        // All eight items of a row go into the account, including the row number, so a value that
        // slips one column to the left or right changes the text even when it still reads as a
        // number.
        for (const auto& r : readObservationData(f / kObservationDataFile))
            s += std::to_string(r.number) + r.station + "/" + text::writeNumber(r.instrumentHeight) + "/" + r.sight + "/" +
                 text::writeNumber(r.horizontal) + "/" + text::writeNumber(r.vertical) + "/" +
                 text::writeNumber(r.targetHeight) + "/" + text::writeNumber(r.distance) + ";";
        return s;
    });

    // The counter stands between blanks in the good file, so padding on either side is part of the
    // layout, and the account of the sample is plain 12.
    expectRowAware(f / bas_T_Syubo::kPageFile, crlf({" 12 "}),
                          [&] { return std::to_string(bas_T_Syubo::readNextPage(f)); });
    expectRowAware(f / bas_T_Syubo::kInstrumentFile, crlf({"GTS       ,N123      ,", "ＳＥＴ    ,9,"}), [&] {
        // Name and number are both joined as text, and the second sample row has the short number
        // 9. The number is never turned into a numeric value, which is why so many of the number
        // damages appear in the list of accepted differences below.
        std::string s;
        for (const auto& p : bas_T_Syubo::readInstrumentList(f))
            s += p.name + "/" + p.number + ";";
        return s;
    },
                   // A list without a head: a line more is one instrument more; an instrument's number may
                   // be blank, so a row cut after its name's comma is an instrument without one, and it
                   // is the instrument's serial, a text that may hold letters, points, commas in quotes
                   // or full-width digits.
                   {}, {"one extra line after the first", "cut at 60 % inside a row", "row cut before its last number",
                        "row cut in its middle", "number with trailing letters", "number as 7.8.9",
                        "number as a quoted 7,5", "number in full-width digits", "cut inside the row's last number"});
    // The two literals join into one line of eleven quoted items. There is no comma between them,
    // and adding one would split the row in two. The sample agrees with itself: 123.456 less
    // 123.450 is 6 in millimetres, 35.30.20 less 35.30.15 is 5 seconds, and 0.10.00 less 0.10.05
    // is -5 seconds. The angles are written with two points, so they cannot be read as plain
    // decimals.
    expectRowAware(f / bas_T_Syubo::kCheckComparisonFile,
                          crlf({"\"K1\",\"B2\",\" 123.456\",\" 123.450\",\"   6\",\" 35.30.20\",\" 35.30.15\",\"   5\","
                                "\" 0.10.00\",\" 0.10.05\",\"  -5\""}),
                          [&] {
                              std::string s;
                              // The differences are appended without writeNumber because the
                              // reader hands them over as text. That keeps their blanks and signs
                              // in the account, but the reader must still check that the text
                              // holds a number, which the damaged-number cases demand.
                              for (const auto& c : bas_T_Syubo::readCheckComparisons(f))
                                  s += c.station + "/" + c.target + "/" + c.distanceDifference + "/" +
                                       c.verticalDifference + ";";
                              return s;
                          },
                   // A list without a head: a line more is one comparison more.
                   {}, {"one extra line after the first"});

    // The point row is the eighth line, after seven lines of head. The row numbers of the head are
    // all 0, so they cannot serve to tell the lines apart, and the position in the file matters: a
    // line lost or added in the head moves the area, the scale and the first point away from their
    // places.
    expectRowAware(f / kKnownPointDataFile,
                          crlf({"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                "    0, 測点名",
                                "    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,"}),
                          [&] {
                              std::string s;
                              for (const auto& r : readKnownPointRows(f))
                                  s += r.name + "/" + text::writeNumber(r.X) + "/" + text::writeNumber(r.Y) + "/" + text::writeNumber(r.H) + "/" + text::writeNumber(r.geoidHeight) + ";";
                              return s;
                          });
    // The same bytes go through the second reader of this file. Its account adds the work name
    // line and the area number, which the row reader does not return, so damage in the head is
    // also judged by what it does to these values.
    expectRowAware(f / kKnownPointDataFile,
                          crlf({"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                "    0, 測点名",
                                "    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,"}),
                          [&] {
                              const auto d = readKnownPointDataFile(f);
                              std::string s = d.workNameLine + "/" + std::to_string(d.areaNo) + ";";
                              for (const auto& r : d.rows)
                                  s += r.name + "/" + text::writeNumber(r.H) + ";";
                              return s;
                          });
    expectRowAware(f / kKnownPointEntryFile,
                          crlf({"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,", "    0, 測点名",
                                "    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,"}),
                          [&] {
                              std::string s;
                              for (const auto& r : loadKnownPointList(f))
                                  s += r.number + r.name + "/" + text::writeNumber(r.X) + "/" + text::writeNumber(r.Y) + "/" +
                                       text::writeNumber(r.H) + "/" + text::writeNumber(r.geoidHeight) + ";";
                              // The overflow query reads the same damaged file a second time
                              // within one account. If either function raises, the whole reading
                              // counts as raised, so the two must agree that a file is readable.
                              // The word is added just when the query returns true, which makes a
                              // change of its answer visible in the account.
                              return s + (knownPointEntriesOverflow(f) ? "over" : "");
                          });
    // The reader returns names alone, yet the coordinates beside them are not ignored. No accepted
    // differences are passed here, so a damaged coordinate has to be refused, and the test of
    // non-finite numbers below puts one in this same column. The zeros of K2 are sound values.
    expectRowAware(f / kOpenTraverseKnownFile, crlf({"\"基準１    \",1000.000,2000.000", "\"K2        \",0,0"}), [&] {
        std::string s;
        for (const auto& name : readOpenTraverseKnownNames(f))
            s += name + ";";
        return s;
    });
    // The file is one number on one line with no head and no comma, so the first line is also the
    // last and a damage to it leaves nothing else to fall back on.
    expectRowAware(f / kMeanScaleFactorFile, crlf({"  0.999950"}),
                          [&] { return text::writeNumber(readMeanScaleFactor(f)); });
    // The names are quoted and padded to ten columns, and a full-width character takes two of
    // them: 基準１ fills six and needs four blanks. Padding by characters instead of columns would
    // give a row of another width.
    expectRowAware(f / kPointGeoidFile, crlf({"\"基準１    \",36.123", "\"K2        \",0.5"}), [&] {
        std::string s;
        for (const auto& p : readPointGeoids(f))
            s += p.name + "/" + text::writeNumber(p.N) + ";";
        return s;
    },
                   // A file of points without a head: a line more after the first is one point more.
                   {}, {"one extra line after the first"});
    // The number that opens the heading row tells how the points are given. Here it is 9 and the
    // two columns are plane coordinates, while the next entry has 0 with latitude and longitude.
    // The reader returns both kinds in the same pair, a and b. The end-line prefix has to repeat
    // the spacing of the sample: the row numbers are three columns wide here and five in the next
    // file.
    expectRowAware(f / bas_Geoid_Keisan::kKnownPointGeoidDataFile,
                          crlf({"banner", "作業名 ： 試験", "  9, 測点名", "  1, 基準１    ,       1000.000,       2000.000,",
                                "  2,           ,               , ** DATA END **,"}),
                          [&] {
                              const auto d = bas_Geoid_Keisan::readGeoidPointFile(f / bas_Geoid_Keisan::kKnownPointGeoidDataFile);
                              std::string s = std::to_string(d.mode);
                              for (const auto& p : d.points) s += ";" + p.name + "/" + text::writeNumber(p.a) + "/" + text::writeNumber(p.b);
                              return s;
                          }, "  2,");
    // The main program's points by latitude and longitude, through the same reader.
    expectRowAware(f / "Geoid_Data.dat",
                   crlf({"banner", "作業名 ： 試験", "    0, 測点名    ,    緯   度    ,    経   度    ,",
                         "    1, G1        ,    35.04231846,   139.50000000,",
                         "    2,           ,               , ** DATA END **,"}),
                   [&] {
                       // The account is the same as for the previous file, the mode and then each
                       // point's pair, since both go through one reader. With the mode in it, a
                       // damaged heading that turned degrees into metres would show even if the
                       // two numbers came through unchanged.
                       const auto d = bas_Geoid_Keisan::readGeoidPointFile(f / "Geoid_Data.dat");
                       std::string s = std::to_string(d.mode);
                       for (const auto& p : d.points) s += ";" + p.name + "/" + text::writeNumber(p.a) + "/" + text::writeNumber(p.b);
                       return s;
                   }, "    2,");
    // This folder is declared outside the closure so that it lives through all rounds of the
    // check. Each round writes its report at the same path in it.
    TempFolder reportFolder;
    // The S・T calculation reads its whole data file before it begins the report: the
    // account is the report itself.
    expectRowAware(f / bas_ST_Keisan::kKnownPointStDataFile,
                   crlf({"banner", "作業名 ： 試験", "    0,AREA =,  9", "    1, A         ,       1000.000,      -2000.500,",
                         "    2, B         ,       1100.000,       1234.125,", "    3,           ,               ,               ,",
                         "    4,           ,               ,               ,",
                         "    5,           ,               , ** DATA END **,"}),
                   [&] {
                       // The report goes to a folder of its own: the table checks that the
                       // data's folder is left as it was.
                       const auto report = reportFolder.path() / bas_ST_Keisan::kKnownPointStReport;
                       // The report of the previous round is removed first. Otherwise a
                       // calculation that returned without writing would have the old report taken
                       // for its result, and the account of a damaged file would look like that of
                       // a good one. Removing a file that is not there is no error, so the first
                       // round needs no special case.
                       std::filesystem::remove(report);
                       bas_ST_Keisan::StCalculation(f, bas_ST_Keisan::kKnownPointStDataFile, report.string());
                       return text::readBytes(report);
                   }, "    5,");
    expectRowAware(f / kSimpleEntryFile,
                          crlf({"      ※※  簡易網平均データ作成  ※※    [ T_KaniData.dat ]", "作業名 ： 試験",
                                "    1, 測 点       視 点      [ 既知点データ ]", "    2, K1        , R1        ,",
                                "    3,           ,           ,[ 交点データ ]", "    4, J         , K1        ,",
                                "    5,           ,           ,[ 観測データ ]", "    6,   1,路線", "    7, R1        ,",
                                "    8, K1        ,", "    9, J         ,", "   10,           ,", "   11,,*** DATA END ***"}),
                          [&] {
                              // The sample holds one item of each section: known point K1 sighting
                              // R1, junction J sighting K1, and route 1 through R1, K1 and J. A
                              // section ends where a blank row carries the title of the next one,
                              // and the route ends at the blank row 10. The account follows that
                              // order, so a row taken into the wrong section moves within the
                              // text.
                              const auto d = readEntryData(f);
                              std::string s = d.workNameLine;
                              for (const auto& p : d.knownPoints) s += ";" + p.point + "/" + p.sighted;
                              for (const auto& p : d.junctions) s += ";" + p.point + "/" + p.sighted;
                              for (const auto& r : d.routes) {
                                  s += ";" + std::to_string(r.number);
                                  for (const auto& n : r.names) s += "/" + n;
                              }
                              return s;
                          }, "   11,");
    // The route rows 10 to 13 are R1, K1, J and K9. R1 and K9 are the directions sighted at the
    // two ends and come back as backReference and foreReference; the stations begin with K1. The
    // packed-angle test below relies on this when it expects the angle 100.2030 of the K1 row in
    // stations.at(0).
    expectRowAware(
        f / kSimpleNetworkFile,
        crlf({"                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]", "作業名 ： 試験", "    1,",
              "    2, AREA = 9", "    3,",
              "    4, 測 点       視 点          T            X            Y          H       [ 既知点データ ]",
              "    5, K1        , R1        ,  30.1020,    1000.000,    2000.000,   50.000,",
              "    6,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]",
              "    7, J         , K1        , 210.1020,    1050.000,    2100.000,   12.345,",
              "    8,           ,           ,         ,            ,            ,         ,   [ 観測データ ]",
              "    9,   1,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)",
              "   10, R1        ,        ,         ,         ,         ,        ,         ,",
              "   11, K1        ,   1.550, 100.2030,   2.0005,  200.004,   1.450,         ,",
              "   12, J         ,        ,  90.0000,         ,         ,        ,         ,",
              "   13, K9        ,        ,         ,         ,         ,        ,         ,", "   14,",
              "   15,                                                    ,*** DATA END ***,"}),
        [&] {
            const auto d = readNetworkData(f);
            std::string s = d.workNameLine + "/" + std::to_string(d.areaNo);
            for (const auto& p : d.knownPoints) s += ";" + p.name + "/" + text::writeNumber(p.T) + "/" + text::writeNumber(p.X);
            // A second pass over the known points adds the reference name, Y and H, so that all
            // values of the row are in the account. The order of the two loops is part of the text
            // but has no meaning for the reader.
            for (const auto& p : d.knownPoints) s += "/" + p.reference + text::writeNumber(p.Y) + text::writeNumber(p.H);
            for (const auto& p : d.junctions) s += ";" + p.name + "/" + text::writeNumber(p.H);
            for (const auto& r : d.routes) {
                s += ";" + std::to_string(r.number) + r.backReference + r.foreReference;
                // The station values are joined without separators, which is enough for comparing
                // one reading with another. The last column, the distance on the ellipsoid, is
                // blank in each sample row, and the distance and heights are blank at J, so the
                // account also fixes what a blank number reads as.
                for (const auto& st : r.stations)
                    s += "/" + st.name + text::writeNumber(st.instrumentHeight) + text::writeNumber(st.angle) +
                         text::writeNumber(st.verticalAngle) + text::writeNumber(st.distance) +
                         text::writeNumber(st.targetHeight) + text::writeNumber(st.ellipsoidDistance);
            }
            return s;
        }, "   15,");
    // Three head lines come first and the points follow to the end of the file. The sequence stays
    // text while the point number is converted to an integer, so the same kind of damage meets two
    // different readings in one row.
    expectRowAware(f / kLinefitterDataFile, crlf({"h1", "h2", "h3", "    1,     12, P12            ,", "    2,   1013, P13            ,"}), [&] {
        std::string s;
        for (const auto& r : readLinefitterRows(f))
            s += r.sequence + "/" + std::to_string(r.pointNumber) + "/" + r.name + ";";
        return s;
    });
    // The whole file is one line of four numbers, the two ends of a line as X1, Y1, X2, Y2. A
    // missing item cannot be made up from another row, and swapping two would still give four good
    // numbers, so each one has its own place in the account.
    expectRowAware(f / kLinefitterLineFile, crlf({"1.5,2.5,3.5,4.5"}), [&] {
        const auto l = readFittedLine(f);
        return text::writeNumber(l.X1) + "/" + text::writeNumber(l.Y1) + "/" + text::writeNumber(l.X2) + "/" +
               text::writeNumber(l.Y2);
    });

    // The levelling result files: the route summary, the adjusted heights (a height of
    // 1000 m and more holds a blank between its digit groups) and the accuracy records.
    expectRowAware(f / kLevelSummaryFile, crlf({"\"R1    \",\"A         \",\"J         \",1,1.01,0,-1E-05,0"}), [&] {
        std::string s;
        for (const auto& r : readLevelSummary(f))
            s += r.route + "/" + r.end + "/" + text::writeNumber(r.heightDifference) + "/" + text::writeNumber(r.ellipsoidal) + ";";
        return s;
    },
                   // A list without a head: a line more is one route more.
                   {}, {"one extra line after the first"});
    // The second head line begins with the number of decimals, 4 here. The lines after it begin
    // with their kind: 1 for the route, 2 for a point with its height, 3 for a section's value.
    // The height 1 010.0000 has a blank between its digit groups and means 1010, so a reader that
    // ended the number at the blank would return 1.
    expectRowAware(f / kLevelResultFile,
                          crlf({"試験網", "4,    0.0000,年 成果", "1,R1,路線", "2, A         , 1 010.0000", "3,      1.000,",
                                "2, J         ,   11.0150"}),
                          [&] {
                              const auto r = readLevelResults(f / kLevelResultFile);
                              std::string s = r.workName + "/" + std::to_string(r.decimals) + ";";
                              // height() is called on each line whatever its kind, although a
                              // route line carries the word 路線 where a point line has its height.
                              // The conversion must therefore cope with text that is no height,
                              // both in the good file and in a damaged one.
                              for (const auto& l : r.lines)
                                  s += std::to_string(l.kind) + "/" + l.item1 + "/" + text::writeNumber(l.height()) + ";";
                              return s;
                          },
                   // A line of a kind other than 1 to 3 is a note: the second head line repeated reads as one.
                   {}, {"one extra line after the first"});
    // The reader from before, now with two routes and all eight items in the account. The first
    // sample shows neither the start nor the distance, the rod correction or the variation. This
    // one gives them and lets the second route carry non-zero values in each, so two exchanged
    // columns would be seen.
    expectRowAware(f / kLevelSummaryFile,
                   crlf({"\"R1        \",\"A         \",\"J         \",1.25,1.01,0,-1E-05,0",
                         "\"R2        \",\"J         \",\"B         \",2.5,-0.5,0.0002,3E-05,0.001"}),
                   [&] {
                       std::string s;
                       for (const auto& r : readLevelSummary(f))
                           s += r.route + r.start + r.end + "/" + text::writeNumber(r.distance) + "/" +
                                text::writeNumber(r.heightDifference) + "/" + text::writeNumber(r.rodCorrection) + "/" +
                                text::writeNumber(r.ellipsoidal) + "/" + text::writeNumber(r.variation) + ";";
                       return s;
                   },
                   // A list without a head: a line more is one route more.
                   {}, {"one extra line after the first"});
    // The names are padded but not quoted here. The test of part readers below gives the same
    // reader a file of quoted names, so both spellings have to read.
    expectRowAware(f / kNewPointListFile, crlf({"P1        ", "新点２    "}), [&] {
        std::string s;
        for (const auto& n : readNewPointList(f)) s += n + ";";
        return s;
    },
                   // A list of names without a head: a line more is one name more.
                   {}, {"one extra line after the first"});
    // One record object is encoded three times while it fills up: as the head with the observer
    // count, then with the observer's own values, then with m0. The order of the assignments is
    // thus the order of the records in the file. Setting m0 earlier would put it into the records
    // before, and the count of 1 must match the single observer record between head and end.
    LevelHensaRecord record;
    record.observerCount = 1;
    std::string hensa = encodeLevelHensaRecord(record);
    record.observer = "観測A";
    record.distance = 2.5;
    record.sections = 3;
    hensa += encodeLevelHensaRecord(record);
    record.m0 = 7.07;
    hensa += encodeLevelHensaRecord(record);
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(hensa)) {
        SCOPED_TRACE(c.name);
        // For a binary file the damage is tried directly. The helper gets the file, one damaged
        // content and the closure, and reports whether the reading raised. Either outcome is
        // accepted at this point; what it does not accept is any other end.
        const auto outcome = expectReadsOrRaises(f / kLevelHensaFile, c, [&] {
            const auto h = readLevelHensa(f);
            std::string s;
            for (const auto& o : h.observers)
                s += o.observer + "/" + text::writeNumber(o.distance) + ";";
            return s + text::writeNumber(h.m0);
        });
        // Reading and raising both pass for a damaged file, so a reader that refused everything
        // would pass the whole loop. Demanding error 0 for the undamaged bytes rules that out and
        // also proves that the sample itself is well formed. The other binary loops in these tests
        // end with the same check for the same reason.
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }

    // The check routes of the levelling program and their 32-byte results.
    expectRowAware(f / kLevelCheckDataFile,
                          crlf({"banner", "作業名 ： 試験", "  等級 =, 3", "    1,     1,点検路線 , 2, 環閉合路線",
                                "    2, R1        ,", "    3,           ,", "    4,,,,** DATA END **"}),
                          [&] {
                              // Traced through the sample, the account is 3;1/2/1; since the grade
                              // is 3, the check route has number 1 and kind 2, and one route, R1,
                              // is listed under it before the blank row. The number of routes
                              // stands in for their names.
                              const auto d = readLevelCheckData(f);
                              std::string s = std::to_string(d.grade) + ";";
                              for (const auto& r : d.checkRoutes)
                                  s += std::to_string(r.number) + "/" + std::to_string(r.kind) + "/" +
                                       std::to_string(r.routes.size()) + ";";
                              return s;
                          });
    {
        // The sample is made by the program's own writer, so it follows the layout without the
        // test having to spell out bytes. The grade and both route results go through writing and
        // reading.
        writeLevelCheckResults(f, {3, {{1, 2.5, -3.25, 15.8}, {2, 1.0, 4.0, 10.0}}});
        // The bytes are taken into memory before the loop starts. Each round puts its damaged
        // content into this same file, so reading the sample later would pick up the damage of the
        // round before.
        const std::string results = text::readBytes(f / kLevelCheckResultFile);
        // Fixed-length binary records: no rows or items, so the row check does not apply.
        for (const auto& c : hostileCases(results)) {
            SCOPED_TRACE(c.name);
            const auto outcome = expectReadsOrRaises(f / kLevelCheckResultFile, c, [&] {
                const auto r = readLevelCheckResults(f);
                std::string s = std::to_string(r.grade) + ";";
                for (const auto& x : r.routes)
                    s += std::to_string(x.checkRouteNo) + "/" + text::writeNumber(x.closureMm) + ";";
                return s;
            });
            if (c.name == "unchanged") {
                EXPECT_EQ(outcome.error, 0);
            }
        }
    }

    // The route result files of the simple adjustment and the traverses.
    expectRowAware(f / kRouteCoordinateFile,
                          crlf({"9,3,2026,12,17", "\"  1\"", "\"K1        \",1000,2000,150.25,45.5",
                                "\"J         \",1106.25,2106.25,0,0", "7", "\"J         \",1106.25,2106.25,80,-.5",
                                "\"K2        \",1106.25,2186.25,0,0"}),
                          [&] {
                              const auto r = readRouteCoordinates(f);
                              std::string s = std::to_string(r.areaNo) + "/" + std::to_string(r.day);
                              for (const auto& route : r.routes) {
                                  s += ";" + route.label;
                                  for (const auto& p : route.points) s += "/" + p.name + text::writeNumber(p.X) + text::writeNumber(p.T);
                              }
                              return s;
                          });
    // There is no head here, the file starts with a route label at once. That is why repeating a
    // point line after the first line gives a longer route instead of a misplaced head, and why
    // this difference is accepted.
    expectRowAware(f / kRouteHeightFile,
                          crlf({"\"  1\"", "\"K1        \",8888.888", "\"J         \",12.5"}), [&] {
                              std::string s;
                              for (const auto& route : readRouteHeights(f)) {
                                  s += ";" + route.label;
                                  for (const auto& p : route.points) s += "/" + p.name + text::writeNumber(p.H);
                              }
                              return s;
                          },
                   // A point line repeated after the label is one point more.
                   {}, {"one extra line after the first"});
    // Each route is one line holding the label, both end names, two integers and the length. The
    // account takes all six, because a line without a head or an end mark offers nothing else by
    // which a shifted column could be noticed.
    expectRowAware(f / kRouteWorkFile, crlf({"\"  1\",\"K1        \",\"J         \",5,0,1234.5"}), [&] {
        std::string s;
        for (const auto& l : readRouteWork(f))
            s += l.label + l.start + l.end + std::to_string(l.angles) + std::to_string(l.bothKnown) + text::writeNumber(l.length) + ";";
        return s;
    },
                   // A list without a head: a line more is one route more.
                   {}, {"one extra line after the first"});
    // Three records of equal length follow each other without separators or a count. A file cut at
    // a whole number of records therefore still looks like a shorter good file, while any other
    // cut ends inside a record and has to be told from the real end of the data.
    const std::string deviations = encodeRouteDeviation({3, 0, 0, 0}) + encodeRouteDeviation({6, 0.012, 0.034, 0}) +
                                   encodeRouteDeviation({1, -7, 0.25, 0});
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(deviations)) {
        SCOPED_TRACE(c.name);
        const auto outcome = expectReadsOrRaises(f / kRouteDeviationFile, c, [&] {
            std::string s;
            for (const auto& r : readRouteDeviations(f)) s += std::to_string(r.Item1) + "/" + text::writeNumber(r.Item2) + ";";
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }

    // The rigorous adjustment's point and deviation records.
    const std::string adjusted = encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, 1, 1, 2)) +
                                 encodeAdjustedPointRecord({"K1", "K1", 10, 20, kNotComputed, 36.5}) +
                                 encodeAdjustedPointRecord({"新点", "N1", -5, 7.25, 12.5, kNotComputed});
    // A head record comes first and the point records follow it. Both kinds are joined as raw
    // bytes, so damage to the length of the head moves the reader's place in all records after it.
    const std::string rigorousDeviations = encodeDeviationHeader({"", 1.3, 10, 0, 0}) +
                                           encodeDeviationRecord({"新点", 0.012, 0.1, 0, 0});
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(adjusted)) {
        SCOPED_TRACE(c.name);
        const auto outcome = expectReadsOrRaises(f / kAdjustedPointFile, c, [&] {
            // The header's third and fourth arguments are the numbers of known and new points, 1
            // and 1 here. They decide which of the following records go to `known` and which to
            // `fresh`, and must match the records written. The account shows X for the one and Y
            // for the other, so a record put in the wrong list changes the text.
            const auto p = readAdjustedPoints(f);
            std::string s = std::to_string(p.header.zone()) + "/" + std::to_string(p.header.gradeCode());
            for (const auto& r : p.known) s += ";" + r.PointName + text::writeNumber(r.X);
            for (const auto& r : p.fresh) s += ";" + r.PointName + text::writeNumber(r.Y);
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(rigorousDeviations)) {
        SCOPED_TRACE(c.name);
        const auto outcome = expectReadsOrRaises(f / kRigorousDeviationFile, c, [&] {
            const auto d = readRigorousDeviations(f);
            // The deviation of unit weight comes from the head record and the rest from the point
            // records. With both in the account, a reader that took the head for a point, or the
            // reverse, would be seen.
            std::string s = text::writeNumber(d.header.HorizontalM0);
            for (const auto& r : d.records) s += ";" + r.PointName + text::writeNumber(r.HorizontalSigma);
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }
}

// The table goes on in the same manner with a fresh folder, for the files of the checks, the
// eccentric corrections, the rigorous data and the result formats. As before, a text file is given
// with its sample, its closure, the start of its end line where one is checked, and the damages
// its layout can hold.
TEST(ControlHostileInputTest, CheckRecordFilesReadOrRaise)
{
    TempFolder folder;
    const auto f = folder.path();
    expectRowAware(f / kHeightRouteFile,
                          crlf({"banner", "作業名 ： 試験", "  等級 =, 3", "    1,    1,点検路線 , 1, 結合路線",
                                "    2, 基準１    ,", "    3, P1        ,", "    4,           ,",
                                "    5,,,,** DATA END **"}),
                          [&] {
                              // The good file gives grade 3 and route 1 of type 1 with the points
                              // 基準１ and P1. The blank row 4 closes the route. Without it the end
                              // line would be the first row able to stop the list of points.
                              const RouteFile r = readRouteFile(f / kHeightRouteFile);
                              std::string s = std::to_string(r.grade);
                              for (const auto& route : r.routes) {
                                  s += ";" + std::to_string(route.number) + "/" + std::to_string(route.type);
                                  for (const auto& p : route.points) s += "/" + p;
                              }
                              return s;
                          }, "    5,,,,** DATA END **");
    expectRowAware(f / kEccentricDataFile,
                          crlf({"      ※※  偏心補正計算 データ作成  ※※      [ T_HensinData.dat ]", "作業名 ： 試験",
                                "    1,------------------------", "    2,   観測点 =, C1        ,",
                                "    3, 零方向点 =, K1        ,", "    4,   本  点 =, B1        ,",
                                "    5,           ,           ,", "    6,   視準点 =, K1        ,",
                                "    7,           ,           ,", "    8,,,,,,** DATA END **"}),
                          [&] {
                              std::string s;
                              // A block has three named points, C1 as the observation point, K1 as
                              // the zero direction and B1 as the main point, then a blank row, the
                              // sighted points, and a blank row that closes it. For the sample the
                              // account is C1/K1/B1/K1; where the last K1 comes from the list of
                              // sighted points and not from the zero direction.
                              for (const auto& b : readEccentricData(f)) {
                                  s += b.observation + "/" + b.zeroDirection + "/" + b.main;
                                  for (const auto& p : b.sighted) s += "/" + p;
                                  s += ";";
                              }
                              return s;
                          });
    expectRowAware(f / kEccentricDistanceFile, crlf({"C1        ,1.5", "偏心点    ,0.25"}), [&] {
        std::string s;
        for (const auto& e : readEccentricDistances(f)) s += e.observation + "," + text::writeNumber(e.e) + ";";
        return s;
    },
                   // A list without a head: a line more is one station more.
                   {}, {"one extra line after the first"});
    // Unlike the distances just above, the names are quoted here, and the second value is written
    // -.5 without a leading zero. A height may be negative, so the sign alone is no ground for
    // refusing it.
    expectRowAware(f / kEccentricHeightFile, crlf({"\"C1        \",12.345", "\"偏心点    \",-.5"}), [&] {
        std::string s;
        for (const auto& e : readEccentricHeights(f)) s += e.observation + "," + text::writeNumber(e.H) + ";";
        return s;
    },
                   // No head: a line more after the first is one entry more.
                   {}, {"one extra line after the first"});
    expectRowAware(f / kVerticalDataFile,
                          crlf({"banner", "作業名 ： x", "路線名 ： y", "    1,-------------------------------------------------------,",
                                "    2,路線番号 =,  1, 出発 =, A         ,    10.000,", "    3,                到着 =, B         ,    12.000,",
                                "    4,", "    5, 測点名    ,     α   ,      D   ,      i   ,      f   ,",
                                "    6, A         ,    1.0000,   100.000,     1.500,     1.500,", "    7, B         ,          ,          ,          ,          ,",
                                "    8,-------------------------------------------------------,", "    9,,,,,,** Data End **"}),
                          [&] {
                              std::string s;
                              for (const auto& r : readVerticalData(f)) {
                                  s += std::to_string(r.number) + r.start + text::writeNumber(r.startHeight) + r.end +
                                       text::writeNumber(r.endHeight);
                                  for (const auto& row : r.rows) s += "/" + row[0] + row[1] + "," + row[2] + "," + row[3] + "," + row[4];
                                  s += ";";
                              }
                              return s;
                          }, "    9,");
    expectRowAware(f / kApproxHeightFile, crlf({"101"}), [&] { return std::to_string(readApproxHeightState(f)); });
    expectRowAware(f / kAdjustmentKindFile, crlf({"1,3"}), [&] {
        const auto k = readAdjustmentKind(f);
        // The reader returns an optional, so a reading without a kind needs an account of its own.
        // The word none cannot be mistaken for a pair of numbers, and dereferencing an empty
        // optional is avoided.
        return k ? std::to_string(k->kind) + "," + std::to_string(k->grade) : std::string("none");
    });
    expectRowAware(f / kComputedNewPointFile, crlf({"P1,", "新点２,"}), [&] {
        std::string s;
        for (const auto& n : readComputedNewPoints(f)) s += n + ";";
        return s;
    },
                   // A list without a head: a line more is one point more.
                   {}, {"one extra line after the first"});
    // The sample has each section with at least its title: known point K1, new point P1, one
    // distance, an empty section of fixed data, angles from P1 to K1 and P2, and one height row.
    // The title of the next section stands in a blank row that closes the one before. The empty
    // section matters, since there the title row of one section directly follows that of another.
    expectRowAware(f / bas_T_GenmituData::kDataFile,
                          crlf({"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]", "作業名 ： 試験",
                                "    1,", "    2,     9,  3.50,  1.00,  5.00,",
                                "    3,                                                                -----[ 既知点データ ]",
                                "    4, K1        ,           ,      1000.000,      2000.000,    5.000,",
                                "    5,           ,           ,              ,              ,         ,-----[ 新点データ ]",
                                "    6, P1        ,           ,      1100.000,      2000.000,   10.000,",
                                "    7,           ,           ,              ,              ,         ,-----[ 測距データ ]",
                                "    8, K1        , P1        ,       100.001,",
                                "    9,           ,           ,              ,-----[ 固定データ ]",
                                "   10,           ,           ,              ,-----[ 測角データ ]",
                                "   11, P1        , K1        ,      0.000000,", "   12,           , P2        ,    355.000000,",
                                "   13,           ,           ,              ,",
                                "   14,           ,           ,              ,-----[ 高低データ ]",
                                "   15, P1        , K1        ,        1.2345,    1.600,    1.500,         ,",
                                "   16,           ,           ,              ,         ,         ,         ,",
                                "   17,           ,           ,              ,         ,    ,** DATA END **,"}),
                          [&] {
                              const auto d = bas_T_GenmituData::readRigorousData(f);
                              std::string s = d.title + d.workNameLine + std::to_string(d.areaNo) + ";" +
                                              text::writeNumber(d.accuracies.mt) + text::writeNumber(d.accuracies.ms) +
                                              text::writeNumber(d.accuracies.gamma);
                              // Known and new points are walked with one loop through pointers to
                              // their lists. A braced list like this needs pointers of one type,
                              // so it compiles just as long as both lists hold the same point
                              // type; the same holds for the fixed data and the angles further
                              // down.
                              for (const auto* points : {&d.known, &d.fresh})
                                  for (const auto& p : *points)
                                      s += ";" + p.name + "/" + text::writeNumber(p.X) + "/" + text::writeNumber(p.Y) + "/" +
                                           text::writeNumber(p.H);
                              for (const auto& r : d.distances) s += ";" + r.station + r.sighted + text::writeNumber(r.distance);
                              for (const auto* points : {&d.known, &d.fresh})
                                  for (const auto& p : *points) s += p.secondName;
                              // The separator mark goes into the account because blank rows within
                              // these sections are kept as rows of their own. A reader that
                              // dropped one would join two stations' angles into one set while all
                              // names and angles still looked right.
                              for (const auto* rows : {&d.fixed, &d.angles})
                                  for (const auto& r : *rows)
                                      s += ";" + std::to_string(r.separator) + r.station + r.sighted + text::writeNumber(r.angle);
                              for (const auto& r : d.heights)
                                  s += ";" + std::to_string(r.separator) + r.station + r.sighted + text::writeNumber(r.verticalAngle) +
                                       text::writeNumber(r.targetHeight) + text::writeNumber(r.instrumentHeight) +
                                       text::writeNumber(r.distance);
                              return s;
                          }, "   17,");
    expectRowAware(f / kControlPointFormatFile,
                          crlf({"9,1,1,試験,", "3001,K1,,36,5,12.3456,139,45,1.2000,-12345.678,23456.789,8888.888,38.123,-,0,12,3.4568,0.999912,",
                                ",,,,,,,,,,,,,,,,,,", ",,,,,,,,,,,,,,,,,,"}),
                          [&] {
                              // A section has a head row, the known points, a row of commas, the
                              // new points and another row of commas. The sample has one known
                              // point and no new one, so its two comma rows follow each other
                              // directly and the account is 9;1;0; for area 9.
                              std::string s;
                              for (const auto& sec : readControlPointFormat(f))
                                  s += std::to_string(sec.head.areaNo) + ";" + std::to_string(sec.known.size()) + ";" +
                                       std::to_string(sec.fresh.size()) + ";";
                              return s;
                          },
                   // A point line repeated after the head is one known point more.
                   {}, {"one extra line after the first"});
    expectRowAware(f / kSightingFormatFile,
                          crlf({"9,1,1,試験,", "3001,K1,P1,1,,45,0,0.5,100.000,", ",,,,,,,,,", "1,P1,K1,1,,225,0,0.5,100.000,", ",,,,,,,,,"}),
                          [&] {
                              // Just the second group of each section enters the account, the row
                              // P1 to K1 with its distance 100.000. The first group must still be
                              // read correctly, because its closing row of commas is what tells
                              // the reader where the second begins.
                              std::string s;
                              for (const auto& sec : readSightingFormat(f))
                                  for (const auto& l : sec.fresh) s += l.sighted + ";" + text::writeNumber(l.distance) + ";";
                              return s;
                          });
    expectRowAware(f / kAttributeFile,
                          crlf({"banner", "作業名 ： 試験", "Area =,  9", "heads",
                                "P1        , 23:３級基準点,   1.20, 1:地中  , 0:標石  , A-1       ,          , 20240512,"}),
                          [&] {
                              // Grade, pillar and date come back as text, the grade with its code
                              // and its name together as 23:３級基準点. The date is eight digits that
                              // are not taken apart here.
                              std::string s;
                              for (const auto& r : readAttributeFile(f))
                                  s += r.name + "/" + r.grade + "/" + r.pillar + "/" + r.date + ";";
                              return s;
                          });
    expectRowAware(f / kStDataFile,
                          crlf({"banner", "作業名 ： 試験", "    1,", "    2, K1        ,", "    3, P1        ,",
                                "    4,           ,", "    5,,** DATA END **"}),
                          [&] {
                              std::string s;
                              for (const auto& n : readStNames(f)) s += n + ";";
                              return s;
                          },
                          // An empty line is the layout's blank name: it ends a route, and before any
                          // name (here, the first line after the heading) it ends the data.
                          {}, {"blank line after the row"});
    expectRowAware(f / kLevelAttributeFile,
                          crlf({"banner", "作業名 ： 試験", "Area =,  9", "heads",
                                "BM1       , 13:３級水準点 ,   -1234.567,    2345.678,"}),
                          [&] {
                              // The area and both coordinates are joined as text, yet they are not
                              // free text: the tests below expect a non-finite number in the area
                              // or in the Y column and an area of 99999 to be refused with the
                              // line named.
                              const auto a = readLevelAttributeFile(f);
                              std::string s = a.areaText + ";";
                              for (const auto& r : a.records)
                                  s += r.name + "/" + r.grade + "/" + r.X + "/" + r.Y + ";";
                              return s;
                          });
    expectRowAware(f / bas_T_SeikaComment::kCommentFile, crlf({"ＴＳ測量による。", "", "a, b", "", "c"}), [&] {
        std::string s;
        // The reader returns an optional, and value() on an empty one throws
        // std::bad_optional_access, which is no RuntimeError. A damaged file that was reported as
        // no comment at all would therefore not slip through as a reading. The sample holds blank
        // lines and a comma, both of which belong to the comment's text.
        const auto lines = bas_T_SeikaComment::readCommentFile(f);
        for (const auto& l : lines.value())
            s += l + ";";
        return s;
    },
                   // Free text: a line more is a line more of the comment.
                   {}, {"one extra line after the first"});
    expectRowAware(f / bas_Kani_Seika_Keisen::kResultFile,
                          crlf({"9,2,3,\"試験\"", "\"K1        \",-30000,-20000,10,40.1", ",,,,"}), [&] {
                              // The row of commas closes the list and is no point. The head gives
                              // the area 9 and, as its last item, the quoted work name. The
                              // account takes X and N, an early and the last value of the point
                              // row, so a row with an item lost between them does not read the
                              // same.
                              const auto r = bas_Kani_Seika_Keisen::readSimpleResults(f);
                              std::string s = std::to_string(r.areaNo) + r.workName + ";";
                              for (const auto& l : r.lines)
                                  s += l.name + "/" + text::writeNumber(l.X) + "/" + text::writeNumber(l.N) + ";";
                              return s;
                          },
                   // A point line repeated after the head is one point more.
                   {}, {"one extra line after the first"});
    expectRowAware(f / bas_T_Syubo::kDayFile, crlf({"P1,20240512,", "P2,2024051299,"}), [&] {
        std::string s;
        for (const auto& d : bas_T_Syubo::readObservationDates(f))
            s += d.station + "/" + d.date + ";";
        return s;
    },
                   // A list without a head: a line more is one station more; a date may be blank, so a
                   // row cut after its station's comma is a station without one. The date is a text
                   // of nine columns as the observer typed it (digits, full-width or not, or others),
                   // no number: a damaged one reads as the text it is.
                   {}, {"one extra line after the first", "cut at 60 % inside a row", "row cut before its last number",
                        "row cut in its middle", "number as 7.8.9", "number as a quoted 7,5",
                        "number in full-width digits", "cut inside the row's last number"});
    // The contents list has a page number before each name, and its row 0 carries the heading 点検測量
    // in place of a station. C1 follows that heading in the sample, so the reader has rows on both
    // sides of it to tell apart.
    expectRowAware(f / bas_T_Syubo::kContentsFile,
                   crlf({"3,K1        ,", "4,S1        ,", "0,点検測量,", "9,C1        ,"}), [&] {
                       std::string s;
                       for (const auto& l : bas_T_Syubo::readContentsBeforeCheck(f))
                           s += l + ";";
                       return s;
                   },
                   // A list without a head: a line more is one station more.
                   {}, {"one extra line after the first"});
    expectRowAware(f / kOldRegulationFile, crlf({" 1 "}), [&] { return std::to_string(readOldRegulationFlag(f)); });
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(std::string("\1\0\1\0\0\0\0\0\1\0", 10))) {
        SCOPED_TRACE(c.name);
        // The flags are read as int16_t, two bytes each, so the sample of ten bytes holds five.
        // Its length is given explicitly because a string built from the literal alone would end
        // at the first zero byte and leave a single byte.
        const auto outcome = expectReadsOrRaises(f / kStepFlagFile, c, [&] {
            std::string s;
            for (int16_t v : readStepFlags(f).flags) s += std::to_string(v) + ";";
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }
    // A few fields are set and the rest keep their defaults. The record is encoded twice in a row,
    // so that a cut in the second half leaves one whole record before the broken one, and a reader
    // that returned the first and kept quiet about the rest would have to do so in plain view.
    SeidoKanriRecord r;
    r.RouteNo = 1;
    r.RouteType = 1;
    r.StartName = "始点";
    r.HeightTolerance = 0.2;
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(encodeAccuracyRecord(r) + encodeAccuracyRecord(r))) {
        SCOPED_TRACE(c.name);
        const auto outcome = expectReadsOrRaises(f / kAccuracyRecordFile, c, [&] {
            std::string s;
            for (const auto& a : readAccuracyRecords(f)) s += a.StartName + "/" + text::writeNumber(a.HeightTolerance) + ";";
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }
    // The station lists of the route windows read the reduced observations.
    ReducedObservation o;
    // Both records are the same observation, from 基準１ to P1. The damage is tried through the
    // station list and not through the record reader itself, which shows that the caller passes a
    // refusal on and does not turn it into an empty list.
    o.StationName = "基準１";
    o.SightedName = "P1";
    o.Mark = " ";
    // Fixed-length binary records: no rows or items, so the row check does not apply.
    for (const auto& c : hostileCases(encodeReducedObservation(o) + encodeReducedObservation(o))) {
        SCOPED_TRACE(c.name);
        const auto outcome = expectReadsOrRaises(f / kReducedObservationFile, c, [&] {
            std::string s;
            for (const auto& name : bas_T_KansokuTen::ListObservedStations(f)) s += name + ";";
            return s;
        });
        if (c.name == "unchanged") {
            EXPECT_EQ(outcome.error, 0);
        }
    }
}

// These are the lists behind the record books: the stations in the order they are to be printed
// and the pages they were printed on. The first has a head and an end line, the second is bare
// rows, and so a repeated row is accepted just for the second.
TEST(ControlHostileInputTest, RecordBookOrderAndPageListsReadOrRaise)
{
    TempFolder folder;
    const auto f = folder.path();
    expectRowAware(f / kOrderDataFile,
                          crlf({"      ※※  観測記簿出力データ作成  ※※   [ T_KiboData.dat ]", "作業名 ： 試験", "    0,",
                                "    1, T1        ,", "    2, 基準１    ,", "    3,,** DATA END **"}),
                          [&] {
                              std::string s;
                              for (const auto& name : readOrderData(f)) s += name + ";";
                              return s;
                          });
    // The last sample row has page 0 and a heading where the others have a station. The page
    // number 0 is thus a sound value and may not be used as a sign that the number could not be
    // read.
    expectRowAware(f / kRecordBookPageList, crlf({"1,T1        ,", "3,基準１    ,", "0,点検測量,"}), [&] {
        std::string s;
        for (const auto& e : readPageList(f / kRecordBookPageList)) s += std::to_string(e.page) + "/" + e.name + ";";
        return s;
    },
                   // A list without a head: a line more is one page more.
                   {}, {"one extra line after the first"});
}

// A number spelled as a non-finite value, as C libraries and Windows print one, is read by
// the leading-number rule as 0 or 1 and would reach the books as such: every reader of the
// control-point files refuses it with a data error naming the file and the line, and a
// sound number on the same line still reads.
TEST(ControlHostileInputTest, NonFiniteNumbersAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto f = folder.path();
    struct Case {
        const char* file;
        std::vector<const char*> lines;   // "@" marks where the number goes
        size_t line;                      // of the "@"
        std::function<void()> read;
    };
    const std::vector<Case> cases{
        {kObservationDataFile,
         {"banner", "作業名 ： 試験", "    0, 測点名",
          "    1, 基準１    , 1.450, B1        ,   @,   -0.1510,   1.600,   123.456,",
          "    2,                  ,           ,          ,          ,        ,          ,"},
         4, [&] { readObservationData(f / kObservationDataFile); }},
        {kKnownPointDataFile,
         {"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
          "    1, 基準１    ,     1000.000,     @,    10.500,   36.123,"},
         8, [&] { readKnownPointRows(f); }},
        {kKnownPointDataFile,
         {"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  @", "    0,", "    0, 測点名",
          "    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,"},
         5, [&] { readKnownPointDataFile(f); }},
        {kSimpleNetworkFile,
         {"banner", "作業名 ： 試験", "    1,", "    2, AREA = 9", "    3,", "    4, 測 点",
          "    5, K1        , R1        ,  30.1020,    1000.000,    @,   50.000,",
          "    6,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,", "    7,           ,",
          "    8,,*** DATA END ***,"},
         7, [&] { readNetworkData(f); }},
        {kRouteCoordinateFile, {"9,3,2026,12,17", "\"  1\"", "\"K1        \",1000,@,150.25,45.5", "\"K2        \",0,0,0,0"},
         3, [&] { readRouteCoordinates(f); }},
        {kRouteHeightFile, {"\"  1\"", "\"K1        \",8888.888", "\"J         \",@"}, 3, [&] { readRouteHeights(f); }},
        {kRouteWorkFile, {"\"  1\",\"K1        \",\"J         \",5,0,@"}, 1, [&] { readRouteWork(f); }},
        {kVerticalDataFile,
         {"banner", "作業名 ： x", "路線名 ： y", "    1,----,", "    2,路線番号 =,  1, 出発 =, A         ,    10.000,",
          "    3,                到着 =, B         ,    12.000,", "    4,", "    5, 測点名    ,     α   ,",
          "    6, A         ,    1.0000,   @,     1.500,     1.500,", "    7,----,", "    8,,,,,,** Data End **"},
         9, [&] { readVerticalData(f); }},
        {bas_T_GenmituData::kDataFile,
         {"banner", "作業名 ： 試験", "    1,", "    2,     9,  3.50,  1.00,  5.00,", "    3,    -----[ 既知点データ ]",
          "    4, K1        ,           ,      1000.000,      @,    5.000,", "    5,,,,,,** DATA END **"},
         6, [&] { bas_T_GenmituData::readRigorousData(f); }},
        {kControlPointFormatFile,
         {"9,1,1,試験,", "3001,K1,,36,5,12.3456,139,45,1.2000,-12345.678,@,8888.888,38.123,-,0,12,3.4568,0.999912,",
          ",,,,,,,,,,,,,,,,,,", ",,,,,,,,,,,,,,,,,,"},
         2, [&] { readControlPointFormat(f); }},
        {kSightingFormatFile, {"9,1,1,試験,", "3001,K1,P1,1,,45,0,0.5,@,", ",,,,,,,,,", ",,,,,,,,,"}, 2,
         [&] { readSightingFormat(f); }},
        {kEccentricDistanceFile, {"C1        ,1.5", "偏心点    ,@"}, 2, [&] { readEccentricDistances(f); }},
        {kAttributeFile,
         {"banner", "作業名 ： 試験", "Area =,  9", "heads",
          "P1        , 23:３級基準点,   @, 1:地中  , 0:標石  , A-1       ,          , 20240512,"},
         5, [&] { readAttributeFile(f); }},
        {kLevelAttributeFile,
         {"banner", "作業名 ： 試験", "Area =,  9", "heads", "BM1       , 13:３級水準点 ,   -1234.567,    @,"}, 5,
         [&] { readLevelAttributeFile(f); }},
        {kLevelAttributeFile,
         {"banner", "作業名 ： 試験", "Area =,  @", "heads", "BM1       , 13:３級水準点 ,   -1234.567,    2345.678,"}, 3,
         [&] { readLevelAttributeFile(f); }},
        {kOpenTraverseKnownFile, {"\"基準１    \",1000.000,2000.000", "\"K2        \",@,0"}, 2,
         [&] { readOpenTraverseKnownNames(f); }},
        {bas_T_Syubo::kCheckComparisonFile,
         {"\"K1\",\"B2\",\" 123.456\",\" @\",\"   6\",\" 35.30.20\",\" 35.30.15\",\"   5\",\" 0.10.00\",\" 0.10.05\",\"  -5\""},
         1, [&] { bas_T_Syubo::readCheckComparisons(f); }},
    };
    for (const auto& c : cases) {
        // The first spelling, 12.5, is the control: it proves that the template reads when the
        // number is sound, so the refusals that follow are due to the number and not to another
        // mistake in the template. The last, 1e309, is made of plain digits but exceeds the
        // largest double, about 1.8e308, and would become infinity on conversion.
        for (const char* spelling : {"12.5", "NaN", "-inf", "Infinity", "1.#QNAN", "-1.#IND", "1.#INF00", "1e309"}) {
            SCOPED_TRACE(std::string(c.file) + " / " + spelling);
            std::string bytes;
            // Each line is copied into a string of its own, so filling in the open place leaves
            // the template untouched for the next spelling.
            for (std::string line : c.lines) {
                if (const size_t at = line.find('@'); at != std::string::npos)
                    line.replace(at, 1, spelling);
                bytes += line + "\r\n";
            }
            // The lines are joined with CR LF as UTF-8 and converted to CP932 in one step at the
            // end. The files are expected in CP932, and conversion before the number is filled in
            // would gain nothing, since all the spellings are ASCII.
            testing_support::putBytes(f / c.file, text::toCp932(bytes));
            // The comparison goes through string_view because `spelling` is a pointer; comparing
            // it with the literal directly would compare addresses.
            if (std::string_view(spelling) == "12.5") {
                EXPECT_NO_THROW(c.read());
                continue;
            }
            // ADD_FAILURE records the failure without leaving the loop, so one spelling that reads
            // does not hide the others. An exception of another type is not caught here and ends
            // the test as failed, which is what a bare standard exception from a number conversion
            // should lead to.
            try {
                c.read();
                ADD_FAILURE() << "read as a number";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.number(), text::err::TypeMismatch);
                EXPECT_NE(e.description().find(std::string(c.file) + " の " + std::to_string(c.line) + " 行目"),
                          std::string::npos)
                    << e.description();
            }
        }
        // The file goes before the next case begins, so that no reader finds the last damaged
        // content of another case beside its own.
        std::filesystem::remove(f / c.file);
    }
}

// A packed angle the angle conversion cannot hold (40 000°: its degrees are a 16-bit
// integer) is refused naming the file and the line, never left to raise the bare overflow
// when the observations are computed; the same file with a sound angle reads it as written.
TEST(ControlHostileInputTest, PackedAnglesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto f = folder.path();
    const auto observation = [&](bool vertical) {
        const auto rows = readObservationData(f / kObservationDataFile);
        return vertical ? rows.at(0).vertical : rows.at(0).horizontal;
    };
    // A route has two kinds of angle, the first reading on the back station and the angles of its
    // rows. The closure picks one of them. Using at() makes a missing route or row an exception
    // and not a read past the end.
    const auto freewalk = [&](bool backsight) {
        const auto data = freewalk_data::ReadRoutes(f / freewalk_data::FileName);
        return backsight ? data.routes.at(0).backFirst : data.routes.at(0).rows.at(0).angle;
    };
    const std::vector<std::string> freewalkHead{"banner", "作業名 ： W", "    0,Area =,  9", "    1,路線 =,  1"};
    const std::vector<std::string> freewalkTail{"    4, 測点名    ,          A    ,           S   ,",
                                                "    6, P2        ,               ,               ,", "    7,",
                                                "    8,,,,,** Data End **"};
    const auto freewalkFile = [&](const char* backsight, const char* first) {
        std::vector<std::string> lines = freewalkHead;
        lines.push_back(std::string("    2, K1        ,        ") + backsight + ",               ,");
        lines.push_back("    3, K2        ,        150.500,        250.250,");
        lines.push_back(freewalkTail[0]);
        lines.push_back(std::string("    5, K2        ,       ") + first + ",         45.678,");
        lines.insert(lines.end(), freewalkTail.begin() + 1, freewalkTail.end());
        return lines;
    };
    const auto network = [](const std::string& T, const std::string& angle, const std::string& vertical) {
        return std::vector<std::string>{
            "                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]", "作業名 ： 試験", "    1,",
            "    2, AREA = 9", "    3,",
            "    4, 測 点       視 点          T            X            Y          H       [ 既知点データ ]",
            "    5, K1        , R1        ," + T + ",    1000.000,    2000.000,   50.000,",
            "    6,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]",
            "    7, J         , K1        , 210.1020,    1050.000,    2100.000,   12.345,",
            "    8,           ,           ,         ,            ,            ,         ,   [ 観測データ ]",
            "    9,   1,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)",
            "   10, R1        ,        ,         ,         ,         ,        ,         ,",
            "   11, K1        ,   1.550," + angle + "," + vertical + ",  200.004,   1.450,         ,",
            "   12, J         ,        ,  90.0000,         ,         ,        ,         ,",
            "   13, K9        ,        ,         ,         ,         ,        ,         ,", "   14,",
            "   15,                                                    ,*** DATA END ***,"};
    };
    // The rigorous data: one row of each angle section; the other sections' values are read
    // back beside the angle, so that a reader that lost its place in the file shows.
    const auto rigorous = [](const char* fixed, const char* angle, const char* vertical) {
        return std::vector<std::string>{
            "                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]", "作業名 ： 試験", "    1,",
            "    2,     9,  3.50,  1.00,  5.00,",
            "    3,                                                                -----[ 既知点データ ]",
            "    4, K1        ,           ,      1000.000,      2000.000,    5.000,",
            "    5,           ,           ,              ,              ,         ,-----[ 新点データ ]",
            "    6, P1        ,           ,      1100.000,      2000.000,   10.000,",
            "    7,           ,           ,              ,              ,         ,-----[ 測距データ ]",
            "    8, K1        , P1        ,       100.001,", "    9,           ,           ,              ,-----[ 固定データ ]",
            std::string("   10, K1        , P1        ,") + fixed + ",",
            "   11,           ,           ,              ,-----[ 測角データ ]", "   12, P1        , K1        ,      0.000000,",
            std::string("   13,           , P2        ,") + angle + ",", "   14,           ,           ,              ,",
            "   15,           ,           ,              ,-----[ 高低データ ]",
            std::string("   16, P1        , K1        ,") + vertical + ",    1.600,    1.500,   80.000,",
            "   17,           ,           ,              ,         ,         ,         ,",
            "   18,           ,           ,              ,         ,    ,** DATA END **,"};
    };
    // An angle of the rigorous data as read, after the rest of the file read as written.
    const auto rigorousAngle = [&](int section) {
        // The checks before the return run for each sound angle. They compare doubles exactly,
        // which works because the reader and the compiler turn the same decimal text into the same
        // nearest double. The at() calls make a missing row an exception, so a short list does not
        // lead to reading outside it.
        const auto d = bas_T_GenmituData::readRigorousData(f);
        EXPECT_EQ(d.areaNo, 9);
        EXPECT_EQ(d.accuracies.mt, 3.5);
        EXPECT_EQ(d.accuracies.gamma, 5.0);
        EXPECT_EQ(d.known.size(), 1u);
        EXPECT_EQ(d.known.at(0).name, "K1");
        EXPECT_EQ(d.known.at(0).Y, 2000.0);
        EXPECT_EQ(d.fresh.size(), 1u);
        EXPECT_EQ(d.fresh.at(0).X, 1100.0);
        EXPECT_EQ(d.fresh.at(0).H, 10.0);
        EXPECT_EQ(d.distances.size(), 1u);
        EXPECT_EQ(d.distances.at(0).distance, 100.001);
        EXPECT_EQ(d.fixed.size(), 1u);
        // The angle section: the station row, its continuation and the closing separator.
        EXPECT_EQ(d.angles.size(), 3u);
        EXPECT_EQ(d.angles.at(1).sighted, "P2");
        EXPECT_TRUE(d.angles.at(2).separator);
        EXPECT_EQ(d.heights.size(), 2u);
        EXPECT_EQ(d.heights.at(0).targetHeight, 1.6);
        EXPECT_EQ(d.heights.at(0).distance, 80.0);
        EXPECT_TRUE(d.heights.at(1).separator);
        // The section numbers are 0 for the fixed data, 1 for the measured angles and 2 for the
        // heights. For 1 the second row is taken, because the open place is in the continuation
        // row to P2 and not in the station's first row.
        return section == 0 ? d.fixed.at(0).angle : section == 1 ? d.angles.at(1).angle : d.heights.at(0).verticalAngle;
    };
    // The geoid calculation's points given by latitude and longitude (mode 0).
    const auto geoidPoints = [](const std::string& latitude, const std::string& longitude) {
        return std::vector<std::string>{"         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]",
                                        "作業名 ： 試験", "    0, 測点名    ,    緯   度    ,    経   度    ,",
                                        "    1, G1        ," + latitude + "," + longitude + ",",
                                        "    2,           ,               , ** DATA END **,"};
    };
    // The folder comes in as a parameter here, while the other closures capture it. The pair a and
    // b holds latitude and longitude in this order as long as the heading row begins with 0.
    const auto geoidPoint = [](const std::filesystem::path& folder, bool latitude) {
        const auto p = bas_Geoid_Keisan::readGeoidPointFile(folder / "Geoid_Data.dat").points.at(0);
        return latitude ? p.a : p.b;
    };
    const struct {
        const char* file;
        std::vector<std::string> lines;   // "@" marks where the angle goes
        size_t line;                      // of the "@"
        std::function<double()> read;     // the angle as read
    } cases[] = {
        {kObservationDataFile,
         {"banner", "作業名 ： 試験", "    0, 測点名",
          "    1, 基準１    , 1.450, B1        ,   @,   -0.1510,   1.600,   123.456,",
          "    2,                  ,           ,          ,          ,        ,          ,"},
         4, [&] { return observation(false); }},
        {kObservationDataFile,
         {"banner", "作業名 ： 試験", "    0, 測点名",
          "    1, 基準１    , 1.450, B1        ,   0.0000,   @,   1.600,   123.456,",
          "    2,                  ,           ,          ,          ,        ,          ,"},
         4, [&] { return observation(true); }},
        {freewalk_data::FileName, freewalkFile("@", "123.4530"), 5, [&] { return freewalk(true); }},
        {freewalk_data::FileName, freewalkFile("35.0423", "@"), 8, [&] { return freewalk(false); }},
        {kSimpleNetworkFile, network("@", "100.2030", "2.0005"), 7, [&] { return readNetworkData(f).knownPoints.at(0).T; }},
        {kSimpleNetworkFile, network("30.1020", "@", "2.0005"), 13,
         [&] { return readNetworkData(f).routes.at(0).stations.at(0).angle; }},
        {kSimpleNetworkFile, network("30.1020", "100.2030", "@"), 13,
         [&] { return readNetworkData(f).routes.at(0).stations.at(0).verticalAngle; }},
        {kVerticalDataFile,
         {"banner", "作業名 ： x", "路線名 ： y", "    1,----,", "    2,路線番号 =,  1, 出発 =, A         ,    10.000,",
          "    3,                到着 =, B         ,    12.000,", "    4,", "    5, 測点名    ,     α   ,",
          "    6, A         ,@,   100.000,     1.500,     1.500,", "    7,----,", "    8,,,,,,** Data End **"},
         9, [&] { return std::stod(readVerticalData(f).at(0).rows.at(0)[1]); }},
        {bas_T_GenmituData::kDataFile, rigorous("@", "  0.000000", "  1.2345"), 12, [&] { return rigorousAngle(0); }},
        {bas_T_GenmituData::kDataFile, rigorous("  90.123400", "@", "  1.2345"), 15, [&] { return rigorousAngle(1); }},
        {bas_T_GenmituData::kDataFile, rigorous("  90.123400", "  0.000000", "@"), 18, [&] { return rigorousAngle(2); }},
        {"Geoid_Data.dat", geoidPoints("@", "   139.50000000"), 4, [&] { return geoidPoint(f, true); }},
        {"Geoid_Data.dat", geoidPoints("    35.04231846", "@"), 4, [&] { return geoidPoint(f, false); }},
    };
    for (const auto& c : cases) {
        // The first two angles lie within a full circle and must read. The other three go beyond
        // what a 16-bit integer of degrees holds: 32768 is one more than the largest, 32767, and
        // 40000 is tried with both signs. No value between 360 and 32768 is tried, so the test
        // does not settle what happens there.
        for (const char* angle : {"35.3020", "359.5959", "40000.0000", "-40000.0000", "32768"}) {
            SCOPED_TRACE(std::string(c.file) + " / " + angle + " / line " + std::to_string(c.line));
            std::vector<std::string> lines = c.lines;
            for (auto& line : lines)
                if (const size_t at = line.find('@'); at != std::string::npos)
                    line.replace(at, 1, angle);
            testing_support::putBytes(f / c.file, crlf(lines));
            // The limit of 360 serves to sort the five trial values into sound and refused; it is
            // not the limit the reader applies. The sound ones are compared with the text's own
            // value, so the reader has to return the angle still packed: 35.3020 stays 35.302 and
            // is not turned into decimal degrees.
            if (std::fabs(std::stod(angle)) < 360) {
                EXPECT_EQ(c.read(), std::stod(angle));
                continue;
            }
            // The message has to quote the angle as written in the file, with its trailing zeros,
            // so that it can be found there by search. A reader that formatted the number anew
            // would print 40000 and fail for 40000.0000.
            testing_support::expectRefusedNamingLine([&] { c.read(); }, c.file, c.line,
                                                     std::string("「") + angle + "」が角度の範囲を超えています");
        }
        std::filesystem::remove(f / c.file);
    }
}

// The reduced observations are binary records, so their packed angles have no line: one the
// angle conversion cannot hold is refused naming the file and the record, and the field's
// place in the record, before a check, a reduction or a book converts it.
TEST(ControlHostileInputTest, ReducedObservationAnglesBeyondTheConversionAreRefusedNamingTheRecord)
{
    TempFolder folder;
    const auto f = folder.path();
    using Field = double ReducedObservation::*;
    // Each entry pairs a pointer to the field with the field's place in the record, counted from
    // 1, which the refusal prints. The places have gaps because the fields between them are names,
    // distances or others that are not packed angles. A change in the record's layout has to be
    // followed here.
    const struct {
        Field field;
        int place;
    } fields[] = {{&ReducedObservation::HorizontalAngle, 4},
                  {&ReducedObservation::VerticalAngle, 5},
                  {&ReducedObservation::HeightVerticalAngle, 8},
                  {&ReducedObservation::DirectionAngle, 9},
                  {&ReducedObservation::StationEccentricCorrection, 16},
                  {&ReducedObservation::SightedEccentricCorrection, 17}};
    // The sound record is complete enough to read and carries an angle of its own. It comes first
    // in the file and the damaged one second, so the refusal must say record 2. A reader that
    // reported the first record or a byte position would be caught.
    ReducedObservation sound;
    sound.StationName = "基準１";
    sound.SightedName = "P1";
    sound.Mark = " ";
    sound.HorizontalAngle = 120.3040;
    for (const auto& c : fields) {
        for (const double angle : {35.3020, -89.5959, 359.5959, 40000.0, -40000.0, 32768.0}) {
            SCOPED_TRACE(std::to_string(c.place) + " / " + text::writeNumber(angle));
            ReducedObservation damaged = sound;
            // The member operator binds more loosely than the dot, so this means the field that
            // c.field points to, within `damaged`. The other fields keep their sound values, and
            // each round starts from a new copy.
            damaged.*c.field = angle;
            testing_support::putBytes(f / kReducedObservationFile,
                                      encodeReducedObservation(sound) + encodeReducedObservation(damaged));
            if (std::fabs(angle) < 360) {
                // at(1) is the second record, the one with the angle under test. Reading it back
                // exactly is possible because the file holds the double itself and no decimal
                // text.
                EXPECT_EQ(readReducedObservations(f).at(1).*c.field, angle);
                continue;
            }
            try {
                readReducedObservations(f);
                ADD_FAILURE() << "read as an angle";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.number(), text::err::TypeMismatch);
                // The whole message is compared here, not just its beginning. A binary record has
                // no written form of the number to quote, so the angle appears as writeNumber
                // prints it, and the test builds its expectation with the same function.
                EXPECT_EQ(e.description(), "T_Ho_Kek.sav の 2 番目のレコードを読めません。（" + std::to_string(c.place) +
                                               " 番目の項目「" + text::writeNumber(angle) + "」が角度の範囲を超えています）");
            }
        }
        // NaN is tried apart from the list because it compares false with everything: a range test
        // that asks whether the value is too large would let it through. It is alone in the file,
        // so record 1 is named, and the message is the one for numbers that are not finite, which
        // gives no place within the record.
        ReducedObservation damaged = sound;
        damaged.*c.field = std::nan("");
        testing_support::putBytes(f / kReducedObservationFile, encodeReducedObservation(damaged));
        try {
            readReducedObservations(f);
            ADD_FAILURE() << "NaN read as an angle in field " << c.place;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), "T_Ho_Kek.sav の 1 番目のレコードを読めません。（数値が非数か無限大です）");
        }
    }
}

// A name or text of more than 1000 bytes, which no layout's field comes near, is refused
// naming the file and its line: the route summary's names, the simple results' work name,
// an instrument's serial, an observation date, the names of a check comparison.
TEST(ControlHostileInputTest, EndlessNamesAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto f = folder.path();
    // One byte above the limit of 1000. A length just past the limit tests the limit itself, where
    // a much longer name could also fail for other reasons.
    const std::string endless(1001, 'A');
    const struct {
        const char* file;
        std::vector<std::string> lines;
        size_t line;
        std::function<void()> read;
    } cases[] = {
        {kLevelSummaryFile,
         {"\"R1\",\"A\",\"J\",1,1.01,0,-1E-05,0", "\"R2\",\"" + endless + "\",\"B\",2.5,-0.5,0,0,0"}, 2,
         [&] { readLevelSummary(f); }},
        {bas_Kani_Seika_Keisen::kResultFile, {"9,2,3,\"" + endless + "\"", "\"K1        \",-30000,-20000,10,40.1"}, 1,
         [&] { bas_Kani_Seika_Keisen::readSimpleResults(f); }},
        {bas_T_Syubo::kInstrumentFile, {"GTS       ,N123      ,", "ＳＥＴ    ," + endless + ","}, 2,
         [&] { bas_T_Syubo::readInstrumentList(f); }},
        {bas_T_Syubo::kDayFile, {"P1,20240512,", "P2," + endless + ","}, 2, [&] { bas_T_Syubo::readObservationDates(f); }},
        {bas_T_Syubo::kContentsFile, {"3,K1        ,", "4," + endless + ","}, 2,
         [&] { bas_T_Syubo::readContentsBeforeCheck(f); }},
        {bas_T_Syubo::kCheckComparisonFile,
         {"\"K1\",\"" + endless + "\",\" 123.456\",\" 123.450\",\"   6\",\" 35.30.20\",\" 35.30.15\",\"   5\","
          "\" 0.10.00\",\" 0.10.05\",\"  -5\""},
         1, [&] { bas_T_Syubo::readCheckComparisons(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::putBytes(f / c.file, crlf(c.lines));
        try {
            c.read();
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            // rfind with position 0 can match at the very beginning and nowhere else, so a result
            // of 0 means that the message starts with this text. The reason that follows is left
            // open.
            EXPECT_EQ(e.description().rfind(std::string(c.file) + " の " + std::to_string(c.line) + " 行目を読めません。", 0), 0u)
                << e.description();
        }
    }
}

// Items read by their leading number (a page counter, the values of a check comparison)
// and free text (the result comments): a control byte in them is refused naming the file
// and its line, never passed over or printed.
TEST(ControlHostileInputTest, ControlBytesInNumbersAndTextsAreRefusedNamingTheLine)
{
    TempFolder folder;
    const auto f = folder.path();
    // For an item read by its leading number the good part comes first: the page counter's leading
    // digits are a sound 12, and a reader that ignored the rest would accept it. In the check
    // comparison the control byte is at the end of a quoted angle, and in the comment it is on the
    // second line, so that the line must be counted.
    const struct {
        const char* file;
        std::vector<std::string> lines;
        size_t line;
        std::function<void()> read;
    } cases[] = {
        {bas_T_Syubo::kPageFile, {" 12\x01"}, 1, [&] { bas_T_Syubo::readNextPage(f); }},
        {bas_T_Syubo::kCheckComparisonFile,
         {"\"K1\",\"B2\",\" 123.456\",\" 123.450\",\"   6\",\" 35.30.20\x1b\",\" 35.30.15\",\"   5\",\" 0.10.00\","
          "\" 0.10.05\",\"  -5\""},
         1, [&] { bas_T_Syubo::readCheckComparisons(f); }},
        {bas_T_SeikaComment::kCommentFile, {"TS", "a\x01b"}, 2, [&] { bas_T_SeikaComment::readCommentFile(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::putBytes(f / c.file, crlf(c.lines));
        try {
            c.read();
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description().rfind(std::string(c.file) + " の " + std::to_string(c.line) + " 行目を読めません。", 0), 0u)
                << e.description();
        }
        std::filesystem::remove(f / c.file);
    }
}

// Route files with lines ended by CR alone, read as one long line, would give 1 route
// of 300, or none: they read as with CR LF, and nothing is written.
// Numbers beyond what the program takes them as, and record files cut inside their first
// records, are refused naming file and line (or record), never with the bare overflow or
// end of data.
TEST(ControlHostileInputTest, OutOfRangeCountersAndCutRecordFilesAreRefusedNamingWhere)
{
    TempFolder folder;
    const auto f = folder.path();
    LevelHensaRecord head;
    head.observerCount = 1;
    const std::string hensa = encodeLevelHensaRecord(head);
    // The two records stand for what a check holds in memory when it stores its values. In the
    // first of these cases just record 0 is to be changed, yet the cut second record is refused,
    // so the whole file is read again. In the last case record 1 is to be changed but the file
    // ends before it, which is reported as missing and not as short.
    std::vector<ReducedObservation> observations(2);
    observations[0].StationName = "K1";
    observations[1].StationName = "K2";
    // Levelling data with the latitude of BM2's point row and that of the first section.
    const auto levelData = [](const std::string& pointLatitude, const std::string& sectionLatitude) {
        return crlf({"                    ※※  水準網データ作成  ※※           [ Level_Data.dat ]", "作業名 ： 試験水準",
                     "    1, 測点名       標  高    緯  度 -----[ 既知点データ ]", "    2, BM1       ,   10.1234, 3504.6,",
                     "    3, BM2       ,   12.0000," + pointLatitude + ",", "    4,           ,          ,       ,-----[ 交点データ ]",
                     "    5, 交点１    ,   11.5000,       ,", "    6,           ,          ,       ,-----[ 観測データ ]",
                     "    7,2020.0401, 基準日", "    8, 1,路線",
                     "    9,  観測日   測点名        距 離     比高 1     比高 2   標尺  緯  度   旧観測日     旧比高  観測者",
                     "   10,2019.0801, BM1       ,   0.500,    1.2000,    1.2010,   0.3," + sectionLatitude +
                         ", 2010.0801,    1.1000, 山田太郎  ,",
                     "   11,         , 交点１    ,        ,          ,          ,      ,       ,          ,          ,           ,",
                     "   12,         , BM2       ,        ,          ,          ,      ,       ,          ,          ,           ,",
                     "   13,         ,** DATA END **"});
    };
    // The heading, the last line of the header, is cut before its Ｘ column. The position is
    // searched in the text the program itself builds, so the heading must contain that character;
    // without it the resize to npos would throw.
    auto entryHeader = knownPointEntryHeader("試験", 9);
    entryHeader.back().resize(entryHeader.back().find("Ｘ"));
    std::string entriesCutInHeading = crlf(entryHeader);
    // crlf ends each line, including the last one. Dropping these two bytes makes the file stop in
    // the middle of the heading, as after an interrupted write. The header has six lines, which is
    // the line the refusal names.
    entriesCutInHeading.resize(entriesCutInHeading.size() - 2);
    const char* const kEntriesCutInHeading = "T_Kititen.dat の 6 行目を読めません。（見出しの途中でファイルが終わっています）";
    // Each case carries complete bytes in place of a template, since the damages have little in
    // common. `refusal` is the beginning of the message: where the reason is long or not fixed,
    // the entry stops early, for some at the file name. In the files with a head record, that head
    // counts as record 1, so the first point is record 2.
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        std::function<void()> read;
        const char* refusal;
        // The default covers the cases whose content cannot be taken as a number or text of the
        // layout. The entries for cut reduced observations override it, because data that ends too
        // early keeps the error number for reading past the end while the message gains the file
        // and the record.
        int error = text::err::TypeMismatch;
    } cases[] = {
        {"a page counter beyond the integers", bas_T_Syubo::kPageFile, crlf({"1e42"}),
         [&] { bas_T_Syubo::readNextPage(f); }, "T_SyuboPage.sav の 1 行目を読めません。（ページ番号「1e42」が整数の範囲を超えています）"},
        {"a page counter with two points", bas_T_Syubo::kPageFile, crlf({"7.8.9"}), [&] { bas_T_Syubo::readNextPage(f); },
         "T_SyuboPage.sav の 1 行目を読めません。（1 番目の項目「7.8.9」が数値ではありません）"},
        {"a page counter with a letter after it", bas_T_Syubo::kPageFile, crlf({"12x"}),
         [&] { bas_T_Syubo::readNextPage(f); }, "T_SyuboPage.sav の 1 行目を読めません。（1 番目の項目「12x」が数値ではありません）"},
        {"a system number beyond the integers", kLevelAttributeFile,
         crlf({"banner", "作業名 ： 試験", "Area =,  99999", "heads"}), [&] { readLevelAttributeFile(f); },
         "Level_ZokuseiData.dat の 3 行目を読めません。"},
        // A latitude beyond 90° (ddmm) is none, and the calculation book would print its
        // degrees through an integer that need not hold them.
        {"a point's latitude beyond 90 degrees", kLevelDataFile, levelData(" 9000.1", " 3504.6"), [&] { readLevelData(f); },
         "Level_Data.dat の 5 行目を読めません。（4 番目の項目「9000.1」が緯度の範囲を超えています）"},
        {"a section's latitude of digits run on", kLevelDataFile,
         levelData(" 3505.0", " " + std::string(300, '9')), [&] { readLevelData(f); },
         "Level_Data.dat の 12 行目を読めません。（8 番目の項目「999"},
        {"a section's latitude below -90 degrees", kLevelDataFile, levelData(" 3505.0", "-12000"), [&] { readLevelData(f); },
         "Level_Data.dat の 12 行目を読めません。（8 番目の項目「-12000」が緯度の範囲を超えています）"},
        // NaN or an infinity in the rigorous results: bytes no writer of ours produces from
        // sound data, which the books would convert beyond every range.
        {"an adjusted new point at NaN", kAdjustedPointFile,
         encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, 1, 1, 2)) + encodeAdjustedPointRecord({"K1", "K1", 10, 20, 0, 0}) +
             encodeAdjustedPointRecord({"N1", "N1", std::numeric_limits<double>::quiet_NaN(), 7.25, 0, 0}),
         [&] { readAdjustedPoints(f); }, "XYmou_Kekka.sav の 3 番目のレコードを読めません。（数値が非数か無限大です）"},
        {"an adjusted known point's height infinite", kAdjustedPointFile,
         encodeAdjustedPointHeader(AdjustedPointHeader::of(9, 7, 1, 0, 2)) +
             encodeAdjustedPointRecord({"K1", "K1", 10, 20, -std::numeric_limits<double>::infinity(), 0}),
         [&] { readAdjustedPoints(f); }, "XYmou_Kekka.sav の 2 番目のレコードを読めません。（数値が非数か無限大です）"},
        {"a unit-weight deviation infinite", kRigorousDeviationFile,
         encodeDeviationHeader({"", std::numeric_limits<double>::infinity(), 10, 0, 0}), [&] { readRigorousDeviations(f); },
         "T_GenmituHensa.sav の 1 番目のレコードを読めません。（数値が非数か無限大です）"},
        {"a point's deviation at NaN", kRigorousDeviationFile,
         encodeDeviationHeader({"", 1.3, 10, 0, 0}) + encodeDeviationRecord({"N1", 0.012, 0.1, std::numeric_limits<double>::quiet_NaN(), 0}),
         [&] { readRigorousDeviations(f); }, "T_GenmituHensa.sav の 2 番目のレコードを読めません。（数値が非数か無限大です）"},
        {"deviations cut after the head record", kLevelHensaFile, hensa + hensa.substr(0, 7), [&] { readLevelHensa(f); },
         "LevelHensa.sav"},
        {"check results cut inside the grade record", kLevelCheckResultFile, std::string(5, '\0'),
         [&] { readLevelCheckResults(f); }, "LevelTenken.sav"},
        {"reduced observations cut inside a record", kReducedObservationFile, std::string(7, '\0'),
         [&] { readReducedObservations(f); }, "ファイルにこれ以上データがありません。 (T_Ho_Kek.sav: 1 番目のレコードが 7 バイトしかありません)",
         text::err::InputPastEnd},
        // The checks read the file again to store their values into it: one cut since.
        {"reduced observations cut inside a record when a check stores into them", kReducedObservationFile,
         encodeReducedObservation(observations[0]) + encodeReducedObservation(observations[1]).substr(0, 7),
         [&] { withChangedRecords(f, observations, {0}); },
         "ファイルにこれ以上データがありません。 (T_Ho_Kek.sav: 2 番目のレコードが 7 バイトしかありません)", text::err::InputPastEnd},
        // The entry file has no count and no end line: the column heading closes its header,
        // and a file that ends on a part of it was cut, never a file of no points.
        {"known-point entries cut inside their column heading (the list)", kKnownPointEntryFile, entriesCutInHeading,
         [&] { loadKnownPointList(f); }, kEntriesCutInHeading},
        {"known-point entries cut inside their column heading (the count)", kKnownPointEntryFile, entriesCutInHeading,
         [&] { knownPointEntriesOverflow(f); }, kEntriesCutInHeading},
        {"known-point entries cut inside their column heading (the build)", kKnownPointEntryFile, entriesCutInHeading,
         [&] { buildKnownPointDataFile(f, 0); }, kEntriesCutInHeading},
        {"reduced observations cut before a record a check stores into", kReducedObservationFile,
         encodeReducedObservation(observations[0]), [&] { withChangedRecords(f, observations, {0, 1}); },
         "ファイルにこれ以上データがありません。 (T_Ho_Kek.sav: 2 番目のレコードがありません)", text::err::InputPastEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::putBytes(f / c.file, c.bytes);
        try {
            c.read();
            ADD_FAILURE() << "read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_EQ(e.description().rfind(c.refusal, 0), 0u) << e.description();
        }
    }
    // The latitudes at the ends of the range read as written.
    testing_support::putBytes(f / kLevelDataFile, levelData(" 9000.0", "-9000"));
    const LevelData level = readLevelData(f);
    // ASSERT is used before an index and EXPECT after it. A list that is too short ends the test
    // here, where EXPECT would go on and read past its end.
    ASSERT_EQ(level.knownPoints.size(), 2u);
    EXPECT_EQ(level.knownPoints[1].latitude, 9000.0);
    ASSERT_FALSE(level.routes.empty());
    ASSERT_FALSE(level.routes[0].sections.empty());
    EXPECT_EQ(level.routes[0].sections[0].latitude, -9000.0);
}

// The levelling data's dates (reference date, a section's observation and old
// observation dates, yyyy.mmdd) reach the day count and the book's year, month and day:
// one the calendar does not hold is refused naming the line and the date, never with the
// bare overflow or subscript error; the dates at the ends of what the item holds read as
// written.
TEST(ControlHostileInputTest, LevellingDatesTheCalendarDoesNotHoldAreRefusedNamingTheLine)
{
    TempFolder folder;
    const auto f = folder.path();
    const auto levelData = [](const std::string& reference, const std::string& observed, const std::string& old) {
        return crlf({"                    ※※  水準網データ作成  ※※           [ Level_Data.dat ]", "作業名 ： 試験水準",
                     "    1, 測点名       標  高    緯  度 -----[ 既知点データ ]", "    2, BM1       ,   10.1234, 3504.6,",
                     "    3, BM2       ,   12.0000, 3505.0,", "    4,           ,          ,       ,-----[ 交点データ ]",
                     "    5,           ,          ,       ,-----[ 観測データ ]", "    6," + reference + ", 基準日",
                     "    7, 1,路線",
                     "    8,  観測日   測点名        距 離     比高 1     比高 2   標尺  緯  度   旧観測日     旧比高  観測者",
                     "    9," + observed + ", BM1       ,   0.500,    1.2000,    1.2010,   0.3, 3504.6," + old +
                         ",    1.1000, 山田太郎  ,",
                     "   10,         , BM2       ,        ,          ,          ,      ,       ,          ,          ,           ,",
                     "   11,         ,** DATA END **"});
    };
    const std::string reference = "2020.0401", observed = "2019.0801", old = " 2010.0801";
    // Each date breaks one rule: month 13, month 0, 30 February, 29 February in 2019, which is no
    // leap year, and in 1900, which is none either since a century must divide by 400, day 32, day
    // 0, a negative year, year 0, and a year too large. In 2019.08999 the digits after the month
    // give day 99, so a date must not be rounded into a good one.
    const struct {
        const char* date;   // the damaged date as written
        int item;           // 0 the reference date, 1 the observation date, 2 the old observation date
    } refused[] = {
        {"32768.0101", 0}, {"1e6", 1},       {"2019.1301", 1}, {"2019.0001", 2}, {"2019.0230", 1},
        {"2019.0229", 2},  {"1900.0229", 0}, {"2019.0432", 1}, {"2019.0800", 2}, {"-2019.0801", 0},
        {"0.0801", 1},     {"2019.08999", 2},
    };
    const char* const lines[] = {"8", "11", "11"};
    const char* const what[] = {"観測の基準日", "測点 BM1 の観測日", "測点 BM1 の旧観測日"};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.date);
        // Just one of the three dates is damaged in a run and the other two keep their sound
        // values. The line and the name in the message can then come from no other date.
        testing_support::putBytes(f / kLevelDataFile, levelData(c.item == 0 ? c.date : reference,
                                                                c.item == 1 ? c.date : observed,
                                                                c.item == 2 ? c.date : old));
        try {
            readLevelData(f);
            ADD_FAILURE() << "read as a date";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_EQ(e.description(), std::string("Level_Data.dat の ") + lines[c.item] + " 行目を読めません。（" +
                                           what[c.item] + "「" + c.date + "」が読めません）");
        }
    }
    // Blank and zero are no date; the last day of a month, a leap day and the ends of the
    // four-digit year read as written.
    const struct {
        const char* reference;
        const char* observed;
        const char* old;
        double values[3];
    } sound[] = {
        {"         ", "         ", "          ", {0, 0, 0}},
        {"0", "0.0000", "0", {0, 0, 0}},
        {"2024.0229", "2000.0229", "1.0101", {2024.0229, 2000.0229, 1.0101}},
        {"9999.1231", "2019.0430", "2019.0131", {9999.1231, 2019.0430, 2019.0131}},
    };
    for (const auto& c : sound) {
        SCOPED_TRACE(c.reference);
        testing_support::putBytes(f / kLevelDataFile, levelData(c.reference, c.observed, c.old));
        const LevelData d = readLevelData(f);
        ASSERT_EQ(d.routes.size(), 1u);
        // There are two sections because the closing point BM2 has a row of its own, with its
        // dates blank. The values are checked on the first, the row of BM1 that carries the dates.
        ASSERT_EQ(d.routes[0].sections.size(), 2u);
        EXPECT_EQ(d.referenceDate, c.values[0]);
        EXPECT_EQ(d.routes[0].sections[0].obsDate, c.values[1]);
        EXPECT_EQ(d.routes[0].sections[0].oldDate, c.values[2]);
    }
}

// Plane coordinates of the geoid calculation's points that the projection to latitude
// and longitude, or the angle conversion of its result, cannot take are refused naming
// the line, never with the bare overflow of the calculation; the ends of what the entry
// window takes read as written.
TEST(ControlHostileInputTest, GeoidPointsBeyondThePlaneConversionAreRefusedNamingTheLine)
{
    TempFolder folder;
    const auto f = folder.path();
    const auto geoidPoints = [](const std::string& X, const std::string& Y) {
        return crlf({"         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]", "作業名 ： 試験",
                     "    9, 測点名    ,       Ｘ      ,       Ｙ      ,", "    1, G1        ,       1000.000,      -2000.000,",
                     "    2, G2        ," + X + "," + Y + ",", "    3,           ,               , ** DATA END **,"});
    };
    // In each pair just one coordinate is out of range, and both signs are tried for X and for Y.
    // The other coordinate is sound, so a check that looked at one of the two alone would let some
    // of the pairs through.
    const struct {
        const char* X;
        const char* Y;
    } refused[] = {{"1000.000", "1e8"}, {"1e12", "2000.000"}, {"-1e12", "0"}, {"0", "-1e8"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.X) + " " + c.Y);
        testing_support::putBytes(f / "Geoid_Data.dat", geoidPoints(c.X, c.Y));
        try {
            bas_Geoid_Keisan::readGeoidPointFile(f / "Geoid_Data.dat");
            ADD_FAILURE() << "read as a point";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            // The message quotes both coordinates although one of them is at fault, because the
            // projection takes them together. They appear as written in the file, 1e8 and not
            // 100000000.
            EXPECT_EQ(e.description(), std::string("Geoid_Data.dat の 5 行目を読めません。（Ｘ「") + c.X + "」、Ｙ「" + c.Y +
                                           "」が座標の範囲を超えています）");
        }
    }
    // The largest and the smallest coordinate with three decimals below a million, for X and Y at
    // once. They are the other side of the limit: the refused values are larger by a factor of a
    // hundred or more, so the exact limit between them is not fixed by this test.
    for (const auto& c : {std::pair{"999999.999", "999999.999"}, std::pair{"-999999.999", "-999999.999"}}) {
        SCOPED_TRACE(c.first);
        testing_support::putBytes(f / "Geoid_Data.dat", geoidPoints(c.first, c.second));
        const auto d = bas_Geoid_Keisan::readGeoidPointFile(f / "Geoid_Data.dat");
        ASSERT_EQ(d.points.size(), 2u);
        EXPECT_EQ(d.points[1].a, std::stod(c.first));
        EXPECT_EQ(d.points[1].b, std::stod(c.second));
    }
}

TEST(ControlHostileInputTest, RouteFilesWithCrOnlyLineEndsReadEveryRoute)
{
    TempFolder folder;
    const auto f = folder.path();
    std::string summary;
    for (int route = 1; route <= 300; ++route)
        summary += "\"R" + std::to_string(route) + "\",\"A\",\"J\",1,1.01,0,-1E-05,0\r\n";
    // A single route of two points, in contrast to the 300 of the summary. If the line ends were
    // not recognised, the whole file would be the head line and no route would be left.
    const std::string coordinates = crlf({"9,3,2026,12,17", "\"  1\"", "\"K1        \",1000,2000,150.25,45.5",
                                          "\"K2        \",1106.25,2186.25,0,0"});
    struct Case {
        const char* file;
        std::string good;
        std::function<size_t()> routes;
        size_t goodRoutes;
    };
    const Case cases[] = {
        {kLevelSummaryFile, summary, [&] { return readLevelSummary(f).size(); }, 300},
        {kRouteCoordinateFile, coordinates, [&] { return readRouteCoordinates(f).routes.size(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::putBytes(f / c.file, c.good);
        // The count is first checked with CR LF. This proves the sample and the expected number
        // before the line ends are changed, so a later difference can come from the line ends
        // alone.
        EXPECT_EQ(c.routes(), c.goodRoutes);
        std::string crOnly = c.good;
        // Removing the LF from each CR LF leaves the CR alone as the line end, and nothing else
        // changes, because the samples contain no other LF.
        std::erase(crOnly, '\n');
        // A CR alone ends a line as CR LF does: every route reads, none is run together.
        const auto outcome = expectReadsOrRaises(f / c.file, {"CR line ends", crOnly}, [&] { return std::to_string(c.routes()); });
        // The helper would accept a refusal, so it has to be ruled out here: the file with CR
        // alone must read, and with the same number of routes. A file read partly would pass the
        // first check and fail the second.
        EXPECT_EQ(outcome.error, 0);
        EXPECT_EQ(outcome.summary, std::to_string(c.goodRoutes));
    }
}

// The text has to fit the grid the test makes for it: after the header lines there are two rows of
// three values, each value eleven columns wide. The number of header lines comes from the reader's
// own constant, so the sample follows if that changes.
std::string geoidModelText()
{
    std::string bytes;
    for (int i = 0; i < geoid::HeaderLines; ++i)
        bytes += "header\r\n";
    bytes += "   36.12345   36.23456 -9999.0000\r\n";
    bytes += "   35.00000   35.50000   35.75000\r\n";
    return bytes;
}

TEST(ControlHostileInputTest, GeoidModelAndKnownPointGeoidReadOrRaiseOnDamagedFiles)
{
    TempFolder site;
    const std::filesystem::path f = site.path();
    const std::vector<TextReaderRow> readers = {
        {"geoid.isg", geoidModelText(),
         [&] {
             // The grid is made anew for each reading. One kept between rounds would still hold
             // the values of the good file, and a reader that filled just part of it would seem to
             // have read all. The loops below start at 1 because the grid is addressed by row and
             // column from 1.
             geoid::GeoidGrid grid(2, 3);
             geoid::ReadModel(f / "geoid.isg", grid);
             std::string s;
             for (int r = 1; r <= 2; ++r)
                 for (int c = 1; c <= 3; ++c)
                     s += text::writeNumber(grid(r, c)) + ";";
             return s;
         },
         false, true},
        {"T_KititenGeoid.sav", "36.512\r\n",
         [&] { return text::writeNumber(control::ReadKnownPointGeoid(f / "T_KititenGeoid.sav")); }, false, true},
    };
    expectTextReadersSound(f, readers);
}

// Readers that take a part of a file another reader of the table reads whole: the build of
// the known-point data file from the entries, the new-point list the checks go through,
// and the head row of the route coordinates the result tables take their area from.
TEST(ControlHostileInputTest, PartReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    const auto f = folder.path();
    // The build writes the data file and the neutral scale and geoid files: it runs in a
    // site of its own, its entries linked to the table's file, and the account is the
    // data file it wrote.
    TempFolder build;
    // The link is made before its target exists, which is allowed. It points at the place where
    // each round puts the damaged entries, so the build in the other folder sees the current
    // content without a copy being made.
    std::filesystem::create_symlink(f / kKnownPointEntryFile, build.path() / kKnownPointEntryFile);
    expectRowAware(f / kKnownPointEntryFile,
                   crlf({"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,", "    0, 測点名",
                         "    1, 基準１    ,     1000.000,     2000.000,    10.500,   36.123,",
                         "    2, K2        ,    -1500.250,      -20.000,     5.000,         ,"}),
                   [&] {
                       // The data file of the round before is removed so that it cannot be taken
                       // for the result of this one. If the build reports Done without having
                       // written the file, reading it below fails and does not return old bytes.
                       std::filesystem::remove(build.path() / kKnownPointDataFile);
                       const KnownPointBuild done = buildKnownPointDataFile(build.path(), 0);
                       // A build that ends without a data file says so by its result, and its
                       // number becomes the account. This keeps such an end apart from a refusal,
                       // which arrives as an exception.
                       return done == KnownPointBuild::Done ? text::readBytes(build.path() / kKnownPointDataFile)
                                                            : std::to_string(static_cast<int>(done));
                   });
    // A copy of a name is one more new point: the layout's own.
    expectRowAware(
        f / kNewPointListFile, crlf({"\"K1        \"", "\"新点１    \"", "\"新点２    \""}),
        [&] {
            // The names are quoted here, while the sample in the first test has them bare. The
            // account holds the names alone, so quotes that were not taken off would show in it.
            std::string s;
            for (const auto& name : readNewPointList(f))
                s += name + ";";
            return s;
        },
        {}, {"one extra line after the first"});
    expectRowAware(f / kRouteCoordinateFile,
                   crlf({"9,3,2026,12,17", "\"  1\"", "\"K1        \",1000,2000,150.25,45.5",
                         "\"J         \",1106.25,2106.25,0,0", "7", "\"J         \",1106.25,2106.25,80,-.5",
                         "\"K2        \",1106.25,2186.25,0,0"}),
                   [&] {
                       // Two functions that each open the file themselves are called in one
                       // account, so both must read or raise on the same damage. No difference is
                       // accepted for them: a damaged point row has to be refused as well, even by
                       // a caller that is after the head row.
                       const bool model = bas_Kani_Seika_Keisen::usesGeoidModel(f);
                       return std::to_string(model) + "/" + text::writeNumber(bas_T_Seika::ResultScaleFactor(f));
                   });
}

// The traverse field-book conversion over a damaged book: it converts the book or stops
// with its data-error box, never with anything else. It writes the observation file and
// the books, so it runs in a site of its own, the book linked to the table's file.
TEST(ControlHostileInputTest, FieldBookConversionReadsOrStopsOnDamagedBooks)
{
    TempFolder folder;
    TempFolder site;
    const auto book = folder.path() / "Zv_TrvData.dat";
    std::filesystem::create_symlink(book, site.path() / "Zv_TrvData.dat");
    // The book holds one station S1 with two targets observed in both positions of the telescope,
    // and the readings agree with each other. For P1 the circle goes from 0.0000 to 180.0005, half
    // a turn and 5 seconds, and the vertical readings 85.3000 and 274.3000 add up to 360 degrees.
    // The conversion thus has no reason of its own to stop on the good book.
    const std::string good = crlf({"A,header", "B,x,GF-300,12345,YAMADA,2026.04.01", "C,1,2,15.5,1013,12,1",
                                   "D,S1,,1.500,0,2   002,09:00,10:00,", "E,0,",
                                   "F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x",
                                   "F,P2,,1.700,r1,45.3020,90.1510,200.100,200.101,x",
                                   "F,P2,,1.700,l1,225.3025,269.4450,200.102,200.103,x",
                                   "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x", "Z"});
    const auto convert = [&] {
        // All files but the linked book are removed before each run. The conversion would
        // otherwise find the observation file and the books of the round before, and the account
        // could show old observations for a book that gave none.
        for (const auto& entry : std::filesystem::directory_iterator(site.path()))
            if (entry.path().filename() != "Zv_TrvData.dat")
                std::filesystem::remove_all(entry.path());
        bas_T_Syubo::ConversionOptions o;
        o.siteFolder = site.path();
        o.workName = "試験";
        o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
        const auto result = bas_T_Syubo::ConvertFieldBook(o, bas_T_Syubo::recordLoopFor(o.model));
        // A stop comes back as ok false with a message and not as an exception, so the account
        // begins with 1; for a conversion that went through and with 0; for one that stopped. The
        // observation file is added when it is there, which also shows what a stopped run may have
        // left.
        std::string s = std::to_string(result.ok) + ";" + result.errorMessage;
        if (const auto data = text::findFile(site.path(), kObservationDataFile))
            s += ";" + text::readBytes(*data);
        return s;
    };
    // The good book converts: the damage is tried against a conversion that ran.
    EXPECT_TRUE(testing_support::expectReadsOrRaises(book, {"unchanged", good}, convert).summary.starts_with("1;"));
    expectTextReaderSound(book, good, convert);
}

// The entry window cuts the data file at its end line before it adds to it: a damaged file is cut
// as it reads or refused, whatever its line ends.
TEST(ControlHostileInputTest, LevelDataEndLineCutReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / "Level_Data.dat";
    // The cut replaces the file it cut: it runs in a site of its own on a link to the
    // table's file, and the account is the file it left there.
    const std::string good = testing_support::crlf({
        "                    ※※  水準網データ作成  ※※           [ Level_Data.dat ]",
        "作業名 ： 試験水準",
        "    1, 測点名       標  高    緯  度 -----[ 既知点データ ]",
        "    2, BM1       ,   10.1234, 3504.6,",
        "    3, BM2       ,   12.0000, 3505.0,",
        "    4,           ,          ,       ,-----[ 交点データ ]",
        "    5, 交点１    ,   11.5000,       ,",
        "    6,           ,          ,       ,-----[ 観測データ ]",
        "    7,2020.0401, 基準日",
        "    8, 1,路線",
        "    9,  観測日   測点名        距 離     比高 1     比高 2   標尺  緯  度   旧観測日     旧比高  観測者",
        "   10,2019.0801, BM1       ,   0.500,    1.2000,    1.2010,   0.3, 3504.6, 2010.0801,    1.1000, 山田太郎  ,",
        "   11,2019.0801, 1-1       ,   0.400,   -0.5000,   -0.5004,      ,       ,          ,          , 山田      ,",
        "   12,         , 交点１    ,        ,          ,          ,      ,       ,          ,          ,           ,",
        "   13,         , BM2       ,        ,          ,          ,      ,       ,          ,          ,           ,",
        "   14,         ,** DATA END **"});
    // The function gets the folder and finds the file in it by its name, so it works on the link
    // and not on the path of the table's file. The helper needs both places: one to put the
    // damaged content in and one to read what the cut left.
    testing_support::expectRewriteInPlaceSound(file, site.path(), good, [&] { stripLevelEndLine(site.path()); });
}

// A new check survey keeps the contents of the main observation from the contents file
// and writes them back: a damaged contents file is converted as it reads or stops the
// run, never written back with a "?" for a byte that is not CP932. The run writes its
// books and the contents, so it runs in a site of its own, the contents linked to the
// table's file.
TEST(ControlHostileInputTest, CheckSurveyContentsReadOrStopTheRunOnDamagedFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / bas_T_Syubo::kContentsFile;
    const std::string good = crlf({"1,S1        ,", "2, S2  ,", "0,点検測量,", "9,OLD       ,"});
    const auto convert = [&] {
        // The whole site is cleared, the link included. remove_all removes a symbolic link and not
        // the file it points to, so the damaged contents of the current round stay in the other
        // folder.
        for (const auto& entry : std::filesystem::directory_iterator(site.path()))
            std::filesystem::remove_all(entry.path());
        // The book's content does not matter here. The conversion needs a file to work on, but the
        // record loop handed to it below ignores its text and supplies the station itself.
        testing_support::putBytes(site.path() / "Zv_TrvTenkenData.dat", "raw\r\n");
        // The main observation the check is compared with: station C1 with P1 at direction 0.0000
        // and P2 at 30.0000, then the closing row. It is built with the program's own row
        // functions, so it is sound and a stop of the run can be put down to the contents file.
        auto main = observationHeader(ObservationBanner::MainConversion, "試験");
        main.push_back(observationRow(1, "C1", " 1.500", "P1", "0.0000", "4.3000", "1.600", "101.000"));
        main.push_back(observationRow(2, "", "", "P2", "30.0000", "4.3000", "1.600", "102.000"));
        main.push_back(observationClosingRow(3));
        text::atomicWriteLines(site.path() / kObservationDataFile, main);
        // The link is made anew in each run because the clearing above removed it, and a run that
        // wrote the contents has put a file of its own in its place.
        std::filesystem::create_symlink(file, site.path() / bas_T_Syubo::kContentsFile);
        bas_T_Syubo::ConversionOptions o;
        o.siteFolder = site.path();
        o.syuboMode = 2;
        o.workName = "試験";
        o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
        o.startPage = 12;
        const auto station = testing::regularStation("C1", {0, 30}, 1);
        // The second argument takes the place of the loop that reads a book's records. It hands
        // over one finished station, marks it as pending and completes it. The station's
        // directions 0 and 30 are those of the main observation, so the check has matching sights
        // to work with.
        const auto result = bas_T_Syubo::ConvertFieldBook(
            o, [&](std::string_view, fieldbook::StationObservations& st, ConversionRun& run) {
                st = station;
                run.StationPending = true;
                bas_T_Syubo::CompleteStation(st, run);
            });
        // Whether the contents were written is seen from the link. A run that stops before writing
        // leaves it in place and the account says kept; a run that writes replaces it with a file,
        // whose bytes then go into the account. is_symlink looks at the entry itself and does not
        // follow it.
        const auto contents = site.path() / bas_T_Syubo::kContentsFile;
        return std::to_string(result.ok) + ";" + result.errorMessage + ";" +
               (std::filesystem::is_symlink(contents) ? std::string("kept") : text::readBytes(contents));
    };
    // The good file converts: the damage is tried against a run that went through.
    EXPECT_TRUE(expectReadsOrRaises(file, {"unchanged", good}, convert).summary.starts_with("1;"));
    expectTextReaderSound(file, good, convert);
    // For these two damages reading is not an accepted end: the run has to stop, as both contain
    // bytes that are no CP932 text. The general check above would also be content with a run that
    // went through.
    for (const auto& c : testing_support::hostileCasesNamed(good, {"lone lead byte before a line end", "binary garbage"}))
        EXPECT_TRUE(expectReadsOrRaises(file, c, convert).summary.starts_with("0;")) << c.name;
    // The good contents are turned into UTF-8 and an emoji, four bytes long, is put at the end of
    // the first line. The file is sound as UTF-8 and could be read as such, but the character has
    // no place in CP932, in which the contents are written back. The run must stop before it would
    // have to replace the character.
    std::string beyond = text::fromCp932(good);
    beyond.insert(beyond.find("\r\n"), "\xF0\x9F\x98\x80");
    EXPECT_TRUE(expectReadsOrRaises(file, {"UTF-8 beyond CP932", beyond}, convert).summary.starts_with("0;"));
}

}  // namespace
}  // namespace zv::control
