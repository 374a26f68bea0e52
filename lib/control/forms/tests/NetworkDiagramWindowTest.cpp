// The network-diagram window: its work-details fields, the run with its messages and
// the drawing it writes, the detail windows it opens and the CAD program it starts.
#include "control/forms/frmTrvKessenSyousai.h"
#include "control/forms/frmTrvMarkSyousai_2.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "dxf/bas_Pointdrafter.h"
#include "FaultInjection.h"
#include "NetworkDiagramFixture.h"
#include "site/ProgramSettings.h"
#include "text/Cp932.h"
#include "ui/testing/Keyboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using ::testing::HasSubstr;
using ui::Answer;

constexpr const char* kTitle = "基準点網図 → DXFﾌｧｲﾙ 変換";
constexpr const char* kDone = "**  変換 終了  **\n\n「 TrvNet_toDXF.dxf 」 が作成されました。";

class NetworkWindowTest : public testing::NetworkSiteTest {
protected:
    void SetUp() override
    {
        NetworkSiteTest::SetUp();
        writeKnownPoints({{"A", 1000, 2000}, {"B", 1000, 2100}});
        writeSights({{"A", 1000, 2000, "B"}, {"A", 1000, 2000, "P"}, {"B", 1000, 2100, "A"}, {"P", 1080, 2050, "A"}});
    }
    void TearDown() override
    {
        window_.reset();
        NetworkSiteTest::TearDown();
    }
    frmTrvNet_toDXF& open()
    {
        window_ = std::make_unique<frmTrvNet_toDXF>();
        window_->showModeless();
        return *window_;
    }
    std::string textOf(const QLineEdit* box) const { return box->text().toStdString(); }

    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<frmTrvNet_toDXF> window_;
};

TEST_F(NetworkWindowTest, WorkDetailsFieldsComeFromTheSite)
{
    struct Case {
        std::string startYear;
        int kind, grade;
        std::string year, work;
    };
    const std::vector<Case> cases = {
        {"2019", 1, 3, "令和 元 年", "3級基準点"},
        {"2024", 3, 2, "令和  6 年", "トラバース"},
        {"2036", 2, 4, "令和 18 年", "4級基準点"},
        {"    ", 1, 5, "令和    年", ""},
        {"2024", 1, 21, "令和  6 年", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startYear + "/" + std::to_string(c.kind) + "/" + std::to_string(c.grade));
        auto info = site::readGenbaInfo(site::gs().GenbaFolder);
        info.PeriodFromYear = c.startYear;
        info.District = "とても長い地区名がここに入りますよね";
        site::writeGenbaInfo(site::gs().GenbaFolder, info);
        control::writeAdjustmentKind(site(), {c.kind, c.grade});
        auto& w = open();
        EXPECT_EQ(textOf(w.txtNendo), c.year);
        EXPECT_EQ(textOf(w.txtSyurui), c.work);
        EXPECT_EQ(textOf(w.txtTiku), "とても長い地区名がここに");   // 24 columns
        EXPECT_EQ(textOf(w.txtKeikaku), "北町");
        EXPECT_EQ(textOf(w.txtKaisya), "測量株式会社");
        EXPECT_FALSE(w.txtSagyou->isEnabled());
    }
}

TEST_F(NetworkWindowTest, FirstOpeningWritesTheDefaultSettingsAndShowsTheSwitches)
{
    auto& w = open();
    for (const char* f : {"Trv_WakuSettei.sav", "Trv_MeshSettei.sav", "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav",
                          "Trv_KessenSettei.sav"})
        EXPECT_TRUE(exists(f)) << f;
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_EQ(w.Check2->text().toStdString(), "    メッシュ ： 変換しない");
    EXPECT_TRUE(w.cmdWakuSyousai->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdMeshSyousai->isVisibleTo(&w));
    EXPECT_EQ(w.Combo1->currentText().toStdString(), " 1/2000");
    EXPECT_EQ(w.Combo1->count(), 9);
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_EQ(textOf(w.txtFileMei), "TrvNet_toDXF.dxf");
    EXPECT_EQ(w.network().points.size(), 3u);
    EXPECT_EQ(w.network().lines.size(), 3u);
}

