/*
 * Sets up the common frame of the site manager's yes/no windows; a derived window calls
 * makeButtons, creates lblGenba itself and does its work in cmdYes_Click.
 */
#include "site/forms/SiteConfirmWindow.h"

#include "ui/Controls.h"

#include <QPushButton>

namespace zv::site::forms {

SiteConfirmWindow::SiteConfirmWindow(SiteManagerView* manager, const char* objectName, const char* caption,
                                     QWidget* parent)
    : ui::Form(parent), manager_(manager)
{
    setObjectName(objectName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
}

void SiteConfirmWindow::makeButtons(const ui::Twips& yesAt, const ui::Twips& noAt)
{
    cmdYes = ui::makeButton(this, "cmdYes", "はい", yesAt);
    cmdNo = ui::makeButton(this, "cmdNo", "いいえ", noAt);
    // The call is virtual, so the click reaches the derived window's handler, while "いいえ" ends in
    // the shared one.
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
}

void SiteConfirmWindow::cmdNo_Click() { unload(); }

}  // namespace zv::site::forms
