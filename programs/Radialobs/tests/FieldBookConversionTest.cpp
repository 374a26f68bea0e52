// The conversion of a raw field-book file into the observation data file and the two
// printed field books, on raw files composed from the APA and SDR7 record layouts.
#include "bas_Radialobs_Syubo.h"
#include "fieldbook/RadialobsData.h"
#include "HostileFiles.h"
#include "RadialobsFixture.h"
#include "text/Cp932.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::radialobs {
namespace {

namespace bs = bas_Radialobs_Syubo;
// The model string decides which raw file is read and how its records are split: this one goes
// with Zv_RadialobsData.dat, while the tests that pass another model write an Sk_, Sd_ or Gd_
// file.
constexpr const char* kApa = "標準ﾌｫｰﾏｯﾄ(APA)";

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// An APA station of `sights` sights P1, P2, ... (every sight: zenith 90.3000, distances
// 123.456 and 123.458, horizontal i degrees).
std::vector<std::string> apaStation(const std::string& name, int sights)
{
    // Two records stand before the sights, so sight i is at index i + 1. Because the horizontal
    // angle of sight i is i degrees and angles are reduced to the first sight, its reduced angle
    // is i - 1 degrees: P40 gives 39.
    std::vector<std::string> l{"D," + name + ",,1.500,0,x,09:00,10:00,", "E,0,"};
    for (int i = 1; i <= sights; ++i)
        l.push_back("F,P" + std::to_string(i) + ",,1.600,x," + std::to_string(i) + ".0000,90.3000,123.456,123.458,");
    return l;
}

// Each test composes a raw file with writeApa or writeRaw, runs convert on it, and then compares
// the files left in the site folder line by line, using pages where the page breaks matter.
class FieldBookConversionTest : public testing::RadialobsTest {
protected:
    // Lines are given in UTF-8 and stored as CP932 with CRLF ends. An empty list still creates the
    // file, with no bytes in it, which is a different case from a missing raw file.
    void writeRaw(const std::string& name, std::vector<std::string> lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        text::atomicWrite(sitePath(name), bytes);
    }
    void writeApa(const std::vector<std::vector<std::string>>& stations)
    {
        std::vector<std::string> all{"B,x,GF-300,12345,YAMADA,2026.04.01,", "C,1,2,15.5,1013,12,1,"};
        for (const auto& s : stations)
            all.insert(all.end(), s.begin(), s.end());
        all.emplace_back("Z");
        writeRaw("Zv_RadialobsData.dat", all);
    }
    // The defaults describe a new run with both books starting at page 1. page1 numbers the
    // control-point book and page2 the general book, independently of each other.
    bs::ConversionResult convert(bool append = false, int page1 = 1, int page2 = 1, const char* model = kApa)
    {
        bs::ConversionOptions o;
        o.siteFolder = siteFolder();
        o.model = model;
        o.workName = "作業A";
        o.title = "標　高　点";
        o.append = append;
        o.page1 = page1;
        o.page2 = page2;
        return bs::ConvertFieldBook(o, lineNo_);
    }
    // The lines of a book split at its page breaks.
    std::vector<std::vector<std::string>> pages(const std::string& book)
    {
        // Starts with one page, so the result is never empty. A book that ends with a page break
        // yields an empty last element, making the size one more than the number of printed pages.
        std::vector<std::vector<std::string>> p(1);
        for (const auto& l : siteLines(book)) {
            if (l == "\f")
                p.emplace_back();
            else
                p.back().push_back(l);
        }
        return p;
    }
    // Passed by reference to each conversion and left at the next free line number. GoogleTest
    // builds a new fixture for each test, so it starts at 0, while two conversions within one test
    // share it, as an added run needs.
    int lineNo_ = 0;
};

TEST_F(FieldBookConversionTest, ApaStationBecomesDataLinesWithReducedAnglesElevationAndMeanDistance)
{
    // The two sights are replaced to tell the rules apart: the second lies 5 degrees before the
    // first, so its reduced angle must wrap, and it has one distance only.
    auto st = apaStation("S1", 2);
    st[2] = "F,P1,m1,1.600,x,10.0000,90.3000,123.456,123.458,";
    st[3] = "F,P2,,1.700,x,5.0000,85.0000,200.100,0,";
    writeApa({st});
    const auto r = convert();
    ASSERT_TRUE(r.ok) << r.errorMessage;
    const auto data = siteLines(fieldbook::kRadialobsDataFile);
    // Four heading lines, then five for the station: its own line, the column titles, two sights
    // and an empty row.
    ASSERT_EQ(data.size(), 9u);
    EXPECT_EQ(data[1], "作業名 ： 作業A");
    EXPECT_EQ(data[2], "ﾀｲﾄﾙ名 ： 標　高　点");
    EXPECT_EQ(data[4], "    1, S1        ,     1.500,         2");
    EXPECT_EQ(data[5], "    2, 視準点         水平角     高低角    目標高     斜距離  メモ");
    // The first sight is the zero direction, so 10.0000 becomes 0. Elevation is 90 degrees less
    // the zenith angle: 90°30' gives -0°30', written -0.3000. The distance is the mean of 123.456
    // and 123.458.
    EXPECT_EQ(data[6], "    3, P1        ,    0.0000,   -0.3000,    1.600,   123.457, m1        ,");
    // 5 - 10 is negative, so 360 is added, giving 355. The second distance of 0 counts as not
    // measured: the mean stays 200.100 instead of being halved.
    EXPECT_EQ(data[7], "    4, P2        ,  355.0000,    5.0000,    1.700,   200.100,           ,");
    EXPECT_EQ(data[8], "    5,           ,          ,          ,         ,          ,           ,");
    EXPECT_EQ(lineNo_, 6);
    // The calculation reads what the conversion wrote.
    const auto read = fieldbook::readRadialobsData(siteFolder());
    ASSERT_EQ(read.stations.size(), 1u);
    // The reader keeps the first sight, the zero direction, out of sights, so index 0 is P2.
    EXPECT_EQ(read.stations[0].sights.at(0).name, "P2");
    EXPECT_DOUBLE_EQ(read.stations[0].sights.at(0).alpha, 5.0);
    EXPECT_EQ(r.listLines.front(), "電子野帳 : 標準ﾌｫｰﾏｯﾄ(APA)");
    EXPECT_NE(std::find(r.listLines.begin(), r.listLines.end(), " 測点 [ S1         ]   2点 処理終了"), r.listLines.end());
    EXPECT_TRUE(r.clearList);
    // After the title come the next free page of the control-point book and that of the general
    // book; each used page 1 here.
    EXPECT_EQ(siteLines(bs::kPageFile), std::vector<std::string>{"標　高　点,2,2"});
}

TEST_F(FieldBookConversionTest, ControlPointBookPrintsTheStationTables)
{
    writeApa({apaStation("S1", 2)});
    ASSERT_TRUE(convert(false, 7).ok);
    const auto p = pages(bs::kSyuboFile);
    ASSERT_GE(p.size(), 2u);
    const auto& page = p[0];
    // The book of a new run opens with an empty line. Later pages, and the first page of an added
    // run, begin directly with the page number.
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], std::string(100, ' ') + "Page   7");
    // "標　高　点  観  測  手  簿" is 26 columns wide: it starts at column 60 - 13.
    EXPECT_EQ(page[2], std::string(46, ' ') + "標　高　点  観  測  手  簿");
    EXPECT_EQ(page[4], sp(15) + "年月日 2026.04.01" + sp(5) + "器械名 GF-300" + sp(4) + sp(5) + "器械番号 12345" + sp(5) +
                           sp(5) + "観測者 YAMADA    ");
    // The leading codes 1 and 2 of the C record are printed as words, while temperature and
    // pressure are printed as numbers with their units.
    EXPECT_EQ(page[5], sp(15) + "天  候 晴れ" + sp(6) + sp(5) + "風  力 軟風" + sp(6) + sp(5) + "温  度   15.5 ℃" + sp(4) +
                           sp(4) + "気  圧 1013 hPa  ");
    EXPECT_EQ(page[6].rfind(sp(15) + "器械点 S1" + sp(8) + sp(5) + "器械高 1.500 m", 0), 0u);
    // Whole lines are compared, padding included, so a shifted column fails. In the results row
    // the minus sign has a column of its own, since -0°30' has 0 degrees and could not show its
    // sign there.
    auto has = [&](const std::string& line) { return std::find(page.begin(), page.end(), line) != page.end(); };
    // Horizontal-angle table: the first row carries "0°" and "r"; raw and reduced angles.
    EXPECT_TRUE(has(sp(17) + "0°" + sp(3) + "r" + "     1" + sp(3) + "P1" + sp(8) + sp(2) + "   1  0  0" + sp(5) +
                    "   0  0  0"));
    EXPECT_TRUE(has(sp(24) + "     2" + sp(3) + "P2" + sp(8) + sp(2) + "   2  0  0" + sp(5) + "   1  0  0"));
    // Vertical angle, target height, both distances and their difference in millimetres.
    EXPECT_TRUE(has(sp(18) + "r" + sp(3) + "P1" + sp(8) + sp(2) + "  90 30  0" + sp(7) + "    1.600" + "     123.456" +
                    "     123.458" + sp(2) + "    2"));
    // Results: reduced angle, elevation, mean distance.
    EXPECT_TRUE(has(sp(30) + "P1" + sp(8) + sp(3) + "   0  0  0" + sp(5) + "- 0 30  0" + " " + "    1.600" + sp(2) +
                    "   123.457"));
    // The end time is the last time in the station's D record.
    EXPECT_TRUE(has(std::string(15, ' ') + "終了時刻 10:00     "));
}

