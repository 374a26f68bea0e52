// The longitudinal drawing program on a site: its settings files, the intermediate SIMA
// file made from the longitudinal results, the sheets with their band table, datum,
// height scale, ground line, band values and curve band, and the drawing run with its
// refusals, each drawing read back by the audit's outside DXF reader.
#include "bas_Profdrafter.h"
#include "corridor/forms/frmGR_Oudan.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "DxfAudit.h"
#include "FaultInjection.h"
#include "frmProfdrafter.h"
#include "HostileFiles.h"
#include "ProfdrafterFrame.h"
#include "ProfdrafterRun.h"
#include "ProfdrafterWindows.h"
#include "ProfileDrawing.h"
#include "ProfileSimaFile.h"
#include "route/AxialineResults.h"
#include "route/CurveBandFile.h"
#include "route/ProfileFiles.h"
#include "SectionDrafterSite.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/testing/TypedSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::profdrafter {
namespace {

namespace fs = std::filesystem;
namespace set = bas_Profdrafter;
using Lines = std::vector<std::string>;
using ui::Answer;

// ---- reading the primitive list back ----

struct Text {
    std::string text;
    double height = 0;
    std::string angle;
    std::string layer;
    double across = 0, up = 0;
};
struct Polyline {
    std::string layer;
    std::vector<std::pair<double, double>> vertices;
};
struct Drawing {
    std::vector<Text> texts;
    std::vector<Polyline> polylines;

    std::vector<Text> textsOn(const std::string& layer, double across) const
    {
        std::vector<Text> out;
        for (const auto& t : texts)
            if (t.layer == layer && std::fabs(t.across - across) < 1e-9)
                out.push_back(t);
        return out;
    }
    std::vector<Polyline> on(const std::string& layer) const
    {
        std::vector<Polyline> out;
        for (const auto& p : polylines)
            if (p.layer == layer)
                out.push_back(p);
        return out;
    }
    const Text* find(const std::string& text) const
    {
        for (const auto& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
};

Drawing parse(const Lines& lines)
{
    Drawing d;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto items = text::lineItems(lines[k]);
        if (items[0] == "P") {
            d.polylines.push_back({items[4], {}});
        } else if (items[0] == "M") {
            const auto at = text::lineItems(lines[++k]);
            d.texts.push_back({items[1], text::Val(items[2]), items[3], items[4], text::Val(at[0]), text::Val(at[1])});
        } else if (!d.polylines.empty() && items[0] != "L") {
            d.polylines.back().vertices.emplace_back(text::Val(items[0]), text::Val(items[1]));
        }
    }
    return d;
}

std::vector<std::string> textsOf(const std::vector<Text>& texts)
{
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back(t.text);
    return out;
}

// Default layout on the default A1 sheet: band body from across 55, titles from 38,
// lowest band at up 35, bands 18 high 2 apart, chainage zero of a sheet at across 75.
constexpr double BandLeft = 55, TitleLeft = 38, Base = 35, E0 = 75;

std::vector<ProfileRow> stationsEvery(double step, double last, double ground = 10)
{
    std::vector<ProfileRow> rows;
    for (int k = 0; k * step <= last + 1e-9; ++k)
        rows.push_back({"NO." + std::to_string(k), k * step, ground, 1});
    return rows;
}

DrawingInput inputFor(const std::vector<ProfileRow>& rows, const set::Settings& s = set::Settings{})
{
    DrawingInput in;
    in.settings = s;
    in.highestGround = -10000;
    in.smallestChainage = 1000000;
    double largest = -1000000;
    for (const auto& r : rows) {
        in.highestGround = std::max(in.highestGround, r.ground);
        in.smallestChainage = std::min(in.smallestChainage, r.td);
        largest = std::max(largest, r.td);
    }
    in.totalRange = largest - in.smallestChainage;
    return in;
}

Drawing draw(const std::vector<ProfileRow>& rows, const DrawingInput& in) { return parse(drawingLines(rows, in)); }

// ---- sheet furniture ----

TEST(ProfileDatumTest, DefaultDatumIsTheLowestGroundRoundedDownToTens)
{
    const std::pair<double, int> cases[] = {{123.45, 120}, {-3.2, -10}, {0, 0}, {9.99, 0}, {-10, -10}, {10000, 10000}};
    for (const auto& [ground, datum] : cases)
        EXPECT_EQ(set::DatumBelow(ground), datum) << ground;
    EXPECT_THROW(set::DatumBelow(400000), text::RuntimeError);
}

TEST(ProfileHeightScaleTest, TicksRunFromAboveTheDatumToAboveTheHighestGround)
{
    struct Case {
        int datum;
        double highest;
        std::vector<std::string> labels;
    } cases[] = {{33, 61.2, {"40", "50", "60", "70"}},
                 {-5, 3, {"0", "10"}},
                 {40, 40, {"50"}},
                 {120, 135.5, {"130", "140"}}};
    const auto rows = stationsEvery(20, 40);
    for (const auto& c : cases) {
        set::Settings s;
        s.LayoutSettings[set::Datum] = static_cast<int16_t>(c.datum);
        auto in = inputFor(rows, s);
        in.highestGround = c.highest;
        const Drawing d = draw(rows, in);
        const auto labels = d.textsOn(TextLayer, BandLeft - 14);
        EXPECT_EQ(textsOf(labels), c.labels) << c.datum;
        // The datum line of ten bands lies at 235; the first tick is the first ten above
        // the datum rounded down to ten, at 1/200 5 mm a metre above the line.
        const double firstUp = 235 + (std::stoi(c.labels[0]) - c.datum) * 5.0;
        ASSERT_FALSE(labels.empty());
        EXPECT_DOUBLE_EQ(labels[0].up, firstUp + 1) << c.datum;
        const Text* dl = d.find("DL=" + std::to_string(c.datum));
        ASSERT_NE(dl, nullptr);
        EXPECT_DOUBLE_EQ(dl->up, 236);
    }
    // A datum far below the ground draws no more than 100 ticks.
    set::Settings s;
    s.LayoutSettings[set::Datum] = -5000;
    const Drawing far = draw(rows, inputFor(rows, s));
    EXPECT_EQ(far.textsOn(TextLayer, BandLeft - 14).size(), 100u);
}

TEST(ProfileBandTest, SwitchedOffBandLeavesNoGapAndTheDatumMovesDown)
{
    const auto rows = stationsEvery(20, 40);
    set::Settings s;
    Drawing all = draw(rows, inputFor(rows, s));
    EXPECT_EQ(all.on(DatumLayer)[0].vertices[0].second, 235);
    s.BandTable[0].on = 0;
    s.BandTable[4].on = 0;
    const Drawing d = draw(rows, inputFor(rows, s));
    // Title boxes and band bodies: eight each, stacked from the lowest band without a gap.
    std::vector<double> bottoms;
    for (const auto& p : d.on(BandLayer))
        if (p.vertices.size() == 5 && p.vertices[0].first == BandLeft)
            bottoms.push_back(p.vertices[0].second);
    EXPECT_EQ(bottoms, (std::vector<double>{35, 55, 75, 95, 115, 135, 155, 175}));
    EXPECT_EQ(d.on(DatumLayer)[0].vertices, (std::vector<std::pair<double, double>>{{25, 195}, {725, 195}}));
    // The lowest band now holds entry 1's title, 片勾配摺付図, six characters in two columns of three.
    const Text* first = d.find("片");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->up, Base + 2.25);
}

// The band count of a layout file is one of the ten entries or none: ten draw, eleven or a
// negative count stop the drawing saying the counts there are.
TEST(ProfileBandTest, ABandCountPastTheEntriesStopsTheDrawingSayingTheLimit)
{
    const auto rows = stationsEvery(20, 40);
    for (const int count : {0, 10, 11, -1}) {
        SCOPED_TRACE(count);
        set::Settings s;
        s.LayoutSettings[set::BandCount] = static_cast<int16_t>(count);
        if (count >= 0 && count <= set::BandEntries) {
            EXPECT_NO_THROW(draw(rows, inputFor(rows, s)));
            continue;
        }
        try {
            draw(rows, inputFor(rows, s));
            ADD_FAILURE() << "drawn";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Subscript);
            EXPECT_EQ(e.description(), "帯の数は 0 から 10 までです。（帯数 " + std::to_string(count) + "）");
        }
    }
}

