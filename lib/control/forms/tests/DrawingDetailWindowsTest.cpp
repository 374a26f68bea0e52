// The five drawing detail windows: what they show, what OK stores and saves, and the
// values they refuse.
#include "control/forms/frmTrvKessenSyousai.h"
#include "control/forms/frmTrvMarkSyousai_2.h"
#include "control/forms/frmTrvMeshSyousai.h"
#include "control/forms/frmTrvSokutenSyousai.h"
#include "control/forms/frmTrvWakuSyousai.h"
#include "dxf/bas_Pointdrafter.h"
#include "NetworkDiagramFixture.h"
#include "ui/testing/Keyboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ui::Answer;

// Drives the drawing detail windows and checks three places: the boxes on screen, the settings in
// site::gs().Drawing and the lines of the .sav files in the site folder. A test opens a window
// through open(), fills its boxes directly or by simulated keys, and presses cmdEND. The windows
// share one settings object, so a value put into d() before open() is what the window then shows.
// A refusal arrives as a message box, which a test has to announce to dialogs_ before the action
// that raises it.
class DetailWindowTest : public testing::NetworkSiteTest {
protected:
    template <class W>
    W& open()
    {
        auto* w = new W();
        // The fixture owns the window, so the reference stays valid after OK has closed it and
        // isLoaded() can still be asked. Growing the vector moves the pointers, not the windows,
        // so several can be open together.
        owned_.emplace_back(w);
        w->showModeless();
        return *w;
    }
    void choose(QComboBox* box, const std::string& entry)
    {
        // findText gives -1 for an entry the list lacks, which clears the selection instead of
        // failing here. The tests call the window's click handler themselves afterwards.
        box->setCurrentIndex(box->findText(QString::fromStdString(entry)));
    }
    std::string text(const QLineEdit* box) const { return box->text().toStdString(); }
    std::vector<std::string> saved(const char* name) const
    {
        std::vector<std::string> out;
        // Padding is trimmed away, so the list entry " ○" is compared as "○".
        for (const auto& l : text::readLines(site() / name))
            out.push_back(text::trimmed(l));
        return out;
    }
    site::DrawingSettings& d() { return site::gs().Drawing; }

    // Declared before owned_ and therefore destroyed after it: the windows go while the dialog
    // script is still in place.
    ui::testing::ScopedDialogs dialogs_;
    std::vector<std::unique_ptr<ui::Form>> owned_;
};

TEST_F(DetailWindowTest, PaperEntriesFillTheirSizeAndAGivenSizeIsTyped)
{
    auto& w = open<frmTrvWakuSyousai>();
    EXPECT_EQ(w.Combo1->count(), 11);
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "A4縦");
    EXPECT_FALSE(w.txtYousiTate->isEnabled());
    choose(w.Combo1, "A3横");
    w.Combo1_Click();
    EXPECT_EQ(text(w.txtYousiYoko), "420");
    EXPECT_EQ(text(w.txtYousiTate), "297");
    EXPECT_FALSE(w.txtYousiYoko->isEnabled());
    choose(w.Combo1, "指定ｻｲｽﾞ");
    w.Combo1_Click();
    EXPECT_EQ(text(w.txtYousiTate), "");
    EXPECT_TRUE(w.txtYousiTate->isEnabled());
    // Typed with Enter alone down the chain to ＯＫ, which Enter presses.
    keyboard::clickInto(w.txtYousiTate);
    // The pairs follow the order in which Enter moves on: height, width, left margin, top margin.
    // A changed order would put a value into the wrong box.
    for (const auto& [box, typed] : {std::pair<QLineEdit*, const char*>{w.txtYousiTate, "500"},
                                     {w.txtYousiYoko, "700.5"}, {w.txtL, "12.5"}, {w.txtUe, "13.5"}}) {
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    keyboard::pressEnter(3);   // the right and bottom margins and the north arrow as shown
    EXPECT_TRUE(keyboard::hasFocus(w.cmdEND));
    keyboard::pressEnter();
    EXPECT_FALSE(w.isLoaded());
    // Sizes and margins are saved as whole numbers, a half going to the even neighbour: 700.5
    // gives 700, 12.5 gives 12, but 13.5 gives 14.
    EXPECT_EQ(saved("Trv_WakuSettei.sav"),
              (std::vector<std::string>{"1", "指定ｻｲｽﾞ", "500", "700", "16777215", "1", "12", "14", "10", "10", "1"}));
}

