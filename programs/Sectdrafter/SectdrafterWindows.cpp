/*
 * Lets the user edit the drawing settings in three detail dialogs: the section layout, the station
 * label with its datum stubs, and the text heights. All three work on the one settings object of
 * bas_Sectdrafter. Form_Load copies the settings into the boxes, and DataKakutei takes the boxes
 * back and saves them through takeAndSave. It makes a copy of the settings first, which is put
 * back when the file cannot be written.
 */
#include "SectdrafterWindows.h"

#include "bas_Sectdrafter.h"
#include "calc/fun_Dbl_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::sectdrafter {

namespace {

namespace set = bas_Sectdrafter;

// A box with its unit "㎜" after it.
QLineEdit* lengthBox(QWidget* form, const char* name, const char* label, int left, int top)
{
    // The parts are placed from the left edge of the row: with left at 120 the box runs from 1440
    // to 2340 and its unit starts at 2400. The label and unit sit 45 lower than the box to line up
    // with its text.
    ui::makeLabel(form, std::string(name) + "Label", label, {left, top + 45, 1300, 255});
    auto* box = ui::makeTextBox(form, name, {left + 1320, top, 900, 315});
    ui::makeLabel(form, std::string(name) + "Unit", "㎜", {left + 2280, top + 45, 300, 255});
    return box;
}

std::string plain(int16_t v) { return std::to_string(v); }
std::string oneDecimal(double v) { return text::trimmed(calc::fun_Dbl_Format::Dbl_Format(v, 3, 1)); }

// A count of 0 or less in a box becomes 1.
void atLeastOne(QLineEdit* box)
{
    // Val reads an empty box as 0, so a box left blank becomes 1 as well.
    if (text::Val(box->text().toStdString()) <= 0)
        box->setText("1");
}

}  // namespace

namespace {

// A setting kept as a 16-bit whole number (a typed fraction is rounded).
ui::NumberKind sixteenBits()
{
    // The limits are those of the int16_t that boxInteger returns, so a value such as 40000 is out
    // of range for the entry rule.
    ui::NumberKind k;
    k.min = -32768;
    k.max = 32767;
    return k;
}

}  // namespace

// Goes through Val and then CInt, so a typed 2.7 is taken as 3. Only boxes given the sixteenBits()
// rule are read this way; the text heights keep their fractions.
int16_t boxInteger(const QLineEdit* box) { return text::CInt(text::Val(box->text().toStdString())); }

// ---- section layout ----

