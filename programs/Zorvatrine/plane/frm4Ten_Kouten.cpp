/*
 * Collects four clicked points, intersects the line through the first two with the line through
 * the last two, and registers the result as a new point with a report entry. A click travels from
 * the point panel through onPick to PickPoint, which fills point[] step by step and calls
 * Calculate on the fourth. Calculate leaves its result in intersection, and cmdToroku_Click later
 * reads it together with point[], so both must survive until the first pick of the next group. The
 * last point number is shared with other windows through gs(), and the report's page state is
 * loaded in Form_Load and saved in Form_Unload.
 */
#include "frm4Ten_Kouten.h"

#include "calc/fun_Dbl_Format.h"
#include "plot/PointListPanel.h"
#include "PointPick.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/KeptSlots.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

// Handed to the point panel when the window opens; the empty strings are spacing lines between the
// hints.
const std::vector<std::string> Hints = {" ",
                                        " ",
                                        "* 登録する点名の後に数値が付くと、自動カウントされます。",
                                        "",
                                        "* 登録する点名が空欄の場合、登録Noと同じ点名になります。",
                                        "",
                                        "* [ 登録 ]された点のみ、計算書が作成されます。",
                                        "",
                                        "* 点名の出力文字数は、10文字までです。",
                                        "",
                                        "* 計算書の出力桁数は、小数点以下３位までです。",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "   [ ファイルリスト ]をクリックして",
                                        "",
                                        "         リストの中から、4点の座標を選んでください。"};

