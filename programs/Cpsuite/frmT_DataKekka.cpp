/*
 * Runs the data steps of the simple adjustment around two files in the site folder: the entry file
 * and the network input built from it. Each step handler calls MarkButton first, which colours its
 * panel and closes the windows of the step before, and only then touches a file. Starting a new
 * entry discards both files once the user agrees, so that no input is left over from data that are
 * gone. A build hands back a refusal as text and a file failure as an exception, and the two reach
 * the user by different paths.
 */
#include "frmT_DataKekka.h"

#include "control/adjust/bas_T_KaniKibo.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/ObservationMenus.h"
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
#include <QPushButton>

namespace zv::cpsuite {

namespace {
constexpr uint32_t kLightYellow = 0x80FFFFu;   // RGB 255, 255, 128
constexpr const char* kSimpleDataTitle = "簡易網平均データ作成";
// Added to the box of a refused build when there was an input of an earlier build.
constexpr const char* kInputRemovedNote =
    "前回の平均データ ( KaniData.dat ) は、別のデータの平均計算に使われないよう削除しました。";
}  // namespace

frmT_DataKekka::frmT_DataKekka(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_DataKekka");
    setCaption("簡易網データ作成");
    setFont(ui::japaneseFont(9));
    // Panels are numbered from 1 in the order of this list, and the step handlers pass those
    // numbers to MarkButton.
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "平均データ入力", 120},
                          {&cmdDataMi, "cmdDataMi", "入力データ修正・出力", 720},
                          {&cmdKibo, "cmdKibo", "平均データ作成", 1320},
                          {&cmdKiboMi, "cmdKiboMi", "平均データ修正・出力", 1920}},
                         120, 2595, 540, 60);
    // The end button has no panel of its own, so its box repeats the sums of the others: left 120
    // + 60 = 180, width 2595 - 2 x 60 = 2475, height 540 - 2 x 60 = 420.
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {180, 2640, 2475, 420});
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdDataMi, &QPushButton::clicked, this, [this] { cmdDataMi_Click(); });
    connect(cmdKibo, &QPushButton::clicked, this, [this] { cmdKibo_Click(); });
    connect(cmdKiboMi, &QPushButton::clicked, this, [this] { cmdKiboMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_DataKekka::~frmT_DataKekka() {
    closeSteps();
    // An entry window opened in a frame has no parent to delete it. The QPointer is null once the
    // window has gone, and deleting null does nothing.
    delete entry_.data();
}

void frmT_DataKekka::Form_Load() { Move(9090, 1100, 2955, 3780); }

void frmT_DataKekka::Form_Unload(bool&) { closeSteps(); }

void frmT_DataKekka::closeSteps() {
    plot::bas_Kakuti::UnloadPlotWindows();
    if (entry_ && entry_->isLoaded()) entry_->unload();
}

void frmT_DataKekka::MarkButton(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel], kLightYellow);
    closeSteps();
}

void frmT_DataKekka::cmdDataIn_Click() {
    MarkButton(1);
    const std::string& folder = site::gs().GenbaFolder;
    try {
        if (const auto file = text::findFile(folder, control::kSimpleEntryFile)) {
            // Asked before anything is removed: on any answer but OK both files stay, though
            // MarkButton has already closed the entry window.
            if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, kSimpleDataTitle) !=
                ui::Answer::OK)
                return;
            text::removeFile(*file);
            if (const auto input = text::findFile(folder, control::kSimpleNetworkFile)) text::removeFile(*input);
        }
    } catch (const text::RuntimeError& e) {
        // The entry window appends: it does not open on a former entry it could not remove.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (!entry_) {
        entry_ = new frmT_KaniData(frame_, frame_ ? nullptr : this);
        entry_->setDeleteOnUnload(true);
    }
    ui::showFixedChild(frame_, entry_);
}

void frmT_DataKekka::cmdDataMi_Click() {
    MarkButton(2);
    site::bas_GenbaKanri::OpenInViewer(control::kSimpleEntryFile);
}

void frmT_DataKekka::cmdKibo_Click() {
    MarkButton(3);
    auto& g = site::gs();
    g.AbortFlag = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<std::string> refusal;
    bool earlier = false;
    try {
        // Looked up before the build, since afterwards an input just removed cannot be told from
        // one that never existed. Found here and gone after a refusal, it adds the note to the
        // box; not found here, the refusal stands alone.
        earlier = text::findFile(g.GenbaFolder, control::kSimpleNetworkFile).has_value();
        refusal = control::bas_T_KaniKibo::BuildAdjustmentData(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        // Override cursors stack in Qt, so each way out restores once, and does so before a box
        // waits for the user.
        QApplication::restoreOverrideCursor();
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (refusal) {
        g.AbortFlag = 1;
        // A refused build removes the input of the build before; the box says so.
        const bool removed = earlier && !text::findFile(g.GenbaFolder, control::kSimpleNetworkFile);
        ui::MsgBox(removed ? *refusal + "\n\n" + kInputRemovedNote : *refusal, ui::Icon::Critical, ui::Buttons::OK,
                   "エラー");
        return;
    }
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, kSimpleDataTitle);
}

void frmT_DataKekka::cmdKiboMi_Click() {
    MarkButton(4);
    site::bas_GenbaKanri::OpenInViewer(control::kSimpleNetworkFile);
}

void frmT_DataKekka::cmdEnd_Click() {
    closeSteps();
    unload();
}

}  // namespace zv::cpsuite
