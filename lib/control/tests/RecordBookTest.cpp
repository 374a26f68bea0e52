// The observation record book: its pages (54 lines, four directions each, all
// directions of a station however many), the station block, the three sections with
// their worked examples, the page list, both station orders, and the run that reads
// the site files and writes the book.
#include "control/books/bas_T_Kibo.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RecordBookFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control::record_book_test {
namespace {

using bas_T_Kibo::Book;
using bas_T_Kibo::BookInputs;
using bas_T_Kibo::MakeRecordBook;

// Lines of a page (1 to 54) as numbered on the page.
enum Line {
    // These are positions on the printed page, so moving one row in the book shifts the numbers
    // after it. Numbers left out, such as 10 and 12, are lines the tests do not address by name.
    kPageLine = 1, kTitleLine = 2, kStationLine = 3, kXLine = 4, kYLine = 5, kHLine = 6, kGeoidLine = 7,
    kMeanGeoidLine = 8, kScaleLine = 9, kNamesLine = 11, kEccentricLine = 13,
    kMeanHz = 18, kStationEcc = 19, kTargetEcc = 20, kZeroRed = 21, kCentreAngle = 22,
    kHeight = 27, kI1 = 28, kI2 = 29, kF1 = 30, kF2 = 31, kAlpha1 = 33, kAlpha2 = 34, kMeanV = 35,
    kG = 40, kM = 41, kDAlpha1 = 43, kDAlpha2 = 44, kA1 = 46, kA2 = 47, kMeanA = 48,
    kD = 50, kS = 51, kReduced = 52, kPlane = 53, kFormFeed = 54,
};

// A plain sight with equal instrument and target heights, no corrections and no exclusion mark;
// tests change just the fields they are about. Angles are packed as degrees.minutes-seconds, so
// 120.1530 means 120°15'30".
ReducedObservation sight(const std::string& station, const std::string& target, double h = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = target;
    r.HorizontalAngle = h;
    r.InstrumentHeight = 1.5;
    r.TargetHeight = 1.5;
    r.SlopeDistance = 500.123;
    r.EllipsoidDistance = 500.1;
    r.PlaneDistance = 500.05;
    r.StationX = 1234.5;
    r.StationY = -987.25;
    r.StationH = 50;
    r.Mark = " ";
    return r;
}

// Line `line` (1 to 54) of page `page` (from 1) of the book.
const std::string& pageLine(const Book& b, int page, int line) {
    return b.lines.at(1 + static_cast<size_t>(page - 1) * bas_T_Kibo::kLinesPerPage + static_cast<size_t>(line - 1));
}
// Takes off the empty first line before dividing: 109 lines give 108 / 54 = 2 pages. The division
// drops a part page, so tests that care about completeness also check the line count.
int pages(const Book& b) { return static_cast<int>((b.lines.size() - 1) / bas_T_Kibo::kLinesPerPage); }
// The text of column `col` (1 to 4) of a row: the `width` columns ending at 48, 66, 84, 102.
std::string cell(const std::string& line, int col, int width = 9) {
    // Columns are counted in CP932 bytes, where a full-width character takes two, so the cut is
    // made there and converted back. Column 3 with width 9 ends at 48 + 36 = 84 and starts after
    // byte 75. A row that stops before the cell's end yields "<short>", which keeps a missing cell
    // distinct from a blank one.
    const std::string cp = text::toCp932(line);
    const size_t end = 48 + 18 * static_cast<size_t>(col - 1);
    if (cp.size() < end) return "<short>";
    return text::fromCp932(cp.substr(end - width, width));
}

// K1 and K2 are the known stations throughout; other names count as new points. The area number 9
// selects the world geodetic title and lets the mean geoid height be printed.
BookInputs inputs(std::vector<ReducedObservation> records) {
    BookInputs in;
    in.records = std::move(records);
    in.knownPoints = {"K1", "K2"};
    in.meanScaleFactor = 0.999912;
    in.meanGeoidHeight = 36.5;
    in.areaNo = 9;
    return in;
}

TEST(RecordBookTest, FiveDirectionsTakeTwoPagesOfFiftyFourLinesEachEndingWithAFormFeed) {
    std::vector<ReducedObservation> r;
    for (const char* t : {"A1", "A2", "A3", "A4", "A5"}) r.push_back(sight("S1", t));
    const Book b = MakeRecordBook(inputs(r));
    EXPECT_EQ(b.lines.front(), "");
    ASSERT_EQ(b.lines.size(), 1u + 2 * 54);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(pageLine(b, p, kFormFeed), "\f");
        // Looks at position 0, so the check is that no other line of the page begins with a form
        // feed; a stray one would break the page early when printed.
        for (int l = 1; l < 54; ++l) EXPECT_NE(pageLine(b, p, l).find('\f'), 0u) << p << "/" << l;
        // Lines 1 to 13 repeat in full.
        EXPECT_EQ(pageLine(b, p, kStationLine), pageLine(b, 1, kStationLine));
    }
    EXPECT_EQ(pageLine(b, 1, kPageLine), std::string(100, ' ') + "Page   1");
    EXPECT_EQ(pageLine(b, 2, kPageLine), std::string(100, ' ') + "Page   2");
    // The label part is 16 + 8 + 14 = 38 columns wide. Names are padded to ten with eight blanks
    // between them, so the first ends at 48 and the next at 66, the same edges cell() uses.
    EXPECT_EQ(pageLine(b, 1, kNamesLine),
              std::string(16, ' ') + "測 点 名" + std::string(14, ' ') + "A1        " + std::string(8, ' ') + "A2        " +
                  std::string(8, ' ') + "A3        " + std::string(8, ' ') + "A4        ");
    EXPECT_EQ(pageLine(b, 2, kNamesLine), std::string(16, ' ') + "測 点 名" + std::string(14, ' ') + "A5        ");
    // One entry although the station fills two pages: the list holds first pages. The next page is
    // the one after the last printed, 2 + 1.
    EXPECT_EQ(b.pageList, std::vector<std::string>{"1,S1        ,"});
    EXPECT_EQ(b.nextPage, 3);
}