TEST(ProfileBandTest, TitlesSplitIntoTwoLinesAndTooLongATitleStopsTheDrawing)
{
    const auto rows = stationsEvery(20, 40);
    set::Settings s;
    s.BandTable[9].title = "縦横の傾斜";   // five characters: 2 + 3
    // Upward text in a box 18 high and 15 wide at text height 3: columns 3 apart from
    // the box edge, characters 2.25 apart along the column.
    const double bottom = Base + 9 * 20;
    struct Expected {
        const char* ch;
        double across, up;
    } upward[] = {{"縦", TitleLeft + 6, bottom + 2.25},  {"横", TitleLeft + 6, bottom + 7.5},
                  {"の", TitleLeft + 12, bottom + 2.25}, {"傾", TitleLeft + 12, bottom + 7.5},
                  {"斜", TitleLeft + 12, bottom + 12.75}};
    Drawing d = draw(rows, inputFor(rows, s));
    for (const auto& e : upward) {
        const Text* t = d.find(e.ch);
        ASSERT_NE(t, nullptr) << e.ch;
        EXPECT_EQ(std::make_tuple(t->across, t->up, t->angle), std::make_tuple(e.across, e.up, std::string("90"))) << e.ch;
    }
    // Written across: rows under the box top, characters along the box width.
    s.TitleOrientation = 1;
    d = draw(rows, inputFor(rows, s));
    const Text* second = d.find("横");
    ASSERT_NE(second, nullptr);
    // along 15: p = (15 - 9) / 4 = 1.5; across 18: s = (18 - 6) / 3 = 4
    EXPECT_EQ(std::make_tuple(second->across, second->up, second->angle),
              std::make_tuple(TitleLeft + 2 * 1.5 + 3, bottom + 18 - 7, std::string("0")));

    s.BandTable[9].title = "縦横の傾斜の大きさ";   // nine characters
    try {
        drawingLines(rows, inputFor(rows, s));
        ADD_FAILURE() << "a nine-character title was drawn";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find("縦横の傾斜の大きさ"), std::string::npos) << e.description();
    }
    s.BandTable[9].on = 0;
    EXPECT_NO_THROW(drawingLines(rows, inputFor(rows, s)));
}

// ---- sheets ----

TEST(ProfileSheetTest, SheetCountIsWholeBandLengthsAndOneMoreForARemainder)
{
    const std::pair<double, int> cases[] = {{1340, 2}, {1341, 3}, {670, 1}, {669.4, 1}, {0, 0}, {2000, 3}};
    for (const auto& [length, sheets] : cases)
        EXPECT_EQ(sheetCount(length, 670), sheets) << length;
    EXPECT_THROW(sheetCount(100, 0), text::RuntimeError);
}

TEST(ProfileSheetTest, LongRouteGoesOnUntilItsLastStationIsDrawn)
{
    // 2000 m at 1/1000 counts three sheets of 670 mm, but a sheet takes only 650 m of
    // stations and the next restarts at the last one drawn: 0-650, 650-1300, 1300-1950,
    // and a fourth for 2000.
    const auto rows = stationsEvery(50, 2000);
    const Drawing d = draw(rows, inputFor(rows));
    std::vector<std::pair<double, double>> datumLabels;
    for (const auto& t : d.texts)
        if (t.text.rfind("DL=", 0) == 0)
            datumLabels.emplace_back(t.across, t.up);
    EXPECT_EQ(datumLabels.size(), 4u);
    // The last station's name stands on the last sheet; the sheet boundary stations twice.
    auto count = [&](const std::string& n) {
        return std::count_if(d.texts.begin(), d.texts.end(), [&](const Text& t) { return t.text == n; });
    };
    EXPECT_EQ(count("NO.40"), 1);
    EXPECT_EQ(count("NO.13"), 2);
    EXPECT_EQ(count("NO.39"), 2);
    // The boundary station opens the next sheet with its distance from the station before.
    EXPECT_EQ(textsOf(d.textsOn(TextLayer, 861 + E0 + 1.25)), (Lines{"NO.13", "50.000", "650.000", "10.00"}));
    const Text* last = d.find("NO.40");
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->across, 3 * (841 + 20) + E0 + 50 + 1.25);
}

TEST(ProfileSheetTest, SixthSheetStartsTheNextRow)
{
    const auto rows = stationsEvery(50, 3500);
    const Drawing d = draw(rows, inputFor(rows));
    std::vector<std::pair<double, double>> at;
    for (const auto& t : d.texts)
        if (t.text.rfind("DL=", 0) == 0)
            at.emplace_back(t.across, t.up);
    const std::vector<std::pair<double, double>> expected = {
        {32, 236}, {32 + 861, 236}, {32 + 2 * 861, 236}, {32 + 3 * 861, 236}, {32 + 4 * 861, 236}, {32, 236 + 614}};
    EXPECT_EQ(at, expected);
}

TEST(ProfileSheetTest, StationTooFarFromTheLastForABandIsRefusedByName)
{
    std::vector<ProfileRow> rows = {{"NO.0", 0, 10, 1}, {"NO.1", 20, 10, 1}, {"NO.2", 900, 10, 1}};
    try {
        drawingLines(rows, inputFor(rows));
        ADD_FAILURE() << "a station beyond any sheet was left out";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find("NO.2"), std::string::npos) << e.description();
    }
}

// ---- ground line, ordinates and band values ----

