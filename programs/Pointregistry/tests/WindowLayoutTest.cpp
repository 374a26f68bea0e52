// Every window of the point-file program reads whole (ui/testing/LayoutCheck.h), and the
// windows with a fixed border show no minimise or maximise button. A new window of the
// program joins with one line in pointregistryWindows().
#include "frmTrv_In.h"
#include "frmTrvDel.h"
#include "frmTrvKensaku.h"
#include "frmTrvList.h"
#include "frmTrvReName.h"
#include "MDI_Pointregistry.h"
#include "PointregistryFixture.h"
#include "site/Globals.h"
#include "ui/testing/LayoutCheck.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace zv::pointregistry {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The program started as a new process starts it: the frame with its entry window.
MDI_Pointregistry* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDI_Pointregistry());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& pointregistryWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDI_Pointregistry", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmTrv_In", [](WindowHost& host) -> QWidget* { return start(host)->entryWindow(); }},
        {"frmTrvDel",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->openDel();
             return frame->delWindow();
         }},
        {"frmTrvReName",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->openRename();
             return frame->renameWindow();
         }},
        {"frmTrvKensaku",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->openSearch();
             return frame->searchWindow();
         }},
        {"frmTrvList",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->openList();
             return frame->listWindow();
         }},
    };
    return windows;
}

// A site with a few points, so that the search and list windows have something to show.
class PointregistryWindowLayout : public testing::PointregistryTest,
                                  public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        PointregistryTest::SetUp();
        writeNumberedPoints(5);
    }
};

TEST_P(PointregistryWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pointregistry, PointregistryWindowLayout, ::testing::ValuesIn(pointregistryWindows()),
                         ui::testing::entryName);

using FixedBorderTest = PointregistryWindowLayout;

TEST_F(FixedBorderTest, FixedChildWindowsShowNoMinimiseOrMaximiseButton)
{
    for (const char* name : {"frmTrv_In", "frmTrvDel", "frmTrvReName", "frmTrvKensaku"}) {
        SCOPED_TRACE(name);
        WindowHost host;
        const auto& entries = pointregistryWindows();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const WindowEntry& e) { return e.name == name; });
        ASSERT_NE(entry, entries.end());
        auto* form = qobject_cast<ui::Form*>(entry->show(host));
        ASSERT_TRUE(form && form->subWindow());
        const Qt::WindowFlags flags = form->subWindow()->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    }
}

}  // namespace
}  // namespace zv::pointregistry
