/*
 * Lets the user pick or type a sheet size and inner-frame margins, then stores and saves them.
 * makeSheetControls builds the controls, Form_Load fills them from gs().Drawing.Sheet, and the
 * frame button writes its flag to that shared sheet at once, while the other boxes wait for OK. On
 * OK, cmdEND_Click first runs the entry rules, then DataKakutei converts the boxes, stores the
 * sheet, reports its summary and writes the file. If the write fails, the earlier sheet and
 * summary are put back and the window stays open.
 */
#include "dxf/forms/frmRD_WakuSyousai.h"

#include "dxf/bas_Yousi_DXF_Const.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::dxf::forms {

namespace {

namespace ys = dxf::bas_Yousi_DXF_Const;

constexpr const char* kOn = "内枠有り";
constexpr const char* kOff = "内枠無し";

QFrame* innerLine(QWidget* parent, const char* name, const ui::Twips& at, bool vertical)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    f->setLineWidth(3);
    ui::placeTwips(f, at);
    return f;
}

}  // namespace

SheetPick showSheetSize(const std::string& entry, QLineEdit* height, QLineEdit* width)
{
    if (entry == ys::CustomSheet) {
        height->setEnabled(true);
        width->setEnabled(true);
        height->clear();
        width->clear();
        height->setFocus();
        return SheetPick::Custom;
    }
    const auto size = ys::sheetSize(entry);
    // Neither the custom entry nor a listed size, such as a name typed into the list: the boxes
    // keep their text and enabled state.
    if (!size)
        return SheetPick::Other;
    height->setEnabled(false);
    width->setEnabled(false);
    height->setText(QString::number(size->height));
    width->setText(QString::number(size->width));
    return SheetPick::Named;
}

SheetControls makeSheetControls(QWidget* form)
{
    SheetControls c{};
    c.Frame1 = ui::makeFrame(form, "Frame1", "用紙サイズ", {120, 60, 2160, 1440});
    c.Combo1 = ui::makeCombo(c.Frame1, "Combo1", {180, 300, 1800, 330}, false);
    ui::makeLabel(c.Frame1, "lblTate", "高さ ：", {180, 765, 720, 255});
    c.txtYousiTate = ui::makeTextBox(c.Frame1, "txtYousiTate", {900, 720, 720, 315});
    ui::makeLabel(c.Frame1, "lblTateTani", "㎜", {1680, 765, 300, 255});
    ui::makeLabel(c.Frame1, "lblYoko", "幅 ：", {180, 1125, 720, 255});
    c.txtYousiYoko = ui::makeTextBox(c.Frame1, "txtYousiYoko", {900, 1080, 720, 315});
    ui::makeLabel(c.Frame1, "lblYokoTani", "㎜", {1680, 1125, 300, 255});
    for (const auto& s : ys::sheetSizes())
        c.Combo1->addItem(ui::qs(s.name));

    c.cmdWakuAri = ui::makeButton(form, "cmdWakuAri", kOn, {2460, 60, 1260, 360});
    c.txtUe = ui::makeTextBox(form, "txtUe", {3180, 510, 570, 300});
    c.txtL = ui::makeTextBox(form, "txtL", {2400, 1170, 570, 300});
    c.Picture1 = new QFrame(form);
    c.Picture1->setObjectName("Picture1");
    c.Picture1->setFrameShape(QFrame::Box);
    ui::placeTwips(c.Picture1, {3030, 870, 870, 900});
    // The four lines are children of Picture1, so their positions count from its corner; the
    // margin boxes are children of the form and sit around it.
    c.LineUe = innerLine(c.Picture1, "LineUe", {120, 105, 630, 30}, false);
    c.LineSita = innerLine(c.Picture1, "LineSita", {120, 750, 630, 30}, false);
    c.LineL = innerLine(c.Picture1, "LineL", {105, 120, 30, 645}, true);
    c.LineR = innerLine(c.Picture1, "LineR", {735, 120, 30, 645}, true);
    c.txtR = ui::makeTextBox(form, "txtR", {3960, 1170, 570, 300});
    c.txtSita = ui::makeTextBox(form, "txtSita", {3180, 1830, 570, 300});
    // The sizes and margins are whole millimetres of the 16 bits the settings hold (a
    // half rounds to the even neighbour): "1,5" or "12a" is refused naming its box.
    ui::NumberKind mm;
    mm.min = -32768;
    mm.max = 32767;
    const std::pair<QLineEdit*, const char*> fields[] = {{c.txtYousiTate, "用紙の高さ"}, {c.txtYousiYoko, "用紙の幅"},
                                                         {c.txtL, "左余白"},            {c.txtUe, "上余白"},
                                                         {c.txtR, "右余白"},            {c.txtSita, "下余白"}};
    for (const auto& [box, field] : fields)
        ui::numberEntry(box, field, mm);
    // The paper's name is a delimited item of the settings line: a comma would end it there.
    ui::textEntry(c.Combo1->lineEdit(), "用紙サイズ", {.refuseComma = true});
    // Shown only when a window opened with the inner frame off has it switched on.
    c.txtL->setText("20");
    c.txtUe->setText("10");
    c.txtR->setText("10");
    c.txtSita->setText("10");
    return c;
}

