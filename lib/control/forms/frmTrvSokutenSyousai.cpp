#include "control/forms/frmTrvSokutenSyousai.h"

#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_Pointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

using namespace detail_fields;

frmTrvSokutenSyousai::frmTrvSokutenSyousai(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvSokutenSyousai");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("測点名 詳細設定");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "lblMozitaka", "文字高 ：", {60, 135, 1320, 255});
    txtMozitaka = ui::makeTextBox(this, "txtMozitaka", {1380, 90, 540, 300});
    ui::makeLabel(this, "lblMozitakaTani", "㎜", {1950, 135, 270, 255});
    ui::makeLabel(this, "lblMoziHanare", "ﾏｰｸとの離れ ： ", {60, 495, 1320, 255});
    txtMoziHanare = ui::makeTextBox(this, "txtMoziHanare", {1380, 450, 540, 300});
    ui::makeLabel(this, "lblMoziHanareTani", "㎜", {1950, 495, 270, 255});
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {2250, 90, 630, 660});
    lengthEntry(txtMozitaka, "文字高");
    lengthEntry(txtMoziHanare, "ﾏｰｸとの離れ");
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    enterChain({txtMozitaka, txtMoziHanare, cmdEND});
    selectOnFocus({txtMozitaka, txtMoziHanare});
}

void frmTrvSokutenSyousai::Form_Load()
{
    Move(Left(), Top(), 3040, 1360);
    const auto& n = site::gs().Drawing.Name;
    txtMozitaka->setText(ui::qs(mmText(n.TextHeight)));
    txtMoziHanare->setText(ui::qs(mmText(n.Gap)));
}

void frmTrvSokutenSyousai::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto n = site::gs().Drawing.Name;
    if (!numberOf(txtMozitaka, n.TextHeight)) {
        refuse(OutOfRange, txtMozitaka);
        return;
    }
    if (!numberOf(txtMoziHanare, n.Gap)) {
        refuse(OutOfRange, txtMoziHanare);
        return;
    }
    if (storeAndSave(site::gs().Drawing.Name, n, dxf::bas_Pointdrafter::SaveNameSettings))
        unload();
}

}  // namespace zv::control::forms
