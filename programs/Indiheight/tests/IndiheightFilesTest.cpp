// The observation file and the known-point file: their line layouts, the readers'
// rules, and every damaged shape of either file read or refused with a run-time error.
#include "bas_IndiheightKeisan.h"
#include "HostileFiles.h"
#include "IndiheightFixture.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::indiheight::testing {
namespace {

using testing_support::errorNumberOf;

TEST(IndiheightDataLayout, RowsKeepTheirColumns)
{
    EXPECT_EQ(bannerLine(), "       ※※  間接水準測量 データ作成  ※※          [ IndiheightData.dat ]");
    EXPECT_EQ(workNameLine("試験"), "作業名 ： 試験");
    EXPECT_EQ(routeStartLine(0, 7), "    0,,,,,,,");
    EXPECT_EQ(blankRowLine(12), "   12,           ,           ,          ,          ,          ,          ,");
    EXPECT_EQ(endLine(40), "   40,,,,,,,,,,,,,,,*** DATA END ***,");
    EXPECT_EQ(columnTitleRow(3), "    3, 器械点    , 視準点    ,    水平角,    鉛直角,    目標高,    斜距離,");
    // Observation rows are 74 bytes whatever the names: names fill 10 display columns.
    const std::string plain = observationRow(5, "T1", "BM1", "35.0423", "90.0010", "1.500", "123.456");
    EXPECT_EQ(plain, "    5, T1        , BM1       ,   35.0423,   90.0010,     1.500,   123.456,");
    const std::string wide = observationRow(6, "器械点一二", "目標点あいうえ", "0.0000", "270.0000", "", "1.000");
    EXPECT_EQ(text::toCp932(plain).size(), 74u);
    EXPECT_EQ(text::toCp932(wide).size(), 74u);
    EXPECT_EQ(text::toCp932(blankRowLine(7)).size(), 74u);
    // Route and date fields are cut by characters, the observer by display columns.
    EXPECT_EQ(headerRow(1, "ROUTE-NUMBER-1", "2024/05/06", "GTS", "12", "観測者の名前です"),
              "    1, ROUTE-NUMB, 2024/05/06,GTS       ,12        ,観測者の名,");
    EXPECT_EQ(weatherRow(2, "晴", "弱", "20℃", "1013 hPa", "5"),
              "    2, 晴        , 弱        ,20℃      ,1013 hPa  ,5         ,");
}

TEST(IndiheightDataLayout, TheReaderTakesRowsApartAtTheirCommas)
{
    DataReader reader({bannerLine(), workNameLine(" 作業 A "), routeStartLine(0, 9),
                       headerRow(1, "R1", "2024/05/06", "GTS", "12", "山田"), weatherRow(2, "晴", "弱", "20℃", "1013 hPa", "5"),
                       observationRow(3, "I1", "BM1", "35.0423", "90.0010", "", "123.456"),
                       observationRow(4, "I1", "", "", "", "", ""), blankRowLine(5), "    6, , , 1.5, 2.0", "", " "});
    reader.line();
    EXPECT_EQ(workNameOf(reader.line()), "作業 A");
    reader.line();
    const RouteHeader h = reader.header();
    EXPECT_EQ(h.route, "R1");
    EXPECT_EQ(h.observer, "山田");
    EXPECT_EQ(reader.weather().ppm, "5");
    const ObservationRow row = reader.observation();
    EXPECT_EQ(row.instrument, "I1");
    EXPECT_EQ(row.target, "BM1");
    EXPECT_DOUBLE_EQ(row.horizontal, 35.0423);
    EXPECT_DOUBLE_EQ(row.targetHeight, 0);  // a blank number reads as 0
    EXPECT_DOUBLE_EQ(row.distance, 123.456);
    EXPECT_FALSE(row.isBlankRow());
    // A named instrument keeps a row from being a blank row line, even without values.
    EXPECT_FALSE(reader.observation().isBlankRow());
    EXPECT_TRUE(reader.observation().isBlankRow());
    // A row with too few fields is refused, naming its line.
    testing_support::expectRefusedNamingLine([&] { reader.observation(); },
                                             "IndiheightData.dat", 9, "（項目が 7 個のはずが ");
    // Trailing empty lines are no part of the file.
    EXPECT_TRUE(reader.atEnd());
    testing_support::expectRefusedNamingLine([&] { reader.line(); },
                                             "IndiheightData.dat", 9, "（路線の途中でファイルが終わっています）");
}

TEST(IndiheightKititenLayout, ARecordIsTwentyNineCharacters)
{
    EXPECT_EQ(kititenRecordLine({1, "A1", "12.345"}), "    1, A1        ,    12.345,");
    EXPECT_EQ(kititenRecordLine({7, "  ABCDEFGHIJKL", ""}), "    7, ABCDEFGHIJ,          ,");
    EXPECT_EQ(kititenRecordLine({2, "水準点一", "-1.000"}), "    2, 水準点一  ,    -1.000,");
    EXPECT_EQ(kititenFileLines("作業", {{1, "A1", "12.345"}}),
              (std::vector<std::string>{"      ※※  間接水準測量 既知点データ作成  ※※    [ IndiheightKititenData.dat ]",
                                        "作業名 ： 作業", "    0,", "    1, A1        ,    12.345,"}));
}

class IndiheightFiles : public IndiheightTest {};

TEST_F(IndiheightFiles, KnownPointsAreComparedAsTenCharacterNames)
{
    putKnown({{1, "BM1", "10.000"}, {2, "ABCDEFGHIJKL", ""}, {3, "bm1", "3.000"}, {4, "BM1", "99.000"}});
    const auto points = readKititenFile(sitePath(kKititenFile));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[1].height, 0);  // a blank height reads as 0
    // The first equal name wins; case counts; names agree on their first 10 characters.
    EXPECT_DOUBLE_EQ(findKnownPoint(points, "BM1  ")->height, 10);
    EXPECT_DOUBLE_EQ(findKnownPoint(points, "bm1")->height, 3);
    EXPECT_NE(findKnownPoint(points, "ABCDEFGHIJXY"), nullptr);
    EXPECT_EQ(findKnownPoint(points, "BM2"), nullptr);
}

