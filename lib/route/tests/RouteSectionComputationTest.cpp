// The route cross-section calculation: observation blocks found for the stations of the
// longitudinal results, total-station, off-line, levelling and direct records reduced to
// offsets and heights, the results file, the field book and the stops on bad data.
#include "calc/fun_Dbl_Format2.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::route {
namespace {

namespace data = bas_RoadsectionDataFile;
using bas_RoadsectionKeisan::ComputeSections;
using testing_support::TempFolder;

struct Station {
    const char* name;
    double added, ground, pile;
};

// A hand-typed observation file, line by line as the hand-entry window writes it.
class HandFile {
public:
    HandFile() : lines_(data::handHeaderLines(1, "作業", "県道１号")) {}
    HandFile& station(const char* kind, const std::string& name)
    {
        data::HandConditions c;
        c.station = name;
        c.date = "2026/12/01";
        c.model = "TS-1";
        c.observer = "測量太郎";
        c.weather = "晴";
        c.wind = "弱";
        c.temperature = "12";
        c.pressure = "1013";
        c.unit = "hPa";
        c.ppm = "0";
        const std::string k = kind;
        if (!first_)
            lines_.push_back(data::separator(k == "Tr" ? "TrE" : k == "Le" ? "LeE" : "XyE", 59));
        first_ = false;
        if (k == "Tr") {
            lines_.push_back(data::handTr1("Tr1", c));
            lines_.push_back(data::handTr2(c));
        } else if (k == "Le") {
            lines_.push_back(data::handTr1("Le1", c));
            lines_.push_back(data::handLe2(c));
        } else {
            lines_.push_back(data::handXy1(c));
            lines_.emplace_back("Xy2,");
        }
        return *this;
    }
    HandFile& setup(const char* point, const char* height, const char* pile = "")
    {
        lines_.emplace_back("Tr3,");
        lines_.push_back(data::handTr4(point, height, pile));
        return *this;
    }
    HandFile& marker(const char* tag)
    {
        lines_.emplace_back(std::string(tag) + ",");
        return *this;
    }
    HandFile& row(const char* tag, const char* name, const char* a, const char* b, const char* c, const char* code = "")
    {
        const std::string cells[5] = {name, a, b, c, code};
        lines_.push_back(data::handRow(tag, cells));
        return *this;
    }
    HandFile& raw(const std::string& line)
    {
        lines_.push_back(line);
        return *this;
    }
    void write(const std::filesystem::path& site, const char* file = data::kRouteHandFile, bool end = true) const
    {
        std::vector<std::string> lines = lines_;
        if (end) {
            lines.push_back(data::separator("LeE", 59));
            lines.emplace_back(data::kEndLine);
        }
        text::atomicWriteLines(site / file, lines);
    }

private:
    std::vector<std::string> lines_;
    bool first_ = true;
};

class RouteSectionComputation : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = site_.string() + "/";
        site::gs().PageNo = 1;
    }

    // The longitudinal results as the longitudinal computation writes them.
    void profile(const std::vector<Station>& stations, const std::string& route = "  県道１号  ")
    {
        std::vector<std::string> lines{route};
        for (const auto& s : stations)
            lines.push_back(kekkaSavRow(s.name, s.added, presentValue(s.ground), presentValue(s.pile)));
        text::atomicWriteLines(site_ / kRoadprofileKekkaFile, lines);
    }

    ProfileOutcome compute(int sortKind = 1) { return ComputeSections(site_, bas_RoadsectionKeisan::CountStations(site_), sortKind); }
    std::vector<std::string> kekka() const { return text::readLines(site_ / kRoadsectionKekkaFile); }
    std::string syubo() const { return text::fromCp932(testing_support::fileBytes(site_ / bas_RoadsectionKeisan::kSyuboFile)); }
    RoadsectionStation stationOf(const std::string& name) const
    {
        const auto r = readRoadsectionResults(site_);
        EXPECT_TRUE(r);
        for (const auto& s : r->stations)
            if (s.name == name)
                return s;
        ADD_FAILURE() << "no station " << name;
        return {};
    }

    TempFolder folder_;
    std::filesystem::path site_ = folder_.path();
};

