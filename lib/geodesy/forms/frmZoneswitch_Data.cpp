/*
 * Collects a source system, a target system and a list of points, and replaces the data file with
 * one block made from them. source_ and target_ hold the systems in force; the combos only show
 * them, so a typed number counts once takeTypedSystems() has copied it over. That happens when a
 * combo loses the focus, before the picker opens and before the block is built. Whenever a system
 * changes, the two origin boxes beside it are filled again from OriginText().
 */
#include "geodesy/forms/frmZoneswitch_Data.h"

#include "geodesy/ZoneswitchDataBlock.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/EventHooks.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::geodesy::forms {

namespace {

constexpr uint32_t kArrowBlue = 0x00C00000;

QLineEdit* originBox(QWidget* frame, const char* name, int top) {
    QLineEdit* box = ui::makeTextBox(frame, name, {1260, top, 1335, 270});
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// The system number of a combo's text (" 9" and "9" alike); 0 when none can be read.
int systemOf(const QComboBox* combo) {
    // A number the conversion rejects with a RuntimeError ends as 0, like a text without a number,
    // so the callers need no error handling of their own.
    try {
        return text::CInt(text::Val(combo->currentText().toStdString()));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

frmZoneswitch_Data::frmZoneswitch_Data(QWidget* parent) : EntryWindow(17, "Zoneswitch.dat", parent) {
    setObjectName("frmZoneswitch_Data");
    setCaption("座標系座標変換 データ作成");

    const EntryPanel p = makeEntryPanel({120, 180, 5835, 1035},
                                        {"Label5", "作業名", {180, 120, 2595, 195}, {180, 360, 2595, 495}},
                                        {"Label6", "座標系", {2940, 120, 675, 195}, {3060, 480, 435, 270}},
                                        {"Label8", "作成ファイル名", {3840, 120, 1695, 195}, {3840, 480, 1695, 255}});
    Label5 = p.workLabel;
    Label6 = p.areaLabel;
    Label8 = p.fileLabel;

    Frame1 = ui::makeFrame(this, "Frame1", "元座標系", {120, 1380, 2715, 915});
    Combo1 = ui::makeCombo(Frame1, "Combo1", {120, 360, 735, 300}, false);
    Label3 = ui::makeLabel(Frame1, "Label3", "B0：", {960, 270, 330, 195});  // a little wider: "：" was cut
    Label4 = ui::makeLabel(Frame1, "Label4", "L0：", {960, 570, 300, 195});
    txtB1 = originBox(Frame1, "txtB1", 240);
    txtL1 = originBox(Frame1, "txtL1", 540);

    lblYazirusi = ui::makeLabel(this, "lblYazirusi", "→", {2880, 1740, 435, 375});
    lblYazirusi->setAlignment(Qt::AlignCenter);
    lblYazirusi->setFont(ui::japaneseFont(18, false, true));
    ui::setForeColor(lblYazirusi, kArrowBlue);

    Frame2 = ui::makeFrame(this, "Frame2", "変換座標系", {3300, 1380, 2715, 915});
    Combo2 = ui::makeCombo(Frame2, "Combo2", {120, 360, 735, 300}, false);
    Label7 = ui::makeLabel(Frame2, "Label7", "B0：", {960, 270, 330, 195});  // a little wider: "：" was cut
    Label9 = ui::makeLabel(Frame2, "Label9", "L0：", {960, 570, 300, 195});
    txtB2 = originBox(Frame2, "txtB2", 240);
    txtL2 = originBox(Frame2, "txtL2", 540);

    Frame3 = ui::makeFrame(this, "Frame3", "入力データ", {120, 2460, 5895, 3855});
    cmdTrvLis = ui::makeButton(Frame3, "cmdTrvLis", "座標ファイルより入力", {3660, 300, 1875, 315});
    SS1 = makePointGrid(Frame3, "SS1", {300, 780, 5250, 2880}, 3, ZoneswitchMaxPoints, "Ｘ(m)", "Ｙ(m)");
    SS1->setRowHeightUnits(0, 12.95);
    // Row 0 is the heading and has its own height; the point rows count from 1.
    for (int r = 1; r <= ZoneswitchMaxPoints; ++r) SS1->setRowHeightUnits(r, 10.91);
    SS1->setNumberCell(2, 3, -999999.000, 999999.000);
    SS1->setNumberCell(3, 3, -999999.000, 999999.000);

    makeEntryButtons(6540, 915, {120, 1320, 2580, 3840, 5100});

    // QComboBox emits activated for a choice by the user, not for changes made in code. Filling
    // the lists in Form_Load() therefore neither runs these handlers nor moves the focus.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    // A system typed into a list rather than chosen from it is what the window shows, so it
    // is what it writes (never the one chosen before): taken as the list is left and as
    // the block is written; what is no system number is refused naming the list.
    ui::NumberKind system;
    // 0 passes beside the 1 to 19 of the lists; it is also what target_ starts from and what
    // systemOf() gives for an empty text.
    system.decimals = 0;
    system.min = 0;
    system.max = 19;
    // lineEdit() is null for a combo that is not editable, so both lists must stay editable for
    // this and for takeTypedSystems().
    ui::numberEntry(Combo1->lineEdit(), "元座標系", system);
    ui::numberEntry(Combo2->lineEdit(), "変換座標系", system);
    ui::onLostFocus(Combo1, [this] { takeTypedSystems(); });
    ui::onLostFocus(Combo2, [this] { takeTypedSystems(); });
}

// Brings source_ and target_ in line with the combo texts without moving the focus, so it can run
// while the focus is on its way elsewhere. With source_ 9 and "12" typed, source_ becomes 12 and
// both origin boxes are rewritten. A text that is not accepted leaves the system and its boxes as
// they were.
void frmZoneswitch_Data::takeTypedSystems() {
    const auto take = [](QComboBox* combo, int& system, QLineEdit* b, QLineEdit* l) {
        if (!ui::entryAccepted(combo->lineEdit())) return;
        const int typed = systemOf(combo);
        // An unchanged number ends here. An untouched target reads as 0, equals the starting
        // target_, and so keeps its origin boxes empty.
        if (typed == system) return;
        system = typed;
        std::string bText, lText;
        OriginText(system, bText, lText);
        b->setText(ui::qs(bText));
        l->setText(ui::qs(lText));
    };
    take(Combo1, source_, txtB1, txtL1);
    take(Combo2, target_, txtB2, txtL2);
}

void frmZoneswitch_Data::fillSystems(QComboBox* combo) {
    combo->clear();
    // Padded to two places, giving " 1" to "19", so that the numbers line up in the list.
    for (int n = 1; n <= 19; ++n) combo->addItem(QString::number(n).rightJustified(2, QLatin1Char(' ')));
    // Adding the first item to an empty QComboBox selects it. Without this reset the list would
    // show system 1 although nobody chose it.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void frmZoneswitch_Data::OriginText(int system, std::string& b, std::string& l) {
    const OriginTexts t = zoneswitchOriginTexts(system);
    b = t.B;
    l = t.L;
}

void frmZoneswitch_Data::Form_Load() {
    Move(3050, 1100, 6225, 7410);
    loadEntryFields();
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2}) box->clear();
    // Filling the list empties its text, so it has to come before the site's system is shown.
    fillSystems(Combo1);
    source_ = site::gs().AreaNo;
    Combo1->setEditText(QString::number(source_));
    std::string b, l;
    OriginText(source_, b, l);
    txtB1->setText(ui::qs(b));
    txtL1->setText(ui::qs(l));
    fillSystems(Combo2);
    // Matches the empty text of Combo2, so takeTypedSystems() sees no change until the user enters
    // a target.
    target_ = 0;
    // The origins follow from the systems and are for display only; setText() still works on a
    // disabled box.
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2}) box->setEnabled(false);
}

