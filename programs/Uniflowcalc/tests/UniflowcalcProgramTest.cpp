// The uniform flow program as the surveyor clicks it: the frame and its step panel, the
// conditions window with its checks, the calculation and the report in the viewer.
#include "corridor/forms/frmGR_Oudan.h"
#include "frmUniflowcalc.h"
#include "frmUniflowcalcKeisan.h"
#include "hydraulics/bas_UniflowcalcKeisan.h"
#include "MDIUniflowcalc.h"
#include "ProgramSiteFixture.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::uniflowcalc::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace keyboard = ui::testing::keyboard;
namespace K = hydraulics::bas_UniflowcalcKeisan;

// Each test starts on a new frame for a prepared site and drives the panel's own buttons, so
// windows open by the path the surveyor uses. The helpers cover the recurring actions: opening the
// conditions, pressing start with the box it should bring, and reading the report back.
class Uniflowcalc : public testing_support::ProgramSiteFixture<MDIUniflowcalc> {
protected:
    Uniflowcalc() : ProgramSiteFixture(9, "等流試験") {}

    void SetUp() override
    {
        // The base SetUp must run first, since it provides the frame used below. The asserts are
        // fatal because the tests use panel_ without checking it again.
        ProgramSiteFixture::SetUp();
        ASSERT_TRUE(frame->isLoaded());
        panel_ = frame->panel();
        ASSERT_NE(panel_, nullptr);
    }

    // Reads the file afresh on each call, so a check after a second run sees that run's lines.
    std::vector<std::string> report() const { return text::readLines(siteFolder() / K::kReportFile); }

    // Returns what the panel holds after the click, which may be nullptr; the tests assert on it
    // before use.
    frmUniflowcalcKeisan* openConditions()
    {
        panel_->cmdKeisan->click();
        return panel_->conditionsWindow();
    }

    // "計算開始" answered by the one box it should show.
    void start(frmUniflowcalcKeisan* k, const std::string& title, const std::string& text)
    {
        // The script must exist before the click, as the box is answered while click() is still
        // running. It is local, so no expectation carries over to the next start.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, title, text);
        k->cmdKeisan->click();
    }

    // Borrowed from the frame, not owned.
    frmUniflowcalc* panel_ = nullptr;
};

TEST_F(Uniflowcalc, FrameShowsTheSixSteps)
{
    EXPECT_EQ(frame->caption(), "等流計算  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel_->caption(), "等流計算");
    std::vector<std::string> captions;
    // The buttons are listed in step order and their texts compared exactly, so a changed
    // full-width space fails as well.
    for (QPushButton* b : {panel_->cmdData, panel_->cmdKyorihyoData, panel_->cmdOudanGR, panel_->cmdKeisan,
                           panel_->cmdKekka, panel_->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("断面データ 作成", "断面データ 修正・出力", "断面グラフィックス", "等　流　計　算",
                                      "計算書表示・出力", "終了"));
}

// Follows the order of the checks: kind of section, its sizes, roughness, slope, method, pitch.
// Each start stops at one box, and filling in that field moves the refusal to the next, so these
// steps cannot be reordered freely.
TEST_F(Uniflowcalc, ChecksNameTheFirstMissingCondition)
{
    frmUniflowcalcKeisan* k = openConditions();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(ui::backColor(panel_->SSPanel4), ui::vbGreen);
    // The name of the site given to the fixture's constructor appears in the new window without
    // being typed.
    EXPECT_EQ(k->txtSagyou->text().toStdString(), "等流試験");
    EXPECT_FALSE(k->cmdKekka->isEnabled());
    // isVisibleTo(k) asks whether the field itself is hidden inside the window, whatever the state
    // of the window on screen.
    EXPECT_FALSE(k->txt_W->isVisibleTo(k));
    EXPECT_FALSE(k->txt_Pitch->isVisibleTo(k));

    start(k, "等流計算", "計算の種類を選択してください。");
    k->Option2->click();
    EXPECT_TRUE(k->txt_W->isVisibleTo(k));
    EXPECT_FALSE(k->txt_Pai->isVisibleTo(k));
    // W and H both empty: only the width is asked for.
    start(k, "等流計算", "矩形のの幅（Ｗ）を入力してください。");
    k->txt_W->setText("2");
    start(k, "等流計算", "矩形のの幅（Ｈ）を入力してください。");
    k->txt_H->setText("1");
    start(k, "等流計算", "粗度係数を入力してください。");
    // A roughness of 0 would divide by zero; one typed with a comma is no number.
    k->txt_N->setText("0");
    start(k, "等流計算", "粗度係数には 0 より大きい値を入力してください。");
    k->txt_N->setText("0,015");
    start(k, "入力エラー", "「粗度係数」の 「0,015」 は数値として読めません。\n\n数字と小数点、先頭の符号だけで入力してください。");
    // Full-width digits and point count as a number: the next box already asks for the slope.
    k->txt_N->setText("０．０１５");
    start(k, "等流計算", "水面勾配を入力してください。");
    // No fall: refused before the calculation would search for ever; letters are no number.
    for (const char* slope : {"0", "-0.001"}) {
        // Zero and a negative slope get the same refusal; the field is then overwritten for the
        // next case.
        k->txt_I->setText(slope);
        start(k, "等流計算", "水面勾配には 0 より大きい値を入力してください。");
    }
    k->txt_I->setText("abc");
    start(k, "入力エラー", "「水面勾配」の 「abc」 は数値として読めません。\n\n数字と小数点、先頭の符号だけで入力してください。");
    k->txt_I->setText("0.002");
    start(k, "等流計算", "計算方法を選択してください。");
    k->Option4->click();
    start(k, "等流計算", "計算ピッチを入力してください。");
    // Changing to the pipe brings the refusal back to the section size, although roughness, slope
    // and method are already given.
    k->Option3->click();
    start(k, "等流計算", "管渠のφを入力してください。");
    // None of the refused starts above may leave a report behind.
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::kReportFile));
}

