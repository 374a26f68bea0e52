/*
 * Lets the user edit the contour drawing settings in VerazovState::Dxf through three forms built
 * on one pattern. The constructor creates the controls and connects their keys and clicks,
 * Form_Load fills them, and a click handler takes the values back. The grid and spot-height forms
 * check the entries, fill a copy of the settings, write it to file and then replace the shared
 * settings, so a RuntimeError keeps the old values and leaves the window open. The colour picker
 * writes straight into the shared settings and picks the field by SwatchIndex, which has to be set
 * before a colour is clicked.
 */
#include "ContourDxfDialogs.h"

#include "calc/fun_Dbl_Format.h"
#include "contour/ContourDxfSettings.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/PictureBox.h"
#include "VerazovState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::verazov {

// The reference is bound during static initialisation, so static initialisers in other source
// files must not rely on it.
const std::array<PickerColour, 16>& kPickerColours = dxf::bas_DXF_Const::pickerColours();

namespace {

// The padding of the fixed-width format is trimmed off for the text box. OK reads the box back, so
// the text shown here is also what gets stored.
std::string oneDecimal(double v) { return text::trimmed(calc::fun_Dbl_Format::Dbl_Format(v, 3, 1)); }

// A number the settings store as a whole number of 16 bits.
ui::NumberKind sixteenBits()
{
    // The limits are those of a signed 16-bit number: 32767 is within the range and 40000 is not.
    ui::NumberKind k;
    k.min = -32768;
    k.max = 32767;
    return k;
}

// Enter moves on to the next control instead of going into the text.
void enterMovesTo(QWidget* from, QWidget* to)
{
    // The target pointer is copied when the handler is set, so the control must already have been
    // created. Setting the key to 0 swallows Enter (13), and other keys pass through unchanged.
    ui::onKeyPress(from, [to](int& key) {
        if (key == 13) {
            key = 0;
            to->setFocus();
        }
    });
}

}  // namespace

// ---- colour picker --------------------------------------------------------------------