TEST_F(NetworkWindowTest, ARunWithoutScaleOrItemsStopsWithItsMessage)
{
    auto& w = open();
    w.Combo1->setEditText("");
    dialogs_->expectMessage(Answer::OK, kTitle, "変換する縮尺を入力してください。");
    w.cmdStart->click();
    EXPECT_FALSE(exists("TrvNet_toDXF.dxf"));

    w.Combo1->setEditText(" 1/1000");
    for (QCheckBox* c : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5})
        c->setChecked(false);
    dialogs_->expectMessage(Answer::OK, kTitle, "変換する項目がありませんでした。");
    w.cmdStart->click();
    EXPECT_FALSE(exists("TrvNet_toDXF.dxf"));
    EXPECT_EQ(dialogs_->records()[1].icon, ui::Icon::Exclamation);
    // The switches were saved before the stop: the next opening shows them all off.
    auto& again = open();
    EXPECT_FALSE(again.Check1->isChecked());
    EXPECT_FALSE(again.Check5->isChecked());
}

TEST_F(NetworkWindowTest, ASuccessfulRunWritesTheDrawingAndDeletesTheList)
{
    auto& w = open();
    w.Combo1->setCurrentIndex(4);   // " 1/1000"
    w.Combo1_Click();
    EXPECT_EQ(site::gs().Drawing.ScaleDenominator, 1000);
    w.Check2->click();              // the grid as well
    w.txtTiku->setText("南町地区");   // an edit reaches the drawing
    dialogs_->expectMessage(Answer::OK, kTitle, kDone);
    w.cmdStart->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Information);
    ASSERT_TRUE(exists("TrvNet_toDXF.dxf"));
    EXPECT_FALSE(exists("dxfmk1.csv"));
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_EQ(text::readLines(site() / "ScaleSettei.sav"), std::vector<std::string>{" 1000 "});
    const auto dxf = text::readBytes(site() / "TrvNet_toDXF.dxf");
    for (const char* layer : {"S-SUV-TTL 用紙枠", "S-SUV-TTL 方位", "S-SUV-TTL メッシュ", "S-SUV-SRVR マーク１",
                              "S-SUV-HTXT 測点名", "S-SUV-BMK 視通線", "S-SUV-TTL 諸元表", "S-SUV-HTXT 承認"})
        EXPECT_NE(dxf.find(text::toCp932(layer)), std::string::npos) << layer;
    EXPECT_NE(dxf.find(text::toCp932("南町地区")), std::string::npos);
    // The sheet is declared as the page, at 1/1000: a CAD program plots it on its paper.
    const auto all = text::readLines(site() / "TrvNet_toDXF.dxf");
    auto value = [&](const char* name, int k) {
        const auto at = std::find(all.begin(), all.end(), name);
        return at == all.end() ? -1.0 : text::Val(*(at + 2 + 2 * k));
    };
    const auto& paper = site::gs().Drawing.Paper;
    EXPECT_DOUBLE_EQ(value("$PSVPSCALE", 0), 0.001);
    EXPECT_DOUBLE_EQ(value("$PLIMMAX", 0), paper.Width / 1000.0);
    EXPECT_DOUBLE_EQ(value("$PLIMMAX", 1), paper.Height / 1000.0);
    testing_support::keepForAudit(site() / "TrvNet_toDXF.dxf");
}

// The work details are texts of the drawing: a character CP932 cannot hold would be drawn
// as "?", so it is refused naming the field and no drawing is written.
TEST_F(NetworkWindowTest, AWorkDetailTheDrawingCannotHoldIsRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = open();
    w.activateWindow();
    w.Combo1->setCurrentIndex(4);   // " 1/1000"
    w.Combo1_Click();
    const std::pair<QLineEdit*, const char*> boxes[] = {{w.txtKaisya, "作業機関"}, {w.txtKeikaku, "計画機関"},
                                                        {w.txtSyurui, "作業種類"}, {w.txtNendo, "作業年度"},
                                                        {w.txtTiku, "地区名"}};
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(field);
        const QString before = box->text();
        keyboard::clickInto(box);
        keyboard::retypeInto(box, "𠮷田");
        dialogs_->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「") + field + "」の「𠮷」"));
        w.cmdStart->click();
        EXPECT_FALSE(exists("TrvNet_toDXF.dxf"));
        EXPECT_TRUE(keyboard::hasFocus(box));
        box->setText(before);
    }
    keyboard::clickInto(w.txtTiku);
    keyboard::retypeInto(w.txtTiku, "吉田地区");
    dialogs_->expectMessage(Answer::OK, kTitle, kDone);
    w.cmdStart->click();
    EXPECT_NE(text::readBytes(site() / "TrvNet_toDXF.dxf").find(text::toCp932("吉田地区")), std::string::npos);
}

