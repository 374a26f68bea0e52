#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"
#include "ui/ProgressWindow.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zv::ui;
using namespace zv::ui::testing;
namespace keyboard = zv::ui::testing::keyboard;

TEST(Twips, ConvertToPixelsRoundingHalvesToEven) {
    struct Case {
        double twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{15, 1}, Case{7, 0}, Case{8, 1}, Case{22, 1}, Case{23, 2},
                          Case{7.5, 0}, Case{22.5, 2}, Case{37.5, 2}, Case{52.5, 4}, Case{-7.5, 0},
                          Case{-22.5, -2}, Case{-8, -1}, Case{10300, 687}, Case{5340, 356}}) {
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    }
}

TEST(Colors, StoredColourValuesAreBlueGreenRed) {
    EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(toQColor(0x00FFC0C0), QColor(0xC0, 0xC0, 0xFF));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
    EXPECT_EQ(QBColor(9), RGB(0, 0, 255));
    EXPECT_THROW(QBColor(16), zv::text::RuntimeError);
}

namespace {

// A window with the usual controls: a text box, an option array, OK and Cancel, and
// handlers that count their runs.
class SampleForm : public Form {
public:
    explicit SampleForm(QWidget* parent = nullptr) : Form(parent) {
        setObjectName("frmSample");
        setCaption("見本");
        txtName = makeTextBox(this, "txtName", {120, 120, 2000, 315});
        for (int i = 0; i < 3; ++i)
            Option1.add(i, makeOption(this, arrayName("Option1", i), "選択" + std::to_string(i),
                                      {120 + 900 * i, 600, 855, 255}));
        cmdOK = makeButton(this, "cmdOK", "ＯＫ", {120, 1000, 855, 375});
        cmdCancel = makeButton(this, "cmdCancel", "キャンセル", {1080, 1000, 855, 375});
        connect(cmdOK, &QPushButton::clicked, this, [this] {
            result = txtName->text().toStdString();
            hideForm();
        });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
    }
    QLineEdit* txtName;
    ControlArray<QRadioButton> Option1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    std::string result;
    int loads = 0, unloads = 0;
    bool keep = false;

protected:
    void Form_Load() override {
        ++loads;
        Move(3050, 1100, 5100, 3000);
        Option1[1]->setChecked(true);
    }
    void Form_Unload(bool& cancel) override {
        ++unloads;
        cancel = keep;
    }
};

}  // namespace

TEST(Form, LoadRunsOnceAndPlacesTheWindowInTwips) {
    SampleForm form;
    form.showModeless();
    form.showModeless();
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(203, 73));  // 3050 / 15 = 203.3, 1100 / 15 = 73.3
    EXPECT_EQ(form.frameGeometry().size(), QSize(340, 200));  // the outer size, frame included
    EXPECT_EQ(form.Width(), 5100);
    EXPECT_EQ(form.findChild<QLineEdit*>("txtName")->geometry(), QRect(8, 8, 133, 21));
    EXPECT_TRUE(form.Option1[1]->isChecked());
}

// The twips size of a window is its outer size, title bar and borders included: placed
// before it is shown (the frame not yet known) or after, with a fixed border or not, the
// window ends up that size and its inside is what the frame leaves.
TEST(Form, TwipsSizeIsTheOuterSizeFrameIncluded) {
    for (bool fixed : {false, true}) {
        for (bool placeWhenShown : {false, true}) {
            SCOPED_TRACE(std::string(fixed ? "fixed " : "sizable ") + (placeWhenShown ? "placed when shown" : "placed before"));
            Form form;
            if (placeWhenShown) form.showModeless();
            form.Move(1500, 1500, 6000, 4500);
            if (fixed) form.setFixedSize(form.size());
            form.showModeless();
            QApplication::processEvents();
            const QMargins frame = form.windowHandle()->frameMargins();
            EXPECT_EQ(form.frameGeometry().size(), QSize(400, 300));
            EXPECT_EQ(form.size(), QSize(400 - frame.left() - frame.right(), 300 - frame.top() - frame.bottom()));
            EXPECT_EQ(form.Width(), 6000);
            EXPECT_EQ(form.Height(), 4500);
            form.Move(3000, 1500);  // moving keeps the size
            EXPECT_EQ(form.frameGeometry().size(), QSize(400, 300));
        }
    }
}

