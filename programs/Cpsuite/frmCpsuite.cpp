/*
 * Shows the main menu panel of the program and starts one work step per button. A step button goes
 * through HighlightPanel, which marks its panel and closes the windows of the step before. The
 * handler then checks the site folder for the files its step needs, and either stops with a
 * message box or hands a new window to showStep, which keeps it in step_. Steps share no data
 * through the panel: they meet in the site files and in the globals of site::gs(), such as
 * GradeCode, AdjustKind and AbortFlag. Unloading the panel also unloads the frame.
 */
#include "frmCpsuite.h"

#include "bas_T_SeidoKanri.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/StepFlags.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmKani_toTrv.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/ObservationMenus.h"
#include "frmT_Heikin.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_KekkaLis.h"
#include "frmT_Kibo.h"
#include "frmT_KiboData.h"
#include "frmT_Suihei.h"
#include "frmT_TenkenData.h"
#include "MDICpsuite.h"
#include "plot/bas_Kakuti.h"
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

#include <QApplication>
#include <QPushButton>

namespace zv::cpsuite {

namespace {

// Tests presence only and looks in the folder at each call, so a file made or removed by a step
// counts at the next click. A damaged file passes here and has to be caught where it is read.
bool siteHas(const char* name) { return text::findFile(site::siteFolder(), name).has_value(); }

// The parts of a message, an empty line between them.
void refuse(std::initializer_list<const char*> parts, ui::Icon icon, const char* title)
{
    std::string text;
    for (const char* p : parts)
        text += (text.empty() ? "" : "\n\n") + std::string(p);
    ui::MsgBox(text, icon, ui::Buttons::OK, title);
}

}  // namespace

frmCpsuite::frmCpsuite(MDICpsuite* frame, CpsuiteSteps steps, QWidget* parent)
    : ui::Form(parent), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmCpsuite");
    setCaption("基準点測量トータルシステム");
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKansoku, "cmdKansoku", "観測 データ 作成", 120},
                          {&cmdKititen, "cmdKititen", "既知点データ 作成", 840},
                          {&cmdKeisan, "cmdKeisan", "各　種　計　算", 1560},
                          {&cmdHeikin, "cmdHeikin", "平  均  計  算", 2280},
                          {&cmdSeika, "cmdSeika", "成果表の作成", 3000},
                          {&cmdZahyou, "cmdZahyou", "座標ファイルへ登録", 3720},
                          {&cmdKibo, "cmdKibo", "観測記簿の作成", 4440},
                          {&cmdTenken, "cmdTenken", "点　検　測　量", 5160},
                          {&cmdSeido, "cmdSeido", "精度管理表の作成", 5880},
                          {&cmdKekka, "cmdKekka", "各種結果表示 ・出力", 6600}},
                         120, 2595, 615, 60);
    // Panel 11 stands apart from the ten step panels: HighlightPanel neither resets nor marks it,
    // and cmdEnd_Click colours it directly.
    SSPanel[11] = ui::makePanel(this, "SSPanel11", {840, 7380, 1155, 435});
    cmdEnd = ui::makeButton(SSPanel[11], "cmdEnd", "終了", {60, 60, 1035, 315});
    // The button pointers are filled by the calls above, so this loop and the connections below
    // must come after them.
    for (QPushButton* b : {cmdKansoku, cmdKititen, cmdKeisan, cmdHeikin, cmdSeika, cmdZahyou, cmdKibo, cmdTenken, cmdSeido,
                           cmdKekka, cmdEnd})
        b->setFont(ui::japaneseFont(11.25));
    connect(cmdKansoku, &QPushButton::clicked, this, [this] { cmdKansoku_Click(); });
    connect(cmdKititen, &QPushButton::clicked, this, [this] { cmdKititen_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdHeikin, &QPushButton::clicked, this, [this] { cmdHeikin_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdZahyou, &QPushButton::clicked, this, [this] { cmdZahyou_Click(); });
    connect(cmdKibo, &QPushButton::clicked, this, [this] { cmdKibo_Click(); });
    connect(cmdTenken, &QPushButton::clicked, this, [this] { cmdTenken_Click(); });
    connect(cmdSeido, &QPushButton::clicked, this, [this] { cmdSeido_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Deletes the step window only while it has no subwindow around it; one that sits in a subwindow
// is left to that.
frmCpsuite::~frmCpsuite()
{
    if (step_ && !step_->subWindow())
        delete step_.data();
}

void frmCpsuite::Form_Load()
{
    Move(30, 1100, 2955, 8340);
    site::gs().PlotMode = 14;
}

// The frame's unload is queued, so it runs from the event loop after the panel's own unload has
// returned, not in the middle of it. As the frame is the receiver, Qt drops the call if the frame
// is destroyed first.
void frmCpsuite::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// Gives null before the first step and after a step window was unloaded, so callers must test the
// result.
ui::Form* frmCpsuite::stepWindow() const { return step_ && step_->isLoaded() ? step_.data() : nullptr; }

// Takes a step panel number from 1 to 10. The step handlers call it before their checks, so a step
// that is then refused or cancelled has already closed the earlier windows and stays marked.
void frmCpsuite::HighlightPanel(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5], SSPanel[6], SSPanel[7],
                                 SSPanel[8], SSPanel[9], SSPanel[10]},
                                SSPanel[panel], ui::RGB(0, 255, 0));
    // One step works at a time: every window of the program but the frame and the panel
    // closes, also those a step window opened of its own.
    if (steps_.closeAll)
        steps_.closeAll();
    if (step_ && step_->isLoaded())
        step_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
    // The panel itself must be skipped: unloading it would queue the unload of the frame and end
    // the program.
    if (frame_)
        for (ui::Form* w : frame_->childForms())
            if (w != this && w->isLoaded())
                w->unload();
}

// Takes ownership of a newly created form. The form before is deleted first, so callers run
// HighlightPanel beforehand to unload it in the regular way.
void frmCpsuite::showStep(ui::Form* form)
{
    delete step_.data();
    step_ = form;
    // From here the window deletes itself when it is unloaded, which is why step_ is tested before
    // each use elsewhere.
    form->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, form);
}

