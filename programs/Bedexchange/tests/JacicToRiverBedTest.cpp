// JACIC files from another system to river-bed data of the site: a river of three
// stations (one with a weir) read back into the marker table and the section results, and
// the runs that must leave the site's river files as they were.
#include "CurrentSiteFixture.h"
#include "JacicToRiverBed.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace zv::bedexchange {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts an LF after each line, the last one included; input() takes the final one off again where
// it isn't wanted.
std::string lf(const std::vector<std::string>& lines) { std::string t; for (const auto& l : lines) t += l + "\n"; return t; }

// The second item of a marker row is the distance from the marker before, not a running total: 0,
// 200 and 150 become 1000, 1200 and 1350 when the first marker lies at 1000. The last item is the
// planned high water.
const std::vector<std::string> kBase{
    "8505050001,天竜川水系,天竜川",
    "No.0,0.000,11.000,11.500,0.000,0.000,0.000,0.000,20181202,0.000,0.000,9.500",
    "No.1,200.000,12.000,12.500,0.000,0.000,0.000,0.000,20181203,195.000,205.000,9.600",
    "No.2,150.000,13.000,13.500,0.000,0.000,0.000,0.000,20181204,345.000,355.000,9.700",
};

// Item 7 of a station row gives the number of point rows that follow (3, 2, 1) and item 12 the
// structure flag. The flag 2 of No.1 brings one weir row after its two points. A change of the
// points must change item 7 with them.
const std::vector<std::string> kSections{
    "No.0,0.000,11.000,11.500,0.000,0.000,3,0.000,0.000,0.000,0.000,0,20181202,8505050001,天竜川水系,天竜川",
    "1,5.200,11.000",
    "2,8.000,7.500",
    "18,20.000,11.500",
    "No.1,200.000,12.000,12.500,0.000,0.000,2,0.000,0.000,0.000,0.000,2,20181203,8505050001,天竜川水系,天竜川",
    "63,1.000,2.000",
    "2,3.000,4.000",
    "No.1,1.500,3.000,20.000,0.300,0.500",
    "No.2,150.000,13.000,13.500,0.000,0.000,1,0.000,0.000,0.000,0.000,0,20181204,8505050001,天竜川水系,天竜川",
    "2,1.000,1.000",
};

// Each test writes a pair of JACIC files into the site folder, runs the conversion there and reads
// the river files back, so the outcome is judged by what is on disk.
class JacicToRiverBedTest : public testing_support::CurrentSiteTest {
protected:
    JacicToRiverBedTest() : CurrentSiteTest("取込の作業", 8) {}

    // Both files are rewritten under the same names at each call, so a second call in a test
    // replaces the input of the first. The returned import takes 1000 as the first marker's
    // distance.
    JacicImport input(const std::vector<std::string>& base, const std::vector<std::string>& sections)
    {
        // Made by another system: UTF-8, LF line ends, no break after the last line.
        std::string b = lf(base), s = lf(sections);
        // Only the section file loses its last LF, so its final point row must be read without a
        // line end. Needs at least one section line.
        s.pop_back();
        testing_support::putBytes(siteFolder() / "基礎.csv", b);
        testing_support::putBytes(siteFolder() / "横断.csv", s);
        return {siteFolder() / "基礎.csv", siteFolder() / "横断.csv", "天竜川", 1000};
    }

    // Each file gets its own name as content, so a file that was emptied, replaced or mixed up
    // with another shows in the comparison.
    void putOldRiverFiles()
    {
        for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
            testing_support::putBytes(sitePath(f), std::string("old ") + f);
    }
    void expectOldRiverFiles()
    {
        for (const char* f : {river::kMarkerTableFile, river::kSectionResultFile, "K_Data.sav"})
            EXPECT_EQ(testing_support::fileBytes(sitePath(f)), std::string("old ") + f) << f;
    }
};

