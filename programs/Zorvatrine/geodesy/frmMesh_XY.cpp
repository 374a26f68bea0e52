/*
 * Converts a mesh code of first, second or third order into plane coordinates and appends the
 * result to a report in the site folder. The chosen order decides which code boxes are shown, and
 * a key press that completes the entry decodes the code and projects it in the selected coordinate
 * system. The projected texts are kept in texts_, which feeds both the result boxes and the
 * report. Registration is enabled by a successful conversion and disabled whenever the results are
 * cleared, so the report receives corners that are on show.
 */
#include "frmMesh_XY.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::geodesy {

namespace M = bas_MeshCode;
using zv::ui::qs;

namespace {

std::string boxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

frmMesh_XY::frmMesh_XY(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmMesh_XY");
    setCaption("メッシュコード → XY 変換");
    setFont(japaneseFont(9));
    const QFont fixed = designFont("ＭＳ ゴシック", 9);

    makeLabel(this, "Label1", "座標系", {120, 180, 700, 255});
    Combo1 = makeCombo(this, "Combo1", {840, 120, 900, 330});
    auto* axes = makeFrame(this, "Frame1", "座標の表示", {1980, 0, 2820, 580});
    Option4 = makeOption(axes, "Option4", "測量座標", {120, 255, 1280, 285});
    Option5 = makeOption(axes, "Option5", "数学座標", {1440, 255, 1280, 285});
    auto* kinds = makeFrame(this, "Frame2", "メッシュの種類", {120, 620, 4680, 600});
    Option1 = makeOption(kinds, "Option1", "１次メッシュ", {240, 255, 1440, 285});
    Option2 = makeOption(kinds, "Option2", "２次メッシュ", {1740, 255, 1440, 285});
    Option3 = makeOption(kinds, "Option3", "３次メッシュ", {3240, 255, 1400, 285});
    // Separate groups keep the axis choice and the mesh order independent: checking one kind of
    // option leaves the other as it is.
    auto* axisGroup = new QButtonGroup(this);
    axisGroup->addButton(Option4);
    axisGroup->addButton(Option5);
    auto* orderGroup = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3})
        orderGroup->addButton(o);
    auto* pieces = makeFrame(this, "Frame3", "入力データ", {120, 1280, 4680, 700});
    makeLabel(pieces, "Label2", "メッシュコード ：", {240, 315, 1560, 255});
    Text1 = makeTextBox(pieces, "Text1", {1800, 270, 900, 315});
    Label_Sen1 = makeLabel(pieces, "Label_Sen1", "-", {2760, 300, 150, 255});
    Text2 = makeTextBox(pieces, "Text2", {2940, 270, 600, 315});
    Label_Sen2 = makeLabel(pieces, "Label_Sen2", "-", {3600, 300, 150, 255});
    Text3 = makeTextBox(pieces, "Text3", {3780, 270, 600, 315});
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setAlignment(Qt::AlignCenter);

    auto* results = makeFrame(this, "Frame4", "計算結果 ", {120, 2040, 4680, 4300});
    // Ties a result number to its place on the form. The number k is the index into txtB and txtL,
    // and also goes into the widget names: k = 2, the upper left corner, gives Frame6, txtB2 and
    // txtL2.
    struct Cell {
        int k;
        const char* caption;
        int left, top;
    };
    const Cell cells[] = {{2, "左上", 120, 270}, {3, "右上", 2400, 270}, {1, "左下", 120, 1590},
                          {4, "右下", 2400, 1590}, {5, "最小値", 120, 2910}, {6, "最大値", 2400, 2910}};
    // Results are numbered from 1 to 6, so slot 0 has no box. Loops over these arrays must start
    // at 1.
    txtB[0] = txtL[0] = nullptr;
    for (const Cell& c : cells) {
        const std::string k = std::to_string(c.k);
        auto* f = makeFrame(results, "Frame" + std::to_string(4 + c.k), c.caption, {c.left, c.top, 2160, 1260});
        makeLabel(f, "lblX" + k, "Ｘ ：", {120, 375, 500, 255});
        txtB[c.k] = makeTextBox(f, "txtB" + k, {660, 330, 1380, 315});
        makeLabel(f, "lblY" + k, "Ｙ ：", {120, 795, 500, 255});
        txtL[c.k] = makeTextBox(f, "txtL" + k, {660, 750, 1380, 315});
        for (QLineEdit* box : {txtB[c.k], txtL[c.k]}) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFont(fixed);
            box->setReadOnly(true);
        }
    }
    cmdTouroku = makeButton(this, "cmdTouroku", "登録", {120, 6450, 1100, 400});
    lbl_Dir = makeLabel(this, "lbl_Dir", "", {1300, 6520, 3500, 255});
    lbl_Dir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_Dir->setFont(japaneseFont(9, false, true));
    setForeColor(lbl_Dir, 0xFF0000);
    cmdHyouzi = makeButton(this, "cmdHyouzi", "表示", {2160, 6960, 1200, 400});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {3600, 6960, 1200, 400});

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the list in Form_Load does not run Combo1_Click.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    for (QLineEdit* box : {Text1, Text2, Text3})
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
    // Has to follow the creation of the option buttons, text boxes and dashes, because boxes()
    // hands out their current pointers.
    boxes().markPieces();
    // Corners shown belong to the code they were projected from: a piece typed over after
    // that takes them away, so that 登録 never writes a code beside another code's corners.
    for (QLineEdit* box : {Text1, Text2, Text3})
        connect(box, &QLineEdit::textEdited, this, [this] { ClearResults(); });
    onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
    onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
    connect(cmdTouroku, &QPushButton::clicked, this, [this] { cmdTouroku_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { unload(); });
}

