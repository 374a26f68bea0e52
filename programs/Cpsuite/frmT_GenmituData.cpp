/*
 * Collects the work name, the three accuracies and at most one fixed direction, and turns them
 * into the data file of the rigorous adjustment. Choosing a grade fills the accuracy boxes, which
 * can still be changed by hand. The fixed direction lives in a second window that stores nothing
 * itself: the creation reads its boxes while it is loaded and then closes it. The creation checks
 * the entries of both windows before it changes the site globals or writes a file, and a failed
 * write leaves the main window open for another try.
 */
#include "frmT_GenmituData.h"

#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/forms/bas_Rigornet.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::cpsuite {

namespace {
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kLightYellow = 0x00FFFFu;
// The columns of a fixed direction's station and sighted point in the data file.
constexpr int kNameBytes = 10;

}  // namespace

frmT_1tenData::frmT_1tenData(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_1tenData");
    setCaption("厳密網 固定データ作成");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "測点名", {120, 150, 900, 255});
    Text1 = ui::makeTextBox(this, "Text1", {120, 420, 1500, 300});
    Label2 = ui::makeLabel(this, "Label2", "視準点名", {1740, 150, 900, 255});
    Text2 = ui::makeTextBox(this, "Text2", {1740, 420, 1500, 300});
    Label3 = ui::makeLabel(this, "Label3", "固定方向角", {3360, 150, 1200, 255});
    Text3 = ui::makeTextBox(this, "Text3", {3360, 420, 1560, 300});
    Label4 = ui::makeLabel(this, "Label4", "複数の固定データ入力は、データの修正時に追加入力してください。", {60, 840, 5085, 255});
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {4140, 1110, 780, 300});
    // The names go unquoted into the comma-separated data file, 10 columns each (a longer
    // name would be cut unseen, and may then be another point's); the direction is
    // degrees.minutes seconds.
    ui::textEntry(Text1, "測点名", {.refuseComma = true, .maxBytes = kNameBytes});
    ui::textEntry(Text2, "視準点名", {.refuseComma = true, .maxBytes = kNameBytes});
    ui::NumberKind direction;
    direction.shape = ui::NumberKind::Shape::PackedAngle;
    ui::numberEntry(Text3, "固定方向角", direction);
    ui::enterMovesTo(Text1, Text2);
    ui::enterMovesTo(Text2, Text3);
    ui::onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

// Lies directly under the creation window, which has the same left edge and width: that one ends
// at 1100 + 3510 = 4610, and this one starts at 4660.
void frmT_1tenData::Form_Load() { Move(9090, 4660, 5205, 1845); }

void frmT_1tenData::Text3_LostFocus() {
    // A negative direction is marked, not refused: it is passed on as typed.
    const std::string t = Text3->text().toStdString();
    // An empty box counts as no direction and stays white, as does 0 or more; -45.3015 turns the
    // box yellow.
    ui::setBackColor(Text3, text::trimmed(t).empty() || text::Val(t) >= 0 ? kWhite : kLightYellow);
}

void frmT_1tenData::cmdCAN_Click() { unload(); }

frmT_GenmituData::frmT_GenmituData(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_GenmituData");
    setCaption(" トータルシステム 厳密網平均データ作成");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "作業名", {120, 180, 1300, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1440, 120, 3540, 330});
    Label2 = ui::makeLabel(this, "Label2", "座標系", {120, 570, 1300, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {1440, 510, 500, 330});
    Label3 = ui::makeLabel(this, "Label3", "作成ファイル名", {2000, 570, 1180, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {3180, 510, 1800, 330});
    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 960, 4860, 1560});
    Frame1 = ui::makeFrame(SSPanel1, "Frame1", "平均計算要素", {60, 60, 4740, 1440});
    Combo1 = ui::makeCombo(Frame1, "Combo1", {120, 300, 2640, 330});
    Combo1->setPlaceholderText(ui::qs("計算の等級"));
    ui::makeLabel(Frame1, "Label7", "mt", {2880, 330, 300, 255});
    txtMt = ui::makeTextBox(Frame1, "txtMt", {3200, 300, 800, 300});
    ui::makeLabel(Frame1, "Label8", "″", {4040, 330, 400, 255});
    ui::makeLabel(Frame1, "Label6", "ms", {2880, 690, 300, 255});
    txtMs = ui::makeTextBox(Frame1, "txtMs", {3200, 660, 800, 300});
    ui::makeLabel(Frame1, "Label5", "㎝", {4040, 690, 400, 255});
    ui::makeLabel(Frame1, "Label4", "γ", {2880, 1050, 300, 255});
    txtMg = ui::makeTextBox(Frame1, "txtMg", {3200, 1020, 800, 300});
    ui::makeLabel(Frame1, "Label9", "×10^-6", {4040, 1050, 680, 255});
    Command3 = ui::makeButton(this, "Command3", "固定方向角 有り", {120, 2640, 1800, 420});
    cmdSakusei = ui::makeButton(this, "cmdSakusei", "作成開始", {2040, 2640, 1500, 420});
    Command2 = ui::makeButton(this, "Command2", "ＣＡＮ", {3660, 2640, 1320, 420});
    // Each accuracy is written in a column of 6 with 2 decimals.
    ui::NumberKind accuracy;
    // 999.99 just fills the six columns. Zero and negative values pass this rule and are stopped
    // only by the check in cmdSakusei_Click.
    accuracy.min = -999.99;
    accuracy.max = 999.99;
    // The work name heads the data file.
    ui::textEntry(txtSagyou, "作業名");
    ui::numberEntry(txtMt, "mt", accuracy);
    ui::numberEntry(txtMs, "ms", accuracy);
    ui::numberEntry(txtMg, "γ", accuracy);
    ui::enterMovesTo(txtMt, txtMs);
    ui::enterMovesTo(txtMs, txtMg);
    ui::enterMovesTo(txtMg, cmdSakusei);
    // The activated signal comes only from a choice by the user, so filling the list in Form_Load
    // sets no accuracies. It also comes when the same grade is picked again, which runs
    // Combo1_Click once more.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdSakusei, &QPushButton::clicked, this, [this] { cmdSakusei_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// The fixed-direction window is made without a parent, so nothing else deletes it if it still
