/*
 * Converts between a latitude and longitude and mesh codes, on two pages that lie on the same spot
 * of one window. The constructor builds both pages and wires their events; the two buttons at the
 * top empty every box, swap the pages and mark the method in use. On the first page, Enter in the
 * longitude box checks and encodes the position. On the second, the chosen order comes first, then
 * the pieces of the code are typed and decoded into four corners. Clearing and locking work on the
 * result boxes of both pages together, whichever page is showing.
 */
#include "frmBL_Mesh.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::geodesy {

namespace M = bas_MeshCode;
using zv::ui::qs;

namespace {

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// Enter is swallowed and runs `then`.
bool enter(int& key)
{
    // The key comes by reference, so the 0 set below reaches the caller and the Enter is used up
    // there. The return value only tells the handler whether to go on with its own step.
    if (key != 13)
        return false;
    key = 0;
    return true;
}

}  // namespace

frmBL_Mesh::frmBL_Mesh(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmBL_Mesh");
    setCaption("ＢＬ←→ メッシュコード 変換");
    setFont(japaneseFont(9));
    const QFont fixed = designFont("ＭＳ ゴシック", 9);

    auto* method = makeFrame(this, "Frame1", "変換方法", {120, 60, 5160, 900});
    SSPanel1 = makePanel(method, "SSPanel1", {120, 300, 2400, 480});
    cmdBL_Mesh = makeButton(SSPanel1, "cmdBL_Mesh", "ＢＬ→ メッシュコード", {60, 60, 2280, 360});
    SSPanel2 = makePanel(method, "SSPanel2", {2640, 300, 2400, 480});
    cmdMesh_BL = makeButton(SSPanel2, "cmdMesh_BL", "メッシュコード → ＢＬ", {60, 60, 2280, 360});

    // Position to code.
    FrameBL_Mesh = new QWidget(this);
    FrameBL_Mesh->setObjectName("FrameBL_Mesh");
    placeTwips(FrameBL_Mesh, {120, 1080, 5160, 4000});
    auto* input = makeFrame(FrameBL_Mesh, "Frame2", "入力データ", {0, 60, 5160, 1140});
    makeLabel(input, "Label2", "北緯 ：", {240, 360, 800, 255});
    txtB = makeTextBox(input, "txtB", {1080, 315, 2200, 315});
    makeLabel(input, "Label3", "東経 ：", {240, 750, 800, 255});
    txtL = makeTextBox(input, "txtL", {1080, 705, 2200, 315});
    auto* hint = makeLabel(FrameBL_Mesh, "Label4", "角度入力：（ 35°4′23.″18 → 35.042318 ）", {120, 1290, 5000, 240});
    setForeColor(hint, 0xFF0000);
    auto* codes = makeFrame(FrameBL_Mesh, "Frame3", "メッシュコード", {0, 1620, 5160, 1200});
    makeLabel(codes, "Label5", "１次メッシュ", {300, 330, 1300, 255});
    makeLabel(codes, "Label6", "２次メッシュ", {1900, 330, 1300, 255});
    makeLabel(codes, "Label7", "３次メッシュ", {3400, 330, 1300, 255});
    txt1zi = makeTextBox(codes, "txt1zi", {300, 690, 1200, 315});
    makeLabel(codes, "Label8", "-", {1600, 720, 200, 255});
    txt2zi = makeTextBox(codes, "txt2zi", {1900, 690, 1000, 315});
    makeLabel(codes, "Label9", "-", {3050, 720, 200, 255});
    txt3zi = makeTextBox(codes, "txt3zi", {3400, 690, 1000, 315});
    for (QLineEdit* box : {txt1zi, txt2zi, txt3zi}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFont(fixed);
    }
    cmdEnd1 = makeButton(FrameBL_Mesh, "cmdEnd1", "終了", {3660, 3060, 1440, 420});

    // Code to corners.
    FrameMesh_BL = new QWidget(this);
    FrameMesh_BL->setObjectName("FrameMesh_BL");
    // The same rectangle as FrameBL_Mesh: the pages cover each other, so whoever shows one must
    // hide the other.
    placeTwips(FrameMesh_BL, {120, 1080, 5160, 4000});
    auto* kinds = makeFrame(FrameMesh_BL, "Frame4", "メッシュの種類", {0, 0, 5160, 600});
    Option1 = makeOption(kinds, "Option1", "１次メッシュ", {240, 255, 1500, 285});
    Option2 = makeOption(kinds, "Option2", "２次メッシュ", {1860, 255, 1500, 285});
    Option3 = makeOption(kinds, "Option3", "３次メッシュ", {3480, 255, 1500, 285});
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3})
        group->addButton(o);
    auto* pieces = makeFrame(FrameMesh_BL, "Frame5", "入力データ", {0, 660, 5160, 700});
    makeLabel(pieces, "Label10", "メッシュコード ：", {240, 315, 1600, 255});
    Text1 = makeTextBox(pieces, "Text1", {1860, 270, 900, 315});
    Label_Sen1 = makeLabel(pieces, "Label_Sen1", "-", {2820, 300, 150, 255});
    Text2 = makeTextBox(pieces, "Text2", {3000, 270, 600, 315});
    Label_Sen2 = makeLabel(pieces, "Label_Sen2", "-", {3660, 300, 150, 255});
    Text3 = makeTextBox(pieces, "Text3", {3840, 270, 600, 315});
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setAlignment(Qt::AlignCenter);
    // One corner of the cell: the name, caption and place of its frame, the two members that
    // receive its boxes, and the number k that ends the names of its labels and boxes. The members
    // are passed by address because their boxes are only made in the loop below.
    struct CornerFrame {
        const char* name;
        const char* caption;
        int left, top;
        QLineEdit** b;
        QLineEdit** l;
        int k;
    };
    // The rows follow the screen, while k runs clockwise from the lower left: 1 lower left, 2
    // upper left, 3 upper right, 4 lower right. The first row, with k 2, therefore makes txtB2,
    // txtL2, lblB2 and lblL2. decodeAndShow relies on this numbering, so a box given to the wrong
    // k would show another corner.
    const CornerFrame corners[] = {
        {"Frame6", "左上", 0, 1440, &txtB2, &txtL2, 2},
        {"Frame7", "右上", 2640, 1440, &txtB3, &txtL3, 3},
        {"Frame8", "左下", 0, 2400, &txtB1, &txtL1, 1},
        {"Frame9", "右下", 2640, 2400, &txtB4, &txtL4, 4},
    };
    for (const CornerFrame& c : corners) {
        auto* f = makeFrame(FrameMesh_BL, c.name, c.caption, {c.left, c.top, 2520, 900});
        const std::string k = std::to_string(c.k);
        makeLabel(f, "lblB" + k, "北緯 ：", {120, 300, 700, 255});
        *c.b = makeTextBox(f, "txtB" + k, {840, 255, 1560, 285});
        makeLabel(f, "lblL" + k, "東経 ：", {120, 615, 700, 255});
        *c.l = makeTextBox(f, "txtL" + k, {840, 570, 1560, 285});
        for (QLineEdit* box : {*c.b, *c.l}) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFont(fixed);
        }
    }
    cmdEnd2 = makeButton(FrameMesh_BL, "cmdEnd2", "終了", {3660, 3420, 1440, 420});

    connect(cmdBL_Mesh, &QPushButton::clicked, this, [this] { cmdBL_Mesh_Click(); });
    connect(cmdMesh_BL, &QPushButton::clicked, this, [this] { cmdMesh_BL_Click(); });
    connect(cmdEnd1, &QPushButton::clicked, this, [this] { unload(); });
    connect(cmdEnd2, &QPushButton::clicked, this, [this] { unload(); });
    // clicked is not emitted by setChecked, so changing an option from code does not run these
    // handlers and does not empty the boxes.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    for (QLineEdit* box : {txtB, txtL, Text1, Text2, Text3})
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
    // The position is typed as packed angles; the pieces of a code as whole numbers.
    zv::ui::NumberKind packed;
    packed.shape = zv::ui::NumberKind::Shape::PackedAngle;
    zv::ui::numberEntry(txtB, "北緯", packed);
    zv::ui::numberEntry(txtL, "東経", packed);
    // boxes() passes on the option, text and label pointers as they are at the moment of the call,
    // so this has to wait until all of them have been made.
    boxes().markPieces();
    onKeyPress(txtB, [this](int& k) { txtB_KeyPress(k); });
    onLostFocus(txtB, [this] { txtB_LostFocus(); });
    onKeyPress(txtL, [this](int& k) { txtL_KeyPress(k); });
    onKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    onKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
    onKeyPress(Text3, [this](int& k) { Text3_KeyPress(k); });
}

