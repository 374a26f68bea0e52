/*
 * Runs the point plotter's frame against a throwaway installation on disk and checks what a user
 * would see: the plot, the messages, the closing and the toolbar. SetUp writes the program folder,
 * a current site and its point file; start() then clears the shared state from site::gs() and
 * shows a frame, so the site has to be found again from those files. Tests that expect a message
 * script it before the step that raises it. The layout tests at the end use the same installation
 * but build their frames through a host instead of start().
 */
#include "MDIPointplotter.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QMdiSubWindow>

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace zv::pointplotter {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

// An installation with one current site holding three points.
class PointplotterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("zv_pplot_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(program());
        std::filesystem::create_directories(site());
        auto& g = site::gs();
        // The reset comes before the assignments below, which it would otherwise wipe out.
        site::resetState();
        g.ProgramFolder = program().string() + "/";
        site::writeDrivePath((root_ / "sites").string() + "/");
        site::writeMifesPath("/usr/bin/true");
        site::GenbaInfo identity;
        identity.CreationDate = "2024/05/06";
        identity.Trvmax = 100;
        identity.AreaNo = 9;
        identity.WorkName = "展開";
        site::writeGenbaInfo(site(), identity);
        g.GenbaRoot = (root_ / "sites").string() + "/";
        g.GenbaName = "Site1";
        // Needs the program folder, root and site name set above. The file it leaves in the
        // program folder is what start() relies on after its reset.
        site::bas_GenbaKanri::WriteCurrentSite();

        const auto file = site() / site::TrvFileName;
        site::initialiseTrvFile(file, 100);
        site::TrvFile trv(file, 100);
        const struct {
            int32_t no;
            const char* name;
            double x, y;
        } points[] = {{1, "A1", 1000, 2000}, {2, "B2", 1060, 2090}, {4, "C4", 1030, 2050}};
        // Number 3 is left out on purpose: with the last number set to 4 below, the file has three
        // points but four slots, so a count of 4 shows that the plot lists slots and not just
        // filled ones.
        for (const auto& p : points) {
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.x;
            r.Y = p.y;
            r.Code = 1;
            trv.write(p.no, r);
        }
        trv.setLastNo(4);
        // The program opens the file by itself later, so the records must be written out by then.
        trv.flush();
    }
    void TearDown() override
    {
        // The frame goes first, while its site folder and the shared state still exist.
        frame.reset();
        std::error_code ec;
        // The error_code overload reports a failed delete without throwing, so cleanup can't fail
        // the test.
        std::filesystem::remove_all(root_, ec);
        site::resetState();
    }

    std::filesystem::path program() const { return root_ / "program"; }
    std::filesystem::path site() const { return root_ / "sites" / "Site1"; }

    // Starts the program as a new process would.
    MDIPointplotter& start()
    {
        // Drops what SetUp left in memory. Only the program folder is given back, as the starting
        // point for finding the site.
        site::resetState();
        site::gs().ProgramFolder = program().string() + "/";
        site::gs().PlotMode = 14;   // whatever an earlier window left
        frame = std::make_unique<MDIPointplotter>();
        frame->showFrame();
        return *frame;
    }

    std::filesystem::path root_;
    std::unique_ptr<MDIPointplotter> frame;
};

TEST_F(PointplotterTest, StartUpPlotsThePointFileOfTheCurrentSite)
{
    MDIPointplotter& f = start();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.caption(), "座標点の展開  " + site().string() + "/");
    EXPECT_EQ(site::gs().PlotMode, 0);
    plot::frmGR_Kakuti* plot = f.plotWindow();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isLoaded());
    EXPECT_EQ(plot->entryCount(), 4);   // slots 1 .. TrvLastNo, the empty one included
    ASSERT_NE(plot->subWindow(), nullptr);   // a child of the frame
    // Left 3000, top 1100 twips inside the frame.
    EXPECT_EQ(plot->subWindow()->pos(), QPoint(ui::twipsToPixels(3000), ui::twipsToPixels(1100)));
}