TEST_F(FieldBookConversionTest, StationOfFortyOneSightsContinuesOnAPageHeadedSameStation)
{
    writeApa({apaStation("S1", 41)});
    ASSERT_TRUE(convert().ok);
    const auto p = pages(bs::kSyuboFile);
    ASSERT_GE(p.size(), 3u);
    // 10 lines of headers, then rows 1 to 40 up to line 50; row 41 on the next page.
    const auto& second = p[1];
    // Checked with ASSERT because the lines below index up to second[8], which would be out of
    // range on a shorter page.
    ASSERT_GE(second.size(), 9u);
    EXPECT_EQ(second[0], sp(100) + "Page   2");
    EXPECT_EQ(second[3], sp(15) + "器械点 同 上");
    // The continued table repeats its "0°" and "r" marks on the first row of the new page, while
    // the sight number runs on at 41.
    EXPECT_EQ(second[8].rfind(sp(17) + "0°" + sp(3) + "r" + "    41" + sp(3) + "P41 ", 0), 0u);
    EXPECT_NE(std::find(p[0].begin(), p[0].end(),
                        sp(24) + "    40" + sp(3) + "P40" + sp(7) + sp(2) + "  40  0  0" + sp(5) + "  39  0  0"),
              p[0].end());
    EXPECT_EQ(std::count_if(p[0].begin(), p[0].end(), [](const std::string& l) { return l.find("P41") != std::string::npos; }),
              0);
    // 41 sights were written, and the first is the zero direction, which the reader leaves out of
    // sights.
    EXPECT_EQ(fieldbook::readRadialobsData(siteFolder()).stations.at(0).sights.size(), 40u);
}