TEST(Form, ControlArrayFindsElementsByIndexAndName) {
    SampleForm form;
    EXPECT_EQ(form.Option1.count(), 3);
    EXPECT_EQ(form.Option1.ubound(), 2);
    EXPECT_EQ(form.findChild<QRadioButton*>("Option1[2]"), form.Option1[2]);
    EXPECT_EQ(form.Option1.indexOf(form.Option1[2]), 2);
    try {
        form.Option1[3];
        FAIL() << "no element 3";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::Subscript);
    }
}

TEST(Form, UnloadAsksFormUnloadWhichMayKeepTheWindow) {
    SampleForm form;
    form.showModeless();
    form.keep = true;
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.isVisible());
    form.keep = false;
    EXPECT_TRUE(form.close());  // the close box goes the same way
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.unloads, 2);
    form.showModeless();  // shown again, it loads again
    EXPECT_EQ(form.loads, 2);
}

TEST(Form, ModalFormIsDrivenByTheScriptAndReturnsWhenHidden) {
    ScopedModals modals;
    modals.expect<SampleForm>([](SampleForm& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowModality(), Qt::ApplicationModal);
        f.txtName->setText("基準点");
        f.cmdOK->click();
    });
    SampleForm form;
    form.showModal();
    EXPECT_EQ(form.result, "基準点");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isLoaded());  // hidden, not unloaded: the caller reads it
    EXPECT_THAT(modals.shown(), ::testing::ElementsAre("frmSample"));
}

TEST(Form, UnexpectedModalFormFailsTheTestAndIsUnloaded) {
    SampleForm form;
    EXPECT_NONFATAL_FAILURE(form.showModal(), "unexpected modal form frmSample");
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, ModalScriptThatLeavesTheFormShownFails) {
    SampleForm form;
    EXPECT_NONFATAL_FAILURE(
        {
            ScopedModals modals;
            modals.expect([](Form&) {});
            form.showModal();
        },
        "still shown after its script");
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, SelectAllSelectsTheWholeText) {
    SampleForm form;
    form.txtName->setText("ＡＢＣ 123");
    form.txtName->setCursorPosition(2);
    selectAll(form.txtName);
    EXPECT_EQ(form.txtName->selectedText(), QString("ＡＢＣ 123"));
}

TEST(Form, KeyPressHandlerSeesEnterAndCanSwallowOrReplaceKeys) {
    SampleForm form;
    form.showModeless();
    std::vector<int> seen;
    onKeyPress(form.txtName, [&](int& key) {
        seen.push_back(key);
        if (key == 13) key = 0;          // Enter moves on in the windows, it types nothing
        if (key == 'a') key = 'A';       // replaced by another character
        if (key == '!') key = 0;         // refused
    });
    keyboard::clickInto(form.txtName);
    keyboard::type("a!b");
    keyboard::pressEnter();
    EXPECT_EQ(form.txtName->text(), QString("Ab"));
    EXPECT_EQ(seen, (std::vector<int>{'a', 'A', '!', 'b', 13}));
}

namespace {
class SampleFrame : public MdiFrame {
public:
    SampleFrame() {
        setCaption("Zorvatrine");
        file = addMenu("ファイル(&F)");
        quit = addItem(file, "終了(&X)", [this] { close(); });
    }
    QMenu* file;
    QAction* quit;
    int loads = 0;

protected:
    void MDIForm_Load() override { ++loads; }
    void MDIForm_Unload(bool& cancel) override {
        cancel = MsgBox("Zorvatrine を終了しますか ？", Icon::Question, Buttons::YesNo, "Zorvatrine") != Answer::Yes;
    }
};
}  // namespace