// An instrument on the centre pile, one shot to the left: the worked example of the
// reduction, with the curvature and refraction term of the slope distance.
TEST_F(RouteSectionComputation, ShotFromTheCentrePileIsTiedToThePileHead)
{
    profile({{"NO.1", 20, 24.85, 25.000}});
    HandFile().station("Tr", "NO.1").setup("C", "1.450").row("TrL", "1", "1.500", "95.0423", "20.000", "CO").write(site_);

    const ProfileOutcome out = compute();
    ASSERT_EQ(out.abort, 0);
    const std::vector<std::string> lines = kekka();
    const std::vector<std::string> expected = {
        "県道１号",
        "NO.1         ,    20.000,     24.85,    25.000,",
        "      -19.922,    23.182,          ,CO        ,",
        "        0.000,    24.850,    25.000,          ,",
        kRoadsectionStationEnd,
        kRoadsectionEndLine,
    };
    EXPECT_EQ(lines, expected);
    const std::vector<std::string> list = {" 横断測量 計算結果", "", " [ NO.1          ]   1 処理終了", "", "1 断面計算しました。"};
    EXPECT_EQ(out.list, list);

    const std::string book = syubo();
    EXPECT_NE(book.find("  95  4 23"), std::string::npos);
    EXPECT_NE(book.find("  -19.922      23.182   ｺﾝｸﾘｰﾄ"), std::string::npos);
    EXPECT_NE(book.find("路線名：  県道１号  "), std::string::npos);   // the route line as it stands
    EXPECT_NE(book.find("測点名 [ NO.1          ]   追加距離 =      20.000    地盤高 =   24.85    杭頭標高 =   25.000"),
              std::string::npos);
    // The book opens with an empty line, then the page-number line of the first page.
    EXPECT_EQ(book.substr(0, 2 + 100 + 8), "\r\n" + std::string(100, ' ') + "Page   1");
    EXPECT_EQ(site::gs().PageNo, 2);
}

TEST_F(RouteSectionComputation, NoComputableStationGivesTheRouteAndTheEndLine)
{
    profile({{"NO.0", 0, 10, 10.15}, {"NO.1", 20, 10, 10.15}});
    const ProfileOutcome out = compute();
    EXPECT_EQ(out.abort, 0);
    EXPECT_EQ(kekka(), (std::vector<std::string>{"県道１号", kRoadsectionEndLine}));
    // A station at chainage 0 without a block says nothing; a later one says it has no data.
    const std::vector<std::string> list = {" 横断測量 計算結果", "", " [ NO.1          ]              データ無し", "",
                                           "0 断面計算しました。"};
    EXPECT_EQ(out.list, list);
}

TEST_F(RouteSectionComputation, StationInBothFilesIsTakenFromTheConvertedFile)
{
    profile({{"NO.1", 20, 10, 10.15}});
    HandFile().station("Xy", "NO.1").row("Xy3", "C", "", "", "").row("XyL", "1", "-5.000", "9.500", "").write(site_, data::kRouteFile);
    HandFile().station("Xy", "NO.1").row("Xy3", "C", "", "", "").row("XyL", "1", "-7.000", "8.000", "").write(site_);
    ASSERT_EQ(compute().abort, 0);
    const RoadsectionStation s = stationOf("NO.1");
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_DOUBLE_EQ(s.points[0].offset, -5.0);
}

// Direct records: the centre pile takes the longitudinal heights whatever it holds; a
// station without a block in one file is looked for in the other.
TEST_F(RouteSectionComputation, DirectRecordsAndAStationOnlyInTheHandFile)
{
    profile({{"NO.1", 20, 10, 10.15}, {"NO.2", 40, 11, 0}});
    HandFile().station("Xy", "NO.1").row("Xy3", "C", "3.000", "99.000", "1.000").write(site_, data::kRouteFile);
    HandFile()
        .station("Xy", "NO.2")
        .row("Xy3", "C", "3.000", "99.000", "1.000")
        .row("XyL", "1K", "-4.000", "10.500", "10.650")
        .row("XyR", "2", "6.000", "10.900", "", "ASCO")
        .write(site_);
    ASSERT_EQ(compute().abort, 0);
    const std::vector<std::string> lines = kekka();
    const std::vector<std::string> expected = {
        "県道１号",
        "NO.1         ,    20.000,     10.00,    10.150,",
        "        0.000,    10.000,    10.150,          ,",
        kRoadsectionStationEnd,
        // A blank pile-head height stands for the ground height.
        "NO.2         ,    40.000,     11.00,    11.000,",
        "       -4.000,    10.500,    10.650,          ,",
        "        0.000,    11.000,    11.000,          ,",
        "        6.000,    10.900,          ,ASCO      ,",
        kRoadsectionStationEnd,
        kRoadsectionEndLine,
    };
    EXPECT_EQ(lines, expected);
    EXPECT_NE(syubo().find(std::string(75, ' ') + "TH=  10.650"), std::string::npos);
}

