// River-bed data of a site to the four JACIC files: the rows of a small river of three
// stations (one with a weir), the mean bed heights stored in the station file, and a run
// that stops or fails leaving every file of the site as it was.
#include "CurrentSiteFixture.h"
#include "FaultInjection.h"
#include "river/bas_K_DataSeiri.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RiverBedSima.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "RiverBedToJacic.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace zv::bedexchange {
namespace {

using ::testing::HasSubstr;
namespace jacic = river::jacic;

// Runs the export RiverBedToJacic on a site built on disk and compares the files it writes byte
// for byte. putSite lays down the section results and the marker table, then has K_DataSeiri build
// the station file in the same folder; putStructures adds the structure file, without which the
// export throws. A run ends in one of three ways: an empty optional for success, an ExportStop for
// data the export declines, or a thrown text::RuntimeError for a fault. What a run must leave
// alone is therefore read before the call and compared after it.
const jacic::RiverNames kNames{"8505050001", "天竜川水系", "天竜川"};

using zv::testing_support::crlf;

// The V-shaped bed between two area-range points 10 m apart, 10 m deep: at a level of 5 m
// the water stands from 2.5 to 7.5 m, 12.5 m² over 5 m, so the mean bed lies at 2.5 m.
const std::vector<std::string> kStation0{
    "No.0      ,     0.000,   11.000,   11.000,    0.000,2018.12.02",
    " 2,    -1.000,    11.000",
    " 1,    -1.000,    11.000",
    "55,    -1.000,    11.200",
    "63,     0.000,    10.000",
    "12,     2.500,     5.000",
    " 2,     5.000,     0.000",
    "63,    10.000,    10.000",
    " 2,    11.000,    11.000",
    "18,    11.000,    11.000",
    "99,          ,",
};

class RiverBedToJacicTest : public testing_support::CurrentSiteTest {
protected:
    RiverBedToJacicTest() : CurrentSiteTest("河床の作業", 8) {}

    // Builds stations No.0, No.1 and No.2 at 0, 100 and 250 m with planned high water levels of 5,
    // 0 and 5. The 0 at No.1 is the case in which the stored mean bed is kept. The lines of No.0
    // are a parameter so that a test can spoil one station and leave the other two intact.
    void putSite(const std::vector<std::string>& station0)
    {
        // The result file is a title line, then for each station a header, its point lines and a
        // closing 99 line, and at last the END line. A station block that loses its 99 line would
        // run into the next header.
        std::vector<std::string> results{"一級河川　天竜川"};
        results.insert(results.end(), station0.begin(), station0.end());
        for (const char* l : {"No.1      ,   100.000,   11.000,   11.000,    0.000,2018.12.02",
                              "63,     0.000,     6.000", " 2,     5.000,     1.000", "63,    10.000,     6.000",
                              "99,          ,",
                              "No.2      ,   250.000,   11.000,   11.000,    0.000,2018.12.03",
                              "63,     0.000,    10.000", " 2,     5.000,     0.000", "52,     7.500,     5.000",
                              "63,    10.000,    10.000", "99,          ,", ",,,,,,,,,** END **"})
            results.push_back(l);
        testing_support::putBytes(sitePath(river::kSectionResultFile), crlf(results));
        // The cells are positional: the added distance comes first, the left and right bank
        // distances sixth and seventh, the planned high water level ninth. The remaining cells are
        // the same for the three stations. The flag travels separately; the 2 of No.2 comes back
        // as StructFlag in the station file and in the header row of the section file.
        auto marker = [](const char* name, const char* td, const char* leftTd, const char* rightTd, const char* hwl,
                         const char* flag) {
            river::MarkerCells m;
            m.name = name;
            m.numbers = {td, "-1", "11", "11", "12", leftTd, rightTd, "12", hwl, "100", "0.03", "1"};
            m.flag = flag;
            return m;
        };
        river::writeMarkerTable(siteFolder(), "河床の作業", "天竜川",
                                  {marker("No.0", "0", "0", "0", "5", "0"), marker("No.1", "100", "98", "102", "0", "0"),
                                   marker("No.2", "250", "245.5", "255", "5", "2")});
        // The station file as the cross-section program leaves it; the second station keeps
        // the mean bed of an earlier run.
        ASSERT_FALSE(river::bas_K_DataSeiri::K_DataSeiri(siteFolder()));
        river::KDataFile records(siteFolder());
        // Record numbers start at 1, so 2 is No.1. The value 1.234 appears nowhere in the section
        // lines, so finding it in the base file shows that it was read from the station file and
        // not computed.
        river::KDataRecord second = records.get(2);
        second.MeanBed = 1.234;
        records.put(2, second);
        records.save();
    }