TEST(RecordBookTest, PagesPerStationFollowTheDirectionCountBeyondTwentyToo) {
    struct Case {
        int directions, pages, lastColumns;
    };
    // Pages are the directions divided by four, rounded up, and the last page holds what is left:
    // 25 directions give six full pages and one direction on the seventh. The cases sit on both
    // sides of a full page (4 and 5) and go past twenty.
    for (const Case c : {Case{1, 1, 1}, Case{4, 1, 4}, Case{5, 2, 1}, Case{9, 3, 1}, Case{20, 5, 4}, Case{25, 7, 1},
                         Case{42, 11, 2}}) {
        SCOPED_TRACE(c.directions);
        std::vector<ReducedObservation> r;
        for (int k = 1; k <= c.directions; ++k) r.push_back(sight("S1", "T" + std::to_string(k)));
        const Book b = MakeRecordBook(inputs(r));
        ASSERT_EQ(pages(b), c.pages);
        // Every direction is printed once, the last ones on the last page.
        const std::string& names = pageLine(b, c.pages, kNamesLine);
        // The trailing blank is part of the search, so "T4 " cannot be satisfied by a longer name
        // such as T42.
        EXPECT_NE(names.find("T" + std::to_string(c.directions) + " "), std::string::npos);
        // No gap follows the last name, hence the 8 taken off. With one name on the page the row
        // is 38 + 18 - 8 = 48 columns wide, with four it is 102.
        EXPECT_EQ(text::fun_Str_Length::Str_Length(names), 38 + 18 * c.lastColumns - 8);
    }
}

TEST(RecordBookTest, PageListGivesTheFirstPageOfEveryStation) {
    std::vector<ReducedObservation> r;
    for (int k = 1; k <= 6; ++k) r.push_back(sight("S1", "T" + std::to_string(k)));  // pages 1, 2
    r.push_back(sight("K1", "S1"));                                                    // page 3
    for (int k = 1; k <= 3; ++k) r.push_back(sight("P-12", "T" + std::to_string(k)));   // page 4
    Book b = MakeRecordBook(inputs(r));
    EXPECT_EQ(b.pageList, (std::vector<std::string>{"1,S1        ,", "3,K1        ,", "4,P-12      ,"}));
    // A book whose stations before P-12 fill two pages gives P-12 page 3.
    r.erase(r.begin() + 6);
    // The sight erased at index 6 was the single one from K1. S1 still fills pages 1 and 2, so
    // P-12 moves up from page 4 to page 3.
    b = MakeRecordBook(inputs(r));
    EXPECT_EQ(b.pageList.back(), "3,P-12      ,");
    EXPECT_EQ(pageLine(b, 3, kPageLine), std::string(100, ' ') + "Page   3");
}

