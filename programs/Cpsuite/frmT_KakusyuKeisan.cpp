#include "frmT_KakusyuKeisan.h"

#include "control/checks/bas_T_KititenTenken.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "control/forms/ObservationMenus.h"
#include "control/observations/ApproximateCoordinates.h"
#include "control/observations/bas_T_KititenRead.h"
#include "control/observations/bas_T_Koudo.h"
#include "control/observations/bas_T_Kyori.h"
#include "control/observations/bas_T_TrvAuto.h"
#include "control/observations/bas_T_TrvAuto2.h"
#include "control/observations/bas_T_TrvHenkan.h"
#include "forms/CorrectionProgram.h"
#include "frmT_Hensin.h"
#include "frmT_Koutei.h"
#include "frmT_Suihei.h"
#include "plot/bas_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>

namespace zv::cpsuite {

namespace {

// The results of the later steps, which the first step makes void.
const char* const kLaterResults[] = {"T_Ho_Kek.sav",       "T_HensinHyoko.sav", "GenmituData.dat", "KaniData.dat",
                                     "T_SeidoKanri.sav",   "T_GenmituHensa.sav", "T_KaniHensa.sav"};
const char* const kStepReports[] = {control::bas_T_Koudo::kReportFile, control::bas_T_KititenTenken::kReportFile};
constexpr const char* kLaterStepTitle = "水平位置の点検計算";
// Added to the failure boxes of the first step when it found results of an earlier run:
// they went at its start, so that no later step takes them for this data's.
constexpr const char* kLaterResultsRemovedNote =
    "前回までの各種計算の結果 ( T_Ho_Kek.sav ほか ) は、別のデータの結果として使われないよう削除しました。";


// A file of the site deleted (a read-only report too: one that cannot go keeps its
// mark); a missing file is the ordinary case and nothing else stops the step.
void removeCalculationFile(const std::string& name) { site::bas_GenbaKanri::RemoveSiteFile(name); }

// The common box of a run-time fault, with a note added to its text.
void showError(const text::RuntimeError& e, const std::string& note) {
    site::bas_GenbaKanri::ShowError(text::RuntimeError(e.number(), e.description() + note));
}

// Shows the box a step returned and the step's flag; a run-time fault gets the common box.
// The note goes into the box of a step that stops the run.
template <class Step>
void runStep(Step step, const std::string& note = {}) {
    try {
        const control::StepResult r = step();
        if (r.notice)
            ui::MsgBox(r.notice->text + (r.abortFlag == 1 ? note : std::string()),
                       r.notice->critical ? ui::Icon::Critical : ui::Icon::Exclamation, ui::Buttons::OK, r.notice->title);
    } catch (const text::RuntimeError& e) {
        showError(e, note);
    }
}

// While it lives, the site's procedures work in the copy of the site.
class OnCopy {
public:
    explicit OnCopy(const text::StagedFolder& copy) : site_(site::gs().GenbaFolder) {
        site::gs().GenbaFolder = copy.path().string() + "/";
    }
    ~OnCopy() { site::gs().GenbaFolder = site_; }
    OnCopy(const OnCopy&) = delete;
    OnCopy& operator=(const OnCopy&) = delete;

private:
    std::string site_;
};

class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace

frmT_KakusyuKeisan::frmT_KakusyuKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_KakusyuKeisan");
    setCaption("基準点測量 各種計算");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKoudo, "cmdKoudo", "高低角の補正計算", 120},
                          {&cmdKotei, "cmdKotei", "標高の点検計算 ", 780},
                          {&cmdKyori, "cmdKyori", "距離補正計算", 1440},
                          {&cmdHen, "cmdHen", "偏心補正計算", 2100},
                          {&cmdZahyou, "cmdZahyou", "水平位置の点検計算", 2760},
                          {&cmdEnd, "cmdEnd", "終了", 4500}},
                         120, 2595, 540, 60);
    Label1 = ui::makeLabel(this, "Label1", "＊ 上から順番に計算してください。", {120, 3420, 2595, 240});
    Label2 = ui::makeLabel(this, "Label2", "＊ 各計算が正常終了しなかった　　　場合は、最初から再計算して　　　ください。",
                           {120, 3720, 2595, 720});
    Label2->setWordWrap(true);
    connect(cmdKoudo, &QPushButton::clicked, this, [this] { cmdKoudo_Click(); });
    connect(cmdKotei, &QPushButton::clicked, this, [this] { cmdKotei_Click(); });
    connect(cmdKyori, &QPushButton::clicked, this, [this] { cmdKyori_Click(); });
    connect(cmdHen, &QPushButton::clicked, this, [this] { cmdHen_Click(); });
    connect(cmdZahyou, &QPushButton::clicked, this, [this] { cmdZahyou_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_KakusyuKeisan::~frmT_KakusyuKeisan() {
    closeSteps();
    delete list_.data();
    delete suihei_.data();
}

void frmT_KakusyuKeisan::Form_Load() {
    Move(3050, 1100, 2955, 5805);
    site::gs().AbortFlag = 0;
}

frmT_Suihei* frmT_KakusyuKeisan::horizontalCheckMenu() const { return suihei_.data(); }

frmT_Hensin* frmT_KakusyuKeisan::eccentricMenu() const { return hensin_.data(); }
frmT_Koutei* frmT_KakusyuKeisan::heightCheckMenu() const { return koutei_.data(); }

void frmT_KakusyuKeisan::closeSteps() {
    if (list_ && list_->isLoaded()) list_->unload();
    // The horizontal-check menu closes its route window (without its end line) with it.
    if (suihei_ && suihei_->isLoaded()) suihei_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
    if (hensin_) {
        hensin_->unload();
        delete hensin_.data();
    }
    if (koutei_) {
        koutei_->unload();
        delete koutei_.data();
    }
}

void frmT_KakusyuKeisan::HighlightPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6]}, SSPanel[panel]);
    closeSteps();
}

