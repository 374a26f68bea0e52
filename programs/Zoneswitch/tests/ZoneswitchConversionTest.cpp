// The batch conversion between plane systems (Zoneswitch.dat into Zoneswitch.txt and
// Zoneswitch.csv), the SIMA file made from the result file, and their readers.
#include "bas_Zoneswitch_keisan.h"
#include "exchange/SimaFile.h"
#include "geodesy/ZoneswitchDataBlock.h"
#include "geodesy/ZoneswitchDataFile.h"
#include "HostileFiles.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/LegacyText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zoneswitch {
namespace {

namespace K = bas_Zoneswitch_keisan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Spells out the column gaps of the expected report lines. n must not be negative: the cast would
// turn it into a huge length.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Gives each test its own temporary site folder and a freshly reset global state. A test calls
// run() to make the files and lines() to read them back. A second run() in the same test works in
// the same folder and replaces the data file.
class ZoneswitchRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        // The folder ends with a slash because GenbaFolder is a plain string to which file names
        // can be joined directly.
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().AreaNo = 0;
    }
    void TearDown() override { site::resetState(); }
    const std::filesystem::path& folder() const { return temp_.path(); }

    // The data file as the entry window writes it; then the run.
    void run(int source, int target, const std::vector<geodesy::ZoneswitchPointRow>& rows)
    {
        // The lines are held as UTF-8 here and go to the file in code page 932 with CR LF ends.
        // The conversion is given the folder alone, so the test covers the reading of the data
        // file as well.
        std::string bytes;
        for (const auto& l : geodesy::zoneswitchDataBlock("作業", source, target, rows))
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder() / K::DataFileName, bytes);
        K::ConvertDataFile(folder());
    }
    std::vector<std::string> lines(const char* name) const { return testing_support::siteFileLines(folder() / name); }

private:
    testing_support::TempFolder temp_;
};

TEST_F(ZoneswitchRun, System9To10ReportAndResultFile)
{
    run(9, 10, {{"Q1", "-12345.678", "23456.789"}});
    const auto report = lines(K::ReportFileName);
    // 1 empty line, 11 lines of page head, then 2 lines for the point: its values and an empty
    // line.
    ASSERT_EQ(report.size(), 14u);
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], sp(100) + "Page   1");
    // The coordinates are of plane systems: the datum line, whatever the site's system.
    EXPECT_EQ(report[2], sp(98) + "世界測地系");
    EXPECT_EQ(report[3], sp(43) + "座  標  系  座  標  変  換  計  算");
    EXPECT_EQ(report[4], "");
    EXPECT_EQ(report[5], sp(22) + "元座標系 ：  9" + sp(48) + "変換座標系 ： 10");
    EXPECT_EQ(report[6], sp(30) + "° ′ ″" + sp(55) + "° ′ ″");
    EXPECT_EQ(report[7], sp(22) + "B0 =  36  0  0.0000" + sp(14) + "―――――――→" + sp(13) + "B0' =  40  0  0.0000");
    EXPECT_EQ(report[8], sp(22) + "L0 = 139 50  0.0000" + sp(43) + "L0' = 140 50  0.0000");
    EXPECT_EQ(report[9], "");
    EXPECT_EQ(report[10], sp(10) + "点" + sp(2) + "名" + sp(11) + "Ｘ座標" + sp(8) + "Ｙ座標" + sp(7) + "緯" + sp(2) +
                              "度" + sp(10) + "経" + sp(2) + "度" + sp(10) + "Ｘ'座標" + sp(7) + "Ｙ'座標");
    EXPECT_EQ(report[11], sp(30) + "m" + sp(13) + "m" + sp(8) + "° ′ ″" + sp(8) + "° ′ ″" + sp(13) + "m" + sp(13) + "m");
    // Values checked against an independent transverse Mercator.
    EXPECT_EQ(report[12], sp(10) + "Q1        " + sp(2) + " -12 345.678" + sp(2) + "  23 456.789" + sp(2) +
                              " 35 53 18.3963" + sp(2) + "140  5 35.3453" + sp(2) + "-456 065.774" + sp(2) +
                              " -66 825.296");
    EXPECT_EQ(report[13], "");
    // The head row holds the target system. A point row has the name filled up to 10 columns and
    // each coordinate in 12 columns with 3 decimals, without the digit grouping of the report.
    EXPECT_THAT(lines(K::ResultFileName), ElementsAre("10,", "Q1        , -456065.774,  -66825.296,"));
    // The run must leave the site's own system number as SetUp set it.
    EXPECT_EQ(site::gs().AreaNo, 0);
}