TEST_F(Uniflowcalc, GivenDischargeOfARectangleAndTheReportInTheViewer)
{
    frmUniflowcalcKeisan* k = openConditions();
    ASSERT_NE(k, nullptr);
    k->Option2->click();
    k->txt_W->setText("2");
    k->txt_H->setText("1");
    k->txt_N->setText("0.015");
    k->txt_I->setText("0.002");
    k->Option5->click();
    EXPECT_TRUE(k->txt_Q->isVisibleTo(k));
    EXPECT_FALSE(k->txt_Pitch->isVisibleTo(k));
    // By Manning's formula a depth of 0.5 gives area 1.0, wetted perimeter 3.0, radius 0.333 and
    // velocity 0.333^(2/3) × √0.002 / 0.015 = 1.433, hence a discharge of 1.433. The search must
    // therefore end at depth 0.500.
    k->txt_Q->setText("1.433");
    start(k, "等流計算", "等流計算 終了");
    EXPECT_TRUE(k->cmdKekka->isEnabled());
    // The hidden pitch field is brought up to its least value.
    EXPECT_EQ(k->txt_Pitch->text().toStdString(), "0.01");
    // Contains with a plain string compares a complete line, so the 16 leading blanks and the
    // trailing ones are part of the expected layout.
    EXPECT_THAT(report(), ::testing::Contains(std::string(16, ' ') +
                                              "    0.500      1.000     2.000     3.000    0.333    1.433     1.433    0.500          "));

    // The report step closes the conditions and opens the report read-only.
    ScopedLauncher launcher;
    panel_->cmdKekka->click();
    EXPECT_EQ(panel_->conditionsWindow(), nullptr);
    EXPECT_EQ(ui::backColor(panel_->SSPanel5), ui::vbGreen);
    EXPECT_NE(ui::backColor(panel_->SSPanel4), ui::vbGreen);
    // The launcher records the call, which lets the test check that the viewer was asked for once,
    // with the full path of the report as its sole argument.
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre((siteFolder() / K::kReportFile).string()));
    const auto perms = std::filesystem::status(siteFolder() / K::kReportFile).permissions();
    // Only the owner's write bit is tested; its absence shows that the step marked the report
    // read-only.
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);

    // A new conditions window finds the report; a pitch table replaces the read-only one.
    k = openConditions();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->cmdKekka->isEnabled());
    EXPECT_TRUE(k->txt_W->text().isEmpty());
    k->Option3->click();
    k->txt_Pai->setText("1.0");
    k->txt_N->setText("0.013");
    k->txt_I->setText("0.001");
    k->Option4->click();
    // Steps of 0.3 reach 0.9 and would miss the full pipe, yet the table must hold a row for depth
    // 1.000. There the area is π/4 = 0.785, the surface width 0, the perimeter 3.142 and the
    // radius 0.25, which gives velocity 0.965 and discharge 0.758.
    k->txt_Pitch->setText("0.3");
    start(k, "等流計算", "等流計算 終了");
    EXPECT_THAT(report(), ::testing::Contains(std::string(16, ' ') +
                                              "    1.000      0.785     0.000     3.142    0.250    0.965     0.758    1.000"));
}