frmRD_WakuSyousai::frmRD_WakuSyousai(const std::string& objectName, const std::string& caption,
                                     std::function<void(const std::string&)> confirmed, QWidget* parent)
    : ui::Form(parent), confirmed_(std::move(confirmed))
{
    setObjectName(ui::qs(objectName));
    setCaption(caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Assigning through the base fills the inherited control pointers at once; it must come before
    // the connections and the Enter chain below, which use them.
    static_cast<SheetControls&>(*this) = makeSheetControls(this);
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {120, 1740, 1800, 390});

    // activated fires for picks by the user, not for setCurrentIndex, so Form_Load can select an
    // entry without showSheetSize clearing or replacing the saved sizes.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(cmdWakuAri, &QPushButton::clicked, this, [this] { cmdWakuAri_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    // Enter walks through this order and ends on OK. The loop stops one short of the end, so the
    // cast to QLineEdit is never applied to the button cmdEND.
    QWidget* const chain[] = {txtYousiTate, txtYousiYoko, txtL, txtUe, txtR, txtSita, cmdEND};
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        QWidget* next = chain[i + 1];
        auto* box = static_cast<QLineEdit*>(chain[i]);
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
        ui::onKeyPress(box, [next](int& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
    }
}

void frmRD_WakuSyousai::Form_Load()
{
    Move(1000, 1100, 4900, 3090);
    // A reference to the shared sheet, so InnerFrameOn and InnerFrameOff below write into the
    // object being read; they change just its InnerFrame.
    const auto& sheet = site::gs().Drawing.Sheet;
    // A saved name outside the list gives index -1, which selects nothing; setEditText then shows
    // the name itself.
    Combo1->setCurrentIndex(Combo1->findText(ui::qs(sheet.SheetName)));
    Combo1->setEditText(ui::qs(sheet.SheetName));
    txtYousiTate->setText(QString::number(sheet.SheetHeight));
    txtYousiYoko->setText(QString::number(sheet.SheetWidth));
    if (sheet.InnerFrame == 1) {
        InnerFrameOn();
        txtL->setText(QString::number(sheet.MarginLeft));
        txtUe->setText(QString::number(sheet.MarginTop));
        txtR->setText(QString::number(sheet.MarginRight));
        txtSita->setText(QString::number(sheet.MarginBottom));
    } else {
        InnerFrameOff();
    }
}

void frmRD_WakuSyousai::showMargins(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(txtL), static_cast<QWidget*>(txtUe), static_cast<QWidget*>(txtR),
                       static_cast<QWidget*>(txtSita), static_cast<QWidget*>(LineL), static_cast<QWidget*>(LineUe),
                       static_cast<QWidget*>(LineR), static_cast<QWidget*>(LineSita)})
        w->setVisible(on);
}

// Writes the flag before OK; Combo1_Click and DataKakutei read it from the shared sheet, not from
// the button.
void frmRD_WakuSyousai::InnerFrameOn()
{
    site::gs().Drawing.Sheet.InnerFrame = 1;
    cmdWakuAri->setText(ui::qs(kOn));
    showMargins(true);
}

void frmRD_WakuSyousai::InnerFrameOff()
{
    site::gs().Drawing.Sheet.InnerFrame = 0;
    cmdWakuAri->setText(ui::qs(kOff));
    showMargins(false);
}

// Focus goes to the left margin just when the inner frame is on and that box is shown; for the
// custom entry showSheetSize has already focused the height.
void frmRD_WakuSyousai::Combo1_Click()
{
    if (showSheetSize(Combo1->currentText().toStdString(), txtYousiTate, txtYousiYoko) == SheetPick::Named &&
        site::gs().Drawing.Sheet.InnerFrame == 1)
        txtL->setFocus();
}

void frmRD_WakuSyousai::cmdWakuAri_Click()
{
    // The caption is the switch's state, so whatever sets InnerFrame must set this text too, as
    // InnerFrameOn and InnerFrameOff do.
    if (cmdWakuAri->text() == ui::qs(kOn)) {
        InnerFrameOff();
        Combo1->setFocus();
    } else {
        InnerFrameOn();
        txtL->setFocus();
    }
}

bool frmRD_WakuSyousai::DataKakutei()
{
    const auto box = [](const QLineEdit* b) { return b->text().toStdString(); };
    ys::PaperForm form{Combo1->currentText().toStdString(),
                       box(txtYousiTate),
                       box(txtYousiYoko),
                       site::gs().Drawing.Sheet.InnerFrame == 1,
                       box(txtL),
                       box(txtUe),
                       box(txtR),
                       box(txtSita)};
    // sheetFromForm fills this local, so an Overflow, for instance from a height of 40000, returns
    // with gs().Drawing.Sheet untouched.
    site::SheetSettings sheet;
    try {
        sheet = ys::sheetFromForm(form);
    } catch (const text::RuntimeError&) {
        // A size the 16-bit file values cannot hold is refused, not wrapped or clamped.
        ui::MsgBox("用紙の大きさと余白は -32768 ～ 32767 ㎜ の範囲で入力してください。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "入力エラー");
        return false;
    }
    const site::SheetSettings before = site::gs().Drawing.Sheet;
    // The sheet must be stored before SavePaperSettings, which takes no argument and writes
    // gs().Drawing.Sheet.
    site::gs().Drawing.Sheet = sheet;
    // The callback may be empty. It runs before the file is written, which is why the failure
    // branch calls it again with the old summary.
    if (confirmed_)
        confirmed_(ys::sheetSummary(sheet));
    try {
        ys::SavePaperSettings();
    } catch (const text::RuntimeError& e) {
        // A file that cannot be written (a full disk) leaves the sheet and its summary as
        // they were, so that no drawing is laid out on a sheet the site does not hold.
        site::gs().Drawing.Sheet = before;
        if (confirmed_)
            confirmed_(ys::sheetSummary(before));
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    return true;
}

void frmRD_WakuSyousai::cmdEND_Click()
{
    // The entry rules come first because the conversion takes just the leading number: 500mm would
    // pass as 500 if it got that far.
    if (!ui::entriesAccepted(this))
        return;
    // The window closes only after a successful save; otherwise the typed values stay for another
    // try.
    if (DataKakutei())
        unload();
}

}  // namespace zv::dxf::forms