TEST_F(ZoneswitchRun, TwentyFirstPointStartsPageTwoAndSameSystemKeepsTheInput)
{
    // A page holds 20 points, so 21 is the smallest number that needs a second page.
    std::vector<geodesy::ZoneswitchPointRow> rows;
    for (int i = 1; i <= 21; ++i)
        rows.push_back({"P" + std::to_string(i), std::to_string(1000.123 * i), std::to_string(-2000.456 * i)});
    run(7, 7, rows);
    const auto report = lines(K::ReportFileName);
    // The first page takes 1 + 11 + 20 * 2 = 52 lines, indexes 0 to 51. The form feed is therefore
    // at 52, the second head starts at 53, and after its 11 lines the last point stands at 64.
    ASSERT_EQ(report.size(), 1u + 11 + 20 * 2 + 1 + 11 + 2);
    EXPECT_EQ(report[52], "\f");
    EXPECT_EQ(report[53], sp(100) + "Page   2");
    EXPECT_THAT(report[64], HasSubstr("P21"));
    const auto csv = lines(K::ResultFileName);
    ASSERT_EQ(csv.size(), 22u);
    EXPECT_EQ(csv[0], "7,");
    // 21 * 1000.123 = 21002.583 and 21 * -2000.456 = -42009.576: source and target are both system
    // 7, so the coordinates come back as they went in.
    EXPECT_EQ(csv[21], "P21       ,   21002.583,  -42009.576,");
}

TEST_F(ZoneswitchRun, NoRowsAndLongNames)
{
    run(1, 2, {});
    // Without points the page head is still printed: 1 empty line and 11 head lines.
    EXPECT_EQ(lines(K::ReportFileName).size(), 12u);
    EXPECT_THAT(lines(K::ResultFileName), ElementsAre("2,"));
    run(1, 2, {{"ＡＢＣＤＥＦＧＨＩＪＫＬ", "0", "0"}});
    // The name has 12 full-width letters, 24 bytes in code page 932, and is cut to 10 columns,
    // which is 5 letters. substr counts UTF-8 bytes, 3 to a letter, hence 15; the start at 10
    // skips the left margin.
    EXPECT_EQ(lines(K::ReportFileName)[12].substr(10, 15), "ＡＢＣＤＥ");
    // 15 bytes of name and the comma: a name that fills its columns gets no padding.
    EXPECT_EQ(lines(K::ResultFileName)[1].substr(0, 16), "ＡＢＣＤＥ,");
}

TEST_F(ZoneswitchRun, FailedRunLeavesNoEarlierResults)
{
    // A good run comes first so that there are results which the failing run has to remove.
    run(9, 10, {{"Q1", "1", "2"}});
    testing_support::putBytes(folder() / K::DataFileName, text::toCp932("banner\r\n作業名 ： 作業\r\n"));
    // Refused as a file that ends inside its head, naming the line where it ends.
    EXPECT_EQ(testing_support::errorNumberOf([&] { K::ConvertDataFile(folder()); }), text::err::TypeMismatch);
    EXPECT_FALSE(std::filesystem::exists(folder() / K::ResultFileName));
    // With the old result file gone, the SIMA step stops with a missing file instead of passing on
    // points of the earlier run.
    EXPECT_EQ(testing_support::errorNumberOf([&] { K::WriteSima(folder(), "作業"); }), text::err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(folder() / K::SimaFileName));
}