TEST(RecordBookTest, EveryCellEndsOnTheEighteenColumnPitch) {
    std::vector<ReducedObservation> r;
    for (const char* t : {"A1", "A2", "A3", "A4"}) r.push_back(sight("S1", t, 10.3020));
    // The values are picked to put text in as many rows as possible: unequal heights bring out the
    // corrected angles, and the reduced height and distance fill rows that stay blank without
    // them.
    for (auto& x : r) {
        x.VerticalAngle = 1.0020;
        x.HeightVerticalAngle = 1.0030;
        x.InstrumentHeight = 1.45;  // no mean: the corrected angles are shown
        x.ReducedInstrumentHeight = 1.7;
        x.ReducedDistance = 499.9;
    }
    // One correction on one direction is enough to switch on the correction rows for the whole
    // station; directions without their own show a stroke, which keeps the rows at full width.
    r[0].StationEccentricCorrection = 0.0012;
    // The ways back supply the height, i2, f1 and α2 of page 1. They belong to four other
    // stations, so they also add pages of their own, which this test does not look at.
    for (const char* t : {"A1", "A2", "A3", "A4"}) {
        auto back = sight(t, "S1");
        back.VerticalAngle = -1.0010;
        back.HeightVerticalAngle = -1.0015;
        back.ReducedTargetHeight = 1.6;
        r.push_back(back);
    }
    const Book b = MakeRecordBook(inputs(r));
    // The rows with cells, and the width of their text after the last cell.
    for (int line : {kMeanHz, kStationEcc, kTargetEcc, kZeroRed, kCentreAngle, kHeight, kI1, kI2, kF1, kF2, kAlpha1,
                     kAlpha2, kG, kM, kA1, kA2, kMeanA, kD, kS, kReduced, kPlane}) {
        SCOPED_TRACE(line);
        // Column 4 ends at 48 + 3 × 18 = 102. A wrong width in an earlier cell pushes the later
        // ones along, so the length of the row checks the cells before it as well.
        EXPECT_EQ(text::fun_Str_Length::Str_Length(pageLine(b, 1, line)), 102);
    }
    // The two correction rows carry one blank after each angle.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(pageLine(b, 1, kDAlpha1)), 103);
    EXPECT_EQ(text::fun_Str_Length::Str_Length(pageLine(b, 1, kDAlpha2)), 103);
    // The unit rows stand over the cells: the second unit of the angle row ends at 66.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(bas_T_Kibo::AngleUnitRow(4)), 42 + 8 + 3 * 18);
    EXPECT_EQ(text::fun_Str_Length::Str_Length(bas_T_Kibo::MetreUnitRow(4)), 44 + 1 + 3 * 18);
    // A page has one to four columns; a count of 0 or 5 gives an empty row and not an error.
    EXPECT_EQ(bas_T_Kibo::AngleUnitRow(0), "");
    EXPECT_EQ(bas_T_Kibo::MetreUnitRow(5), "");
    // The label takes 19 + 12 + 6 = 37 columns. Each entry is 12 wide with six blanks after it,
    // including the last, so this row runs past 102 to 109.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(pageLine(b, 1, kEccentricLine)), 37 + 4 * 18);
    for (int line : {kXLine, kYLine, kHLine, kGeoidLine, kMeanGeoidLine, kScaleLine}) {
        SCOPED_TRACE(line);
        const std::string& l = pageLine(b, 1, line);
        // A line with a value is 93 + 13 = 106 columns wide; one without stops after the equals
        // sign at 93. S1 is a new point, so both widths occur here.
        EXPECT_TRUE(text::fun_Str_Length::Str_Length(l) == 106 || text::fun_Str_Length::Str_Length(l) == 93) << l;
    }
}