// Opens on the position page, in the same state that cmdBL_Mesh_Click leaves, but without setting
// the focus.
void frmBL_Mesh::Form_Load()
{
    HighlightMethod(SSPanel1);
    Move(3750, 1100, 5505, 5970);
    FrameBL_Mesh->setVisible(true);
    FrameMesh_BL->setVisible(false);
    ClearAll();
    LockResults();
}

// Both panels go back to the button colour before one turns green, so the former choice needs no
// remembering. The argument must be SSPanel1 or SSPanel2; the colour of another panel would not be
// taken back here.
void frmBL_Mesh::HighlightMethod(zv::ui::Panel* panel)
{
    const uint32_t face = zv::ui::buttonFace();
    zv::ui::setBackColor(SSPanel1, face);
    zv::ui::setBackColor(SSPanel2, face);
    zv::ui::setBackColor(panel, zv::ui::vbGreen);
}

void frmBL_Mesh::cmdBL_Mesh_Click()
{
    // Cleared before the page changes: a box hidden while it holds a refused text would be
    // refused as the focus leaves it, although the surveyor has turned to the other page.
    ClearAll();
    HighlightMethod(SSPanel1);
    FrameMesh_BL->setVisible(false);
    FrameBL_Mesh->setVisible(true);
    LockResults();
    txtB->setFocus();
}

