// The layout check: it names the control whose text is cut, the controls drawn over each
// other and the control outside its window, and passes a window that reads whole.
#include "ui/Controls.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"
#include "ui/PictureBox.h"
#include "ui/QtDialogs.h"
#include "ui/SuiteIcon.h"
#include "ui/testing/DesignedBorders.h"
#include "ui/testing/LayoutCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

using namespace zv::ui;
using namespace zv::ui::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class LayoutCheck : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = QApplication::font();
        QApplication::setFont(japaneseFont(9));
        form.Move(0, 0, 6000, 4000);
    }
    void TearDown() override { QApplication::setFont(before_); }

    std::vector<LayoutFinding> check() {
        form.showModeless();
        QApplication::processEvents();
        return checkLayout(&form);
    }
    static std::vector<std::string> names(const std::vector<LayoutFinding>& findings) {
        std::vector<std::string> out;
        for (const auto& f : findings) out.push_back(f.control);
        return out;
    }

    Form form;

private:
    QFont before_;
};

TEST_F(LayoutCheck, AWindowThatReadsWholeHasNoFinding) {
    makeLabel(&form, "Label1", "管理者：", {120, 120, 1200, 255});
    makeLabel(&form, "Label2", "半角16文字(全角8文字)以内の名前を入れます", {120, 480, 1800, 600});
    // A padded phrase wider than its box wraps however it is laid out.
    makeLabel(&form, "Label6", "通信ソフト　　「ハイパーターミナル」を実行します。", {3500, 480, 2000, 900});
    makeTextBox(&form, "Text1", {1400, 100, 2000, 300});
    makeOption(&form, "Option1", "座標", {120, 1200, 1200, 255});
    makeCheck(&form, "Check1", "印刷する", {1500, 1200, 1500, 255});
    makeButton(&form, "cmdOK", "ＯＫ", {120, 1700, 1000, 400});
    auto* frame = makeFrame(&form, "Frame1", "出力", {120, 2300, 3000, 1200});
    makeLabel(frame, "Label3", "用紙", {120, 300, 900, 255});
    auto* tabs = makeTabs(&form, "SSTab1", {3300, 2300, 2500, 1500}, {"一", "二"});
    makeLabel(tabPage(tabs, 0), "Label4", "頁一", {60, 60, 900, 255});
    makeLabel(tabPage(tabs, 1), "Label5", "頁二", {60, 60, 900, 255});  // same place, other page
    // A code table shows its title again after each choice: its items need only its list.
    auto* table = makeCombo(&form, "Combo3", {3300, 1700, 1500, 300});
    table->addItems({"22:ｶﾞｰﾄﾞﾚｰﾙ（地盤高、ｶﾞｰﾄﾞの上端）", "LP:左岸杭"});
    table->setCurrentIndex(-1);
    table->setPlaceholderText("記号表");
    keepTitleAfterChoice(table);
    EXPECT_EQ(describeFindings("frmSample", check()), "");
}