TEST(RecordBookTest, StationBlockShowsCoordinatesOfKnownStationsOnly) {
    auto k = sight("K1", "S1");
    k.StationGeoidHeight = 36.789;
    auto s = sight("S1", "K1");
    // K1 gets two sights because the relation for horizontal angles needs more than one direction.
    // S1 has one sight and goes to page 2, where that relation is left blank.
    const Book b = MakeRecordBook(inputs({k, sight("K1", "K2"), s}));
    EXPECT_EQ(pageLine(b, 1, kTitleLine), std::string(50, ' ') + "基準点測量  観測記簿" + std::string(28, ' ') + "世界測地系");
    EXPECT_EQ(pageLine(b, 1, kStationLine), std::string(21, ' ') + "K1         測点" + std::string(66, ' ') + "m");
    // Thousands are set apart by a blank, so 1234.5 prints as 1 234.500.
    EXPECT_EQ(pageLine(b, 1, kXLine), std::string(89, ' ') + "Ｘ =    1 234.500");
    EXPECT_EQ(pageLine(b, 1, kYLine),
              std::string(16, ' ') + "水平角に関する偏心 :   B ＝ P ＝ C" + std::string(39, ' ') + "Ｙ =     -987.250");
    EXPECT_EQ(pageLine(b, 1, kHLine),
              std::string(16, ' ') + "高低角に関する偏心 :   B ＝ P ＝ C" + std::string(39, ' ') + "Ｈ =       50.000");
    EXPECT_EQ(pageLine(b, 1, kGeoidLine),
              std::string(16, ' ') + "距  離に関する偏心 :   B ＝ P ＝ C" + std::string(33, ' ') + "ｼﾞｵｲﾄﾞ高 =       36.789");
    EXPECT_EQ(pageLine(b, 1, kMeanGeoidLine), std::string(79, ' ') + "平均ｼﾞｵｲﾄﾞ高 =       36.500");
    EXPECT_EQ(pageLine(b, 1, kScaleLine), std::string(79, ' ') + "平均縮尺係数 =     0.999912");
    // A new point: no X and Y; one direction: no horizontal relation; no geoid height.
    EXPECT_EQ(pageLine(b, 2, kXLine), std::string(89, ' ') + "Ｘ =");
    EXPECT_EQ(pageLine(b, 2, kYLine), std::string(16, ' ') + "水平角に関する偏心 :   " + "  　   　  " +
                                          std::string(39, ' ') + "Ｙ =");
    // Compares just the end of the line: it stops at the equals sign, with no zero printed for a
    // geoid height that is not there. Both characters are ASCII, so cutting the string by bytes is
    // harmless.
    EXPECT_EQ(pageLine(b, 2, kGeoidLine).substr(pageLine(b, 2, kGeoidLine).size() - 2), " =");
}

TEST(RecordBookTest, LocalSystemEccentricityAndMissingDistancesChangeTheRelations) {
    auto a = sight("S1", "A1");
    a.StationEccentricCorrection = 0.0010;
    auto b2 = sight("S1", "A2");
    // Both distances have to go: the relation for distances is blank because no direction of the
    // station has one.
    a.SlopeDistance = b2.SlopeDistance = 0;
    BookInputs in = inputs({a, b2});
    // Area number 0 stands for a local system: the title loses its right-hand words but keeps the
    // blanks before them, and the mean geoid line ends at the equals sign although a value was
    // passed in.
    in.areaNo = 0;
    const Book b = MakeRecordBook(in);
    EXPECT_EQ(pageLine(b, 1, kTitleLine), std::string(50, ' ') + "基準点測量  観測記簿" + std::string(28, ' '));
    EXPECT_EQ(pageLine(b, 1, kMeanGeoidLine), std::string(79, ' ') + "平均ｼﾞｵｲﾄﾞ高 =");
    // A station correction on one of the two directions turns P ＝ C into P ≠ C for both the
    // horizontal and the vertical relation.
    EXPECT_NE(pageLine(b, 1, kYLine).find("B ＝ P ≠ C"), std::string::npos);
    EXPECT_NE(pageLine(b, 1, kHLine).find("B ＝ P ≠ C"), std::string::npos);
    EXPECT_NE(pageLine(b, 1, kGeoidLine).find(":   " + std::string("  　   　  ")), std::string::npos);
}

TEST(RecordBookTest, EccentricRowNamesTheListedDistance) {
    BookInputs in = inputs({sight("S1", "C1"), sight("S1", "A1")});
    // C1 is listed twice and the first distance, 1.5, is the one printed. A1 is not listed, so it
    // gets P＝C with dashes.
    in.eccentric = {{"C1", 1.5}, {"C1", 9.0}};
    const Book b = MakeRecordBook(in);
    EXPECT_EQ(pageLine(b, 1, kEccentricLine), std::string(19, ' ') + "（偏心距離）" + std::string(6, ' ') + "P≠C( 1.500)" +
                                                  std::string(6, ' ') + "P＝C( ---- )" + std::string(6, ' '));
}