void frmT_KakusyuKeisan::cmdKoudo_Click() {
    HighlightPanel(1);
    auto& g = site::gs();
    const auto folder = site::siteFolder();
    // The results of every later step are void once this step runs again: they go whole at
    // its start, with the step flags, and a failure box of the run says so when there were
    // any.
    bool earlier = false;
    for (const char* name : kLaterResults) earlier = earlier || text::findFile(folder, name).has_value();
    for (const char* name : kStepReports) earlier = earlier || text::findFile(folder, name).has_value();
    const std::string note = earlier ? std::string("\n\n") + kLaterResultsRemovedNote : std::string();
    for (const char* name : kLaterResults) removeCalculationFile(name);
    for (const char* name : kStepReports) removeCalculationFile(name);
    if (showPlotButton)
        showPlotButton(false);
    try {
        control::clearStepFlags(folder);
        control::resetOldRegulationFlag(folder);
    } catch (const text::RuntimeError& e) {
        showError(e, note);
        return;
    }

    // The chain writes the records and its books procedure by procedure: it runs on a copy
    // of the site, and the records and books reach the site together, only when every
    // procedure went through. A stop, a damaged input or a full disk leaves none of them,
    // never a cut one beside the results already gone.
    std::optional<text::StagedFolder> staged;
    try {
        staged.emplace(folder);
    } catch (const text::RuntimeError& e) {
        showError(e, note);
        g.AbortFlag = 1;
        return;
    }
    {
        const OnCopy onCopy(*staged);
        const auto copy = site::siteFolder();
        WaitPointer wait;
        std::vector<std::string> lines;
        g.AbortFlag = 0;
        control::bas_T_Koudo::Outcome outcome = control::bas_T_Koudo::Outcome::Done;
        try {
            outcome = control::bas_T_Koudo::VerticalAngleCorrection(copy, lines);
        } catch (const text::RuntimeError& e) {
            showError(e, note);
        }
        forms::showResultList(list_, frame_, lines, 6070, 2100);
        list_->setCaption(control::bas_T_Koudo::kListCaption);
        if (outcome == control::bas_T_Koudo::Outcome::OneWay)
            ui::MsgBox(control::bas_T_Koudo::kOneWayMessage + note, ui::Icon::Critical, ui::Buttons::OK,
                       control::bas_T_Koudo::kMessageTitle);

        if (g.AbortFlag == 0) runStep([&] { return control::bas_T_KititenRead::LoadKnownPoints(copy); }, note);
        if (g.AbortFlag == 0) {
            try {
                control::bas_T_KititenTenken::KnownPointCheck(copy, g.AreaNo);
            } catch (const text::RuntimeError& e) {
                showError(e, note);
            }
        }
        if (g.AbortFlag == 0) runStep([&] { return control::bas_T_TrvAuto::AutoCoordinates(copy); }, note);
        if (g.AbortFlag == 99) {
            runStep([&] { return control::bas_T_TrvAuto2::ComputeApproxCoordinates(copy); }, note);
            if (g.AbortFlag == 0) runStep([&] { return control::bas_T_TrvHenkan::RotateToKnownPoints(copy); }, note);
        }
    }
    if (g.AbortFlag != 0) return;
    try {
        staged->commit();
        control::setStepFlag(folder, control::VerticalAngleStep);
        if (showPlotButton)
            showPlotButton(true);
    } catch (const text::RuntimeError& e) {
        showError(e, note);
        g.AbortFlag = 1;
    }
}

