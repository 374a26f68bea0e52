// Every window of the main program reads whole (ui/testing/LayoutCheck.h): the frame, the
// splash and every window registered in MainWindows.cpp, so that a window joins the check
// when it is registered there.
#include <gtest/gtest.h>

#include <QApplication>

#include "MainFrameFixture.h"
#include "frmStart.h"
#include "frmZorvatrine.h"
#include "ui/Form.h"
#include "ui/testing/LayoutCheck.h"

namespace zorvatrine::testing {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

using MainWindowLayout = MainFrameTest;

TEST_F(MainWindowLayout, TheFrameAndTheSplashReadWhole)
{
    chooseSite("SiteA");
    zv::ui::testing::expectReadsWhole({"frmZorvatrine", [this](WindowHost& host) -> QWidget* {
                                           auto* frame = host.own(new frmZorvatrine());
                                           loadQuietly(*frame);
                                           frame->showFrame();
                                           return frame;
                                       }});
    zv::ui::testing::expectReadsWhole({"frmStart", [](WindowHost& host) -> QWidget* {
                                           auto* splash = host.own(new frmStart());
                                           splash->show();
                                           return splash;
                                       }});
}

TEST_F(MainWindowLayout, EveryRegisteredWindowReadsWhole)
{
    chooseSite("SiteA");
    frmZorvatrine frame;
    loadQuietly(frame);
    frame.showFrame();
    const auto names = frame.windowNames();
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        zv::ui::testing::expectReadsWhole({name, [&frame, &name](WindowHost&) -> QWidget* {
                                               return frame.showWindow(name);
                                           }});
        frame.closeWindow(name);
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace zorvatrine::testing
