// Renaming and deleting points picked in the land readjustment plot.
#include "frmGR_Kukaku.h"
#include "InstalledSite.h"
#include "plot/PlotGeometry.h"
#include "PointEditWindows.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

site::TrvRecord editedRecord(int no)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.read(no);
}

int32_t editedLastNo()
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.lastNo();
}

class PointEditWindows : public testing_support::ProgramSiteFixture<frmGR_Kukaku> {
protected:
    PointEditWindows() : ProgramSiteFixture(9, "区画整理作業") {}
    frmGR_Kukaku& main() { return *frame; }
    void pick(int index)
    {
        const auto& e = main().points.at(static_cast<size_t>(index - 1));
        const plot::PicturePoint p = plot::toPicture(main().map, main().AxisMode, e.X, e.Y);
        // The click in the plot makes the main window the active one.
        ui::testing::keyboard::clickOn(main().Picture1);
        main().Picture1_MouseMove(0, 0, p.x, p.y);
        main().Picture1_MouseDown(1, 0, p.x, p.y);
        main().Picture1_MouseUp(1, 0, p.x, p.y);
    }
};

TEST_F(PointEditWindows, RenameKeepsTheWholeNameAndNamesABlankAfterTheNumber)
{
    testing_support::putSitePoints({{25, "BOUNDARY-LONG12", 10, 10}, {26, "B", 50, 50}});
    main().cmdHyouzi_Click();
    main().E_TenHeiko->trigger();
    frmL_TenHenkou* w = main().renameWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 126);
    // Nothing picked: nothing renamed, no error.
    w->cmdDel_Click();
    pick(25);
    EXPECT_EQ(w->txtNo1->text().toStdString(), "25");
    // The plot holds 10 characters of the name; the window shows the stored 15.
    EXPECT_EQ(w->txtName1->text().toStdString(), "BOUNDARY-LONG12");
    w->txtName1->clear();
    w->cmdDel_Click();
    const site::TrvRecord r = editedRecord(25);
    EXPECT_EQ(text::trimmed(r.Name), "25");
    EXPECT_DOUBLE_EQ(r.X, 10);
    EXPECT_TRUE(w->txtNo1->text().isEmpty());
    // The pick leaves the user typing the new name into the rename window.
    pick(26);
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(w->txtName1));
    EXPECT_EQ(QApplication::activeWindow(), w->window());
    ui::testing::keyboard::retypeInto(w->txtName1, "K100");
    w->cmdDel->click();
    EXPECT_EQ(text::trimmed(editedRecord(26).Name), "K100");
    EXPECT_EQ(editedLastNo(), 26);
}

// The new name typed after the pick and 変更 clicked: a name the point file cannot hold,
// or longer than its 15 columns, is refused naming the box and the record keeps its old
// name; a name that fits is stored whole.
TEST_F(PointEditWindows, RenameRefusesANameThePointFileCannotHold)
{
    namespace keyboard = ui::testing::keyboard;
    testing_support::putSitePoints({{26, "B", 50, 50}});
    main().cmdHyouzi_Click();
    main().E_TenHeiko->trigger();
    frmL_TenHenkou* w = main().renameWindow();
    ASSERT_NE(w, nullptr);
    pick(26);
    ASSERT_TRUE(keyboard::hasFocus(w->txtName1));
    for (auto [typed, named] : {std::pair{"𠮷田測点", "「点名」の「𠮷」は Shift-JIS にない文字"},
                                {"境界点１２３４５", "「点名」の 「境界点１２３４５」 は長すぎて"}}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w->txtName1, typed);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(named));
        w->cmdDel->click();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w->txtName1));
        EXPECT_EQ(text::trimmed(editedRecord(26).Name), "B");
    }
    keyboard::retypeInto(w->txtName1, "境界点１２３４");
    w->cmdDel->click();
    EXPECT_EQ(text::trimmed(editedRecord(26).Name), "境界点１２３４");
}

TEST_F(PointEditWindows, DeletingTheLastPointLowersTheLastNumberPastEmptyRecords)
{
    testing_support::putSitePoints({{10, "A", 0, 0}, {37, "B", 20, 20}, {40, "C", 40, 40}});
    main().cmdHyouzi_Click();
    main().E_TenDel->trigger();
    frmL_TenSakuzyo* w = main().deleteWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(site::gs().PlotTool, 116);
    w->cmdDel_Click();   // nothing picked: nothing happens
    EXPECT_EQ(editedLastNo(), 40);
    pick(10);
    w->cmdDel_Click();
    EXPECT_TRUE(editedRecord(10).empty());
    EXPECT_EQ(editedLastNo(), 40);
    pick(40);
    w->cmdDel_Click();
    EXPECT_TRUE(editedRecord(40).empty());
    EXPECT_EQ(editedLastNo(), 37);
    pick(37);
    w->cmdDel_Click();
    EXPECT_EQ(editedLastNo(), 0);
    w->cmdEND_Click();
    EXPECT_EQ(site::gs().PlotTool, 0);
}

}  // namespace
}  // namespace zv::replotting
