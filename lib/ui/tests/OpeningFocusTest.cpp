// Where the keyboard is when a window opens: the first tab stop, passing over display-only
// boxes, disabled and hidden controls and the headers of a tab control; the control a
// window names; the one its load chose; and the check that finds a window opening without.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MdiFrame.h"
#include "ui/OpeningFocus.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;
using ::testing::HasSubstr;

namespace {

// A shown year (display only), a disabled box, a hidden box, tabs whose front page holds a
// grid, then an entry box and a button; the window may name its opening control or choose
// one in its load.
class EntryForm : public Form {
public:
    explicit EntryForm(QWidget* parent = nullptr) : Form(parent) {
        setObjectName("frmEntry");
        setCaption("データ作成");
        txtYear = makeTextBox(this, "txtYear", {120, 120, 900, 315}, "2026");
        txtYear->setReadOnly(true);
        txtOff = makeTextBox(this, "txtOff", {1200, 120, 900, 315});
        txtOff->setEnabled(false);
        txtGone = makeTextBox(this, "txtGone", {2300, 120, 900, 315});
        txtGone->hide();
        txtName = makeTextBox(this, "txtName", {120, 540, 2000, 315});
        Tabs = makeTabs(this, "SSTab", {120, 960, 4200, 1800}, {"既知点", "観測"});
        SS1 = makeGrid(tabPage(Tabs, 0), "SS1", {60, 360, 3900, 1200}, 3, 5);
        cmdOK = makeButton(this, "cmdOK", "ＯＫ", {120, 2900, 1200, 375});
    }
    std::function<void(EntryForm&)> onLoad;
    QLineEdit *txtYear, *txtOff, *txtGone, *txtName;
    QTabWidget* Tabs;
    Grid* SS1;
    QPushButton* cmdOK;

protected:
    void Form_Load() override {
        Move(1000, 1000, 4600, 3800);
        if (onLoad) onLoad(*this);
    }
};

std::string focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : "nothing";
}

}  // namespace

TEST(OpeningFocus, AWindowOpensOnItsFirstFieldAndTheFirstKeyLandsThere) {
    struct Case {
        const char* what;
        std::function<void(EntryForm&)> prepare;  // before the window is shown
        const char* expected;
    };
    const Case cases[] = {
        {"display-only, disabled and hidden boxes are passed over", nullptr, "txtName"},
        {"a window that names its first field opens there",
         [](EntryForm& w) { setOpeningFocus(&w, w.SS1); }, "SS1"},
        {"a named control that is disabled gives way to the first tab stop",
         [](EntryForm& w) {
             setOpeningFocus(&w, w.cmdOK);
             w.cmdOK->setEnabled(false);
         },
         "txtName"},
        {"a load that puts the focus on a field keeps it",
         [](EntryForm& w) { w.onLoad = [](EntryForm& f) { f.cmdOK->setFocus(); }; }, "cmdOK"},
        {"a load that puts the focus on a display-only box does not keep it",
         [](EntryForm& w) { w.onLoad = [](EntryForm& f) { f.txtYear->setFocus(); }; }, "txtName"},
        {"with the name box gone the tab headers are passed over to the grid",
         [](EntryForm& w) { w.txtName->hide(); }, "SS1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryForm w;
        if (c.prepare) c.prepare(w);
        w.showModeless();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w);
        EXPECT_EQ(focusName(), c.expected);
        EXPECT_TRUE(zv::ui::testing::checkOpeningFocus(&w).empty());
    }
    // Typed at once, without a click, the value lands in the first field.
    EntryForm w;
    w.showModeless();
    keyboard::type("路線A");
    EXPECT_EQ(w.txtName->text().toStdString(), "路線A");
}

// Shown again while open (its step pressed once more), the window keeps the field the
// surveyor was in; a form inside a frame opens on its first field too.
TEST(OpeningFocus, AShownAgainWindowKeepsItsFieldAndAFramesChildOpensOnItsFirst) {
    EntryForm w;
    w.showModeless();
    keyboard::clickInto(w.cmdOK);
    w.showModeless();
    EXPECT_TRUE(keyboard::hasFocus(w.cmdOK)) << focusName();

    MdiFrame frame;
    frame.showFrame();
    auto* child = new EntryForm;
    child->setDeleteOnUnload(true);
    frame.showChild(child);
    EXPECT_TRUE(keyboard::hasFocus(child->txtName)) << focusName();
    keyboard::type("K1");
    EXPECT_EQ(child->txtName->text().toStdString(), "K1");
    child->unload();
}

// The check names a window whose focus sits on a display-only box or nowhere.
TEST(OpeningFocus, TheCheckNamesAWindowThatOpensWithoutTheKeyboard) {
    EntryForm w;
    w.showModeless();
    QApplication::processEvents();
    w.txtYear->setFocus();
    auto found = zv::ui::testing::checkOpeningFocus(&w);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].control, "txtYear");
    EXPECT_THAT(found[0].problem, HasSubstr("takes no typing"));

    w.txtName->setFocus();
    w.txtName->clearFocus();
    found = zv::ui::testing::checkOpeningFocus(&w);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_THAT(found[0].problem, HasSubstr("opens without the keyboard focus"));
}