void frmBL_Mesh::cmdMesh_BL_Click()
{
    ClearAll();
    HighlightMethod(SSPanel2);
    FrameBL_Mesh->setVisible(false);
    FrameMesh_BL->setVisible(true);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // No box gets the focus here, unlike in cmdBL_Mesh_Click: the option handlers give it to Text1
    // once an order is picked.
    boxes().showPieces(0);
    LockResults();
}

void frmBL_Mesh::ClearAll()
{
    ClearInputs();
    ClearResults();
}

void frmBL_Mesh::ClearInputs()
{
    for (QLineEdit* box : {txtB, txtL, Text1, Text2, Text3})
        box->clear();
}

// The result boxes are disabled, but that stops only the user: clear and setText still work from
// code.
void frmBL_Mesh::ClearResults()
{
    for (QLineEdit* box : {txt1zi, txt2zi, txt3zi, txtB1, txtL1, txtB2, txtL2, txtB3, txtL3, txtB4, txtL4})
        box->clear();
}

// Disabled boxes take neither typing nor focus, so what they show comes from the conversions
// alone. Nothing in this form enables them again, and a repeated call changes nothing.
void frmBL_Mesh::LockResults()
{
    for (QLineEdit* box : {txt1zi, txt2zi, txt3zi, txtB1, txtL1, txtB2, txtL2, txtB3, txtL3, txtB4, txtL4})
        box->setEnabled(false);
}

void frmBL_Mesh::txtB_KeyPress(int& key)
{
    if (enter(key))
        txtL->setFocus();
}

// Codes must not stay beside a latitude that may have been changed. After a conversion the focus
// returns to txtB, so the new codes stay readable until the focus leaves that box.
void frmBL_Mesh::txtB_LostFocus() { ClearResults(); }

