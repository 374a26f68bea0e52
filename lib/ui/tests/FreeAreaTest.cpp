// A window opened beside a menu its frame keeps open is moved to where it is seen whole:
// out from under the menu, into the client area when it would cover the frame's title bar.
#include "ui/Form.h"
#include "ui/FreeArea.h"
#include "ui/MdiFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace zv::ui {
namespace {

class FreeAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1200, 700);
        frame.showFrame();
        menu = new ui::Form;
        menu->Move(3050, 1100, 2955, 7110);   // a data menu as the section programs place it
        frame.showChild(menu);
    }
    void TearDown() override { frame.mdiArea()->closeAllSubWindows(); }

    QRect room() const { return frame.mdiArea()->viewport()->rect(); }

    ui::MdiFrame frame;
    ui::Form* menu = nullptr;
};

TEST_F(FreeAreaTest, AChildUnderTheMenuMovesToItsRightAndAChildSeenWholeStays)
{
    struct Case {
        const char* name;
        ui::Twips place;
        bool moves;
    };
    const std::vector<Case> cases{
        {"partly under the menu", {3050, 0, 8955, 8055}, true},
        {"right of the menu", {6300, 0, 8000, 6000}, false},
        {"above the menu's top, left of it", {0, 0, 2900, 1000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* entry = new ui::Form;
        entry->setDeleteOnUnload(true);
        entry->Move(c.place.left, c.place.top, c.place.width, c.place.height);
        frame.showChild(entry);
        const QRect before = entry->subWindow()->geometry();
        openBeside(entry, menu);
        const QRect after = entry->subWindow()->geometry();
        const QRect menuAt = menu->subWindow()->geometry();
        EXPECT_EQ(after.size(), before.size());
        if (c.moves) {
            EXPECT_EQ(after.left(), menuAt.right() + 1);
            EXPECT_EQ(after.top(), before.top());
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_FALSE(after.intersects(menuAt));
        EXPECT_TRUE(room().contains(after));
        entry->unload();
    }
}

TEST_F(FreeAreaTest, AWindowTooWideForTheFreeAreaStandsAsFarRightAsTheClientAreaAllows)
{
    auto* entry = new ui::Form;
    entry->setDeleteOnUnload(true);
    entry->Move(3050, 0, 15000, 6000);   // 1000 px: the free area is narrower
    frame.showChild(entry);
    openBeside(entry, menu);
    const QRect at = entry->subWindow()->geometry();
    EXPECT_EQ(at.right(), room().right());
    EXPECT_EQ(at.top(), 0);
    entry->unload();
}

TEST_F(FreeAreaTest, AWindowOfItsOwnAtTheScreensCornerMovesIntoTheClientArea)
{
    // A modal entry window whose own place is (0, 0) on the screen: over the frame's title
    // bar and the menu.
    ui::Form entry(menu);
    entry.Move(0, 0, 9960, 7920);
    openBeside(&entry, menu);
    QWidget* client = frame.mdiArea()->viewport();
    const QRect at(client->mapFromGlobal(ui::twipsOf(&entry).pixels().topLeft()), ui::twipsOf(&entry).pixels().size());
    EXPECT_EQ(at.left(), menu->subWindow()->geometry().right() + 1);
    EXPECT_GE(at.top(), 0);
    EXPECT_EQ(ui::twipsOf(&entry).width, 9960);
}

}  // namespace
}  // namespace zv::ui
