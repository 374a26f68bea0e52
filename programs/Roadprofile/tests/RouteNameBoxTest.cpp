// The route-name box of the entry windows: the name read without line breaks, the padding
// of a saved name selected for typing over, and the name cut to the file's 34 columns.
#include "RouteNameBox.h"
#include "ui/Controls.h"

#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace zv::roadprofile::testing {
namespace {

TEST(RouteNameBox, ReadsAndFitsTheName)
{
    const struct {
        const char* typed;
        std::string read, fitted;
    } cases[] = {
        {"  県道１号  ", "県道１号", "県道１号"},
        {"県道\r\n１号\n", "県道１号", "県道１号"},
        // 17 full-width characters fill the 34 columns; the 18th is cut off.
        {"一二三四五六七八九十一二三四五六七八", "一二三四五六七八九十一二三四五六七八",
         "一二三四五六七八九十一二三四五六七"},
        // A full-width character crossing column 34 goes whole.
        {"A一二三四五六七八九十一二三四五六七", "A一二三四五六七八九十一二三四五六七", "A一二三四五六七八九十一二三四五六"},
    };
    for (const auto& c : cases) {
        QTextEdit box;
        box.setPlainText(ui::qs(c.typed));
        EXPECT_EQ(routeNameOf(box), c.read) << c.typed;
        fitRouteName(box);
        EXPECT_EQ(box.toPlainText().toStdString(), c.fitted) << c.typed;
    }
}

TEST(RouteNameBox, SelectsOnlyThePaddingAfterTheCursor)
{
    QTextEdit box;
    box.setPlainText(ui::qs("県道 1号     X"));
    QTextCursor cursor = box.textCursor();
    for (const auto& [at, selected] : {std::pair{2, std::string(" ")}, std::pair{5, std::string("     ")},
                                        std::pair{4, std::string()}, std::pair{11, std::string()}}) {
        cursor.setPosition(at);
        box.setTextCursor(cursor);
        selectPaddingAfterCursor(box);
        EXPECT_EQ(box.textCursor().selectedText().toStdString(), selected) << at;
        EXPECT_EQ(box.textCursor().anchor(), at) << at;
    }
}

}  // namespace
}  // namespace zv::roadprofile::testing