void frmMesh_XY::Form_Load()
{
    Move(3750, 1100, 5025, 8010);
    lbl_Dir->setText(qs("/" + zv::site::gs().GenbaName + "/" + bas_Mesh_XY::ReportFileName + " へ"));
    Combo1->clear();
    for (int s = 1; s <= 19; ++s)
        Combo1->addItem(qs(zv::text::padLeft(std::to_string(s), 2)));
    // Adding the first item to an empty combo box selects it. The selection is taken back, so that
    // no system appears chosen before the user has picked one.
    Combo1->setCurrentIndex(-1);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    Option4->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Label_Sen1, Label_Sen2})
        w->setVisible(false);
    // Also hides the target label and disables registration until a code has been converted.
    ClearAll();
    UpdateShowButton();
}

void frmMesh_XY::Combo1_Click()
{
    // The list shows the system number padded to two characters; Val and CInt turn that text back
    // into the number, so the entry for system 9 gives 9.
    SystemNo = zv::text::CInt(zv::text::Val(Combo1->currentText().toStdString()));
    // Corners projected in the previous system would no longer match the selection, so the code
    // and the results are both dropped.
    ClearAll();
}

void frmMesh_XY::choose(int order)
{
    // Cleared first: a piece hidden while it holds a refused text would be refused as the
    // focus leaves it, although the surveyor has chosen another order.
    ClearAll();
    boxes().showPieces(order);
    Text1->setFocus();
}

void frmMesh_XY::Option1_Click() { choose(1); }
void frmMesh_XY::Option2_Click() { choose(2); }
void frmMesh_XY::Option3_Click() { choose(3); }

int frmMesh_XY::order() const { return boxes().order(); }

// Put together afresh at each call from the form's pointers, so the order it reports follows the
// option buttons as they stand at that moment.
MeshCodeBoxes frmMesh_XY::boxes() const
{
    return {Option1, Option2, Option3, Text1, Text2, Text3, Label_Sen1, Label_Sen2};
}

void frmMesh_XY::ClearAll()
{
    ClearInputs();
    ClearResults();
}