    void putStructures()
    {
        river::RiverStructure weir;
        weir.kind = river::Weir;
        weir.name = "No.2";
        weir.leftMarker = "No.1";
        weir.leftDistance = 145.5;
        weir.rightMarker = "No.1";
        weir.rightDistance = 153;
        // What a position means depends on the kind. For this weir the first value, 4.5, is the
        // height in both bank files, and the section file gets the sixth, first, third, fourth and
        // fifth: 1.25, 4.5, 30, 1.5, 3. The second value, 2, reaches none of the four files.
        weir.values = {4.5, 2, 30, 1.5, 3, 1.25};
        // The first call passes row 0 and the banner that opens the file. The returned row lets
        // the next call go on numbering, and its empty banner keeps a second heading out of the
        // file.
        int row = river::appendRiverStructure(siteFolder(), river::riverStructureBanner("作業", "天竜川"), 0, weir);
        river::RiverStructure drop;   // named like no station
        drop.kind = river::DropStructure;
        drop.name = "No.9";
        river::appendRiverStructure(siteFolder(), {}, row, drop);
    }

    // Raw bytes, so a comparison also covers the line ends and the character encoding.
    std::string bytes(const char* name) const { return testing_support::fileBytes(sitePath(name)); }
};

TEST_F(RiverBedToJacicTest, WritesTheFourFilesAndStoresTheMeanBeds)
{
    putSite(kStation0);
    putStructures();
    // An empty optional is the success result, hence EXPECT_FALSE.
    EXPECT_FALSE(RiverBedToJacic(siteFolder(), kNames));
    EXPECT_EQ(site::gs().AbortFlag, 0);

    // The second column is the distance from the station before: No.2 lies at 250 m and No.1 at
    // 100 m, which gives 150.000. The 11.200 of No.0 is the height of its point line with code 55;
    // stations without such a line show 0.000. The drop No.9 matches no station and so appears in
    // none of the four files.
    EXPECT_EQ(bytes(jacic::kBaseFile),
              crlf({"8505050001,天竜川水系,天竜川",
                    "No.0,0.000,11.000,11.000,11.200,0.000,0.000,2.500,20181202,0.000,0.000,5.000",
                    "No.1,100.000,11.000,11.000,0.000,0.000,1.000,1.234,20181202,98.000,102.000,0.000",
                    "No.2,150.000,11.000,11.000,0.000,0.000,0.000,2.500,20181203,245.500,255.000,5.000"}));
    // The seventh item of a header row counts the point rows, not the closing 99 line and not the
    // structure rows. No.2 says 4 and is followed by four points and then the weir row, so a
    // reader cannot find the next header from the count alone.
    EXPECT_EQ(bytes(jacic::kSectionFile),
              crlf({"No.0,0.000,11.000,11.000,5.000,0.000,9,0.000,0.000,0.000,0.000,0,20181202,8505050001,天竜川水系,天竜川",
                    "2,-1.000,11.000", "1,-1.000,11.000", "55,-1.000,11.200", "63,0.000,10.000", "12,2.500,5.000",
                    "2,5.000,0.000", "63,10.000,10.000", "2,11.000,11.000", "18,11.000,11.000",
                    "No.1,100.000,11.000,11.000,0.000,0.000,3,0.000,0.000,0.000,0.000,0,20181202,8505050001,天竜川水系,天竜川",
                    "63,0.000,6.000", "2,5.000,1.000", "63,10.000,6.000",
                    "No.2,150.000,11.000,11.000,0.000,5.000,4,0.000,0.000,0.000,0.000,2,20181203,8505050001,天竜川水系,天竜川",
                    "63,0.000,10.000", "2,5.000,0.000", "52,7.500,5.000", "63,10.000,10.000",
                    "No.2,1.250,4.500,30.000,1.500,3.000"}));
    EXPECT_EQ(bytes(jacic::kLeftBankFile), crlf({"8505050001,天竜川水系,天竜川,左岸", "No.2,No.1,145.500,4.500"}));
    EXPECT_EQ(bytes(jacic::kRightBankFile), crlf({"8505050001,天竜川水系,天竜川,右岸", "No.2,No.1,153.000,4.500"}));

    const river::KDataFile records(siteFolder());
    ASSERT_EQ(records.count(), 3);
    EXPECT_DOUBLE_EQ(records.get(1).MeanBed, 2.5);
    EXPECT_DOUBLE_EQ(records.get(2).MeanBed, 1.234);   // no planned high water level: kept
    EXPECT_DOUBLE_EQ(records.get(3).MeanBed, 2.5);
    EXPECT_EQ(records.get(3).StructFlag, 2);
}

TEST_F(RiverBedToJacicTest, TheFirstExportOfAFreshStationFileEqualsTheNext)
{
    putSite(kStation0);
    putStructures();
    // The station file as the transfer of route results leaves it: names, thalweg
    // distances and left piles only, without the water edges and pile grounds that the
    // rebuild takes from the sections.
    std::vector<river::KDataRecord> fresh;
    // The complete records serve as the source of names, distances and piles; the stripped copies
    // then replace them on disk. The 1.234 of No.1 is dropped with the other fields.
    const river::KDataFile complete(siteFolder());
    for (const river::KDataRecord& r : complete.records()) {
        river::KDataRecord bare = river::emptyKDataRecord();
        bare.StationName = r.StationName;
        bare.ThalwegTD = r.ThalwegTD;
        bare.LeftPileHead = r.LeftPileHead;
        fresh.push_back(bare);
    }
    river::writeKDataRecords(siteFolder(), fresh);
    river::RiverBedSimaChoice choice;
    choice.sections = river::RiverSectionForm::Sections;
    // Taken after the stripped station file is written and before the export fills it. The equal
    // lines at the end show that filling the station file does not alter this output.
    const std::vector<std::string> simaBefore = river::makeRiverBedSima(siteFolder(), "河床の作業", choice).lines;

    ASSERT_FALSE(RiverBedToJacic(siteFolder(), kNames));
    std::vector<std::string> first;
    for (const char* name : {jacic::kBaseFile, jacic::kSectionFile, jacic::kLeftBankFile, jacic::kRightBankFile})
        first.push_back(bytes(name));
    // The water edges of the stations (items 5 and 6 of their header rows) are there at once.
    EXPECT_THAT(first[1], HasSubstr("No.0,0.000,11.000,11.000,5.000,0.000,9,"));
    EXPECT_THAT(first[1], HasSubstr("No.2,150.000,11.000,11.000,0.000,5.000,4,"));
    ASSERT_FALSE(RiverBedToJacic(siteFolder(), kNames));
    // The index follows the order in which the first loop pushed the files, so both lists of names
    // must stay in the same order.
    int i = 0;
    for (const char* name : {jacic::kBaseFile, jacic::kSectionFile, jacic::kLeftBankFile, jacic::kRightBankFile})
        EXPECT_EQ(bytes(name), first[static_cast<size_t>(i++)]) << name;
    EXPECT_EQ(river::makeRiverBedSima(siteFolder(), "河床の作業", choice).lines, simaBefore);
}

TEST_F(RiverBedToJacicTest, TwoStructuresOfOneStationGiveTwoRowsInEachFile)
{
    putSite(kStation0);
    river::RiverStructure bridge;
    bridge.kind = river::Bridge;
    bridge.name = "No.0";
    bridge.leftMarker = "L0";
    bridge.rightMarker = "R0";
    // A bridge has a height for each bank, 9.5 left and 9.75 right, while the drop below writes
    // its single 4.4 to both bank files. The section row of the bridge takes the third and fourth
    // values, that of the drop the third and then the second. The distances are not set and come
    // out as 0.000.
    bridge.values = {9.5, 9.75, 1.5, 3};
    river::RiverStructure drop = bridge;
    drop.kind = river::DropStructure;
    drop.values = {4.4, 20, 0.75};
    const int row = river::appendRiverStructure(siteFolder(), river::riverStructureBanner("作業", "川"), 0, bridge);
    river::appendRiverStructure(siteFolder(), {}, row, drop);
    // An empty river system name keeps its comma, so the first line reads 1,,川 and the later
    // columns stay in place.
    EXPECT_FALSE(RiverBedToJacic(siteFolder(), {"1", "", "川"}));
    EXPECT_THAT(bytes(jacic::kSectionFile), HasSubstr(crlf({"18,11.000,11.000", "No.0,1.500,3", "No.0,0.750,20.000"})));
    EXPECT_EQ(bytes(jacic::kLeftBankFile), crlf({"1,,川,左岸", "No.0,L0,0.000,9.500", "No.0,L0,0.000,4.400"}));
    EXPECT_EQ(bytes(jacic::kRightBankFile), crlf({"1,,川,右岸", "No.0,R0,0.000,9.750", "No.0,R0,0.000,4.400"}));
}

TEST_F(RiverBedToJacicTest, AStationWithoutTwoAreaRangePointsStopsAndChangesNothing)
{
    std::vector<std::string> station0 = kStation0;
    // Index 7 is the line with code 63 at 10 m, counting the header as 0. Position and height stay
    // the same, so the changed code alone causes the stop.
    station0[7] = " 2,    10.000,    10.000";   // the second area-range point is gone
    putSite(station0);
    putStructures();
    testing_support::putBytes(sitePath(jacic::kBaseFile), "an earlier run\r\n");
    const std::string stationFile = bytes(river::kStationRecordFile);

    // Bad survey data is reported through the return value, with AbortFlag set to 1, not by an
    // exception.
    const std::optional<ExportStop> stop = RiverBedToJacic(siteFolder(), kNames);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->title, "河床データ エラー");
    EXPECT_THAT(stop->text, HasSubstr("測点 [ No.0 ] 河積範囲位置 ２ヶ無し。"));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(bytes(jacic::kBaseFile), "an earlier run\r\n");
    EXPECT_FALSE(siteHas(jacic::kSectionFile));
    EXPECT_FALSE(siteHas(jacic::kLeftBankFile));
    EXPECT_EQ(bytes(river::kStationRecordFile), stationFile);
}

