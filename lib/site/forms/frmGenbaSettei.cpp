#include "site/forms/frmGenbaSettei.h"

#include "site/forms/frmGenbaSyousai.h"
#include "site/forms/SiteEditing.h"
#include "site/forms/SiteFormText.h"
#include "site/forms/SiteManagerView.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::site::forms {

namespace {


using form_text::textOf;
using form_text::trimmed;

// Fits a text box to `width` columns (cut, then padded) and returns the fitted text.
std::string fitBox(QLineEdit* box, int width)
{
    const std::string fitted = text::fun_Str_Format::Str_Format(textOf(box), width, 0);
    box->setText(ui::qs(fitted));
    // The padded text shows from its start ("ROUTE", not the blanks after it).
    box->setCursorPosition(0);
    return fitted;
}

std::string inputErrorText()
{
    return "入力エラー\n\n\n１.現場フォルダ [" + gs().GenbaRoot +
           "]がない。\n\n２.現場名が重複してる。\n\n３.座標数の指定がない。\n\n４.作業名が空欄。\n\n５.その他。";
}

}  // namespace

frmGenbaSettei::frmGenbaSettei(SiteManagerView* manager, SiteEdit& edit, QWidget* parent)
    : ui::Form(parent), manager_(manager), edit_(edit)
{
    setObjectName("frmGenbaSettei");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("現場設定");

    const int labelLeft = 120, labelWidth = 1800, boxLeft = 1980, row = 360;
    auto label = [&](const char* name, const char* caption, int top) {
        ui::makeLabel(this, name, caption, {labelLeft, top + 30, labelWidth, 255})->setAlignment(Qt::AlignRight);
    };
    int top = 120;
    label("Label1", "現場名 ：", top);
    // The name box holds its 16 columns; the note beside it takes the rest of the row
    // and a font lowered as little as its text needs to fit there in the suite's font.
    txtGenbamei = ui::makeTextBox(this, "txtGenbamei", {boxLeft, top, 1560, 300});
    txtGenbamei->setMaxLength(16);
    // A site name is a folder name: saving refuses one that is none (a character CP932
    // cannot hold among them) by its own message.
    ui::freeEntry(txtGenbamei);
    ui::shrinkFontToFit(
        ui::makeLabel(this, "Label8", "半角16文字（全角８文字）以内", {boxLeft + 1620, top + 30, 2130, 255}));
    top += row;
    label("Label2", "備 　考 ：", top);
    txtBikou = ui::makeTextBox(this, "txtBikou", {boxLeft, top, 3195, 300});
    txtBikou->setMaxLength(26);
    top += row;
    label("Label3", "座標ファイルの点数 ：", top);
    txtTrvmax = ui::makeTextBox(this, "txtTrvmax", {boxLeft, top, 1000, 300});
    txtTrvmax->setMaxLength(6);
    txtTrvmax->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label9", "Max = 99999点", {boxLeft + 1060, top + 30, 1500, 255});
    top += row;
    label("Label4", "座標系 ：", top);
    Combo1 = ui::makeCombo(this, "Combo1", {boxLeft, top, 1000, 300});
    for (int n = 0; n < 20; ++n)
        Combo1->addItem(ui::qs(text::fun_Str_Format::Str_Format(std::to_string(n), 2, 1)));
    Combo1->addItem(" 0");
    top += row;
    label("Label5", "作成年月日 ：", top);
    txtDate = ui::makeTextBox(this, "txtDate", {boxLeft, top, 1500, 300});
    txtDate->setAlignment(Qt::AlignCenter);
    top += row;
    label("Label6", "作業名 ：", top);
    // The note stands beside its box, as the other notes do: below it, it covered the
    // next row's label.
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {boxLeft, top, 2700, 300});
    ui::makeLabel(this, "Label10", "空欄不可", {boxLeft + 2760, top + 30, 900, 255});
    top += row;
    label("Label7", "管理者 ：", top);
    txtKanrisya = ui::makeTextBox(this, "txtKanrisya", {boxLeft, top, 1500, 300});

    cmdSyousai = ui::makeButton(this, "cmdSyousai", "詳細", {240, 2850, 1215, 375});
    cmdOk = ui::makeButton(this, "cmdOk", "OK", {2580, 2850, 1215, 375});
    cmdCan = ui::makeButton(this, "cmdCan", "ｷｬﾝｾﾙ", {3975, 2850, 1215, 375});
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdSyousai, &QPushButton::clicked, this, [this] { cmdSyousai_Click(); });

    // Enter moves on through the fields, fitting each to its width; the key itself is
    // swallowed.
    ui::onKeyPress(txtGenbamei, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        gs().GenbaName = fitBox(txtGenbamei, 16);
        txtBikou->setFocus();
    });
    ui::onKeyPress(txtBikou, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        edit_.info.Remarks = fitBox(txtBikou, 26);
        if (edit_.SiteEditMode == 1)
            Combo1->setFocus();
        else
            txtTrvmax->setFocus();
    });
    ui::onKeyPress(txtTrvmax, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        Combo1->setFocus();
    });
    ui::onKeyPress(Combo1, [this](int& key) {
        if (key == 13)
            key = 0;
        txtDate->setFocus();
    });
    ui::onKeyPress(txtDate, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        txtSagyou->setFocus();
    });
    ui::onKeyPress(txtSagyou, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        fitBox(txtSagyou, 50);
        txtKanrisya->setFocus();
    });
    ui::onKeyPress(txtKanrisya, [this](int& key) {
        if (key != 13)
            return;
        key = 0;
        fitBox(txtKanrisya, 6);
        cmdOk->setFocus();
    });
    for (QLineEdit* box : {txtBikou, txtDate, txtSagyou, txtKanrisya})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    ui::onLostFocus(txtTrvmax, [this] { txtTrvmax_LostFocus(); });

    // What the site identity file holds: the capacity a whole number ("1,000" is no 1),
    // the texts characters its CP932 lines can hold (the name has its own check).
    ui::NumberKind capacity;
    capacity.decimals = 0;
    ui::numberEntry(txtTrvmax, "座標ファイルの点数", capacity);
    // Each is a quoted item of the identity file, which no double quote can stand in.
    ui::textEntry(txtBikou, "備考", {.refuseQuote = true});
    ui::textEntry(txtDate, "作成年月日", {.refuseQuote = true});
    ui::textEntry(txtSagyou, "作業名", {.refuseQuote = true});
    ui::textEntry(txtKanrisya, "管理者", {.refuseQuote = true});
}