TEST_F(Uniflowcalc, IrregularSectionsNeedTheSectionFile)
{
    frmUniflowcalcKeisan* k = openConditions();
    ASSERT_NE(k, nullptr);
    k->Option1->click();
    EXPECT_TRUE(k->lbl_Kai->isVisibleTo(k));
    k->txt_N->setText("0.03");
    k->txt_I->setText("0.001");
    k->Option4->click();
    k->txt_Pitch->setText("0.005");
    start(k, "エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    EXPECT_FALSE(k->cmdKekka->isEnabled());
    // The pitch is raised to 0.01 even though the run itself was refused.
    EXPECT_EQ(k->txt_Pitch->text().toStdString(), "0.01");

    // A V-shaped section: both ends at level 13, the bed between them at 12.34. It is written
    // while the conditions window stays open, so the next start must look for the file again.
    text::atomicWriteLines(siteFolder() / river::kSectionResultFile,
                           {"試験川", "No.1,0,0,0,,", "63,0,13", " ,1,12.34", "63,2,13", "99,          ,",
                            ",,,,,,,,,*** DATA END ***"});
    start(k, "等流計算", "等流計算 終了");
    const auto lines = report();
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("測 点 [ No.1       ]")));
    // The table steps by 0.01, not by the 0.005 typed.
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr(std::string(16, ' ') + "   12.350")));
    // From the bed at 12.34 a step of 0.01 leads to 12.350, while the typed 0.005 would have
    // produced a row at 12.345.
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(HasSubstr("12.345"))));
    // Level 13.040 lies above both ends of the section at 13, so its row must carry the overflow
    // mark.
    EXPECT_THAT(lines, ::testing::Contains(::testing::AllOf(HasSubstr("   13.040"), HasSubstr("ｵｰﾊﾞｰﾌﾛｰ"))));
}

TEST_F(Uniflowcalc, PitchBelowItsLeastIsRaisedOnLeavingTheField)
{
    frmUniflowcalcKeisan* k = openConditions();
    ASSERT_NE(k, nullptr);
    // Qt gives keyboard focus only to widgets of the active window; without this line the focus
    // checks and the leaving of the field would not work.
    QApplication::setActiveWindow(frame.get());
    k->Option4->click();
    // Choosing the pitch method moves the focus into its field, which the next steps rely on to
    // leave it again.
    ASSERT_TRUE(k->txt_Pitch->hasFocus());
    k->txt_Pitch->setText("0.005");
    k->txt_N->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(k->txt_Pitch->text().toStdString(), "0.01");
    k->txt_Pitch->setFocus(Qt::TabFocusReason);
    // A value above the least one stays exactly as typed.
    k->txt_Pitch->setText("0.25");
    k->txt_N->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(k->txt_Pitch->text().toStdString(), "0.25");
}

// A rectangle without width or height and a pipe without diameter hold no water: their
// wetted area of 0 would be divided by. Typed as a surveyor types them and started from
// the discharge field's Enter, each is refused naming the field, and the report of the
// run before stays.
TEST_F(Uniflowcalc, ASectionWithoutWidthHeightOrDiameterIsRefusedNamingTheField)
{
    frmUniflowcalcKeisan* k = openConditions();
    ASSERT_NE(k, nullptr);
    QApplication::setActiveWindow(k->window());
    const auto reportFile = siteFolder() / K::kReportFile;
    // Written after the window was opened. A window opened with a report present would start with
    // cmdKekka enabled, and the check at the end of each case would fail.
    text::atomicWriteLines(reportFile, {"前の計算"});
    const std::string before = text::readBytes(reportFile);
    struct Case {
        QRadioButton* section;
        std::vector<std::pair<QLineEdit*, const char*>> sizes;  // typed along the Enter chain
        const char* text;
    };
    // The cases cover zero, a negative width, a full-width zero and a zero with decimals. Each
    // spoils one size and keeps the rest valid, so the box can only come from that field.
    const Case cases[] = {
        {k->Option2, {{k->txt_W, "0"}, {k->txt_H, "1"}}, "矩形の幅（Ｗ）には 0 より大きい値を入力してください。"},
        {k->Option2, {{k->txt_W, "-2"}, {k->txt_H, "1"}}, "矩形の幅（Ｗ）には 0 より大きい値を入力してください。"},
        {k->Option2, {{k->txt_W, "2"}, {k->txt_H, "０"}}, "矩形の高さ（Ｈ）には 0 より大きい値を入力してください。"},
        {k->Option3, {{k->txt_Pai, "0.000"}}, "管渠のφには 0 より大きい値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTest::mouseClick(c.section, Qt::LeftButton);
        keyboard::clickInto(c.sizes.front().first);
        // Enter leads from one size to the next and then on to the roughness, so the sizes must be
        // listed in that order.
        for (const auto& [box, typed] : c.sizes)
            keyboard::enterInto(box, typed);
        keyboard::enterInto(k->txt_N, "0.015");
        keyboard::retypeInto(k->txt_I, "0.002");
        QTest::mouseClick(k->Option5, Qt::LeftButton);
        keyboard::retypeInto(k->txt_Q, "1.433");
        keyboard::pressEnter();  // to 計算開始
        // Stops the test if Enter did not reach the button, since the next Enter would otherwise
        // go to some other control.
        ASSERT_TRUE(keyboard::hasFocus(k->cmdKeisan));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "等流計算", c.text);
        keyboard::pressEnter();
        // Proves that the refusal really appeared; an unchanged report alone would also fit a
        // start that did nothing.
        dialogs->verifyAllUsed();
        EXPECT_EQ(text::readBytes(reportFile), before);
        EXPECT_FALSE(k->cmdKekka->isEnabled());
    }
}