// exists here.
frmT_GenmituData::~frmT_GenmituData() { delete fixed_.data(); }

void frmT_GenmituData::Form_Load() {
    Move(9090, 1100, 5205, 3510);
    const auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    Combo1->clear();
    for (const auto& grade : control::forms::bas_Rigornet::rigorousGrades()) Combo1->addItem(ui::qs(grade.name));
    // Qt selects the first item when an empty combo box is filled. Setting -1 undoes that, shows
    // the placeholder and lets cmdSakusei_Click tell that no grade was chosen.
    Combo1->setCurrentIndex(-1);
    txtFileName->setText(ui::qs(control::bas_T_GenmituData::kDataFile));
    // The area number and the file name are for display only: the creation does not read either
    // box back.
    txtArea->setEnabled(false);
    txtFileName->setEnabled(false);
    for (auto* box : {txtMt, txtMs, txtMg}) box->clear();
}

void frmT_GenmituData::Combo1_Click() { control::forms::bas_Rigornet::SetGradeAccuracies({Combo1, txtMt, txtMs, txtMg}); }

void frmT_GenmituData::Command3_Click() {
    // While the window exists it is shown again with its boxes as typed; a second one is never
    // made beside it.
    if (!fixed_) {
        fixed_ = new frmT_1tenData();
        fixed_->setDeleteOnUnload(true);
    }
    fixed_->showModeless();
}

void frmT_GenmituData::cmdSakusei_Click() {
    if (!ui::entriesAccepted(this)) return;
    // The fixed-direction window counts only while it is loaded. Closing it with its own button
    // withdraws the direction, and its entries then no longer hold up the creation.
    if (fixed_ && fixed_->isLoaded() && !ui::entriesAccepted(fixed_)) return;
    auto& g = site::gs();
    // The grade must be chosen here: a grade only carried over from an earlier step gives
    // no accuracies, and accuracies of 0 give no weights to the adjustment.
    if (Combo1->currentIndex() < 0) {
        ui::MsgBox("計算の等級を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    const control::bas_T_GenmituData::Accuracies acc{text::Val(txtMt->text().toStdString()),
                                                     text::Val(txtMs->text().toStdString()),
                                                     text::Val(txtMg->text().toStdString())};
    // All three must be above zero. For example, mt 1.5 and ms 1.0 with γ left at 0 stops here,
    // before the globals or the files are touched.
    if (acc.mt <= 0 || acc.ms <= 0 || acc.gamma <= 0) {
        ui::MsgBox("平均計算要素（mt、ms、γ）を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The globals change only after every check has passed. The work name must be set before the
    // data are written, as it heads the data file and is not among the arguments passed below.
    g.WorkName = txtSagyou->text().toStdString();
    g.AdjustKind = 1;
    const std::filesystem::path folder = g.GenbaFolder;
    control::bas_T_GenmituData::FixedDirection fixed;
    // With the window closed, the fixed direction goes on as default-constructed. Otherwise the
    // boxes are read before the unload, since they are the only place the values are kept; the
    // names are formatted to the 10 columns of the data file.
    if (fixed_ && fixed_->isLoaded()) {
        fixed.station = text::fun_Str_Format::Str_Format(fixed_->Text1->text().toStdString(), kNameBytes, 0);
        fixed.sighted = text::fun_Str_Format::Str_Format(fixed_->Text2->text().toStdString(), kNameBytes, 0);
        fixed.direction = text::Val(fixed_->Text3->text().toStdString());
        fixed_->unload();
    }
    bool done = false;
    try {
        // The kind and grade are recorded before the data, so a creation that stops in the next
        // call has already written them.
        control::writeAdjustmentKind(folder, {1, g.GradeCode});
        // The data file the surveyor goes on to edit is not removed first: the creation
        // replaces it whole once every input was read, so one that stops (a damaged or
        // missing input, a full disk) leaves the data and the edits made to them.
        control::bas_T_GenmituData::WriteRigorousData(folder, acc, fixed);
        done = true;
    } catch (const text::RuntimeError& e) {
        // The wait cursor is taken off before the error box waits for the user. The window stays
        // open with its accuracies, so the creation can be started again.
        QApplication::restoreOverrideCursor();
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (!done) return;
    // The menu that opens this window has it deleted on unload, so nothing below may use its
    // members; the closing box needs only fixed text.
    unload();
    ui::MsgBox("**  厳密網平均データ作成 終了  **\n\n1.既知点・新点の測点名は追加入力してください。\n2.測角データの修正\n"
               "  ・１回で観測したようにまとめた測点は実際に観測したデータ形式に戻して（修正して）ください。\n"
               "  ・水平角観測が無い水平角を削除してください｡",
               ui::Icon::Information, ui::Buttons::OK, "厳密網平均データ作成");
}

void frmT_GenmituData::Command2_Click() {
    // The fixed-direction window is a separate top-level window and would stay on the screen if
    // only this one were unloaded.
    if (fixed_ && fixed_->isLoaded()) fixed_->unload();
    unload();
}

}  // namespace zv::cpsuite