TEST(RecordBookTest, HorizontalSectionReducesToTheZeroDirection) {
    // Eccentric corrections on the first direction only: z = -(es1 + et1) = -0°00'30".
    auto d1 = sight("S1", "A1", 0);
    // 20" at the station and 10" at the target, in packed form. The first direction carries both
    // so that it also fixes the zero reduction for the station.
    d1.StationEccentricCorrection = 0.0020;
    d1.SightedEccentricCorrection = 0.0010;
    auto d2 = sight("S1", "A2", 120.1530);
    auto d3 = sight("S1", "A3", 359.5950);
    auto d4 = sight("S1", "A4", 200.0000);
    d4.Mark = "*";
    d4.StationEccentricCorrection = -0.0005;
    // The fifth direction falls on the second page, where it shows whether the zero reduction is
    // carried over the page break.
    auto d5 = sight("S1", "A5", 45.0000);
    const Book b = MakeRecordBook(inputs({d1, d2, d3, d4, d5}));
    const auto& l = [&](int line) -> const std::string& { return pageLine(b, 1, line); };
    // Unsigned angles are ten columns wide, with four for the degrees; signed ones are nine, the
    // sign standing first. That is why the width passed to cell() changes from row to row.
    EXPECT_EQ(cell(l(kMeanHz), 1, 10), "   0  0  0");
    EXPECT_EQ(cell(l(kMeanHz), 2, 10), " 120 15 30");
    EXPECT_EQ(cell(l(kStationEcc), 1), "+ 0  0 20");
    // The stroke marks a direction without a correction in a station where another direction has
    // one.
    EXPECT_EQ(cell(l(kStationEcc), 2), "       ＼");
    EXPECT_EQ(cell(l(kTargetEcc), 1), "+ 0  0 10");
    EXPECT_EQ(cell(l(kZeroRed), 1), "- 0  0 30");
    EXPECT_EQ(cell(l(kZeroRed), 2), "- 0  0 30");
    // The first direction reads zero; the others are turned by z; 360 is taken off.
    EXPECT_EQ(cell(l(kCentreAngle), 1, 10), "   0  0  0");
    // 120°15'30" - 30" = 120°15'0". The third direction goes the same way: 359°59'50" - 30" =
    // 359°59'20".
    EXPECT_EQ(cell(l(kCentreAngle), 2, 10), " 120 15  0");
    EXPECT_EQ(cell(l(kCentreAngle), 3, 10), " 359 59 20");
    // An excluded direction: its own correction stays, no zero reduction, its angle as observed.
    EXPECT_EQ(cell(l(kStationEcc), 4), "- 0  0  5");
    EXPECT_EQ(cell(l(kZeroRed), 4), "       ＼");
    EXPECT_EQ(cell(l(kCentreAngle), 4, 10), " 200  0  0");
    // The second page uses the z of the first direction on the first page.
    EXPECT_EQ(cell(pageLine(b, 2, kZeroRed), 1), "- 0  0 30");
    // 45°0'0" - 30" = 44°59'30", the borrow running through minutes and degrees.
    EXPECT_EQ(cell(pageLine(b, 2, kCentreAngle), 1, 10), "  44 59 30");
}

TEST(RecordBookTest, NoEccentricityRepeatsTheMeanAndOneDirectionPrintsLabelsOnly) {
    // S1 has two directions and fills page 1; S2 has a single one, and with nothing to measure an
    // angle against, its horizontal section on page 2 keeps the labels and leaves the cells out.
    const Book b = MakeRecordBook(inputs({sight("S1", "A1", 0), sight("S1", "A2", 75.3000), sight("S2", "A1", 10)}));
    for (int line : {kStationEcc, kTargetEcc, kZeroRed}) EXPECT_EQ(cell(pageLine(b, 1, line), 2), "       ＼");
    EXPECT_EQ(cell(pageLine(b, 1, kCentreAngle), 2, 10), cell(pageLine(b, 1, kMeanHz), 2, 10));
    EXPECT_EQ(pageLine(b, 2, kMeanHz), std::string(16, ' ') + "平    均    値" + std::string(8, ' '));
    EXPECT_EQ(pageLine(b, 2, kCentreAngle), std::string(16, ' ') + "中心 の 観測角" + std::string(8, ' '));
}

TEST(RecordBookTest, EqualHeightsAtBothEndsGiveTheMeanOfTheVerticalAngles) {
    auto go = sight("S1", "A1");
    go.VerticalAngle = 2.0010;
    auto back = sight("A1", "S1");
    back.VerticalAngle = -2.0006;
    // Differs from the 50 that sight() sets, so the height row proves that it comes from the way
    // back, the record whose station is the sighted point.
    back.StationH = 61.25;
    back.InstrumentHeight = 1.62;
    back.TargetHeight = 1.48;
    // The heights agree at each end, not between the ends: i1 and f1 are 1.48 at S1, i2 and f2 are
    // 1.62 at A1. That is the condition for a mean straight from the observed angles.
    go.InstrumentHeight = 1.48;
    go.TargetHeight = 1.62;
    const Book b = MakeRecordBook(inputs({go, back}));
    EXPECT_EQ(cell(pageLine(b, 1, kHeight), 1, 10), "    61.250");
    EXPECT_EQ(cell(pageLine(b, 1, kI1), 1, 16), "           1.480");
    EXPECT_EQ(cell(pageLine(b, 1, kI2), 1, 10), "     1.620");
    EXPECT_EQ(cell(pageLine(b, 1, kF1), 1, 16), "           1.480");
    EXPECT_EQ(cell(pageLine(b, 1, kF2), 1, 10), "     1.620");
    EXPECT_EQ(cell(pageLine(b, 1, kAlpha1), 1), "+ 2  0 10");
    EXPECT_EQ(cell(pageLine(b, 1, kAlpha2), 1), "- 2  0  6");
    // The way back has the opposite sign, so the mean is half the difference: (2°0'10" + 2°0'6") /
    // 2 = 2°0'8".
    EXPECT_EQ(cell(pageLine(b, 1, kMeanV), 1), "+ 2  0  8");
    // With the mean given here, the distance section shows no corrected angles.
    for (int line : {kA1, kA2, kMeanA}) EXPECT_EQ(cell(pageLine(b, 1, line), 1), std::string(9, ' '));
    EXPECT_EQ(cell(pageLine(b, 1, kDAlpha2), 1, 10), std::string(10, ' '));
}