TEST(MdiFrame, ShowsChildFormsAtTheirPlaceAndAsksBeforeClosing) {
    SampleFrame frame;
    frame.setBackColor(0x00FFC0C0);
    frame.resize(800, 600);
    frame.showFrame();
    EXPECT_EQ(frame.loads, 1);
    EXPECT_EQ(frame.mdiArea()->background().color(), QColor(0xC0, 0xC0, 0xFF));

    auto* child = new SampleForm;
    child->setDeleteOnUnload(true);
    child->Move(0, 0, 4500, 3000);
    QMdiSubWindow* sub = frame.showChild(child);
    EXPECT_EQ(child->loads, 1);
    EXPECT_EQ(sub->widget(), child);
    EXPECT_EQ(sub->geometry(), QRect(203, 73, 340, 200));  // where its Form_Load put it
    EXPECT_EQ(child->Left(), 3045);
    EXPECT_EQ(frame.childForms(), std::vector<Form*>{child});
    EXPECT_EQ(frame.activeForm(), child);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::No, "Zorvatrine", "Zorvatrine を終了しますか ？")
        .expectMessage(Answer::Yes, "Zorvatrine");
    frame.quit->trigger();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(child->isLoaded());
    frame.quit->trigger();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(child->isLoaded());
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Question);
}

TEST(MdiFrame, ClosingAChildFrameUnloadsTheForm) {
    SampleFrame frame;
    frame.showFrame();
    auto* child = new SampleForm(&frame);  // a window of its own until the frame takes it in
    EXPECT_TRUE(child->isWindow());
    QMdiSubWindow* sub = frame.showChild(child);
    EXPECT_FALSE(child->isWindow());
    EXPECT_EQ(child->subWindow(), sub);
    child->keep = true;
    sub->close();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(child->isLoaded());
    child->keep = false;
    sub->close();
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(child->isLoaded());
    frame.showChild(child);  // reloads in the same frame window
    EXPECT_EQ(child->loads, 2);
    EXPECT_TRUE(sub->isVisible());
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    frame.close();
}