// Lists the new points for the check about to open. A list that cannot be written is told
// in the common error box and the check opens all the same, on the list there was; but on a
// full disk the check could write nothing either, so it does not open: the one box says why.
bool frmT_KakusyuKeisan::ListNewPoints() {
    try {
        control::WriteNewPointList(site::siteFolder());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return e.number() != text::err::DiskFull;
    }
    return true;
}

void frmT_KakusyuKeisan::cmdKotei_Click() {
    HighlightPanel(2);
    if (!ListNewPoints()) return;
    koutei_ = new frmT_Koutei(frame_);
    if (frame_)
        frame_->showChild(koutei_);
    else
        koutei_->showModeless();
}

void frmT_KakusyuKeisan::cmdKyori_Click() {
    HighlightPanel(3);
    auto& g = site::gs();
    const auto folder = site::siteFolder();
    g.AbortFlag = 0;
    // The reduced distances go into the observation records one direction after another
    // and the book grows with them: the run goes on a copy of the site, and the records,
    // the book, the reset eccentric distances and the removal of the book before reach the
    // site together, only when every direction went through. A missing height, a damaged
    // input or a full disk leaves all of them as the run before left them.
    std::optional<std::string> box;
    bool fault = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const auto staged = site::siteFolder();
        try {
            WaitPointer wait;
            control::resetEccentricDistances(staged);
            removeCalculationFile(control::bas_T_Kyori::kReportFile);
            box = control::bas_T_Kyori::DistanceReduction(staged);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            fault = true;
            return false;
        }
        return !box && g.AbortFlag == 0;
    });
    if (box) ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, control::bas_T_Kyori::kTitle);
    if (fault || box || !through) g.AbortFlag = 1;
    // The later steps trust this flag: it is set only when the reduction succeeded.
    if (g.AbortFlag != 0) return;
    ui::MsgBox("**  計算 終了  **", ui::Icon::Information, ui::Buttons::OK, control::bas_T_Kyori::kTitle);
    try {
        control::setStepFlag(folder, control::DistanceStep);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

bool frmT_KakusyuKeisan::LaterStepsMayRun() {
    control::StepFlags flags;
    try {
        flags = control::readStepFlags(site::siteFolder());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    if (!flags.done(control::HeightCheckStep)) {
        ui::MsgBox("標高の点検計算がありません。\n\n「各種計算」、「標高の点検計算」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kLaterStepTitle);
        return false;
    }
    if (!flags.done(control::DistanceStep)) {
        ui::MsgBox("距離補正計算がありません。\n\n「各種計算」、「距離補正計算」 からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kLaterStepTitle);
        return false;
    }
    return true;
}

void frmT_KakusyuKeisan::cmdHen_Click() {
    HighlightPanel(4);
    if (!LaterStepsMayRun()) return;
    hensin_ = new frmT_Hensin(frame_);
    if (frame_)
        frame_->showChild(hensin_);
    else
        hensin_->showModeless();
}

void frmT_KakusyuKeisan::cmdZahyou_Click() {
    HighlightPanel(5);
    const auto folder = site::siteFolder();
    runStep([&] { return control::bas_T_KititenRead::LoadKnownPoints(folder); });
    if (site::gs().AbortFlag != 0) return;
    if (!ListNewPoints()) return;
    if (!LaterStepsMayRun()) return;
    if (!suihei_) {
        suihei_ = new frmT_Suihei(frame_, frame_ ? nullptr : this);
        suihei_->setDeleteOnUnload(true);
    }
    ui::showFixedChild(frame_, suihei_);
}

void frmT_KakusyuKeisan::cmdEnd_Click() {
    HighlightPanel(6);
    unload();
}

}  // namespace zv::cpsuite
