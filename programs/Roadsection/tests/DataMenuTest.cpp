// The observation-data menu of the route cross-section program, clicked from the step
// panel: a stop left by an earlier step does not silence the model check, the model is
// checked before the converted file is offered for deletion, and adding by hand to a file
// that is not there starts a whole file.
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmRoadsectionData.h"
#include "frmRoadsectionKekkaLis.h"
#include "frmRoadsectionSeika.h"
#include "RoadsectionFixture.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace zv::roadsection::tests {
namespace {

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace keyboard = ui::testing::keyboard;
namespace data = route::bas_RoadsectionDataFile;

class RoadsectionDataMenuTest : public RoadsectionTest {
protected:
    frmRoadsectionData& menu()
    {
        if (!panel()->dataMenu())
            panel()->cmdData->click();
        return *panel()->dataMenu();
    }
    void choose(const char* model)
    {
        frmRoadsectionData& m = menu();
        m.Combo1->setCurrentIndex(m.Combo1->findText(QString::fromUtf8(model)));
        m.Combo1_Click();
    }
};

// The results table run without results leaves the stop flag up; the menu's next
// buttons still act on the model chosen.
TEST_F(RoadsectionDataMenuTest, StopLeftByAnEarlierStepDoesNotSilenceTheMenu)
{
    panel()->cmdKekka->click();
    panel()->resultsList()->List1_Click(5);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー");
        panel()->resultsList()->tableDialog()->cmdStart->click();
    }
    ASSERT_EQ(site::gs().AbortFlag, 1);

    ScopedLauncher launcher;
    EXPECT_EQ(menu().caption(), "横断データ作成");
    EXPECT_EQ(site::gs().HTModel, "");
    choose("ﾄﾌﾟｺﾝ Fc-5");
    menu().cmdDataMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + "Fc_OdnData.dat");
    menu().cmdFcDatain->click();
    ASSERT_NE(menu().importWindow(), nullptr);
    EXPECT_EQ(site::gs().HTDataKind, 6);
    EXPECT_NEAR(menu().importWindow()->Left() - menu().Left(), 3020, 15);
    EXPECT_EQ(ui::backColor(menu().SSPanel[1]), 0xFFFF00u);
}

// Without a model nothing is asked and nothing deleted; with one, Cancel keeps the file
// and OK deletes it and opens the creation dialog for the route.
TEST_F(RoadsectionDataMenuTest, ConversionChecksTheModelBeforeAskingToDelete)
{
    putLines(data::kRouteFile, {"edited"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断データ作成", "電子野帳の機種を選択してください。");
        menu().cmdSyubo->click();
    }
    EXPECT_THAT(lines(data::kRouteFile), ElementsAre("edited"));
    EXPECT_EQ(menu().conversionWindow(), nullptr);
    choose("標準ﾌｫｰﾏｯﾄ(APA)");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "横断データ作成", "今までの 「編集済み」 横断データが失われます。");
        menu().cmdSyubo->click();
    }
    EXPECT_THAT(lines(data::kRouteFile), ElementsAre("edited"));
    EXPECT_EQ(menu().conversionWindow(), nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "横断データ作成", "今までの 「編集済み」 横断データが失われます。");
        menu().cmdSyubo->click();
    }
    // The edited file stays until the creation dialog's conversion replaces it whole:
    // cancelling the dialog loses nothing.
    EXPECT_THAT(lines(data::kRouteFile), ElementsAre("edited"));
    ASSERT_NE(menu().conversionWindow(), nullptr);
    EXPECT_EQ(menu().conversionWindow()->txtFileName->text().toStdString(), "RoadsectionData.dat");
    // A route name the file cannot hold is refused naming the box, and nothing is converted.
    keyboard::retypeInto(menu().conversionWindow()->txtRosenMei, "𠮷田線");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「路線名」の「𠮷」"));
        menu().conversionWindow()->cmdStart->click();
    }
    EXPECT_TRUE(keyboard::hasFocus(menu().conversionWindow()->txtRosenMei));
    EXPECT_THAT(lines(data::kRouteFile), ElementsAre("edited"));
    menu().conversionWindow()->cmdCAN->click();
    EXPECT_THAT(lines(data::kRouteFile), ElementsAre("edited"));
}

// "追加" with no hand-typed file: the entry starts the file with its header lines, and a
// later "追加" cuts it before its end line and goes on after the last block.
TEST_F(RoadsectionDataMenuTest, AddingWithoutAFileStartsAWholeFile)
{
    ScopedLauncher launcher;
    menu().cmdDataAppend->click();
    EXPECT_EQ(site::gs().HeaderWritten, 0);
    EXPECT_EQ(site::gs().SurveyKind, 1);
    route::forms::frmRoadsectionDataIn* w = menu().entryWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtFileName->text().toStdString(), "RoadsectionData_T.dat");
    w->txtRosenMei->setPlainText("国道一号");
    w->txtSTA->setText("NO.3");
    w->OptionL->setChecked(true);
    w->txtKiten->setText("C");
    ASSERT_TRUE(w->SS1->SetText(1, 1, "L1"));
    ASSERT_TRUE(w->SS1->SetText(2, 1, "1.500"));
    ASSERT_TRUE(w->SS1->SetText(3, 1, "91.0000"));
    ASSERT_TRUE(w->SS1->SetText(4, 1, "4.000"));
    w->cmdWrite_Click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "横断データ作成", "横断データ作成を終了しますか ？");
        menu().cmdDataFileMi2->click();
    }
    const auto written = lines(data::kRouteHandFile);
    ASSERT_GE(written.size(), 5u);
    EXPECT_EQ(written[0], "       ※※  横断データ作成  ※※     [ RoadsectionData_T.dat ]");
    EXPECT_EQ(written[1], "作業名 ： 横断の作業");
    EXPECT_EQ(written[2], "路線名 ： 国道一号");
    EXPECT_EQ(written.back(), data::kEndLine);

    menu().cmdDataAppend->click();
    EXPECT_EQ(site::gs().HeaderWritten, 1);
    EXPECT_EQ(lines(data::kRouteHandFile), std::vector<std::string>(written.begin(), written.end() - 1));
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    menu().cmdEnd->click();
}


// The hand entry opens beside the data menu, seen whole in the frame's client area, where
// its own place would have put its left part under the menu.
TEST_F(RoadsectionDataMenuTest, HandEntryOpensBesideTheMenuNotUnderIt)
{
    ScopedLauncher launcher;
    // The frame as it stands maximised on a 1280×800 screen.
    frame->setWindowState(Qt::WindowNoState);
    frame->setGeometry(0, 30, 1280, 740);
    menu().cmdDataFileIn->click();
    route::forms::frmRoadsectionDataIn* w = menu().entryWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->subWindow(), nullptr);
    const QRect entry = w->subWindow()->geometry();
    const QRect beside = menu().subWindow()->geometry();
    EXPECT_FALSE(entry.intersects(beside)) << "the entry at " << entry.x() << "," << entry.y()
                                          << ", the menu reaching to " << beside.right();
    EXPECT_TRUE(w->subWindow()->mdiArea()->viewport()->rect().contains(entry));
}

}  // namespace
}  // namespace zv::roadsection::tests