TEST_F(FieldBookConversionTest, VerticalTitleReachedAtLineFortyStartsANewPage)
{
    writeApa({apaStation("S1", 30)});
    ASSERT_TRUE(convert().ok);
    const auto p = pages(bs::kSyuboFile);
    ASSERT_GE(p.size(), 2u);
    auto holdsTitle = [](const std::vector<std::string>& page) {
        return std::any_of(page.begin(), page.end(),
                           [](const std::string& l) { return l.find("鉛 直 角 観 測 手 簿") != std::string::npos; });
    };
    EXPECT_FALSE(holdsTitle(p[0]));
    EXPECT_TRUE(holdsTitle(p[1]));
    EXPECT_EQ(p[1][3], sp(15) + "器械点 同 上");
}

TEST_F(FieldBookConversionTest, GeneralBookKeepsStationsTogetherWhileTheyFitAPage)
{
    writeApa({apaStation("S1", 10), apaStation("S2", 10), apaStation("S3", 10)});
    // The two books get different first pages, so a mix-up of their counters would show in the
    // page numbers below.
    const auto r = convert(false, 1, 5);
    ASSERT_TRUE(r.ok);
    const auto p = pages(bs::kSyubo2File);
    // S1 and S2 on page 5 (7 + 10 + 2 + 2 + 7 + 10 + 2 = 41 lines after the header), S3
    // would run past line 49 and starts page 6; the book ends with a page break.
    ASSERT_EQ(p.size(), 3u);
    auto count = [](const std::vector<std::string>& page, const char* what) {
        return std::count_if(page.begin(), page.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_EQ(p[0][1], std::string(100, ' ') + "Page   5");
    EXPECT_EQ(count(p[0], "器械点 S1"), 1);
    EXPECT_EQ(count(p[0], "器械点 S2"), 1);
    EXPECT_EQ(count(p[1], "器械点 S3"), 1);
    EXPECT_EQ(p[1][0], std::string(100, ' ') + "Page   6");
    EXPECT_TRUE(p[2].empty());
    // Pages 5 and 6 were printed, so 7 is the next free one; the empty piece after the final page
    // break is not counted.
    EXPECT_EQ(r.page2, 7);
    // Sight rows start at column 10. The two spaces after P1 keep P10 from matching, and the first
    // hit belongs to S1.
    const auto row = std::find_if(p[0].begin(), p[0].end(), [](const std::string& l) { return l.find("P1  ") == 10; });
    ASSERT_NE(row, p[0].end());
    // This book prints the angles as observed, zenith 90 30 0 and horizontal 1 0 0, where the data
    // file holds the reduced ones. The difference of 2 is in millimetres, and the last ten blanks
    // are the empty memo.
    EXPECT_EQ(*row, sp(10) + "P1" + sp(8) + sp(2) + "   1  0  0" + sp(3) + "  90 30  0" + " " + "    1.600" +
                        "    123.456" + "    123.458" + sp(2) + "    2" + "    123.457" + sp(2) + sp(10));
}

TEST_F(FieldBookConversionTest, GeneralBookGoesOnPastAStationWithoutSights)
{
    // SDR7 records have fixed columns: the code is padded to 11 characters, where the station name
    // begins.
    const auto sdr = [](const std::string& code, const std::string& station) {
        std::string l = code;
        l.resize(11, ' ');
        return l + station;
    };
    // Each resize pads the line to the column where the next value starts: name at 11, horizontal
    // angle at 36, zenith angle at 47, distance at 58. Text already longer than that would be cut,
    // so the values must stay short.
    std::string sight = "D27    1";
    sight.resize(11, ' ');
    sight += "P1";
    sight.resize(36, ' ');
    sight += " 10.0000";
    sight.resize(47, ' ');
    sight += " 90.3000";
    sight.resize(58, ' ');
    sight += " 123.456";
    // S1 is closed by D00 with no sight between. S2 has one, so its presence in the general book
    // shows that the loop did not stop at the empty station.
    writeRaw("Sk_RadialobsData.dat", {sdr("K01", "S1"), "D00", sdr("K01", "S2"), sight, "D00"});
    const auto r = convert(false, 1, 1, "ｿｷｱ SDR7(SDR3P)");
    ASSERT_TRUE(r.ok) << r.errorMessage;
    const auto book = siteLines(bs::kSyubo2File);
    EXPECT_EQ(std::count_if(book.begin(), book.end(), [](const std::string& l) { return l.find("器械点 S2") != std::string::npos; }),
              1);
}

TEST_F(FieldBookConversionTest, EmptyRawFileGivesOneGeneralPageHeader)
{
    writeRaw("Zv_RadialobsData.dat", {});
    ASSERT_TRUE(convert().ok);
    EXPECT_EQ(siteLines(bs::kSyubo2File),
              (std::vector<std::string>{"", std::string(100, ' ') + "Page   1",
                                        std::string(46, ' ') + "標　高　点  観  測  手  簿", "\f"}));
    // An empty raw file is no error. The control-point book used no page and stays at 1, while the
    // header alone uses up page 1 of the general book.
    EXPECT_EQ(siteLines(bs::kPageFile), std::vector<std::string>{"標　高　点,1,2"});
}

TEST_F(FieldBookConversionTest, MissingRawFileIsADataErrorThatLeavesTheDataFileAlone)
{
    // A marker that no conversion would write, so finding it afterwards proves the data file was
    // not replaced.
    text::atomicWriteLines(sitePath(fieldbook::kRadialobsDataFile), {"kept"});
    const auto r = convert();
    EXPECT_FALSE(r.ok);
    // The station name is blank because none was read, and no file line is named because there was
    // no line to blame.
    EXPECT_EQ(r.errorMessage, "測 点：   データエラー 観測結果を参照してください。");
    EXPECT_EQ(siteLines(fieldbook::kRadialobsDataFile), std::vector<std::string>{"kept"});
    EXPECT_FALSE(siteHas(bs::kSyuboFile));
    EXPECT_FALSE(siteHas(bs::kSyubo2File));
    EXPECT_FALSE(siteHas(bs::kPageFile));
    EXPECT_NE(std::find(r.listLines.begin(), r.listLines.end(), "  ** データエラー **"), r.listLines.end());
}

// A POWER SET sight record cut before its distance once took the distance and height
// from the next row; now the data error names the book and its line, and the station
// does not reach the data file.
TEST_F(FieldBookConversionTest, DamagedSdRowIsADataErrorNamingTheBookAndLine)
{
    // The second and third rows are one sight record broken in two: 6 fields, then the 4 that
    // complete the 10. The line reported must be 2, where the record starts to fail.
    writeRaw("Sd_RadialobsData.dat", {"C00TP,S1,b,c,d,1.500,f", "E00TP,S1,P1,x,0.0000,90.3000",
                                      "123.456,1.600,m1,x", "D00TP,x"});
    const auto r = convert(false, 1, 1, "ｿｷｱ POWER SET(SD_format)");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorMessage, "測 点： S1  データエラー 観測結果を参照してください。\n\n"
                              "Sd_RadialobsData.dat の 2 行目を読めません。（項目が 10 個のはずが 6 個です）");
    for (const auto& line : siteLines(fieldbook::kRadialobsDataFile))
        EXPECT_EQ(line.find("P1"), std::string::npos) << line;
}

// A Geodimeter distance line cut before its "=" once repeated the angle line before it
// and left the distance 0; now the data error names the book and its line.
TEST_F(FieldBookConversionTest, GeodimeterLineCutBeforeItsLabelIsADataErrorNamingTheBookAndLine)
{
    writeRaw("Gd_RadialobsData.dat", {"2=S1", "3=1.5", "52=9.00", "52=9.30", "5=P1", "92=R1001", "6=1.6", "7=10.0000",
                                      "8=90.3000", "9", "93=", "2=S2"});
    const auto r = convert(false, 1, 1, "ｼﾞｵｼﾞﾒｰﾀｰ 600");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorMessage, "測 点： S1  データエラー 観測結果を参照してください。\n\n"
                              "Gd_RadialobsData.dat の 10 行目を読めません。（ラベルの後に「=」がありません）");
    for (const auto& line : siteLines(fieldbook::kRadialobsDataFile))
        EXPECT_EQ(line.find("P1"), std::string::npos) << line;
}