TEST_F(JacicToRiverBedTest, ThreeStationsBecomeMarkerTableAndSectionResults)
{
    // An empty result means the run finished. The message reads stop only when the assertion
    // fails, which is just when it holds a value.
    const std::optional<ExportStop> stop = JacicToRiverBed(siteFolder(), input(kBase, kSections));
    ASSERT_FALSE(stop.has_value()) << stop->title << ": " << stop->text;
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const std::vector<river::MarkerRow> markers = river::readMarkerTable(siteFolder());
    ASSERT_EQ(markers.size(), 3u);
    const std::vector<std::string> table = siteLines(river::kMarkerTableFile);
    // Four heading lines and one row per station, so the row of No.0 is table[4] and that of No.1
    // table[5].
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[1], "作業名 ： 取込の作業");
    // The pile spacing 14.800 is the distance of code 18 less that of code 1: 20.000 - 5.200.
    EXPECT_EQ(table[2], "河川名 ： 天竜川");
    // Thalweg distances from the first marker on; the left cross distance of the code-1
    // point; the pile spacing of codes 1 and 18; the structure flag at the row's end.
    EXPECT_EQ(table[4], "    1, No.0      ,    1000.000,       5.200,  11.000,  11.500,  14.800,       0.000,       0.000,"
                        "          ,     9.500,         ,         ,          ,   0,");
    // 1000 + 0 + 200. No.1 has no code-1 point, so its left cross distance stays 0, and the bank
    // distance 195 is taken over as given, without the 1000 added.
    EXPECT_EQ(markers[1].ThalwegTD, 1200.0);
    EXPECT_EQ(markers[1].LeftCrossDist, 0.0);
    EXPECT_EQ(markers[1].LeftBankTD, 195.0);
    EXPECT_EQ(markers[2].ThalwegTD, 1350.0);
    EXPECT_EQ(markers[2].PlanHWL, 9.7);
    // Item 12 of the No.1 section row, carried to the end of the table row.
    EXPECT_THAT(table[5], ::testing::EndsWith("   2,"));

    // The planned high water in the station lines (9.500 and so on) stands only in the base file,
    // so these lines need both inputs. The weir row of No.1 gives no point line, and a 99 line
    // closes each station.
    EXPECT_THAT(siteLines(river::kSectionResultFile),
                ElementsAre("天竜川",
                            "No.0         ,  1000.000,   11.000,   11.500,    9.500,2018.12.02",
                            " 1,     5.200,    11.000", " 2,     8.000,     7.500", "18,    20.000,    11.500",
                            "99,          ,          ",
                            "No.1         ,  1200.000,   12.000,   12.500,    9.600,2018.12.03",
                            "63,     1.000,     2.000", " 2,     3.000,     4.000", "99,          ,          ",
                            "No.2         ,  1350.000,   13.000,   13.500,    9.700,2018.12.04",
                            " 2,     1.000,     1.000", "99,          ,          ", ",,,,,,,,,** END **"));
    // Three kanji of two bytes each and CR LF make the 8 bytes: the UTF-8, LF input is written out
    // as CP932 with CR LF.
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kSectionResultFile)).substr(0, 8), text::toCp932("天竜川\r\n"));
    // The station file is completed from the two new files.
    EXPECT_TRUE(siteHas("K_Data.sav"));
}

TEST_F(JacicToRiverBedTest, OverALargerSiteTheStationFileHoldsTheImportedStationsOnly)
{
    // An earlier river of five stations, each with a mean bed of its own.
    std::vector<river::KDataRecord> old(5, river::emptyKDataRecord());
    // 7.5 stands nowhere in the imported files, so a mean bed of 7.5 afterwards could only come
    // from an old record.
    for (size_t i = 0; i < old.size(); ++i) {
        old[i].StationName = "Old" + std::to_string(i);
        old[i].MeanBed = 7.5;
    }
    river::writeKDataRecords(siteFolder(), old);
    ASSERT_FALSE(JacicToRiverBed(siteFolder(), input(kBase, kSections)).has_value());
    const std::vector<river::KDataRecord> records = river::readKDataRecords(siteFolder());
    // Three, not five: the surplus old records must go, and the first three must not hand their
    // mean bed to the new stations at the same positions.
    ASSERT_EQ(records.size(), 3u);
    const char* names[] = {"No.0", "No.1", "No.2"};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(text::trimmed(records[i].StationName), names[i]);
        EXPECT_EQ(records[i].MeanBed, 0.0);
    }
    EXPECT_EQ(records[1].ThalwegTD, 1200.0);
}

TEST_F(JacicToRiverBedTest, FilesSavedByASpreadsheetWithQuotedTextsReadAsWithout)
{
    // The unquoted run comes first and its files are read into memory at once, because the quoted
    // run below writes over them.
    ASSERT_FALSE(JacicToRiverBed(siteFolder(), input(kBase, kSections)).has_value());
    const std::string table = testing_support::fileBytes(sitePath(river::kMarkerTableFile));
    const std::string results = testing_support::fileBytes(sitePath(river::kSectionResultFile));
    const std::string records = testing_support::fileBytes(sitePath("K_Data.sav"));

    // Every text item quoted, a doubled quote and a comma inside a quoted item.
    auto quoted = [](std::vector<std::string> lines) {
        for (std::string& l : lines) {
            std::vector<std::string> items;
            for (size_t at = 0;;) {
                const size_t comma = l.find(',', at);
                items.push_back(l.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
                // The last item has no comma after it; it is stored before the loop ends here.
                if (comma == std::string::npos)
                    break;
                at = comma + 1;
            }
            l.clear();
            for (size_t i = 0; i < items.size(); ++i) {
                // Digits, points and minus signs only: 0.000 and the date 20181202 stay bare,
                // while No.0 and the river names are quoted.
                const bool number = !items[i].empty() && items[i].find_first_not_of("0123456789.-") == std::string::npos;
                l += (i ? "," : "") + (number ? items[i] : "\"" + items[i] + "\"");
            }
        }
        return lines;
    };
    const std::vector<std::string> base = quoted(kBase), sections = quoted(kSections);
    // Makes sure the quoting took place; with unquoted input the comparisons below would prove
    // nothing.
    ASSERT_EQ(base[1].substr(0, 7), "\"No.0\",");
    ASSERT_FALSE(JacicToRiverBed(siteFolder(), input(base, sections)).has_value());
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kMarkerTableFile)), table);
    EXPECT_EQ(testing_support::fileBytes(sitePath(river::kSectionResultFile)), results);
    EXPECT_EQ(testing_support::fileBytes(sitePath("K_Data.sav")), records);
    // The base file's first station comes from its second line, after the river line; the section
    // file's is the very first item. Both must come back without quotes.
    EXPECT_EQ(river::jacic::baseFirstStation(siteFolder() / "基礎.csv"), "No.0");
    EXPECT_EQ(river::jacic::firstItem(siteFolder() / "横断.csv"), "No.0");

    // A comma and doubled quotes inside a quoted item; a quoted number is a number.
    const river::jacic::BaseRow row =
        river::jacic::ParseBaseRow(" \"A \"\"1\"\", b\" ,1.5,0,0,0,0,0,0,\"20181202\",0,0,\"9.5\"");
    // The blanks around the quoted item are dropped, each doubled quote becomes one, and the comma
    // inside doesn't split the row, which still counts twelve items.
    EXPECT_EQ(row.station, "A \"1\", b");
    EXPECT_EQ(row.distance, 1.5);
    EXPECT_EQ(row.surveyDate, "2018.12.02");
    EXPECT_EQ(row.planHighWater, 9.5);
}

