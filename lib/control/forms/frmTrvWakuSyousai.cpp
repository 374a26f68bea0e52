#include "control/forms/frmTrvWakuSyousai.h"

#include "control/forms/DrawingDetailFields.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "dxf/forms/frmRD_WakuSyousai.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::control::forms {

namespace {

using namespace detail_fields;

namespace ys = dxf::bas_Yousi_DXF_Const;

}  // namespace

frmTrvWakuSyousai::frmTrvWakuSyousai(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrvWakuSyousai");
    setCaption("用紙 詳細設定");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    static_cast<dxf::forms::SheetControls&>(*this) = dxf::forms::makeSheetControls(this);

    ui::makeLabel(this, "lblHoui", "方位拡大率 ：", {120, 1695, 1200, 255});
    txtHouiKakudai = ui::makeTextBox(this, "txtHouiKakudai", {1320, 1650, 600, 315});
    lengthEntry(txtHouiKakudai, "方位拡大率");
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {120, 2100, 1800, 390});

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(cmdWakuAri, &QPushButton::clicked, this, [this] { cmdWakuAri_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    enterChain({txtYousiTate, txtYousiYoko, txtL, txtUe, txtR, txtSita, txtHouiKakudai, cmdEND});
    selectOnFocus({txtYousiTate, txtYousiYoko, txtL, txtUe, txtR, txtSita, txtHouiKakudai});
}

void frmTrvWakuSyousai::Form_Load()
{
    Move(Left(), Top(), 4900, 3090);
    const auto& p = site::gs().Drawing.Paper;
    Combo1->setEditText(ui::qs(p.PaperName));
    Combo1->setCurrentIndex(Combo1->findText(ui::qs(p.PaperName)));
    txtYousiTate->setText(QString::number(p.Height));
    txtYousiYoko->setText(QString::number(p.Width));
    // A named paper has its own size; only a given size is typed.
    const bool given = !ys::sheetSize(p.PaperName);
    txtYousiTate->setEnabled(given);
    txtYousiYoko->setEnabled(given);
    if (p.InnerFrame == 1) {
        WakuAri_ON();
        txtL->setText(ui::qs(text::plainNumber(p.MarginLeft)));
        txtUe->setText(ui::qs(text::plainNumber(p.MarginTop)));
        txtR->setText(ui::qs(text::plainNumber(p.MarginRight)));
        txtSita->setText(ui::qs(text::plainNumber(p.MarginBottom)));
    } else {
        WakuAri_OFF();
    }
    txtHouiKakudai->setText(ui::qs(mmText(p.ArrowEnlargement)));
}

void frmTrvWakuSyousai::showMargins(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtL, txtUe, txtR, txtSita, LineL, LineUe, LineR, LineSita})
        w->setVisible(on);
}

void frmTrvWakuSyousai::WakuAri_ON()
{
    site::gs().Drawing.Paper.InnerFrame = 1;
    cmdWakuAri->setText(ui::qs("内枠有り"));
    showMargins(true);
}

void frmTrvWakuSyousai::WakuAri_OFF()
{
    site::gs().Drawing.Paper.InnerFrame = 0;
    cmdWakuAri->setText(ui::qs("内枠無し"));
    showMargins(false);
}

void frmTrvWakuSyousai::Combo1_Click()
{
    if (dxf::forms::showSheetSize(Combo1->currentText().toStdString(), txtYousiTate, txtYousiYoko) ==
            dxf::forms::SheetPick::Named &&
        site::gs().Drawing.Paper.InnerFrame == 1)
        txtL->setFocus();
}

void frmTrvWakuSyousai::cmdWakuAri_Click()
{
    if (cmdWakuAri->text() == ui::qs("内枠有り")) {
        WakuAri_OFF();
        Combo1->setFocus();
    } else {
        WakuAri_ON();
        txtL->setFocus();
    }
}

bool frmTrvWakuSyousai::DataKakutei()
{
    auto p = site::gs().Drawing.Paper;
    p.PaperName = Combo1->currentText().toStdString();
    if (!wholeOf(txtYousiTate, p.Height)) {
        refuse(OutOfRange, txtYousiTate);
        return false;
    }
    if (!wholeOf(txtYousiYoko, p.Width)) {
        refuse(OutOfRange, txtYousiYoko);
        return false;
    }
    // A sheet of no size cannot be placed: its frame and table would collapse.
    if (p.Height <= 0 || p.Width <= 0) {
        refuse(dxf::bas_Pointdrafter::PaperRefused, p.Height <= 0 ? txtYousiTate : txtYousiYoko);
        return false;
    }
    if (p.InnerFrame == 1) {
        QLineEdit* boxes[] = {txtL, txtUe, txtR, txtSita};
        double* margins[] = {&p.MarginLeft, &p.MarginTop, &p.MarginRight, &p.MarginBottom};
        for (int i = 0; i < 4; ++i) {
            int16_t v = 0;
            if (!wholeOf(boxes[i], v)) {
                refuse(OutOfRange, boxes[i]);
                return false;
            }
            *margins[i] = v;
        }
    } else {
        p.MarginLeft = p.MarginTop = p.MarginRight = p.MarginBottom = 0;
    }
    if (!numberOf(txtHouiKakudai, p.ArrowEnlargement)) {
        refuse(OutOfRange, txtHouiKakudai);
        return false;
    }
    return storeAndSave(site::gs().Drawing.Paper, p, dxf::bas_Pointdrafter::SavePaperSettings);
}

void frmTrvWakuSyousai::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    if (DataKakutei())
        unload();
}

}  // namespace zv::control::forms