TEST(RecordBookTest, UnequalHeightsMoveTheMeanToTheCorrectedAngles) {
    auto go = sight("S1", "A1");
    go.InstrumentHeight = 1.5;
    // f2 becomes 1.45 while i2 stays 1.5. The heights at A1 no longer agree, which is enough to
    // move the mean, even though those at S1 still do.
    go.TargetHeight = 1.45;
    go.VerticalAngle = 1.0005;
    go.HeightVerticalAngle = 1.0020;
    auto back = sight("A1", "S1");
    back.VerticalAngle = -1.0025;
    back.HeightVerticalAngle = -1.0010;
    const Book b = MakeRecordBook(inputs({go, back}));
    EXPECT_EQ(cell(pageLine(b, 1, kMeanV), 1), std::string(9, ' '));
    // The correction is the angle used for heights minus the observed one: 1°0'20" - 1°0'5" = 15".
    // On the way back, -1°0'10" + 1°0'25" gives +15" too.
    EXPECT_EQ(cell(pageLine(b, 1, kDAlpha1), 1), "+ 0  0 15");
    EXPECT_EQ(cell(pageLine(b, 1, kDAlpha2), 1), "+ 0  0 15");
    EXPECT_EQ(cell(pageLine(b, 1, kA1), 1), "+ 1  0 20");
    EXPECT_EQ(cell(pageLine(b, 1, kA2), 1), "- 1  0 10");
    // Half the difference of the corrected angles: (1°0'20" + 1°0'10") / 2 = 1°0'15".
    EXPECT_EQ(cell(pageLine(b, 1, kMeanA), 1), "+ 1  0 15");
    // Without the way back only α1 remains.
    const Book oneWay = MakeRecordBook(inputs({go}));
    EXPECT_EQ(cell(pageLine(oneWay, 1, kA1), 1), "+ 1  0 20");
    for (int line : {kA2, kMeanA, kAlpha2, kMeanV}) EXPECT_EQ(cell(pageLine(oneWay, 1, line), 1), std::string(9, ' '));
    for (int line : {kHeight, kI2}) EXPECT_EQ(cell(pageLine(oneWay, 1, line), 1, 10), std::string(10, ' '));
    // f1 is the target height at the observing station, known just from the sight back, so it goes
    // blank along with i2 and the height of the other point.
    EXPECT_EQ(cell(pageLine(oneWay, 1, kF1), 1, 16), std::string(16, ' '));
    EXPECT_EQ(cell(pageLine(oneWay, 1, kDAlpha2), 1, 10), std::string(10, ' '));
}

