/*
 * Steers the making of the river structure file through four buttons. Each handler first calls
 * MarkStep, which highlights the step's panel and asks an open entry window to unload; the new and
 * add steps then open an entry window through showEntry. They tell that window how to write
 * through the shared StructHeaderWritten: 0 has its next write begin with the banner, 1 has it
 * append only. This form writes no structure itself.
 */
#include "frmJ_Kouzoubutu.h"

#include "BedexchangeState.h"
#include "frmJ_KouzoubutuData.h"
#include "river/RiverStructureFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace zv::bedexchange {

namespace {

uint32_t structureStepFace() { return ui::buttonFace(); }

// Looked up at each click rather than remembered, since the entry window may have created the file
// in the meantime.
bool structureFileExists()
{
    return text::findFile(site::gs().GenbaFolder, river::kRiverStructureFile).has_value();
}

}  // namespace

frmJ_Kouzoubutu::frmJ_Kouzoubutu(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJ_Kouzoubutu");
    setCaption("構造物属性データ作成");
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdSinki, "cmdSinki", "構造物ﾃﾞｰﾀ新規作成", 60},
                          {&cmdTuika, "cmdTuika", "構造物ﾃﾞｰﾀ追加作成", 690},
                          {&cmdData, "cmdData", "データ表示・出力", 1320}},
                         60, 2730, 570, 60);
    SSPanel[4] = ui::makePanel(this, "SSPanel4", {600, 2010, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[4], "cmdEnd", "終了", {60, 60, 1410, 450});
    connect(cmdSinki, &QPushButton::clicked, this, [this] { cmdSinki_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmJ_Kouzoubutu::~frmJ_Kouzoubutu() = default;

void frmJ_Kouzoubutu::Form_Load()
{
    Move(3050, 1100, 2955, 3195);
    for (int i = 1; i <= 4; ++i)
        ui::setBackColor(SSPanel[i], structureStepFace());
}

void frmJ_Kouzoubutu::MarkStep(int panel)
{
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], structureStepFace());
    ui::setBackColor(SSPanel[panel], 0xFFFF00);
    // The entry window may refuse: its Form_Unload asks the user and cancels on No, so callers
    // cannot take it as closed after this.
    if (frmJ_KouzoubutuData* entry = entryWindow())
        entry->unload();
}

frmJ_KouzoubutuData* frmJ_Kouzoubutu::entryWindow() const
{
    // An unloaded window is only waiting to be deleted.
    return entry_ && entry_->isLoaded() ? entry_.data() : nullptr;
}

// Reuses a window the user kept open; otherwise makes one that deletes itself on unload, which is
// why entry_ is a QPointer that turns null by itself.
frmJ_KouzoubutuData* frmJ_Kouzoubutu::showEntry()
{
    if (!entryWindow()) {
        entry_ = new frmJ_KouzoubutuData();
        entry_->setDeleteOnUnload(true);
    }
    if (showChild)
        showChild(entry_);
    else
        entry_->showModeless();
    return entry_;
}

void frmJ_Kouzoubutu::cmdSinki_Click()
{
    MarkStep(1);
    bs().StructHeaderWritten = 0;
    if (structureFileExists()) {
        if (ui::MsgBox("今までの河川構造物データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       "河川構造物データ作成") != ui::Answer::OK)
            return;
        // The old structures go when the first new one is written (the file then starts
        // anew with its banner): an entry closed before that leaves them.
    }
    showEntry();
}

void frmJ_Kouzoubutu::cmdTuika_Click()
{
    MarkStep(2);
    if (!structureFileExists()) {
        // The first write then starts the file with its banner.
        bs().StructHeaderWritten = 0;
        showEntry();
        return;
    }
    std::string river;
    try {
        // The name is read before the window opens, so an unreadable file ends the step with a
        // message and no new entry window.
        river = river::readRiverStructureRiverName(site::gs().GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    bs().StructHeaderWritten = 1;
    frmJ_KouzoubutuData* entry = showEntry();
    // Set after showing: Form_Load puts the name from the longitudinal results into this box, and
    // the name already in the structure file has to replace it.
    entry->txtKasenMei->setText(ui::qs(river));
}

void frmJ_Kouzoubutu::cmdData_Click()
{
    MarkStep(3);
    ui::MsgBox("河川構造物データ 「出力」 上の注意\n\nプリンタ設定で、印刷の向きを 「A4横」 にしてください。",
               ui::Icon::Exclamation, ui::Buttons::OK, "河川構造物データ");
    site::bas_GenbaKanri::OpenInViewer(river::kRiverStructureFile);
}

void frmJ_Kouzoubutu::cmdEnd_Click()
{
    MarkStep(4);
    unload();
}

}  // namespace zv::bedexchange