TEST(ProfileGroundTest, GroundPointAddsAVertexButNoOrdinate)
{
    std::vector<ProfileRow> rows = {{"NO.0", 0, 10, 1}, {"", 10, 12, 2}, {"NO.1", 20, 11, 1}};
    set::Settings s;
    s.LayoutSettings[set::Datum] = 0;
    const Drawing d = draw(rows, inputFor(rows, s));
    // 1/200: a metre is 5 mm above the datum line at 235.
    const auto ground = d.on(GroundLayer);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0].vertices, (std::vector<std::pair<double, double>>{{75, 285}, {85, 295}, {95, 290}}));
    std::vector<double> ordinates;
    for (const auto& p : d.on(BandLayer))
        if (p.vertices.size() == 2 && p.vertices[0].second == 235 && p.vertices[0].first == p.vertices[1].first)
            ordinates.push_back(p.vertices[0].first);
    EXPECT_EQ(ordinates, (std::vector<double>{75, 95}));
    // Nine gap ticks a station, none under the datum line.
    const auto ticks = std::count_if(d.polylines.begin(), d.polylines.end(), [](const Polyline& p) {
        return p.layer == BandLayer && p.vertices.size() == 2 && p.vertices[1].second - p.vertices[0].second == 2;
    });
    EXPECT_EQ(ticks, 18);
    // Station values: names, distances from the station before, chainages, heights.
    EXPECT_EQ(textsOf(d.textsOn(TextLayer, 76.25)), (Lines{"NO.0", "0.000", "0.000", "10.00"}));
    EXPECT_EQ(textsOf(d.textsOn(TextLayer, 96.25)), (Lines{"NO.1", "20.000", "20.000", "11.00"}));
}

TEST(ProfileValuesTest, DigitShiftLinesUpTheDecimalPoints)
{
    const std::pair<double, int> cases[] = {{5.12, 3}, {123.45, 1}, {-3.2, 2}, {1000, 0}, {999.9, 1}, {10, 2},
                                            {0, 3},    {-10, 2},    {-11, 1},  {-100, 1}, {-101, 0},
                                            // chainages of a route longer than 32.767 km
                                            {32767.5, 0}, {40000, 0}, {-40000, 0}};
    for (const auto& [value, steps] : cases)
        EXPECT_DOUBLE_EQ(DigitShift(value, 2.5), steps * 2.5 * 0.75) << value;
}

TEST(ProfileValuesTest, CrowdedValuesKeepOneTextHeightAndAHalfApart)
{
    const auto rows = stationsEvery(10, 30);
    for (auto [scale, step] : {std::pair{1000, 10.0}, std::pair{5000, 3.0}}) {
        set::Settings s;
        s.HorizontalScale = static_cast<int16_t>(scale);
        const Drawing d = draw(rows, inputFor(rows, s));
        std::vector<double> names;
        for (const auto& t : d.texts)
            if (t.text.rfind("NO.", 0) == 0)
                names.push_back(t.across);
        ASSERT_EQ(names.size(), 4u) << scale;
        for (size_t k = 1; k < names.size(); ++k)
            EXPECT_DOUBLE_EQ(names[k] - names[k - 1], step) << scale;
    }
}

// ---- curve band ----

class ProfileCurveTest : public ::testing::Test {
protected:
    void writeCentreline(const std::vector<std::tuple<int, double, double>>& points)
    {
        std::vector<route::AxialineRecord> records;
        for (const auto& [code, td, r] : points) {
            route::AxialineRecord rec;
            rec.Code = static_cast<int16_t>(code);
            rec.TD = td;
            rec.R = r;
            records.push_back(rec);
        }
        route::writeAxialineRecords(temp_.path(), records);
    }
    void writeBand(const Lines& lines) { text::atomicWriteLines(temp_.path() / route::kCurveBandFile, lines); }
    DrawingInput input(const std::vector<ProfileRow>& rows)
    {
        auto in = inputFor(rows);
        in.curveBand = true;
        in.siteFolder = temp_.path();
        return in;
    }
    testing_support::TempFolder temp_;
};

TEST_F(ProfileCurveTest, RightHandCircularCurveStepsUpBetweenBcAndEc)
{
    writeCentreline({{0, 0, 0}, {5, 0, 0}, {1, 20, 0}, {11, 120, 200}, {13, 180, 200}, {9, 300, 0}});
    writeBand({"1,\"IP.1\",150,\"IA=30- 0- 0\",200,104.72,53.59,7.055"});
    const auto rows = stationsEvery(20, 300);
    const Drawing d = draw(rows, input(rows));
    // The curve band is entry 2, the third band: centre 84, right-hand line 92.
    const auto curve = d.on(CurveLayer);
    ASSERT_EQ(curve.size(), 1u);
    const std::vector<std::pair<double, double>> expected = {{75, 84},  {195, 84}, {195, 92},
                                                             {255, 92}, {255, 84}, {375, 84}};
    EXPECT_EQ(curve[0].vertices, expected);
    // Elements at chainage 150 (across 225), text height 2.3: pitch 5.075 under 92.
    const Text* r = d.find("R= 200.000");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->across, 225 - 7.5 * 2.3, 1e-9);
    EXPECT_NEAR(r->up, 92 - 2 * 5.075, 1e-9);
    EXPECT_NE(d.find("TL=  53.590"), nullptr);
    EXPECT_NE(d.find("IA=30- 0- 0"), nullptr);
}

TEST_F(ProfileCurveTest, SpiralsSlopeAndAnAnglePointSpikes)
{
    // Centre 84, right line 92, left line 76; a metre is a millimetre from across 75.
    using V = std::vector<std::pair<double, double>>;
    struct Case {
        std::vector<std::tuple<int, double, double>> points;
        V vertices;
    } cases[] = {
        // left-hand clothoid curve: KA-1, KE-1, KE-2, KA-2
        {{{5, 0, 0}, {14, 50, 0}, {15, 90, -150}, {16, 150, -150}, {18, 190, 0}, {9, 300, 0}},
         {{75, 84}, {125, 84}, {165, 76}, {225, 76}, {265, 84}, {375, 84}}},
        // right-hand angle point
        {{{5, 0, 0}, {19, 100, 1}, {9, 300, 0}}, {{75, 84}, {175, 84}, {175, 92}, {175, 84}, {375, 84}}},
    };
    writeBand({});
    const auto rows = stationsEvery(20, 300);
    for (const auto& c : cases) {
        writeCentreline(c.points);
        const auto curve = draw(rows, input(rows)).on(CurveLayer);
        ASSERT_EQ(curve.size(), 1u);
        EXPECT_EQ(curve[0].vertices, c.vertices);
    }
}

// A long winding route: 1200 angle points, more than a fixed table of 1000 would hold,
// each spikes the curve band.
TEST_F(ProfileCurveTest, EveryMainPointOfALongRouteIsDrawn)
{
    std::vector<std::tuple<int, double, double>> points{{5, 0, 0}};
    for (int k = 1; k <= 1200; ++k)
        points.emplace_back(19, k * 20.0 - 10, 1);
    points.emplace_back(9, 24020, 0);
    writeCentreline(points);
    writeBand({});
    const auto rows = stationsEvery(20, 24020);
    // A spike: up from the centre line and back at one chainage (the sheets of later rows
    // stand higher on the drawing).
    size_t spikes = 0;
    for (const auto& c : draw(rows, input(rows)).on(CurveLayer))
        for (size_t v = 1; v + 1 < c.vertices.size(); ++v)
            if (c.vertices[v - 1] == c.vertices[v + 1] && c.vertices[v].first == c.vertices[v - 1].first &&
                c.vertices[v].second == c.vertices[v - 1].second + 8)
                ++spikes;
    EXPECT_EQ(spikes, 1200u);
}