TEST_F(FieldBookConversionTest, DataErrorKeepsTheCompletedStationsAndWritesNoGeneralBook)
{
    writeApa({apaStation("S1", 2), apaStation("S2", 1001)});
    const auto r = convert();
    EXPECT_FALSE(r.ok);
    // The 1001st sight of S2 is refused where it stands.
    EXPECT_EQ(r.errorMessage, "測 点： S2  データエラー 観測結果を参照してください。\n\n"
                              "Zv_RadialobsData.dat の 1009 行目を読めません。（視準の数が 1000 を超えています）");
    const auto data = fieldbook::readRadialobsData(siteFolder());
    ASSERT_EQ(data.stations.size(), 1u);
    EXPECT_EQ(data.stations[0].name, "S1");
    // The conversion leaves the control-point book in place after the error, whereas the general
    // book and the page file are not written unless the whole raw file converts.
    EXPECT_TRUE(siteHas(bs::kSyuboFile));
    EXPECT_FALSE(siteHas(bs::kSyubo2File));
    EXPECT_FALSE(siteHas(bs::kPageFile));
}

TEST_F(FieldBookConversionTest, AddedRunContinuesLineNumbersAndPagesOfTheFirst)
{
    writeApa({apaStation("S1", 2)});
    ASSERT_TRUE(convert(false, 3, 8).ok);
    const auto counters = bs::readPageFile(siteFolder());
    EXPECT_EQ(counters.title, "標　高　点");
    EXPECT_EQ(counters.page1, 4);
    EXPECT_EQ(counters.page2, 9);
    // Deletes the printed books but not the data file, so what the books hold after the second run
    // comes from that run alone.
    bs::DeleteBooks(siteFolder());
    EXPECT_FALSE(siteHas(bs::kSyuboFile));
    // Overwrites the raw file with S2 only; the lines of S1 in the data file can then only be
    // those of the first run.
    writeApa({apaStation("S2", 1)});
    const auto r = convert(true, counters.page1, counters.page2);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.clearList);
    const auto data = siteLines(fieldbook::kRadialobsDataFile);
    // Four heading lines, five lines for S1 with two sights and four for S2 with one. The added
    // run writes no second heading.
    ASSERT_EQ(data.size(), 4u + 5u + 4u);
    // The number follows on from 5, the empty row that closed S1, because lineNo_ was carried over
    // from the first conversion.
    EXPECT_EQ(data[9], "    6, S2        ,     1.500,         1");
    EXPECT_EQ(siteLines(bs::kSyuboFile).at(0), std::string(100, ' ') + "Page   4");
    EXPECT_EQ(siteLines(bs::kSyubo2File).at(0), std::string(100, ' ') + "Page   9");
    EXPECT_EQ(siteLines(bs::kPageFile), std::vector<std::string>{"標　高　点,5,10"});
}

TEST_F(FieldBookConversionTest, PageFileReaderReadsOrRaisesOnDamagedFiles)
{
    // Joins the three values into one string, so a wrong title or either wrong page number changes
    // the result.
    const auto read = [&] {
        const auto c = bs::readPageFile(siteFolder());
        return c.title + "/" + std::to_string(c.page1) + "/" + std::to_string(c.page2);
    };
    testing_support::expectTextReaderSound(sitePath(bs::kPageFile), text::toCp932("標　高　点,12,30\r\n"), read);
    testing_support::expectRowsRefusedNamingTheLine(sitePath(bs::kPageFile), text::toCp932("標　高　点,12,30\r\n"), read);
}

}  // namespace
}  // namespace zv::radialobs