// Each case lays out one faulty control; the check names it.
TEST_F(LayoutCheck, NamesTheControlWhoseTextIsCut) {
    struct Case {
        const char* what;
        std::function<void(Form&)> build;
        std::string control, problem;
    } cases[] = {
        {"a one-line label too narrow", [](Form& f) { makeLabel(&f, "Label1", "登録No", {120, 120, 400, 255}); },
         "Label1", "needs"},
        {"a label as wide as its text's rounded width still wraps",
         [](Form& f) { makeLabel(&f, "Label6", "登録No", {60, 90, 600, 255}); }, "Label6", "on one line"},
        {"a label losing its trailing colon",
         [](Form& f) { makeLabel(&f, "Label2", "点間距離 ：", {120, 120, 780, 255}); }, "Label2", "on one line"},
        {"a wrapping label too short for its lines",
         [](Form& f) { makeLabel(&f, "Label3", "半角16文字(全角8文字)以内の名前を入れます", {120, 120, 1200, 400}); },
         "Label3", "wraps to"},
        {"a padded phrase that fits a line of its wrapping box breaks inside a word",
         [](Form& f) { makeLabel(&f, "Label5", "データの終わり  始点入力。", {120, 120, 1695, 600}); },
         "Label5", "phrase \"始点入力。\" breaks"},
        {"a label too low for its font", [](Form& f) { makeLabel(&f, "Label4", "面積", {120, 120, 1500, 90}); },
         "Label4", "of height"},
        {"an option whose text runs past its box",
         [](Form& f) { makeOption(&f, "Option1", "座標ファイルから読む", {120, 120, 900, 255}); }, "Option1", "beside"},
        {"a check box whose text runs past its box",
         [](Form& f) { makeCheck(&f, "Check1", "印刷する", {120, 120, 500, 255}); }, "Check1", "beside"},
        {"a button too narrow", [](Form& f) { makeButton(&f, "cmdKeisan", "計算実行する", {120, 120, 600, 400}); },
         "cmdKeisan", "the button holds"},
        {"a frame title longer than the frame",
         [](Form& f) { makeFrame(&f, "Frame1", "出力する用紙の向き", {120, 120, 900, 900}); }, "Frame1", "title"},
        {"tabs wider than the tab control",
         [](Form& f) { makeTabs(&f, "SSTab1", {120, 120, 900, 900}, {"基準点", "観測値", "結果"}); }, "SSTab1",
         "the tabs need"},
        {"a grid header wider than its column",
         [](Form& f) {
             auto* grid = makeGrid(&f, "SS1", {120, 120, 5000, 2000}, 2, 5);
             grid->setColHeader(1, "点名");
             grid->setColHeader(2, "Ｘ座標（ｍ）");
             grid->setColWidth(2, 3);
         },
         "SS1 column 2", "header"},
        {"a combo box whose item is cut once chosen",
         [](Form& f) {
             auto* combo = makeCombo(&f, "Combo4", {120, 120, 600, 300}, true);
             combo->addItems({"hPa", "mmHg"});
         },
         "Combo4", "item \"mmHg\" needs"},
        {"a column of a few-column grid mostly past the grid's edge",
         [](Form& f) {
             auto* grid = makeGrid(&f, "SS1", {120, 120, 1500, 2400}, 3, 4);
             grid->setColWidth(0, 4);
             grid->setColWidth(-1, 10);
         },
         "SS1 column 2", "past the grid's edge"},
        {"a title put on a picture past its bottom edge",
         [](Form& f) {
             auto* picture = makePicture(&f, "Picture1", {120, 120, 3000, 1500});
             makeLabel(picture, "lblDL", "DL= 100.00", {0, 1400, 1200, 255});
         },
         "lblDL", "outside its frame Picture1"},
        {"a number drawn on a picture past its right edge",
         [](Form& f) {
             auto* picture = makePicture(&f, "Picture1", {120, 120, 3000, 1500});
             picture->Scale(0, 0, 9000, 6000);
             picture->setCurrentX(8600);
             picture->setCurrentY(3000);
             picture->Print(" 300000");
         },
         "Picture1", "drawn text \" 300000\" runs past"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.Move(0, 0, 6000, 4000);
        c.build(f);
        f.showModeless();
        QApplication::processEvents();
        const auto findings = checkLayout(&f);
        ASSERT_EQ(findings.size(), 1u) << describeFindings("frmSample", findings);
        EXPECT_EQ(findings[0].control, c.control);
        EXPECT_THAT(findings[0].problem, HasSubstr(c.problem));
    }
}

// A box the surveyor cannot scroll (display only or disabled) shows its whole text; a
// multi-line box one line high holds its line whole. An entry box scrolls as it is typed
// into and is not named.
TEST_F(LayoutCheck, NamesADisplayBoxOrOneLineBoxThatCutsItsText) {
    auto* cut = makeTextBox(&form, "txtFileName", {120, 120, 900, 255}, "FreewalkData.dat");
    cut->setEnabled(false);
    auto* whole = makeTextBox(&form, "txtWhole", {120, 500, 2400, 315}, "FreewalkData.dat");
    whole->setReadOnly(true);
    makeTextBox(&form, "txtTyped", {120, 900, 900, 315}, "FreewalkData.dat");
    makeMultiLineTextBox(&form, "txtSagyou", {120, 1300, 2400, 195}, "ROUTE");
    makeMultiLineTextBox(&form, "txtHigh", {120, 1600, 2400, 330}, "ROUTE");
    auto* oneLine = makeMultiLineTextBox(&form, "txtOneLine", {120, 2100, 2400, 330}, "ROUTE");
    const auto findings = check();
    EXPECT_THAT(names(findings), ElementsAre("txtFileName", "txtSagyou")) << describeFindings("frmBoxes", findings);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_THAT(findings[0].problem, HasSubstr("shows only part of \"FreewalkData.dat\""));
    EXPECT_THAT(findings[1].problem, HasSubstr("of height"));
    // A box one line high carries no scroll bar beside its line.
    EXPECT_EQ(oneLine->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A list box has no horizontal scroll bar by design: a line wider than the box is read
// cut and is named; a list whose lines fit, and a point list, which scrolls sideways by
// design, are not.
TEST_F(LayoutCheck, NamesAListBoxWhoseLongestLineIsCut) {
    auto* cut = makeList(&form, "List1", {120, 120, 1500, 1200});
    cut->addItems({QStringLiteral("短い"), QStringLiteral("＊ 起点、節点、終点の順に入力してください。"), QStringLiteral("x")});
    auto* fits = makeList(&form, "List2", {1800, 120, 3900, 1200});
    fits->addItems({QStringLiteral("＊ 起点、節点、終点の順に入力してください。")});
    const auto findings = check();
    ASSERT_THAT(names(findings), ElementsAre("List1")) << describeFindings("frmLists", findings);
    EXPECT_THAT(findings[0].problem, HasSubstr("shows only part of its line \"＊ 起点、節点、終点の順に入力してください。\""));

    form.setObjectName("frmT_TrvLis");
    EXPECT_THAT(checkLayout(&form), ::testing::IsEmpty());
}

TEST_F(LayoutCheck, NamesTextDrawnOverOtherText) {
    makeLabel(&form, "Label1", "管理者：", {120, 120, 1200, 255});
    // A note placed where it covers the label's text; a longer box that only covers the
    // empty rest of a label does not count.
    makeLabel(&form, "Label2", "空欄不可", {500, 120, 1200, 255});
    makeLabel(&form, "Label3", "作業名", {120, 1000, 3000, 255});
    makeLabel(&form, "Label4", "必須", {2000, 1000, 900, 255});
    const auto findings = check();
    ASSERT_EQ(findings.size(), 1u) << describeFindings("frmSample", findings);
    EXPECT_EQ(findings[0].control, "Label1");
    EXPECT_THAT(findings[0].problem, HasSubstr("Label2"));
}

TEST_F(LayoutCheck, NamesAControlOutsideItsWindowOrFrame) {
    makeButton(&form, "cmdEnd", "終了", {5400, 3600, 1000, 400});
    auto* frame = makeFrame(&form, "Frame1", "出力", {120, 120, 2000, 1200});
    makeTextBox(frame, "Text1", {1500, 300, 900, 300});
    EXPECT_THAT(names(check()), ::testing::UnorderedElementsAre("cmdEnd", "Text1"));
}

TEST_F(LayoutCheck, ACatalogueEntryFailsNamingTheWindowAndTheControl) {
    const WindowEntry entry{"frmNarrow", [](WindowHost& host) {
                                auto* f = new Form();
                                f->Move(0, 0, 3000, 2000);
                                makeLabel(f, "lblNo", "登録No", {120, 120, 300, 255});
                                return host.show(f);
                            }};
    EXPECT_NONFATAL_FAILURE(expectReadsWhole(entry), "frmNarrow: lblNo: \"登録No\" needs");
}

TEST(WindowPlacement, NamesATitleBarOffTheScreenAndAnEmptyChildOfAFrame) {
    Form offside;
    offside.setCaption("観測データ作成");
    offside.showModeless();
    offside.move(-40, -30);
    auto findings = checkPlacement(&offside);
    ASSERT_EQ(findings.size(), 1u) << describeFindings("frmOffside", findings);
    EXPECT_EQ(findings[0].control, "title bar");

    MdiFrame frame;
    frame.resize(700, 600);
    frame.showFrame();
    auto* inside = new Form;
    inside->setDeleteOnUnload(true);
    inside->Move(0, 0, 3000, 2000);
    frame.showChild(inside);
    EXPECT_TRUE(checkPlacement(inside).empty()) << describeFindings("frmInside", checkPlacement(inside));
    // A child window whose form went to float on its own, and one pushed past the frame.
    auto* shell = frame.mdiArea()->addSubWindow(new QWidget);
    shell->setWindowTitle("点検測量");
    shell->show();
    shell->widget()->setParent(nullptr);
    inside->subWindow()->move(-20, 10);
    findings = checkPlacement(inside);
    EXPECT_THAT(findings, ::testing::Contains(::testing::Field(&LayoutFinding::problem, HasSubstr("empty child window"))));
    EXPECT_THAT(findings, ::testing::Contains(::testing::Field(&LayoutFinding::problem, HasSubstr("outside the frame's client area"))));
    frame.mdiArea()->closeAllSubWindows();
}

TEST(WindowPlacement, NamesMinimiseAndMaximiseButtonsOnAFixedWindow) {
    const auto fixed = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    Form calculator;
    calculator.setWindowFlags(fixed);
    calculator.Move(600, 600, 3000, 2000);
    calculator.showModeless();
    EXPECT_TRUE(checkPlacement(&calculator).empty()) << describeFindings("frmFixed", checkPlacement(&calculator));
    calculator.setWindowFlags(fixed | Qt::WindowMinMaxButtonsHint);
    calculator.showModeless();
    auto findings = checkPlacement(&calculator);
    ASSERT_EQ(findings.size(), 1u) << describeFindings("frmFixed", findings);
    EXPECT_THAT(findings[0].problem, HasSubstr("minimise or maximise"));

    // Inside a frame: a fixed child has a title and a close box only; a plain child
    // window would give it both buttons.
    MdiFrame frame;
    frame.resize(700, 600);
    frame.showFrame();
    auto* child = new Form;
    child->setWindowFlags(fixed);
    child->Move(0, 0, 3000, 2000);
    frame.showFixedChild(child);
    EXPECT_TRUE(checkPlacement(child).empty()) << describeFindings("frmFixedChild", checkPlacement(child));
    child->subWindow()->setWindowFlags(Qt::SubWindow);
    child->subWindow()->show();
    EXPECT_THAT(checkPlacement(child),
                ::testing::Contains(::testing::Field(&LayoutFinding::problem, HasSubstr("minimise or maximise"))));
    frame.mdiArea()->closeAllSubWindows();
}

// A fixed window of its own shows its caption in the window manager's title bar, which keeps
// room free on either side for the icon and the buttons; the same window as a frame's child
// has its caption drawn by the frame and is not held to that bar.
TEST(WindowPlacement, NamesACaptionTheWindowManagersTitleBarCuts) {
    const auto fixed = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    const auto captionFindings = [](QWidget* w) {
        std::vector<LayoutFinding> found;
        for (auto& f : checkPlacement(w))
            if (f.problem.find("caption") != std::string::npos) found.push_back(f);
        return found;
    };
    Form picker;
    picker.setWindowFlags(fixed);
    picker.setCaption("座標ファイルリスト");
    picker.Move(600, 600, 1800, 2000);
    picker.showModeless();
    auto findings = captionFindings(&picker);
    ASSERT_EQ(findings.size(), 1u) << describeFindings("frmNarrow", checkPlacement(&picker));
    EXPECT_EQ(findings[0].control, "title bar");
    EXPECT_THAT(findings[0].problem, HasSubstr("caption \"座標ファイルリスト\" needs"));
    picker.Move(600, 600, 6000, 2000);
    EXPECT_TRUE(captionFindings(&picker).empty()) << describeFindings("frmWide", checkPlacement(&picker));
    // A window that may change its size is not checked here: its user widens it.
    Form sizable;
    sizable.setCaption("座標ファイルリスト");
    sizable.Move(600, 600, 1800, 2000);
    sizable.showModeless();
    EXPECT_TRUE(captionFindings(&sizable).empty()) << describeFindings("frmSizable", checkPlacement(&sizable));

    MdiFrame frame;
    frame.resize(700, 600);
    frame.showFrame();
    auto* child = new Form;
    child->setWindowFlags(fixed);
    child->setCaption("座標ファイルリスト");
    child->Move(0, 0, 1800, 2000);
    frame.showFixedChild(child);
    EXPECT_TRUE(captionFindings(child).empty()) << describeFindings("frmChild", checkPlacement(child));
    frame.mdiArea()->closeAllSubWindows();
}

// A child of a frame cuts a caption too long for its title bar; without the minimise and
// maximise buttons of a plain child the same caption may fit.
TEST(WindowTitle, NamesACaptionCutBesideTheTitleBarButtons) {
    const QFont before = QApplication::font();
    QApplication::setFont(japaneseFont(9));
    {
        MdiFrame frame;
        frame.resize(900, 700);
        frame.showFrame();
        auto* panel = new Form;
        panel->setCaption("基準点測量トータルシステム");
        panel->Move(0, 0, 2955, 3000);
        frame.showChild(panel);
        QApplication::processEvents();
        auto findings = checkLayout(panel);
        ASSERT_EQ(findings.size(), 1u) << describeFindings("frmPanel", findings);
        EXPECT_EQ(findings[0].control, "title bar");
        EXPECT_THAT(findings[0].problem, HasSubstr("caption \"基準点測量トータルシステム\""));
        auto* fixed = new Form;
        fixed->setCaption("基準点測量トータルシステム");
        fixed->Move(3000, 0, 2955, 3000);
        frame.showFixedChild(fixed);
        QApplication::processEvents();
        EXPECT_EQ(describeFindings("frmFixedPanel", checkLayout(fixed)), "");
        frame.mdiArea()->closeAllSubWindows();
    }
    QApplication::setFont(before);
}

// A code table hands the chosen item to its handler, then shows its title again.
TEST(ComboFit, ACodeTableShowsItsTitleAgainAfterAChoice) {
    Form form;
    form.Move(0, 0, 4000, 2000);
    auto* table = makeCombo(&form, "Combo3", {120, 120, 1500, 300}, true);
    table->addItems({"22:ｶﾞｰﾄﾞﾚｰﾙ", "LP:左岸杭"});
    table->setPlaceholderText("記号表");
    table->setCurrentIndex(-1);
    keepTitleAfterChoice(table);
    QString handed;
    QObject::connect(table, qOverload<int>(&QComboBox::activated), table,
                     [&handed, table](int) { handed = table->currentText(); });
    form.showModeless();
    table->setCurrentIndex(1);
    emit table->activated(1);
    EXPECT_EQ(handed, "LP:左岸杭");
    QApplication::processEvents();
    EXPECT_EQ(table->currentIndex(), -1);
    EXPECT_EQ(table->currentText(), "");
}

// A combo box made to fit lowers its font only as far as its longest item needs.
TEST(ComboFit, ShrinksTheFontUntilTheLongestItemReadsWhole) {
    const QFont before = QApplication::font();
    QApplication::setFont(japaneseFont(9));
    {
        Form form;
        form.Move(0, 0, 4000, 2000);
        auto* combo = makeCombo(&form, "Combo1", {120, 120, 900, 300});
        combo->addItems({"mmHg", "hPa"});
        form.showModeless();
        QApplication::processEvents();
        ASSERT_GT(comboTextNeed(combo), comboTextRoom(combo));
        const double points = shrinkFontToFit(combo);
        EXPECT_LT(points, 9);
        EXPECT_LE(comboTextNeed(combo), comboTextRoom(combo));
        // Half a point more and it would not fit: no smaller than needed.
        QFont larger = combo->font();
        larger.setPointSizeF(points + 0.5);
        combo->setFont(larger);
        EXPECT_GT(comboTextNeed(combo), comboTextRoom(combo));
    }
    QApplication::setFont(before);
}

// A catalogue opens a window inside a frame as its program does; a window shrunk there
// hides its bottom row of buttons, and the catalogue's check says which.
TEST(WindowPlacement, AWindowShrunkInItsFrameFailsTheCatalogueCheck) {
    const auto entry = [](bool shrink) {
        return WindowEntry{"frmStep", [shrink](WindowHost& host) {
                               auto* f = new Form();
                               f->Move(0, 0, 4500, 3000);
                               makeButton(f, "cmdEnd", "終了", {3000, 2000, 1000, 400});
                               MdiFrame* frame = host.frame();
                               auto* form = host.open(f, [frame](Form* w) { frame->showFixedChild(w); });
                               EXPECT_EQ(form->subWindow()->mdiArea(), frame->mdiArea());
                               // A fixed child is held at its size: shrunk, it is held at the smaller one.
                               if (shrink) form->subWindow()->setFixedSize(form->subWindow()->size() / 2);
                               return form;
                           }};
    };
    expectReadsWhole(entry(false));
    EXPECT_NONFATAL_FAILURE(expectReadsWhole(entry(true)), "frmStep: cmdEnd: lies outside the window");
}


// The desktop's side of a window: a fixed border that still gives way, a title bar without
// the suite's icon, a window that a 1280×800 screen would not hold.
constexpr auto FixedBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A frame of the given size in pixels, shown.
void showFrameOfSize(MdiFrame& frame, int width, int height) {
    frame.resize(width, height);
    frame.showFrame();
}

// A child form of the frame, `width` × `height` twips at its top-left corner, with a fixed
// border or a plain one.
Form* childOf(MdiFrame& frame, int width, int height, bool fixed) {
    auto* child = new Form;
    if (fixed) child->setWindowFlags(FixedBorder);
    child->Move(0, 0, width, height);
    if (fixed)
        frame.showFixedChild(child);
    else
        frame.showChild(child);
    return child;
}

TEST(DesktopCheck, NamesAFixedWindowWhoseSizeCanChange) {
    Form version;
    version.setWindowFlags(FixedBorder);
    version.Move(600, 600, 4600, 2850);
    version.showModeless();
    EXPECT_TRUE(checkFixedSize(&version).empty()) << describeFindings("frmVersion", checkFixedSize(&version));
    // Moved to another size in twips, it is held at the new one.
    version.Move(600, 600, 5200, 3000);
    EXPECT_EQ(version.minimumSize(), version.maximumSize());
    EXPECT_TRUE(checkFixedSize(&version).empty());
    version.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ASSERT_EQ(checkFixedSize(&version).size(), 1u);
    EXPECT_THAT(checkFixedSize(&version)[0].problem, HasSubstr("can change its size"));

    // A fixed child of a frame: its child window is held too; a plain child is free.
    MdiFrame frame;
    showFrameOfSize(frame, 700, 600);
    Form* fixed = childOf(frame, 3000, 2000, true);
    EXPECT_TRUE(checkFixedSize(fixed).empty()) << describeFindings("frmFixedChild", checkFixedSize(fixed));
    fixed->subWindow()->setMinimumSize(0, 0);
    EXPECT_EQ(checkFixedSize(fixed).size(), 1u);
    Form* plain = childOf(frame, 3000, 2000, false);
    EXPECT_TRUE(checkFixedSize(plain).empty());
    frame.mdiArea()->closeAllSubWindows();
}

// A window the design fixes is a finding while the code leaves it free to change size,
// alone or as a child of a frame; a window the design leaves sizable is none.
TEST(DesktopCheck, NamesAWindowTheDesignFixesButTheCodeLeavesFree) {
    EXPECT_TRUE(designFixesBorder("frmKaniData"));
    EXPECT_TRUE(designFixesBorder("frmTabletComm measuring tab") == designFixesBorder("frmTabletComm"));
    EXPECT_FALSE(designFixesBorder("frmGR_K_HA"));  // a sizable drawing window

    Form free;
    free.Move(600, 600, 4600, 2850);
    free.showModeless();
    ASSERT_EQ(checkDesignedBorder("frmKaniData", &free).size(), 1u);
    EXPECT_THAT(checkDesignedBorder("frmKaniData", &free)[0].problem, HasSubstr("fixed border by its design"));
    EXPECT_TRUE(checkDesignedBorder("frmGR_K_HA", &free).empty());

    Form held;
    setFixedBorder(&held);
    held.Move(600, 600, 4600, 2850);
    held.showModeless();
    EXPECT_TRUE(checkDesignedBorder("frmKaniData", &held).empty())
        << describeFindings("frmKaniData", checkDesignedBorder("frmKaniData", &held));

    MdiFrame frame;
    showFrameOfSize(frame, 700, 600);
    auto* plain = new Form;
    plain->Move(0, 0, 3000, 2000);
    frame.showChild(plain);
    EXPECT_EQ(checkDesignedBorder("frmPolywalk", plain).size(), 1u);
    auto* fixed = new Form;
    fixed->Move(0, 0, 3000, 2000);
    frame.showFixedChild(fixed);
    EXPECT_TRUE(checkDesignedBorder("frmPolywalk", fixed).empty())
        << describeFindings("frmPolywalk", checkDesignedBorder("frmPolywalk", fixed));
    frame.mdiArea()->closeAllSubWindows();
}

TEST(DesktopCheck, NamesAWindowWithoutTheSuitesIcon) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> giveIcon;
        bool finding;
    };
    const std::vector<Case> cases{
        {"the application's icon", [](QWidget*) {}, false},
        {"the suite's icon set on the window", [](QWidget* w) { w->setWindowIcon(suiteIcon()); }, false},
        {"the suite's picture at one size only", [](QWidget* w) { w->setWindowIcon(QIcon(suiteIconPixmap(16))); }, false},
        {"a blank icon of its own", [](QWidget* w) {
             QPixmap blank(16, 16);
             blank.fill(Qt::white);
             w->setWindowIcon(QIcon(blank));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form window;
        window.Move(600, 600, 3000, 2000);
        c.giveIcon(&window);
        window.showModeless();
        EXPECT_EQ(checkSuiteIcon(&window).size(), c.finding ? 1u : 0u)
            << describeFindings("frmIcon", checkSuiteIcon(&window));
    }
    // A child of a frame shows its child window's icon.
    MdiFrame frame;
    showFrameOfSize(frame, 700, 600);
    Form* child = childOf(frame, 3000, 2000, false);
    EXPECT_TRUE(checkSuiteIcon(child).empty());
    QPixmap logo(16, 16);
    logo.fill(Qt::green);
    child->subWindow()->setWindowIcon(QIcon(logo));
    EXPECT_EQ(checkSuiteIcon(child).size(), 1u);
    frame.mdiArea()->closeAllSubWindows();
    // Without an application icon nothing gives the window the suite's.
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    Form bare;
    bare.showModeless();
    EXPECT_EQ(checkSuiteIcon(&bare).size(), 1u);
    QApplication::setWindowIcon(before);
}

TEST(DesktopCheck, NamesAWindowThatASmallScreenWouldNotHold) {
    // Outer place in twips (15 a pixel): the screen holds 19200 × 12000.
    struct Case {
        const char* name;
        Twips place;
        const char* problem;  // nullptr: held whole
    };
    const std::vector<Case> cases{
        {"inside", {600, 900, 9000, 6000}, nullptr},
        {"at the screen's corner", {0, 0, 9000, 6000}, nullptr},
        {"title bar above the screen", {600, -300, 9000, 6000}, "title bar"},
        {"past the right edge", {12000, 900, 9000, 6000}, "window"},
        {"past the bottom", {600, 6000, 9000, 6600}, "window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form window;
        window.Move(c.place.left, c.place.top, c.place.width, c.place.height);
        window.showModeless();
        const auto findings = checkSmallScreen(&window);
        if (!c.problem) {
            EXPECT_TRUE(findings.empty()) << describeFindings("frmPlace", findings);
        } else {
            ASSERT_EQ(findings.size(), 1u) << describeFindings("frmPlace", findings);
            EXPECT_EQ(findings[0].control, c.problem);
        }
    }
    // A window given no place is placed by the window manager: only its size counts.
    {
        Form unplaced;
        unplaced.resize(1000, 700);
        unplaced.showModeless();
        unplaced.move(900, 500);
        EXPECT_TRUE(checkSmallScreen(&unplaced).empty()) << describeFindings("frmUnplaced", checkSmallScreen(&unplaced));
        unplaced.resize(1000, 820);
        ASSERT_EQ(checkSmallScreen(&unplaced).size(), 1u);
        EXPECT_THAT(checkSmallScreen(&unplaced)[0].problem, HasSubstr("larger than a 1280×800 screen"));
    }
    // A maximised frame takes any screen; its children must lie in the client area it
    // has on the small one, however large the screen the test runs on.
    MdiFrame frame;
    showFrameOfSize(frame, 1900, 1000);
    Form* near = childOf(frame, 6000, 4000, false);
    EXPECT_TRUE(checkSmallScreen(near).empty()) << describeFindings("frmNear", checkSmallScreen(near));
    near->subWindow()->move(1100, 0);
    EXPECT_EQ(checkSmallScreen(near).size(), 1u);
    frame.mdiArea()->closeAllSubWindows();
}

}  // namespace

// Under a window manager: a fixed window it still lets the surveyor maximise or resize is
// named; the same window held at its size is not. Offscreen there is no one to ask.
TEST(DesktopCheck, NamesAFixedWindowTheWindowManagerLetsBeMaximised) {
    Form held;
    held.setWindowFlags(FixedBorder);
    held.Move(600, 600, 4600, 2850);
    held.showModeless();
    QApplication::processEvents();
    const auto fine = checkWindowManagerActions(&held);
    if (!fine) GTEST_SKIP() << "no window manager to ask";
    EXPECT_TRUE(fine->empty()) << describeFindings("frmHeld", *fine);

    // A plain widget with the flag is never held: the window manager offers it all.
    QWidget loose;
    loose.setWindowFlags(FixedBorder);
    loose.resize(300, 200);
    loose.show();
    QApplication::processEvents();
    const auto found = checkWindowManagerActions(&loose);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 3u) << describeFindings("loose", *found);
    EXPECT_THAT((*found)[0].problem, HasSubstr("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_THAT((*found)[2].problem, HasSubstr("_NET_WM_ACTION_RESIZE"));
}

// Under a window manager a message box, as the dialog service builds it, is offered neither
// maximising nor resizing.
TEST(DesktopCheck, AMessageBoxIsFixedUnderTheWindowManager) {
    auto box = buildMessageBox(nullptr, "現場の選択", "この現場を選択しますか？", Icon::Question, Buttons::YesNo);
    box->show();
    QApplication::processEvents();
    const auto found = checkWindowManagerActions(box.get());
    if (!found) GTEST_SKIP() << "no window manager to ask";
    EXPECT_TRUE(found->empty()) << describeFindings("message box", *found);
}

// Under a window manager a fixed window asked to go full screen (openbox offers that to
// every dialog) is back at its size at once; without the program's keeper it stays full
// screen, and the check names it.
TEST(DesktopCheck, NamesAFixedWindowThatStaysFullScreen) {
    Form held;
    held.setWindowFlags(FixedBorder);
    held.Move(600, 600, 4600, 2850);
    held.showModeless();
    QApplication::processEvents();
    const auto fine = checkWindowManagerActions(&held);
    if (!fine) GTEST_SKIP() << "no window manager to ask";
    EXPECT_TRUE(fine->empty()) << describeFindings("frmHeld", *fine);
    EXPECT_FALSE(held.windowState() & Qt::WindowFullScreen);

    keepFixedWindowsFixed(false);
    // On a busy machine the window manager may answer the full-screen request after the
    // check has stopped waiting for it; a request it never answered shows nothing, so the
    // check is asked again a few times before its silence counts.
    auto found = checkWindowManagerActions(&held);
    for (int again = 0; again < 3 && found && found->empty(); ++again)
        found = checkWindowManagerActions(&held);
    keepFixedWindowsFixed(true);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u) << describeFindings("frmHeld", *found);
    EXPECT_THAT((*found)[0].problem, HasSubstr("stays full screen"));
}

// Long after it opened (the frame's first settling is over), a fixed window taken into full
// screen and out again by the window manager, by requests and by its key, keeps its size
// and place: the frame the window manager gives back a moment late is not added to the
// inside (the 21-pixel band under the buttons).
TEST(DesktopCheck, AFixedWindowKeepsItsSizeThroughFullScreenLongAfterItOpened) {
    Form held;
    held.setWindowFlags(FixedBorder);
    makeButton(&held, "cmdOk", "OK", {60, 60, 1200, 375});
    held.Move(600, 600, 7260, 6705);
    held.showModeless();
    // The frame is watched for a few seconds after each showing; the surveyor's request
    // comes after that.
    auto* keeper = held.findChild<QObject*>(QStringLiteral("zvFrameKeeper"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(keeper, nullptr);
    QElapsedTimer waited;
    waited.start();
    const auto watching = [keeper] {
        for (const QTimer* t : keeper->findChildren<QTimer*>())
            if (t->isActive()) return true;
        return false;
    };
    while (watching() && waited.elapsed() < 10000) QTest::qWait(50);
    const auto found = checkWindowManagerActions(&held);
    if (!found) GTEST_SKIP() << "no window manager to ask";
    EXPECT_TRUE(found->empty()) << describeFindings("frmHeld", *found);
}

namespace {

// A list box whose Click the keyboard cannot reach is named; the lists the windows make are
// not.
TEST_F(LayoutCheck, NamesAListWhoseClickTheKeyboardCannotReach) {
    makeList(&form, "List1", {120, 120, 2400, 1200});
    auto* plain = new QListWidget(&form);
    plain->setObjectName(QStringLiteral("List2"));
    const auto found = checkListKeys(&form);
    ASSERT_EQ(found.size(), 1u) << describeFindings("frmLists", found);
    EXPECT_EQ(found[0].control, "List2");
}

}  // namespace