void frmMesh_XY::ClearInputs()
{
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->clear();
}

void frmMesh_XY::ClearResults()
{
    for (int k = 1; k <= 6; ++k) {
        txtB[k]->clear();
        txtL[k]->clear();
    }
    // The target label and the registration button go together with the results; ConvertCorners
    // brings both back.
    lbl_Dir->setVisible(false);
    cmdTouroku->setEnabled(false);
}

void frmMesh_XY::UpdateShowButton()
{
    // findFile yields an empty optional when the site folder has no such report, and then there is
    // nothing to show. This is asked again after each registration, since the first one may create
    // the file.
    cmdHyouzi->setEnabled(zv::text::findFile(zv::site::gs().GenbaFolder, bas_Mesh_XY::ReportFileName).has_value());
}

void frmMesh_XY::ConvertCorners()
{
    // System numbers start at 1, so a smaller value means that none has been selected. The typed
    // code stays in the boxes.
    if (SystemNo < 1) {
        zv::ui::MsgBox("座標系を選択してください。", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
        return;
    }
    try {
        // Held in a variable because DecodeMesh works on it; the box afterwards shows what the
        // variable then contains. Setting the text from code does not emit textEdited, so this
        // does not clear the results.
        std::string first = boxText(Text1);
        const auto corners = M::DecodeMesh(order(), first, boxText(Text2), boxText(Text3));
        Text1->setText(qs(first));
        texts_ = bas_Mesh_XY::ProjectCorners(SystemNo, corners);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        // The error has been shown and the form stays usable, so the shared abort flag is not left
        // set for later work.
        zv::site::gs().AbortFlag = 0;
        return;
    }
    const bool survey = Option4->isChecked();
    // The boxes count from 1 and the texts from 0, so box 2 shows element 1. With survey axes X
    // goes into txtB and Y into txtL; with mathematical axes the two are exchanged. texts_ itself
    // keeps the projected order, and the axis choice is passed separately to the report.
    for (int k = 1; k <= 6; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        txtB[k]->setText(qs(survey ? texts_.X[i] : texts_.Y[i]));
        txtL[k]->setText(qs(survey ? texts_.Y[i] : texts_.X[i]));
    }
    lbl_Dir->setVisible(true);
    cmdTouroku->setEnabled(true);
    Text1->setFocus();
}

void frmMesh_XY::Text1_KeyPress(int& key)
{
    // The key is passed by reference, so pieceEntered can change it as well as read it. Its result
    // alone decides whether the conversion starts; the other two boxes differ just in the piece
    // number.
    if (boxes().pieceEntered(1, key))
        ConvertCorners();
}

void frmMesh_XY::Text2_KeyPress(int& key)
{
    if (boxes().pieceEntered(2, key))
        ConvertCorners();
}

void frmMesh_XY::Text3_KeyPress(int& key)
{
    if (boxes().pieceEntered(3, key))
        ConvertCorners();
}

void frmMesh_XY::cmdTouroku_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // The code is read from the boxes again, not remembered from the conversion. It still belongs
    // to texts_, because typing in a code box clears the results and disables this button.
    const std::string code = bas_Mesh_XY::codeText(order(), boxText(Text1), boxText(Text2), boxText(Text3));
    try {
        bas_Mesh_XY::AppendReport(zv::site::gs().GenbaFolder, Option4->isChecked(), SystemNo, code, texts_);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
        // Code and corners stay on show after a failed write, so the registration can be tried
        // again.
        return;
    }
    // Clearing also disables the button, so a second press cannot append the same corners twice.
    ClearAll();
    UpdateShowButton();
    Text1->setFocus();
}

void frmMesh_XY::cmdHyouzi_Click() { zv::site::bas_GenbaKanri::OpenInViewer(bas_Mesh_XY::ReportFileName); }

}  // namespace zv::zorvatrine::geodesy
