// The keyboard as a surveyor meets it: Enter on a focused button, key hooks on combo
// boxes, the focus after a pick in another window, and the typing helper of the tests.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;

namespace {

// Two boxes whose Enter chain ends on 登録, a second button, and an editable combo box.
class ChainForm : public Form {
public:
    explicit ChainForm(QWidget* parent = nullptr) : Form(parent) {
        setObjectName("frmChain");
        setCaption("登録");
        txtA = makeTextBox(this, "txtA", {120, 120, 2000, 315});
        txtB = makeTextBox(this, "txtB", {120, 540, 2000, 315});
        Combo1 = makeCombo(this, "Combo1", {120, 960, 2000, 315}, false);
        cmdTouroku = makeButton(this, "cmdTouroku", "登録", {120, 1500, 1200, 375});
        cmdOther = makeButton(this, "cmdOther", "別", {1500, 1500, 1200, 375});
        enterMovesTo(txtA, txtB);
        enterMovesTo(txtB, cmdTouroku);
        connect(cmdTouroku, &QPushButton::clicked, this, [this] { ++pressed; });
        connect(cmdOther, &QPushButton::clicked, this, [this] { ++otherPressed; });
    }
    QLineEdit *txtA, *txtB;
    QComboBox* Combo1;
    QPushButton *cmdTouroku, *cmdOther;
    int pressed = 0, otherPressed = 0;

protected:
    void Form_Load() override { Move(1000, 1000, 4000, 2800); }
};

}  // namespace

TEST(Keyboard, EnterChainEndsOnTheButtonAndEnterPressesIt) {
    ChainForm form;
    form.showModeless();
    form.txtA->setFocus();
    keyboard::enterInto(form.txtA, "測量社");
    keyboard::enterInto(form.txtB, "山田");
    EXPECT_TRUE(keyboard::hasFocus(form.cmdTouroku));
    EXPECT_EQ(form.pressed, 0);  // the Enter that moved onto the button pressed nothing
    keyboard::pressEnter();
    EXPECT_EQ(form.pressed, 1);
    EXPECT_EQ(form.txtA->text().toStdString(), "測量社");
    EXPECT_EQ(form.txtB->text().toStdString(), "山田");
    // Space presses it too; Enter on another button presses that one.
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(form.pressed, 2);
    form.cmdOther->setFocus();
    keyboard::press(Qt::Key_Enter);
    EXPECT_EQ(form.otherPressed, 1);
    EXPECT_EQ(form.pressed, 2);
}

TEST(Keyboard, ButtonThatGivesEnterAnotherMeaningKeepsIt) {
    ChainForm form;
    form.showModeless();
    onKeyPress(form.cmdOther, [&](int& key) {
        if (key == 13) {
            key = 0;
            form.txtA->setFocus();
        }
    });
    form.cmdOther->setFocus();
    keyboard::pressEnter();
    EXPECT_EQ(form.otherPressed, 0);
    EXPECT_TRUE(keyboard::hasFocus(form.txtA));
}

TEST(Keyboard, KeyHookOnAComboBoxSeesWhatIsTypedIntoIt) {
    ChainForm form;
    form.showModeless();
    std::vector<int> seen;
    onKeyPress(form.Combo1, [&](int& key) {
        seen.push_back(key);
        if (key == 13) {
            key = 0;
            form.cmdTouroku->setFocus();
        }
    });
    int gotFocus = 0;
    onGotFocus(form.Combo1, [&] { ++gotFocus; });
    keyboard::clickInto(form.txtB);
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(gotFocus, 1);
    keyboard::typeInto(form.Combo1, "晴a");
    keyboard::pressEnter();
    EXPECT_EQ(form.Combo1->currentText().toStdString(), "晴a");
    EXPECT_EQ(seen, (std::vector<int>{'a', 13}));   // the kanji came from the input method
    EXPECT_TRUE(keyboard::hasFocus(form.cmdTouroku));
    EXPECT_EQ(form.pressed, 0);
}

TEST(Keyboard, FocusAndActivateLeavesTheUserTypingIntoTheOtherWindow) {
    ChainForm plot, tool;
    plot.setObjectName("frmPlot");
    plot.showModeless();
    tool.showModeless();
    QApplication::setActiveWindow(&plot);
    plot.txtA->setFocus();
    ASSERT_EQ(QApplication::activeWindow(), &plot);
    // A pick in the plot moves on to a box of the tool window.
    focusAndActivate(tool.txtB);
    EXPECT_TRUE(keyboard::hasFocus(tool.txtB));
    EXPECT_EQ(QApplication::activeWindow(), &tool);
    keyboard::enterInto(tool.txtB, "5");
    EXPECT_EQ(tool.txtB->text().toStdString(), "5");
    EXPECT_EQ(plot.txtA->text().toStdString(), "");
    keyboard::pressEnter();
    EXPECT_EQ(tool.pressed, 1);
}

