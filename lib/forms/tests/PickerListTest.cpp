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

// The edges of the columns: a full-width character crossing the name field's end, a
// figure that rounds to a signless zero, one too large for the rounding, a number or a
// figure wider than its column (cut to its leftmost columns).
TEST(PickerListLine, ColumnsKeepTheirWidthAtTheirEdges) {
    const struct {
        int32_t number;
        site::TrvRecord point;
        int decimals;
        const char* line;
    } cases[] = {
        {99998, point("ＡＢＣＤＥＦＧＨ", -0.0004, 3e9, 77249.285, 99), 3,
         "99998|ＡＢＣＤＥＦＧ |          0.000|          *.***|   77249.285|99"},
        {5, point("ｴﾗｰ番号ABCDEFGHIJK", -12345678.9999996, 0.0005, -1e-12, -7), 6,
         "    5|ｴﾗｰ番号ABCDEFGH|-12345679.00000|       0.000500|    0.000000|-7"},
        {123456, point("P", 2147483647.9996, -2147483648.0, 123456789.5, 100), 0,
         "12345|P              |             *.|             *.|  123456790.|10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(List1Line(c.number, c.point, c.decimals), c.line);
        const std::string line = c.line;
        const size_t name = line.find('|') + 1, rest = line.find('|', name);
        EXPECT_EQ(List2Line(c.number, c.point, c.decimals),
                  line.substr(name, rest - name) + "|" + line.substr(0, name - 1) + line.substr(rest));
    }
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

// What the window lists is what the point file's lines are, row for row in both orders:
// names of every width, in the order of their CP932 bytes (a full-width Ａ before ア,
// which Unicode has the other way round), names shared by several points, names cut at
// the field's end, at 3 and 6 decimals.
TEST_F(PickerListFileTest, ListBoxesHoldThePointFileLinesInBothOrders) {
    const char* const names[] = {"ア", "ｱ", "Z", "境界1", "", "ＡＢＣＤＥＦＧＨ", "P10", "P2", "ｴﾗｰ番号ABCDEFGHIJK", "境界"};
    std::vector<zv::forms::testing::PointRow> points;
    for (int32_t n = 1; n <= 60; ++n)
        if (n % 11 != 0)
            points.push_back({n, names[n % 10], -1000.0 + n * 37.0625, n * -0.0004, n * 1.5, int16_t(n % 4)});
    writePoints(points, 60);
    for (const int decimals : {3, 6}) {
        SCOPED_TRACE(decimals);
        QListWidget List1, List2;
        QProgressBar bar;
        TrvAllList(2, &List1, &List2, &bar, static_cast<int16_t>(decimals));
        const PointLists lists = readPointLists(true, decimals);
        ASSERT_EQ(List1.count(), static_cast<int>(lists.list1.size()));
        ASSERT_EQ(List2.count(), static_cast<int>(lists.list2.size()));
        for (int r = 0; r < List1.count(); ++r) {
            EXPECT_EQ(List1.item(r)->text().toStdString(), lists.list1[size_t(r)]) << r;
            EXPECT_EQ(List2.item(r)->text().toStdString(), lists.list2[size_t(r)]) << r;
        }
        std::vector<std::string> order;
        for (int r = 0; r < List2.count(); ++r) {
            const QString text = List2.item(r)->text();
            const std::string name = text.left(text.indexOf('|')).trimmed().toStdString();
            if (order.empty() || order.back() != name) order.push_back(name);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"", "P10", "P2", "Z", "ＡＢＣＤＥＦＧ", "ア", "境界", "境界1", "ｱ",
                                                   "ｴﾗｰ番号ABCDEFGH"}));
    }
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
