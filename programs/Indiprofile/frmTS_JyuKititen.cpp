/*
 * Runs a two-step menu and closes the entry window it starts. Each step first goes through
 * HighlightPanel, which colours its panel and unloads an entry still open, and then shows the
 * entry modally or opens the file in the viewer. The entry is a local of cmdKitiData_Click; entry_
 * merely observes it, so closing or destroying the menu can unload it without owning it.
 */
#include "frmTS_JyuKititen.h"

#include "frmTS_JyuKititenData.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QPushButton>

namespace zv::indiprofile {

frmTS_JyuKititen::frmTS_JyuKititen(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTS_JyuKititen");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    // The panels are used from 1 to 3; slot 0 is nulled so that it holds no indeterminate pointer.
    SSPanel[0] = nullptr;
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdKitiData, "cmdKitiData", "既知点データ作成", 60},
                          {&cmdKitiMi, "cmdKitiMi", "既知点データ修正・出力", 720}},
                         60, 2730, 600, 60);
    SSPanel[3] = ui::makePanel(this, "SSPanel3", {600, 1440, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[3], "cmdEnd", "終了", {60, 60, 1410, 450});
    connect(cmdKitiData, &QPushButton::clicked, this, [this] { cmdKitiData_Click(); });
    connect(cmdKitiMi, &QPushButton::clicked, this, [this] { cmdKitiMi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmTS_JyuKititen::~frmTS_JyuKititen() { closeEntry(); }

frmTS_JyuKititenData* frmTS_JyuKititen::entryWindow() const
{
    // The QPointer turns null once the entry is destroyed; isLoaded covers an entry that still
    // exists but has been unloaded.
    return entry_ && entry_->isLoaded() ? entry_.data() : nullptr;
}

void frmTS_JyuKititen::Form_Load()
{
    Move(3050, 1100, 2955, 2580);
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmTS_JyuKititen::Form_Unload(bool&) { closeEntry(); }

void frmTS_JyuKititen::closeEntry()
{
    // Both Form_Unload and the destructor come here, so a second call must find nothing left to
    // do.
    if (entry_ && entry_->isLoaded())
        entry_->unload();
}

void frmTS_JyuKititen::HighlightPanel(int panel)
{
    // Stops at 2, so the panel of the end button keeps its colour. With panel 1, SSPanel[1] turns
    // cyan and SSPanel[2] goes back to the button face.
    for (int i = 1; i <= 2; ++i)
        ui::setBackColor(SSPanel[i], i == panel ? 0xFFFF00u : ui::buttonFace());
    closeEntry();
}

void frmTS_JyuKititen::cmdKitiData_Click()
{
    HighlightPanel(1);
    const auto& g = site::gs();
    // The entry's write replaces the file whole: until a new one is written (a cancel, a
    // full disk), the known points before stay as they were.
    if (text::findFile(g.GenbaFolder, route::kKnownPointFile) &&
        ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "間接縦断測量 既知点データ作成") != ui::Answer::OK)
        return;
    // Lives on the stack while showModal runs. Its destruction at the end of this method sets
    // entry_ back to null.
    frmTS_JyuKititenData entry;
    entry_ = &entry;
    entry.showModal();
}

void frmTS_JyuKititen::cmdKitiMi_Click()
{
    HighlightPanel(2);
    try {
        site::bas_GenbaKanri::OpenInViewer(route::kKnownPointFile);
    } catch (const text::RuntimeError&) {
    }
}

void frmTS_JyuKititen::cmdEnd_Click() { unload(); }

}  // namespace zv::indiprofile
