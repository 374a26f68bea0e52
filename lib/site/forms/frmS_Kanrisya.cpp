/*
 * Edits two names, the company and the program's administrator, which go straight between the text
 * boxes and the administrator file without passing through shared state. Loading fills the boxes,
 * the default button replaces their text, and registering checks and writes them. Enter leads from
 * the first box to the second and on to the register button.
 */
#include "site/forms/frmS_Kanrisya.h"

#include "site/bas_GenbaKanri.h"
#include "site/InstallationSettings.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::site::forms {

frmS_Kanrisya::frmS_Kanrisya(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmS_Kanrisya");
    setCaption("Program管理者 登録");
    ui::makeLabel(this, "Label1", "会社名 ：", {120, 180, 1800, 255})->setAlignment(Qt::AlignRight);
    txtKaisya = ui::makeTextBox(this, "txtKaisya", {1980, 150, 3600, 300});
    ui::makeLabel(this, "Label2", "PROGRAM 管理者 ：", {120, 600, 1800, 255})->setAlignment(Qt::AlignRight);
    txtKanrisya = ui::makeTextBox(this, "txtKanrisya", {1980, 570, 3600, 300});
    // Both go to the administrator file, which heads the reports.
    // A name with a comma is written quoted, where no double quote can stand.
    ui::textEntry(txtKaisya, "会社名", {.refuseQuote = true});
    ui::textEntry(txtKanrisya, "PROGRAM 管理者", {.refuseQuote = true});
    for (QLineEdit* box : {txtKaisya, txtKanrisya})
        box->setAlignment(Qt::AlignCenter);
    cmdKiteiti = ui::makeButton(this, "cmdKiteiti", "既定値", {1980, 1080, 1335, 375});
    cmdTouroku = ui::makeButton(this, "cmdTouroku", "登録", {4245, 1080, 1335, 375});
    connect(cmdKiteiti, &QPushButton::clicked, this, [this] { cmdKiteiti_Click(); });
    connect(cmdTouroku, &QPushButton::clicked, this, [this] { cmdTouroku_Click(); });
    // 13 is the carriage return. The key comes by reference and is set to 0, so that Enter counts
    // as used up by the move to the next control.
    ui::onKeyPress(txtKaisya, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        txtKanrisya->setFocus();
    });
    ui::onKeyPress(txtKanrisya, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        cmdTouroku->setFocus();
    });
}

void frmS_Kanrisya::Form_Load()
{
    Move(9880, 0, 5820, 2040);
    // Emptied first, so that a file that gives no result or cannot be read leaves blank boxes and
    // not the text of an earlier showing.
    txtKaisya->clear();
    txtKanrisya->clear();
    try {
        if (const auto admin = readAdministratorFile()) {
            txtKaisya->setText(ui::qs(admin->Kaisya));
            txtKanrisya->setText(ui::qs(admin->Kanrisya));
        }
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
}

// Changes the boxes alone; the file keeps its old names until 登録 is pressed, which is where the
// focus goes next.
void frmS_Kanrisya::cmdKiteiti_Click()
{
    txtKaisya->setText(ui::qs("（  測量計算ソフト Zorvatrine  ）"));
    txtKanrisya->clear();
    cmdTouroku->setFocus();
}

void frmS_Kanrisya::cmdTouroku_Click()
{
    // The entry rules set in the constructor have to hold before the write, since a double quote
    // cannot stand in a quoted name.
    if (!ui::entriesAccepted(this))
        return;
    try {
        writeAdministratorFile({txtKaisya->text().toStdString(), txtKanrisya->text().toStdString()});
    } catch (...) {
        bas_GenbaKanri::ShowError();
        // After a failed write the window stays open with both names in place, ready for another
        // try.
        return;
    }
    unload();
}

}  // namespace zv::site::forms