// Closing unloads the windows but doesn't destroy them: the fixture still owns the frame, so f,
// its plot and the distance tool can be queried afterwards.
TEST_F(PointplotterTest, PlotEndClosesTheProgram)
{
    MDIPointplotter& f = start();
    ASSERT_TRUE(f.plotWindow());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // plot is ended.
    std::ofstream(site() / "Mesh.sav") << "grid\r\n";
    f.plotWindow()->Toolbar6_ButtonClick();   // the distance tool
    ASSERT_TRUE(f.plotWindow()->distanceTool());
    f.plotWindow()->cmdEnd_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.plotWindow()->distanceTool()->isLoaded());
    EXPECT_FALSE(std::filesystem::exists(site() / "Mesh.sav"));
}

// StartProgramFrame returns false here, and MDIForm_Load leaves before it creates the plot. That
// is why plotWindow() is null, not merely unloaded.
TEST_F(PointplotterTest, WithoutACurrentSiteNoPlotIsShown)
{
    std::filesystem::remove(program() / site::bas_GenbaKanri::CurrentSiteFileName);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    MDIPointplotter& f = start();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.plotWindow(), nullptr);
}

// Unlike a missing site, this gets as far as creating the plot, which then declines to load. The
// pointer is therefore set while isLoaded() is false, and MDIForm_Load skips the Move.
TEST_F(PointplotterTest, AnEmptyPointFileIsReportedByThePlotAndTheFrameStays)
{
    site::initialiseTrvFile(site() / site::TrvFileName, 100);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標点の展開", "座標が登録されていません。");
    MDIPointplotter& f = start();
    EXPECT_TRUE(f.isLoaded());
    ASSERT_TRUE(f.plotWindow());
    EXPECT_FALSE(f.plotWindow()->isLoaded());
}

TEST_F(PointplotterTest, ToolbarStartsThePointFileProgramEachTime)
{
    MDIPointplotter& f = start();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "実行File 「 Pointregistry.exe 」 がありません。\n\nプログラムの起動を中止します。");
    f.Toolbar1_ButtonClick();

    // The button asks for "Pointregistry.exe", but the file looked for here has no ".exe". An
    // empty script is enough, as the launcher below records the starts.
    std::ofstream(program() / "Pointregistry") << "#!/bin/sh\n";
    ScopedLauncher launcher;
    f.Toolbar1_ButtonClick();
    f.Toolbar1_ButtonClick();
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (program() / "Pointregistry").string());
    EXPECT_TRUE(launcher.recorder()->launches[1].arguments.empty());
}

// The program's windows read whole (ui/testing/LayoutCheck.h), and the plot inside the
// frame has a fixed border. A new window of the program joins with one line in
// pointplotterWindows().
const std::vector<ui::testing::WindowEntry>& pointplotterWindows()
{
    static const std::vector<ui::testing::WindowEntry> windows{
        {"MDIPointplotter",
         [](ui::testing::WindowHost& host) -> QWidget* {
             site::gs().PlotMode = 14;
             auto* frame = host.own(new MDIPointplotter());
             frame->showFrame();
             return frame;
         }},
        {"frmGR_Kakuti",
         [](ui::testing::WindowHost& host) -> QWidget* {
             // The host owns the frame, not the returned plot, which is the frame's child and
             // lives only as long as it does.
             auto* frame = host.own(new MDIPointplotter());
             frame->showFrame();
             return frame->plotWindow();
         }},
    };
    return windows;
}

// Deriving from the fixture gives each window entry a fresh site from SetUp, without which the
// frame would refuse to open.
class PointplotterWindowLayout : public PointplotterTest, public ::testing::WithParamInterface<ui::testing::WindowEntry> {};

TEST_P(PointplotterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pointplotter, PointplotterWindowLayout, ::testing::ValuesIn(pointplotterWindows()),
                         ui::testing::entryName);

TEST_F(PointplotterTest, ThePlotHasAFixedBorderWithoutMinimiseOrMaximise)
{
    plot::frmGR_Kakuti* plot = start().plotWindow();
    ASSERT_TRUE(plot && plot->subWindow());
    // The border belongs to the MDI subwindow around the plot, so the flags are read there and not
    // from the plot widget.
    const Qt::WindowFlags flags = plot->subWindow()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
}  // namespace zv::pointplotter