void frmGenbaSettei::Form_Load()
{
    Move(1000, 5545, 5865, 3750);
    const int area = edit_.info.AreaNo;
    Combo1->setCurrentIndex(area >= 0 && area < Combo1->count() ? area : -1);
    const bool creating = edit_.SiteEditMode != 1;
    txtGenbamei->setEnabled(creating);
    txtTrvmax->setEnabled(creating);
}

void frmGenbaSettei::showSite(const std::string& name)
{
    const auto& info = edit_.info;
    txtGenbamei->setText(ui::qs(name));
    txtBikou->setText(ui::qs(trimmed(info.Remarks)));
    txtTrvmax->setText(ui::qs(std::to_string(info.Trvmax)));
    txtDate->setText(ui::qs(trimmed(info.CreationDate)));
    txtSagyou->setText(ui::qs(trimmed(info.WorkName)));
    txtKanrisya->setText(ui::qs(trimmed(info.Administrator)));
}

void frmGenbaSettei::colourCapacity(bool overflow)
{
    ui::setBackColor(txtTrvmax, overflow ? ui::RGB(255, 255, 0) : ui::RGB(255, 255, 255));
}

void frmGenbaSettei::showCapacityOverflow()
{
    checkingCapacity_ = true;
    colourCapacity(true);
    ui::MsgBox("点数オーバーフロー", ui::Icon::Critical, ui::Buttons::OK, "エラー");
    txtTrvmax->setFocus();
    checkingCapacity_ = false;
}

void frmGenbaSettei::txtTrvmax_LostFocus()
{
    if (checkingCapacity_)
        return;   // the focus left for the box itself
    if (text::Val(textOf(txtTrvmax)) > TrvmaxLimit)
        showCapacityOverflow();
    else
        colourCapacity(false);
}

void frmGenbaSettei::cmdSyousai_Click()
{
    frmGenbaSyousai syousai(edit_, this);
    syousai.showModal();
}

void frmGenbaSettei::cmdCAN_Click()
{
    unload();
    if (manager_)
        manager_->GenbaDir();
    gs().GenbaName.clear();
}

void frmGenbaSettei::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    SiteSettingsEntry entry;
    entry.name = textOf(txtGenbamei);
    entry.remarks = textOf(txtBikou);
    entry.capacity = textOf(txtTrvmax);
    entry.areaNo = static_cast<int>(text::Val(Combo1->currentText().toStdString()));
    entry.date = textOf(txtDate);
    entry.workName = textOf(txtSagyou);
    entry.administrator = textOf(txtKanrisya);

    switch (saveSite(edit_, entry).outcome) {
    case SaveOutcome::Saved:
        unload();
        if (manager_) {
            manager_->GenbaDir();
            gs().GenbaName.clear();
            manager_->RefreshView();
        }
        gs().GenbaName.clear();
        return;
    case SaveOutcome::CapacityOverflow:
        showCapacityOverflow();
        return;
    case SaveOutcome::BadName:
        ui::MsgBox("現場名には、フォルダ名として使える名前を入力してください。\n\n"
                   "「/」「\\」「|」「\"」、改行やタブなどの制御文字、Shift-JIS にない文字を含む名前と、「.」で始まる名前は使えません。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "現場項目");
        txtGenbamei->setFocus();
        return;
    case SaveOutcome::InputError:
        ui::MsgBox(inputErrorText(), ui::Icon::Critical, ui::Buttons::OK, "現場項目");
        txtGenbamei->setFocus();
        return;
    }
}

}  // namespace zv::site::forms