// (The offscreen platform activates every window it shows, so only the request not to
// activate can be checked here.)
TEST(ToolWindows, SetWinPosPlacesInTwipsKeepsOnTopAndAsksNotToActivate) {
    QWidget tool;
    SetWinPos(&tool, 10300, 1100, 3000, 1500);
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(tool.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(tool.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(tool.pos(), QPoint(687, 73));
    EXPECT_EQ(tool.frameGeometry().size(), QSize(200, 100));
}

namespace {

// A window that keeps itself in front of the others the way the entry windows do: its
// load places it with SetWinPos.
class FrontForm : public Form {
public:
    FrontForm() { setObjectName("frmFront"); setCaption("前面"); }

protected:
    void Form_Load() override { SetWinPos(this, 9100, 2100, 4500, 3000); }
};

}  // namespace

TEST(ToolWindows, SetWinPosKeepsAFrameChildInItsFrameAndInFront) {
    SampleFrame frame;
    frame.resize(1000, 700);
    frame.showFrame();
    auto* other = new SampleForm;
    other->setDeleteOnUnload(true);
    frame.showChild(other);
    auto* front = new FrontForm;
    front->setDeleteOnUnload(true);
    QMdiSubWindow* sub = frame.showChild(front);

    // One window, in the frame: no empty child beside a floating window.
    EXPECT_FALSE(front->isWindow());
    EXPECT_EQ(front->parentWidget(), sub);
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(sub->geometry(), QRect(607, 140, 300, 200));
    // Activating another child leaves it in front.
    frame.mdiArea()->setActiveSubWindow(other->subWindow());
    EXPECT_EQ(frame.mdiArea()->subWindowList(QMdiArea::StackingOrder).back(), sub);
    // Its own close closes the one window.
    QPointer<QMdiSubWindow> gone(sub);
    EXPECT_TRUE(front->unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    frame.close();
}

namespace {

// Counts the lost- and got-focus handler runs of the first of two boxes.
struct FocusCounts {
    SampleForm form;
    QLineEdit* second = makeTextBox(&form, "txtSecond", {120, 1500, 2000, 315});
    int lost = 0, got = 0;
    FocusCounts() {
        onLostFocus(form.txtName, [this] { ++lost; });
        onGotFocus(form.txtName, [this] { ++got; });
        form.showModeless();
        QApplication::setActiveWindow(&form);
        form.txtName->setFocus(Qt::TabFocusReason);
        got = 0;
    }
};

}  // namespace

TEST(FocusHandlers, RunWhenTheFocusMovesInsideTheWindowOnly) {
    FocusCounts f;
    ASSERT_TRUE(f.form.txtName->hasFocus());

    // A menu pops up and goes again.
    QMenu menu;
    menu.addAction("項目");
    menu.popup(f.form.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    menu.close();
    QApplication::processEvents();
    // The focus reasons of a menu bar, a pop-up and another window's activation.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::MenuBarFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(f.form.txtName, &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(f.form.txtName, &in);
    }
    // Another window is activated, then this one again.
    SampleForm other;
    other.showModeless();
    QApplication::setActiveWindow(&other);
    other.txtName->setFocus(Qt::MouseFocusReason);
    QApplication::setActiveWindow(&f.form);
    EXPECT_EQ(f.lost, 0);
    EXPECT_EQ(f.got, 0);

    // The user moves to the next field of the same window, and back.
    f.second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.lost, 1);
    f.form.txtName->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f.got, 1);
}

// Two child windows of one frame share its top-level window, yet each is a form of its
// own: going into the other child is no move inside the first one, coming back to another
// control of the first one is.
TEST(FocusHandlers, AMoveIntoAnotherChildWindowOfTheFrameLeavesTheFormAlone) {
    MdiFrame frame;
    frame.resize(800, 600);
    frame.showFrame();
    auto* first = new SampleForm;
    auto* second = new SampleForm;
    first->setDeleteOnUnload(true);
    second->setDeleteOnUnload(true);
    Grid* grid = makeGrid(first, "SS1", {120, 1500, 3000, 1200}, 2, 3);
    frame.showChild(first);
    frame.showChild(second);
    QApplication::setActiveWindow(&frame);
    EXPECT_TRUE(focusMovesWithinForm(grid, first->txtName));
    EXPECT_FALSE(focusMovesWithinForm(grid, second->txtName));

    int lost = 0;
    grid->onLostFocus = [&] { ++lost; };
    grid->SetFocus();
    ASSERT_TRUE(grid->hasFocus());
    focusAndActivate(second->txtName);
    ASSERT_TRUE(second->txtName->hasFocus());
    EXPECT_EQ(lost, 0);

    focusAndActivate(first->txtName);
    ASSERT_TRUE(first->txtName->hasFocus());
    EXPECT_EQ(lost, 1);
}

TEST(ToolWindows, ProgressWindowShowsItsBarOnTop) {
    ProgressWindow progress;
    progress.setCaption("座標ファイル 初期化中");
    progress.setMin(1);
    progress.setMax(33);
    progress.setValue(12);
    progress.Move(3050, 1060);
    progress.showModeless();
    EXPECT_TRUE(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(progress.Value(), 12);
    EXPECT_EQ(progress.Max(), 33);
    EXPECT_EQ(progress.ProgressBar1->geometry(), QRect(8, 12, 333, 17));
    EXPECT_EQ(progress.Left(), 3045);  // 3050 twips lie on pixel 203
    progress.unload();
    EXPECT_FALSE(progress.isVisible());
}