TEST_F(ZoneswitchRun, SimaFileFromTheResultFile)
{
    run(9, 10, {{"Q1", "-12345.678", "23456.789"}, {"ＡＢＣＤＥＦＧＨＩＪＫＬ", "0", "0"}});
    // The return value is the target system read from the result file. The spaces around the work
    // name are there to be trimmed, while the one inside must stay.
    EXPECT_EQ(K::WriteSima(folder(), "  川沿い 作業  "), 10);
    const auto sima = lines(K::SimaFileName);
    // Three head records, one A01 record for each of the two points, and the closing A99.
    ASSERT_EQ(sima.size(), 6u);
    EXPECT_EQ(sima[0], "G00,01,川沿い 作業,");
    EXPECT_EQ(sima[1], "Z00,** 第 10 系座標データ **,");
    EXPECT_EQ(sima[2], "A00,");
    // The point number takes 5 columns and each coordinate 15, wider than the 12 of the result
    // file. The name keeps its 10 columns.
    EXPECT_EQ(sima[3], "A01,    1, Q1        ,    -456065.774,     -66825.296,,");
    EXPECT_THAT(sima[4], ::testing::StartsWith("A01,    2, ＡＢＣＤＥ,"));
    EXPECT_EQ(sima[5], "A99,");
    // The file must begin with the record code itself, with no byte order mark or empty line
    // before it.
    EXPECT_EQ(testing_support::fileBytes(folder() / K::SimaFileName).substr(0, 2), "G0");
    const std::string first = testing_support::fileBytes(folder() / K::SimaFileName);
    K::WriteSima(folder(), "  川沿い 作業  ");
    // Writing again gives the same bytes, so the file is replaced and not appended to.
    EXPECT_EQ(testing_support::fileBytes(folder() / K::SimaFileName), first);
    // The suite's SIMA reader takes every point back: its number, name and coordinates.
    auto reader = exchange::SimaReader::fromFile(folder() / K::SimaFileName);
    std::vector<exchange::SimaRecord> points;
    // The loop ends when next() finds no further record. Head and end records are passed over,
    // since only A01 carries a point.
    for (exchange::SimaRecord rec; reader.next(rec);)
        if (rec.code == "A01")
            points.push_back(rec);
    ASSERT_EQ(points.size(), 2u);
    // Field 1 is the point number, 2 the name, 3 X and 4 Y. The texts are trimmed because the file
    // pads them to their columns.
    EXPECT_EQ(text::trimmed(points[0].field(1)), "1");
    EXPECT_EQ(text::trimmed(points[0].field(2)), "Q1");
    EXPECT_DOUBLE_EQ(points[0].number(3), -456065.774);
    EXPECT_DOUBLE_EQ(points[0].number(4), -66825.296);
    EXPECT_EQ(text::trimmed(points[1].field(1)), "2");
    EXPECT_EQ(text::trimmed(points[1].field(2)), "ＡＢＣＤＥ");
    // No points: four lines.
    run(9, 10, {});
    // The empty run has replaced the result file, so the two points written before must not show
    // up again.
    K::WriteSima(folder(), "作業");
    EXPECT_THAT(lines(K::SimaFileName), ElementsAre("G00,01,作業,", "Z00,** 第 10 系座標データ **,", "A00,", "A99,"));
}

// Names at their 10 columns and coordinates at the entry grid's range, converted within
// their system: the result file holds them as converted and the SIMA file as the result.
TEST_F(ZoneswitchRun, EdgeValuesReadBackFromTheResultAndSimaFiles)
{
    // The first three names fill 10 columns in different ways: 10 ASCII letters, 5 full-width
    // characters of 2 bytes, and 7 half-width kana with a space and 2 letters. The fourth has
    // single and double spaces inside that must survive. The empty coordinates stand for 0.
    const std::vector<geodesy::ZoneswitchPointRow> rows = {{"ABCDEFGHIJ", "-999999.000", "999999.000"},
                                                           {"境界杭一二", "0.000", "-0.001"},
                                                           {"ｷｮｳｶｲｸｲ No", "123.456", ""},
                                                           {"P 1  2", "", "0.500"}};
    run(7, 7, rows);
    K::WriteSima(folder(), "作業");
    const auto results = K::readResults(folder() / K::ResultFileName);
    auto reader = exchange::SimaReader::fromFile(folder() / K::SimaFileName);
    std::vector<exchange::SimaRecord> sima;
    for (exchange::SimaRecord rec; reader.next(rec);)
        if (rec.code == "A01")
            sima.push_back(rec);
    // The counts are asserted before the loop, which indexes both lists by the rows.
    ASSERT_EQ(results.points.size(), rows.size());
    ASSERT_EQ(sima.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(results.points[i].name, rows[i].name);
        // Through latitude and longitude and back: a few millimetres at 1 000 km from the
        // origin, exact near it.
        EXPECT_NEAR(results.points[i].X, text::Val(rows[i].x), 0.005);
        EXPECT_NEAR(results.points[i].Y, text::Val(rows[i].y), 0.005);
        EXPECT_EQ(text::trimmed(sima[i].field(2)), rows[i].name);
        // Compared exactly, without a tolerance: writing the SIMA file must not round the result a
        // second time.
        EXPECT_EQ(sima[i].number(3), results.points[i].X);
        EXPECT_EQ(sima[i].number(4), results.points[i].Y);
    }
}