TEST_F(ProfileCurveTest, SheetStartingInsideACurveStartsOnTheCurveLine)
{
    // Left-hand curve from 600 to 800 over the boundary of the first sheet at 640.
    writeCentreline({{5, 0, 0}, {11, 600, -300}, {13, 800, -300}, {9, 1000, 0}});
    // An angle point at the first sheet's last station belongs to the second sheet.
    writeBand({"6,\"IP.2\",640,\"IA=10- 0- 0\",1"});
    const auto rows = stationsEvery(40, 1000);
    const Drawing d = draw(rows, input(rows));
    const auto curve = d.on(CurveLayer);
    ASSERT_EQ(curve.size(), 2u);
    // First sheet: to BC, down to the lower line 76, closed at its last station 640.
    EXPECT_EQ(curve[0].vertices.back(), std::make_pair(E0 + 640, 76.0));
    // Second sheet (across 861 further on): from its start on the lower line to EC at 800.
    EXPECT_EQ(curve[1].vertices.front(), std::make_pair(861 + E0, 76.0));
    EXPECT_EQ(curve[1].vertices[1], std::make_pair(861 + E0 + 160, 76.0));
    // A right-hand angle point is labelled from the band bottom up: name over angle.
    const auto angle = std::count_if(d.texts.begin(), d.texts.end(), [](const Text& t) { return t.text == "IA=10- 0- 0"; });
    EXPECT_EQ(angle, 1);
    const Text* ia = d.find("IA=10- 0- 0");
    const Text* name = d.find("IP.2");
    ASSERT_TRUE(ia && name);
    const double g = (18 - 4 * 2.3) / 6;
    EXPECT_NEAR(ia->across, 861 + E0 - 3.75 * 2.3, 1e-9);
    EXPECT_NEAR(ia->up, 75 + g, 1e-9);
    EXPECT_NEAR(name->up, 75 + 2 * g + 2.3, 1e-9);
}

// A straight that crosses a sheet edge stays on the centre line at both sides of the
// edge, whichever curves lie before and after it: sheets of 640 m (stations every 40 m)
// end at 640 and 1280, on the straights from EC 200 to BC 700 (a right-hand curve before,
// a left-hand one after) and from EC 900 to BC 1400 (a left-hand curve before, a
// right-hand one after).
TEST_F(ProfileCurveTest, AStraightAcrossASheetEdgeStaysOnTheCentreLine)
{
    writeCentreline({{5, 0, 0},
                     {11, 100, 200},
                     {13, 200, 200},
                     {11, 700, -300},
                     {13, 900, -300},
                     {11, 1400, 250},
                     {13, 1500, 250},
                     {9, 1600, 0}});
    writeBand({});
    const auto rows = stationsEvery(40, 1600);
    const auto curve = draw(rows, input(rows)).on(CurveLayer);
    ASSERT_EQ(curve.size(), 3u);
    // Centre 84; sheets 861 apart across, chainage 0 of each at its across 75.
    using P = std::pair<double, double>;
    EXPECT_EQ(curve[0].vertices.back(), P(E0 + 640, 84));
    EXPECT_EQ(curve[1].vertices.front(), P(861 + E0, 84));
    EXPECT_EQ(curve[1].vertices.back(), P(861 + E0 + 640, 84));
    EXPECT_EQ(curve[2].vertices.front(), P(2 * 861 + E0, 84));
    // Within the second sheet the left-hand curve steps down to 76 and back.
    const std::vector<P> second = {{861 + E0, 84},       {861 + E0 + 60, 84},  {861 + E0 + 60, 76},
                                   {861 + E0 + 260, 76}, {861 + E0 + 260, 84}, {861 + E0 + 640, 84}};
    EXPECT_EQ(curve[1].vertices, second);
    // A sheet edge inside a spiral still falls on its slope: KA 600 (centre), KE 680 (the
    // right-hand line 92) puts 640 half way, at 88.
    writeCentreline({{5, 0, 0}, {14, 600, 0}, {15, 680, 200}, {16, 760, 200}, {18, 840, 0}, {9, 1000, 0}});
    const auto rows2 = stationsEvery(40, 1000);
    const auto spiral = draw(rows2, input(rows2)).on(CurveLayer);
    ASSERT_EQ(spiral.size(), 2u);
    EXPECT_EQ(spiral[0].vertices.back(), P(E0 + 640, 88));
    EXPECT_EQ(spiral[1].vertices.front(), P(861 + E0, 88));
}

TEST_F(ProfileCurveTest, WithoutTheCurveFlagTheBandStaysEmpty)
{
    const auto rows = stationsEvery(20, 300);
    auto in = input(rows);
    in.curveBand = false;
    const Drawing d = draw(rows, in);
    EXPECT_TRUE(d.on(CurveLayer).empty());
    // With it but without the curve elements file the drawing is refused.
    writeCentreline({{5, 0, 0}, {9, 300, 0}});
    EXPECT_THROW(drawingLines(rows, input(rows)), text::RuntimeError);
}

// ---- the site's files ----

class ProfdrafterTest : public testing_support::SectionDrafterSiteTest {
protected:
    void resetSettings() override { set::settings() = set::Settings{}; }
    std::unique_ptr<corridor::forms::SectionDrafterFrame> makeProgramFrame() override { return makeFrame(); }

    struct Row {
        std::string name;
        std::optional<double> added, ground, pile;
    };
    // The results file the longitudinal survey writes.
    void writeResults(const std::vector<Row>& rows)
    {
        Lines lines = {"国道１号,"};
        for (const auto& r : rows)
            lines.push_back(route::kekkaSavRow(r.name, r.added, r.ground, r.pile));
        writeSite(route::kRoadprofileKekkaFile, lines);
    }
    void writeRoute(double step, double last, double lowest = 123.45)
    {
        std::vector<Row> rows;
        for (int k = 0; k * step <= last + 1e-9; ++k)
            rows.push_back({"NO." + std::to_string(k), k * step, lowest + (k % 3) * 1.5, 0.0});
        writeResults(rows);
    }

    ui::testing::ScopedDialogs dialogs_;

private:
    testing_support::TempFolder temp_;
};

