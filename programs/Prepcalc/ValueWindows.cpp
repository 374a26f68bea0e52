/*
 * Builds the windows that only show values and keeps their fields in step with the pick routing.
 * The constructors create the fields under names such as "txtNo1" or "txtPS"; the routing fills
 * and empties the same names, so a name changed here must change there too. The windows share
 * state().PickIndex with the routing: it tells which slot the next pick goes to. Emptying a window
 * does not touch that index, so the click handlers that start a new entry set it back to 1
 * themselves.
 */
#include "ValueWindows.h"

#include "bas_Z_PrepcalcData.h"
#include "PrepcalcState.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::prepcalc {

// Registers::None and the null last argument leave out the registration part of the common window;
// the note in the body says that there is no report.
ValueForm::ValueForm(PrepcalcState& state, const char* name, const char* caption, int height)
    : CalcForm(state, name, caption, height, Registers::None, nullptr)
{
    addNoReportNote();
}

// ---- kind 2 ----

frmZ_ST_Keisan::frmZ_ST_Keisan(PrepcalcState& state)
    : ValueForm(state, "frmZ_ST_Keisan", "逆座標（Ｓ・Ｔ） 計算", 6270)
{
    // The routing asks for the modes by these names, and there is no "Option3".
    addOptionRow("pnlMode", "計算の種類：", {{"Option1", "単独"}, {"Option2", "放射"}, {"Option4", "連続"}}, 1020);
    // The empty third entry leaves a row for the button, whose top comes to 240 + 2 * 330 - 15 =
    // 885.
    QGroupBox* data = addDataFrame("fraData1", "Data", {slot(1, "基　点"), slot(2, "視　点"), note("")});
    cmdKitenHenko = ui::makeButton(data, "cmdKitenHenko", "基点変更", {1980, 240 + 2 * 330 - 15, 1290, 300});
    addResultFrame({value("txtPS", "Ｓ ="), value("txtPT", "Ｔ =")});
    connect(findChild<QRadioButton*>("Option1"), &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(findChild<QRadioButton*>("Option2"), &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(findChild<QRadioButton*>("Option4"), &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdKitenHenko, &QPushButton::clicked, this, [this] { cmdKitenHenko_Click(); });
}

void frmZ_ST_Keisan::Form_Load()
{
    ValueForm::Form_Load();
    // setChecked does not emit clicked, so Option1_Click does not run here; the button and the
    // fields are set by the next two lines.
    findChild<QRadioButton*>("Option1")->setChecked(true);
    cmdKitenHenko->setEnabled(false);
    ClearAll();
}

// In this mode the routing returns to index 1 after each pair, so a new base point needs no
// button.
void frmZ_ST_Keisan::Option1_Click()
{
    ClearAll();
    state().PickIndex = 1;
    cmdKitenHenko->setEnabled(false);
}

// In both of these modes the index stays past 1 after the first pair, so the button is the way
// back to picking a base point.
void frmZ_ST_Keisan::Option2_Click()
{
    ClearAll();
    state().PickIndex = 1;
    cmdKitenHenko->setEnabled(true);
}

// Without the index set back to 1, the next pick would be taken as another sight point.
void frmZ_ST_Keisan::cmdKitenHenko_Click()
{
    ClearAll();
    state().PickIndex = 1;
}

void frmZ_ST_Keisan::ClearAll() { clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtPS", "txtPT"}); }

// Y grows downwards in the sketch: the upright line from (40, 52) to (40, 4) is the X direction,
// and T stands between it and the red line S.
void frmZ_ST_Keisan::DrawSketch()
{
    sketchLine(40, 52, 180, 14, ui::vbRed);
    sketchLine(40, 52, 40, 4);
    sketchPoint(40, 52, "基点");
    sketchPoint(180, 14, "視点");
    sketchText(46, 6, "X");
    sketchText(110, 36, "S", ui::vbRed);
    sketchText(60, 20, "T", ui::vbRed);
}

// ---- kind 23 ----

frmZ_Sankaku::frmZ_Sankaku(PrepcalcState& state) : ValueForm(state, "frmZ_Sankaku", kindInfo(23).menuText, 6870)
{
    addDataFrame("fraData1", "Data", {slot(1, "Ａ"), slot(2, "Ｂ"), slot(3, "Ｃ")});
    // Angles have a capital in their names ("txtA"), sides a doubled small letter ("txtaa"); the
    // names differ in more than case.
    addResultFrame({value("txtA", "∠Ａ ="), value("txtB", "∠Ｂ ="), value("txtC", "∠Ｃ ="), value("txtaa", "ａ ="),
                    value("txtbb", "ｂ ="), value("txtcc", "ｃ ="), value("txtArea", "面積 =")});
}

void frmZ_Sankaku::Form_Load()
{
    ValueForm::Form_Load();
    ClearAll();
}

void frmZ_Sankaku::ClearAll()
{
    clearFields({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtA", "txtB", "txtC", "txtaa",
                 "txtbb", "txtcc", "txtArea"});
}

void frmZ_Sankaku::DrawSketch()
{
    sketchLine(30, 58, 190, 58);
    sketchLine(190, 58, 120, 8);
    sketchLine(120, 8, 30, 58);
    sketchPoint(30, 58, "A");
    sketchPoint(190, 58, "B");
    sketchPoint(120, 8, "C");
    // Above the base: below it the letter would run past the sketch's edge.
    sketchText(110, 44, "c");
    // Each small letter stands beside the side opposite its corner: a near BC, b near CA.
    sketchText(160, 26, "a");
    sketchText(64, 26, "b");
}

// ---- kind 22 ----

frmZ_Area::frmZ_Area(PrepcalcState& state) : CalcWindow(state)
{
    // This window derives from CalcWindow and not from ValueForm, so it sets its own name,
    // caption, fields and no-report note.
    setObjectName("frmZ_Area");
    setCaption("座標面積計算");
    ui::makeLabel(this, "lblNo1", "始点：", {120, 150, 720, 255});
    ui::makeTextBox(this, "txtNo1", {900, 120, 600, 285})->setAlignment(Qt::AlignRight);
    ui::makeTextBox(this, "txtName1", {1530, 120, 1800, 285});
    List1 = ui::makeList(this, "List1", {900, 480, 2430, 2880});
    List1->setFont(ui::japaneseFont(9, true));
    Command1 = ui::makeButton(this, "Command1", "データクリア", {900, 3480, 1500, 360});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    QLabel* hint = ui::makeLabel(this, "lblHint", "データの終わりは　     始点を入力してください。", {60, 4080, 3480, 255});
    // The hint is one line across the window; our font lowers itself a little to hold it.
    ui::shrinkFontToFit(hint);
    ui::setForeColor(hint, ui::vbRed);
    ui::makeLabel(this, "lblArea", "面積 =", {120, 4620, 720, 255});
    ui::makeTextBox(this, "txtArea", {900, 4590, 2430, 285})->setAlignment(Qt::AlignRight);
    QLabel* note = ui::makeLabel(this, "lblNoReport", "* 計算書はありません。", {120, 5040, 3200, 255});
    ui::setForeColor(note, ui::vbRed);
}

void frmZ_Area::Form_Load()
{
    Move(3000, 1100, 3710, 6150);
    // The fields show values but take no typing. The names must match those given in the
    // constructor, since findChild returns null for an unknown one.
    for (const char* name : {"txtNo1", "txtName1", "txtArea"})
        findChild<QLineEdit*>(name)->setEnabled(false);
    ClearAll();
    state().PickIndex = 1;
}

void frmZ_Area::Command1_Click()
{
    ClearAll();
    state().PickIndex = 1;
}

// The list is no text field and is emptied by itself; the index is left to the callers.
void frmZ_Area::ClearAll()
{
    List1->clear();
    for (const char* name : {"txtNo1", "txtName1", "txtArea"})
        clear(name);
}

}  // namespace zv::prepcalc