// Left-side pairs of surface codes come out exchanged; anything else and the right side
// keep their codes. Sorting by offset orders the same lines.
TEST_F(RouteSectionComputation, LeftSideCodePairsAndOrderByOffset)
{
    profile({{"NO.1", 20, 10, 10.15}});
    HandFile()
        .station("Xy", "NO.1")
        .row("Xy3", "C", "", "", "")
        .row("XyL", "1", "-2.000", "9.900", "", "ASCO")
        .row("XyL", "2", "-4.000", "9.800", "", "ASXX")
        .row("XyL", "3", "-3.000", "9.700", "", "BBCO")
        .row("XyR", "4", "2.000", "9.600", "", "ASCO")
        .write(site_);
    ASSERT_EQ(compute().abort, 0);
    std::vector<std::string> codes, offsets;
    for (const auto& p : stationOf("NO.1").points)
        codes.push_back(p.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"BBCO", "ASXX", "COAS", "", "ASCO"}));

    ASSERT_EQ(compute(2).abort, 0);
    for (const auto& p : stationOf("NO.1").points)
        offsets.push_back(text::writeNumber(p.offset));
    EXPECT_EQ(offsets, (std::vector<std::string>{"-4", "-3", "-2", "0", "2"}));
    // The work file keeps the last station's lines in observation order.
    const auto trees = text::readLines(site_ / kRoadsectionTreesFile);
    ASSERT_EQ(trees.size(), 5u);
    EXPECT_EQ(trees[0], "       -3.000,     9.700,          ,BBCO      ,");
}

TEST(RouteSectionCodes, ReverseCodePair)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ASCO", "COAS"}, {" ASCO ", "COAS"}, {"WLKO", "KOWL"}, {"ASXX", "ASXX"}, {"BBCO", "BBCO"},
        {"AS", "AS"},     {"", ""},           {"1.20", "1.20"}, {"COASxx", "ASCO"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ReverseCodePair(in), out) << in;
}

TEST(RouteSectionNames, SplitPointName)
{
    struct Case {
        const char* name;
        const char* part;
        int cls;
    };
    const Case cases[] = {
        {"C", "C", 1},    {"C12", "C", 1},  {"1K", "1", 2},   {"K", "", 2},   {"12345678K9", "12345678", 2},
        {"1234567890K", "1234567890K", 0}, {"*1", "*1", 3}, {"*K", "*K", 3}, {"P", "P", 0}, {"測点K", "測点", 2},
    };
    for (const auto& c : cases) {
        const auto n = bas_RoadsectionKeisan::SplitPointName(c.name);
        EXPECT_EQ(n.part, c.part) << c.name;
        EXPECT_EQ(n.pointClass, c.cls) << c.name;
    }
}