TEST_F(ProfdrafterTest, IntermediateFileTakesNoZeroAndDropsEmptyRows)
{
    writeResults({{"NO.0", 0.0, 0.0, std::nullopt},
                  {"", 12.3456, 10.125, std::nullopt},
                  {"NO.1", 20.0, 10.2, 11.5},
                  {"NO.X", 0.0, 0.0, std::nullopt},
                  {"", std::nullopt, std::nullopt, std::nullopt},
                  {"NO.2", 40.0004, -3.255, 0.00001}});
    const RouteMeasures m = WriteProfileSima();
    const Lines expected = {
        "G00,02,北町地区,",
        "Z00,/ 縦断 /,",
        "H00,,国道１号,",
        "H01,NO.0           ,       0.000,     0.000,          ,1,",
        "H01,               ,      12.346,    10.130,          ,2,",
        "H01,NO.1           ,      20.000,    10.200,    11.500,1,",
        "H01,NO.2           ,      40.000,    -3.260,          ,1,",
        "H99,",
    };
    EXPECT_EQ(readSite(SimaFileName), expected);
    EXPECT_DOUBLE_EQ(m.lowestGround, -3.26);
    EXPECT_DOUBLE_EQ(m.highestGround, 10.2);
    EXPECT_DOUBLE_EQ(m.smallestChainage, 0);
    EXPECT_DOUBLE_EQ(m.largestChainage, 40);
    // Read back as the drawing reads it.
    const auto rows = readProfileRows(text::fromCp932(testing_support::fileBytes(site() / SimaFileName)));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].kind, 2);
    EXPECT_EQ(rows[1].name, "");
    EXPECT_EQ(rows[3].name, "NO.2");
    EXPECT_DOUBLE_EQ(rows[3].ground, -3.26);
}

// A route of more stations than a fixed table of 5000 would hold is read whole.
TEST_F(ProfdrafterTest, TheIntermediateFileOfAnyLengthIsReadWhole)
{
    writeRoute(5, 40000);
    WriteProfileSima();
    const auto rows = readProfileRows(text::fromCp932(testing_support::fileBytes(site() / SimaFileName)));
    ASSERT_EQ(rows.size(), 8001u);
    EXPECT_EQ(rows.back().name, "NO.8000");
    EXPECT_DOUBLE_EQ(rows.back().td, 40000);
}

TEST_F(ProfdrafterTest, NewSiteGivesTheDefaultsAndLoadingMakesNoFile)
{
    auto& s = set::settings();
    s.DefaultDatum = 120;
    set::LoadScaleSettings();
    set::LoadLayoutSettings();
    set::LoadBandSettings();
    set::LoadTextHeightSettings();
    EXPECT_EQ(s.VerticalScale, 200);
    EXPECT_EQ(s.HorizontalScale, 1000);
    EXPECT_EQ(set::layoutSummary(s), "帯数=10、DL=120、帯長=670、・・・");
    EXPECT_EQ(set::bandSummary(s), "拡　幅摺付図、片勾配摺付図、・・・");
    EXPECT_EQ(set::textHeightSummary(s), "縮尺=2.5、DL値=4、帯ﾀｲﾄﾙ=3、・・・");
    for (const char* f : {set::ScaleFile, set::LayoutFile, set::BandFile, set::TextHeightFile})
        EXPECT_FALSE(exists(f)) << f;
}

TEST_F(ProfdrafterTest, ShortOrDamagedSettingsFilesKeepTheDefaultsOfWhatIsMissing)
{
    auto& s = set::settings();
    s.DefaultDatum = 30;
    writeSite(set::LayoutFile, {" 10 ", " 50 ", " 45 "});
    writeSite(set::TextHeightFile, {" 3 ", "abc"});
    writeSite(set::BandFile, {" 1 ", "1,測点,0", "x,地盤高,y"});
    set::LoadLayoutSettings();
    set::LoadTextHeightSettings();
    set::LoadBandSettings();
    const std::array<int16_t, 10> layout{10, 50, 45, 15, 20, 18, 15, 2, 670, 20};
    EXPECT_EQ(s.LayoutSettings, layout);
    EXPECT_EQ(set::textHeightSummary(s), "縮尺=3、DL値=4、帯ﾀｲﾄﾙ=3、・・・");
    EXPECT_EQ(s.TitleOrientation, 1);
    EXPECT_EQ(s.BandTable[0].title, "測点");
    EXPECT_EQ(s.BandTable[1].title, "地盤高");
    EXPECT_EQ(s.BandTable[1].on, 1);
    EXPECT_EQ(s.BandTable[1].decimals, 0);
    EXPECT_EQ(s.BandTable[2].title, "曲線方向");
}

TEST_F(ProfdrafterTest, BandFileReadsBackWholeAlsoWithACommaInATitle)
{
    auto& s = set::settings();
    s.TitleOrientation = 1;
    s.UseCentreline = 1;
    s.BandTable[3] = {0, "測点,杭", 2};
    s.BandTable[4].title = "  点間";
    set::SaveBandSettings();
    const Lines lines = readSite(set::BandFile);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], " 1 ");
    EXPECT_EQ(lines[4], "0,測点,杭,2");
    EXPECT_EQ(lines[11], " 1 ");
    const auto saved = s;
    s = set::Settings{};
    set::LoadBandSettings();
    EXPECT_EQ(s.TitleOrientation, 1);
    EXPECT_EQ(s.UseCentreline, 1);
    for (int i = 0; i < set::BandEntries; ++i)
        EXPECT_EQ(std::tie(s.BandTable[i].on, s.BandTable[i].title, s.BandTable[i].decimals),
                  std::tie(saved.BandTable[i].on, saved.BandTable[i].title, saved.BandTable[i].decimals))
            << i;
}

TEST_F(ProfdrafterTest, ReadersReadOrRaiseOnDamagedFiles)
{
    using testing_support::expectTextReaderSound;
    writeRoute(20, 100);
    WriteProfileSima();
    const fs::path sima = site() / SimaFileName;
    const std::string good = testing_support::fileBytes(sima);
    expectTextReaderSound(sima, good, [&] {
        const auto rows = readProfileRows(text::fromCp932OrUtf8(text::readBytes(sima)));
        return std::to_string(rows.size()) + (rows.empty() ? "" : rows.back().name);
    });
    // Each H01 record from its own line, the block closed by H99: the account holds every
    // value read, so a row that borrowed from the next would show.
    testing_support::expectRowsRefusedNamingTheLine(sima, good, [&] {
        std::string account;
        for (const auto& r : readProfileRows(text::fromCp932OrUtf8(text::readBytes(sima))))
            account += r.name + "|" + text::plainNumber(r.td) + "|" + text::plainNumber(r.ground) + "|" +
                       std::to_string(r.kind) + "\n";
        return account;
    }, "H99,");
    // No row check for the settings: a value that cannot be read keeps its default, and a
    // band line's title is free text between its first and last comma.
    expectTextReaderSound(site() / set::BandFile,
                          text::toCp932(" 1 \r\n1,測　点,0\r\n0,地盤高,2\r\n1,曲線方向,3\r\n 1 \r\n"), [] {
                              set::LoadBandSettings();
                              const auto& s = set::settings();
                              return set::bandSummary(s) + std::to_string(s.UseCentreline);
                          });
}

TEST_F(ProfdrafterTest, ConversionSavesTheScalesAndWritesTheDrawing)
{
    writeRoute(20, 2000);
    const RouteMeasures m = WriteProfileSima();
    dxf::bas_DXFmk1::Progress progress;
    ASSERT_TRUE(Convert(" 1/100", "1/1000", m, "2000.00", progress));
    EXPECT_TRUE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 100 ", " 1000 "}));
    const std::string dxf = text::fromCp932(testing_support::fileBytes(site() / OutputFile));
    EXPECT_NE(dxf.find("NO.100"), std::string::npos);
    testing_support::keepForAudit(site() / OutputFile);
}

