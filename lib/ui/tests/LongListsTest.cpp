// Long lists: lines appended in one pass with uniform rows, the chosen items moved in
// their order whatever the pattern of the choice, and the pace of a progress display.
#include "ui/LongLists.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace zv::ui {
namespace {

std::vector<std::string> textsOf(const QListWidget& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.item(i)->text().toStdString());
    return out;
}

TEST(LongListsTest, LinesAreAppendedInOrderAsUniformRows)
{
    QListWidget list;
    list.addItem("先頭");
    appendLines(&list, {"    1|測点１", "    2|B"});
    EXPECT_TRUE(list.uniformItemSizes());
    EXPECT_EQ(textsOf(list), (std::vector<std::string>{"先頭", "    1|測点１", "    2|B"}));
}

TEST(LongListsTest, ChosenItemsMoveInTheirOrderAfterThoseAlreadyThere)
{
    const struct {
        const char* what;
        std::vector<int> chosen;
        std::vector<std::string> left, moved;
    } cases[] = {
        {"nothing", {}, {"a", "b", "c", "d", "e", "f"}, {"x"}},
        {"all", {0, 1, 2, 3, 4, 5}, {}, {"x", "a", "b", "c", "d", "e", "f"}},
        {"one run in the middle", {2, 3, 4}, {"a", "b", "f"}, {"x", "c", "d", "e"}},
        {"scattered, first and last", {5, 0, 2}, {"b", "d", "e"}, {"x", "a", "c", "f"}},
        {"the unselectable item stays", {1, 3, 4}, {"a", "c", "e", "f"}, {"x", "b", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QListWidget from, to;
        from.setSelectionMode(QAbstractItemView::MultiSelection);
        appendLines(&from, {"a", "b", "c", "d", "e", "f"});
        to.addItem("x");
        for (const int row : c.chosen)
            from.item(row)->setSelected(true);
        // An item shown for information only: selected by program, still not chosen.
        if (std::string(c.what) == "the unselectable item stays") {
            from.item(4)->setFlags(Qt::ItemIsEnabled);
            from.item(4)->setSelected(true);
        }
        const int expected = static_cast<int>(c.moved.size()) - 1;
        EXPECT_EQ(moveChosenItems(&from, &to), expected);
        EXPECT_EQ(textsOf(from), c.left);
        EXPECT_EQ(textsOf(to), c.moved);
        EXPECT_TRUE(from.selectedItems().isEmpty());
    }
}

TEST(LongListsTest, ProgressIsDueAtTheFirstAndLastStepAndOncePerInterval)
{
    ProgressPace rare(std::chrono::hours(1));
    std::vector<long> shown;
    for (long n = 1; n <= 100000; ++n)
        if (rare.due(n, 100000))
            shown.push_back(n);
    EXPECT_EQ(shown, (std::vector<long>{1, 100000}));

    ProgressPace every(std::chrono::milliseconds(0));
    int count = 0;
    for (long n = 1; n <= 50; ++n)
        count += every.due(n, 50);
    EXPECT_EQ(count, 50);
}

}  // namespace
}  // namespace zv::ui
