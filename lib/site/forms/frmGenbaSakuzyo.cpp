/*
 * Deletion takes two consents: the Yes button here and then OK in a message box. The window reads
 * the site from the shared gs().GenbaName, once on loading to show it and again when deleting, so
 * that name must stay unchanged while the window is open. After a deletion the manager rescans and
 * redraws its lists.
 */
#include "site/forms/frmGenbaSakuzyo.h"

#include "site/forms/SiteEditing.h"
#include "site/forms/SiteManagerView.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QLabel>
#include <QPushButton>

namespace zv::site::forms {

frmGenbaSakuzyo::frmGenbaSakuzyo(SiteManagerView* manager, QWidget* parent)
    : SiteConfirmWindow(manager, "frmGenbaSakuzyo", "現場削除", parent)
{
    lblGenba = ui::makeLabel(this, "lblGenba", "", {240, 120, 3240, 300});
    lblGenba->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label1", "上記の現場データを全て削除します。 ", {240, 510, 3240, 255});
    ui::makeLabel(this, "Label2", "よろしいですか？", {240, 810, 3240, 255});
    makeButtons({360, 1260, 1215, 375}, {2040, 1260, 1215, 375});
}

void frmGenbaSakuzyo::Form_Load()
{
    Move(3250, 5550, 3840, 2250);
    lblGenba->setText(ui::qs(gs().GenbaName));
}

void frmGenbaSakuzyo::cmdYes_Click()
{
    const auto answer = ui::MsgBox("ほんとに消します。\n\nデータの修復は出来ません。", ui::Icon::Exclamation,
                                   ui::Buttons::OKCancel, "現場削除");
    if (answer == ui::Answer::OK) {
        deleteSite(gs().GenbaName);
        if (manager_) {
            // Must follow deleteSite, since the rescan empties GenbaName.
            manager_->GenbaDir();
            manager_->RefreshView();
        }
    }
    // Closes on either answer.
    unload();
}

}  // namespace zv::site::forms
