// What a pick in the plot hands over, without the window: the point under the pointer,
// the zoom window, the parcel and break-line lists and the station lists of the data
// windows by PlotPickForm.
#include "plot/PlotPicking.h"
#include "site/Globals.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

class PickingTest : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
    site::ProgramState& g = site::gs();
};

// 10 picture units per metre around (1000, 2000), picture centre (4500, 3000).
const PlotMap kMap{1000, 2000, 10, 4500, 3000};

PlotEntry at(double X, double Y, int16_t kind = 0, int32_t number = 0) {
    PlotEntry e;
    e.X = X;
    e.Y = Y;
    e.kind = kind;
    e.number = number;
    return e;
}

TEST(PickSearch, FirstEntryInTheSquareWinsEvenWhenAnotherIsNearer) {
    // North up: Y grows to the right, X upwards. A at x 4500, B at x 4560.
    const std::vector<PlotEntry> entries = {at(1000, 2000), at(1000, 2006)};
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4540, 3000), 1);   // 40 from A, 20 from B
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4551, 3000), 2);   // A just outside
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4550, 3050), 1);   // corner of the square: bounds count
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4700, 3000), 0);   // beside every point
}

TEST(PickSearch, OrientationOneTurnsTheSquare) {
    // North to the right: X grows to the right, Y downwards.
    const std::vector<PlotEntry> entries = {at(1008, 2000)};
    EXPECT_EQ(findPickedEntry(entries, kMap, 1, 4580, 3000), 1);
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4580, 3000), 0);
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4500, 2920), 1);
}

TEST(PickSearch, EmptyPointSlotsAreNeverPicked) {
    const std::vector<PlotEntry> entries = {at(1000, 2000, 99, 1), at(1000, 2001, 0, 2)};
    EXPECT_EQ(findPickedEntry(entries, kMap, 2, 4500, 3000), 2);
}

TEST(PickSearch, ZoomRectangleInEitherDirectionGivesTheSameWindow) {
    const PlotExtent a = zoomWindow(kMap, 2, 4400, 2900, 4600, 3300);
    const PlotExtent b = zoomWindow(kMap, 2, 4600, 3300, 4400, 2900);
    EXPECT_DOUBLE_EQ(a.yMin, 1990);
    EXPECT_DOUBLE_EQ(a.yMax, 2010);
    EXPECT_DOUBLE_EQ(a.xMin, 970);
    EXPECT_DOUBLE_EQ(a.xMax, 1010);
    EXPECT_DOUBLE_EQ(b.xMin, a.xMin);
    EXPECT_DOUBLE_EQ(b.xMax, a.xMax);
    EXPECT_DOUBLE_EQ(b.yMin, a.yMin);
    EXPECT_DOUBLE_EQ(b.yMax, a.yMax);
    // North to the right: the horizontal extent becomes the X range.
    const PlotExtent c = zoomWindow(kMap, 1, 4600, 3300, 4400, 2900);
    EXPECT_DOUBLE_EQ(c.xMin, 990);
    EXPECT_DOUBLE_EQ(c.xMax, 1010);
    EXPECT_DOUBLE_EQ(c.yMin, 1990);
    EXPECT_DOUBLE_EQ(c.yMax, 2030);
}

TEST_F(PickingTest, ParcelListShowsTheLastFifteenPoints) {
    g.InputRow = 1;
    PickHandOver h;
    for (int i = 1; i <= 16; ++i) h = pickListPoint(g, 100 + i, "P" + std::to_string(i));
    EXPECT_EQ(g.InputRow, 17);
    EXPECT_EQ(g.AreaPickList[16], "  116");
    EXPECT_FALSE(h.message);
    ASSERT_EQ(h.lists.size(), 1u);
    EXPECT_EQ(h.lists[0].list, 3);
    ASSERT_EQ(h.lists[0].lines.size(), 15u);
    EXPECT_EQ(h.lists[0].lines.front(), "  102|P2             ");
    EXPECT_EQ(h.lists[0].lines.back(), "  116|P16            ");
}

TEST_F(PickingTest, FiveHundredthParcelPointIsStoredAndWarned) {
    g.InputRow = 500;
    PickHandOver h = pickListPoint(g, 7, "LAST");
    EXPECT_EQ(g.AreaPickList[500], "    7");
    EXPECT_EQ(h.lists.at(0).lines.back(), "    7|LAST           ");
    ASSERT_TRUE(h.message);
    EXPECT_EQ(*h.message, (PickMessage{"エラー", "画地点数 Over Flow Max=500点", false}));
    // Past the last row of the lists nothing is stored and the message comes again.
    g.InputRow = 502;
    h = pickListPoint(g, 8, "X");
    EXPECT_TRUE(h.lists.empty());
    EXPECT_EQ(h.message->text, "画地点数 Over Flow Max=500点");
    EXPECT_EQ(g.InputRow, 502);
}

TEST_F(PickingTest, BreakLineStopsAtFiveHundredPoints) {
    g.InputRow = 501;
    PickHandOver h = pickListPoint(g, 9, "NEXT", 500);
    EXPECT_TRUE(h.lists.empty());
    EXPECT_EQ(h.message->text, "画地点数 Over Flow Max=500点");
    EXPECT_EQ(g.InputRow, 501);
    EXPECT_EQ(g.AreaPickList[501], "");
    // A parcel takes a 501st point.
    h = pickListPoint(g, 9, "NEXT");
    EXPECT_EQ(g.AreaPickList[501], "    9");
}

