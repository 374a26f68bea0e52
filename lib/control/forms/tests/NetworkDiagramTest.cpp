// The network of the diagram: loading points and sight lines from the known-point data
// and the reduced observations, the sight lines with their stubs and clipping, and the
// work-details table, legend and titles of the sheet.
#include "control/forms/bas_TrvNet_toDXF.h"
#include "dxf/bas_DXFmk1.h"
#include "NetworkDiagramFixture.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

namespace net = bas_TrvNet_toDXF;
using testing::KnownPoint;
using testing::ListSegment;
using testing::Sight;

// Tests write the known points and observations as files, run the network code on them and read
// the result back from the primitive list in the same site folder. Nothing is compared in memory
// alone unless the test looks at the network itself.
class NetworkDiagramTest : public testing::NetworkSiteTest {
protected:
    void SetUp() override
    {
        NetworkSiteTest::SetUp();
        // At 1/1000 a millimetre on paper is a metre on the ground, so mark radii and stub lengths
        // given in millimetres appear unchanged in the expected coordinates.
        site::gs().Drawing.ScaleDenominator = 1000;
    }
    std::vector<std::string> names(const net::Network& n) const
    {
        std::vector<std::string> out;
        // A known point has the kind "*", which is appended here so that one list shows both order
        // and kind.
        for (const auto& p : n.points)
            out.push_back(p.name + (p.kind == "*" ? "*" : ""));
        return out;
    }
    // The sight lines drawn for the site's network.
    std::vector<ListSegment> drawLines(std::vector<net::SightLine>* skipped = nullptr)
    {
        const auto n = net::readNetwork(site());
        // WriteSightLines returns the lines it could not draw. The drawn ones go to the list file
        // and are read back from there, where segments() keeps only polylines of exactly two
        // vertices.
        const auto s = net::WriteSightLines(n.points, n.lines);
        if (skipped)
            *skipped = s;
        return segments("S-SUV-BMK 視通線");
    }
    ui::testing::ScopedDialogs dialogs_;
};

// The ends are compared in order, so a line drawn from the wrong end fails even if it covers the
// same ground.
void expectSegment(const ListSegment& s, double X1, double Y1, double X2, double Y2)
{
    EXPECT_NEAR(s.X1, X1, 1e-9);
    EXPECT_NEAR(s.Y1, Y1, 1e-9);
    EXPECT_NEAR(s.X2, X2, 1e-9);
    EXPECT_NEAR(s.Y2, Y2, 1e-9);
}

TEST_F(NetworkDiagramTest, PointTableHoldsKnownPointsThenStationsInTheOrderFirstOccupied)
{
    // Names are padded with blanks on either side in the input and must match without them. "  P1
    // " and the later "P1" are therefore one point, which keeps 1050, 2050 from its first record
    // and not 9, 9 from the last.
    writeKnownPoints({{"Ａ１        ", 1000, 2000}, {"B2", 1100, 2100}});
    // The known point B2 occupied with other coordinates stays one point, with its known
    // ones; Q is only ever sighted and gets no point; the excluded record counts.
    writeSights({{"  P1      ", 1050, 2050, "Ａ１"},
                 {"B2", 1, 1, "P1"},
                 {"P2", 1070, 2070, "Q"},
                 {"P1", 9, 9, "B2"}});
    const auto n = net::readNetwork(site());
    EXPECT_EQ(names(n), (std::vector<std::string>{"Ａ１*", "B2*", "P1", "P2"}));
    EXPECT_DOUBLE_EQ(n.points[1].X, 1100);
    EXPECT_DOUBLE_EQ(n.points[2].X, 1050);
    EXPECT_DOUBLE_EQ(n.points[2].Y, 2050);
}