// A later set-up on a point never observed stops the run: the list says which, the box
// asks to look at the results, and the results have no end line.
TEST_F(RouteSectionComputation, UnknownInstrumentPointStopsTheRun)
{
    profile({{"NO.1", 20, 24.85, 25.000}, {"NO.2", 40, 24.85, 25.000}});
    HandFile()
        .station("Tr", "NO.1")
        .setup("C", "1.450")
        .row("TrL", "1", "1.500", "95.0423", "20.000", "CO")
        .station("Tr", "NO.2")
        .setup("C", "1.450")
        .row("TrL", "1", "1.500", "95.0423", "20.000", "CO")
        .setup("9", "1.400")
        .row("TrL", "2", "1.500", "90.0000", "5.000")
        .write(site_);
    const ProfileOutcome out = compute();
    EXPECT_EQ(out.abort, 1);
    ASSERT_TRUE(out.notice);
    EXPECT_EQ(out.notice->title, "エラー");
    EXPECT_EQ(out.notice->text, "測点名：[ NO.2       ] データエラー  計算結果を参照してください。");
    ASSERT_GE(out.list.size(), 3u);
    EXPECT_EQ(out.list[out.list.size() - 2], " 測点[ NO.2       ] の器械点[ 9 ]が見つかり");
    EXPECT_EQ(out.list.back(), std::string(38, ' ') + "ません");
    // Nothing of the stopped run is written, not even NO.1.
    EXPECT_FALSE(std::filesystem::exists(site_ / kRoadsectionKekkaFile));
    EXPECT_FALSE(std::filesystem::exists(site_ / bas_RoadsectionKeisan::kSyuboFile));
}

TEST_F(RouteSectionComputation, BlockRunningIntoTheEndRecordIsADataOrderError)
{
    profile({{"NO.1", 20, 10, 10.15}});
    HandFile().station("Xy", "NO.1").row("Xy3", "C", "", "", "").raw(data::kEndLine).write(site_, data::kRouteHandFile, false);
    const ProfileOutcome out = compute();
    EXPECT_EQ(out.abort, 1);
    EXPECT_EQ(out.list.back(), " 測点[ NO.1       ] データの並びがおかしい");
    ASSERT_TRUE(out.notice);
}

// Faults of the run itself (a file cut inside a block, an item that is no number, a block
// beyond the limits) end it with the error box and the abort flag, never with the
// closing success lines.
TEST_F(RouteSectionComputation, RunTimeFaultsEndTheRunWithTheAbortFlag)
{
    profile({{"NO.1", 20, 10, 10.15}});
    struct Case {
        const char* what;
        HandFile file;
        bool end;
        int error;
    };
    HandFile many;
    many.station("Xy", "NO.1").row("Xy3", "C", "", "", "");
    for (int i = 0; i < 400; ++i)
        many.row("XyL", "1", "-1.000", "1.000", "");
    // An off-line instrument: the centre pile's shot, then a point, each with a horizontal
    // angle in the last field.
    const auto offLine = [](const char* centre, const char* point) {
        return HandFile()
            .station("Tr", "NO.1")
            .setup("*1", "1.500", "50.000")
            .raw("TrS, C         ,     1.500,   90.0000,    10.000, ,  " + std::string(centre))
            .raw("TrS, a         ,     1.500,   90.0000,    10.000, ,  " + std::string(point));
    };
    const Case cases[] = {
        // Refused as it is read, naming the file and the line where it ends.
        {"cut inside a block", HandFile().station("Xy", "NO.1").row("Xy3", "C", "", "", ""), false, text::err::TypeMismatch},
        {"no number", HandFile().station("Xy", "NO.1").row("Xy3", "C", "", "", "").row("XyL", "1", "-1.2x", "5", ""), true,
         text::err::TypeMismatch},
        {"401 points on one side", many, true, text::err::Subscript},
        // An angle the angle conversion cannot hold: refused naming its line, never the
        // bare overflow of the conversion.
        {"vertical angle of 40000", HandFile().station("Tr", "NO.1").setup("C", "1.500").row("TrR", "1", "1.500", "40000.0000", "5.000"),
         true, text::err::TypeMismatch},
        {"off-line vertical angle of 40000",
         HandFile().station("Tr", "NO.1").setup("*1", "1.500", "50.000").row("TrS", "C", "1.500", "-40000.000", "10.000"), true,
         text::err::TypeMismatch},
        {"centre pile's horizontal angle of 40000", offLine("40000.0000", "30.0000"), true, text::err::TypeMismatch},
        {"horizontal angle of 40000", offLine("0.0000", "40000.0000"), true, text::err::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.file.write(site_, data::kRouteHandFile, c.end);
        const ProfileOutcome out = compute();
        EXPECT_EQ(out.abort, 1);
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->number(), c.error);
        if (!c.end) {
            EXPECT_NE(out.error->description().find(std::string(data::kRouteHandFile) + " の "), std::string::npos)
                << out.error->description();
        }
        const std::vector<std::string> written = text::readLines(site_ / data::kRouteHandFile);
        for (size_t i = 0; i < written.size(); ++i)
            if (written[i].find("40000") != std::string::npos) {
                EXPECT_EQ(out.error->description().rfind(std::string(data::kRouteHandFile) + " の " + std::to_string(i + 1) +
                                                             " 行目を読めません。（",
                                                         0),
                          0u)
                    << out.error->description();
            }
        EXPECT_NE(out.list.back(), "1 断面計算しました。");
        EXPECT_FALSE(std::filesystem::exists(site_ / kRoadsectionKekkaFile));
    }
}

