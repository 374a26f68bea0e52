/*
 * Builds the detail windows of the river cross-section drawing: dimension lines, dimension frame,
 * section layout and text heights. The constructors lay out the controls and attach the entry
 * rules, and Form_Load prepares a window from the settings object shared by all of them.
 * DataKakutei reads the number boxes into locals first, so a refused number changes no setting. It
 * then fills the settings and saves them, and puts the earlier copy back if saving fails. The
 * confirmed callback runs only after a successful save.
 */
#include "RivdrafterWindows.h"

#include "bas_Rivdrafter.h"
#include "control/forms/DrawingDetailFields.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::rivdrafter {

namespace {

namespace set = bas_Rivdrafter;
namespace fields = control::forms::detail_fields;

// A centred number box with its label before it and its unit after it.
QLineEdit* numberBox(QWidget* parent, const char* name, const char* label, const char* unit, int left, int top,
                     int labelWidth = 1200)
{
    // Positions follow from left and labelWidth: with 1680 and 600 the box covers 2340 to 3120 and
    // the unit starts at 3180, a gap of 60 on both sides of the box. The labels sit 45 lower than
    // the box so that their text is level with its content. The label and unit names derive from
    // the box name, which keeps them unique within a window.
    ui::makeLabel(parent, std::string(name) + "Label", label, {left, top + 45, labelWidth, 255});
    auto* box = ui::makeTextBox(parent, name, {left + labelWidth + 60, top, 780, 315});
    box->setAlignment(Qt::AlignCenter);
    ui::makeLabel(parent, std::string(name) + "Unit", unit, {left + labelWidth + 900, top + 45, 300, 255});
    return box;
}

std::string general(double v) { return text::plainNumber(v); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The box's number, or its refusal.
bool wholeOf(QLineEdit* box, int16_t& value)
{
    // The fields:: qualifier is needed; the plain name would call this function again without end.
    // On false the user has already been told which box is at fault, so callers just return.
    if (fields::wholeOf(box, value))
        return true;
    fields::refuse(fields::OutOfRange, box);
    return false;
}
bool numberOf(QLineEdit* box, double& value)
{
    // The same contract as wholeOf, for settings that may have decimals.
    if (fields::numberOf(box, value))
        return true;
    fields::refuse(fields::OutOfRange, box);
    return false;
}

}  // namespace

// ---- dimension lines ----

frmK_OuSunSenSyousai::frmK_OuSunSenSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmK_OuSunSenSyousai", "寸法線 詳細設定", std::move(confirmed), parent)
{
    // Radio buttons with the same parent exclude each other. The separate frames are what let one
    // side be chosen for the V ticks, one for the H ticks and one grid pitch, independently of
    // each other.
    auto* v = ui::makeFrame(this, "Frame1", "寸法線の向き", {120, 60, 1440, 1020});
    Option4 = ui::makeOption(v, "Option4", "外側", {120, 300, 1100, 300});
    Option5 = ui::makeOption(v, "Option5", "内側", {120, 630, 1100, 300});
    txtSunYoko1 = numberBox(this, "txtSunYoko1", "V短", "㎜", 1680, 240, 600);
    txtSunYoko2 = numberBox(this, "txtSunYoko2", "V長", "㎜", 1680, 660, 600);
    auto* h = ui::makeFrame(this, "Frame2", "寸法線の向き", {120, 1200, 1440, 1020});
    Option6 = ui::makeOption(h, "Option6", "上側", {120, 300, 1100, 300});
    Option7 = ui::makeOption(h, "Option7", "下側", {120, 630, 1100, 300});
    txtSunTate1 = numberBox(this, "txtSunTate1", "H短", "㎜", 1680, 1380, 600);
    txtSunTate2 = numberBox(this, "txtSunTate2", "H長", "㎜", 1680, 1800, 600);
    // Only the first pair spells out its type: the element type of the list is deduced from it,
    // and the bare braces after it convert to that type.
    for (const auto& [box, field] : {std::pair<QLineEdit*, const char*>{txtSunYoko1, "V短"}, {txtSunYoko2, "V長"},
                                     {txtSunTate1, "H短"}, {txtSunTate2, "H長"}})
        fields::lengthEntry(box, field);
    auto* p = ui::makeFrame(this, "Frame3", "距離方眼ピッチ", {3720, 60, 1800, 2160});
    Option1 = ui::makeOption(p, "Option1", "１m", {240, 330, 1400, 300});
    Option2 = ui::makeOption(p, "Option2", "２m", {240, 750, 1400, 300});
    Option10 = ui::makeOption(p, "Option10", "１０m", {240, 1170, 1400, 300});
    Option50 = ui::makeOption(p, "Option50", "５０m", {240, 1590, 1400, 300});
    // The sketch: a frame side with a short and a long tick and the base with its ticks.
    auto* pic = corridor::forms::sketchBox(this, {120, 2340, 3480, 900});
    corridor::forms::sketchLine(pic, "LineV", {240, 60, 30, 720}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineB", {240, 750, 3000, 30}, false, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineVS", {255, 240, 150, 30}, false, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineVL", {255, 480, 300, 30}, false, ui::vbBlue);
    // The H ticks stand on the base line at 750, so top plus height must give 750: 600 + 150 for
    // the short one, 450 + 300 for the long one. The V ticks start at the frame side in the same
    // way and differ in width.
    corridor::forms::sketchLine(pic, "LineHS", {1440, 600, 30, 150}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineHL", {2640, 450, 30, 300}, true, ui::vbBlue);
    ui::makeLabel(pic, "LabelV", "V短 / V長", {660, 300, 1000, 255});
    ui::makeLabel(pic, "LabelH", "H短 / H長", {1560, 300, 1000, 255});
    makeOk({3720, 2820, 1800, 420});
    enterChain({txtSunYoko1, txtSunYoko2, txtSunTate1, txtSunTate2});
}

void frmK_OuSunSenSyousai::Form_Load()
{
    Move(1000, 1100, 5800, 3870);
    // The side texts are trimmed before they are compared, so padding does not matter. A side
    // other than Outside selects 内側, and one other than Above selects 下側.
    const auto& s = set::settings();
    (text::trimmed(s.VTickSide) == set::Outside ? Option4 : Option5)->setChecked(true);
    txtSunYoko1->setText(qs(general(s.VTickShort)));
    txtSunYoko2->setText(qs(general(s.VTickLong)));
    txtSunTate1->setText(qs(general(s.HTickShort)));
    txtSunTate2->setText(qs(general(s.HTickLong)));
    (text::trimmed(s.HTickSide) == set::Above ? Option6 : Option7)->setChecked(true);
    // A stored pitch that is none of the four, such as 5, selects no option here; DataKakutei then
    // finds none checked and leaves the stored value alone.
    for (auto [option, pitch] : {std::pair{Option1, 1}, std::pair{Option2, 2}, std::pair{Option10, 10},
                                 std::pair{Option50, 50}})
        if (s.GridPitch == pitch)
            option->setChecked(true);
}

bool frmK_OuSunSenSyousai::DataKakutei()
{
    // All four numbers are read before the settings are touched. The || chain stops at the first
    // bad box, so one refusal is shown at a time.
    double vs = 0, vl = 0, hs = 0, hl = 0;
    if (!numberOf(txtSunYoko1, vs) || !numberOf(txtSunYoko2, vl) || !numberOf(txtSunTate1, hs) ||
        !numberOf(txtSunTate2, hl))
        return false;
    auto& s = set::settings();
    // A full copy, not a reference: it has to keep the old values while s is being changed.
    const set::Settings before = s;
    s.VTickSide = Option4->isChecked() ? set::Outside : set::Inside;
    s.VTickShort = vs;
    s.VTickLong = vl;
    s.HTickShort = hs;
    s.HTickLong = hl;
    s.HTickSide = Option6->isChecked() ? set::Above : set::Below;
    // The pairs must match those in Form_Load, or a pitch would be saved that the window cannot
    // show again.
    for (auto [option, pitch] : {std::pair{Option1, 1}, std::pair{Option2, 2}, std::pair{Option10, 10},
                                 std::pair{Option50, 50}})
        if (option->isChecked())
            s.GridPitch = static_cast<int16_t>(pitch);
    // On failure the old settings return, so the drawing does not go on with values that were
    // never stored. The false result tells the caller that nothing was confirmed.
    if (!fields::saved(set::SaveDimLineSettings)) {
        s = before;
        return false;
    }
    // Called last, when the new values are both in the settings and saved, so whoever is notified
    // can read them from there.
    confirmed();
    return true;
}

// ---- dimension frame and view side ----

frmK_OuSunWakuSyousai::frmK_OuSunWakuSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmK_OuSunWakuSyousai", "寸法枠配置 詳細設定", std::move(confirmed), parent)
{
    auto* f = ui::makeFrame(this, "Frame1", "寸法枠配置", {120, 60, 3000, 3000});
    Option1 = ui::makeOption(f, "Option1", "上流から下流を見た図", {120, 300, 2700, 300});
    Option2 = ui::makeOption(f, "Option2", "下流から上流を見た図", {120, 630, 2700, 300});
    Check1 = ui::makeCheck(f, "Check1", "寸法枠有り", {120, 1020, 2700, 300});
    txtSunTitle = numberBox(f, "txtSunTitle", "ﾀｲﾄﾙ", "㎜", 120, 1440);
    txtSunSoku = numberBox(f, "txtSunSoku", "測点", "㎜", 120, 1860);
    txtSunSita = numberBox(f, "txtSunSita", "寸法線", "㎜", 120, 2280);
    // These three go into 16-bit whole-number settings, hence the whole-number entry rule instead
    // of the length rule used for the tick lengths.
    fields::wholeEntry(txtSunTitle, "ﾀｲﾄﾙ");
    fields::wholeEntry(txtSunSoku, "測点");
    fields::wholeEntry(txtSunSita, "寸法線");
    // The sketch: the section in its open frame, the bank names and the end distances.
    auto* pic = corridor::forms::sketchBox(this, {3240, 120, 2880, 2040});
    ui::makeLabel(pic, "LabelTitle", "ﾀｲﾄﾙ", {1140, 120, 700, 255});
    ui::makeLabel(pic, "LabelSoku", "測点", {1200, 480, 600, 255});
    corridor::forms::sketchLine(pic, "LineL", {300, 840, 30, 780}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineR", {2550, 840, 30, 780}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineB", {300, 1605, 2280, 30}, false, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineG", {420, 1260, 2040, 30}, false, ui::RGB(128, 64, 0));
    // These four labels are kept as members because their texts change with the view side; the
    // other parts of the sketch stay as they are.
    lblLP = ui::makeLabel(pic, "lblLP", "左岸", {360, 900, 600, 255});
    lblRP = ui::makeLabel(pic, "lblRP", "右岸", {1920, 900, 600, 255});
    lblL = ui::makeLabel(pic, "lblL", "0", {240, 1680, 400, 255});
    lblR = ui::makeLabel(pic, "lblR", "50", {2400, 1680, 400, 255});
    makeOk({4320, 2640, 1800, 420});
    enterChain({txtSunTitle, txtSunSoku, txtSunSita});
    // clicked is emitted for the user's click but not for setChecked, so a selection made in code
    // does not run these handlers.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
}

void frmK_OuSunWakuSyousai::Form_Load()
{
    Move(1000, 1100, 6360, 3750);
    if (text::trimmed(set::settings().ViewSide) == set::Downstream)
        ShowUpstreamLabels();
    else
        ShowDownstreamLabels();
}

void frmK_OuSunWakuSyousai::ShowUpstreamLabels()
{
    // Looking downstream, the left bank is on the left of the picture, and the distance starts
    // there with 0. The 50 is only a sample for the far end.
    lblLP->setText("左岸");
    lblRP->setText("右岸");
    lblL->setText("0");
    lblR->setText("50");
}

void frmK_OuSunWakuSyousai::ShowDownstreamLabels()
{
    // From the other side the names and the distances swap together, so 0 stays beside 左岸 in both
    // views.
    lblLP->setText("右岸");
    lblRP->setText("左岸");
    lblL->setText("50");
    lblR->setText("0");
}

// Choosing a view changes the sketch only; ViewSide is set when the window is confirmed.
void frmK_OuSunWakuSyousai::Option1_Click() { ShowUpstreamLabels(); }
void frmK_OuSunWakuSyousai::Option2_Click() { ShowDownstreamLabels(); }
void frmK_OuSunWakuSyousai::Check1_Click() { set::settings().FrameOn = Check1->isChecked() ? 1 : 0; }

bool frmK_OuSunWakuSyousai::DataKakutei()
{
    // The locals have the 16-bit type of the settings, so a number too large for it has to be
    // turned away while the box is read, not cut off on assignment.
    int16_t title = 0, station = 0, base = 0;
    if (!wholeOf(txtSunTitle, title) || !wholeOf(txtSunSoku, station) || !wholeOf(txtSunSita, base))
        return false;
    auto& s = set::settings();
    const set::Settings before = s;
    s.ViewSide = Option1->isChecked() ? set::Downstream : set::Upstream;
    s.TitleOffset = title;
    s.StationOffset = station;
    s.FrameOffset = base;
    if (!fields::saved(set::SaveFrameSettings)) {
        // Assigning the whole copy back covers every field set above, and also a field added to
        // that list later.
        s = before;
        return false;
    }
    confirmed();
    return true;
}

// ---- section layout ----

frmRivsectionmenSyousai::frmRivsectionmenSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRivsectionmenSyousai", "断面配置 詳細設定", std::move(confirmed), parent)
{
    auto* f = ui::makeFrame(this, "Frame1", "断面配置", {120, 60, 2880, 2100});
    txtDanUe = numberBox(f, "txtDanUe", "上", "m", 120, 300, 900);
    txtDanSita = numberBox(f, "txtDanSita", "下", "m", 120, 720, 900);
    txtDanYoko = numberBox(f, "txtDanYoko", "横", "m", 120, 1140, 900);
    txtTonbo = numberBox(f, "txtTonbo", "ﾄﾝﾎﾞ幅", "㎜", 120, 1560, 900);
    // The three ranges are whole metres; the ﾄﾝﾎﾞ width is a length in millimetres and may have
    // decimals, so it gets the other entry rule and numberOf in DataKakutei.
    fields::wholeEntry(txtDanUe, "上");
    fields::wholeEntry(txtDanSita, "下");
    fields::wholeEntry(txtDanYoko, "横");
    fields::lengthEntry(txtTonbo, "ﾄﾝﾎﾞ幅");
    // The sketch: the ground line with the room kept above, below and to each side.
    auto* pic = corridor::forms::sketchBox(this, {3120, 120, 2880, 2040});
    corridor::forms::sketchLine(pic, "LineL", {300, 120, 30, 1740}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineR", {2550, 120, 30, 1740}, true, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineB", {300, 1845, 2280, 30}, false, ui::vbBlue);
    corridor::forms::sketchLine(pic, "LineG", {720, 900, 1440, 30}, false, ui::RGB(128, 64, 0));
    ui::makeLabel(pic, "LabelUe", "上", {1350, 300, 300, 255});
    ui::makeLabel(pic, "LabelSita", "下", {1350, 1380, 300, 255});
    // One 横 value serves both sides, so the sketch shows the label twice: the ground line leaves
    // 390 free between itself and the side line at either end.
    ui::makeLabel(pic, "LabelYokoL", "横", {420, 780, 300, 255});
    ui::makeLabel(pic, "LabelYokoR", "横", {2220, 780, 300, 255});
    makeOk({4200, 2640, 1800, 420});
    enterChain({txtDanUe, txtDanSita, txtDanYoko, txtTonbo});
}

void frmRivsectionmenSyousai::Form_Load()
{
    Move(1000, 1100, 6220, 3750);
    const auto& s = set::settings();
    // std::to_string suits the whole numbers only. For a double it would print six decimals, 2.5
    // as "2.500000", so the width goes through general().
    txtDanUe->setText(qs(std::to_string(s.RangeAbove)));
    txtDanSita->setText(qs(std::to_string(s.RangeBelow)));
    txtDanYoko->setText(qs(std::to_string(s.RangeSide)));
    txtTonbo->setText(qs(general(s.TonboWidth)));
}

bool frmRivsectionmenSyousai::DataKakutei()
{
    int16_t above = 0, below = 0, side = 0;
    double tonbo = 0;
    // The boxes are checked from top to bottom, so the first refusal concerns the uppermost bad
    // entry. The width comes last and is the only one read as a double.
    if (!wholeOf(txtDanUe, above) || !wholeOf(txtDanSita, below) || !wholeOf(txtDanYoko, side) ||
        !numberOf(txtTonbo, tonbo))
        return false;
    auto& s = set::settings();
    // Taken after the last box has been accepted and before the first assignment, which makes it
    // the exact state to return to if saving fails.
    const set::Settings before = s;
    s.RangeAbove = above;
    s.RangeBelow = below;
    s.RangeSide = side;
    s.TonboWidth = tonbo;
    if (!fields::saved(set::SaveLayoutSettings)) {
        s = before;
        return false;
    }
    confirmed();
    return true;
}

// ---- text heights ----

frmK_OuMozitakaSyousai::frmK_OuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmK_OuMozitakaSyousai", "文字高 詳細設定", std::move(confirmed), parent)
{
    txtMoziTitle = numberBox(this, "txtMoziTitle", "図面タイトル ：", "㎜", 120, 120, 1500);
    txtMoziVH = numberBox(this, "txtMoziVH", "縮　尺 ：", "㎜", 120, 540, 1500);
    txtMoziSoku = numberBox(this, "txtMoziSoku", "測点名 ：", "㎜", 120, 960, 1500);
    txtMoziDay = numberBox(this, "txtMoziDay", "観測日 ：", "㎜", 120, 1380, 1500);
    txtMoziLR = numberBox(this, "txtMoziLR", "距離標 ：", "㎜", 120, 1800, 1500);
    txtMoziSun = numberBox(this, "txtMoziSun", "寸法値 ：", "㎜", 120, 2220, 1500);
    // The three options are direct children of the window and so form one group. They stand where
    // a label would be, because a single height box serves all three kinds of water level.
    Option1 = ui::makeOption(this, "Option1", "P.H.W.L ：", {3240, 165, 1500, 300});
    Option2 = ui::makeOption(this, "Option2", "  H.W.L ：", {3240, 525, 1500, 300});
    Option3 = ui::makeOption(this, "Option3", "  　  EL ：", {3240, 885, 1500, 300});
    // Placed as numberBox would do it with left 3240 and label width 1500: the box at 3240 + 1500
    // + 60 = 4800 and the unit at 3240 + 1500 + 900 = 5640. Its top of 525 lines it up with the
    // middle option.
    txtMoziEL = ui::makeTextBox(this, "txtMoziEL", {4800, 525, 780, 315});
    txtMoziEL->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "txtMoziELUnit", "㎜", {5640, 570, 300, 255});
    for (const auto& [box, field] :
         {std::pair<QLineEdit*, const char*>{txtMoziTitle, "図面タイトルの文字高"}, {txtMoziVH, "縮尺の文字高"},
          {txtMoziSoku, "測点名の文字高"}, {txtMoziDay, "観測日の文字高"}, {txtMoziLR, "距離標の文字高"},
          {txtMoziSun, "寸法値の文字高"}, {txtMoziEL, "水位の文字高"}})
        fields::lengthEntry(box, field);
    // The sample: the water level line with its label.
    auto* pic = corridor::forms::sketchBox(this, {3240, 1320, 3840, 900});
    lblEL = ui::makeLabel(pic, "lblEL", "P.H.W.L = 325.678", {900, 180, 2400, 255});
    corridor::forms::sketchLine(pic, "LineEL", {240, 480, 3360, 30}, false, ui::vbRed);
    makeOk({5280, 2640, 1800, 420});
    enterChain({txtMoziTitle, txtMoziVH, txtMoziSoku, txtMoziDay, txtMoziLR, txtMoziSun, txtMoziEL});
    connect(Option1, &QRadioButton::clicked, this, [this] { lblEL->setText("P.H.W.L = 325.678"); });
    connect(Option2, &QRadioButton::clicked, this, [this] { lblEL->setText("H.W.L = 325.678"); });
    connect(Option3, &QRadioButton::clicked, this, [this] { lblEL->setText("EL = 325.678"); });
}

void frmK_OuMozitakaSyousai::Form_Load()
{
    Move(1000, 1100, 7240, 3750);
    const auto& s = set::settings();
    txtMoziTitle->setText(qs(general(s.TitleTextHeight)));
    txtMoziVH->setText(qs(general(s.ScaleTextHeight)));
    txtMoziSoku->setText(qs(general(s.StationTextHeight)));
    txtMoziDay->setText(qs(general(s.DateTextHeight)));
    txtMoziLR->setText(qs(general(s.MarkerTextHeight)));
    txtMoziSun->setText(qs(general(s.DimTextHeight)));
    txtMoziEL->setText(qs(general(s.WaterTextHeight)));
    // Kinds 1 to 3 match the numbers stored by DataKakutei. Another value selects no option here
    // and is not treated as an error.
    switch (s.WaterLabelKind) {
    case 1: Option1->setChecked(true); break;
    case 2: Option2->setChecked(true); break;
    case 3: Option3->setChecked(true); break;
    default: break;
    }
}

bool frmK_OuMozitakaSyousai::DataKakutei()
{
    double v[7] = {};
    // The order ties three places together: v[k] is read from boxes[k] and assigned by index
    // below, so v[4] comes from txtMoziLR and becomes MarkerTextHeight. A box added or moved here
    // needs the same change in the assignments, and the array size and loop limit must follow.
    QLineEdit* boxes[7] = {txtMoziTitle, txtMoziVH, txtMoziSoku, txtMoziDay, txtMoziLR, txtMoziSun, txtMoziEL};
    // Leaves at the first refused box; the heights read so far are only in v, so the settings are
    // still unchanged.
    for (int k = 0; k < 7; ++k)
        if (!numberOf(boxes[k], v[k]))
            return false;
    auto& s = set::settings();
    const set::Settings before = s;
    s.TitleTextHeight = v[0];
    s.ScaleTextHeight = v[1];
    s.StationTextHeight = v[2];
    s.DateTextHeight = v[3];
    s.MarkerTextHeight = v[4];
    s.DimTextHeight = v[5];
    s.WaterTextHeight = v[6];
    // There is no final else: with no option checked, the stored kind is kept instead of being
    // replaced by a default.
    if (Option1->isChecked())
        s.WaterLabelKind = 1;
    else if (Option2->isChecked())
        s.WaterLabelKind = 2;
    else if (Option3->isChecked())
        s.WaterLabelKind = 3;
    if (!fields::saved(set::SaveTextHeightSettings)) {
        s = before;
        return false;
    }
    confirmed();
    return true;
}

}  // namespace zv::rivdrafter
