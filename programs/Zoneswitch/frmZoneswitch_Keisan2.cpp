/*
 * Builds the single-point window and drives it by focus changes. The constructor makes both sides
 * from one table and ties the events to the methods; Form_Load then fills the system lists and
 * empties the boxes. Choosing a system clears the coordinates, shows its origin and passes the
 * focus on, from Combo1 to Combo2 to txtX1. Enter moves between X and Y, and it is the loss of
 * focus by Y, not the key itself, that runs ConvertPoint. Leaving X clears the results, so X', Y'
 * are made anew once Y has been left.
 */
#include "frmZoneswitch_Keisan2.h"

#include "bas_Zoneswitch_keisan.h"
#include "calc/fun_Dbl_Format.h"
#include "geodesy/ZoneswitchDataBlock.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zoneswitch {

namespace {

// A text of spaces counts as empty too, so both an untouched box and one with stray spaces are
// caught.
bool blank(const QString& text) { return text::trimmed(text.toStdString()).empty(); }

// Entries are two columns wide, " 1" to "19". The list index is one less than the system number
// (index 8 is system 9), which is why systemOf reads the text and not the index.
void fillSystems(QComboBox* combo)
{
    for (int s = 1; s <= 19; ++s)
        combo->addItem(ui::qs(text::padLeft(std::to_string(s), 2)));
    // No entry is selected and the edit text is empty, so a list without a choice is found by
    // blank() in ConvertPoint.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// The system of a list box: the number its text begins with, rounded to a whole number.
int systemOf(const QComboBox* combo) { return text::CInt(text::Val(combo->currentText().toStdString())); }

// The origin follows from the system number alone: for system 9 it is latitude 36°, longitude
// 139°50'. Call it when the list holds a chosen system, as the two Click methods do.
void showOrigin(const QComboBox* combo, QLineEdit* b0, QLineEdit* l0)
{
    const auto origin = geodesy::zoneswitchOriginTexts(systemOf(combo));
    b0->setText(ui::qs(origin.B));
    l0->setText(ui::qs(origin.L));
}

}  // namespace

frmZoneswitch_Keisan2::frmZoneswitch_Keisan2(QWidget* parent) : ui::Form(parent)
{
    using namespace ui;
    setObjectName("frmZoneswitch_Keisan2");
    setCaption("座標系座標変換");
    setFont(japaneseFont(9));

    Label1 = makeLabel(this, "Label1", "世 界 測 地 系", {120, 45, 2600, 255});
    Label1->setFont(japaneseFont(9, false, true));
    // The colour is written blue-green-red, so 0xFF0000 is blue.
    setForeColor(Label1, 0xFF0000);

    // One row describes one half of the window. The widgets are given as addresses of the form's
    // pointer members, since the widgets do not exist yet: the loop below makes them and stores
    // them through these addresses. A row must keep the order of the fields, as it is filled by
    // position.
    struct Side {
        QGroupBox** frame;
        const char* frameName;
        const char* caption;
        int left;
        QComboBox** combo;
        const char* comboName;
        QLabel** bLabel;
        const char* bLabelName;
        QLineEdit** b0;
        const char* b0Name;
        QLabel** lLabel;
        const char* lLabelName;
        QLineEdit** l0;
        const char* l0Name;
        QLabel** title;
        const char* titleName;
        const char* titleText;
        QLabel** xLabel;
        const char* xLabelName;
        QLineEdit** x;
        const char* xName;
        QLabel** yLabel;
        const char* yLabelName;
        QLineEdit** y;
        const char* yName;
        const char* lineName;
    };
    // Both frames are 2760 wide. The left one ends at 120 + 2760 = 2880 and the right one starts
    // at 3300, which leaves a gap of 420 for the arrow label (2910 to 3270). Moving a frame means
    // moving the arrow as well.
    const Side sides[] = {
        {&Frame1, "Frame1", "元座標系", 120, &Combo1, "Combo1", &Label3, "Label3", &txtB1, "txtB1", &Label4, "Label4",
         &txtL1, "txtL1", &Label11, "Label11", "入力座標", &Label2, "Label2", &txtX1, "txtX1", &Label5, "Label5", &txtY1,
         "txtY1", "Line1"},
        {&Frame2, "Frame2", "変換座標系", 3300, &Combo2, "Combo2", &Label7, "Label7", &txtB2, "txtB2", &Label9, "Label9",
         &txtL2, "txtL2", &Label10, "Label10", "変換座標", &Label8, "Label8", &txtX2, "txtX2", &Label6, "Label6", &txtY2,
         "txtY2", "Line2"},
    };
    const QFont fixed = designFont("ＭＳ ゴシック", 9);
    for (const Side& s : sides) {
        // The frame becomes the parent of the widgets made after it, so their positions count from
        // the frame's corner and the same numbers serve both sides.
        QGroupBox* f = *s.frame = makeFrame(this, s.frameName, s.caption, {s.left, 360, 2760, 2280});
        *s.combo = makeCombo(f, s.comboName, {240, 240, 900, 330}, false);
        *s.bLabel = makeLabel(f, s.bLabelName, "B0：", {240, 660, 500, 255});
        *s.b0 = makeTextBox(f, s.b0Name, {780, 615, 1800, 315});
        *s.lLabel = makeLabel(f, s.lLabelName, "L0：", {240, 1005, 500, 255});
        *s.l0 = makeTextBox(f, s.l0Name, {780, 960, 1800, 315});
        auto* line = new QFrame(f);
        line->setObjectName(s.lineName);
        line->setFrameShape(QFrame::HLine);
        // This line is a plain QFrame made without one of the make functions, so its name and
        // place are set by hand.
        ui::placeTwips(line, {120, 1335, 2520, 30});
        line->setStyleSheet("color: white;");
        *s.title = makeLabel(f, s.titleName, s.titleText, {240, 1380, 1400, 255});
        *s.xLabel = makeLabel(f, s.xLabelName, "X =", {240, 1710, 500, 255});
        *s.x = makeTextBox(f, s.xName, {780, 1665, 1800, 315});
        *s.yLabel = makeLabel(f, s.yLabelName, "Y =", {240, 2010, 500, 255});
        *s.y = makeTextBox(f, s.yName, {780, 1965, 1800, 270});
        // Right alignment with a fixed-pitch font keeps the decimal points of X and Y under each
        // other when they have the same number of decimals.
        for (QLineEdit* box : {*s.x, *s.y}) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFont(fixed);
        }
        (*s.b0)->setFont(fixed);
        (*s.l0)->setFont(fixed);
    }
    // The converted coordinates are results, not entries.
    txtX2->setReadOnly(true);
    txtY2->setReadOnly(true);
    lblYazirusi = makeLabel(this, "lblYazirusi", "→", {2910, 1300, 360, 420});
    lblYazirusi->setFont(japaneseFont(14, false, true));
    lblKeisansyo = makeLabel(this, "lblKeisansyo", "計算書はありません。", {120, 2730, 3000, 255});
    setForeColor(lblKeisansyo, 0xFF0000);
    cmdEnd = makeButton(this, "cmdEnd", "終了", {4680, 2700, 1380, 360});

