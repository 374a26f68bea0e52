/*
 * Turns the name picked in the site manager into the current site. The window shows
 * gs().GenbaName, and Yes writes the current site, updates the frame's caption and reads the site
 * back in that order. The result is kept in confirmed_, which outlasts the closing so that the
 * caller can ask for it.
 */
#include "site/forms/frmGenbaSentaku.h"

#include "site/bas_GenbaKanri.h"
#include "site/forms/SiteManagerView.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QPushButton>

namespace zv::site::forms {

frmGenbaSentaku::frmGenbaSentaku(SiteManagerView* manager, QWidget* parent) : ui::Form(parent), manager_(manager)
{
    setObjectName("frmGenbaSentaku");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("現場の選択");
    lblSentaku = ui::makeLabel(this, "lblSentaku", "", {120, 120, 2850, 300});
    lblSentaku->setAlignment(Qt::AlignCenter);
    Label1 = ui::makeLabel(this, "Label1", "この現場を選択しますか？", {120, 480, 2850, 270});
    Label1->setAlignment(Qt::AlignCenter);
    cmdHai = ui::makeButton(this, "cmdHai", "はい", {300, 900, 1095, 375});
    cmdCan = ui::makeButton(this, "cmdCan", "いいえ", {1695, 900, 1095, 375});
    connect(cmdHai, &QPushButton::clicked, this, [this] { cmdHai_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmGenbaSentaku::Form_Load()
{
    Move(6660, 5550, 3210, 1980);
    lblSentaku->setText(ui::qs(gs().GenbaName));
}

void frmGenbaSentaku::cmdHai_Click()
{
    try {
        bas_GenbaKanri::WriteCurrentSite();
    } catch (...) {
        // A failed write leaves the window open, with the caption and confirmed_ untouched.
        bas_GenbaKanri::ShowError();
        return;
    }
    // Both the manager and its frame may be null; then only the caption is skipped.
    if (manager_ && manager_->frame())
        manager_->frame()->setCaption("Zorvatrine  " + gs().GenbaFolder);
    // The read reports through gs().AbortFlag, tested next.
    bas_GenbaKanri::ReadCurrentSite();
    if (gs().AbortFlag == 1)
        return;   // the identity file cannot be read: both windows stay open
    confirmed_ = true;
    unload();
}

// confirmed_ stays false.
void frmGenbaSentaku::cmdCAN_Click() { unload(); }

}  // namespace zv::site::forms
