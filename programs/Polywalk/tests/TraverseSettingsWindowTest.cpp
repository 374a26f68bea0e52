// The settings window of the traverse calculation and its step panel: the tolerance classes
// and their file, what a start hands on and writes, the data-error box, and the road to
// them from the calculation panel of the program.
#include "bas_PolywalkKeisan.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteResultFiles.h"
#include "frmI_HoseiKeisan.h"
#include "frmI_KouteiData.h"
#include "frmI_Traverse.h"
#include "frmPolywalkKeisan.h"
#include "HostileFiles.h"
#include "PolywalkFixture.h"
#include "PolywalkHeigousa.h"
#include "PolywalkState.h"
#include "PolywalkSteps.h"
#include "site/forms/frmKaniGosa.h"
#include "TraverseRouteFile.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::polywalk::tests {
namespace {

using site::gs;

TEST(ToleranceClasses, AreKnownByTheirKeyAndFieldsRoundHalvesToEven) {
    // The first four values, T1, T2, Z1 and Z2, decide the class. Zeros in the last three still
    // give the first class, while a Z2 of 5 instead of 4 matches none.
    EXPECT_EQ(classNameOf({10, 15, 20, 4, 0, 0, 0}), "地積図根多角測量 甲一");
    EXPECT_EQ(classNameOf({40, 65, 120, 25, 1, 1, 1}), "地積図根多角測量 乙三");
    EXPECT_EQ(classNameOf({10, 15, 20, 5, 3000, 200, 50}), "その他");
    EXPECT_EQ(classValues("地積図根多角測量 乙一"), (Tolerances{20, 45, 60, 15, 2000, 250, 50}));
    EXPECT_FALSE(classValues("その他"));
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4; rounding halves up would give
    // 3 and 4. Empty text and text that is no number both count as 0.
    EXPECT_EQ(toleranceValue("2.5"), 2);
    EXPECT_EQ(toleranceValue("3.5"), 4);
    EXPECT_EQ(toleranceValue(""), 0);
    EXPECT_EQ(toleranceValue("abc"), 0);
}

// The folder holds a route file without routes and a single observation, A to K0. A start
// therefore ends well unless a test writes a route that needs more.
class TraverseSettingsTest : public PolywalkTest {
protected:
    void SetUp() override {
        PolywalkTest::SetUp();
        knownPoints({{"K1", 0, 0, 0}}, 9);
        control::writeApproxHeightState(folder(), control::ApproxHeightsComputed);
        control::ReducedObservation r;
        r.StationName = "A";
        r.SightedName = "K0";
        r.Mark = " ";
        control::writeReducedObservations(folder(), {r});
        routes({});
        form_ = new frmPolywalkKeisan(list_);
        // The window deletes itself when unloaded, so it is held by a QPointer, which turns null
        // then, and is never deleted by the fixture.
        form_->setDeleteOnUnload(true);
        form_->showModeless();
    }
    void TearDown() override {
        // The window can already be gone here, because the last test unloads it itself. The list
        // is deleted separately, and deleting a null pointer does nothing when no start has
        // created it.
        if (form_) form_->unload();
        delete list_.data();
        PolywalkTest::TearDown();
    }
    // The second line carries the work name that the settings window shows on opening. Routes are
    // numbered from 1 in the order of the list, and an empty list leaves only the two head lines
    // and the end row.
    void routes(const std::vector<std::vector<std::string>>& list) {
        std::vector<std::string> lines = {routeBanner(kTraverseRouteMode), "作業名 ： 試験"};
        int n = 1, no = 0;
        for (const auto& names : list)
            for (auto& row : routeRows(n, ++no, 1, names)) lines.push_back(row);
        lines.push_back(routeFileEndRow(n));
        writeLines(kTraverseRouteFile, lines);
    }
    // The values go in the order T1, T2, Z1, Z2, Z3, H1, H2, at most seven of them. With a shorter
    // list the remaining boxes keep their text.
    void type(const std::vector<std::string>& values) {
        QLineEdit* boxes[] = {form_->txtT1, form_->txtT2, form_->txtZ1, form_->txtZ2, form_->txtZ3, form_->txtH1, form_->txtH2};
        for (size_t k = 0; k < values.size(); ++k) boxes[k]->setText(ui::qs(values[k]));
    }
    std::vector<std::string> fields() const {
        std::vector<std::string> out;
        for (QLineEdit* b : {form_->txtT1, form_->txtT2, form_->txtZ1, form_->txtZ2, form_->txtZ3, form_->txtH1, form_->txtH2})
            out.push_back(b->text().toStdString());
        return out;
    }
    std::string combo() const { return form_->Combo1->currentText().toStdString(); }

