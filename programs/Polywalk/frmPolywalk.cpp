/*
 * Leads through a traverse job with a column of buttons, one for each step and one to end. A press
 * first runs HighlightStep(), which marks the step and closes what the steps before left open. The
 * first three steps then make their window through showStepWindow(); the next three call functions
 * handed over in steps_, and one that is not set is passed over. The step windows are held in
 * QPointers, so one that was deleted reads as null. Ending the panel unloads the frame too.
 */
#include "frmPolywalk.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/ObservationMenus.h"
#include "frmI_HoseiKeisan.h"
#include "MDI_Polywalk.h"
#include "plot/bas_Kakuti.h"
#include "PolywalkState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QPushButton>

namespace zv::polywalk {

frmPolywalk::frmPolywalk(PolywalkState& state, MDI_Polywalk* frame, PolywalkSteps steps, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmPolywalk");
    setCaption("トラバース測量");
    // The panels count from 1 like the step numbers given to HighlightStep(), so the first place
    // stays empty.
    SSPanel[0] = nullptr;
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKansoku, "cmdKansoku", "観測 データ 作成", 60},
                          {&cmdKititen, "cmdKititen", "既知点データ 作成", 750},
                          {&cmdKeisan, "cmdKeisan", "トラバース計算", 1440},
                          {&cmdSeika, "cmdSeika", "成果表の作成", 2130},
                          {&cmdZahyou, "cmdZahyou", "座標ファイルへ登録", 2820},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 3510},
                          {&cmdEnd, "cmdEnd", "終了", 4200}},
                         60, 2730, 630, 60);
    for (QPushButton* b : {cmdKansoku, cmdKititen, cmdKeisan, cmdSeika, cmdZahyou, cmdKekka, cmdEnd})
        b->setFont(ui::japaneseFont(11.25));
    connect(cmdKansoku, &QPushButton::clicked, this, [this] { cmdKansoku_Click(); });
    connect(cmdKititen, &QPushButton::clicked, this, [this] { cmdKititen_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdZahyou, &QPushButton::clicked, this, [this] { cmdZahyou_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmPolywalk::~frmPolywalk()
{
    // Only windows without an MDI sub-window are deleted here; the others are left to the
    // sub-window that holds them.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmPolywalk::Form_Load()
{
    Move(30, 1100, 2955, 5430);
    site::gs().PlotMode = 14;
}

// The frame's unload is queued, so it runs from the event loop after this panel has finished its
// own. With frame_ as the context object, Qt drops the call if the frame is gone by then.
void frmPolywalk::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

control::forms::frmT_Data* frmPolywalk::observationMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
control::forms::frmT_Kititen* frmPolywalk::knownPointMenu() const
{
    return kititen_ && kititen_->isLoaded() ? kititen_.data() : nullptr;
}
frmI_HoseiKeisan* frmPolywalk::calculationPanel() const { return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr; }

// Has to run before a step opens anything, since it would close the new window as well. The panel
// is 1 to 7, where 7 is the end button.
void frmPolywalk::HighlightStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6]}, SSPanel[panel],
                                ui::RGB(0, 255, 0));
    // The calculation panel and the menus close the windows they opened with them.
    for (ui::Form* w : {static_cast<ui::Form*>(data_.data()), static_cast<ui::Form*>(kititen_.data()),
                        static_cast<ui::Form*>(keisan_.data())})
        if (w && w->isLoaded())
            w->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
    if (steps_.closeAll)
        steps_.closeAll();
}

template <class W>
void frmPolywalk::showStepWindow(QPointer<W>& window, W* made)
{
    // HighlightStep() has unloaded the old window, but its object may still exist; it is deleted
    // before the pointer moves on. Deleting null does nothing.
    delete window.data();
    window = made;
    window->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, window);
}

void frmPolywalk::cmdKansoku_Click()
{
    HighlightStep(1);
    showStepWindow(data_, new control::forms::frmT_Data(frame_));
}

void frmPolywalk::cmdKititen_Click()
{
    HighlightStep(2);
    showStepWindow(kititen_, new control::forms::frmT_Kititen(frame_));
}

void frmPolywalk::cmdKeisan_Click()
{
    HighlightStep(3);
    showStepWindow(keisan_, new frmI_HoseiKeisan(state_, frame_, steps_));
}

void frmPolywalk::cmdSeika_Click()
{
    HighlightStep(4);
    // Lets the new panel colour and the closed windows be painted before the long run blocks the
    // event loop.
    QApplication::processEvents();
    auto& g = site::gs();
    // A calculation date without a leading number reads as 0 and stops the step here; an empty one
    // does too.
    if (text::Val(g.CalcDate) < 0.000001) {
        ui::MsgBox("計算日 確認のため 「トラバース計算」 からやり直してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "成果表の作成");
        return;
    }
    // Without the table writer nothing is deleted.
    if (!steps_.resultTables)
        return;
    // The table and its S・T page are made on a copy of the site: they, with the removal
    // of those before, reach the site together only when both were made. A missing result
    // file, a model that is not there or a full disk leaves the tables before as they were.
    bool made = false;
    {
        // The inner block ends the wait cursor before the closing message appears.
        ui::WaitCursor wait;
        // Cleared so that an abort left by an earlier step does not fail this run; the lambda
        // reads the flag after the tables are made.
        g.AbortFlag = 0;
        made = site::bas_GenbaKanri::RunOnStagedSite([&] {
            for (const char* name : {"Kani_Seika_Keisen.txt", "Seika_ST.txt"}) {
                try {
                    // The folder is read inside the lambda, because during the staged run it names
                    // the copy. A file that cannot be removed does not stop the run.
                    text::removeFile(std::filesystem::path(g.GenbaFolder) / name);
                } catch (const text::RuntimeError&) {
                }
            }
            steps_.resultTables();
            return g.AbortFlag == 0;
        });
    }
    // Sets the flag also when the staged run failed without raising it, so later readers see the
    // same outcome as the user.
    g.AbortFlag = made ? 0 : 1;
    if (made)
        ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "成果表作成");
}

void frmPolywalk::cmdZahyou_Click()
{
    HighlightStep(5);
    try {
        // Loaded before the registration starts, so that it finds the adjustment kind of the
        // current site.
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError&) {
        // A damaged file leaves the values the registration window had.
    }
    if (steps_.registration)
        steps_.registration();
}

void frmPolywalk::cmdKekka_Click()
{
    HighlightStep(6);
    if (steps_.booksList)
        steps_.booksList();
}

void frmPolywalk::cmdEnd_Click()
{
    HighlightStep(7);
    // Leads through Form_Unload to the unloading of the frame.
    unload();
}

}  // namespace zv::polywalk