TEST_F(IndiheightFiles, ABadKnownPointRecordIsRefusedNamingItsLine)
{
    testing_support::putBytes(sitePath(kKititenFile), text::toCp932("banner\r\nwork\r\n    0,\r\n    1, A1, 1.0,\r\n"
                                                                    "    2, A2, 1.0x,\r\n"));
    testing_support::expectRefusedNamingLine([&] { readKititenFile(sitePath(kKititenFile)); },
                                             "IndiheightKititenData.dat", 5, "（標高「1.0x」が数値ではありません）");
    // A file cut inside its three heading lines names its last line.
    testing_support::putBytes(sitePath(kKititenFile), "banner\r\nwork\r\n");
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readKititenFile(sitePath(kKititenFile)); },
                                                       "IndiheightKititenData.dat", 2, ""),
              "（見出しの途中でファイルが終わっています）");
    // LF line ends and a missing last line break read alike.
    testing_support::putBytes(sitePath(kKititenFile), "b\nw\n    0,\n    1, A1, 1.5,");
    const auto points = readKititenFile(sitePath(kKititenFile));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].height, 1.5);
}

TEST_F(IndiheightFiles, DamagedObservationFilesAreReadOrRefused)
{
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    std::string good;
    for (const auto& l : dataFileLines({workedRoute()}))
        good += text::toCp932(l) + "\r\n";
    const auto read = [this] {
        // The reader alone: the calculation writes its books, which the check forbids.
        DataReader reader(sitePath(kDataFile));
        std::string summary;
        reader.line();
        summary += workNameOf(reader.line());
        reader.line();
        summary += reader.header().route + reader.weather().ppm;
        reader.line();
        // The rows up to the end line, which the calculation never reads as a row.
        const auto all = text::readLines(sitePath(kDataFile));
        const size_t end = static_cast<size_t>(std::find_if(all.begin(), all.end(), isEndLine) - all.begin());
        while (!reader.atEnd() && reader.lineNumber() < end) {
            const ObservationRow r = reader.observation();
            summary += r.target + std::to_string(r.distance);
        }
        return summary;
    };
    testing_support::expectTextReaderSound(sitePath(kDataFile), good, read);
    // The read stops where the file does; the calculation reads a route on to its closing
    // lines, and a line read past the end is refused (the reader's test above).
    testing_support::expectRowsRefusedNamingTheLine(sitePath(kDataFile), good, read, {},
                                                    {"cut inside the row's last number"});
}