// The diagram draws at most a hundred known points: a hundred are read, a hundred and first
// is refused saying the limit.
TEST_F(NetworkDiagramTest, AHundredKnownPointsAreReadAndAHundredAndFirstIsRefusedSayingTheLimit)
{
    std::vector<KnownPoint> known;
    for (int n = 1; n <= 100; ++n)
        known.push_back({"K" + std::to_string(n), 1000.0 + n, 2000});
    writeKnownPoints(known);
    // Checks the accepted side of the limit; K101 is then added to the same list and the file
    // rewritten.
    EXPECT_EQ(net::readNetwork(site()).points.size(), 100u);
    known.push_back({"K101", 1101, 2000});
    writeKnownPoints(known);
    // readNetwork throws, while LoadNetwork turns the error into a box. The exception is caught by
    // hand because both its number and its text are checked; ADD_FAILURE is reached only if
    // nothing was thrown.
    try {
        net::readNetwork(site());
        ADD_FAILURE() << "a hundred and first known point was read";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
        EXPECT_EQ(e.description(), "T_KititenData.dat の既知点は 100 点までです。");
    }
}

TEST_F(NetworkDiagramTest, SightLineTableKeepsOneLinePerPairExceptBetweenKnownPoints)
{
    writeKnownPoints({{"A", 0, 0}, {"B", 0, 100}});
    writeSights({{"A", 0, 0, "B"},
                 {"A", 0, 0, "P"},
                 {"A", 0, 0, "B"},     // the same direction in a second set
                 {"P", 50, 50, "A"},   // the other way of a pair with a new point
                 {"B", 0, 100, "A"},   // both ways between known points: a line each
                 {"P", 50, 50, "R"},
                 {"R", 80, 20, "P"}});
    const auto n = net::readNetwork(site());
    // Seven records leave four lines, in the order first seen. The repeated A to B is dropped, and
    // so are P to A and R to P, because their pairs are already present and include a new point. B
    // to A stays because both ends are known. The last two fields are the kinds of the ends, "*"
    // for known and "$" for other points.
    EXPECT_EQ(n.lines, (std::vector<net::SightLine>{{"A", "B", "*", "*"},
                                                    {"A", "P", "*", "$"},
                                                    {"B", "A", "*", "*"},
                                                    {"P", "R", "$", "$"}}));
}

TEST_F(NetworkDiagramTest, WithoutObservationsTheKnownPointsStandAlone)
{
    writeKnownPoints({{"A", 0, 0}});
    // Missing observations are no error and give an empty line table, in contrast to a missing
    // known-point file.
    const auto n = net::readNetwork(site());
    EXPECT_EQ(names(n), std::vector<std::string>{"A*"});
    EXPECT_TRUE(n.lines.empty());
}