TEST_F(ProfdrafterTest, ZeroScaleSavesTheScalesButLeavesNoDrawingAndNoList)
{
    writeRoute(20, 100);
    const RouteMeasures m = WriteProfileSima();
    writeSite(dxf::bas_DXFmk1::ListFileName, {"L,,,0,OLD,", "0,0,,,,", "1,1,,,,"});
    dialogs_->expectMessage(Answer::OK);
    dxf::bas_DXFmk1::Progress progress;
    EXPECT_FALSE(Convert("200", "1/1000", m, "100.00", progress));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 0 ", " 1000 "}));
}

// ---- the program as the user runs it ----

class ProfdrafterProgramTest : public ProfdrafterTest {
protected:
    frmProfdrafter& start()
    {
        startFrame();
        EXPECT_NE(mainWindowOf(*frame_), nullptr);
        return *mainWindowOf(*frame_);
    }
    static std::string text(const QLineEdit* b) { return b->text().toStdString(); }
    void writeCurve()
    {
        std::vector<route::AxialineRecord> records;
        for (auto [code, td, r] : {std::tuple{5, 0.0, 0.0}, {11, 120.0, 200.0}, {13, 180.0, 200.0}, {9, 300.0, 0.0}}) {
            route::AxialineRecord rec;
            rec.Code = static_cast<int16_t>(code);
            rec.TD = td;
            rec.R = r;
            records.push_back(rec);
        }
        route::writeAxialineRecords(site(), records);
        writeSite(route::kCurveBandFile, {"1,\"IP.1\",150,\"IA=30- 0- 0\",200,104.72,53.59,7.055"});
    }
};

TEST_F(ProfdrafterProgramTest, WithoutResultsTheProgramSaysWhichSurveyToRunAndEnds)
{
    dialogs_->expectMessage(Answer::OK, "縦断データ → DXFファイル変換",
                            "縦断結果File がありません。\r\n\r\n「縦断測量」 からやり直してください。");
    auto& frame = startFrame();
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_EQ(mainWindowOf(frame), nullptr);
    EXPECT_FALSE(exists(SimaFileName));
}

TEST_F(ProfdrafterProgramTest, StartMeasuresTheRouteAndAConversionOpensTheViewButton)
{
    writeRoute(20, 300);
    auto& w = start();
    EXPECT_EQ(frame_->windowTitle().toStdString(), "縦断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換  " + site::gs().GenbaFolder);
    EXPECT_EQ(text(w.txtFileMei), "Roadprofile.dxf");
    EXPECT_EQ(text(w.txtdH), "3.00");
    EXPECT_EQ(text(w.txtTD), "300.00");
    EXPECT_EQ(text(w.txtYousi), "A1横  594㎜ × 841㎜");
    EXPECT_EQ(text(w.txtDanmen), "帯数=10、DL=120、帯長=670、・・・");
    EXPECT_EQ(text(w.txtObiKoumoku), "拡　幅摺付図、片勾配摺付図、・・・");
    EXPECT_EQ(text(w.txtMozitaka), "縮尺=2.5、DL値=4、帯ﾀｲﾄﾙ=3、・・・");
    EXPECT_EQ(w.Combo1[0]->currentText().toStdString(), " 1/200");
    EXPECT_EQ(w.Combo1[1]->currentText().toStdString(), " 1/1000");
    EXPECT_EQ(w.Combo1[0]->count(), 7);
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(exists(SimaFileName));

    w.Combo1[0]->setEditText(" 1/100");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Roadprofile.dxf 」 が作成されました。");
    w.cmdStart->click();
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 100 ", " 1000 "}));
    testing_support::keepForAudit(site() / OutputFile);
}

// The drawing reads a scale by the digits after its "1/": "1/5a0" would be drawn at 1/5.
// A typed scale that is not one whole is refused naming its list as the list is left or
// the conversion started, and nothing is written; full-width digits are read as ASCII.
TEST_F(ProfdrafterProgramTest, ATypedScaleThatIsNoScaleIsRefusedNamingItsList)
{
    namespace keyboard = ui::testing::keyboard;
    writeRoute(20, 300);
    auto& w = start();
    w.activateWindow();
    expectTypedScalesRefused(w, dialogs_, {{0, "1/5a0", "縮尺（縦）"}, {1, "1/50,0", "縮尺（横）"}, {0, "1/0", "縮尺（縦）"},
                                         {1, "1000", "縮尺（横）"}, {0, "1/99999", "縮尺（縦）"}});
    keyboard::clickInto(w.Combo1[0]);
    keyboard::retypeInto(w.Combo1[0]->lineEdit(), "１／１００");
    EXPECT_EQ(w.Combo1[0]->currentText().toStdString(), "1/100");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Roadprofile.dxf 」 が作成されました。");
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(readSite(set::ScaleFile), (Lines{" 100 ", " 1000 "}));
}