frmRoadsectionmenSyousai::frmRoadsectionmenSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRoadsectionmenSyousai", "断面配置 詳細設定", std::move(confirmed), parent)
{
    auto* frame = ui::makeFrame(this, "Frame1", "断面配置", {120, 60, 2400, 2100});
    // Both options are made inside the same frame, so checking one clears the other.
    Option1 = ui::makeOption(frame, "Option1", "路線方式", {120, 300, 1800, 300});
    Option2 = ui::makeOption(frame, "Option2", "河川方式", {120, 660, 1800, 300});
    ui::makeLabel(frame, "Label1", "縦本数", {120, 1140, 900, 255});
    txtDanGyou = ui::makeTextBox(frame, "txtDanGyou", {1080, 1095, 900, 315});
    ui::makeLabel(frame, "Label2", "列数", {120, 1560, 900, 255});
    txtDanRetu = ui::makeTextBox(frame, "txtDanRetu", {1080, 1515, 900, 315});

    // The sheet with its inner frame and two columns of sections.
    auto* sheet = corridor::forms::sketchBox(this, {2700, 180, 2280, 1980});
    auto* inner = new QFrame(sheet);
    inner->setObjectName("Shape1");
    inner->setFrameShape(QFrame::Box);
    ui::placeTwips(inner, {120, 120, 2040, 1740});
    // Road order: up the first column, across to the foot of the second, up it, arrowhead at its top.
    LineRD[0] = corridor::forms::sketchLine(sheet, "LineRD(0)", {660, 300, 30, 1380}, true, ui::vbRed);
    // The first column runs from 300 to 1680, and this 30-high line at 1650 ends level with its
    // foot. It spans 660 to 1560, where the second column stands.
    LineRD[1] = corridor::forms::sketchLine(sheet, "LineRD(1)", {660, 1650, 900, 30}, false, ui::vbRed);
    LineRD[2] = corridor::forms::sketchLine(sheet, "LineRD(2)", {1560, 300, 30, 1380}, true, ui::vbRed);
    // The arrowhead is two short strokes, 1440 to 1590 and 1560 to 1710, which overlap on the
    // second column.
    LineRD[3] = corridor::forms::sketchLine(sheet, "LineRD(3)", {1440, 300, 150, 30}, false, ui::vbRed);
    LineRD[4] = corridor::forms::sketchLine(sheet, "LineRD(4)", {1560, 300, 150, 30}, false, ui::vbRed);
    // River order: down the first column, across to the top of the second, down it, arrowhead at its foot.
    LineKA[0] = corridor::forms::sketchLine(sheet, "LineKA(0)", {660, 300, 30, 1380}, true, ui::vbBlue);
    // The blue columns lie exactly on the red ones, and only the crossing and the arrowhead change
    // ends. The two sets must therefore never be shown together, which ShowRoadArrows and
    // ShowRiverArrows see to.
    LineKA[1] = corridor::forms::sketchLine(sheet, "LineKA(1)", {660, 300, 900, 30}, false, ui::vbBlue);
    LineKA[2] = corridor::forms::sketchLine(sheet, "LineKA(2)", {1560, 300, 30, 1380}, true, ui::vbBlue);
    LineKA[3] = corridor::forms::sketchLine(sheet, "LineKA(3)", {1440, 1650, 150, 30}, false, ui::vbBlue);
    LineKA[4] = corridor::forms::sketchLine(sheet, "LineKA(4)", {1560, 1650, 150, 30}, false, ui::vbBlue);

    makeOk({3180, 2280, 1800, 390});
    enterChain({txtDanGyou, txtDanRetu});
    ui::numberEntry(txtDanGyou, "縦本数", sixteenBits());
    ui::numberEntry(txtDanRetu, "列数", sixteenBits());
    ui::onLostFocus(txtDanRetu, [this] { txtDanRetu_LostFocus(); });
    ui::onLostFocus(txtDanGyou, [this] { txtDanGyou_LostFocus(); });
    // The clicked signal comes from the user's click and not from setChecked, which is why
    // Form_Load has to show the matching arrows itself.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
}

void frmRoadsectionmenSyousai::Form_Load()
{
    Move(1000, 1100, 5260, 3130);
    const auto& s = set::settings();
    // Any name other than the road layout's counts as the river layout, and DataKakutei then
    // stores it under the river layout's own name. The name is trimmed first, so padding around it
    // does not matter.
    if (text::trimmed(s.LayoutName) != set::RoadLayout) {
        Option2->setChecked(true);
        ShowRiverArrows();
    } else {
        Option1->setChecked(true);
        ShowRoadArrows();
    }
    txtDanGyou->setText(ui::qs(plain(s.SectionRows)));
    txtDanRetu->setText(ui::qs(plain(s.SectionColumns)));
}

// Shows one set and hides the other in the same pass, so the result does not depend on what was
// shown before. The 5 is the number of lines in each set and must follow both arrays.
void frmRoadsectionmenSyousai::ShowRoadArrows()
{
    for (int i = 0; i < 5; ++i) {
        LineRD[i]->show();
        LineKA[i]->hide();
    }
}

void frmRoadsectionmenSyousai::ShowRiverArrows()
{
    for (int i = 0; i < 5; ++i) {
        LineRD[i]->hide();
        LineKA[i]->show();
    }
}

// A click changes the sketch only. The layout name reaches the settings when DataKakutei reads
// Option1.
void frmRoadsectionmenSyousai::Option1_Click() { ShowRoadArrows(); }
void frmRoadsectionmenSyousai::Option2_Click() { ShowRiverArrows(); }
void frmRoadsectionmenSyousai::txtDanRetu_LostFocus() { atLeastOne(txtDanRetu); }
// A sheet without rows could not be drawn: the row count keeps the column count's rule.
void frmRoadsectionmenSyousai::txtDanGyou_LostFocus() { atLeastOne(txtDanGyou); }