// The station named with "*" in its block is found only under that name, and is written
// without it.
TEST_F(RouteSectionComputation, StarredStationNames)
{
    profile({{"NO.1", 20, 10, 10.15}, {"*NO.2", 40, 10, 10.15}});
    HandFile()
        .station("Tr", "*NO.1")
        .setup("C", "1.500")
        .row("TrR", "1", "1.500", "90.0000", "5.000")
        .station("Tr", "*NO.2")
        .setup("C", "1.500")
        .row("TrR", "1", "1.500", "90.0000", "5.000")
        .write(site_);
    const ProfileOutcome out = compute();
    ASSERT_EQ(out.abort, 0);
    const auto r = readRoadsectionResults(site_);
    ASSERT_EQ(r->stations.size(), 1u);
    EXPECT_EQ(r->stations[0].name, "NO.2");
    EXPECT_EQ(out.list[2], " [ NO.1          ]              データ無し");
    EXPECT_EQ(out.list[3], " [ NO.2          ]   1 処理終了");
}

// Shots from an instrument off the section line: the side follows the horizontal angle
// from the centre pile and the side of the run (the compared value against the added
// distance); a shot along the centre pile's direction keeps the side of the shot before.
TEST_F(RouteSectionComputation, OffLineInstrumentSides)
{
    struct Case {
        const char* compared;   // the instrument point's value; the station is at 40
        std::vector<std::string> offsets;
    };
    const Case cases[] = {
        {"50.000", {"-5.176", "0.000", "1.743", "5.000"}},
        {"30.000", {"-5.000", "-1.743", "0.000", "5.176"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compared);
        profile({{"NO.2", 40, 20, 0}});
        data::SectionFileWriter w(1);
        w.WriteHeaderLines("作業", "県道１号");
        fieldbook::SectionFieldValues v;
        v.station = "NO.2";
        w.WriteStationHeader(v);
        auto shot = [&](const char* name, const char* horizontal, const char* distance) {
            fieldbook::SectionShot s;
            s.instrumentPoint = "*1";
            s.instrumentHeight = 1.5;
            s.instrumentCode = c.compared;
            s.targetName = name;
            s.targetHeight = 1.5;
            s.horizontalText = horizontal;
            s.verticalText = "90.0000";
            s.distanceText = distance;
            w.WriteShot(s);
        };
        shot("C", "0.0000", "10.000");
        shot("a", "30.0000", "10.000");
        shot("b", "350.0000", "10.000");
        shot("c", "0.0000", "15.000");
        w.WriteEnd();
        text::atomicWriteLines(site_ / data::kRouteFile, w.lines);

        ASSERT_EQ(compute(2).abort, 0);
        std::vector<std::string> offsets;
        for (const auto& p : stationOf("NO.2").points) {
            offsets.push_back(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(p.offset, 10, 3)));
            EXPECT_NEAR(p.ground, 20.0, 0.0005);
        }
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_NE(syubo().find(std::string(c.compared) == "50.000" ? "終点側 TP" : "起点側 TP"), std::string::npos);
    }
}