TEST_F(NetworkDiagramTest, AMissingKnownPointFileShowsTheErrorBoxAndLoadsNothing)
{
    writeSights({{"P", 0, 0, "Q"}});
    // Only the title and the answer are given, so the text of the box is not compared.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    // LoadNetwork shows the error and returns an empty network with AbortFlag set to 1. Callers
    // see no exception and have to look at the flag or the empty result.
    const auto n = net::LoadNetwork();
    EXPECT_TRUE(n.points.empty());
    EXPECT_TRUE(n.lines.empty());
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(NetworkDiagramTest, MoreThanAHundredKnownPointsStopTheLoad)
{
    std::vector<KnownPoint> many;
    // One point more than the limit; the result must be empty, not the first hundred.
    for (int i = 1; i <= 101; ++i)
        many.push_back({"K" + std::to_string(i), double(i), 0});
    writeKnownPoints(many);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    EXPECT_TRUE(net::LoadNetwork().points.empty());
}

TEST_F(NetworkDiagramTest, KnownPointsObservedBothWaysGetTwoStubsAndNoLine)
{
    writeKnownPoints({{"A", 0, 0}, {"B", 0, 100}});
    writeSights({{"A", 0, 0, "B"}, {"B", 0, 100, "A"}});
    const auto lines = drawLines();
    ASSERT_EQ(lines.size(), 2u);
    // 15 mm at 1/1000 from each centre, starting at the rim of the 4 mm mark.
    expectSegment(lines[0], 0, 2, 0, 15);
    // The stub of B runs back towards A, so its lengths are taken off: 100 - 2 = 98 and 100 - 15 =
    // 85.
    expectSegment(lines[1], 0, 98, 0, 85);
}

TEST_F(NetworkDiagramTest, ClippedLineStartsAtTheKnownMarkAndEndsAtTheNewMark)
{
    writeKnownPoints({{"A", 0, 0}});
    writeSights({{"A", 0, 0, "P"}, {"P", 100, 0, "A"}});
    const auto lines = drawLines();
    ASSERT_EQ(lines.size(), 1u);
    // The known mark has a radius of 2 mm and the new mark one of 0.75 mm, so the line runs from 0
    // + 2 to 100 - 0.75 = 99.25. The two directions between A and P give this single line.
    expectSegment(lines[0], 2, 0, 99.25, 0);
    // The header row of the polyline comes first in the list, with the layer in field 4, where
    // polylines() looks for it.
    EXPECT_EQ(listRows()[0], (std::vector<std::string>{"P", "0.05", "0", "0", "S-SUV-BMK 視通線", ""}));
}

TEST_F(NetworkDiagramTest, SettingsChangeStubLengthsAndClipping)
{
    writeKnownPoints({{"A", 0, 0}, {"B", 0, 100}});
    // Only A sights B, which gives one stub and no full line, while P and Q give one full line.
    // Each case therefore expects two segments.
    writeSights({{"A", 0, 0, "B"}, {"P", 100, 0, "Q"}, {"Q", 100, 60, "P"}});
    auto& d = site::gs().Drawing;
    struct Case {
        int16_t clip, stub, scale;
        std::vector<std::array<double, 4>> expected;
    };
    // Lengths on paper scale with the denominator. In the last case, at 1/500, the 20 mm stub is
    // 10 m, the 2 mm rim is 1 m and the 0.75 mm rim is 0.375 m, so the line ends at 60 - 0.375 =
    // 59.625. With clipping off, both segments start at the centres.
    const std::vector<Case> cases = {
        {1, 15, 1000, {{0, 2, 0, 15}, {100, 0.75, 100, 59.25}}},
        {0, 15, 1000, {{0, 0, 0, 15}, {100, 0, 100, 60}}},
        {1, 20, 500, {{0, 1, 0, 10}, {100, 0.375, 100, 59.625}}},
    };
    for (const auto& c : cases) {
        // Packs the three settings into one number that differs for each case, such as 116000 for
        // the first and 120500 for the last.
        SCOPED_TRACE(c.clip * 100000 + c.stub * 1000 + c.scale);
        // The list is removed first, so that each case reads back only its own lines.
        text::removeFile(dxf::bas_DXFmk1::listPath());
        d.Line.Clip = c.clip;
        d.Line.BackSightLength = c.stub;
        d.ScaleDenominator = c.scale;
        const auto lines = drawLines();
        ASSERT_EQ(lines.size(), c.expected.size());
        for (size_t i = 0; i < lines.size(); ++i)
            expectSegment(lines[i], c.expected[i][0], c.expected[i][1], c.expected[i][2], c.expected[i][3]);
    }
}

TEST_F(NetworkDiagramTest, ALineToAPointWithoutCoordinatesIsNotDrawnButReported)
{
    writeKnownPoints({{"A", 0, 0}});
    writeSights({{"A", 0, 0, "Z"}, {"A", 0, 0, "P"}, {"P", 30, 40, "A"}});
    std::vector<net::SightLine> skipped;
    const auto lines = drawLines(&skipped);
    ASSERT_EQ(lines.size(), 1u);
    // A to P is 50 long with direction 0.6, 0.8. Taking 2 off at A and 0.75 off at P gives 1.2,
    // 1.6 to 29.55, 39.4, which shows that clipping follows the line and not the axes.
    expectSegment(lines[0], 2 * 0.6, 2 * 0.8, 30 - 0.75 * 0.6, 40 - 0.75 * 0.8);
    // Z is sighted but never occupied, so it has no coordinates. Its line comes back to the caller
    // and does not stop the line to P from being drawn.
    EXPECT_EQ(skipped, (std::vector<net::SightLine>{{"A", "Z", "*", "$"}}));
}

TEST_F(NetworkDiagramTest, MarksThatOverlapLeaveNoLineBetweenThem)
{
    writeKnownPoints({{"A", 0, 0}});
    writeSights({{"A", 0, 0, "P"}, {"P", 2.5, 0, "N"}, {"N", 10, 0, "P"}});
    const auto lines = drawLines();
    ASSERT_EQ(lines.size(), 1u);   // A to P (2.5 m) lies inside the marks at 1/1000
    // The two rims of A and P need 2 + 0.75 = 2.75 m but the points are 2.5 m apart. P to N is
    // clipped by 0.75 at both ends: 2.5 + 0.75 = 3.25 and 10 - 0.75 = 9.25.
    expectSegment(lines[0], 3.25, 0, 9.25, 0);
}

TEST_F(NetworkDiagramTest, SightLineSwitchOffDrawsNeitherLinesNorSheetItems)
{
    writeKnownPoints({{"A", 0, 0}});
    writeSights({{"A", 0, 0, "P"}, {"P", 100, 0, "A"}});
    site::gs().Drawing.Line.DrawFlag = 0;
    const auto n = net::readNetwork(site());
    net::WriteSightLines(n.points, n.lines);
    net::WriteSheetItems(-100, 200, -90, -50, 190, 50, {"令和 6 年", "3級基準点", "北町", "北町", "測量"});
    // With the switch off the list file is not even created, so code that follows must cope with
    // its absence.
    EXPECT_FALSE(exists("dxfmk1.csv"));
}

// The sheet of an A4 portrait sheet at 1/1000 centred on (0, 0), margins 20, 10, 10, 10.
class SheetItemsTest : public NetworkDiagramTest {
protected:
    // An A4 portrait sheet is 210 by 297 mm, so its edges lie at 105 and 148.5 from the centre.
    // The inner frame follows from the margins: -105 + 20 = -85 on the left, 105 - 10 = 95 on the
    // right, and 138.5 at top and bottom.
    static constexpr double B = -148.5, T = 148.5, b = -138.5, t = 138.5, left = -85, right = 95;
    void write(const net::SheetTexts& texts = {"令和 6 年", "3級基準点", "北町地区", "北町", "測量株式会社"})
    {
        net::WriteSheetItems(B, T, b, left, t, right, texts);
    }
};

TEST_F(SheetItemsTest, CompactLayoutPlacesTheTableOnTheInnerFrame)
{
    write();
    // The layout is centred on the inner frame, (-85 + 95) / 2 = 5, and not on the sheet, because
    // the left margin is wider.
    const double c = 5;
    const auto rules = polylines("S-SUV-TTL 諸元表");
    ASSERT_EQ(rules.size(), 6u);
    // The outline is a closed polyline whose fifth vertex repeats the first. The table is 140 wide
    // and 20 high, and starts 10 above the inner frame.
    const std::vector<std::pair<double, double>> outer = {
        {b + 10, c - 82}, {b + 30, c - 82}, {b + 30, c + 58}, {b + 10, c + 58}, {b + 10, c - 82}};
    ASSERT_EQ(rules[0].size(), outer.size());
    for (size_t i = 0; i < outer.size(); ++i) {
        EXPECT_NEAR(rules[0][i].first, outer[i].first, 1e-9);
        EXPECT_NEAR(rules[0][i].second, outer[i].second, 1e-9);
    }
    // Rule 1 halves the height of the table; rules 2 to 5 are the column lines and reach its top
    // edge.
    EXPECT_NEAR(rules[1][0].first, b + 20, 1e-9);
    const double columns[] = {c - 62, c - 42, c - 22, c + 18};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rules[2 + i][0].second, columns[i], 1e-9);
        EXPECT_NEAR(rules[2 + i][1].first, b + 30, 1e-9);
    }
    struct Expected {
        const char* text;
        const char* layer;
        const char* height;
        double X, Y;
    };
    // Texts placed from T upwards or from B downwards lie outside the paper edges. The others are
    // placed from the inner frame or from its centre.
    const Expected expected[] = {
        {"作 業 年 度", "S-SUV-HTXT 諸元表", "0.003", b + 23.5, c - 79.5},
        {"令和 6 年", "S-SUV-HTXT 諸元表", "0.003", b + 13.5, c - 80},
        {"3級基準点", "S-SUV-HTXT 諸元表", "0.003", b + 13.5, c - 58.5},
        {"北町", "S-SUV-HTXT 諸元表", "0.003", b + 13.5, c - 20},
        {"（世界測地系）", "S-SUV-HTXT 諸元表", "0.003", b + 31, c - 82},
        {"既　知　点", "S-SUV-HTXT 凡例", "0.0025", b + 20.75, c + 70},
        {"基　準　点　網　図", "S-SUV-HTXT タイトル", "0.005", t - 15, c - 35},
        {"S=1:1000", "S-SUV-HTXT 縮尺", "0.003", t - 15, c + 15},
        {"北町地区", "S-SUV-HTXT 地区", "0.0035", t - 25, c - 5.6},
        {"平　　　均　　　図", "S-SUV-HTXT タイトル", "0.005", T + 20, c - 35},
        {"観　　　測　　　図", "S-SUV-HTXT タイトル", "0.005", T + 10, c - 35},
        {"承 諾 す る 。", "S-SUV-HTXT 承認", "0.003", B - 10, c},
        {"監 督 員　　　　　印", "S-SUV-HTXT 承認", "0.003", B - 14, c},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        const auto found = textOf(e.text);
        // textOf returns an empty optional when the text is absent, so the test stops here before
        // using it.
        ASSERT_TRUE(found);
        EXPECT_EQ(found->layer, e.layer);
        EXPECT_EQ(found->height, e.height);
        EXPECT_NEAR(found->X, e.X, 1e-9);
        EXPECT_NEAR(found->Y, e.Y, 1e-9);
    }
    // In the drawing the ideographic space of the titles is two blanks, which the CAD
    // programs' Japanese stroke fonts draw as a gap rather than a mark.
    const auto rows = listRows();
    dxf::bas_DXFmk1::Progress none;
    std::vector<std::string> drawn;
    const auto entities = dxf::bas_DXFmk1::entityLines(dxf::bas_DXFmk1::readList(dxf::bas_DXFmk1::listPath()), none);
    // The entity lines alternate between a DXF group code and its value, hence the step of two.
    // Group code 1 carries the string of a text.
    for (size_t i = 0; i + 1 < entities.size(); i += 2)
        if (entities[i] == "  1") {
            EXPECT_EQ(entities[i + 1].find("　"), std::string::npos) << entities[i + 1];
            drawn.push_back(entities[i + 1]);
        }
    for (const char* title : {"既  知  点", "基  準  点  網  図", "平      均      図", "観      測      図",
                              "監 督 員          印"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), title), drawn.end()) << title;
    // The legend: both circles of each mark, the inner one first.
    std::vector<std::string> circles;
    // A circle takes two rows: the header with radius and layer, then the centre with Y before X.
    // The centres are at Y 5 + 65 = 70 and at X -138.5 + 22 and -138.5 + 15. The outer radii 2 and
    // 0.75 are those at which sight lines are clipped.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i][0] == "C")
            circles.push_back(rows[i][1] + "|" + rows[i][4] + "|" + rows[i + 1][0] + "," + rows[i + 1][1]);
    EXPECT_EQ(circles, (std::vector<std::string>{"0.05|S-SUV-SRVR マーク１|70,-116.5", "2|S-SUV-SRVR マーク１|70,-116.5",
                                                 "0.05|S-SUV-SRVR マーク２|70,-123.5",
                                                 "0.75|S-SUV-SRVR マーク２|70,-123.5"}));
}