// A scale typed into the list is drawn as shown, or refused naming 縮尺 as the list is
// left or the run started: "1/5a0" would otherwise be drawn at another scale, or the box
// would show a scale the run does not draw at.
TEST_F(NetworkWindowTest, ATypedScaleIsDrawnAsShownOrRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = open();
    w.activateWindow();
    const auto settings = site() / "ScaleSettei.sav";
    const auto before = testing_support::treeState(site());
    for (const char* typed : {"1/5a0", "1/50,0", "1/0", "500", "1/40000"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w.Combo1);
        keyboard::retypeInto(w.Combo1->lineEdit(), typed);
        const auto named = HasSubstr(std::string("「縮尺」の 「") + typed + "」");
        dialogs_->expectMessage(Answer::OK, "入力エラー", named);
        keyboard::pressEnter();   // leaving the list for the start button
        EXPECT_TRUE(keyboard::hasFocus(w.Combo1->lineEdit()));
        dialogs_->expectMessage(Answer::OK, "入力エラー", named);
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(site()), before);
    }
    // Full-width digits and slash read as ASCII; Enter walks on to the button, which draws.
    keyboard::clickInto(w.Combo1);
    keyboard::retypeInto(w.Combo1->lineEdit(), "１／３００");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "1/300");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w.cmdStart));
    dialogs_->expectMessage(Answer::OK, kTitle, kDone);
    keyboard::pressEnter();
    EXPECT_TRUE(exists("TrvNet_toDXF.dxf"));
    EXPECT_EQ(site::gs().Drawing.ScaleDenominator, 300);
    EXPECT_EQ(text::readLines(settings), std::vector<std::string>{" 300 "});
}

TEST_F(NetworkWindowTest, ALineToAPointWithoutCoordinatesIsNamedInTheClosingMessage)
{
    writeSights({{"A", 1000, 2000, "P"}, {"P", 1080, 2050, "X9"}});
    auto& w = open();
    dialogs_->expectMessage(Answer::OK, kTitle,
                            std::string(kDone) + "\n\n座標の無い点への結線は描いていません：\n  P → X9");
    w.cmdStart->click();
    EXPECT_TRUE(exists("TrvNet_toDXF.dxf"));
}