void frmZoneswitch_Data::Combo1_Click() {
    // Set before the focus moves on: leaving Combo1 runs takeTypedSystems(), which then finds the
    // same number and does nothing.
    source_ = systemOf(Combo1);
    std::string b, l;
    OriginText(source_, b, l);
    txtB1->setText(ui::qs(b));
    txtL1->setText(ui::qs(l));
    Combo2->setFocus();
}

void frmZoneswitch_Data::Combo2_Click() {
    target_ = systemOf(Combo2);
    std::string b, l;
    OriginText(target_, b, l);
    txtB2->setText(ui::qs(b));
    txtL2->setText(ui::qs(l));
    SS1->SetFocus();
}

void frmZoneswitch_Data::cmdTrvLis_Click() {
    // The question below is about the system the list shows: one it cannot take is refused
    // first, as the write refuses it, rather than asked about against the one chosen before.
    if (!ui::entriesAccepted(Frame1)) return;
    // The system in force must be the typed one before it is compared. With site system 9 and "10"
    // just typed, the question appears; answering No leaves without opening the picker.
    takeTypedSystems();
    if (site::gs().AreaNo != source_) {
        const ui::Answer answer = ui::MsgBox("現場フォルダの座標系と元座標系が違います。\n\n座標ファイルを使用しますか。？",
                                             ui::Icon::Exclamation, ui::Buttons::YesNo, "座標ファイルより入力");
        if (answer == ui::Answer::No) return;
    }
    openPicker(true);
}

void frmZoneswitch_Data::cmdTuika_Click() { insertActiveRow(); }

void frmZoneswitch_Data::cmdWrite_Click() {
    // The points end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, ZoneswitchMaxPoints, 1, 3)) return;
    takeTypedSystems();
    const std::string workName = takeWorkName();
    const auto rows = gridRows<ZoneswitchPointRow, 3>(SS1, ZoneswitchMaxPoints);
    // The file is replaced rather than extended, so it holds just this block. The rows are cleared
    // only after that has worked, which keeps them for another try when it fails.
    if (!replaceDataFile(zoneswitchDataBlock(workName, source_, target_, rows))) return;
    ClearAllRows();
    closeWithPicker();
}

}  // namespace zv::geodesy::forms