TEST_F(RiverBedToJacicTest, ARunTimeFaultWritesNothingAndSkipsTheRebuild)
{
    putSite(kStation0);   // but no structure data
    testing_support::putBytes(sitePath(jacic::kSectionFile), "an earlier run\r\n");
    const std::string stationFile = bytes(river::kStationRecordFile);
    try {
        RiverBedToJacic(siteFolder(), kNames);
        // Reached only if the export returns; a missing structure file has to arrive as an
        // exception.
        ADD_FAILURE() << "ran without the structure data";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
    EXPECT_FALSE(siteHas(jacic::kBaseFile));
    EXPECT_EQ(bytes(jacic::kSectionFile), "an earlier run\r\n");
    EXPECT_EQ(bytes(river::kStationRecordFile), stationFile);
}

TEST_F(RiverBedToJacicTest, AFullDiskLeavesEveryFileOfTheSiteAsItWas)
{
    putSite(kStation0);
    putStructures();
    for (const char* name : {jacic::kBaseFile, jacic::kSectionFile, jacic::kLeftBankFile, jacic::kRightBankFile})
        testing_support::putBytes(sitePath(name), "an earlier run\r\n");
    const auto before = testing_support::treeState(siteFolder());
    // Room for the new base file, not for the cross-section file that follows it.
    const rlim_t room = 400;
    // The limit applies to the size of a single file. The base file of this site takes about 270
    // bytes and fits in 400, while the section file needs more than 460 for its headers and the
    // points of No.0 alone. The failure thus comes after one new file could already be written,
    // the case in which a half-finished set could be left behind.
    ASSERT_LT(crlf({"8505050001,天竜川水系,天竜川", kStation0[0], kStation0[0], kStation0[0]}).size(), room);
    try {
        testing_support::FileSizeLimit full(room);
        RiverBedToJacic(siteFolder(), kNames);
        ADD_FAILURE() << "wrote on a full disk";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DiskFull);
    }
    // Compares the whole folder, so a leftover temporary file would fail the test as well as a
    // changed one.
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
}

