/*
 * Asks for the route or river name and has the accuracy table written with it. Form_Load takes the
 * kind from the global TenkanKind, words the window for a river (6) or a route, and offers the
 * name read from file. The start button checks the name, stores the kind in SeidoKind, calls
 * WriteSeidoTable and unloads; cancel unloads without writing. Enter in the name box shortens the
 * name and moves the focus to the start button.
 */
#include "corridor/forms/frmRD_SeidoRosenMei.h"

#include "corridor/bas_RD_RosenMei.h"
#include "corridor/forms/bas_RD_SeidoKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace zv::corridor::forms {

namespace {

namespace zs = zv::site;

// The typed name on one line, without the blanks around it.
std::string nameOf(const QTextEdit* box)
{
    // The box is a multi-line editor, so pasted text can hold line breaks. Each one becomes a
    // blank before the ends are trimmed: "A", a line break and "B" give "A B".
    std::string s = box->toPlainText().toStdString();
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return zv::text::trimmed(s);
}

}  // namespace

frmRD_SeidoRosenMei::frmRD_SeidoRosenMei(QWidget* parent) : zv::ui::Form(parent)
{
    setObjectName("frmRD_SeidoRosenMei");
    setCaption("横断測量 精度管理表作成");
    Label1 = zv::ui::makeLabel(this, "Label1", "作業名 ：", {120, 195, 780, 255});
    txtWorkName = zv::ui::makeTextBox(this, "txtWorkName", {900, 150, 4035, 315});
    txtWorkName->setEnabled(false);
    lblRosen = zv::ui::makeLabel(this, "lblRosen", "路線名 ：", {120, 675, 780, 255});
    txtRosenMei = zv::ui::makeRichTextBox(this, "txtRosenMei", {900, 630, 4035, 315}, false);
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdStart = zv::ui::makeButton(this, "cmdStart", "作成開始", {900, 1140, 1455, 495});
    cmdCAN = zv::ui::makeButton(this, "cmdCAN", "キャンセル", {2760, 1140, 1455, 495});
    zv::ui::onKeyPress(txtRosenMei, [this](int& key) { txtRosenMei_KeyPress(key); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmRD_SeidoRosenMei::Form_Load()
{
    setWidth(5205);
    setHeight(2430);
    // Kept in a member, so the start button works with the kind the window was loaded with even if
    // TenkanKind changes while it is open.
    kind_ = zs::gs().TenkanKind;
    const bool river = kind_ == 6;
    setCaption(river ? "河川横断測量 精度管理表作成" : "横断測量 精度管理表作成");
    lblRosen->setText(zv::ui::qs(river ? "河川名 ：" : "路線名 ："));
    txtWorkName->setText(zv::ui::qs(zs::gs().WorkName));
    try {
        txtRosenMei->setPlainText(zv::ui::qs(zv::corridor::bas_RD_RosenMei::ReadRouteName(river ? 2 : 1)));
    } catch (const zv::text::RuntimeError&) {
        // A name file that cannot be read leaves the name to be typed.
        txtRosenMei->clear();
    }
}

void frmRD_SeidoRosenMei::txtRosenMei_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Enter confirms the name here, so the key is cleared instead of being passed on as a line
    // break.
    keyAscii = 0;
    const std::string cut = zv::text::trimmed(text::fun_Str_Format::Str_Format(nameOf(txtRosenMei), 34, 0));
    txtRosenMei->setPlainText(zv::ui::qs(cut));
    cmdStart->setFocus();
}

void frmRD_SeidoRosenMei::cmdStart_Click()
{
    // The title block holds 34 columns of the name: Enter cuts it there as it is typed, and
    // a longer one left uncut is refused rather than cut unseen in the table.
    const std::string name = nameOf(txtRosenMei);
    // A refused name returns before any global is changed. The window stays open with the focus on
    // the name, so it can be corrected.
    if (const zv::ui::EntryCheck c = zv::ui::checkText(name, {.maxBytes = 34}); !c) {
        zv::ui::showRefusal(c, kind_ == 6 ? "河川名" : "路線名", 0, txtRosenMei, false);
        txtRosenMei->setFocus();
        return;
    }
    auto& g = zs::gs();
    // WriteSeidoTable is passed nothing but the name; the kind goes through this global and has to
    // be set before the call.
    g.SeidoKind = static_cast<int16_t>(kind_);
    zv::corridor::forms::bas_RD_SeidoKanri::WriteSeidoTable(name);
    // A nonzero AbortFlag after the writing suppresses the end message, but the window is unloaded
    // either way.
    if (g.AbortFlag == 0)
        zv::ui::MsgBox("精度管理表作成 終了", zv::ui::Icon::Information, zv::ui::Buttons::OK, "精度管理表");
    unload();
}

void frmRD_SeidoRosenMei::cmdCAN_Click() { unload(); }

}  // namespace zv::corridor::forms