bool frmRoadsectionmenSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    // takeAndSave is given three steps: take the boxes, save the settings, and put the old
    // settings back. The last holds its own copy of the whole settings object, so a restore covers
    // every field and not just the three set here.
    return takeAndSave(
        [&] {
            // Both counts are read before anything is changed: a refused value changes nothing.
            atLeastOne(txtDanGyou);
            // The lost-focus handlers apply the same rule, but it is repeated here so that a 0
            // still standing in a box becomes 1 before it is read, even if the box never lost the
            // focus.
            atLeastOne(txtDanRetu);
            const int16_t rows = boxInteger(txtDanGyou);
            const int16_t columns = boxInteger(txtDanRetu);
            auto& s = set::settings();
            s.LayoutName = Option1->isChecked() ? set::RoadLayout : set::RiverLayout;
            s.SectionRows = rows;
            s.SectionColumns = columns;
        },
        set::SaveLayoutSettings, [before] { set::settings() = before; });
}

// ---- station label and datum stubs ----

frmRD_OuSokutenSyousai::frmRD_OuSokutenSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRD_OuSokutenSyousai", "測点位置 詳細設定", std::move(confirmed), parent)
{
    // The sketch: ground line, dashed centre line, the labels above and the two stubs.
    auto* sketch = corridor::forms::sketchBox(this, {120, 120, 4860, 1500});
    ui::makeLabel(sketch, "Label1", "測　点", {2040, 60, 900, 255});
    ui::makeLabel(sketch, "Label2", "TH=", {2460, 330, 600, 200});
    ui::makeLabel(sketch, "Label3", "GH=", {2460, 530, 600, 200});
    ui::makeLabel(sketch, "Label4", "FH=", {2460, 730, 600, 200});
    auto* centre = corridor::forms::sketchLine(sketch, "LineCL", {2400, 60, 30, 1380}, true, ui::vbBlack);
    centre->setFrameShadow(QFrame::Plain);
    corridor::forms::sketchLine(sketch, "LineGL", {600, 1140, 3660, 30}, false, ui::RGB(128, 64, 0));
    // The two datum stubs are level and of equal length, 240 to 840 and 4020 to 4620. Each reaches
    // 360 beyond its end of the ground line, which runs from 600 to 4260.
    corridor::forms::sketchLine(sketch, "LineDL(0)", {240, 1320, 600, 30}, false, ui::vbBlack);
    corridor::forms::sketchLine(sketch, "LineDL(1)", {4020, 1320, 600, 30}, false, ui::vbBlack);
    ui::makeLabel(sketch, "Label5", "DL=", {240, 1080, 600, 200});

    txtSTA_Iti = lengthBox(this, "txtSTA_Iti", "測点 高さ", 120, 1740);
    txtDL_Iti = lengthBox(this, "txtDL_Iti", "DL 離れ", 120, 2160);
    txtDL_Hen = lengthBox(this, "txtDL_Hen", "DL 長さ", 120, 2580);
    Check1 = ui::makeCheck(this, "Check1", "TH= ：有り", {3000, 1785, 1800, 300});
    makeOk({3120, 2940, 1800, 390});
    enterChain({txtSTA_Iti, txtDL_Iti, txtDL_Hen});
    ui::numberEntry(txtSTA_Iti, "測点 高さ", sixteenBits());
    ui::numberEntry(txtDL_Iti, "DL 離れ", sixteenBits());
    ui::numberEntry(txtDL_Hen, "DL 長さ", sixteenBits());
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
}

void frmRD_OuSokutenSyousai::Form_Load()
{
    Move(1000, 1100, 5200, 3840);
    const auto& s = set::settings();
    txtSTA_Iti->setText(ui::qs(plain(s.StationLabelOffset)));
    txtDL_Iti->setText(ui::qs(plain(s.DatumOffset)));
    txtDL_Hen->setText(ui::qs(plain(s.DatumLength)));
    // Only the value 1 ticks the box. setChecked sends no clicked signal, so loading the form does
    // not write the setting back.
    Check1->setChecked(s.PileHeadLabel == 1);
}

