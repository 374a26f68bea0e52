// The whole traverse calculation run again on the same site, as a surveyor clicks its
// calculation panel from the top down (from the tidying, or again from the approximate
// heights), writes the same bytes into every file each time: the heights the traverse
// calculation writes back into the records are not taken for given ones by the next run.
#include "AnsweringDialogs.h"
#include "ApproxHeightDecision.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "FaultInjection.h"
#include "frmI_HoseiKeisan.h"
#include "frmI_Koutei.h"
#include "frmI_Traverse.h"
#include "frmPolywalk.h"
#include "frmPolywalkKeisan.h"
#include "InstalledSite.h"
#include "MDI_Polywalk.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "SyntheticTraverse.h"
#include "text/Files.h"
#include "TraverseRouteFile.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zv::polywalk::tests {
namespace {

namespace fs = std::filesystem;

using testing_support::AnsweringDialogs;

class RepeatedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = ui::DialogService::instance().backend();
        ui::DialogService::instance().setBackend(dialogs_);
    }
    void TearDown() override {
        ui::DialogService::instance().setBackend(previous_);
        site::resetState();
    }
    fs::path site() const { return testing_support::installedSiteFolder(temp_->path()); }

    // A fresh installation and site of system `zone`.
    void install(int zone) {
        site::resetState();
        temp_ = std::make_unique<testing_support::TempFolder>();
        testing_support::installSite(temp_->path(), {"反復試験", zone, 1000, true});
        site::gs().ViewerPath = "/usr/bin/true";
    }

    // The connecting traverse K0 - A - P1 - P2 - P3 - B - K1 with heights carried from A to
    // B, as the entry windows and the route editor leave it; in system `zone` (0: the
    // approximate heights are skipped, the known points keeping theirs).
    void putTraverse(int zone) {
        testing_support::Synthetic s;
        testing_support::northClosingTraverse(s);
        const std::vector<std::string> names{"K0", "A", "P1", "P2", "P3", "B", "K1"};
        s.observeRoute(names);
        text::atomicWriteLines(site() / control::kObservationDataFile, s.observationFileLines("反復試験"));
        text::atomicWriteLines(site() / control::kKnownPointDataFile, s.knownPointFileLines("反復試験", zone));
        control::writeMeanScaleFactor(site(), 0.9999);
        text::atomicWriteLines(site() / control::kMeanGeoidFile, {" 40.000,1"});
        const auto routeFile = [&](int mode, const std::vector<std::string>& stations) {
            std::vector<std::string> lines = {routeBanner(mode), "作業名 ： 反復試験"};
            int n = 1;
            for (auto& row : routeRows(n, 1, 1, stations)) lines.push_back(row);
            lines.push_back(routeFileEndRow(n));
            return lines;
        };
        text::atomicWriteLines(site() / kHeightRouteFile, routeFile(kHeightRouteMode, {"A", "P1", "P2", "P3", "B"}));
        text::atomicWriteLines(site() / kTraverseRouteFile, routeFile(kTraverseRouteMode, names));
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    }

    template <class Form>
    static Form* child(const MDI_Polywalk& frame, const char* name) {
        for (ui::Form* f : frame.childForms())
            if (f->objectName() == name && f->isLoaded()) return dynamic_cast<Form*>(f);
        return nullptr;
    }

    // The program started and its calculation panel opened.
    static frmI_HoseiKeisan* openPanel(MDI_Polywalk& frame) {
        frame.showFrame();
        if (frame.panel() == nullptr) return nullptr;
        frame.panel()->cmdKeisan->click();
        return frame.panel()->calculationPanel();
    }
    // The approximate heights clicked, and computed in their window where heights are carried.
    static void approximateHeights(const MDI_Polywalk& frame, frmI_HoseiKeisan& panel, bool heightsCarried) {
        panel.cmdKoutei->click();
        if (!heightsCarried) return;
        auto* heights = child<frmI_Koutei>(frame, "frmI_Koutei");
        ASSERT_NE(heights, nullptr);
        heights->cmdKeisan->click();
    }
    // The traverse window's calculation started from its settings window.
    static void traverseCalculation(const MDI_Polywalk& frame) {
        auto* traverse = child<frmI_Traverse>(frame, "frmI_Traverse");
        ASSERT_NE(traverse, nullptr);
        traverse->cmdKeisan->click();
        frmPolywalkKeisan* settings = traverse->settingsWindow();
        ASSERT_NE(settings, nullptr);
        settings->cmdStart->click();
        ASSERT_EQ(site::gs().AbortFlag, 0);
    }

    // The program started, its calculation panel opened and its four steps clicked from
    // the top down; the program ended.
    void runCalculation(bool tidy, bool heightsCarried) {
        MDI_Polywalk frame;
        frmI_HoseiKeisan* panel = openPanel(frame);
        ASSERT_NE(panel, nullptr);
        const size_t from = dialogs_->shown.size();
        if (tidy) panel->cmdKoudo->click();
        ASSERT_NO_FATAL_FAILURE(approximateHeights(frame, *panel, heightsCarried));
        panel->cmdKyori->click();
        panel->cmdHeikin->click();
        ASSERT_NO_FATAL_FAILURE(traverseCalculation(frame));
        const std::vector<std::string> boxes(dialogs_->shown.begin() + static_cast<long>(from), dialogs_->shown.end());
        std::vector<std::string> expected;
        if (tidy) expected.push_back("観測ﾃﾞｰﾀﾌｧｲﾙの整理が正常終了しました。");
        if (!heightsCarried) expected.push_back(kApproxHeightSkipped);
        expected.push_back("**  計算 終了  **");
        ASSERT_EQ(boxes.size(), expected.size()) << ::testing::PrintToString(boxes);
        for (size_t k = 0; k < boxes.size(); ++k) EXPECT_NE(boxes[k].find(expected[k]), std::string::npos) << boxes[k];
    }

    std::unique_ptr<testing_support::TempFolder> temp_;
    std::shared_ptr<AnsweringDialogs> dialogs_ = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<ui::DialogBackend> previous_;
};