frmContColor::frmContColor(VerazovState& state, std::function<void(int, int32_t)> picked, QWidget* parent)
    : ui::Form(parent), state_(state), picked_(std::move(picked))
{
    setObjectName("frmContColor");
    setCaption("色の設定");
    Label1 = ui::makeLabel(this, "Label1", "色名            色 ", {240, 120, 2500, 255});
    for (int i = 0; i < 16; ++i) {
        // Rows are 330 apart: row 2 starts at 480 + 660 = 1140, and the last one, row 15, at 5430.
        // It ends at 5715, just above the button at 5820, so another row would need the button and
        // the form height moved.
        const int top = 480 + i * 330;
        lblColor[i] = ui::makeLabel(this, ui::arrayName("lblColor", i), kPickerColours[i].label, {240, top + 30, 1300, 255});
        lblColor[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Picture1[i] = ui::makePicture(this, ui::arrayName("Picture1", i), {1680, top, 900, 285});
        // The index is captured by value, so each picture keeps its own number after the loop has
        // gone on.
        Picture1[i]->onClick = [this, i] { Picture1_Click(i); };
    }
    cmdCAN = ui::makeButton(this, "cmdCAN", "CAN", {840, 5820, 1200, 375});
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmContColor::Form_Load()
{
    setWidth(3060);
    setHeight(6630);
    for (int i = 0; i < 16; ++i)
        Picture1[i]->setBackColor(static_cast<uint32_t>(kPickerColours[i].colour));
}

void frmContColor::Picture1_Click(int index)
{
    // at() throws for an index outside 0 to 15 instead of reading past the table.
    const int32_t colour = kPickerColours.at(static_cast<size_t>(index)).colour;
    auto& s = state_.Dxf;
    // SwatchIndex says which setting is being edited, and index says which colour was clicked.
    // With SwatchIndex 3 and a click on picture 5, BreakLineColor takes the colour of table entry
    // 5.
    switch (state_.SwatchIndex) {
    case 0: s.MeshColor = colour; break;
    case 1: s.MainContourColor = colour; break;
    case 2: s.IndexContourColor = colour; break;
    case 3: s.BreakLineColor = colour; break;
    case 4: s.MarkColor = colour; break;
    case 5: s.HeightTextColor = colour; break;
    default: break;
    }
    // The callback is optional. It runs after the setting has been stored, so it may read the new
    // colour from the state as well as from its argument.
    if (picked_)
        picked_(state_.SwatchIndex, colour);
    unload();
}

// Nothing has been written to the state before a colour is clicked, so closing is all that
// cancelling needs.
void frmContColor::cmdCAN_Click() { unload(); }

// ---- grid dialog ----------------------------------------------------------------------

frmContMeshSyousai::frmContMeshSyousai(VerazovState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmContMeshSyousai");
    setCaption("メッシュ 詳細設定");
    Label1 = ui::makeLabel(this, "Label1", "メッシュ間隔 ：", {120, 195, 1400, 255});
    Combo6 = ui::makeCombo(this, "Combo6", {1560, 150, 900, 315}, false);
    Label2 = ui::makeLabel(this, "Label2", "m", {2520, 195, 300, 255});
    Label3 = ui::makeLabel(this, "Label3", "L ：", {900, 675, 600, 255});
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMeshHen = ui::makeTextBox(this, "txtMeshHen", {1560, 630, 900, 315});
    Label4 = ui::makeLabel(this, "Label4", "㎜", {2520, 675, 400, 255});
    Picture1 = ui::makePicture(this, "Picture1", {120, 540, 660, 600});
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {1560, 1080, 1200, 375});

    auto toTick = [this] { txtMeshHen->setFocus(); };
    // activated comes from a choice by the user and not from setEditText, so filling the box in
    // Form_Load does not move the focus.
    connect(Combo6, &QComboBox::activated, this, [toTick](int) { toTick(); });
    // Unlike enterMovesTo, this passes the focus on after other keys too; Enter is merely
    // swallowed first.
    ui::onKeyPress(Combo6, [toTick](int& key) {
        if (key == 13)
            key = 0;
        toTick();
    });
    // With the whole text selected on entry, typing replaces the old value.
    ui::onGotFocus(txtMeshHen, [this] { ui::selectAll(txtMeshHen); });
    enterMovesTo(txtMeshHen, cmdEND);
    ui::numberEntry(txtMeshHen, "メッシュの L");
    // The interval is stored as a whole number of 16 bits: "a" is no interval (never 0,
    // which would switch the mesh off), though 12.5 is rounded as before.
    ui::numberEntry(Combo6->lineEdit(), "メッシュ間隔", sixteenBits());
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmContMeshSyousai::Form_Load()
{
    setWidth(3340);
    setHeight(1890);
    // Cleared first, so that loading the form again does not list the intervals twice.
    Combo6->clear();
    for (const char* item : {"   5", "  10", "  20", "  25", "  50", " 100", " 200", " 250", " 500", "1000"})
        Combo6->addItem(ui::qs(item));
    // This has to follow the filling of the list, since adding the first item to an empty combo
    // box makes it the current text. A stored interval that is not in the list, such as 30, is
    // still shown.
    Combo6->setEditText(QString::number(state_.Dxf.MeshPitch));
    txtMeshHen->setText(ui::qs(oneDecimal(state_.Dxf.MeshTickLength)));
    // The cross of the grid with its upper arm marked L.
    Picture1->setBackColor(0xFFFFFF);
    // The drawing uses a 0 to 100 scale with y growing downwards. The cross has its centre at (50,
    // 55) and arms of 30, and the extra line at x = 60 runs beside the upper arm, from 25 to 55,
    // to show which length L means.
    Picture1->Scale(0, 0, 100, 100);
    Picture1->Line(20, 55, 80, 55, 0);
    Picture1->Line(50, 25, 50, 85, 0);
    Picture1->Line(60, 25, 60, 55, 0xFF0000);
    Picture1->setForeColor(0xFF0000);
    Picture1->setCurrentX(66);
    Picture1->setCurrentY(28);
    Picture1->Print("L");
}

void frmContMeshSyousai::cmdEND_Click()
{
    // A refused entry keeps the window open, with settings and file untouched.
    if (!ui::entriesAccepted(this))
        return;
    try {
        // Taken into the settings only once their file holds them: a file that cannot be
        // written (a full disk) leaves both as they were.
        contour::ContourDxfSettings s = state_.Dxf;
        s.MeshPitch = contour::meshPitchOfText(Combo6->currentText().toStdString());
        s.MeshTickLength = text::Val(txtMeshHen->text().toStdString());
        contour::bas_Cont_toDXF::SaveMeshSettings(s);
        state_.Dxf = s;
    } catch (const text::RuntimeError& e) {
        // The return skips unload, so the entered values stay on screen and OK can be tried again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

// ---- spot-height dialog ---------------------------------------------------------------

frmContMarkSyousai::frmContMarkSyousai(VerazovState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmContMarkSyousai");
    setCaption("標高データ 詳細設定");
    auto* mark = ui::makeFrame(this, "Frame1", "マーク", {120, 60, 3000, 615});
    // These labels are not kept in members, because nothing changes them later; their parent frame
    // owns them.
    ui::makeLabel(mark, "Label1", "○　直径 ：", {120, 285, 1300, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMarkSize = ui::makeTextBox(mark, "txtMarkSize", {1500, 240, 900, 315});
    ui::makeLabel(mark, "Label2", "㎜", {2460, 285, 400, 255});

    auto* height = ui::makeFrame(this, "Frame2", "標高点", {120, 735, 3000, 1335});
    ui::makeLabel(height, "Label3", "文字高 ：", {120, 285, 1300, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMoziSize = ui::makeTextBox(height, "txtMoziSize", {1500, 240, 900, 315});
    ui::makeLabel(height, "Label4", "㎜", {2460, 285, 400, 255});
    ui::makeLabel(height, "Label5", "ﾏｰｸとの離れ ：", {120, 645, 1300, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMoziSpace = ui::makeTextBox(height, "txtMoziSpace", {1500, 600, 900, 315});
    ui::makeLabel(height, "Label6", "㎜", {2460, 645, 400, 255});
    ui::makeLabel(height, "Label7", "表示桁 ：", {120, 1005, 1300, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = ui::makeCombo(height, "Combo1", {1500, 960, 900, 315}, false);
    cmdEND = ui::makeButton(this, "cmdEND", "OK", {1020, 2160, 1200, 375});

    // Each handler captures its own box pointer by value, since the loop variable is gone when the
    // focus arrives.
    for (QLineEdit* box : {txtMarkSize, txtMoziSize, txtMoziSpace})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    // The Enter chain follows the boxes from top to bottom and ends at the combo box, whose own
    // handlers lead on to OK.
    enterMovesTo(txtMarkSize, txtMoziSize);
    enterMovesTo(txtMoziSize, txtMoziSpace);
    enterMovesTo(txtMoziSpace, Combo1);
    ui::numberEntry(txtMarkSize, "マークの直径");
    ui::numberEntry(txtMoziSize, "標高点の文字高");
    ui::numberEntry(txtMoziSpace, "ﾏｰｸとの離れ");
    // The decimals are stored as a whole number of 16 bits: "a" is no count of decimals.
    ui::numberEntry(Combo1->lineEdit(), "表示桁", sixteenBits());
    connect(Combo1, &QComboBox::activated, this, [this](int) { cmdEND->setFocus(); });
    ui::onKeyPress(Combo1, [this](int& key) {
        if (key == 13)
            key = 0;
        cmdEND->setFocus();
    });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmContMarkSyousai::Form_Load()
{
    setWidth(3340);
    setHeight(3030);
    // The list is emptied and filled before the stored value is set as text, for the same reasons
    // as in the grid dialog.
    Combo1->clear();
    for (const char* item : {"0", "1", "2", "3"})
        Combo1->addItem(ui::qs(item));
    const auto& s = state_.Dxf;
    txtMarkSize->setText(ui::qs(oneDecimal(s.MarkSize)));
    txtMoziSize->setText(ui::qs(oneDecimal(s.HeightTextSize)));
    txtMoziSpace->setText(ui::qs(oneDecimal(s.HeightTextGap)));
    Combo1->setEditText(QString::number(s.HeightDecimals));
}

void frmContMarkSyousai::cmdEND_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // All edits go into this copy, so leaving through the handler below needs no undoing.
    contour::ContourDxfSettings s = state_.Dxf;
    try {
        s.MarkSize = text::Val(txtMarkSize->text().toStdString());
        s.HeightTextSize = text::Val(txtMoziSize->text().toStdString());
        // A gap box left empty or without a number is read as 0, as the other boxes are.
        s.HeightTextGap = text::Val(txtMoziSpace->text().toStdString());
        // The conversion stands inside the try, so a RuntimeError from it is reported in the same
        // way as one from writing.
        s.HeightDecimals = text::CInt(text::Val(Combo1->currentText().toStdString()));
        // The mark and the text files are written together, and the settings taken only
        // once both hold them: a full disk leaves files and settings as they were.
        const auto& folder = site::gs().GenbaFolder;
        using contour::DxfSettingsFile;
        // The lines of both files are made from the copy s, because state_.Dxf still holds the old
        // values at this point.
        text::atomicWriteAll(
            {{text::sitePath(folder, contour::settingsFileName(DxfSettingsFile::Mark)),
              text::linesBytes(contour::settingsLines(DxfSettingsFile::Mark, s))},
             {text::sitePath(folder, contour::settingsFileName(DxfSettingsFile::Text)),
              text::linesBytes(contour::settingsLines(DxfSettingsFile::Text, s))}});
        state_.Dxf = s;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

}  // namespace zv::verazov
