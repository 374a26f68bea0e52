/*
 * Shows one message at a place the caller chooses, and can be called again while open to replace
 * the text.
 */
#include "frmT_ErrMsg.h"

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace zv::cpsuite {

frmT_ErrMsg::frmT_ErrMsg(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_ErrMsg");
    setCaption("エラー");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "エラーメッセージ", {120, 120, 3015, 480});
    Label1->setWordWrap(true);
    cmdOK = ui::makeButton(this, "cmdOK", "OK", {3255, 180, 840, 375});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmT_ErrMsg::Form_Load() { ui::SetWinPos(this, Left(), Top(), 4215, 1230); }

void frmT_ErrMsg::cmdOK_Click() { unload(); }

void frmT_ErrMsg::showMessage(const std::string& text, int left, int top) {
    Label1->setText(ui::qs(text));
    showModeless();
    // Placed again after showing, because Form_Load sets the size but keeps whatever position the
    // window had; the caller's position has to come last.
    ui::SetWinPos(this, left, top, 4215, 1230);
}

}  // namespace zv::cpsuite