TEST_F(DetailWindowTest, PaperWithoutInnerFrameStoresNoMargins)
{
    auto& w = open<frmTrvWakuSyousai>();
    w.cmdWakuAri->click();
    EXPECT_EQ(w.cmdWakuAri->text().toStdString(), "内枠無し");
    EXPECT_EQ(d().Paper.InnerFrame, 0);   // at once
    EXPECT_FALSE(w.txtL->isVisibleTo(&w));
    // The margin boxes are hidden now, and OK stores 0 for them whatever they held before.
    w.cmdEND->click();
    EXPECT_EQ(d().Paper.MarginLeft, 0);
    EXPECT_EQ(d().Paper.MarginBottom, 0);
    // Opened again with the frame off, turning it on offers the initial margins.
    auto& again = open<frmTrvWakuSyousai>();
    // Both margins are 0 in memory by now, so the 20 and 10 below cannot come from the settings.
    again.cmdWakuAri->click();
    EXPECT_EQ(text(again.txtL), "20");
    EXPECT_EQ(text(again.txtSita), "10");
}

TEST_F(DetailWindowTest, ValuesNoDrawingCanHaveAreRefusedAndNothingIsStored)
{
    auto& paper = open<frmTrvWakuSyousai>();
    choose(paper.Combo1, "指定ｻｲｽﾞ");
    paper.Combo1_Click();
    paper.txtYousiTate->setText("0");
    paper.txtYousiYoko->setText("300");
    dialogs_->expectMessage(Answer::OK, "入力エラー", dxf::bas_Pointdrafter::PaperRefused);
    paper.cmdEND->click();
    EXPECT_TRUE(paper.isLoaded());
    // 297 is the height of the A4 portrait sheet the window started with, so the refused 0 never
    // reached the settings.
    EXPECT_EQ(d().Paper.Height, 297);
    // A height above the range gets a message that names the box and quotes the entry, unlike the
    // general paper message for 0.
    paper.txtYousiTate->setText("99999");
    dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「用紙の高さ」の 「99999」"));
    paper.cmdEND->click();
    EXPECT_TRUE(paper.isLoaded());

    auto& mesh = open<frmTrvMeshSyousai>();
    // An empty interval is refused with the same message as zero and a negative one.
    for (const char* typed : {"0", "-50", ""}) {
        mesh.Combo1->setEditText(typed);
        dialogs_->expectMessage(Answer::OK, "入力エラー", dxf::bas_Pointdrafter::IntervalRefused);
        mesh.cmdEND->click();
        EXPECT_TRUE(mesh.isLoaded());
    }
    EXPECT_EQ(d().Mesh.Interval, 50);
    EXPECT_FALSE(exists("Trv_MeshSettei.sav"));
}

