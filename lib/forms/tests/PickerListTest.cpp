// The lines of the point list: their columns, the name order and the reading of the
// point file.
#include "forms/bas_TrvAllList.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace zv::forms {
namespace {

using namespace bas_TrvAllList;

site::TrvRecord point(const std::string& name, double X, double Y, double H, int16_t code) {
    site::TrvRecord r;
    r.Name = name;
    r.X = X;
    r.Y = Y;
    r.H = H;
    r.Code = code;
    return r;
}

TEST(PickerListLine, RegistrationOrderLineHasFixedColumns) {
    EXPECT_EQ(List1Line(7, point("BM1", -123.4567, 45.1, 12.3456, 11), 3),
              "    7|BM1            |       -123.457|         45.100|      12.346|11");
    EXPECT_EQ(List2Line(7, point("BM1", -123.4567, 45.1, 12.3456, 11), 3),
              "BM1            |    7|       -123.457|         45.100|      12.346|11");
}

TEST(PickerListLine, FullWidthNameTakesTwoColumnsPerCharacter) {
    // 基準点１ is 8 columns: 7 blanks fill the name field to 15.
    EXPECT_EQ(List1Line(12345, point("基準点１", 0, 0, 0, 0), 3),
              "12345|基準点１       |          0.000|          0.000|       0.000| 0");
}

TEST(PickerListLine, NumberIsReadFromTheFieldOfEachOrder) {
    EXPECT_EQ(List1Number("    7|BM1            |  1.000|"), 7);
    EXPECT_EQ(List2Number("基準点１       |12345|  1.000|"), 12345);
    EXPECT_EQ(List2Number("A|    3|"), 3);
    EXPECT_EQ(List1Number("     |x"), 0);
    EXPECT_EQ(List2Number("no separator"), 0);
}

TEST(PickerListLine, NameOrderSortsByNameThenNumber) {
    std::vector<std::string> lines = {
        List2Line(12, point("P2", 0, 0, 0, 0), 3), List2Line(3, point("P10", 0, 0, 0, 0), 3),
        List2Line(2, point("P2", 0, 0, 0, 0), 3),  List2Line(100, point("A", 0, 0, 0, 0), 3),
        List2Line(9, point("P", 0, 0, 0, 0), 3),
    };
    sortList2(lines);
    std::vector<int32_t> order;
    for (const auto& l : lines) order.push_back(List2Number(l));
    // A, P, P10, P2 (number 2), P2 (number 12): a shorter name comes before its longer twin.
    EXPECT_EQ(order, (std::vector<int32_t>{100, 9, 3, 2, 12}));
}

class PickerListFileTest : public zv::forms::testing::PlotSiteTest {};

TEST_F(PickerListFileTest, EmptyRecordsAreLeftOutAndProgressRunsOverEveryRecord) {
    writePoints({{1, "B", 1, 2, 3, 0}, {2, "A", 4, 5, 6, 1}, {4, "A", 7, 8, 9, 2}, {5, "C", 0, 0, 0, 3}}, 5);
    std::vector<int32_t> progress;
    const PointLists lists = readPointLists(true, 3, [&](int32_t n) { progress.push_back(n); });
    EXPECT_EQ(lists.lastNo, 5);
    EXPECT_EQ(site::gs().TrvLastNo, 5);
    ASSERT_EQ(lists.list1.size(), 4u);
    std::vector<int32_t> numbers1, numbers2;
    for (const auto& l : lists.list1) numbers1.push_back(List1Number(l));
    for (const auto& l : lists.list2) numbers2.push_back(List2Number(l));
    EXPECT_EQ(numbers1, (std::vector<int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(numbers2, (std::vector<int32_t>{2, 4, 1, 5}));
    EXPECT_EQ(progress, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(PickerListFileTest, ListBoxesAreFilledAndTheBarHiddenAfterwards) {
    writePoints({{1, "B", 1, 2, 3, 0}, {2, "A", 4, 5, 6, 1}, {4, "A", 7, 8, 9, 2}, {5, "C", 0, 0, 0, 3}}, 5);
    QListWidget List1, List2;
    QProgressBar bar;
    bar.setVisible(true);
    List1.addItem("old");
    TrvAllList(2, &List1, &List2, &bar, 3);
    ASSERT_EQ(List1.count(), 4);
    ASSERT_EQ(List2.count(), 4);
    EXPECT_EQ(List1.item(2)->text().toStdString(), List1Line(4, point("A", 7, 8, 9, 2), 3));
    EXPECT_EQ(List2.item(0)->text().toStdString(), List2Line(2, point("A", 4, 5, 6, 1), 3));
    EXPECT_FALSE(bar.isVisibleTo(bar.parentWidget()));
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 5);
}

TEST_F(PickerListFileTest, NoRegisteredPointWarnsAndLeavesTheListsEmpty) {
    writePoints({}, 0);
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "座標ファイル", "座標が登録されていません。");
    QListWidget List1, List2;
    QProgressBar bar;
    List2.addItem("old");
    TrvAllList(2, &List1, &List2, &bar, 3);
    EXPECT_EQ(List1.count(), 0);
    EXPECT_EQ(List2.count(), 0);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Exclamation);
}

TEST_F(PickerListFileTest, MissingPointFileIsARunTimeError) {
    QListWidget List1, List2;
    QProgressBar bar;
    EXPECT_THROW(TrvAllList(2, &List1, &List2, &bar, 3), text::RuntimeError);
}

}  // namespace
}  // namespace zv::forms