TEST_F(SheetItemsTest, EveryOtherPaperTakesTheLargeLayout)
{
    for (const char* paper : {"A1横", "指定ｻｲｽﾞ", "B4"}) {
        SCOPED_TRACE(paper);
        text::removeFile(dxf::bas_DXFmk1::listPath());
        site::gs().Drawing.Paper.PaperName = paper;
        write();
        const auto rules = polylines("S-SUV-TTL 諸元表");
        ASSERT_EQ(rules.size(), 6u);
        EXPECT_NEAR(rules[0][0].first, b + 15, 1e-9);
        EXPECT_NEAR(rules[0][0].second, 5 - 105, 1e-9);
        EXPECT_EQ(textOf("作 業 年 度").value().height, "0.0045");
        // The district name is moved left by 2.1 for each of its four characters, where the
        // compact layout uses 1.4 and so gets 5.6.
        EXPECT_NEAR(textOf("北町地区").value().Y, 5 - 2.1 * 4, 1e-9);
    }
}

TEST_F(SheetItemsTest, ZoneAndBodiesTakeTheirPlacesByLength)
{
    struct Case {
        int zone;
        std::string zoneText;
        double zoneY;
    };
    // The zone number is padded to two places, so 9 is looked up as " 9" with its leading blank.
    for (const auto& c : {Case{9, " 9", -33.2}, Case{10, "10", -34.4}}) {
        text::removeFile(dxf::bas_DXFmk1::listPath());
        // The zone is taken from the global area number and not from the texts passed to write().
        site::gs().AreaNo = int16_t(c.zone);
        write({"令和 6 年", "", "", "北海道開発局札幌開発建設部", "株式会社北町測量設計事務所測量部第二課"});
        const auto zone = textOf(c.zoneText);
        ASSERT_TRUE(zone) << c.zone;
        EXPECT_NEAR(zone->Y, 5 + c.zoneY, 1e-9);
    }
    // Ten to eighteen characters: two lines of nine; beyond eighteen the rest is dropped.
    const auto first = textOf("北海道開発局札幌開");
    const auto second = textOf("発建設部");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->X, b + 15.7, 1e-9);
    EXPECT_NEAR(second->X, b + 11.3, 1e-9);
    ASSERT_TRUE(textOf("株式会社北町測量設"));
    ASSERT_TRUE(textOf("計事務所測量部第二"));
    EXPECT_NEAR(textOf("計事務所測量部第二").value().Y, 5 + 20, 1e-9);
}

TEST_F(SheetItemsTest, ACommaTypedIntoATextStaysInItsField)
{
    write({"令和 6 年", "3級基準点", "北町,南町", "北町", "測量"});
    // The list separates its fields by commas, so a typed comma would shift the fields after it.
    // It is stored as a full-width comma, and the list must still convert to entities without an
    // error.
    ASSERT_TRUE(textOf("北町，南町"));
    dxf::bas_DXFmk1::Progress none;
    EXPECT_NO_THROW(dxf::bas_DXFmk1::entityLines(dxf::bas_DXFmk1::readList(dxf::bas_DXFmk1::listPath()), none));
}

TEST(TextCharacters, CountsAndCutsWholeCharacters)
{
    // Characters are counted and not bytes, so a kanji, a Latin letter and a half-width kana are
    // one each. Positions start at 1: three characters from position 3 give "abｱ", and a start
    // beyond the end gives an empty string.
    EXPECT_EQ(net::characterCount("北町ab"), 4);
    EXPECT_EQ(net::characters("北町abｱ測量", 3, 3), "abｱ");
    EXPECT_EQ(net::characters("北町", 3, 9), "");
}

}  // namespace
}  // namespace zv::control::forms
