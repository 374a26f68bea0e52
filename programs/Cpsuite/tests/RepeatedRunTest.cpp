// The control-point calculation run again on the same site, as a surveyor clicks the
// workflow panel and its menus from the top down (the four calculations, the simple and
// the rigorous adjustment, whose results go back into the observation records), writes
// the same bytes into every file each time: nothing a run writes back changes the next.
#include "AnsweringDialogs.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/RouteFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmKaniKeisan.h"
#include "FaultInjection.h"
#include "frmCpsuite.h"
#include "frmT_DataKekka.h"
#include "frmT_GenmituData.h"
#include "frmT_Heikin.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_Koutei.h"
#include "frmT_Suihei.h"
#include "GeoidModelFile.h"
#include "InstalledSite.h"
#include "MDICpsuite.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "SyntheticTraverse.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::cpsuite {
namespace {

namespace fs = std::filesystem;

using testing_support::AnsweringDialogs;

class RepeatedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::installSite(temp_.path(), {"反復試験", 9, 1000, true});
        site::gs().ViewerPath = "/usr/bin/true";
        previous_ = ui::DialogService::instance().backend();
        ui::DialogService::instance().setBackend(dialogs_);
    }
    void TearDown() override {
        ui::DialogService::instance().setBackend(previous_);
        site::resetState();
    }
    fs::path site() const { return testing_support::installedSiteFolder(temp_.path()); }
    void put(const char* name, const std::vector<std::string>& lines) const { text::atomicWriteLines(site() / name, lines); }

    // The connecting traverse K0 - A - P1 - P2 - P3 - B - K1 of grade 3, with its height
    // route A to B, its horizontal route K0 to K1 and the entry data of the simple
    // adjustment, as the entry windows write them.
    void putControlSurvey() const {
        testing_support::Synthetic s;
        testing_support::northClosingTraverse(s);
        s.observeRoute({"K0", "A", "P1", "P2", "P3", "B", "K1"});
        put(control::kObservationDataFile, s.observationFileLines("反復試験"));
        put(control::kKnownPointDataFile, s.knownPointFileLines("反復試験", 9));
        control::writeMeanScaleFactor(site(), 0.9999);
        put(control::kMeanGeoidFile, {" 40.000,1"});
        auto heights = control::routeFileHeader(control::RouteFileKind::Height, "反復試験", 3);
        int n = 1;
        for (auto& row : control::routeRows(n, 1, "1, 結合路線", {"A", "P1", "P2", "P3", "B"})) heights.push_back(row);
        heights.push_back(control::routeFileEndLine(n));
        put(control::kHeightRouteFile, heights);
        auto horizontal = control::routeFileHeader(control::RouteFileKind::Horizontal, "反復試験", 3);
        n = 1;
        for (auto& row : control::routeRows(n, 1, "1, 結合路線", {"K0", "A", "P1", "P2", "P3", "B", "K1"})) horizontal.push_back(row);
        horizontal.push_back(control::routeFileEndLine(n));
        put(control::kHorizontalRouteFile, horizontal);
        control::SimpleEntryData d;
        d.workNameLine = control::simpleWorkNameLine("反復試験");
        d.knownPoints = {{"A", "K0"}, {"B", "K1"}};
        d.routes = {{1, {"K0", "A", "P1", "P2", "P3", "B", "K1"}}};
        control::writeEntryData(site(), d);
        text::atomicWriteLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
        // The geoid model the rigorous adjustment loads, as the main program's settings set it.
        const std::string model = site::gs().ProgramFolder + "geoid.asc";
        testing_support::writeUniformGeoidModel(model, 40.0);
        site::writeGeoidPathFile({model, model, model, "2011"});
    }

    size_t mark() const { return dialogs_->shown.size(); }
    void expectBoxesSince(size_t from, const std::vector<std::string>& parts) const {
        const std::vector<std::string> boxes(dialogs_->shown.begin() + static_cast<long>(from), dialogs_->shown.end());
        ASSERT_EQ(boxes.size(), parts.size()) << ::testing::PrintToString(boxes);
        for (size_t k = 0; k < parts.size(); ++k) EXPECT_NE(boxes[k].find(parts[k]), std::string::npos) << boxes[k];
    }

    // The calculation menu's steps from `first` down to `last` (4: the horizontal check).
    void calculations(int first, int last = 4) {
        MDICpsuite frame;
        frame.showFrame();
        ASSERT_NE(frame.panel(), nullptr);
        frame.panel()->cmdKeisan->click();
        auto* menu = dynamic_cast<frmT_KakusyuKeisan*>(frame.panel()->stepWindow());
        ASSERT_NE(menu, nullptr);
        for (int step = first; step <= last; ++step) {
            SCOPED_TRACE(step);
            const size_t from = mark();
            switch (step) {
            case 1: menu->cmdKoudo->click(); break;
            case 2:
                menu->cmdKotei->click();
                ASSERT_NE(menu->heightCheckMenu(), nullptr);
                menu->heightCheckMenu()->cmdKeisan->click();
                break;
            case 3: menu->cmdKyori->click(); break;
            case 4:
                menu->cmdZahyou->click();
                ASSERT_NE(menu->horizontalCheckMenu(), nullptr);
                menu->horizontalCheckMenu()->cmdKeisan->click();
                break;
            }
            ASSERT_EQ(site::gs().AbortFlag, 0);
            if (step == 3) expectBoxesSince(from, {"**  計算 終了  **"});
            else expectBoxesSince(from, {});
        }
    }

    static frmT_HeikinKeisan* adjustmentMenu(MDICpsuite& frame, bool rigorous) {
        frame.showFrame();
        if (frame.panel() == nullptr) return nullptr;
        frame.panel()->cmdHeikin->click();
        auto* chooser = dynamic_cast<frmT_Heikin*>(frame.panel()->stepWindow());
        if (chooser == nullptr) return nullptr;
        (rigorous ? chooser->cmdGenmitu : chooser->cmdKani)->click();
        return chooser->subMenu();
    }

    // The simple adjustment: its data built from the entry data, then its run at grade 3.
    void simpleAdjustment() {
        simpleData();
        simpleRun();
    }
    void simpleData() {
        MDICpsuite frame;
        frmT_HeikinKeisan* menu = adjustmentMenu(frame, false);
        ASSERT_NE(menu, nullptr);
        menu->cmdData->click();
        frmT_DataKekka* data = menu->simpleDataMenu();
        ASSERT_NE(data, nullptr);
        const size_t from = mark();
        data->cmdKibo->click();
        expectBoxesSince(from, {"**  作成 終了  **"});
    }
    void simpleRun() {
        MDICpsuite frame;
        frmT_HeikinKeisan* menu = adjustmentMenu(frame, false);
        ASSERT_NE(menu, nullptr);
        menu->cmdkeisan->click();
        control::forms::frmKaniKeisan* run = menu->simpleRunForm();
        ASSERT_NE(run, nullptr);
        run->Option4->click();
        const size_t from = mark();
        run->cmdStart->click();
        EXPECT_EQ(site::gs().AbortFlag, 0);
        expectBoxesSince(from, {});
    }

    // The rigorous adjustment: its data created at grade 3, then its run, its questions to
    // go on after the horizontal and the height adjustment answered Yes.
    void rigorousAdjustment() {
        rigorousData();
        rigorousRun();
    }
    void rigorousData() {
        MDICpsuite frame;
        frmT_HeikinKeisan* menu = adjustmentMenu(frame, true);
        ASSERT_NE(menu, nullptr);
        menu->cmdData->click();
        frmT_GenmituData* form = menu->rigorousDataForm();
        ASSERT_NE(form, nullptr);
        form->Combo1->setCurrentIndex(form->Combo1->findText(ui::qs("３級基準点測量")));
        emit form->Combo1->activated(form->Combo1->currentIndex());
        const size_t from = mark();
        form->cmdSakusei->click();
        expectBoxesSince(from, {"厳密網平均データ作成 終了"});
    }
    void rigorousRun() {
        MDICpsuite frame;
        frmT_HeikinKeisan* menu = adjustmentMenu(frame, true);
        ASSERT_NE(menu, nullptr);
        menu->cmdkeisan->click();
        control::forms::frmGenmituKeisan* run = menu->rigorousRunForm();
        ASSERT_NE(run, nullptr);
        const size_t from = mark();
        run->cmdStart->click();
        EXPECT_EQ(site::gs().AbortFlag, 0);
        expectBoxesSince(from, {"ＸＹ網平均計算 / 単位重量の標準偏差(m0)", "高低網平均計算 / 単位重量の標準偏差(m0)"});
    }

    testing_support::TempFolder temp_;
    std::shared_ptr<AnsweringDialogs> dialogs_ = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<ui::DialogBackend> previous_;
};

