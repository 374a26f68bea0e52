// The result-list window: its design, the lines a calculation gives it, and ＯＫ.
#include "site/forms/frmKaniGosa.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site::forms {
namespace {

TEST(KaniGosaTest, HasItsDesignedControlsAndSize)
{
    frmKaniGosa w;
    w.Move(9090, 2100);
    w.showModeless();

    EXPECT_EQ(w.caption(), "計　算　結　果");
    EXPECT_EQ(w.Left(), 9090);
    EXPECT_EQ(w.Top(), 2100);
    EXPECT_EQ(w.Width(), 5205);
    EXPECT_EQ(w.Height(), 4800);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed border
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // no task-bar entry
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(w.Label1->text().toStdString(), " 計　算　結　果");
    EXPECT_EQ(w.Label1->geometry(), ui::Twips({1440, 180, 2115, 255}).pixels());
    EXPECT_EQ(w.Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(ui::foreColor(w.Label1), ui::RGB(0, 0, 255));
    EXPECT_EQ(w.Label1->font(), ui::japaneseFont(12, false));

    EXPECT_EQ(w.List1->geometry(), ui::Twips({120, 600, 4815, 3180}).pixels());
    EXPECT_EQ(w.List1->font(), ui::japaneseFont(9.75, true));

    EXPECT_EQ(w.cmdOK->text().toStdString(), "ＯＫ");
    EXPECT_EQ(w.cmdOK->geometry(), ui::Twips({4140, 3960, 795, 315}).pixels());
    w.unload();
}

// Inside a program's frame, as the calculations show it, the list's child window is the
// list's own size, not a frame's default child with the list in its corner.
TEST(KaniGosaTest, AsAFramesChildItsWindowIsItsOwnSize)
{
    ui::MdiFrame frame;
    frame.resize(1200, 900);
    frame.showFrame();
    auto* w = new frmKaniGosa();
    frame.showFixedChild(w);
    w->Move(3050, 2100);
    ASSERT_NE(w->subWindow(), nullptr);
    EXPECT_EQ(w->subWindow()->size(), ui::Twips({0, 0, 5205, 4800}).pixels().size());
    EXPECT_EQ(w->subWindow()->minimumSize(), w->subWindow()->maximumSize());
    frame.mdiArea()->closeAllSubWindows();
}

TEST(KaniGosaTest, ShowsTheLinesAddedBeforeAndAfterItIsShownAndOkUnloadsIt)
{
    const std::vector<std::string> before = {"", " 路線番号    閉合差    トラバースの型", "               m"};
    frmKaniGosa w;
    w.addLines(before);  // a calculation may fill it before it is loaded
    w.setCaption("概算標高の計算");
    w.Move(9090, 2100);
    w.showModeless();
    w.addLine("    1       0.012     結合");

    std::vector<std::string> expected = before;
    expected.push_back("    1       0.012     結合");
    EXPECT_EQ(w.lines(), expected);
    EXPECT_EQ(w.caption(), "概算標高の計算");
    EXPECT_TRUE(w.isVisible());

    w.cmdOK->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isLoaded());

    // Loaded again, it is the window of the design: its own caption, no lines.
    w.showModeless();
    EXPECT_TRUE(w.lines().empty());
    EXPECT_EQ(w.caption(), "計　算　結　果");
    w.unload();
}

// Shown, the list opens on ＯＫ: the surveyor reads it and Enter closes it.
TEST(KaniGosaTest, EnterClosesTheListAsSoonAsItIsShown)
{
    namespace keyboard = ui::testing::keyboard;
    frmKaniGosa w;
    w.addLines({" 計算が正常終了しました。"});
    w.showModeless();
    EXPECT_TRUE(keyboard::hasFocus(w.cmdOK));
    keyboard::pressEnter();
    EXPECT_FALSE(w.isLoaded());
}

}  // namespace
}  // namespace zv::site::forms
