/*
 * Builds the column of step buttons and takes a press through one sequence: HighlightStep marks
 * the step and unloads the windows left open, the handler tests what the step needs, then it opens
 * a window or calls one of the callbacks in steps_. The order of the job rests on files in the
 * site folder and on LevelCalcDate in the shared state, which the data check sets back to 0. Step
 * windows are held in QPointers, which turn null by themselves when a window is destroyed. A
 * callback may be empty; its step then stops after the marking and the tests.
 */
#include "frmHeightnet.h"

#include "frmLevelKansokuData.h"
#include "frmLevelKansokuSeika.h"
#include "frmLevelKekkaLis.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

namespace zv::heightnet {

namespace {

// The site folder is read again at each call, so the test applies to the site that is current when
// the button is pressed.
bool siteFileExists(const char* name)
{
    return text::findFile(site::gs().GenbaFolder, name).has_value();
}

// The answer of the box is not passed back: the callers leave their step with OK and Cancel alike.
void askToRedo(const std::string& first, const std::string& again, const std::string& title, ui::Buttons buttons)
{
    ui::MsgBox(first + "\n\n" + again, ui::Icon::Exclamation, buttons, title);
}

}  // namespace

frmHeightnet::frmHeightnet(HeightnetState& state, ui::MdiFrame* frame, HeightnetSteps steps, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmHeightnet");
    setCaption("水準網平均計算");
    // The three arrays run in parallel, and their index is the number the click handlers pass to
    // HighlightStep. A step put in between needs the same place in all three and new numbers in
    // the handlers after it.
    const char* names[StepCount] = {"cmdKansokuSyubo", "cmdKansokuSeika", "cmdKansokuData", "cmdDataCheck", "cmdTenken",
                                    "cmdKeisan",       "cmdSeika",        "cmdSeido",       "cmdKekka"};
    const char* captions[StepCount] = {"水準測量手簿の作成", "観測成果表の作成", "観測 データ 作成",
                                       "観測 データ のチェック", "点　検　計　算", "平　均　計　算",
                                       "平均成果表の作成", "精度管理表の作成", "各種結果表示 ・出力"};
    QPushButton** buttons[StepCount] = {&cmdKansokuSyubo, &cmdKansokuSeika, &cmdKansokuData, &cmdDataCheck, &cmdTenken,
                                        &cmdKeisan,       &cmdSeika,        &cmdSeido,       &cmdKekka};
    for (int i = 0; i < StepCount; ++i) {
        // Panel 1 starts at 60 + 690 = 750 and is 630 high, which leaves a gap of 60 to the next.
        // The button is 60 smaller on every side, so the panel's colour shows as a frame around
        // it.
        SSPanel[i] = ui::makePanel(this, ui::arrayName("SSPanel", i), {60, 60 + i * 690, 2730, 630});
        *buttons[i] = ui::makeButton(SSPanel[i], names[i], captions[i], {60, 60, 2610, 510});
    }
    // With nine steps the top is 60 + 6210 + 60 = 6330, below the last panel.
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {60, 60 + StepCount * 690 + 60, 2730, 510});