TEST(RecordBookTest, EmptyCellsFollowDistanceKnownPairAndExclusion) {
    auto noDist = sight("K1", "S1");
    // A slope distance of 0 means none was measured; it blanks more than the distance rows, as the
    // checks on column 1 show.
    noDist.SlopeDistance = 0;
    noDist.VerticalAngle = 3.0000;
    auto pair = sight("K1", "K2");
    pair.VerticalAngle = 1.0000;
    pair.ReducedInstrumentHeight = 1.6;
    auto excluded = sight("K1", "S2");
    excluded.Mark = "*";
    excluded.ReducedInstrumentHeight = 1.6;
    excluded.ReducedDistance = 499.9;
    auto s1back = sight("S1", "K1");
    s1back.ReducedTargetHeight = 1.7;
    // The mark on the way back, not on the sight itself, is what drops its reduced target height
    // of 1.7 from f1 in column 1.
    s1back.Mark = "*";
    auto k2back = sight("K2", "K1");
    // The three sights from K1 share page 1 as columns 1 to 3; the two ways back open pages for S1
    // and K2. S2 has no way back.
    const Book b = MakeRecordBook(inputs({noDist, pair, excluded, s1back, k2back}));
    const auto c = [&](int line, int col, int w) { return cell(pageLine(b, 1, line), col, w); };
    const std::string b9(9, ' '), b10(10, ' '), b16(16, ' ');
    // Column 1, no distance: its i1, α'1 and f1 (the way back exists) stay.
    for (int line : {kHeight, kI2, kF2, kG, kM, kD, kS, kReduced, kPlane}) EXPECT_EQ(c(line, 1, 10), b10) << line;
    for (int line : {kAlpha2, kMeanV, kA1, kA2, kMeanA}) EXPECT_EQ(c(line, 1, 9), b9) << line;
    EXPECT_EQ(c(kI1, 1, 16), "           1.500");
    EXPECT_EQ(c(kAlpha1, 1, 9), "+ 3  0  0");
    // The way back is excluded: its reduced target height is dropped.
    EXPECT_EQ(c(kF1, 1, 16), "           1.500");
    // Column 2 joins two known points: no i1, f1, α'1.
    EXPECT_EQ(c(kI1, 2, 16), b16);
    // The blank f1 is not for want of a way back, since K2 does sight K1; it follows from both
    // ends being known points. i2, which comes from that same way back, is still printed.
    EXPECT_EQ(c(kF1, 2, 16), b16);
    EXPECT_EQ(c(kAlpha1, 2, 9), b9);
    EXPECT_EQ(c(kI2, 2, 10), "     1.500");
    // Column 3 is excluded: no reduced instrument height and no plane distance; D and S stay.
    EXPECT_EQ(c(kI1, 3, 16), "           1.500");
    EXPECT_EQ(c(kPlane, 3, 10), b10);
    // D prints the slope distance, S the ellipsoid distance. Exclusion leaves both in place, along
    // with the reduced distance, and takes away the plane distance.
    EXPECT_EQ(c(kD, 3, 10), "   500.123");
    EXPECT_EQ(c(kS, 3, 10), "   500.100");
    EXPECT_EQ(c(kReduced, 3, 10), "   499.900");
    // No eccentric reduction: the reduced-distance row is blank.
    EXPECT_EQ(c(kReduced, 2, 10), b10);
}

TEST(RecordBookTest, ReducedHeightsStandInParentheses) {
    auto go = sight("S1", "A1");
    go.ReducedInstrumentHeight = 1.732;
    auto back = sight("A1", "S1");
    back.ReducedTargetHeight = 1.81;
    const Book b = MakeRecordBook(inputs({go, back}));
    // The cell is 16 wide here: nine for the reduced height in parentheses, then seven for the
    // measured one. A width of 10 would cut into the parentheses.
    EXPECT_EQ(cell(pageLine(b, 1, kI1), 1, 16), "(  1.732)  1.500");
    EXPECT_EQ(cell(pageLine(b, 1, kF1), 1, 16), "(  1.810)  1.500");
}

TEST(RecordBookTest, SpecifiedOrderFollowsTheOrderNames) {
    BookInputs in = inputs({sight("S1", "A1"), sight("S2", "A1"), sight("S2", "A2"), sight("S3", "A1")});
    in.order = bas_T_Kibo::SpecifiedOrder;
    // The names drive the book, not the records: NONE has no sights and takes no page, S3 is named
    // twice and printed twice, and S2 is not named, so it is left out.
    in.orderNames = {"S3", "NONE", "S1", "S3"};
    const Book b = MakeRecordBook(in);
    EXPECT_EQ(b.pageList, (std::vector<std::string>{"1,S3        ,", "2,S1        ,", "3,S3        ,"}));
    EXPECT_EQ(pages(b), 3);
}

TEST(RecordBookTest, EmptyObservationsGiveOneEmptyLineAndNoPages) {
    const Book b = MakeRecordBook(inputs({}));
    // The empty first line is there even without stations, so pages() gives (1 - 1) / 54 = 0.
    EXPECT_EQ(b.lines, std::vector<std::string>{""});
    EXPECT_TRUE(b.pageList.empty());
    EXPECT_EQ(b.nextPage, 1);
}

