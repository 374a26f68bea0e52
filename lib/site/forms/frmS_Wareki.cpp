/*
 * Shows the current Western year, takes an era name and a year offset, and displays the era year
 * that results. Loading fills the boxes from the era file, leaving the offset box turns its text
 * into Nensa and refreshes the result, and ＯＫ writes Nengou and Nensa back and closes the window.
 * Edits reach the two members at different moments: the offset when its box loses focus, the name
 * when ＯＫ is pressed.
 */
#include "site/forms/frmS_Wareki.h"

#include "site/bas_GenbaKanri.h"
#include "site/InstallationSettings.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/OpeningFocus.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::site::forms {

namespace {

using text::trimmed;

}  // namespace

frmS_Wareki::frmS_Wareki(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmS_Wareki");
    setCaption("西暦 → 和暦（元号）換算");
    auto* frame = ui::makeFrame(this, "Frame1", "", {120, 60, 3480, 1500});
    ui::makeLabel(frame, "Label1", "西暦", {120, 240, 600, 255});
    txtyyyy = ui::makeTextBox(frame, "txtyyyy", {120, 540, 720, 300});
    txtyyyy->setReadOnly(true);
    ui::makeLabel(frame, "Label2", "－", {900, 570, 255, 255});
    txtNensa = ui::makeTextBox(frame, "txtNensa", {1200, 540, 720, 300});
    ui::makeLabel(frame, "Label3", "＝", {1980, 570, 255, 255});
    ui::makeLabel(frame, "Label4", "和 暦", {2280, 240, 900, 255});
    txtWareki = ui::makeTextBox(frame, "txtWareki", {2280, 540, 600, 300});
    txtWareki->setReadOnly(true);
    ui::makeLabel(frame, "Label5", "年", {2940, 570, 255, 255});
    ui::makeLabel(frame, "Label6", "元号", {120, 990, 600, 255});
    txtNengou = ui::makeTextBox(frame, "txtNengou", {720, 960, 1200, 300});
    cmdEnd = ui::makeButton(this, "cmdEnd", "ＯＫ", {2265, 1680, 1335, 375});
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The Western year is shown, not typed: the window opens on the era name, where its
    // Enter chain starts.
    ui::setOpeningFocus(this, txtNengou);

    ui::onGotFocus(txtNengou, [this] { ui::selectAll(txtNengou); });
    // The result is blanked while the offset is being edited, so no era year of the old offset
    // stays in view; txtNensa_LostFocus fills it again.
    ui::onGotFocus(txtNensa, [this] {
        ui::selectAll(txtNensa);
        txtWareki->clear();
    });
    ui::onKeyPress(txtNengou, [this](int& key) {
        if (key != 13)
            return;
        // Enter is used up here and moves the focus on instead: era name, then offset, then ＯＫ.
        key = 0;
        txtNensa->setFocus();
    });
    ui::onKeyPress(txtNensa, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        cmdEnd->setFocus();
    });
    ui::onLostFocus(txtNensa, [this] { txtNensa_LostFocus(); });
    // The offset is kept as a 16-bit whole number.
    ui::NumberKind offset;
    offset.decimals = 0;
    offset.min = -32768;
    offset.max = 32767;
    ui::numberEntry(txtNensa, "年差", offset);
    ui::textEntry(txtNengou, "元号", {.refuseQuote = true});  // a quoted item of its file
}

std::string frmS_Wareki::eraYear() const
{
    // The year comes from the box, so txtyyyy must be filled before this is called. With 2024
    // shown and an offset of 2018, eraYearText gets 6.
    const long year = static_cast<long>(text::Val(txtyyyy->text().toStdString()));
    return eraYearText(year - Nensa);
}

void frmS_Wareki::Form_Load()
{
    Move(9880, 0, 3880, 2550);
    txtNengou->clear();
    txtNensa->clear();
    // The members are reset before the file is read, so a load that finds no era, or fails to read
    // it, starts with a blank name and offset 0.
    Nengou.clear();
    Nensa = 0;
    try {
        if (const auto era = readEraFile()) {
            Nengou = era->Nengou;
            Nensa = era->Nensa;
            txtNengou->setText(ui::qs(Nengou));
            txtNensa->setText(QString::number(Nensa));
        }
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
    txtyyyy->setText(QDate::currentDate().toString("yyyy"));
    if (trimmed(Nengou).empty()) {
        txtNensa->clear();
        txtWareki->clear();
    } else {
        txtWareki->setText(ui::qs(eraYear()));
    }
}

void frmS_Wareki::txtNensa_LostFocus()
{
    try {
        // If the conversion throws, Nensa keeps its last value and the result box is not refilled.
        Nensa = text::CInt(text::Val(txtNensa->text().toStdString()));
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return;
    }
    txtWareki->setText(ui::qs(eraYear()));
}

void frmS_Wareki::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    Nengou = trimmed(txtNengou->text().toStdString());
    try {
        writeEraFile({Nengou, Nensa});
    } catch (...) {
        bas_GenbaKanri::ShowError();
        // Returning before unload keeps the window open with its entries, so a failed write can be
        // tried again.
        return;
    }
    unload();
}

}  // namespace zv::site::forms