TEST_F(RepeatedRunTest, SixRunsOfTheCalculationWriteTheSameFiles) {
    const struct {
        const char* what;
        int zone;
        bool tidyAgain;
    } cases[] = {
        {"heights carried, each run from the tidying", 9, true},
        {"heights carried, runs again from the approximate heights", 9, false},
        {"heights skipped, each run from the tidying", 0, true},
        {"heights skipped, runs again from the approximate heights", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        install(c.zone);
        putTraverse(c.zone);
        const bool carried = c.zone != 0;
        runCalculation(true, carried);
        const auto first = testing_support::treeState(site());
        ASSERT_TRUE(first.contains(control::kReducedObservationFile));
        for (int run = 2; run <= 6; ++run) {
            SCOPED_TRACE(run);
            runCalculation(c.tidyAgain, carried);
            const auto again = testing_support::treeState(site());
            testing_support::expectSameTree(first, again);
        }
    }
}

// Each step of the calculation panel clicked twice in a row, from the tidying down to the
// traverse calculation, in one session of the program: the second click writes the same
// bytes as the first (the traverse calculation reads the closing points' given values, not
// the adjusted ones it wrote back into the records).
TEST_F(RepeatedRunTest, EachStepClickedAgainWritesTheSameFiles) {
    for (const int zone : {9, 0}) {
        SCOPED_TRACE(zone);
        install(zone);
        putTraverse(zone);
        MDI_Polywalk frame;
        frmI_HoseiKeisan* panel = openPanel(frame);
        ASSERT_NE(panel, nullptr);
        const auto heights = [&] { approximateHeights(frame, *panel, zone != 0); };
        const struct {
            const char* step;
            std::function<void()> click;
        } steps[] = {
            {"観測データの整理", [&] { panel->cmdKoudo->click(); }},
            {"概算標高", heights},
            {"距離の補正", [&] { panel->cmdKyori->click(); }},
            {"トラバース路線", [&] { panel->cmdHeikin->click(); }},
            {"トラバース計算", [&] { traverseCalculation(frame); }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.step);
            step.click();
            const auto first = testing_support::treeState(site());
            step.click();
            testing_support::expectSameTree(first, testing_support::treeState(site()));
        }
        EXPECT_TRUE(testing_support::treeState(site()).contains(control::kReducedObservationFile));
    }
}

}  // namespace
}  // namespace zv::polywalk::tests
