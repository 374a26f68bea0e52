/*
 * Offers two ways to longitudinal data: an observation file and a results table, each of which can
 * be typed anew or opened in the viewer. Typing anew goes through discardEntryFile, and the entry
 * window opens only when no old file is left. The table can also be copied over the results file,
 * which needs no computation.
 */
#include "frmRoadprofileData.h"

#include "frmRoadprofileSeikaData.h"
#include "frmRoadprofileSyuboData.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace zv::roadprofile {

namespace {

// A runtime error from the viewer ends here without a message, unlike those of deleting and
// copying, which are shown.
void showQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const text::RuntimeError&) {
    }
}

// Asks before an entry data file is lost and deletes it; false when the user keeps it or
// it cannot be deleted (after the error box): the entry window would otherwise add a new
// banner and blocks to the old file.
bool discardEntryFile(const char* name, const char* question)
{
    // Without an old file there is nothing to lose, so the question is skipped and entry may
    // start.
    const auto file = text::findFile(site::gs().GenbaFolder, name);
    if (!file)
        return true;
    // Any answer other than OK keeps the file and stops the entry.
    if (ui::MsgBox(question, ui::Icon::Exclamation, ui::Buttons::OKCancel, frmRoadprofileData::Caption) !=
        ui::Answer::OK)
        return false;
    try {
        text::removeFile(*file);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

}  // namespace

frmRoadprofileData::frmRoadprofileData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRoadprofileData");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    Label1 = ui::makeLabel(this, "Label1", "（観測手簿より）", {120, 60, 2600, 300});
    ui::setForeColor(Label1, 0x00FF0000);
    Label2 = ui::makeLabel(this, "Label2", "（成果表より）", {120, 1740, 2600, 300});
    ui::setForeColor(Label2, 0x00FF0000);
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "観測データ入力", 420},
                          {&cmdDataSyuusei, "cmdDataSyuusei", "観測データ修正・出力", 1080},
                          {&cmdSeika, "cmdSeika", "成果表入力", 2100},
                          {&cmdSeikaSyuusei, "cmdSeikaSyuusei", "成果表修正・出力", 2760},
                          {&cmdCopy, "cmdCopy", "結果ファイルへコピー", 3420},
                          {&cmdEnd, "cmdEnd", "終了", 4200}},
                         60, 2730, 600, 60);
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdSeika, &QPushButton::clicked, this, [this] { cmdSeika_Click(); });
    connect(cmdSeikaSyuusei, &QPushButton::clicked, this, [this] { cmdSeikaSyuusei_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRoadprofileData::Form_Load()
{
    Move(3050, 1100, 2955, 5400);
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmRoadprofileData::MarkPanel(int panel)
{
    // The colour value has blue in its high byte, so 0xFFFF00 is blue plus green, the cyan of the
    // marked panel.
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : ui::buttonFace());
}

void frmRoadprofileData::cmdData_Click()
{
    MarkPanel(1);
    if (!discardEntryFile(route::kRoadprofileDataFile, "今までの観測データが失われます。"))
        return;
    // The window is a local object, destroyed when this handler ends, so showModal() has to hold
    // until the user has closed it.
    frmRoadprofileSyuboData entry;
    entry.showModal();
}

void frmRoadprofileData::cmdDataSyuusei_Click()
{
    MarkPanel(2);
    showQuietly(route::kRoadprofileDataFile);
}

void frmRoadprofileData::cmdSeika_Click()
{
    MarkPanel(3);
    // The table has its own data file, so agreeing here leaves the observation data as it is.
    if (!discardEntryFile(route::kRoadprofileSeikaDataFile, "今までの成果表データが失われます。"))
        return;
    frmRoadprofileSeikaData entry;
    entry.showModal();
}

void frmRoadprofileData::cmdSeikaSyuusei_Click()
{
    MarkPanel(4);
    showQuietly(route::kRoadprofileSeikaDataFile);
}

void frmRoadprofileData::cmdCopy_Click()
{
    MarkPanel(5);
    const auto& folder = site::gs().GenbaFolder;
    // The source is looked up before anything is written, so a missing table leaves the results
    // file alone.
    const auto table = text::findFile(folder, route::kRoadprofileSeikaDataFile);
    if (!table) {
        ui::MsgBox("成果表データがありませんでした。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    try {
        // The bytes go over as they are, without parsing, and replace an existing results file
        // whole. They are read completely before atomicWrite starts, so a table that cannot be
        // read never touches the target.
        text::atomicWrite(text::sitePath(folder, route::kRoadprofileKekkaFile), text::readBytes(*table));
    } catch (const text::RuntimeError& e) {
        // The results file stays as it was.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ui::MsgBox("成果表データを結果ファイルへコピーしました。", ui::Icon::Information, ui::Buttons::OK, "コピー");
}

void frmRoadprofileData::cmdEnd_Click()
{
    MarkPanel(6);
    unload();
}

}  // namespace zv::roadprofile