    // The signal activated comes from a choice by the user, not from setCurrentIndex, so filling
    // the lists in Form_Load does not run the Click methods.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo2_Click(); });
    for (QLineEdit* box : {txtX1, txtY1})
        onGotFocus(box, [box] { ui::selectAll(box); });
    ui::numberEntry(txtX1, "入力座標 X");
    ui::numberEntry(txtY1, "入力座標 Y");
    // A system typed into a list is converted in: "12,5" is no system, never its leading 12.
    ui::NumberKind system;
    system.decimals = 0;
    system.min = 0;
    system.max = 19;
    // The lists can be typed into, so the entry rule is set on the line edit inside the list box.
    ui::numberEntry(Combo1->lineEdit(), "元座標系", system);
    ui::numberEntry(Combo2->lineEdit(), "変換座標系", system);
    // Code 13 is Enter. Setting the key to 0 uses it up, and moving the focus then triggers the
    // LostFocus method of the box being left.
    onKeyPress(txtX1, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtY1->setFocus();
        }
    });
    // Enter in Y converts by way of the focus: txtX1 takes it, txtY1_LostFocus runs, and that
    // calls ConvertPoint.
    onKeyPress(txtY1, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtX1->setFocus();
        }
    });
    onLostFocus(txtX1, [this] { txtX1_LostFocus(); });
    onLostFocus(txtY1, [this] { txtY1_LostFocus(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmZoneswitch_Keisan2::Form_Load()
{
    Move(4500, 1100, 6225, 3580);
    ClearCoordinates();
    // The lists are emptied before they are filled, so loading the form again does not add the 19
    // systems a second time.
    Combo1->clear();
    Combo2->clear();
    fillSystems(Combo1);
    fillSystems(Combo2);
    // The origin boxes are for display: they are filled by showOrigin and take no entry.
    for (QLineEdit* box : {txtB1, txtL1, txtB2, txtL2})
        box->setEnabled(false);
}

// Empties entries and results together but leaves the chosen systems and their origins as they
// are.
void frmZoneswitch_Keisan2::ClearCoordinates()
{
    for (QLineEdit* box : {txtX1, txtY1, txtX2, txtY2})
        box->clear();
}

// Coordinates typed for the former source system mean another point in the new one, so they are
// dropped before the new origin shows.
void frmZoneswitch_Keisan2::Combo1_Click()
{
    ClearCoordinates();
    showOrigin(Combo1, txtB1, txtL1);
    Combo2->setFocus();
}

// A new target system makes the old results void; the typed X and Y go with them and entry starts
// again at X.
void frmZoneswitch_Keisan2::Combo2_Click()
{
    ClearCoordinates();
    showOrigin(Combo2, txtB2, txtL2);
    txtX1->setFocus();
}

void frmZoneswitch_Keisan2::txtX1_LostFocus()
{
    // A refused entry stays as typed, with its message, and nothing is converted.
    if (!ui::entryAccepted(txtX1))
        return;
    if (blank(txtX1->text()))
        txtX1->setText("0");
    // The results shown belong to the X from before, so they are cleared here; new ones come when
    // Y is left.
    txtX2->clear();
    txtY2->clear();
}

void frmZoneswitch_Keisan2::txtY1_LostFocus()
{
    // A refused entry stays as typed, with its message, and nothing is converted.
    if (!ui::entryAccepted(txtY1))
        return;
    // An empty Y becomes a visible 0, so the user sees the value that is converted.
    if (blank(txtY1->text()))
        txtY1->setText("0");
    ConvertPoint();
}

// Checks the entries, then the two systems, then converts and shows the result. The order matters:
// the systems are read as numbers only after refused and empty texts have been turned away.
void frmZoneswitch_Keisan2::ConvertPoint()
{
    // The whole form is asked, not just Y, since a refused X or system would spoil the result as
    // well. Clearing X' and Y' keeps an earlier result from standing beside an entry it was not
    // made from.
    if (!ui::entriesAccepted(this)) {
        txtX2->clear();
        txtY2->clear();
        return;
    }
    // Without a source system the typed X and Y have no meaning, so they are cleared too and the
    // focus goes to the list that lacks its choice.
    if (blank(Combo1->currentText())) {
        ui::MsgBox("元座標系を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        ClearCoordinates();
        Combo1->setFocus();
        return;
    }
    if (blank(Combo2->currentText())) {
        ui::MsgBox("変換座標系を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "入力データ");
        ClearCoordinates();
        Combo2->setFocus();
        return;
    }
    try {
        const int source = systemOf(Combo1);
        const int target = systemOf(Combo2);
        const double X = text::Val(txtX1->text().toStdString());
        const double Y = text::Val(txtY1->text().toStdString());
        const auto p = bas_Zoneswitch_keisan::ConvertPoint(source, target, X, Y);
        // The unit can be part of the text because the result boxes are read-only and are not read
        // back as numbers.
        txtX2->setText(ui::qs(calc::fun_Dbl_Format::Dbl_Format(p.X, 12, 3) + " m"));
        txtY2->setText(ui::qs(calc::fun_Dbl_Format::Dbl_Format(p.Y, 12, 3) + " m"));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // After a successful conversion the focus ends on X, whatever took it from Y, ready for the
    // next point.
    txtX1->setFocus();
}

void frmZoneswitch_Keisan2::cmdEnd_Click() { unload(); }

}  // namespace zv::zoneswitch