// The tick goes into the settings in memory at once, without waiting for the OK button.
// DataKakutei therefore does not read it, and the copy made there already holds the new value, so
// a failed save does not undo the tick.
void frmRD_OuSokutenSyousai::Check1_Click() { set::settings().PileHeadLabel = Check1->isChecked() ? 1 : 0; }

bool frmRD_OuSokutenSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    return takeAndSave(
        [&] {
            // All three boxes are converted before the first setting changes, so a value that CInt
            // refuses leaves the settings whole. Unlike the row and column counts, 0 and negative
            // values are taken as typed.
            const int16_t label = boxInteger(txtSTA_Iti);
            const int16_t offset = boxInteger(txtDL_Iti);
            const int16_t length = boxInteger(txtDL_Hen);
            auto& s = set::settings();
            s.StationLabelOffset = label;
            s.DatumOffset = offset;
            s.DatumLength = length;
        },
        set::SaveStationSettings, [before] { set::settings() = before; });
}

// ---- text heights ----

frmRD_OuMozitakaSyousai::frmRD_OuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRD_OuMozitakaSyousai", "文字高 詳細設定", std::move(confirmed), parent)
{
    auto* sketch = corridor::forms::sketchBox(this, {120, 120, 4860, 1500});
    // The same centre line, ground line and datum stubs as in the station dialog, at the same
    // coordinates. A change to one sketch has to be made in the other too if they are to stay
    // alike.
    corridor::forms::sketchLine(sketch, "LineCL", {2400, 60, 30, 1380}, true, ui::vbBlack);
    corridor::forms::sketchLine(sketch, "LineGL", {600, 1140, 3660, 30}, false, ui::RGB(128, 64, 0));
    corridor::forms::sketchLine(sketch, "LineDL(0)", {240, 1320, 600, 30}, false, ui::vbBlack);
    corridor::forms::sketchLine(sketch, "LineDL(1)", {4020, 1320, 600, 30}, false, ui::vbBlack);

    txtSTA_Mozi = lengthBox(this, "txtSTA_Mozi", "測　点", 120, 1740);
    txtGH_Mozi = lengthBox(this, "txtGH_Mozi", "TH= GH= FH=", 120, 2160);
    txtDL_Mozi = lengthBox(this, "txtDL_Mozi", "DL=", 120, 2580);
    makeOk({3120, 2580, 1800, 390});
    enterChain({txtSTA_Mozi, txtGH_Mozi, txtDL_Mozi});
    // The heights are kept as fractions, so these boxes use the default number rule and not the
    // 16-bit one.
    ui::numberEntry(txtSTA_Mozi, "測点の文字高");
    ui::numberEntry(txtGH_Mozi, "TH= GH= FH= の文字高");
    ui::numberEntry(txtDL_Mozi, "DL= の文字高");
}

void frmRD_OuMozitakaSyousai::Form_Load()
{
    Move(1000, 1100, 5200, 3490);
    const auto& s = set::settings();
    // DataKakutei reads the box text back, so a confirmed height is the number as shown here and
    // not the stored value behind it.
    txtSTA_Mozi->setText(ui::qs(oneDecimal(s.StationTextHeight)));
    txtGH_Mozi->setText(ui::qs(oneDecimal(s.GroundTextHeight)));
    txtDL_Mozi->setText(ui::qs(oneDecimal(s.DatumTextHeight)));
}

bool frmRD_OuMozitakaSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    return takeAndSave(
        [&] {
            // The heights are stored straight from Val, with no rounding to whole numbers and no
            // lower limit applied here.
            auto& s = set::settings();
            s.StationTextHeight = text::Val(txtSTA_Mozi->text().toStdString());
            s.GroundTextHeight = text::Val(txtGH_Mozi->text().toStdString());
            s.DatumTextHeight = text::Val(txtDL_Mozi->text().toStdString());
        },
        set::SaveTextHeightSettings, [before] { set::settings() = before; });
}

}  // namespace zv::sectdrafter