// A disk that fills while the list or the drawing is written: one error box (61), no
// success box, the drawing of the conversion before byte for byte and no list left.
TEST_F(ProfdrafterProgramTest, AFullDiskShowsOneBoxAndKeepsTheDrawingBefore)
{
    writeRoute(20, 300);
    expectFullDiskKeepsTheDrawingBefore(start(), dialogs_, DoneTitle, OutputFile);
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// the drawing but not for the list beside it: one box 61 each time, and every file of the
// site as the sound conversion left it, no list and no temporary.
TEST_F(ProfdrafterProgramTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheConversionBefore)
{
    writeRoute(20, 600);
    expectSmallDiskLeavesTheSiteAsTheConversionBefore(start(), dialogs_, DoneTitle, OutputFile);
}

// A conversion that stops on its input (the intermediate file cut short of its end line,
// or gone) says so in one box and leaves every file as the conversion before left it.
TEST_F(ProfdrafterProgramTest, AConversionStoppedByItsInputLeavesTheSiteAsTheConversionBefore)
{
    writeRoute(20, 300);
    expectStoppedByItsInputLeavesTheSite(
        start(), dialogs_, DoneTitle, OutputFile, SimaFileName,
        {{"the intermediate file gone", [this] { fs::remove(site() / SimaFileName); }, ::testing::HasSubstr("ｴﾗｰ番号  53")}});
}

// Rivers and roads longer than 32.767 km are real work: a 40 km route is drawn to its last
// station, declared in paper millimetres.
TEST_F(ProfdrafterProgramTest, ARouteOf40KilometresIsDrawnToItsLastStation)
{
    writeRoute(20, 40000);
    auto& w = start();
    EXPECT_EQ(text(w.txtTD), "40000.00");
    dialogs_->expectMessage(Answer::OK, DoneTitle, "**  変換 終了  **\r\n\r\n「 Roadprofile.dxf 」 が作成されました。");
    w.cmdStart->click();
    ASSERT_TRUE(exists(OutputFile));
    const Lines dxf = readSite(OutputFile);
    EXPECT_NE(std::find(dxf.begin(), dxf.end(), "NO.2000"), dxf.end());
    EXPECT_NE(std::find(dxf.begin(), dxf.end(), "40000.00"), dxf.end());
    const auto units = std::find(dxf.begin(), dxf.end(), "$INSUNITS");
    ASSERT_NE(units, dxf.end());
    EXPECT_EQ(*(units + 2), "     4");
    testing_support::keepForAudit(site() / OutputFile);
}

// Chainages far beyond any route's are said naming the station where the rounding of the
// intermediate file cannot hold them, and naming the range and the scale where the sheet
// count cannot, a ground height beyond the datum's range naming the height, never with
// the bare overflow; no drawing is made.
TEST_F(ProfdrafterProgramTest, ChainagesBeyondTheDrawingAreRefusedNamingTheStationOrTheRange)
{
    writeSite(route::kRoadprofileKekkaFile, {"国道１号,", route::kekkaSavRow("NO.0", 0.0, 10.0, 0.0),
                                             "NO.1           ,3e9,10.00,,"});
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("オーバーフローしました。\n測点 [ NO.1 ] の追加距離が大きすぎます。"
                                      "縦断測量の結果を確かめてください。"));
    auto& refused = start();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(refused.cmdStart->isEnabled());

    // A ground far below the datum's range.
    writeSite(route::kRoadprofileKekkaFile, {"国道１号,", route::kekkaSavRow("NO.0", 0.0, 10.0, 0.0),
                                             route::kekkaSavRow("NO.1", 20.0, -1000000.0, 0.0)});
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("オーバーフローしました。\n最も低い地盤高 -1000000 m が基準高の範囲を"
                                                 "超えています。縦断測量の結果を確かめてください。"));
    EXPECT_FALSE(start().cmdStart->isEnabled());
    dialogs_->verifyAllUsed();

    // 30 000 km at 1/10 is a drawing of 3 000 km.
    writeSite(route::kRoadprofileKekkaFile, {"国道１号,", route::kekkaSavRow("NO.0", 0.0, 10.0, 0.0),
                                             route::kekkaSavRow("NO.1", 30000000.0, 10.0, 0.0)});
    auto& w = start();
    w.Combo1[1]->setCurrentIndex(0);
    ASSERT_EQ(w.Combo1[1]->currentText().toStdString(), "  1/10");
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("オーバーフローしました。\n追加距離の範囲 30000000.00 m は横縮尺 1/10 の図面の長さに"
                                      "収まりません。追加距離と縮尺を確かめてください。"));
    w.cmdStart->click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(exists(OutputFile));
}

