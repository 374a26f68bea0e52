// A frame left with nothing to show closes: the user closed its last child window by the
// child's close box, and the frame has no menu to open another and the program no other
// window. A child the program unloads, a frame with a menu, or another window still shown
// keep it.
#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace zv::ui;

namespace {

struct Case {
    const char* name;
    bool withMenu;
    bool otherWindow;
    std::function<void(Form&)> closeChild;
    bool frameCloses;
};

TEST(MdiFrameEnd, AFrameLeftWithNothingToShowCloses) {
    const auto closeBox = [](Form& f) { f.subWindow()->close(); };
    const auto programUnload = [](Form& f) { f.unload(); };
    const std::vector<Case> cases{
        {"last child closed by its close box", false, false, closeBox, true},
        {"last child unloaded by the program", false, false, programUnload, false},
        {"the frame has a menu", true, false, closeBox, false},
        {"another window of the program is shown", false, true, closeBox, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MdiFrame frame;
        if (c.withMenu) frame.addItem(frame.addMenu("終了"), "終了", {});
        frame.resize(600, 400);
        frame.showFrame();
        Form other;
        if (c.otherWindow) other.showModeless();
        auto* panel = new Form;
        panel->Move(0, 0, 3000, 2000);
        frame.showChild(panel);
        c.closeChild(*panel);
        QApplication::processEvents();
        EXPECT_EQ(!frame.isVisible(), c.frameCloses);
        EXPECT_EQ(!frame.isLoaded(), c.frameCloses);
        frame.mdiArea()->closeAllSubWindows();
    }
}

// With two children, closing one leaves the other to show.
TEST(MdiFrameEnd, AFrameStillShowingAChildStays) {
    MdiFrame frame;
    frame.resize(600, 400);
    frame.showFrame();
    auto* panel = new Form;
    auto* calc = new Form;
    frame.showChild(panel);
    frame.showChild(calc);
    calc->subWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());
    panel->subWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(frame.isVisible());
}

}  // namespace