TEST_F(RiverBedToJacicTest, ResultsWithoutStationsGiveTheFirstLinesAndAnEmptySectionFile)
{
    testing_support::putBytes(sitePath(river::kSectionResultFile), crlf({"一級河川", ",,,,,,,,,** END **"}));
    river::writeMarkerTable(siteFolder(), "作業", "川", {});
    // The structures are there but no station bears their names, so the bank files end after their
    // first line.
    putStructures();
    EXPECT_FALSE(RiverBedToJacic(siteFolder(), {"8505050001", "", "天竜川"}));
    EXPECT_EQ(bytes(jacic::kBaseFile), crlf({"8505050001,,天竜川"}));
    EXPECT_EQ(bytes(jacic::kSectionFile), "");
    EXPECT_EQ(bytes(jacic::kLeftBankFile), crlf({"8505050001,,天竜川,左岸"}));
}

TEST_F(RiverBedToJacicTest, AStationOf999PointLinesIsReadWholeAndOneOf1000IsRefused)
{
    // Points run from 0 to points - 1, so with 999 the last row is at 998.000. None has code 63,
    // and the run still succeeds because the marker row carries nothing but a name, hence no
    // planned high water level.
    auto resultsOf = [](int points) {
        std::vector<std::string> lines{"川", "No.0      ,     0.000,    0.000,    0.000,    0.000,2018.12.02"};
        for (int i = 0; i < points; ++i)
            lines.push_back(" 5," + std::to_string(i) + ".000,     1.000");
        lines.push_back("99,          ,");
        lines.push_back(",,,,,,,,,** END **");
        return crlf(lines);
    };
    river::MarkerCells marker;
    marker.name = "No.0";
    river::writeMarkerTable(siteFolder(), "作業", "川", {marker});
    putStructures();

    testing_support::putBytes(sitePath(river::kSectionResultFile), resultsOf(999));
    EXPECT_FALSE(RiverBedToJacic(siteFolder(), kNames));
    const std::string sections = text::fromCp932(bytes(jacic::kSectionFile));
    EXPECT_THAT(sections, ::testing::StartsWith("No.0,0.000,0.000,0.000,0.000,0.000,999,"));
    EXPECT_THAT(sections, ::testing::EndsWith("5,998.000,1.000\r\n"));

    // Its end line would be taken for the next station's header: the run stops instead.
    testing_support::putBytes(sitePath(river::kSectionResultFile), resultsOf(1000));
    try {
        RiverBedToJacic(siteFolder(), kNames);
        ADD_FAILURE() << "read a station of 1000 point lines";
    } catch (const text::RuntimeError& e) {
        EXPECT_THAT(e.description(), HasSubstr("No.0"));
    }
    // The refused run must leave the section file of the 999-point run in place.
    EXPECT_EQ(text::fromCp932(bytes(jacic::kSectionFile)), sections);
}

}  // namespace
}  // namespace zv::bedexchange