TEST_F(ProfdrafterProgramTest, TooLongATitleFromTheBandWindowGivesTheErrorBoxAndNoDrawing)
{
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRD_JyuObiSyousai>([](frmRD_JyuObiSyousai& d) {
        d.txtObi[9]->setText("縦横の傾斜の大きさ");
        d.cmdEND->click();
    });
    w.cmdRD_JyuObiSyousai->click();
    EXPECT_EQ(readSite(set::BandFile)[10], "1,縦横の傾斜の大きさ,0");
    dialogs_->expectMessage(Answer::OK);
    w.cmdStart->click();
    EXPECT_FALSE(exists(OutputFile));
    EXPECT_FALSE(exists(dxf::bas_DXFmk1::ListFileName));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

// A band title stands between the commas of its line: a comma in it, or a character the
// file cannot hold, is refused naming the field, and the band file stays as it was.
TEST_F(ProfdrafterProgramTest, ABandTitleWithACommaIsRefusedAndTheBandFileKept)
{
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRD_JyuObiSyousai>([this](frmRD_JyuObiSyousai& d) {
        d.cmdEND->click();
    });
    w.cmdRD_JyuObiSyousai->click();
    const Lines before = readSite(set::BandFile);
    for (const char* typed : {"縦,横", "𠮷の傾斜"}) {
        SCOPED_TRACE(typed);
        modals.expect<frmRD_JyuObiSyousai>([this, typed](frmRD_JyuObiSyousai& d) {
            d.txtObi[9]->setText(QString::fromUtf8(typed));
            dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「帯項目」"));
            d.cmdEND->click();
            d.close();   // the title bar's close: nothing taken
        });
        w.cmdRD_JyuObiSyousai->click();
        EXPECT_EQ(readSite(set::BandFile), before);
    }
}

// The band window's OK on a disk too full for the band file: one box 61, the window stays,
// and the band file, the settings and the summary stay as they were.
TEST_F(ProfdrafterProgramTest, ABandFileThatCannotBeSavedKeepsTheBandsAsTheyWere)
{
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRD_JyuObiSyousai>([](frmRD_JyuObiSyousai& d) { d.cmdEND->click(); });
    w.cmdRD_JyuObiSyousai->click();
    const auto before = testing_support::treeState(site());
    const std::string summary = text(w.txtObiKoumoku);
    const auto bands = set::settings().BandTable;
    testing_support::SmallDisk disk(site(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    modals.expect<frmRD_JyuObiSyousai>([this](frmRD_JyuObiSyousai& d) {
        d.txtObi[0]->setText("計画高");
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.close();
    });
    w.cmdRD_JyuObiSyousai->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    EXPECT_EQ(text(w.txtObiKoumoku), summary);
    EXPECT_EQ(set::settings().BandTable[0].title, bands[0].title);
}

TEST_F(ProfdrafterProgramTest, CentrelineBoxWantsTheCentrelineResults)
{
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRD_JyuObiSyousai>([this](frmRD_JyuObiSyousai& d) {
        EXPECT_TRUE(d.Check2->isVisible());
        d.Check1[2]->click();
        EXPECT_FALSE(d.Check2->isVisible());
        EXPECT_FALSE(d.txtObi[2]->isVisible());
        d.Check1[2]->click();
        EXPECT_TRUE(d.Check2->isVisible());
        dialogs_->expectMessage(Answer::OK, "曲線方向の作成",
                                "中心線計算結果File がありません。\r\n\r\n「中心線座標計算」 からやり直してください。");
        d.Check2->click();
        EXPECT_FALSE(d.Check2->isChecked());
        d.Combo1[5]->setCurrentIndex(0);
        d.Option2->click();
        d.cmdEND->click();
    });
    w.cmdRD_JyuObiSyousai->click();
    const Lines band = readSite(set::BandFile);
    EXPECT_EQ(band[0], " 1 ");
    EXPECT_EQ(band[6], "1,追加距離,0");
    EXPECT_EQ(band[11], " 0 ");
}

TEST_F(ProfdrafterProgramTest, FlagSetWithoutCentrelineIsClearedWhenTheBandWindowOpens)
{
    writeRoute(20, 300);
    set::Settings s;
    s.UseCentreline = 1;
    writeSite(set::BandFile, set::bandLines(s));
    auto& w = start();
    ui::testing::ScopedModals modals;
    dialogs_->expectMessage(Answer::OK, "曲線方向の作成");
    modals.expect<frmRD_JyuObiSyousai>([](frmRD_JyuObiSyousai& d) {
        EXPECT_FALSE(d.Check2->isChecked());
        d.cmdEND->click();
    });
    w.cmdRD_JyuObiSyousai->click();
    EXPECT_EQ(set::settings().UseCentreline, 0);
    EXPECT_EQ(readSite(set::BandFile)[11], " 0 ");
}

TEST_F(ProfdrafterProgramTest, CurveBandIsDrawnFromTheCentrelineResults)
{
    writeRoute(20, 300);
    writeCurve();
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRD_JyuObiSyousai>([](frmRD_JyuObiSyousai& d) {
        d.Check2->click();
        EXPECT_TRUE(d.Check2->isChecked());
        d.cmdEND->click();
    });
    w.cmdRD_JyuObiSyousai->click();
    dialogs_->expectMessage(Answer::OK, DoneTitle);
    w.cmdStart->click();
    ASSERT_TRUE(exists(OutputFile));
    const std::string dxf = text::fromCp932(testing_support::fileBytes(site() / OutputFile));
    EXPECT_NE(dxf.find("R= 200.000"), std::string::npos);
    EXPECT_NE(dxf.find("IA=30- 0- 0"), std::string::npos);
    testing_support::keepForAudit(site() / OutputFile);

    // Without the centreline results at drawing time the band stays empty after the warning.
    fs::remove(site() / route::kAxialineResultFile);
    dialogs_->expectMessage(Answer::OK, "曲線方向の作成");
    dialogs_->expectMessage(Answer::OK, DoneTitle);
    w.cmdStart->click();
    const std::string plain = text::fromCp932(testing_support::fileBytes(site() / OutputFile));
    EXPECT_EQ(plain.find("IA=30- 0- 0"), std::string::npos);
}

TEST_F(ProfdrafterProgramTest, LayoutAndTextHeightWindowsTakeTheirValues)
{
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRoadprofilemenSyousai>([](frmRoadprofilemenSyousai& d) {
        EXPECT_FALSE(d.txtDanmen[0]->isEnabled());
        d.txtDanmen[1]->setText("50");
        d.txtDanmen[8]->setText("600.5");
        d.cmdSyokika->click();
        EXPECT_EQ(d.txtDanmen[1]->text().toStdString(), "120");
        d.txtDanmen[8]->setText("600.5");
        d.cmdEND->click();
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(text(w.txtDanmen), "帯数=10、DL=120、帯長=600、・・・");
    EXPECT_EQ(readSite(set::LayoutFile)[8], " 600 ");

    modals.expect<frmRoadprofilemenSyousai>([](frmRoadprofilemenSyousai& d) {
        d.txtDanmen[5]->setText("99999");
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.unload();
    });
    dialogs_->expectMessage(Answer::OK);
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(readSite(set::LayoutFile)[5], " 18 ");

    modals.expect<frmRD_JyuMozitakaSyousai>([](frmRD_JyuMozitakaSyousai& d) {
        EXPECT_EQ(d.txtMozi[4]->text().toStdString(), "2.3");
        d.txtMozi[0]->setText("2.25");
        d.txtMozi[1]->setText("");
        d.cmdEND->click();
    });
    w.cmdMozitakaSyousai->click();
    EXPECT_EQ(text(w.txtMozitaka), "縮尺=2.25、DL値=0、帯ﾀｲﾄﾙ=3、・・・");
    modals.expect<frmRD_JyuMozitakaSyousai>([](frmRD_JyuMozitakaSyousai& d) {
        EXPECT_EQ(d.txtMozi[0]->text().toStdString(), "2.3");
        d.unload();
    });
    w.cmdMozitakaSyousai->click();
}

// A value typed as a surveyor types it into the layout and text-height windows, then OK:
// what is no number of the box (a comma, a unit, an exponent) is refused naming the box and
// nothing is saved; full-width digits are taken as ASCII.
TEST_F(ProfdrafterProgramTest, ATypedSettingThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeRoute(20, 300);
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmRoadprofilemenSyousai>([&](frmRoadprofilemenSyousai& d) {
        ui::testing::expectSettingsRefused(*dialogs_, d.cmdEND, site() / set::LayoutFile,
                                           {{d.txtDanmen[1], "120,5", "DL=", "１２０"}, {d.txtDanmen[8], "600mm", "G", "６００"}});
        QTest::mouseClick(d.cmdEND, Qt::LeftButton);
    });
    w.cmdDanmenSyousai->click();
    EXPECT_EQ(readSite(set::LayoutFile)[8], " 600 ");

    modals.expect<frmRD_JyuMozitakaSyousai>([&](frmRD_JyuMozitakaSyousai& d) {
        ui::testing::expectSettingsRefused(*dialogs_, d.cmdEND, site() / set::TextHeightFile,
                                           {{d.txtMozi[0], "2,5", "縮尺(A)の文字高", "２．５"},
                                            {d.txtMozi[1], "1e1", "ＤＬ値(B)の文字高", "４"}});
        QTest::mouseClick(d.cmdEND, Qt::LeftButton);
    });
    w.cmdMozitakaSyousai->click();
    EXPECT_EQ(text(w.txtMozitaka), "縮尺=2.5、DL値=4、帯ﾀｲﾄﾙ=3、・・・");
}

TEST_F(ProfdrafterProgramTest, ToolbarOpensTheLongitudinalProfileOnEachClick)
{
    writeRoute(20, 300);
    start();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    frame_->Toolbar1->trigger();
    auto* g = frame_->graphicsWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 1);
    frame_->Toolbar1->trigger();
    EXPECT_EQ(frame_->graphicsWindow(), g);
}

const std::vector<ui::testing::WindowEntry>& profdrafterWindows()
{
    using ui::testing::WindowHost;
    // Each window is shown on a site with results, as the program starts on one.
    struct Started {
        static frmProfdrafter* start(WindowHost& host)
        {
            auto* frame = host.own(makeFrame().release());
            frame->showFrame();
            return mainWindowOf(*frame);
        }
    };
    static const std::vector<ui::testing::WindowEntry> windows{
        {"frmProfdrafter", [](WindowHost& host) -> QWidget* { return Started::start(host); }},
        {"frmRD_JyuMozitakaSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRD_JyuMozitakaSyousai({}, Started::start(host))); }},
        {"frmRoadprofilemenSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRoadprofilemenSyousai({}, Started::start(host))); }},
        {"frmRD_JyuObiSyousai",
         [](WindowHost& host) -> QWidget* { return host.show(new frmRD_JyuObiSyousai({}, Started::start(host))); }},
        {"frmRD_JyuWakuSyousai",
         [](WindowHost& host) -> QWidget* {
             return host.show(new dxf::forms::frmRD_WakuSyousai("frmRD_JyuWakuSyousai", "縦断図 用紙詳細設定", {},
                                                           Started::start(host)));
         }},
    };
    return windows;
}

class ProfdrafterWindowLayout : public ProfdrafterTest, public ::testing::WithParamInterface<ui::testing::WindowEntry> {
protected:
    void SetUp() override
    {
        ProfdrafterTest::SetUp();
        writeRoute(20, 300);
    }
};

TEST_P(ProfdrafterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Profdrafter, ProfdrafterWindowLayout, ::testing::ValuesIn(profdrafterWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::profdrafter