// A run can end early in two ways: a station mismatch is returned as a stop with title and text,
// whereas unreadable or unwritable data throws a RuntimeError. Both must leave the three old files
// alone.
TEST_F(JacicToRiverBedTest, RunsThatCannotFinishLeaveTheRiverFilesAsTheyWere)
{
    std::vector<std::string> renamed = kSections;
    renamed[4].replace(0, 4, "No.9");
    std::vector<std::string> shortFile(kSections.begin(), kSections.begin() + 8);
    std::vector<std::string> badCode = kSections;
    badCode[2] = "左,8.000,7.500";
    std::vector<std::string> hugeCode = kSections;
    hugeCode[3] = "99999999999,20.000,11.500";
    // A thirteenth item in a row of twelve.
    std::vector<std::string> tooMany = kBase;
    tooMany[1] += ",1.000";
    // Values the river files cannot hold: a quoted name holding a comma would split their
    // rows, a code of three digits would be cut into another code, numbers wider than
    // their fields would be cut into other numbers.
    std::vector<std::string> commaBase = kBase, commaSections = kSections;
    // The station is renamed in the base row, the section row and the weir row alike; a difference
    // between the files would end the run as a mismatch before the comma is noticed.
    commaBase[2].replace(0, 4, "\"No,1\"");
    commaSections[4].replace(0, 4, "\"No,1\"");
    commaSections[7].replace(0, 4, "\"No,1\"");
    std::vector<std::string> longCode = kSections;
    longCode[2] = "100,8.000,7.500";
    std::vector<std::string> wideDistance = kSections;
    // Eleven characters for a field of ten; the pile height 12345.679 below has nine for a field
    // of eight.
    wideDistance[2] = "2,1234567.891,7.500";
    std::vector<std::string> widePile = kBase;
    widePile[1] = "No.0,0.000,12345.679,11.500,0.000,0.000,0.000,0.000,20181202,0.000,0.000,9.500";

    // Written once for all the runs below, so each case also depends on the one before having left
    // the files untouched.
    putOldRiverFiles();
    const std::optional<ExportStop> stop = JacicToRiverBed(siteFolder(), input(kBase, renamed));
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->title, kImportTitle);
    // No.0 agrees in both files, so the text names the second pair, No.1 against No.9.
    EXPECT_EQ(stop->text, "JACIC_縦・横断データが対応していません。\n\nJACIC_縦断データ 測点 : No.1\n"
                          "JACIC_横縦データ 測点 : No.9\n\n変換を中止します。");
    expectOldRiverFiles();

    struct Case {
        std::vector<std::string> base, sections;
        const char* message;
    };
    // The message is both the expected part of the error and the trace that tells which case
    // failed.
    const Case cases[] = {
        {kBase, shortFile, "測点 「No.2」 の前で終わっています。"},
        {kBase, badCode, "横断.csv の 3 行目"},
        {kBase, hugeCode, "横断.csv の 4 行目"},
        {tooMany, kSections, "基礎.csv の 2 行目"},
        {commaBase, commaSections, "距離標「No,1」（2 番）の名前にカンマがあり、書けません。"},
        {kBase, longCode, "測点「No.0」の点のコード「100」は 2 桁の欄に書けません。"},
        {kBase, wideDistance, "測点「No.0」の点（コード 2）の横断距離が大きすぎて 10 桁の欄に書けません。"},
        {widePile, kSections, "距離標「No.0」（1 番）の左岸杭高が大きすぎて 8 桁の欄に書けません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            JacicToRiverBed(siteFolder(), input(c.base, c.sections));
            // Reached only when the run returns without throwing, whether finished or stopped.
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_THAT(e.description(), HasSubstr(c.message));
        }
        expectOldRiverFiles();
    }
}

}  // namespace
}  // namespace zv::bedexchange