void critical(const char* text) { zv::ui::MsgBox(text, zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー"); }

// Puts the shared AbortFlag back to 0 after the message, so a fault handled here does not leave it
// set for the next operation.
void showFault(const zv::text::RuntimeError& e)
{
    zv::site::bas_GenbaKanri::ShowError(e);
    zv::site::gs().AbortFlag = 0;
}

}  // namespace

frm4Ten_Kouten::frm4Ten_Kouten(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frm4Ten_Kouten");
    setCaption("４点交点計算");
    setFont(japaneseFont(9));

    points = new zv::plot::PointListPanel(this, 120, 120, 1800);
    // Picks arrive as a registered number, not as a list row, so PickPoint reads the point itself
    // from that number.
    points->onPick = [this](int32_t number) { PickPoint(number); };
    // These are the panel's own buttons under a second name, not further controls; a change
    // through either pointer is the same change.
    Option3 = points->Opt3;
    Option6 = points->Opt6;
    Option3->setObjectName("Option3");
    Option6->setObjectName("Option6");
    points->lblDecimals->setText(qs("計算桁数　　　　　　　小数点以下 ："));
    zv::ui::shrinkFontToFit(points->lblDecimals);

    fraInput = makeFrame(this, "fraInput", "入力データ", {120, 3480, 3300, 1920});
    makeLabel(fraInput, "lblPointHeading", "登録No　　点名", {600, 240, 2400, 240});
    // Index 0 is a filler so that the loop index, txtNo, txtName, point[] and PickStep share the
    // numbers 1 to 4.
    const char* rows[] = {"", "１点目", "２点目", "３点目", "４点目"};
    for (int i = 1; i <= 4; ++i) {
        // Rows are 345 apart: row 1 starts at 510 and row 4 at 510 + 3 * 345 = 1545, so its
        // 315-high box ends at 1860, inside the frame's 1920.
        const int y = 510 + (i - 1) * 345;
        const std::string n = std::to_string(i);
        makeLabel(fraInput, "lblRow" + n, rows[i], {90, y + 45, 620, 255});
        txtNo[i] = makeTextBox(fraInput, "txtNo" + n, {720, y, 660, 315});
        txtName[i] = makeTextBox(fraInput, "txtName" + n, {1440, y, 1770, 315});
        txtNo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    fraResult = makeFrame(this, "fraResult", "計算結果", {3480, 3480, 3140, 1920});
    const QFont gothic = designFont("ＭＳ ゴシック", 9.75);
    makeLabel(fraResult, "lblPX", "Ｘ =", {120, 315, 480, 255});
    txtPX = makeTextBox(fraResult, "txtPX", {600, 270, 2400, 315});
    makeLabel(fraResult, "lblPY", "Ｙ =", {120, 690, 480, 255});
    txtPY = makeTextBox(fraResult, "txtPY", {600, 645, 2400, 315});
    for (auto* box : {txtPX, txtPY})
        box->setFont(gothic);
    makeLabel(fraResult, "lblPHeading", "登録No　　点名", {120, 1020, 2400, 240});
    txtPNo = makeTextBox(fraResult, "txtPNo", {120, 1290, 720, 315});
    txtPNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPName = makeTextBox(fraResult, "txtPName", {900, 1290, 1500, 315});
    cmdToroku = makeButton(fraResult, "cmdToroku", "登録", {2460, 1230, 600, 420});

    cmdPrint = makeButton(this, "cmdPrint", "計算書の出力", {6780, 3840, 2100, 420});
    cmdClear = makeButton(this, "cmdClear", "計算書のクリア", {6780, 4350, 2100, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {6780, 4920, 2100, 420});
    frame.cmdPrint = cmdPrint;
    frame.cmdClear = cmdClear;

    for (auto* box : {txtPNo, txtPName})
        onGotFocus(box, [box] { zv::ui::selectAll(box); });
    zv::ui::NumberKind number;
    number.decimals = 0;
    zv::ui::numberEntry(txtPNo, "登録No", number);
    // The point file holds 15 columns of a name: a longer one is refused, never registered cut.
    zv::ui::textEntry(txtPName, "点名", {.refuseComma = true, .maxBytes = 15});
    // Setting key to 0 swallows the Enter key. Focus then walks from number to name to the
    // register button, and leaving a box this way runs its lost-focus handler as well.
    onKeyPress(txtPNo, [this](int& key) {
        if (key == 13) {
            key = 0;
            txtPName->setFocus();
        }
    });
    onKeyPress(txtPName, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdToroku->setFocus();
        }
    });
    onLostFocus(txtPNo, [this] { txtPNo_LostFocus(); });
    onLostFocus(txtPName, [this] { txtPName_LostFocus(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frm4Ten_Kouten::~frm4Ten_Kouten() = default;

void frm4Ten_Kouten::Form_Load()
{
    Move(2385, 1100, 9045, 6000);
    frame.load();
    // The report buttons follow the report alone.
    frame.enableButtons(zv::text::findFile(frame.folder(), Kouten4::ReportName).has_value());
    points->open(Hints);
    PickStep = 1;
    points->cmdSort->setVisible(false);
    points->fraSort->setVisible(false);
    points->lblNamaeZyun->setVisible(false);
    points->Option8->setChecked(true);
    // The calculation uses point[], not these texts. Read-only boxes keep what is displayed equal
    // to what is calculated.
    for (int i = 1; i <= 4; ++i) {
        txtNo[i]->setReadOnly(true);
        txtName[i]->setReadOnly(true);
    }
    // Registration likewise takes the coordinates from intersection, so typing here could have no
    // effect on the stored point.
    txtPX->setReadOnly(true);
    txtPY->setReadOnly(true);
    points->txtMax->setEnabled(false);
}

void frm4Ten_Kouten::Form_Unload(bool&)
{
    // The page and fill are kept however the window is closed, so that the next entry
    // continues the report's page.
    frame.save();
}

// Empties the boxes alone: point[], intersection and PickStep keep their values, and a caller that
// starts a new group has to reset those itself.
void frm4Ten_Kouten::ClearFields()
{
    for (int i = 1; i <= 4; ++i) {
        txtNo[i]->clear();
        txtName[i]->clear();
    }
    for (auto* box : {txtPX, txtPY, txtPNo, txtPName})
        box->clear();
}

// Takes one pick of a group of four. Picks 1 and 2 give the first line, 3 and 4 the second, so the
// order of clicking decides which points are joined.
void frm4Ten_Kouten::PickPoint(int32_t number)
{
    if (PickStep < 1 || PickStep > 4)
        return;
    const auto picked = readPickedPoint(number);
    // A point that cannot be read does not advance PickStep; the next click fills the same row.
    if (!picked)
        return;
    // The previous result stays on screen until here so that it can still be registered. Dropping
    // it with the first new pick prevents an old intersection from being registered beside newly
    // picked points.
    if (PickStep == 1) {
        ClearFields();
        intersection.reset();
    }
    point[PickStep] = *picked;
    txtNo[PickStep]->setText(QString::number(picked->No));
    txtName[PickStep]->setText(qs(picked->Name15));
    // The step returns to 1 whether or not the lines meet. point[] is left filled because the
    // report entry names the four points at registration.
    if (PickStep == 4) {
        Calculate();
        PickStep = 1;
        return;
    }
    ++PickStep;
}

// Shows the intersection and proposes a number and a name for it. When there is none, the result
// boxes stay as the first pick emptied them.
void frm4Ten_Kouten::Calculate()
{
    intersection = Kouten4::Intersect(point[1], point[2], point[3], point[4]);
    if (!intersection) {
        critical("交点が存在しませんでした。");
        return;
    }
    // Anything other than exactly 6 counts as 3 decimals. The rounding affects the displayed text;
    // intersection keeps its full precision.
    const int d = zv::site::gs().CoordDecimals == 6 ? 6 : 3;
    using zv::calc::fun_Dbl_Format::Dbl_Format;
    txtPX->setText(qs(Dbl_Format(intersection->X, 15, d)));
    txtPY->setText(qs(Dbl_Format(intersection->Y, 15, d)));
    // The number after the highest registered one as the point file holds it now: another
    // program may have registered points since the list was filled.
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        zv::site::gs().TrvLastNo = file.lastNo();
    } catch (const zv::text::RuntimeError& e) {
        // After the message the proposal still goes on, from the last number already known in
        // gs().
        showFault(e);
    }
    // With 57 as the last registered number, 58 is proposed; the user may type another.
    txtPNo->setText(QString::number(zv::site::gs().TrvLastNo + 1));
    // No 0 marks that nothing was registered since the window opened. The name box then stays
    // empty, and leaving it empty makes txtPName_LostFocus enter the number as the name.
    const std::string next = lastRegistered.No == 0 ? std::string() : Kouten4::NextName(lastRegistered.Name10);
    txtPName->setText(next.empty() ? QString() : qs(firstCharacters(next, 15)));
    txtPName->setFocus();
}

// Trvmax itself is already too high: with 1000, number 999 passes and 1000 brings the message. The
// text is not altered, and cmdToroku_Click tests the same limit again.
void frm4Ten_Kouten::txtPNo_LostFocus()
{
    if (zv::text::Val(txtPNo->text().toStdString()) >= zv::site::gs().Trvmax) {
        critical("登録可能点番 を越えています。");
        txtPName->setFocus();
    }
}

// A name of blanks counts as empty and is replaced by the number.
void frm4Ten_Kouten::txtPName_LostFocus()
{
    if (zv::text::trimmed(txtPName->text().toStdString()).empty())
        txtPName->setText(txtPNo->text());
}

// Registers in a fixed order: checks, point file, report, then window state. A fault at one stage
// keeps the later ones from running, so the fields are still filled for another try.
void frm4Ten_Kouten::cmdToroku_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // A point is registered only where two lines truly meet.
    if (!intersection) {
        critical("交点が存在しませんでした。");
        return;
    }
    // The number typed, taken as the nearest integer (halves to even).
    const double n0 = std::nearbyint(zv::text::Val(txtPNo->text().toStdString()));
    auto& g = zv::site::gs();
    // Written as a negated comparison so that a value that is not a number is refused too. An
    // empty box reads as 0 and ends here, as does 0.5, which rounds to 0.
    if (!(n0 > 0)) {
        critical("登録出来ません。");
        return;
    }
    if (n0 >= g.Trvmax) {
        critical("登録可能点番 を越えています。");
        return;
    }
    // The cast stands after both tests, when n0 is known to lie between 1 and Trvmax - 1.
    const auto n = static_cast<int32_t>(n0);
    const std::string name = Kouten4::StoredName(txtPName->text().toStdString(), n);
    const int d = g.CoordDecimals == 6 ? 6 : 3;
    const auto record = Kouten4::Record(n, name, *intersection, d);
    // Declared outside the try because the report step below needs it to undo the registration.
    zv::site::KeptSlots before;
    try {
        auto file = zv::site::TrvFile::openCurrent();
        // The slot must be copied before registerPoints writes to it, since number n may already
        // hold a point.
        before = zv::site::keepSlots(file, {n});
        g.TrvLastNo = zv::site::registerPoints(file, n, {record});
        file.flush();
    } catch (const zv::text::RuntimeError& e) {
        // Nothing was registered: no report entry names it.
        showFault(e);
        return;
    }
    // The report receives the coordinates of the stored record rather than the unrounded
    // intersection, so that it agrees with the point file.
    const Kouten4::EntryPoint registered{n, firstCharacters(name, 10), record.X, record.Y};
    const Kouten4::EntryPoint picked[4] = {Kouten4::entryPoint(point[1]), Kouten4::entryPoint(point[2]),
                                           Kouten4::entryPoint(point[3]), Kouten4::entryPoint(point[4])};
    // AppendEntry works on report directly; this copy is what brings the counts back if it fails
    // halfway.
    const ReportState reportBefore = report;
    try {
        Kouten4::AppendEntry(frame.file(), report, picked, registered);
    } catch (const zv::text::RuntimeError& e) {
        // The point and its entry go together: the slot goes back as it was, the report
        // counts as it counted, and the fields stay for another try.
        report = reportBefore;
        // The file is opened anew, as the earlier handle ended with its try block. A second fault
        // in here is passed over so that the message shown is the one that stopped the report.
        try {
            auto file = zv::site::TrvFile::openCurrent();
            zv::site::putSlotsBack(file, before, g.TrvLastNo);
            g.TrvLastNo = file.lastNo();
        } catch (const zv::text::RuntimeError&) {
        }
        showFault(e);
        return;
    }
    points->txtMax->setText(QString::number(g.TrvLastNo));
    // Set after both point and entry are written, so the next proposed name continues from a
    // completed registration.
    lastRegistered = registered;
    frame.enableButtons(true);
    ClearFields();
}

void frm4Ten_Kouten::cmdPrint_Click() { frame.print(); }

void frm4Ten_Kouten::cmdClear_Click() { frame.clear(); }

void frm4Ten_Kouten::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::plane
