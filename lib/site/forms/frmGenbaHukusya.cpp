/*
 * Asks for a new name for the picked site and copies the site under it. The source name is read
 * from gs().GenbaName when the window loads and again when the copy starts, so it must not change
 * while the window is open. copySite checks the name and does the work; a refused name keeps the
 * window open, while a finished or failed copy rescans the manager's list and closes it.
 */
#include "site/forms/frmGenbaHukusya.h"

#include "site/bas_GenbaKanri.h"
#include "site/forms/SiteEditing.h"
#include "site/forms/SiteManagerView.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace zv::site::forms {

frmGenbaHukusya::frmGenbaHukusya(SiteManagerView* manager, QWidget* parent)
    : SiteConfirmWindow(manager, "frmGenbaHukusya", "現場複写", parent)
{
    ui::makeLabel(this, "Label1", "元現場名", {240, 120, 2400, 255})->setAlignment(Qt::AlignCenter);
    lblGenba = ui::makeLabel(this, "lblGenba", "", {240, 420, 2400, 300});
    lblGenba->setFrameShape(QFrame::Panel);
    lblGenba->setFrameShadow(QFrame::Sunken);
    ui::makeLabel(this, "Label2", "→", {2760, 450, 600, 255})->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "複写現場名", {3480, 120, 2400, 255})->setAlignment(Qt::AlignCenter);
    txtSinGenba = ui::makeTextBox(this, "txtSinGenba", {3480, 420, 2400, 300});
    // This limit counts characters, while copySite counts columns: ten full-width characters fit
    // here but are cut to eight there.
    txtSinGenba->setMaxLength(16);
    // A site name is a folder name: 現場複写 refuses one that is none (a character CP932
    // cannot hold among them) by its own message.
    ui::freeEntry(txtSinGenba);
    ui::makeLabel(this, "Label4", "元現場のデータを複写します。 ", {240, 870, 5640, 255});
    makeButtons({1440, 1320, 1335, 375}, {3480, 1320, 1335, 375});
    ui::onGotFocus(txtSinGenba, [this] { ui::selectAll(txtSinGenba); });
    ui::onKeyPress(txtSinGenba, [this](int& key) {
        if (key != 13)
            return;
        // Enter (13) moves to the Yes button instead of starting the copy at once.
        key = 0;
        cmdYes->setFocus();
    });
}

void frmGenbaHukusya::Form_Load()
{
    Move(2250, 5550, 6480, 2320);
    lblGenba->setText(ui::qs(gs().GenbaName));
    // The source name is offered as a starting point; left unchanged, it is refused as a
    // duplicate.
    txtSinGenba->setText(ui::qs(gs().GenbaName));
}

void frmGenbaHukusya::cmdYes_Click()
{
    // Held in an optional so that the wait cursor can end before a message box opens.
    std::optional<ui::WaitCursor> busy(std::in_place);
    const auto result = copySite(gs().GenbaName, txtSinGenba->text().toStdString());
    switch (result.outcome) {
    case CopyOutcome::EmptyName:
        busy.reset();
        // Both answers lead back to the entry box.
        ui::MsgBox("複写現場名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "現場複写");
        txtSinGenba->setFocus();
        return;
    case CopyOutcome::BadName:
        busy.reset();
        ui::MsgBox("複写現場名には、フォルダ名として使える名前を入力してください。\n\n"
                   "「/」「\\」「|」「\"」、改行やタブなどの制御文字、Shift-JIS にない文字を含む名前と、「.」で始まる名前は使えません。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "現場複写");
        txtSinGenba->setFocus();
        return;
    case CopyOutcome::Duplicate:
        busy.reset();
        ui::MsgBox("現場名が重複しています。\n複写現場名を変更してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "現場複写");
        txtSinGenba->setFocus();
        return;
    case CopyOutcome::Failed:
        // Nothing of the copy stays (it is made under a hidden name).
        busy.reset();
        bas_GenbaKanri::ShowError(result.error);
        break;
    case CopyOutcome::Copied:
        break;
    }
    // A rescan that succeeds also clears gs().GenbaName, so no site stays picked after the copy.
    if (manager_)
        manager_->GenbaDir();
    unload();
}

}  // namespace zv::site::forms