// A coordinate of a result file edited by hand that the SIMA file's 15 columns cannot
// hold is refused naming the point, and the SIMA file made before stays as it was.
TEST_F(ZoneswitchRun, ACoordinateTheSimaFileCannotHoldIsRefusedNamingThePoint)
{
    // A valid SIMA file is made first, to have something that the refused run could damage.
    run(7, 7, {{"Q1", "1.000", "2.000"}});
    K::WriteSima(folder(), "作業");
    const std::string before = testing_support::fileBytes(folder() / K::SimaFileName);
    // The Y of W has 17 characters as typed, more than the 15 columns. Q1 before it is in order,
    // so the refusal comes with a good point already read.
    testing_support::putBytes(folder() / K::ResultFileName, "7,\r\nQ1,1.000,2.000,\r\nW,0.000,-12345678901234.5,\r\n");
    try {
        K::WriteSima(folder(), "作業");
        // Reached only if WriteSima did not throw; without it a missing refusal would go unnoticed
        // here.
        ADD_FAILURE() << "written";
    } catch (const text::RuntimeError& e) {
        // The message counts the point rows: W is the second point though it stands in the third
        // line of the file, after the head row.
        EXPECT_EQ(e.description(), "点「W」（2 行目）のＹ座標が大きすぎて 15 桁の欄に書けません。");
    }
    EXPECT_EQ(testing_support::fileBytes(folder() / K::SimaFileName), before);
}

TEST_F(ZoneswitchRun, ReadersSurviveDamagedFiles)
{
    std::string data;
    for (const auto& l : geodesy::zoneswitchDataBlock("作業", 9, 10, {{"P1", "-100.000", "200.000"}, {"P2", "1.5", "2.5"}}))
        data += text::toCp932(l) + "\r\n";
    // The lambda reads the file and puts the systems, names and coordinates into one string, so
    // that two readings can be compared as a whole.
    testing_support::expectTextReaderSound(folder() / K::DataFileName, data, [&] {
        const auto d = geodesy::readZoneswitchData(folder() / K::DataFileName);
        std::string s = std::to_string(d.source) + ">" + std::to_string(d.target);
        for (const auto& p : d.points)
            s += "|" + p.name + "," + std::to_string(p.X) + "," + std::to_string(p.Y);
        return s;
    }, true);
    // The same data again, now for refusals that name the line. The coordinates are put into the
    // string by writeNumber here, not by to_string, which rounds to 6 decimals.
    testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, data, [&] {
        const auto d = geodesy::readZoneswitchData(folder() / K::DataFileName);
        std::string s = std::to_string(d.source) + ">" + std::to_string(d.target);
        for (const auto& p : d.points)
            s += "|" + p.name + "," + text::writeNumber(p.X) + "," + text::writeNumber(p.Y);
        return s;
    });
    // The rows have the layout that the run itself writes: the target system, then name and
    // coordinates with a comma after each.
    const std::string csv = "10,\r\nQ1        , -456065.774,  -66825.296,\r\nP2        ,       1.000,       2.000,\r\n";
    // Kept in a variable because both checks below read the result file in the same way.
    const auto readResults = [&] {
        const auto r = K::readResults(folder() / K::ResultFileName);
        std::string s = std::to_string(r.target);
        for (const auto& p : r.points)
            s += "|" + p.name + "," + text::writeNumber(p.X) + "," + text::writeNumber(p.Y);
        return s;
    };
    testing_support::expectTextReaderSound(folder() / K::ResultFileName, csv, readResults, true);
    // The converted points follow their one head row: a line more after the first is one
    // point more.
    testing_support::expectRowsRefusedNamingTheLine(folder() / K::ResultFileName, csv, readResults, {},
                                                    {"one extra line after the first"});
}

}  // namespace
}  // namespace zv::zoneswitch
