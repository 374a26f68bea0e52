/*
 * Runs the calculation window: it loads a coordinate table and, if wanted, a height table, then
 * corrects the data file into the report and shows the result lines. Form_Load counts the rows for
 * the progress bar and keeps the start button off; a good coordinate reading turns it on. Both
 * choose buttons go through ChooseParameterFile and ReadParameterFile, which fill the tables that
 * cmdStart_Click hands to the run. The global AbortFlag is cleared before each reading and each
 * run, and after a run it decides whether the success lines are added.
 */
#include "frmPatch_Keisan.h"

#include "forms/CorrectionProgram.h"
#include "geodesy/CorrectionRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace zv::gridshift {
namespace {

constexpr const char* kDataFile = "PatchData.dat";
constexpr const char* kReportFile = "Gridshift.txt";
constexpr const char* kFileTitle = "成果改正座標補正パラメータファイル";
constexpr const char* kPrompt = "補正パラメータファイル名を指定してください。";
// The limit applies to each parameter file separately: 300000 data lines are the most one table
// may hold, and a file with 300001 is refused.
constexpr std::size_t kMaxEntries = 300000;

}  // namespace

frmPatch_Keisan::frmPatch_Keisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmPatch_Keisan");
    setCaption("成果改正座標補正");
    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 60, 6780, 615});
    Label5 = ui::makeLabel(SSPanel2, "Label5", "作業名 ：", {120, 180, 1000, 300});
    txtSagyou = ui::makeMultiLineTextBox(SSPanel2, "txtSagyou", {1200, 90, 5400, 435});
    Frame5 = ui::makeFrame(this, "Frame5", "補正パラメータの取得", {120, 780, 6780, 3900});
    Label1 = ui::makeLabel(Frame5, "Label1", kPrompt, {180, 300, 6400, 300});
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    ui::setForeColor(Label1, 0x800000);
    Label2 = ui::makeLabel(Frame5, "Label2", "補正パラメータファイルは、国土地理院HPより入手できます。", {180, 660, 6400, 300});
    ui::setForeColor(Label2, 0x800080);
    // List1 counts from 0 but ParameterFile from 1: List1(0) belongs to ParameterFile[1], the
    // coordinates, and List1(1) to ParameterFile[2], the heights.
    List1[0] = ui::makeList(Frame5, "List1(0)", {180, 1020, 4400, 1300});
    List1[1] = ui::makeList(Frame5, "List1(1)", {180, 2460, 4400, 1300});
    cmdSansyouXY = ui::makeButton(Frame5, "cmdSansyouXY", "座標ﾊﾟﾗﾒｰﾀ ： 参照", {4700, 1020, 1900, 495});
    cmdSansyouH = ui::makeButton(Frame5, "cmdSansyouH", "標高ﾊﾟﾗﾒｰﾀ ： 参照", {4700, 2460, 1900, 495});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 4800, 6780, 300});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {1800, 5220, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3720, 5220, 1500, 435});
    connect(cmdSansyouXY, &QPushButton::clicked, this, [this] { cmdSansyouXY_Click(); });
    connect(cmdSansyouH, &QPushButton::clicked, this, [this] { cmdSansyouH_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmPatch_Keisan::~frmPatch_Keisan()
{
    // Deletes the result list only while no sub-window holds it. The QPointer is null if the list
    // is already gone, so it is not deleted twice.
    if (list_ && !list_->subWindow())
        delete list_.data();
}

// A list that exists but is no longer loaded counts as none, so callers must expect null after the
// list has been closed as well as before the first run.
site::forms::frmKaniGosa* frmPatch_Keisan::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }

void frmPatch_Keisan::Form_Load()
{
    Move(3050, 1100, 7120, 6150);
    ProgressBar1->setVisible(false);
    try {
        const auto lines = text::readTextLines(site::gs().GenbaFolder + kDataFile);
        // The three heading lines come before the first point.
        if (lines.size() < 3)
            throw text::badLine(kDataFile, std::max<std::size_t>(lines.size(), 1),
                                "（見出しの途中でファイルが終わっています）");
        // The closing DATA END row is counted too: three headings, two points and the end row make
        // 6 lines, so rows_ is 3.
        rows_ = static_cast<int>(lines.size()) - 3;
    } catch (const text::RuntimeError& e) {
        // The window still opens after a failed reading; rows_ then stays 0.
        site::bas_GenbaKanri::ShowError(e);
    }
    txtSagyou->setPlainText(QString::fromStdString(site::gs().WorkName));
    txtSagyou->setEnabled(false);
    // Nothing can run before a coordinate file has been read.
    cmdStart->setEnabled(false);
}

void frmPatch_Keisan::Form_Unload(bool&)
{
    // The result list goes when this window is unloaded; list_ is null if no run has shown one or
    // it was destroyed earlier.
    if (list_)
        list_->unload();
}

std::string frmPatch_Keisan::ChooseParameterFile()
{
    // An empty string means that no file was chosen, and both callers stop on it.
    return ui::DialogService::instance().openFile(kPrompt, site::gs().GenbaFolder,
                                  {{"補正パラメータ (*.par)", "*.par"}, {"全てのファイル (*.*)", "*.*"}}, this);
}

bool frmPatch_Keisan::ReadParameterFile(int index)
{
    // Index 1 reads the coordinate columns and 2 the height column. For index 2 the list used is
    // List1[1].
    auto read = forms::readParameterFileShown(
        ParameterFile[static_cast<std::size_t>(index)],
        index == 1 ? geodesy::mesh_parameters::Columns::Coordinates : geodesy::mesh_parameters::Columns::Height, kMaxEntries,
        List1[static_cast<std::size_t>(index - 1)], "成果改正座標補正", kFileTitle);
    // Leaves before either table is assigned; the caller decides what a failed reading means for
    // the start button.
    if (!read)
        return false;
    // Taken before the table is moved out of read, which must not be used for the count
    // afterwards.
    const std::string count = std::to_string(read->table.count());
    if (index == 1) {
        coordinates_ = std::move(*read);
        ui::MsgBox(count + " 個の 座標補正パラメータを正常に読み込みました。\n\n"
                           "          続いて標高補正パラメータを指定 してください。\n\n"
                           "          座標補正のみの場合は「計算開始」 してください。",
                   ui::Icon::Information, ui::Buttons::OK, kFileTitle);
    } else {
        heights_ = std::move(*read);
        ui::MsgBox(count + " 個の 標高補正パラメータを正常に読み込みました。\n\n          「計算開始」 してください。",
                   ui::Icon::Information, ui::Buttons::OK, kFileTitle);
    }
    return true;
}

void frmPatch_Keisan::cmdSansyouXY_Click()
{
    List1[0]->clear();
    site::gs().AbortFlag = 0;
    ParameterFile[1] = ChooseParameterFile();
    if (ParameterFile[1].empty())
        return;
    // A failed reading leaves no coordinate table to run on, whatever was read before.
    if (!ReadParameterFile(1)) {
        coordinates_.reset();
        cmdStart->setEnabled(false);
        return;
    }
    cmdStart->setEnabled(true);
    cmdStart->setFocus();
}

void frmPatch_Keisan::cmdSansyouH_Click()
{
    List1[1]->clear();
    site::gs().AbortFlag = 0;
    ParameterFile[2] = ChooseParameterFile();
    if (ParameterFile[2].empty())
        return;
    // The result is not needed here: heights are optional, and the start button depends on the
    // coordinates alone.
    ReadParameterFile(2);
}

void frmPatch_Keisan::cmdStart_Click()
{
    // The run dereferences coordinates_, so this guard also covers a direct call that does not
    // come from the button.
    if (!coordinates_)
        return;
    auto& g = site::gs();
    // The report of the run before stays until this run replaces it whole.
    g.AbortFlag = 0;
    // With 0 or 1 rows the range from 1 to rows_ has no room for progress, so the bar stays
    // hidden.
    if (rows_ > 1) {
        ProgressBar1->setRange(1, rows_);
        ProgressBar1->setVisible(true);
    }
    // Declared outside the try so that lines gathered before an error can still be shown below.
    geodesy::correction_run::RunResult result;
    try {
        geodesy::correction_run::CorrectRevision(g.GenbaFolder + kDataFile, g.GenbaFolder + kReportFile, *coordinates_,
                                               heights_ ? &*heights_ : nullptr,
                                               [this](int counter) {
                                                   // rows_ was counted when the window loaded, and the
                                                   // file may have grown since. The value is capped
                                                   // because QProgressBar ignores one beyond its range:
                                                   // with rows_ 3, counter 4 shows as 3.
                                                   if (ProgressBar1->isVisible())
                                                       ProgressBar1->setValue(std::min(counter, rows_));
                                               },
                                               result);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    // Reached after success and failure alike, so the bar never stays on screen after a stopped
    // run.
    ProgressBar1->setVisible(false);
    if (g.AbortFlag == 0)
        result.resultList.insert(result.resultList.end(), {"", " 成果改正座標補正が正常終了しました。", ""});
    // Shown after a stopped run too, then without the success lines.
    forms::showResultList(list_, frame_, result.resultList, 10260, 2100);
}

void frmPatch_Keisan::cmdEnd_Click()
{
    unload();
}

}  // namespace zv::gridshift