TEST_F(Uniflowcalc, SectionGraphicsDrawEachSectionsOwnHighWaterLevel)
{
    // The sections as the flow programs' entry grid writes them (no marker table), the
    // second with one area-range point only.
    text::atomicWriteLines(siteFolder() / river::kSectionResultFile,
                           {"試験川", "NO.1         ,   100.000,,,   10.500,", "63,     0.000,    12.000",
                            "  ,    10.000,     8.000", "63,    20.000,    12.000", "99,          ,",
                            "NO.2         ,   200.000,,,   10.500,", "63,     0.000,    12.000",
                            "  ,    10.000,     8.000", "  ,    20.000,    12.000", "99,          ,",
                            ",,,,,,,,,*** DATA END ***"});
    panel_->cmdOudanGR->click();
    EXPECT_EQ(site::gs().SurveyKind, 2);
    EXPECT_EQ(site::gs().ViewKind, 2);
    EXPECT_EQ(ui::backColor(panel_->SSPanel3), ui::vbGreen);
    // A QPointer turns null when the window is deleted, so it can still be asked after the window
    // has closed.
    QPointer<corridor::forms::frmGR_Oudan> w = panel_->graphics();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtRD_Sokuten->text().toStdString(), "NO.1");
    // One click draws the section named in the field and moves the name on to the next. NO.1 is
    // drawn with the 10.500 from its own header line, and the field then reads NO.2.
    w->cmdHyouzi->click();
    EXPECT_EQ(w->lblPHWL->text().toStdString(), "H.W.L= 10.500");
    EXPECT_EQ(w->txtRD_Sokuten->text().toStdString(), "NO.2");
    // NO.2 has the 63 on its first point only, where NO.1 has it on both ends, so the message
    // takes the place of a complete drawing.
    w->cmdHyouzi->click();
    EXPECT_TRUE(w->lblHataMsg->isVisibleTo(w));
    EXPECT_EQ(w->lblHataMsg->text().toStdString(), "河積範囲位置 ２ヶ無し");

    // Its end button closes the window only; the next step closes it too.
    w->cmdEND->click();
    // Both outcomes count as closed: already deleted, or unloaded and still waiting for deletion.
    EXPECT_TRUE(!w || !w->isLoaded());
    EXPECT_TRUE(panel_->isLoaded());
    panel_->cmdOudanGR->click();
    w = panel_->graphics();
    ASSERT_TRUE(w);
    panel_->cmdKeisan->click();
    EXPECT_TRUE(!w || !w->isLoaded());
}

TEST_F(Uniflowcalc, EndResetsTheSectionGraphicsState)
{
    text::atomicWriteLines(siteFolder() / river::kSectionResultFile,
                           {"試験川", "NO.1,0,0,0,,", "63,0,13", " ,1,12.34", "63,2,13", "99,          ,",
                            ",,,,,,,,,*** DATA END ***"});
    panel_->cmdOudanGR->click();
    // Confirms that the step has set both values, so that the zeros after the end button show a
    // real reset.
    EXPECT_EQ(site::gs().SurveyKind, 2);
    EXPECT_EQ(site::gs().ViewKind, 2);
    EXPECT_EQ(ui::backColor(panel_->SSPanel3), ui::vbGreen);
    panel_->cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    // The fixture still holds the frame object after its unload, so its state can be read here.
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::uniflowcalc::tests