void frmCpsuite::cmdKansoku_Click()
{
    HighlightPanel(1);
    site::gs().GradeCode = 1;
    showStep(new control::forms::frmT_Data(frame_));
}

void frmCpsuite::cmdKititen_Click()
{
    HighlightPanel(2);
    showStep(new control::forms::frmT_Kititen(frame_));
}

// The four files are checked in a fixed order and the first one missing ends the click, so the
// user sees one message at a time. With T_KansokuData.dat present and both T_KititenM.sav and
// T_KititenGeoid.sav missing, only the scale factor is reported.
void frmCpsuite::cmdKeisan_Click()
{
    HighlightPanel(3);
    if (!siteHas("T_KansokuData.dat")) {
        refuse({"観測データがありません。", "「観測データ作成」 を実行してください。"}, ui::Icon::Critical, "エラー");
        return;
    }
    if (!siteHas("T_KititenM.sav")) {
        refuse({"平均縮尺係数が計算されていません。",
                "「既知点データ作成」 「既知点に関する計算」 「平均縮尺係数の計算」", "を実行してください。"},
               ui::Icon::Critical, "エラー");
        return;
    }
    if (!siteHas("T_KititenGeoid.sav")) {
        refuse({"平均ジオイド高が計算されていません。",
                "「既知点データ作成」 「既知点に関する計算」 「平均ジオイド高の計算」", " を実行してください。"},
               ui::Icon::Critical, "エラー");
        return;
    }
    if (!siteHas("T_KititenData.dat")) {
        refuse({"既知点データファイルがありません。", "「既知点データ作成」、「既知点データファイル作成」",
                " を実行してください。"},
               ui::Icon::Critical, "エラー");
        return;
    }
    auto* menu = new frmT_KakusyuKeisan(frame_);
    // The callback holds the frame through a QPointer, so a call after the frame is gone does
    // nothing.
    menu->showPlotButton = [f = QPointer<MDICpsuite>(frame_)](bool visible) {
        if (f)
            f->setPlotButtonVisible(visible);
    };
    showStep(menu);
}

void frmCpsuite::cmdHeikin_Click()
{
    HighlightPanel(4);
    if (!siteHas(control::kStepFlagFile)) {
        refuse({"点検計算ファイルがありません。", "「各種計算」 からやり直してください。"}, ui::Icon::Exclamation,
               "平均計算");
        return;
    }
    // When reading throws, the assignment never happens and flags keeps its initial state.
    control::StepFlags flags;
    try {
        flags = control::readStepFlags(site::siteFolder());
    } catch (const text::RuntimeError&) {
        // An unreadable flag file counts as no step done.
    }
    struct Need {
        int step;
        const char* missing;
        const char* redo;
    };
    // Step 4 is not required here. The first step not done decides the message: with 1 and 2 done
    // but 3 and 5 open, the user is sent to the distance correction.
    for (const Need& n : {Need{1, "高低角の補正計算がありません。", "「各種計算」、「高低角の補正計算」 からやり直してください。"},
                          Need{2, "標高の点検計算がありません。", "「各種計算」、「標高の点検計算」 からやり直してください。"},
                          Need{3, "距離補正計算がありません。", "「各種計算」、「距離補正計算」 からやり直してください。"},
                          Need{5, "水平位置の点検計算がありません。",
                               "「各種計算」、「水平位置の点検計算」 からやり直してください。"}}) {
        if (!flags.done(n.step)) {
            refuse({n.missing, n.redo}, ui::Icon::Exclamation, "平均計算");
            return;
        }
    }
    showStep(new frmT_Heikin(frame_));
}