    connect(cmdKansokuSyubo, &QPushButton::clicked, this, [this] { cmdKansokuSyubo_Click(); });
    connect(cmdKansokuSeika, &QPushButton::clicked, this, [this] { cmdKansokuSeika_Click(); });
    connect(cmdKansokuData, &QPushButton::clicked, this, [this] { cmdKansokuData_Click(); });
    connect(cmdDataCheck, &QPushButton::clicked, this, [this] { cmdDataCheck_Click(); });
    connect(cmdTenken, &QPushButton::clicked, this, [this] { cmdTenken_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdSeido, &QPushButton::clicked, this, [this] { cmdSeido_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Deletes the step windows that sit in no MDI subwindow; one that has a subwindow is left to it.
// The casts give the three pointers one type for the list, and a window already destroyed comes
// out as null.
frmHeightnet::~frmHeightnet()
{
    for (ui::Form* w : {static_cast<ui::Form*>(sheets_.data()), static_cast<ui::Form*>(data_.data()),
                        static_cast<ui::Form*>(results_.data())})
        if (w && !w->subWindow())
            delete w;
}

void frmHeightnet::Form_Load()
{
    Move(30, 1100, 2955, 7590);
    // No step is green until the first button is pressed.
    for (auto* p : SSPanel)
        ui::setBackColor(p, ui::buttonFace());
}

// The frame's unload is queued, so it runs from the event loop after this panel's own unload has
// returned, not in the middle of it.
void frmHeightnet::Form_Unload(bool&)
{
    // Closing the panel ends the program.
    if (frame_ && frame_->isLoaded())
        QMetaObject::invokeMethod(frame_, [f = frame_] { f->unload(); }, Qt::QueuedConnection);
}

// A window can be unloaded while its object still exists, so both the pointer and isLoaded are
// tested before it counts as open.
frmLevelKansokuSeika* frmHeightnet::sheetPanel() const { return sheets_ && sheets_->isLoaded() ? sheets_.data() : nullptr; }
frmLevelKansokuData* frmHeightnet::dataPanel() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }
frmLevelKekkaLis* frmHeightnet::resultList() const { return results_ && results_->isLoaded() ? results_.data() : nullptr; }

// The window of the step being marked is unloaded too, so pressing the same button twice starts
// with a new window.
void frmHeightnet::HighlightStep(int index)
{
    for (int i = 0; i < StepCount; ++i)
        ui::setBackColor(SSPanel[i], i == index ? ui::RGB(0, 255, 0) : ui::buttonFace());
    for (ui::Form* w : {static_cast<ui::Form*>(sheets_.data()), static_cast<ui::Form*>(data_.data()),
                        static_cast<ui::Form*>(results_.data())})
        if (w && w->isLoaded())
            w->unload();
    // Reaches the windows that the callbacks opened, for which this panel holds no pointer.
    if (steps_.closeAll)
        steps_.closeAll();
}

// `made` is already constructed when the previous window is deleted here. The deletion must come
// before the assignment, which would drop the last pointer this panel has to the old window. With
// deletion on unload the QPointer later clears itself.
template <class W>
void frmHeightnet::showStepWindow(QPointer<W>& window, W* made)
{
    delete window.data();
    window = made;
    window->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, window);
}

void frmHeightnet::cmdKansokuSyubo_Click()
{
    HighlightStep(0);
    // Set before the window is made, since this step and the next open the same class in the same
    // pointer and differ in this number.
    state_.SheetKind = 1;
    showStepWindow(sheets_, new frmLevelKansokuSeika(state_, frame_));
}

void frmHeightnet::cmdKansokuSeika_Click()
{
    HighlightStep(1);
    state_.SheetKind = 2;
    showStepWindow(sheets_, new frmLevelKansokuSeika(state_, frame_));
}

void frmHeightnet::cmdKansokuData_Click()
{
    HighlightStep(2);
    showStepWindow(data_, new frmLevelKansokuData(state_, frame_));
}

void frmHeightnet::cmdDataCheck_Click()
{
    HighlightStep(3);
    // Leaving here keeps the old summaries and the calculation date, as nothing has been checked
    // anew.
    if (!siteFileExists("Level_Data.dat")) {
        askToRedo("観測データが見つかりません。", "「観測 データ作成」 からやり直してください。", "観測データのチェック",
                  ui::Buttons::OKCancel);
        return;
    }
    // The old summaries go first, so that a check that fails leaves none of them behind.
    try {
        text::removeFile(std::filesystem::path(site::gs().GenbaFolder) / "Level_Syukei.sav");
        text::removeFile(std::filesystem::path(site::gs().GenbaFolder) / "LevelHensa.sav");
    } catch (...) {
    }
    // The data checked may not be those adjusted: the mean-result tables wait for a new run.
    state_.LevelCalcDate = 0;
    if (steps_.dataCheck)
        steps_.dataCheck();
}

void frmHeightnet::cmdTenken_Click()
{
    HighlightStep(4);
    // cmdDataCheck_Click removes this file before a check, so its presence stands for a check that
    // got as far as writing it.
    if (!siteFileExists("Level_Syukei.sav")) {
        askToRedo("観測データのチェックがされていません。", "「観測 データ のチェック」 からやり直してください。",
                  "水準網 点検計算", ui::Buttons::OKCancel);
        return;
    }
    if (steps_.checkCalculation)
        steps_.checkCalculation();
}

void frmHeightnet::cmdKeisan_Click()
{
    HighlightStep(5);
    // Asks for the data check but not for the check calculation: the adjustment can be run without
    // step 4.
    if (!siteFileExists("Level_Syukei.sav")) {
        askToRedo("観測データのチェックがされていません。", "「観測 データ のチェック」 からやり直してください。",
                  "水準網 平均計算", ui::Buttons::OKCancel);
        return;
    }
    if (steps_.adjustment)
        steps_.adjustment();
}

void frmHeightnet::cmdSeika_Click()
{
    HighlightStep(6);
    // The date is a floating-point number, so "not set" is tested with a small margin: the 0 left
    // by the data check is refused, 0.000001 and above pass.
    if (state_.LevelCalcDate < 0.000001) {
        ui::MsgBox("計算日 確認のため 「平均計算」 からやり直してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "平均成果表の作成");
        return;
    }
    if (steps_.meanResults)
        steps_.meanResults();
}

void frmHeightnet::cmdSeido_Click()
{
    // The step is marked before the question, so Cancel leaves it green with the other windows
    // closed.
    HighlightStep(7);
    // Without the table writer nothing is asked and nothing is deleted.
    if (!steps_.accuracyTables)
        return;
    // The table is replaced whole once the new one is made: a missing input or a full
    // disk leaves the table before as it was.
    if (siteFileExists("Level_SeidoKanri.sei") &&
        ui::MsgBox("既存の精度管理表が書き換えられます。\n\nよろしいですか？", ui::Icon::Question, ui::Buttons::OKCancel,
                   "精度管理表作成") != ui::Answer::OK)
        return;
    // The flag is shared by the whole program: a 1 left by a cancelled CSV import, for example,
    // would suppress the closing message although the tables were made.
    site::gs().AbortFlag = 0;
    steps_.accuracyTables();
    if (site::gs().AbortFlag == 0)
        ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "精度管理表作成");
}

// Opens without testing for files, and the list gets neither the state nor the frame.
void frmHeightnet::cmdKekka_Click()
{
    HighlightStep(8);
    showStepWindow(results_, new frmLevelKekkaLis());
}

// Unloading leads to Form_Unload, which takes the frame down as well.
void frmHeightnet::cmdEnd_Click() { unload(); }

}  // namespace zv::heightnet