// Each run from the first calculation, and runs again from each later step on the records
// the adjustments wrote back into (5: the adjustments alone).
TEST_F(RepeatedRunTest, SixRunsOfTheCalculationsAndAdjustmentsWriteTheSameFiles) {
    for (const int again : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(again);
        putControlSurvey();
        auto runAll = [&](int first) {
            calculations(first);
            simpleAdjustment();
            rigorousAdjustment();
        };
        runAll(1);
        const auto first = testing_support::treeState(site());
        for (int run = 2; run <= 6; ++run) {
            SCOPED_TRACE(run);
            runAll(again);
            const auto state = testing_support::treeState(site());
            testing_support::expectSameTree(first, state);
        }
    }
}

// Each button of the steps clicked again on its own, right after its first run, in the
// order of the panel: the second run writes the same bytes as the first. (An adjustment's
// data made again after its run take the adjusted coordinates it stored in the records as
// the next approximations, as they are meant to.)
TEST_F(RepeatedRunTest, EachStepRunAgainAloneWritesTheSameFiles) {
    putControlSurvey();
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"観測データの整理", [&] { calculations(1, 1); }},
        {"高低の点検計算", [&] { calculations(2, 2); }},
        {"距離の補正", [&] { calculations(3, 3); }},
        {"水平の点検計算", [&] { calculations(4, 4); }},
        {"簡易網平均の平均データ作成", [&] { simpleData(); }},
        {"簡易網平均の網平均計算", [&] { simpleRun(); }},
        {"厳密網平均の平均データ作成", [&] { rigorousData(); }},
        {"厳密網平均の網平均計算", [&] { rigorousRun(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        const auto first = testing_support::treeState(site());
        step.run();
        testing_support::expectSameTree(first, testing_support::treeState(site()));
    }
}

}  // namespace
}  // namespace zv::cpsuite