// CalcDate is text judged by its numeric value, and anything below 0.000001 counts as no date. The
// menu opens through the steps_.resultMenu callback instead of showStep; without a callback only
// the panel is marked.
void frmCpsuite::cmdSeika_Click()
{
    HighlightPanel(5);
    // The date is the one of an adjustment run since the program started: result files
    // left from an earlier run carry no date to print.
    if (text::Val(site::gs().CalcDate) < 0.000001) {
        refuse({"計算日 確認のため 「平均計算」 からやり直してください。"}, ui::Icon::Exclamation, "成果表の作成");
        return;
    }
    if (steps_.resultMenu)
        steps_.resultMenu();
}

void frmCpsuite::cmdZahyou_Click()
{
    HighlightPanel(6);
    auto& g = site::gs();
    // Cleared before the file is looked for, so that a kind left from earlier work cannot choose
    // the window below when the file is missing. Kind 1 opens one form, kinds 2 and 3 share the
    // other, and any other value opens none.
    g.AdjustKind = 0;
    g.GradeCode = 0;
    if (!siteHas(control::kAdjustmentKindFile)) {
        refuse({"* 登録する点がありません。", "[ 平均計算 ] からやり直してください。"}, ui::Icon::Critical, "エラー");
        return;
    }
    try {
        control::loadAdjustmentKind();
    } catch (const text::RuntimeError&) {
        // A damaged kind file opens no registration.
    }
    if (g.AdjustKind == 1)
        showStep(new control::forms::frmGenmitu_toTrv());
    else if (g.AdjustKind == 2 || g.AdjustKind == 3)
        showStep(new control::forms::frmKani_toTrv());
}

void frmCpsuite::cmdKibo_Click()
{
    HighlightPanel(7);
    showStep(new frmT_Kibo(frame_));
}

void frmCpsuite::cmdTenken_Click()
{
    HighlightPanel(8);
    showStep(new frmT_TenkenData(frame_));
}

void frmCpsuite::cmdSeido_Click()
{
    HighlightPanel(9);
    // The first table alone decides whether to ask, as the two are replaced as a pair. Cancelling
    // leaves both untouched.
    if (siteHas(bas_T_SeidoKanri::kTable1)) {
        if (ui::MsgBox("既存の精度管理表が書き換えられます。\n\nよろしいですか ？", ui::Icon::Question,
                       ui::Buttons::OKCancel, "精度管理表作成") != ui::Answer::OK)
            return;
    }
    // The two tables are made on a copy of the site and replace those before together, so
    // that a missing result file or a full disk leaves the tables of the run before, never
    // a new first table beside an old second one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = site::bas_GenbaKanri::RunOnStagedSite([] {
        // Removing both from the copy first means that a table found there afterwards comes from
        // this run.
        site::bas_GenbaKanri::RemoveSiteFile(bas_T_SeidoKanri::kTable1);
        site::bas_GenbaKanri::RemoveSiteFile(bas_T_SeidoKanri::kTable2);
        bas_T_SeidoKanri::WriteAccuracyTables();
        // WriteAccuracyTables returns nothing and reports through AbortFlag, so the flag is turned
        // into the result that the staged run expects.
        return site::gs().AbortFlag == 0;
    });
    // Restored before the closing box, so the user does not answer it under the wait cursor.
    QApplication::restoreOverrideCursor();
    // A false result also has to raise the flag when the lambda left it at 0, otherwise the box
    // below would announce success.
    if (!made)
        site::gs().AbortFlag = 1;
    if (site::gs().AbortFlag == 0)
        ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "精度管理表作成");
}

void frmCpsuite::cmdKekka_Click()
{
    HighlightPanel(10);
    showStep(new frmT_KekkaLis(frame_, steps_));
}

// Either result file is enough to ask. Nothing is deleted or reset until the user agrees, so
// cancelling leaves the program as it was.
void frmCpsuite::cmdEnd_Click()
{
    // The adjustment results go with the program; results not yet in the point file
    // would be lost, so the user is asked first while they are there.
    if (siteHas(control::kAdjustedPointFile) || siteHas(control::kRouteHeightFile)) {
        if (ui::MsgBox("平均計算の結果を削除して終了します。\n\n座標ファイルへ登録していない結果は失われます。\n\n"
                       "よろしいですか ？",
                       ui::Icon::Question, ui::Buttons::OKCancel, "終了") != ui::Answer::OK)
            return;
    }
    ui::setBackColor(SSPanel[11], ui::RGB(0, 255, 0));
    site::bas_GenbaKanri::RemoveSiteFile(control::kAdjustedPointFile);
    site::bas_GenbaKanri::RemoveSiteFile(control::kRouteHeightFile);
    site::gs().GradeCode = 0;
    site::gs().PlotMode = 0;
    // Must come last, as it starts the closing of the whole program through Form_Unload.
    unload();
}

}  // namespace zv::cpsuite