// Windows 1, 3 and 6 (and 5) list slot 1 of the last 13 rows.
TEST_F(PickingTest, StationListShowsTheLastThirteenRows) {
    for (int form : {1, 3, 5, 6}) {
        site::resetState();
        g.PlotPickForm = form;
        g.InputRow = 1;
        PickHandOver h;
        for (int i = 1; i <= 14; ++i) h = pickStation(g, "S" + std::to_string(i), 0);
        EXPECT_EQ(g.InputRow, 15);
        EXPECT_EQ(g.PlotPickStations[14][1], "S14       ");
        ASSERT_EQ(h.lists.size(), 1u);
        EXPECT_EQ(h.lists[0].list, 1);
        ASSERT_EQ(h.lists[0].lines.size(), 13u);
        EXPECT_EQ(h.lists[0].lines.front(), "S2        ");
        EXPECT_FALSE(h.message);
    }
}

TEST_F(PickingTest, StationListPastOneHundredWarnsAndKeepsThePick) {
    for (int form : {1, 3, 6, 0, 9}) {
        site::resetState();
        g.PlotPickForm = form;
        g.InputRow = 100;
        EXPECT_FALSE(pickStation(g, "A", 0).message);
        const PickHandOver h = pickStation(g, "B", 0);
        EXPECT_EQ(g.PlotPickStations[101][1], "B         ");
        EXPECT_EQ(g.InputRow, 102);
        ASSERT_TRUE(h.message) << form;
        EXPECT_EQ(*h.message, (PickMessage{"エラー", "計算点 Over Flow Max=100点", false}));
        // A window outside 1, 3, 5, 6 gets no list.
        EXPECT_EQ(h.lists.empty(), form == 0 || form == 9);
    }
}

TEST_F(PickingTest, ResultStDataWarnsFromRow290WithTheRemainingCount) {
    g.PlotPickForm = 5;
    g.InputRow = 289;
    EXPECT_FALSE(pickStation(g, "A", 0).message);
    const PickHandOver h = pickStation(g, "B", 0);   // fills row 290
    ASSERT_TRUE(h.message);
    EXPECT_EQ(h.message->title, "Ｓ・Ｔデータ作成");
    EXPECT_TRUE(h.message->warning);
    EXPECT_EQ(h.message->text,
              "一回の入力点数は  Max=300 点までです。\n\n残り 「 9点 」 となりました。\n\n"
              "きりの良いところで「書き込み」して、再度入力してください。");
    EXPECT_EQ(g.PlotPickStations[290][1], "B         ");
}

TEST_F(PickingTest, RowsBeyondTheStationTableAreRefused) {
    g.PlotPickForm = 1;
    g.InputRow = 302;
    const PickHandOver h = pickStation(g, "A", 0);
    EXPECT_TRUE(h.lists.empty());
    EXPECT_EQ(h.message->text, "計算点 Over Flow Max=100点");
    EXPECT_EQ(g.InputRow, 302);
}

TEST_F(PickingTest, SimpleNetworkKnownPointsFillPairs) {
    g.PlotPickForm = 4;
    g.InputRow = 1;
    g.PlotPickSlot = 1;
    PickHandOver h;
    for (const char* name : {"P", "Q", "R", "S"}) h = pickStation(g, name, 0);
    EXPECT_EQ(g.PlotPickStations[1][1], "P         ");
    EXPECT_EQ(g.PlotPickStations[1][2], "Q         ");
    EXPECT_EQ(g.PlotPickStations[2][1], "R         ");
    EXPECT_EQ(g.PlotPickStations[2][2], "S         ");
    EXPECT_EQ(g.InputRow, 3);
    EXPECT_EQ(g.PlotPickSlot, 1);
    ASSERT_EQ(h.lists.size(), 1u);
    EXPECT_EQ(h.lists[0], (ListFill{1, {"P         | Q         ", "R         | S         "}}));

    // After a third pick the new row shows its first name and an empty second one.
    h = pickStation(g, "T", 0);
    EXPECT_EQ(h.lists[0].lines.back(), "T         |           ");
    EXPECT_EQ(g.PlotPickSlot, 2);
}

TEST_F(PickingTest, SimpleNetworkLimits) {
    g.PlotPickForm = 4;
    // Tab 0 stops at row 100: the pick is stored, the slot does not advance.
    g.InputRow = 100;
    g.PlotPickSlot = 1;
    PickHandOver h = pickStation(g, "K", 0);
    EXPECT_EQ(*h.message, (PickMessage{"エラー", "既知点 Over Flow Max=100点", false}));
    EXPECT_EQ(g.PlotPickStations[100][1], "K         ");
    EXPECT_EQ(g.PlotPickSlot, 1);
    EXPECT_EQ(g.InputRow, 100);

    // Tab 1: List1 is emptied and the junction points go to List4; limit 299.
    g.InputRow = 300;
    h = pickStation(g, "J", 1);
    EXPECT_EQ(h.lists.at(0), (ListFill{1, {}}));
    EXPECT_EQ(h.lists.at(1).list, 4);
    EXPECT_EQ(h.message->text, "交点 Over Flow Max=300点");

    // Tab 2: stations, one name a row, in List5; above 101 the message.
    g.InputRow = 101;
    h = pickStation(g, "M", 2);
    EXPECT_EQ(h.lists.at(1).list, 5);
    EXPECT_EQ(h.lists.at(1).lines.back(), "M         ");
    EXPECT_EQ(h.lists.at(1).lines.size(), 13u);
    EXPECT_EQ(g.InputRow, 102);
    EXPECT_EQ(h.message->text, "測点数 Over Flow Max=100点");
}

}  // namespace
}  // namespace zv::plot