// An angle of an observation row the angle conversion cannot hold (40 000°: it holds the
// degrees in a 16-bit integer) is refused by the reader naming the file and the line,
// never left to raise the bare overflow in the calculation; a sound one reads as written.
TEST_F(IndiheightFiles, PackedAnglesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    const struct {
        bool horizontal;   // the face-left horizontal angle of P1, else the face-right vertical of BM1
        size_t line;
        size_t row;        // of the observation rows, from 0
    } places[] = {{true, 9, 2}, {false, 8, 1}};
    for (const auto& p : places) {
        for (const char* angle : {"359.5959", "-89.5959", "40000.0000", "-40000.0000", "32768"}) {
            SCOPED_TRACE(std::string(angle) + " / line " + std::to_string(p.line));
            Route r = workedRoute();
            (p.horizontal ? r.forward[0][1].H1 : r.forward[0][0].V2) = angle;
            putData({r});
            const auto read = [&] {
                DataReader reader(sitePath(kDataFile));
                // The head of the file and the route's head, up to its column titles.
                for (int i = 0; i < 6; ++i)
                    reader.line();
                std::vector<ObservationRow> rows;
                while (rows.size() <= p.row)
                    rows.push_back(reader.observation());
                return p.horizontal ? rows[p.row].horizontal : rows[p.row].vertical;
            };
            if (std::fabs(std::stod(angle)) < 360) {
                EXPECT_EQ(read(), std::stod(angle));
                continue;
            }
            testing_support::expectRefusedNamingLine(read, kDataFile, p.line, "が角度の範囲を超えています");
        }
    }
}

TEST_F(IndiheightFiles, DamagedKnownPointFilesAreReadOrRefused)
{
    std::string good;
    for (const auto& l : kititenFileLines("作業", {{1, "BM1", "10.000"}, {2, "BM2", "12.522"}}))
        good += text::toCp932(l) + "\r\n";
    const auto read = [this] {
        std::string summary;
        for (const auto& p : readKititenFile(sitePath(kKititenFile)))
            summary += p.name + std::to_string(p.height);
        return summary;
    };
    testing_support::expectTextReaderSound(sitePath(kKititenFile), good, read);
    // Cut at 60 % the file ends after the whole "0," line that closes the heading: a file
    // of no points, which no reader can tell from one cut there.
    testing_support::expectRowsRefusedNamingTheLine(sitePath(kKititenFile), good, read, {}, {"cut at 60 % inside a row"});
}

TEST_F(IndiheightFiles, TheCalculationStopsCleanlyOnEveryDamagedObservationFile)
{
    putKnown({{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    std::string good;
    for (const auto& l : dataFileLines({workedRoute()}))
        good += text::toCp932(l) + "\r\n";
    for (const auto& c : testing_support::hostileCases(good)) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(sitePath(kDataFile));
        if (c.folder)
            std::filesystem::create_directories(sitePath(kDataFile));
        else
            testing_support::putBytes(sitePath(kDataFile), c.bytes);
        bas_IndiheightKeisan::Hooks hooks;
        hooks.askContinue = [](const std::string&) { return true; };
        int faults = 0;
        hooks.fault = [&faults](const text::RuntimeError&) { ++faults; };
        const auto out = bas_IndiheightKeisan::ComputeLevelling(siteFolder(), 10, hooks);
        // Either a result list or the common error box, never both and never a crash.
        EXPECT_EQ(out.stopped, faults == 1);
        if (c.name == "unchanged" || c.name == "LF line ends") {
            EXPECT_EQ(out.list[out.list.size() - 2], "間接水準計算が正常終了しました。");
        }
    }
    std::filesystem::remove_all(sitePath(kDataFile));
}

}  // namespace
}  // namespace zv::indiheight::testing
