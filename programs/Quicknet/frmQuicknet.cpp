/*
 * Leads the user through the six steps of a simple-network calculation, from making the data to
 * showing the results. Each step's handler first calls SelectStep, which lights its panel and
 * closes the windows of the other steps, and then opens its own window or file. The steps share
 * the site folder, the abort flag and the calculation date in the global settings: making new data
 * clears the date, and the result tables stay shut until there is one again. The windows are held
 * in QPointers, which turn null when a window is deleted.
 */
#include "frmQuicknet.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmKani_toTrv.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/ObservationMenus.h"
#include "frmKaniData.h"
#include "frmKaniKekkaLis.h"
#include "MDIQuicknet.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::quicknet {

namespace {

std::filesystem::path panelSite() { return site::gs().GenbaFolder; }

// Does nothing for a window that was never made, has been deleted or is not loaded. Otherwise the
// window's own Form_Unload runs, so the data editor asks its closing question here too.
template <class W>
void closeWindow(const QPointer<W>& w)
{
    if (w && w->isLoaded())
        w->unload();
}

}  // namespace

frmQuicknet::frmQuicknet(MDIQuicknet* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmQuicknet");
    setCaption("簡易網平均計算");
    // The panels are numbered from 1, the numbers SelectStep takes: these six buttons belong to 1
    // to 6, and the end button gets 7 below.
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataSinki, "cmdDataSinki", "平均データ 作成", 60},
                          {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", 750},
                          {&cmdKeisan, "cmdKeisan", "平　均　計　算", 1440},
                          {&cmdSeika, "cmdSeika", "成果表の作成", 2130},
                          {&cmdSeikaToTrv, "cmdSeikaToTrv", "座標ﾌｧｲﾙへ登録", 2820},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 3510}},
                         150, 2595, 615, 60);
    // The end button is smaller, centred below the others.
    SSPanel[7] = ui::makePanel(this, "SSPanel7", {840, 4260, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[7], "cmdEnd", "終了", {60, 60, 1035, 315});
    for (QPushButton* b : {cmdDataSinki, cmdDataSyuusei, cmdKeisan, cmdSeika, cmdSeikaToTrv, cmdKekka, cmdEnd})
        b->setFont(ui::japaneseFont(11.25));
    connect(cmdDataSinki, &QPushButton::clicked, this, [this] { cmdDataSinki_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdSeikaToTrv, &QPushButton::clicked, this, [this] { cmdSeikaToTrv_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// A window placed in a subwindow is left to that subwindow; one without is deleted here. The casts
// bring the different window types to their common base so that one loop can handle them, and null
// pointers are skipped.
frmQuicknet::~frmQuicknet()
{
    for (ui::Form* w : {static_cast<ui::Form*>(gosa_.data()), static_cast<ui::Form*>(keisan_.data()),
                        static_cast<ui::Form*>(seika_.data()), static_cast<ui::Form*>(toTrv_.data()),
                        static_cast<ui::Form*>(kekka_.data()), static_cast<ui::Form*>(editor_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmQuicknet::Form_Load() { Move(30, 1100, 2955, 5430); }

// The frame's unload is queued because it comes back to this panel through MDIForm_Unload and
// SelectStep; called directly, it would do so while the panel is still unloading. With the frame
// as context object, Qt drops the call if the frame is destroyed first.
void frmQuicknet::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// Like the four getters after it, this gives null for a window that exists but is not loaded, so a
// caller never gets a closed one.
control::forms::frmKaniKeisan* frmQuicknet::adjustmentWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}
control::forms::frmT_Seika* frmQuicknet::resultMenu() const { return seika_ && seika_->isLoaded() ? seika_.data() : nullptr; }
control::forms::frmKani_toTrv* frmQuicknet::registrationWindow() const
{
    return toTrv_ && toTrv_->isLoaded() ? toTrv_.data() : nullptr;
}
frmKaniKekkaLis* frmQuicknet::resultsList() const { return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr; }
site::forms::frmKaniGosa* frmQuicknet::calculationResults() const { return gosa_ && gosa_->isLoaded() ? gosa_.data() : nullptr; }

// The number indexes SSPanel directly, so it must be from 1 to 7. Step 3, for example, turns the
// calculation panel green and then closes any step window still loaded, including an earlier one
// of step 3 itself.
void frmQuicknet::SelectStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6], SSPanel[7]},
                                SSPanel[panel], ui::RGB(0, 255, 0));
    // The result-table menu closes the windows it opened (the S・T windows, the plot) with it.
    closeWindow(toTrv_);
    closeWindow(editor_);
    closeWindow(gosa_);
    closeWindow(keisan_);
    closeWindow(seika_);
    closeWindow(kekka_);
}

// Starts a new data file. When the user cancels, or the old file cannot be removed, the handler
// returns before the calculation date is cleared, so the date of the earlier run stays.
void frmQuicknet::cmdDataSinki_Click()
{
    SelectStep(1);
    const auto existing = text::findFile(panelSite(), control::kSimpleNetworkFile);
    if (existing) {
        if (ui::MsgBox("今までの平均データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "簡易網データ作成") != ui::Answer::OK)
            return;
        try {
            text::removeFile(*existing);
        } catch (const text::RuntimeError& e) {
            // The editor only appends: on the old file its data would follow the old data.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    // The results of an earlier run are not of the new data: the tables wait for a new run.
    site::gs().CalcDate.clear();
    delete editor_.data();
    auto* editor = new frmKaniData();
    editor_ = editor;
    // The call returns only once the editor has closed. If the window is already gone by then,
    // editor_ is null and the delete after it does nothing.
    editor->showModal();
    delete editor_.data();
}

void frmQuicknet::cmdDataSyuusei_Click()
{
    SelectStep(2);
    site::bas_GenbaKanri::OpenInViewer(control::kSimpleNetworkFile);
}

void frmQuicknet::cmdKeisan_Click()
{
    SelectStep(3);
    site::bas_GenbaKanri::CheckDataFile(control::kSimpleNetworkFile, "簡易網平均計算");
    // CheckDataFile reports its outcome through this shared flag, so it has to be tested right
    // after the call, before other code can change it.
    if (site::gs().AbortFlag != 0)
        return;
    // A window that was unloaded may still exist; it is deleted before the pointer is reused, or
    // nothing here would refer to it any more.
    delete keisan_.data();
    // Left as made, the run keeps the adjusted coordinates out of the observation records.
    auto* w = new control::forms::frmKaniKeisan(gosa_, frame_);
    w->setDeleteOnUnload(true);
    keisan_ = w;
    ui::showFixedChild(frame_, w);
}

void frmQuicknet::cmdSeika_Click()
{
    SelectStep(4);
    // The date text is read as a number. After cmdDataSinki_Click has cleared it the value is 0,
    // below the limit, so the step is refused until a calculation date is set again.
    if (text::Val(site::gs().CalcDate) < 0.000001) {
        ui::MsgBox("計算日 確認のため 「平均計算」 からやり直してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "成果表の作成");
        return;
    }
    delete seika_.data();
    auto* w = new control::forms::frmT_Seika(frame_);
    w->setDeleteOnUnload(true);
    // The menu gets the plot as a callback and so needs to know nothing of ShowPlot. Without a
    // frame no opener is set.
    if (MDIQuicknet* frame = frame_)
        w->setStPlotOpener([frame] { frame->ShowPlot(); });
    seika_ = w;
    ui::showFixedChild(frame_, w);
}

void frmQuicknet::cmdSeikaToTrv_Click()
{
    SelectStep(5);
    // The kind is loaded before the registration window is made, so the window starts with those
    // values in place.
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError&) {
        // A damaged kind file leaves the values of this run.
    }
    delete toTrv_.data();
    auto* w = new control::forms::frmKani_toTrv();
    w->setDeleteOnUnload(true);
    toTrv_ = w;
    ui::showFixedChild(frame_, w);
}

void frmQuicknet::cmdKekka_Click()
{
    SelectStep(6);
    delete kekka_.data();
    auto* w = new frmKaniKekkaLis(frame_);
    w->setDeleteOnUnload(true);
    kekka_ = w;
    ui::showFixedChild(frame_, w);
}

// Closes the step windows, then the panel; Form_Unload in turn queues the unload of the frame, so
// this button and any other way of closing the panel end the program by the same path.
void frmQuicknet::cmdEND_Click()
{
    SelectStep(7);
    unload();
}

}  // namespace zv::quicknet