TEST_F(NetworkWindowTest, AFailedStepEndsWithoutSuccessAndKeepsTheLastDrawing)
{
    auto& w = open();
    text::atomicWrite(site() / "TrvNet_toDXF.dxf", "the last drawing");
    // The sheet frame's SIMA file cannot be replaced by a folder in its place.
    std::filesystem::create_directories(site() / "DXF_Waku.sim" / "x");
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ");
    w.cmdStart->click();
    EXPECT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(text::readBytes(site() / "TrvNet_toDXF.dxf"), "the last drawing");
    EXPECT_FALSE(exists("dxfmk1.csv"));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

// A disk that fills while the list or the drawing is written: one error box (61), no
// success box, the drawing of the run before byte for byte and no list left.
TEST_F(NetworkWindowTest, AFullDiskShowsOneBoxAndKeepsTheLastDrawing)
{
    auto& w = open();
    dialogs_->expectMessage(Answer::OK, kTitle, kDone);
    w.cmdStart->click();
    dialogs_->verifyAllUsed();
    const std::string before = text::readBytes(site() / "TrvNet_toDXF.dxf");
    for (const size_t room : {size_t(64), before.size() / 2}) {
        SCOPED_TRACE(room);
        const size_t boxes = dialogs_->records().size();
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        {
            zv::testing_support::FileSizeLimit full(room);
            w.cmdStart->click();
        }
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().size(), boxes + 1);
        EXPECT_EQ(text::readBytes(site() / "TrvNet_toDXF.dxf"), before);
        EXPECT_FALSE(exists("dxfmk1.csv"));
    }
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// half the diagram: one box 61 each time, and every file of the site (the diagram, the
// frame's and the points' SIMA files, the grid file) as the run before left it.
TEST_F(NetworkWindowTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheRunBefore)
{
    auto& w = open();
    w.Check2->click();   // the grid as well
    // A run saves the settings it starts with, the diagram's colours set back by the
    // first: from the second run on the settings files stay as they are.
    for (int run = 0; run < 2; ++run) {
        dialogs_->expectMessage(Answer::OK, kTitle, kDone);
        w.cmdStart->click();
        dialogs_->verifyAllUsed();
    }
    ASSERT_TRUE(exists("DXF_Waku.sim"));
    // At another scale the sheet and its frame file would be other ones; the scale itself
    // is kept as chosen, before the run.
    auto before = zv::testing_support::treeState(site());
    before.erase("ScaleSettei.sav");
    w.Combo1->setCurrentIndex(4);   // " 1/1000"
    w.Combo1_Click();
    const std::uintmax_t drawing = text::readBytes(site() / "TrvNet_toDXF.dxf").size();
    for (const std::uintmax_t free : {std::uintmax_t(0), std::uintmax_t(4096), drawing / 2}) {
        SCOPED_TRACE(free);
        zv::testing_support::SmallDisk disk(site(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        const size_t boxes = dialogs_->records().size();
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        w.cmdStart->click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().size(), boxes + 1);
        auto after = zv::testing_support::treeState(site());
        after.erase("ScaleSettei.sav");
        EXPECT_EQ(after, before);
    }
}

TEST_F(NetworkWindowTest, ASettingNoDrawingCanHaveIsRefusedBeforeDrawing)
{
    auto& w = open();
    site::gs().Drawing.Paper.Height = 0;
    dialogs_->expectMessage(Answer::OK, "入力エラー", dxf::bas_Pointdrafter::PaperRefused);
    w.cmdStart->click();
    EXPECT_FALSE(exists("TrvNet_toDXF.dxf"));
}

TEST_F(NetworkWindowTest, TheDrawingOpensInTheCadProgram)
{
    ui::testing::ScopedLauncher launcher;
    site::writeAutoCADPath("/usr/bin/librecad");
    text::atomicWrite(site() / "TrvNet_toDXF.dxf", "0\r\nEOF\r\n");
    auto& w = open();
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    const std::string drawing = (site() / "TrvNet_toDXF.dxf").string();
    dialogs_->expectOpenFile(drawing, "ファイル名を指定してください。");
    w.cmdAutoCAD->click();
    ASSERT_EQ(dialogs_->dialogs().size(), 1u);
    EXPECT_EQ(dialogs_->dialogs()[0].filters[0].pattern, "TrvNet_toDXF.dxf;TrvNet_toDXF.dwg");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, "/usr/bin/librecad");
    EXPECT_EQ(launcher.recorder()->launches[0].arguments, std::vector<std::string>{drawing});
}

TEST_F(NetworkWindowTest, DetailWindowsOpenBesideTheWindowWithTheirColoursReset)
{
    auto& w = open();
    site::gs().Drawing.Mark.KnownColor = 255;
    site::gs().Drawing.Line.Color = 255;
    ui::testing::ScopedModals modals;
    modals.expect<frmTrvMarkSyousai_2>([&](frmTrvMarkSyousai_2& m) {
        EXPECT_EQ(m.Frame1->title().toStdString(), "既知点");
        EXPECT_EQ(m.Frame2->title().toStdString(), "新点");
        EXPECT_NEAR(m.Left(), w.Left() + 6360, 15);   // within a pixel
        EXPECT_NEAR(m.Top(), w.Top() + 4000, 15);
        m.cmdEND->click();
    });
    modals.expect<frmTrvKessenSyousai>([&](frmTrvKessenSyousai& k) {
        EXPECT_NEAR(k.Top(), w.Top() + 4500, 15);
        k.txtKesenTyo->setText("20");
        k.cmdEND->click();
    });
    w.cmdPointSyousai->click();
    w.cmdKessenSyousai->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(site::gs().Drawing.Mark.KnownColor, 0);
    EXPECT_EQ(site::gs().Drawing.Line.BackSightLength, 20);
    EXPECT_EQ(text::readLines(site() / "Trv_KessenSettei.sav")[1], " 20 ");
}

}  // namespace
}  // namespace zv::control::forms