// Runs the writer against real files in a temporary folder. GoogleTest builds a new fixture for
// each test, so each gets its own folder, but the site state is global and has to be reset before
// and after.
class RecordBookRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        writeReducedObservations(folder(), {sight("K1", "S1"), sight("S1", "K1"), sight("S1", "K2")});
        // The area number 9 and the scale factor 0.9999 enter the run through these header lines;
        // the first test looks for both, one in the site state and one in the book.
        write(kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                    "    0,", "    0, 測点名", knownPointDataRow(1, {"1", "K1", 2000, 2000, 30, 0}),
                                    knownPointDataRow(2, {"2", "K2", 500, 1500, 25, 0})});
        write(kMeanGeoidFile, {" 36.500,1"});
        // A line with blank items: no eccentric point is named, but the file has to exist, or the
        // run stops.
        write(kEccentricDistanceFile, {" ,"});
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    bool exists(const char* name) const { return text::findFile(folder(), name).has_value(); }
    testing_support::TempFolder temp_;
};

TEST_F(RecordBookRunTest, WritesTheBookAndPageListAndLeavesTheNextPage) {
    bas_T_Kibo::WriteRecordBook(folder(), bas_T_Kibo::HandbookOrder);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    // K1 takes page 1 and S1, with two sights, page 2; the state is left at the next free page.
    EXPECT_EQ(site::gs().PageNo, 3);
    EXPECT_EQ(site::gs().AreaNo, 9);
    const auto book = text::readBytes(folder() / bas_T_Kibo::kBookFile);
    EXPECT_EQ(book.substr(0, 2), "\r\n");
    // The form feed stands on a line of its own, between line ends.
    EXPECT_NE(book.find("\r\n\f\r\n"), std::string::npos);
    EXPECT_NE(book.find(text::toCp932("平均縮尺係数 =     0.999900")), std::string::npos);
    EXPECT_EQ(text::readLines(folder() / kRecordBookPageList), (std::vector<std::string>{"1,K1        ,", "2,S1        ,"}));
    const auto list = readPageList(folder() / kRecordBookPageList);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].page, 2);
    // The file holds the name padded to ten columns; reading the list back takes the blanks off.
    EXPECT_EQ(list[1].name, "S1");
}

TEST_F(RecordBookRunTest, SpecifiedOrderReadsTheOrderFile) {
    // The reverse of the order in the observations, so a run that ignored the file would give K1
    // first.
    writeOrderData(folder(), "試験", {"S1", "K1"});
    bas_T_Kibo::WriteRecordBook(folder(), bas_T_Kibo::SpecifiedOrder);
    EXPECT_EQ(text::readLines(folder() / kRecordBookPageList), (std::vector<std::string>{"1,S1        ,", "2,K1        ,"}));
}

TEST_F(RecordBookRunTest, AMissingInputStopsTheRunBeforeAnythingIsWritten) {
    struct Case {
        const char* remove;
        bas_T_Kibo::OrderMode order;
    };
    for (const Case c : {Case{kEccentricDistanceFile, bas_T_Kibo::HandbookOrder},
                         Case{kMeanGeoidFile, bas_T_Kibo::HandbookOrder},
                         Case{kKnownPointDataFile, bas_T_Kibo::HandbookOrder},
                         Case{kOrderDataFile, bas_T_Kibo::SpecifiedOrder}}) {
        SCOPED_TRACE(c.remove);
        // GoogleTest has already called SetUp once. Calling it again for each case puts back the
        // file removed by the case before and clears the abort flag that its failed run left at 1.
        // The order file is not among those written, so the last case fails just because its mode
        // needs that file.
        SetUp();
        text::removeFile(folder() / c.remove);
        try {
            bas_T_Kibo::WriteRecordBook(folder(), c.order);
            // Does not leave the test, unlike FAIL, so the checks below and the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::FileNotFound);
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // Neither output may exist: the inputs are read first, so a failed run leaves no book
        // without its page list.
        EXPECT_FALSE(exists(bas_T_Kibo::kBookFile));
        EXPECT_FALSE(exists(kRecordBookPageList));
    }
}

TEST_F(RecordBookRunTest, TooManyEccentricLinesOrKnownPointsFail) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 51; ++k) lines.push_back("C" + std::to_string(k) + ",1.5");
    write(kEccentricDistanceFile, lines);
    EXPECT_THROW(bas_T_Kibo::WriteRecordBook(folder(), bas_T_Kibo::HandbookOrder), text::RuntimeError);
    // 51 lines are refused and 50 accepted, which sets the limit at fifty. The second run follows
    // the refused one without a reset of the site state.
    lines.pop_back();
    write(kEccentricDistanceFile, lines);
    EXPECT_NO_THROW(bas_T_Kibo::WriteRecordBook(folder(), bas_T_Kibo::HandbookOrder));
}

}  // namespace
}  // namespace zv::control::record_book_test