// A value typed as a surveyor types it into each detail window, then OK: what is no number
// of the box (a comma, a unit, an exponent, a sign in the middle) is refused naming the
// box and no setting is stored or saved; full-width digits are taken as ASCII.
TEST_F(DetailWindowTest, ATypedValueThatIsNoNumberIsRefusedNamingTheBox)
{
    // All five windows stay open through the cases, as a refusal must leave its window loaded with
    // the bad entry in focus. They are closed together at the end.
    auto& paper = open<frmTrvWakuSyousai>();
    auto& name = open<frmTrvSokutenSyousai>();
    auto& mesh = open<frmTrvMeshSyousai>();
    auto& mark = open<frmTrvMarkSyousai_2>();
    auto& line = open<frmTrvKessenSyousai>();
    const struct {
        ui::Form* window;
        QLineEdit* box;
        QPushButton* ok;
        const char* typed;
        const char* field;
        const char* file;
        // Typed after the refusal, so that the next case in the same window meets only its own bad
        // value. It is also the value the final OK has to store.
        const char* sound;
    } cases[] = {
        {&paper, paper.txtL, paper.cmdEND, "12,5", "左余白", "Trv_WakuSettei.sav", "１２"},
        {&paper, paper.txtHouiKakudai, paper.cmdEND, "1.5倍", "方位拡大率", "Trv_WakuSettei.sav", "１．５"},
        {&name, name.txtMozitaka, name.cmdEND, "2,5", "文字高", "Trv_SokutenSettei.sav", "２．５"},
        {&name, name.txtMoziHanare, name.cmdEND, "1e1", "ﾏｰｸとの離れ", "Trv_SokutenSettei.sav", "１"},
        {&mesh, mesh.Combo1->lineEdit(), mesh.cmdEND, "1,000", "メッシュ間隔", "Trv_MeshSettei.sav", "７５"},
        {&mesh, mesh.txtTonbo, mesh.cmdEND, "1-5", "トンボの長さ", "Trv_MeshSettei.sav", "－１"},
        {&mark, mark.txtGaikei_1, mark.cmdEND, "4mm", "既知点の外径", "Trv_MarkSettei.sav", "４"},
        {&mark, mark.txtGaikei_2, mark.cmdEND, "3..5", "新点の外径", "Trv_MarkSettei.sav", "３．５"},
        {&line, line.txtKesenTyo, line.cmdEND, "15,5", "後視点の視準線長", "Trv_KessenSettei.sav", "１５"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        // The expected text ends with the typed value and leaves out the closing bracket, so the
        // reason that follows is not compared.
        dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「") + c.field + "」の 「" + c.typed));
        // A sent mouse press can move the focus to the button, unlike click(). The focus check
        // below therefore shows that the refusal brings it back to the box.
        QTest::mouseClick(c.ok, Qt::LeftButton);
        // Checked within the loop, so a message that never came is reported under its own case.
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(c.window->isLoaded());
        EXPECT_FALSE(exists(c.file));
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        keyboard::retypeInto(c.box, c.sound);
    }
    // No message is expected any more, so each window has to accept the full-width values left in
    // its boxes.
    for (QPushButton* ok : {paper.cmdEND, name.cmdEND, mesh.cmdEND, mark.cmdEND, line.cmdEND}) {
        keyboard::clickInto(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    dialogs_->verifyAllUsed();
    EXPECT_EQ(d().Paper.MarginLeft, 12);
    EXPECT_EQ(d().Paper.ArrowEnlargement, 1.5);
    EXPECT_EQ(d().Name.TextHeight, 2.5);
    EXPECT_EQ(d().Name.Gap, 1);
    EXPECT_EQ(d().Mesh.Interval, 75);
    // A negative arm length is stored as typed, whereas a negative mesh interval is refused.
    EXPECT_EQ(d().Mesh.ArmLength, -1);
    EXPECT_EQ(d().Mark.KnownOuter, 4);
    EXPECT_EQ(d().Mark.NewOuter, 3.5);
    EXPECT_EQ(d().Line.BackSightLength, 15);
}

TEST_F(DetailWindowTest, MeshTakesATypedIntervalAndKeepsWhatItsSwitchesHide)
{
    d().Mesh.LabelHeight = 2.5;
    auto& w = open<frmTrvMeshSyousai>();
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "50");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(text(w.txtTonbo), "1.5");
    EXPECT_EQ(w.Combo2->currentText().toStdString(), "X= 付き");
    w.Combo1->setEditText("75");
    w.Option2->setChecked(true);
    EXPECT_FALSE(w.fraTonbo->isVisibleTo(&w));
    // Typed into a box the switch has just hidden: OK must ignore the 9 and keep 1.5.
    w.txtTonbo->setText("9");
    w.Check1->click();
    EXPECT_EQ(w.Check1->text().toStdString(), "座標値 ： 変換しない");
    // With the conversion switched off the 7 is ignored too, and the file keeps the 2.5 set before
    // opening.
    w.txtZahyoutaka->setText("7");
    w.cmdEND->click();
    EXPECT_EQ(saved("Trv_MeshSettei.sav"),
              (std::vector<std::string>{"0", "75", "16777215", "1", "1.5", "0", "2.5", "2", "2"}));
}

TEST_F(DetailWindowTest, APlainCircleMarkHasNoInnerDiameter)
{
    d().Mark.KnownInner = 1.25;
    auto& w = open<frmTrvMarkSyousai_2>();
    EXPECT_EQ(text(w.txtNaikei_1), "1.3");   // shown with one decimal, stored as shown
    EXPECT_TRUE(w.txtNaikei_1->isVisibleTo(&w));
    EXPECT_FALSE(w.txtNaikei_2->isVisibleTo(&w));   // new points: " ○"
    choose(w.Combo1, " ○");
    w.Combo_Click(1);
    EXPECT_EQ(d().Mark.KnownInner, 0);   // at once
    EXPECT_FALSE(w.txtNaikei_1->isVisibleTo(&w));
    choose(w.Combo1, " ◎");
    // Choosing the plain circle set the stored diameter to 0 but left the text of the hidden box
    // alone, so the double circle can show 1.3 again.
    w.Combo_Click(1);
    EXPECT_EQ(text(w.txtNaikei_1), "1.3");   // the earlier text is back
    choose(w.Combo1, " ○");
    w.Combo_Click(1);
    w.txtGaikei_2->setText("12.5");
    w.cmdEND->click();
    // The inner diameter is saved as 0 because the last choice was the plain circle, although the
    // box showed 1.3 a moment earlier.
    EXPECT_EQ(saved("Trv_MarkSettei.sav"), (std::vector<std::string>{"1", "○", "0", "0", "4", "○", "0", "0", "12.5"}));
}

TEST_F(DetailWindowTest, ShownValuesAreStoredAsShown)
{
    d().Name.TextHeight = 1.25;
    d().Name.Gap = 12.5;
    auto& w = open<frmTrvSokutenSyousai>();
    EXPECT_EQ(text(w.txtMozitaka), "1.3");
    EXPECT_EQ(text(w.txtMoziHanare), "12.");
    // OK reads the boxes, not the former settings, so even an untouched window changes them: 1.25
    // is shown and stored as 1.3, and 12.5 is shown as "12." and stored as 12.
    w.cmdEND->click();
    EXPECT_EQ(d().Name.TextHeight, 1.3);
    EXPECT_EQ(d().Name.Gap, 12);
    EXPECT_TRUE(exists("Trv_SokutenSettei.sav"));
}

TEST_F(DetailWindowTest, SightLineWindowStoresTheStubAndTheClipSwitch)
{
    auto& w = open<frmTrvKessenSyousai>();
    EXPECT_EQ(text(w.txtKesenTyo), "15");
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_TRUE(w.fraClip->isVisibleTo(&w));
    EXPECT_FALSE(w.fraNoClip->isVisibleTo(&w));
    w.Check1->click();
    EXPECT_TRUE(w.fraNoClip->isVisibleTo(&w));
    keyboard::clickInto(w.txtKesenTyo);
    keyboard::retypeInto(w.txtKesenTyo, "10.5");
    // The first Enter leaves the length box, the second presses the button.
    keyboard::pressEnter(2);   // on to ＯＫ, which stores
    EXPECT_FALSE(w.isLoaded());
    // The length is saved as a whole number, 10.5 as 10.
    EXPECT_EQ(saved("Trv_KessenSettei.sav"), (std::vector<std::string>{"1", "10", "0", "0"}));
}

// A settings file that cannot be written keeps the window open with the common error box,
// and the setting in memory stays what the file holds.
TEST_F(DetailWindowTest, ASaveThatFailsPutsTheFormerSettingBack)
{
    auto& w = open<frmTrvKessenSyousai>();
    // A copy, not a reference, because the window works on the same settings object.
    const auto before = d().Line;
    // A directory with an entry in it takes the file's name, so the file can be neither opened for
    // writing nor put in its place.
    std::filesystem::create_directories(site() / "Trv_KessenSettei.sav" / "in-the-way");
    w.txtKesenTyo->setText("10.5");
    dialogs_->expectMessage(Answer::OK);
    w.cmdEND->click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(w.isLoaded());
    // Without the step back the typed length would remain in memory while no file holds it.
    EXPECT_EQ(d().Line.BackSightLength, before.BackSightLength);
    EXPECT_EQ(d().Line.Clip, before.Clip);
}

}  // namespace
}  // namespace zv::control::forms