// Runs the whole conversion of the first page. Every refusal returns before EncodeMesh, and the
// codes are complete before the first box is filled, so a failure cannot leave half a code on the
// screen.
void frmBL_Mesh::txtL_KeyPress(int& key)
{
    if (!enter(key))
        return;
    if (!zv::ui::entriesAccepted(this))
        return;
    try {
        // Val would take a number from the front of a malformed text, which is why entriesAccepted
        // comes first. The values stay packed: 35°4′23.18″ is read as 35.042318, and the range
        // checks and EncodeMesh get it in that form.
        const double lat = zv::text::Val(textOf(txtB));
        const double lon = zv::text::Val(textOf(txtL));
        // Latitude is checked before longitude, so when both are out of range only the latitude is
        // reported, and the focus goes to the box that was refused.
        if (!M::latitudeAccepted(lat)) {
            zv::ui::MsgBox(M::LatitudeProblem, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
            txtB->setFocus();
            return;
        }
        if (!M::longitudeAccepted(lon)) {
            zv::ui::MsgBox(M::LongitudeProblem, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
            txtL->setFocus();
            return;
        }
        const auto codes = M::EncodeMesh(lat, lon);
        txt1zi->setText(qs(codes.first));
        txt2zi->setText(qs(codes.second));
        txt3zi->setText(qs(codes.third));
        txtB->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        // The error ends here: the form stays open with the typed values, and the shared AbortFlag
        // is back at 0 after the message.
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

int frmBL_Mesh::order() const { return boxes().order(); }

// Builds a new MeshCodeBoxes on each call. Nothing stored in that object lasts until the next
// call, so any lasting state has to live in the widgets.
MeshCodeBoxes frmBL_Mesh::boxes() const
{
    return {Option1, Option2, Option3, Text1, Text2, Text3, Label_Sen1, Label_Sen2};
}

// A new order drops the typed code and the old corners, which belonged to the former order.
// Clearing comes before showPieces, so the pieces appear empty. The other two options work the
// same way with 2 and 3.
void frmBL_Mesh::Option1_Click()
{
    ClearAll();
    boxes().showPieces(1);
    Text1->setFocus();
}

void frmBL_Mesh::Option2_Click()
{
    ClearAll();
    boxes().showPieces(2);
    Text1->setFocus();
}

void frmBL_Mesh::Option3_Click()
{
    ClearAll();
    boxes().showPieces(3);
    Text1->setFocus();
}

void frmBL_Mesh::decodeAndShow()
{
    try {
        // A named copy rather than a temporary: it goes back into Text1 after decoding, so the box
        // shows the text as DecodeMesh left it.
        std::string first = textOf(Text1);
        const auto c = M::DecodeMesh(order(), first, textOf(Text2), textOf(Text3));
        Text1->setText(qs(first));
        // Slot 0 is a null filler, so that box k meets corner k in c.B and c.L. The loop must
        // therefore start at 1; index 0 would call setText through a null pointer.
        QLineEdit* const bs[] = {nullptr, txtB1, txtB2, txtB3, txtB4};
        QLineEdit* const ls[] = {nullptr, txtL1, txtL2, txtL3, txtL4};
        for (int k = 1; k <= 4; ++k) {
            bs[k]->setText(qs(M::latitudeText(c.B[static_cast<size_t>(k)])));
            ls[k]->setText(qs(M::longitudeText(c.L[static_cast<size_t>(k)])));
        }
        Text1->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

// pieceEntered gets the number of the piece and the key by reference, and its answer alone decides
// whether the code is decoded now. The handlers of the other two pieces differ only in that
// number.
void frmBL_Mesh::Text1_KeyPress(int& key)
{
    if (boxes().pieceEntered(1, key))
        decodeAndShow();
}

void frmBL_Mesh::Text2_KeyPress(int& key)
{
    if (boxes().pieceEntered(2, key))
        decodeAndShow();
}

void frmBL_Mesh::Text3_KeyPress(int& key)
{
    if (boxes().pieceEntered(3, key))
        decodeAndShow();
}

}  // namespace zv::zorvatrine::geodesy
