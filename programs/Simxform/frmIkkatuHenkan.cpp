/*
 * Lets the user choose a SIMA file, converts it with the chosen naming and height options, and
 * hands the result to the registration window. The buttons carry the order of work: choosing a
 * file enables viewing and starting, and a finished conversion enables registration.
 * ConvertSimaFile gathers the options from the controls and reports errors itself, while
 * cmdKaisi_Click decides from the shared AbortFlag whether the run counts as done.
 */
#include "frmIkkatuHenkan.h"

#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "SimxformBatch.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/ViewerOpen.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::simxform {

namespace {

constexpr const char* kPrompt = "「参照」でSimaデータのファイル名を指定してください。";
const std::vector<ui::FileFilter> kSimaFilter = {{"Text (*.sim)", "*.sim"}, {"全てのファイル (*.*)", "*.*"}};

}  // namespace

frmIkkatuHenkan::frmIkkatuHenkan(ui::MdiFrame* frame, ui::Form* mainWindow, QWidget* parent)
    : ui::Form(parent), frame_(frame), main_(mainWindow)
{
    using namespace ui;
    setObjectName("frmIkkatuHenkan");
    setCaption("Simaデータ　一括変換");
    setFont(japaneseFont(9));
    lblXYDir = makeLabel(this, "lblXYDir", kPrompt, {120, 90, 5880, 480});
    lblXYDir->setWordWrap(true);
    cmdSansyou = makeButton(this, "cmdSansyou", "参照", {120, 630, 1000, 360});
    cmdHyouzi = makeButton(this, "cmdHyouzi", "表示", {1220, 630, 1000, 360});
    Check1 = makeCheck(this, "Check1", "変換測点と同名で変換する", {120, 1080, 3600, 300});
    txtTuika = makeTextBox(this, "txtTuika", {360, 1440, 420, 315});
    // At most one character is taken. It reaches the conversion as BatchOptions::affix.
    txtTuika->setMaxLength(1);
    txtTuika->setAlignment(Qt::AlignCenter);
    // The character goes into every new point name of the CP932 results and point file.
    ui::textEntry(txtTuika, "新点名の文字", {.refuseComma = true});
    lblWo = makeLabel(this, "lblWo", "を", {840, 1480, 300, 255});
    Option1 = makeOption(this, "Option1", "挿入", {1200, 1460, 850, 300});
    Option2 = makeOption(this, "Option2", "追加", {2100, 1460, 850, 300});
    lblSite = makeLabel(this, "lblSite", "して新点を発生する", {3000, 1480, 2400, 255});
    Check2 = makeCheck(this, "Check2", "標高をそのまま変換する", {120, 1860, 3600, 300});
    cmdKaisi = makeButton(this, "cmdKaisi", "変換開始", {120, 2340, 1700, 420});
    cmdtoTrv = makeButton(this, "cmdtoTrv", "座標ファイルへ登録", {1950, 2340, 2300, 420});
    cmdEND = makeButton(this, "cmdEND", "終了", {4380, 2340, 1500, 420});

    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdSansyou, &QPushButton::clicked, this, [this] { cmdSansyou_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdtoTrv, &QPushButton::clicked, this, [this] { cmdtoTrv_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

frmIkkatuHenkan::~frmIkkatuHenkan() = default;

void frmIkkatuHenkan::Form_Load()
{
    // Placed 5180 units below the top of the main window and level with its left edge. Without a
    // main window the position is counted from 0.
    Move(main_ ? main_->Left() : 0, (main_ ? main_->Top() : 0) + 5180, 6240, 3390);
    simaPath_.clear();
    lblXYDir->setText(ui::qs(kPrompt));
    cmdSansyou->setEnabled(true);
    cmdHyouzi->setEnabled(false);
    Check1->setChecked(true);
    Option1->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to grey out the naming
    // controls for the ticked box.
    Check1_Click();
    Check2->setChecked(true);
    cmdKaisi->setEnabled(false);
    cmdtoTrv->setEnabled(false);
    cmdEND->setEnabled(true);
}

// The character box and the insert/append choice matter only when new names are generated, so they
// are enabled while the same-name box is unticked.
void frmIkkatuHenkan::Check1_Click()
{
    const bool own = !Check1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtTuika, lblWo, Option1, Option2, lblSite})
        w->setEnabled(own);
    if (own)
        txtTuika->setFocus();
}

void frmIkkatuHenkan::cmdSansyou_Click()
{
    simaPath_ = ui::DialogService::instance().openFile("Simaデータの読み込みファイル名を指定してください。",
                                                       site::gs().GenbaFolder, kSimaFilter, this);
    if (simaPath_.empty())
        return;
    // Choosing a file also re-enables the start button, which cmdKaisi_Click switches off after a
    // finished run.
    lblXYDir->setText(ui::qs(simaPath_));
    cmdHyouzi->setEnabled(true);
    cmdKaisi->setEnabled(true);
}

void frmIkkatuHenkan::cmdHyouzi_Click() { site::OpenPathInViewer(simaPath_); }

// Nothing is returned to the caller, which looks at AbortFlag afterwards. The flag is therefore
// cleared first, so that a 1 left by earlier work is not taken for a failure of this run.
void frmIkkatuHenkan::ConvertSimaFile()
{
    auto& g = site::gs();
    g.CoordDecimals = 3;
    g.AbortFlag = 0;
    BatchOptions options;
    options.sameName = Check1->isChecked();
    options.affix = txtTuika->text().toStdString();
    options.insertBefore = Option1->isChecked();
    options.carryHeight = Check2->isChecked();
    try {
        convertSimaFile(simaPath_, g.GenbaFolder, options);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Entries are checked before anything is converted. After a finished run the start button stays
// off until a file is chosen again, so a second click cannot convert the same choice twice.
void frmIkkatuHenkan::cmdKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    ConvertSimaFile();
    if (site::gs().AbortFlag == 1)
        return;
    cmdKaisi->setEnabled(false);
    cmdtoTrv->setEnabled(true);
    ui::MsgBox("**  変換 終了  **", ui::Icon::Information, ui::Buttons::OK, "ヘルマート座標変換");
}

void frmIkkatuHenkan::cmdtoTrv_Click()
{
    // A registration window still open from an earlier click is unloaded first, so this form keeps
    // track of one at a time.
    if (toTrv_)
        toTrv_->unload();
    toTrv_ = new fieldbook::forms::frmRadialobs_toTrv(2);
    toTrv_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, toTrv_);
    // The window deletes itself on unload and toTrv_ is a QPointer, which turns null when that
    // happens. Both tests are needed because the window may already have gone by the time
    // showFixedChild returns.
    if (toTrv_ && toTrv_->isLoaded())
        toTrv_->Move(6980, 4300);
    cmdtoTrv->setEnabled(false);
}

// The registration window is closed before this one, since toTrv_ is this form's handle to it. The
// main window's cmdEND_Click also closes the batch window through here.
void frmIkkatuHenkan::cmdEND_Click()
{
    if (toTrv_)
        toTrv_->unload();
    unload();
}

}  // namespace zv::simxform
