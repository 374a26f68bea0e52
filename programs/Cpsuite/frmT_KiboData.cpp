/*
 * Leads through the record book in the specified order: the order is entered, looked at or
 * corrected, then turned into the book. The steps meet in the order file of the site folder. Each
 * button first marks its panel and closes the entry window. A finished book switches on the
 * display button of the record-book window and closes this menu.
 */
#include "frmT_KiboData.h"

#include "control/files/RecordBookFiles.h"
#include "control/forms/ObservationMenus.h"
#include "frmT_Kibo.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::cpsuite {

frmT_KiboData::frmT_KiboData(ui::MdiFrame* frame, frmT_Kibo* book, QWidget* parent)
    : ui::Form(parent), frame_(frame), book_(book) {
    setObjectName("frmT_KiboData");
    setCaption("指定順　観測記簿の作成");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "データ 作成", 120},
                          {&cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", 780},
                          {&cmdKeisan, "cmdKeisan", "観測記簿作成", 1440}},
                         120, 2595, 540, 60);
    // The tops of the rows above, 120, 780 and 1440, go on to 2100, again 660 further down.
    SSPanel[4] = ui::makePanel(this, "SSPanel4", {840, 2100, 1875, 540});
    cmdEnd = ui::makeButton(SSPanel[4], "cmdEnd", "終了", {60, 60, 1755, 420});
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdDataSyuusei, &QPushButton::clicked, this, [this] { cmdDataSyuusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_KiboData::~frmT_KiboData() { closeEntry(); }

void frmT_KiboData::Form_Load() { Move(6760, 1100, 2955, 3270); }

void frmT_KiboData::closeEntry() {
    if (entry_) {
        entry_->unload();
        delete entry_.data();
    }
}

// The number indexes SSPanel directly, so it must be 1 to 4. The entry window is closed without
// writing, so picks not yet written are lost.
void frmT_KiboData::HighlightPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel], 0xFF80FFu);
    closeEntry();
}

void frmT_KiboData::cmdData_Click() {
    HighlightPanel(1);
    // Cancel or a failed removal returns before the entry window opens. Once the old file is gone,
    // there is no order data until that window writes it.
    if (const auto file = text::findFile(site::gs().GenbaFolder, control::kOrderDataFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "観測記簿データ作成") !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(*file);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    auto* w = new frmT_KiboDataIn(frame_ ? nullptr : this);
    entry_ = w;
    ui::showFixedChild(frame_, w);
}

void frmT_KiboData::cmdDataSyuusei_Click() {
    HighlightPanel(2);
    site::bas_GenbaKanri::OpenInViewer(control::kOrderDataFile);
}

void frmT_KiboData::cmdKeisan_Click() {
    HighlightPanel(3);
    if (!RunRecordBook(2)) return;
    // Null here if the record-book window was destroyed while this menu was open.
    if (book_) book_->cmdKekka->setEnabled(true);
    unload();
}

void frmT_KiboData::cmdEnd_Click() {
    HighlightPanel(4);
    unload();
}

}  // namespace zv::cpsuite