// A long block goes on over a new page once 49 lines are counted: form feed, page head,
// the station's short line and the column head again.
TEST_F(RouteSectionComputation, FieldBookBreaksTheLongBlockOverPages)
{
    profile({{"NO.1", 20, 10, 10.15}});
    HandFile file;
    file.station("Xy", "NO.1").row("Xy3", "C", "", "", "");
    for (int i = 1; i <= 50; ++i)
        file.row("XyL", std::to_string(i).c_str(), ("-" + std::to_string(i) + ".000").c_str(), "9.000", "");
    file.write(site_);
    ASSERT_EQ(compute().abort, 0);
    std::vector<std::string> pages(1);
    for (const auto& line : text::readLines(site_ / bas_RoadsectionKeisan::kSyuboFile)) {
        if (line == "\f")
            pages.emplace_back();
        else
            pages.back() += line + "\n";
    }
    ASSERT_EQ(pages.size(), 3u);   // two pages and what follows the closing form feed
    EXPECT_EQ(pages[2], "");
    EXPECT_NE(pages[0].find(std::string(16, ' ') + "43 "), std::string::npos);
    EXPECT_EQ(pages[0].find(std::string(16, ' ') + "44 "), std::string::npos);
    EXPECT_EQ(pages[1].rfind(std::string(100, ' ') + "Page   2\n\n", 0), 0u);
    EXPECT_NE(pages[1].find("測点名 [ NO.1          ]\n\n" + std::string(16, ' ') + "地  点"), std::string::npos);
    EXPECT_NE(pages[1].find(std::string(16, ' ') + "44 "), std::string::npos);
}

// Levelling: distance and height turning points, a direction pile closed by its ground
// and head readings, and a later set-up on that pile.
TEST_F(RouteSectionComputation, LevellingTurningPointsAndDirectionPile)
{
    profile({{"NO.1", 20, 10, 10.15}, {"NO.2", 40, 10, 10.15}});
    HandFile()
        .station("Le", "NO.1")
        .marker("Le3")
        .row("Le4", "C", "", "1.500", "")
        .row("LeL", "1", "5.000", "", "2.000")
        .row("LeL", "SH", "10.000", "1.200", "2.500")
        .row("LeL", "2", "3.000", "", "1.000")
        .row("LeL", "S", "", "", "")
        .row("LeL", "4", "2.000", "", "1.100")
        .row("LeL", "H", "", "1.400", "0.600")
        .row("LeL", "5", "1.000", "", "2.000")
        .station("Le", "NO.2")
        .marker("Le3")
        .row("Le4", "C", "", "1.500", "")
        .row("LeR", "a", "3.000", "", "1.600")
        .row("LeR", "1K", "6.000", "", "1.700")
        .row("LeR", "1K", "", "", "1.550")
        .marker("Le3")
        .row("Le4", "1K", "", "1.300", "")
        .row("LeR", "b", "2.000", "", "1.000")
        .write(site_);
    ASSERT_EQ(compute().abort, 0);
    const std::vector<std::string> lines = kekka();
    const std::vector<std::string> expected = {
        "県道１号",
        "NO.1         ,    20.000,     10.00,    10.150,",
        "      -14.000,     9.150,          ,          ,",
        "      -15.000,     9.250,          ,          ,",
        "      -13.000,     9.350,          ,          ,",
        "      -10.000,     9.150,          ,          ,",
        "       -5.000,     9.650,          ,          ,",
        "        0.000,    10.000,    10.150,          ,",
        kRoadsectionStationEnd,
        "NO.2         ,    40.000,     10.00,    10.150,",
        "        0.000,    10.000,    10.150,          ,",
        "        3.000,    10.050,          ,          ,",
        "        6.000,     9.950,    10.100,          ,",
        "        8.000,    10.400,          ,          ,",
        kRoadsectionStationEnd,
        kRoadsectionEndLine,
    };
    EXPECT_EQ(lines, expected);
    const std::string book = syubo();
    // An "S" row prints its label alone; an "H" row is printed without a point.
    EXPECT_NE(book.find("\r\n" + std::string(13, ' ') + "S tp" + std::string(9, ' ') + "\r\n"), std::string::npos);
    EXPECT_NE(book.find(std::string(13, ' ') + "H tp" + std::string(9 + 11, ' ') + " 1.400    11.150   0.600"),
              std::string::npos);
    EXPECT_NE(book.find(std::string(13, ' ') + "SHtp"), std::string::npos);
}

}  // namespace
}  // namespace zv::route
