#include "frmI_HoseiKeisan.h"

#include "ApproxHeightDecision.h"
#include "bas_I_Koudo.h"
#include "bas_I_Koudo2.h"
#include "bas_I_Koutei.h"
#include "bas_I_Kyori.h"
#include "control/checks/bas_T_KititenTenken.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "control/forms/ObservationMenus.h"
#include "control/observations/ApproximateCoordinates.h"
#include "control/observations/bas_T_KititenRead.h"
#include "control/observations/bas_T_TrvAuto.h"
#include "control/observations/bas_T_TrvAuto2.h"
#include "control/observations/bas_T_TrvHenkan.h"
#include "MDI_Polywalk.h"
#include "plot/bas_Kakuti.h"
#include "PolywalkState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace zv::polywalk {

namespace {


// A file of the site deleted (made writable first); a missing file is the ordinary case.
void removeQuietly(const char* name) {
    try {
        text::removeFile(site::siteFolder() / name);
    } catch (const text::RuntimeError&) {
    }
}

// Runs one procedure of the tidy step: its box, or the common error box for a fault.
template <class Step>
void runStep(Step step) {
    try {
        const control::StepResult r = step();
        if (r.notice)
            ui::MsgBox(r.notice->text, r.notice->critical ? ui::Icon::Critical : ui::Icon::Exclamation, ui::Buttons::OK,
                       r.notice->title);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

template <class Run>
void runProcedure(Run run) {
    try {
        run();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace

frmI_HoseiKeisan::frmI_HoseiKeisan(PolywalkState& state, MDI_Polywalk* frame, PolywalkSteps steps, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame), steps_(std::move(steps)) {
    setObjectName("frmI_HoseiKeisan");
    setCaption("トラバース計算");
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKoudo, "cmdKoudo", "観測ﾃﾞｰﾀﾌｧｲﾙ整理", 120},
                          {&cmdKoutei, "cmdKoutei", "概算標高の計算", 780},
                          {&cmdKyori, "cmdKyori", "距離補正計算", 1440},
                          {&cmdHeikin, "cmdHeikin", "トラバース計算", 2100},
                          {&cmdEnd, "cmdEnd", "終了", 3960}},
                         120, 2595, 600, 60);
    for (QPushButton* b : {cmdKoudo, cmdKoutei, cmdKyori, cmdHeikin, cmdEnd}) b->setFont(ui::japaneseFont(11.25));
    Label1 = ui::makeLabel(this, "Label1", "＊ 上から順番に計算してください。", {120, 2820, 2595, 240});
    Label2 = ui::makeLabel(this, "Label2", "＊ 各計算が正常終了しなかった　　　場合は、最初から再計算して　　　ください。",
                           {120, 3120, 2595, 720});
    Label2->setWordWrap(true);
    for (QLabel* l : {Label1, Label2}) ui::setForeColor(l, ui::RGB(0, 0, 255));
    connect(cmdKoudo, &QPushButton::clicked, this, [this] { cmdKoudo_Click(); });
    connect(cmdKoutei, &QPushButton::clicked, this, [this] { cmdKoutei_Click(); });
    connect(cmdKyori, &QPushButton::clicked, this, [this] { cmdKyori_Click(); });
    connect(cmdHeikin, &QPushButton::clicked, this, [this] { cmdHeikin_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmI_HoseiKeisan::~frmI_HoseiKeisan() = default;

void frmI_HoseiKeisan::Form_Load() {
    Move(3050, 1100, 2955, 5010);
    site::gs().AbortFlag = 0;
}

void frmI_HoseiKeisan::Form_Unload(bool&) { closeSteps(); }

void frmI_HoseiKeisan::closeSteps() {
    plot::bas_Kakuti::UnloadPlotWindows();
    if (steps_.closeAll) steps_.closeAll();
}

void frmI_HoseiKeisan::HighlightStep(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel]);
    closeSteps();
}

bool frmI_HoseiKeisan::knownPointFilesPresent() {
    const struct {
        const char* file;
        const char* text;
    } needed[] = {
        {control::kMeanScaleFactorFile,
         "平均縮尺係数が計算されていません。\n\n「既知点データ作成」 「既知点に関する計算」 「平均縮尺係数の計算」\n\n"
         "を実行してください。"},
        {control::kMeanGeoidFile,
         "平均ジオイド高が計算されていません。\n\n「既知点データ作成」 「既知点に関する計算」 「平均ジオイド高の計算」\n\n"
         " を実行してください。"},
        {control::kKnownPointDataFile,
         "既知点データファイルがありません。\n\n「既知点データ作成」 「既知点データファイル作成」\n\n を実行してください。"},
    };
    for (const auto& n : needed)
        if (!text::findFile(site::siteFolder(), n.file)) {
            ui::MsgBox(n.text, ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return false;
        }
    return true;
}

void frmI_HoseiKeisan::cmdKoudo_Click() {
    HighlightStep(1);
    auto& g = site::gs();
    if (frame_) frame_->setPlotButtonVisible(false);
    // The tidy step rewrites the observation records, the known-point check report and
    // the approximate coordinates procedure by procedure: it goes on a copy of the site,
    // and what its procedures made, and the removal of the records and the report before,
    // reach the site together, only when every procedure went through. A missing
    // known-point file, a stop, a damaged input or a full disk leaves them as they were.
    bool through = false;
    {
        ui::WaitCursor wait;
        through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            const auto folder = site::siteFolder();
            removeQuietly(control::kReducedObservationFile);
            removeQuietly(control::bas_T_KititenTenken::kReportFile);
            if (!knownPointFilesPresent()) return false;
            g.AbortFlag = 0;
            runProcedure([&] { bas_I_Koudo::TidyObservations(folder); });
            if (g.AbortFlag == 0) runProcedure([&] { bas_I_Koudo2::AddSightedStations(folder); });
            if (g.AbortFlag == 0) runStep([&] { return control::bas_T_KititenRead::LoadKnownPoints(folder); });
            if (g.AbortFlag == 0)
                runProcedure([&] { control::bas_T_KititenTenken::KnownPointCheck(folder, g.AreaNo); });
            if (g.AbortFlag == 0) {
                runStep([&] { return control::bas_T_TrvAuto::AutoCoordinates(folder); });
                if (g.AbortFlag == 99) {
                    runStep([&] { return control::bas_T_TrvAuto2::ComputeApproxCoordinates(folder); });
                    if (g.AbortFlag == 0)
                        runStep([&] { return control::bas_T_TrvHenkan::RotateToKnownPoints(folder); });
                }
            }
            return g.AbortFlag == 0;
        });
    }
    if (!through) return;
    const auto folder = site::siteFolder();
    ui::MsgBox("観測ﾃﾞｰﾀﾌｧｲﾙの整理が正常終了しました。", ui::Icon::None, ui::Buttons::OK, "観測ﾃﾞｰﾀﾌｧｲﾙ整理");
    try {
        control::setStepFlag(folder, 1);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (frame_) frame_->setPlotButtonVisible(true);
}

void frmI_HoseiKeisan::cmdKoutei_Click() {
    HighlightStep(2);
    auto& g = site::gs();
    const auto folder = site::siteFolder();
    try {
        control::writeApproxHeightState(folder, control::ApproxHeightsComputed);
        const ApproxHeightDecision d = decideApproxHeights(folder);
        g.AreaNo = static_cast<int16_t>(d.areaNo);
        if (d.computeHeights()) {
            // The book of the heights before stays until the panel's run replaces it.
            state_.RouteEditorMode = 101;
            if (steps_.approxHeights) steps_.approxHeights();
            return;
        }
        // No heights are carried: a book of earlier ones would belong to no run, and the
        // records take back the heights of the tidying (not those an earlier traverse
        // calculation wrote into them).
        bas_I_Koutei::RestoreTidiedHeights(folder);
        text::removeFile(folder / "I_Koutei.txt");
        ui::MsgBox(kApproxHeightSkipped, ui::Icon::Exclamation, ui::Buttons::OK, kApproxHeightTitle);
        control::writeApproxHeightState(folder, d.skippedState());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmI_HoseiKeisan::cmdKyori_Click() {
    HighlightStep(3);
    auto& g = site::gs();
    // The reduced distances go into the observation records one direction after another
    // and the book grows with them: the run goes on a copy of the site, and the records,
    // the book and the removal of the book before reach the site together, only when every
    // direction went through. A missing height, a damaged input or a full disk leaves both
    // as the run before left them.
    std::optional<std::string> box;
    bool fault = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        removeQuietly(bas_I_Kyori::kReportFile);
        try {
            box = bas_I_Kyori::ReduceDistances(site::siteFolder());
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            fault = true;
            return false;
        }
        return !box && g.AbortFlag == 0;
    });
    if (fault) return;
    if (box) {
        ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, bas_I_Kyori::kTitle);
        return;
    }
    if (!through) {
        g.AbortFlag = 1;
        return;
    }
    if (g.AbortFlag == 0) ui::MsgBox("**  計算 終了  **", ui::Icon::Information, ui::Buttons::OK, bas_I_Kyori::kTitle);
}

void frmI_HoseiKeisan::cmdHeikin_Click() {
    HighlightStep(4);
    state_.RouteEditorMode = 102;
    if (steps_.traverse) steps_.traverse();
}

void frmI_HoseiKeisan::cmdEnd_Click() {
    HighlightStep(5);
    unload();
}

}  // namespace zv::polywalk