    // The settings window receives this pointer and puts the result list into it at a start, which
    // is how the tests reach the list afterwards.
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmPolywalkKeisan> form_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(TraverseSettingsTest, OpensWithTheWorkNameTheSystemAndTodayAndNoTolerances) {
    EXPECT_EQ(form_->txtSagyou->toPlainText().toStdString(), "試験");
    EXPECT_EQ(form_->txtArea->text().toStdString(), "9");
    EXPECT_FALSE(form_->txtArea->isEnabled());
    EXPECT_EQ(form_->txtNen->text().toInt(), QDate::currentDate().year());
    EXPECT_TRUE(form_->Option1->isChecked());
    EXPECT_TRUE(form_->Heigousa->isHidden());
    EXPECT_TRUE(form_->lblNote->isHidden());
}

TEST_F(TraverseSettingsTest, TypedTolerancesAreStoredAndComeBackUnderTheirClass) {
    form_->Option2->click();
    EXPECT_FALSE(form_->Heigousa->isHidden());
    EXPECT_EQ(combo(), "精度区分");
    type({"10", "15", "20", "4", "3000", "200", "50"});
    form_->txtNen->setText("2024");
    form_->txtTuki->setText("12");
    form_->txtDay->setText("5");
    form_->cmdStart->click();
    // The seven values are split into lines of two, three and two: T1 and T2, then Z1 to Z3, then
    // H1 and H2.
    EXPECT_EQ(lines(kToleranceFile), (std::vector<std::string>{"10,15", "20,4,3000", "200,50"}));
    EXPECT_EQ(lines(control::kAdjustmentKindFile), std::vector<std::string>{"3,5"});
    EXPECT_EQ(lines(control::kRouteCoordinateFile), std::vector<std::string>{"9,5,2024,12,5"});
    // Month and day are padded to two digits here, 12 and 5 giving "1205", whereas the coordinate
    // file above keeps them as typed.
    EXPECT_EQ(gs().CalcDate, "2024.1205");
    EXPECT_EQ(gs().GradeCode, 5);
    ASSERT_NE(list_.data(), nullptr);
    EXPECT_EQ(list_->caption(), "トラバース計算");
    EXPECT_EQ(list_->lines().at(list_->lines().size() - 2), " トラバース計算が正常終了しました。");

    // Reopened: the stored values under the class of their key, even with other Z3, H1, H2.
    writeLines(kToleranceFile, {"10,15", "20,4,1000", "0,0"});
    // Switching to Option1 and back makes the window read the file again, in place of the values
    // typed before.
    form_->Option1->click();
    form_->Option2->click();
    EXPECT_EQ(combo(), "地積図根多角測量 甲一");
    EXPECT_EQ(fields(), (std::vector<std::string>{"10", "15", "20", "4", "1000", "0", "0"}));
    // Seven entries make 6 the last index, the one the next test picks to empty the fields.
    EXPECT_EQ(form_->Combo1->count(), 7);
    // All zero: empty fields under the prompt.
    writeLines(kToleranceFile, {"0,0", "0,0,0", "0,0"});
    // Option2 is already checked at this point. Clicking a checked radio button still emits
    // clicked but not toggled, so the file is read again only because the window acts on the
    // click.
    form_->Option2->click();
    EXPECT_EQ(combo(), "精度区分");
    EXPECT_EQ(fields(), std::vector<std::string>(7, ""));
}

TEST_F(TraverseSettingsTest, ClassesFillTheFieldsDecimalsAreRoundedAndHiddenValuesStillStored) {
    form_->Option2->click();
    form_->Combo1_Click(1);
    EXPECT_EQ(fields(), (std::vector<std::string>{"15", "20", "50", "6", "3000", "200", "50"}));
    form_->Combo1_Click(6);
    EXPECT_EQ(fields(), std::vector<std::string>(7, ""));
    // The class is chosen to fill the fields first, so that the clear button has something to
    // remove.
    form_->Combo1_Click(0);
    form_->cmdDataClear->click();
    EXPECT_EQ(combo(), "その他");
    EXPECT_EQ(fields(), std::vector<std::string>(7, ""));
    type({"2.5", "3.5", "", ""});
    // Option1 hides the tolerance fields without emptying them, and a start stores what they hold.
    // The three boxes that were never typed into count as 0.
    form_->Option1->click();
    EXPECT_EQ(form_->tolerancesTyped(), (Tolerances{2, 4, 0, 0, 0, 0, 0}));
    form_->cmdStart->click();
    EXPECT_EQ(lines(kToleranceFile), (std::vector<std::string>{"2,4", "0,0,0", "0,0"}));
}

TEST_F(TraverseSettingsTest, AMissingObservationShowsItsBoxAndLines) {
    // The only observation is A to K0, so the route finds its backsight at A but not the next
    // sight, A to P1. That pair is the one the message lines name.
    routes({{"K0", "A", "P1", "B", "K1"}});
    dialogs_->expectMessage(ui::Answer::OK, "トラバース測量 計算", "路線番号  1  データエラー  計算結果を参照してください。");
    form_->cmdStart->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    const auto shown = list_->lines();
    // The range below starts six lines before the end, so a shorter list has to stop the test
    // here.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 6, shown.end() - 3),
              (std::vector<std::string>{"  ** データエラー **", " 点検路線 1 の測点名 A 視準点名 P1 は、", " 観測データに有りません。"}));
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_TRUE(gs().CalcDate.empty());   // the result tables wait for a run that ends well
    EXPECT_TRUE(form_->isLoaded());
}

TEST_F(TraverseSettingsTest, ADamagedToleranceFileReadsOrRaises) {
    // The whole outcome becomes one text, with "none" for no values, so that a value slipping into
    // a neighbouring field would show as well.
    const auto read = [this] {
        const auto t = readTolerances(folder());
        if (!t) return std::string("none");
        std::string s;
        for (int v : {t->T1, t->T2, t->Z1, t->Z2, t->Z3, t->H1, t->H2}) s += std::to_string(v) + ";";
        return s;
    };
    testing_support::expectTextReaderSound(folder() / kToleranceFile, "10,15\r\n20,4,3000\r\n200,50\r\n", read);
    testing_support::expectRowsRefusedNamingTheLine(folder() / kToleranceFile, "10,15\r\n20,4,3000\r\n200,50\r\n", read);
}

// The road a surveyor takes: the calculation panel's fourth step opens the traverse step
// panel, whose buttons ask before the old routes go and open the settings window.
TEST_F(TraverseSettingsTest, TheCalculationPanelLeadsToTheTraverseStepAndItsSettings) {
    // The fixture's own settings window is closed first, so that the one examined below is the one
    // opened through the panels.
    form_->unload();
    // The state is declared before the panel that refers to it, so it is destroyed after the
    // panel.
    PolywalkState state;
    frmI_HoseiKeisan calc(state, nullptr, makePolywalkSteps(nullptr, state));
    calc.showModeless();
    calc.cmdHeikin_Click();
    EXPECT_EQ(state.RouteEditorMode, kTraverseRouteMode);
    // The step opens its panel by itself and hands back no pointer, so the panel is looked up
    // among the top-level windows. The cast relies on the object name, and the visibility check
    // passes over a hidden window of the same name.
    frmI_Traverse* panel = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmI_Traverse" && w->isVisible()) panel = static_cast<frmI_Traverse*>(w);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), "トラバース計算");

    // Cancel must leave the old route file in place; only the second click, answered with OK,
    // removes it and opens the editor.
    dialogs_->expectMessage(ui::Answer::Cancel, "トラバース計算データ作成", "今までのトラバース計算 データが失われます。");
    panel->cmdDataIn_Click();
    EXPECT_TRUE(exists(kTraverseRouteFile));
    dialogs_->expectMessage(ui::Answer::OK, "トラバース計算データ作成");
    panel->cmdDataIn_Click();
    EXPECT_FALSE(exists(kTraverseRouteFile));
    ASSERT_NE(panel->routeEditor(), nullptr);
    EXPECT_EQ(panel->routeEditor()->caption(), "トラバース計算 データ作成");

    panel->cmdKeisan_Click();
    // Opening the settings closes the route editor, so the two are not open together.
    EXPECT_EQ(panel->routeEditor(), nullptr);
    ASSERT_NE(panel->settingsWindow(), nullptr);
    EXPECT_EQ(panel->settingsWindow()->caption(), "トラバース計算");
    panel->cmdEnd_Click();
    EXPECT_FALSE(panel->isLoaded());
}

}  // namespace
}  // namespace zv::polywalk::tests
