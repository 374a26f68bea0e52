#include "ui/Controls.h"
#include "ui/ListRows.h"

#include <QListWidget>

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv::ui;
using Lines = std::vector<std::string>;

namespace {

Lines lines(const QListWidget& list)
{
    Lines all;
    for (int i = 0; i < list.count(); ++i)
        all.push_back(list.item(i)->text().toStdString());
    return all;
}

Lines numbered(int count, const std::string& prefix)
{
    Lines all;
    for (int i = 0; i < count; ++i)
        all.push_back(prefix + std::to_string(i));
    return all;
}

}  // namespace

TEST(ListRows, FillingReplacesTheLinesWithRowsOfOneHeight)
{
    QListWidget list;
    list.addItem("old");
    setUniformLines(&list, {"  1|A", "", "  3|測点ＡＢ"});
    EXPECT_EQ(lines(list), (Lines{"  1|A", "", "  3|測点ＡＢ"}));
    EXPECT_TRUE(list.uniformItemSizes());
}

TEST(ListRows, ChosenRowsMoveToTheEndInTheirOrder)
{
    struct Case {
        const char* what;
        std::vector<int> chosen;  // rows of the source, in the order they are clicked
        Lines source, target;     // after the move
    };
    const Lines src{"a", "b", "c", "d", "e", "f"};
    const Case cases[] = {
        {"nothing chosen", {}, src, {"x"}},
        {"one row", {2}, {"a", "b", "d", "e", "f"}, {"x", "c"}},
        {"clicked bottom up, moved top down", {5, 0, 3}, {"b", "c", "e"}, {"x", "a", "d", "f"}},
        {"runs of rows", {1, 2, 4, 5}, {"a", "d"}, {"x", "b", "c", "e", "f"}},
        {"every row", {0, 1, 2, 3, 4, 5}, {}, {"x", "a", "b", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        QListWidget from, to;
        setLines(&from, src);
        setLines(&to, {"x"});
        from.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int r : c.chosen)
            from.item(r)->setSelected(true);
        EXPECT_EQ(moveSelectedRows(&from, &to), int(c.chosen.size())) << c.what;
        EXPECT_EQ(lines(from), c.source) << c.what;
        EXPECT_EQ(lines(to), c.target) << c.what;
        EXPECT_TRUE(from.selectedItems().isEmpty()) << c.what;
    }
}

// Every other row of a long list: more separate runs than are cut one by one, so the
// kept rows are built anew; the result must be the same.
TEST(ListRows, ManyScatteredRowsMoveAsFewDo)
{
    QListWidget from, to;
    setUniformLines(&from, numbered(1000, "P"));
    from.setSelectionMode(QAbstractItemView::ExtendedSelection);
    Lines kept, moved;
    for (int i = 0; i < 1000; ++i) {
        (i % 2 ? moved : kept).push_back("P" + std::to_string(i));
        if (i % 2)
            from.item(i)->setSelected(true);
    }
    EXPECT_EQ(moveSelectedRows(&from, &to), 500);
    EXPECT_EQ(lines(from), kept);
    EXPECT_EQ(lines(to), moved);
}

TEST(ListRows, ARowThatCannotBeSelectedStays)
{
    QListWidget from, to;
    setLines(&from, {"座標が登録されていません。"});
    from.item(0)->setFlags(Qt::ItemIsEnabled);
    from.selectAll();
    from.item(0)->setSelected(true);
    EXPECT_EQ(moveSelectedRows(&from, &to), 0);
    EXPECT_EQ(lines(from), Lines{"座標が登録されていません。"});
    EXPECT_EQ(to.count(), 0);
}