TEST(Keyboard, FocusAndActivateMakesTheFrameChildTheActiveOne) {
    MdiFrame frame;
    frame.resize(1000, 700);
    frame.showFrame();
    auto* tool = new ChainForm;
    auto* plot = new ChainForm;
    tool->setDeleteOnUnload(true);
    plot->setDeleteOnUnload(true);
    frame.showChild(tool);
    frame.showChild(plot);
    plot->txtA->setFocus();
    ASSERT_EQ(frame.activeForm(), plot);
    focusAndActivate(tool->txtA);
    EXPECT_EQ(frame.activeForm(), tool);
    keyboard::typeInto(tool->txtA, "12");
    EXPECT_EQ(tool->txtA->text().toStdString(), "12");
    EXPECT_EQ(plot->txtA->text().toStdString(), "");
    frame.mdiArea()->closeAllSubWindows();
}

TEST(Keyboard, TypingIntoAWidgetWithoutTheFocusFailsAndTypesNothing) {
    ChainForm form;
    form.showModeless();
    form.txtA->setFocus();
    EXPECT_NONFATAL_FAILURE(keyboard::typeInto(form.txtB, "1"), "keyboard types into txtA");
    EXPECT_EQ(form.txtA->text().toStdString(), "");
    EXPECT_EQ(form.txtB->text().toStdString(), "");
    form.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_NONFATAL_FAILURE(keyboard::pressEnter(), "no window is active");
}

// A read-only box takes no typing from the keyboard nor from the input method, as in Qt;
// the same box, writable again, takes both.
TEST(Keyboard, AReadOnlyBoxTakesNoInputMethodText) {
    ChainForm form;
    form.showModeless();
    form.activateWindow();
    auto* work = new QPlainTextEdit(&form);
    work->setGeometry(10, 10, 200, 40);
    work->show();
    for (QWidget* box : std::initializer_list<QWidget*>{form.txtA, work}) {
        const auto text = [box] {
            if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text().toStdString();
            return static_cast<QPlainTextEdit*>(box)->toPlainText().toStdString();
        };
        box->setProperty("readOnly", true);
        keyboard::clickInto(box);
        keyboard::type("1２測点");
        EXPECT_EQ(text(), "") << box->metaObject()->className();
        box->setProperty("readOnly", false);
        keyboard::type("1２測点");
        EXPECT_EQ(text(), "1２測点") << box->metaObject()->className();
    }
}

// The question answers at once, "yes" or "no", once what the program has pending is
// handled (a focus moved by a queued call counts). The wait answers "yes" the moment the
// window it waits for is activated with the focus in the box, not before; where that
// window is active with the focus elsewhere, "no" at once.
TEST(Keyboard, TheFocusQuestionAnswersAtOnceAndTheWaitEndsWhenTheFocusArrives) {
    ChainForm form, other;
    other.setObjectName("frmOther");
    form.showModeless();
    other.showModeless();
    keyboard::clickInto(form.txtA);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(keyboard::hasFocus(form.txtA));
    EXPECT_FALSE(keyboard::hasFocus(form.txtB));
    EXPECT_FALSE(keyboard::hasFocus(nullptr));
    EXPECT_FALSE(keyboard::waitForFocus(form.txtB));
    EXPECT_LT(clock.elapsed(), 500);

    QMetaObject::invokeMethod(form.txtB, [&form] { form.txtB->setFocus(); }, Qt::QueuedConnection);
    EXPECT_TRUE(keyboard::hasFocus(form.txtB));
    EXPECT_FALSE(keyboard::hasFocus(form.txtA));

    // The other window is active; a moment later the first is activated on its button.
    keyboard::clickInto(other.txtA);
    QTimer::singleShot(300, &form, [&form] {
        form.cmdTouroku->setFocus();
        form.activateWindow();
    });
    clock.restart();
    EXPECT_FALSE(keyboard::hasFocus(form.cmdTouroku));
    EXPECT_TRUE(keyboard::waitForFocus(form.cmdTouroku));
    const qint64 arrived = clock.elapsed();
    EXPECT_GE(arrived, 250);
    EXPECT_LT(arrived, 1500);
}

namespace {

// A box that remembers what it showed when it was last drawn.
class DrawnBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int paints = 0;
    QString drawn;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        drawn = text();
        QLineEdit::paintEvent(event);
    }
};

}  // namespace

TEST(Keyboard, KeysFasterThanTheScreenAreDrawnTogetherAndTheLastIsDrawn) {
    QWidget window;
    auto* box = new DrawnBox(&window);
    window.resize(300, 80);
    window.show();
    keyboard::clickInto(box);
    QTest::qWait(40);
    const int before = box->paints;
    const std::string typed(40, '7');
    keyboard::type(typed);
    // Forty keys come in a few milliseconds: fewer drawings than keys, none lost.
    EXPECT_LT(box->paints - before, 40);
    QTest::qWait(60);
    EXPECT_EQ(box->drawn.toStdString(), typed);
    EXPECT_EQ(box->text().toStdString(), typed);
}
