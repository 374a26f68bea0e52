// Every window of the main program reads whole (ui/testing/LayoutCheck.h): the frame, the
// splash and every window registered in MainWindows.cpp, so that a window joins the check
// when it is registered there.
#include "MainFrameFixture.h"
#include "route/RoadsectionResults.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "ui/Form.h"
#include "ui/testing/LayoutCheck.h"
#include "Zorvatrine/frmStart.h"
#include "Zorvatrine/frmZorvatrine.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace zv::zorvatrine::testing {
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
    // A site with its point file, as the calculation windows find it when they open.
    chooseSite("SiteA");
    zv::site::initialiseTrvFile(zv::site::trvFilePath(zv::site::gs().GenbaFolder), zv::site::gs().Trvmax);
    {
        auto file = zv::site::TrvFile::openCurrent();
        file.write(1, {1, "A1", 1000.5, 2000.25, 10, 1});
        file.write(2, {2, "BM-12", -5, 7, 0, 1});
        file.setLastNo(2);
        file.flush();
        zv::site::gs().TrvLastNo = 2;
    }
    // Route cross-section results, which the route-to-river window reads when it opens.
    zv::text::atomicWriteLines(std::filesystem::path(zv::site::gs().GenbaFolder) / zv::route::kRoadsectionKekkaFile,
                               {"県道１号", zv::route::kRoadsectionEndLine});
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
}  // namespace zv::zorvatrine::testing
