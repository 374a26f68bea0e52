/*
 * Turns picks in a point list into distances, directions and the angle between them for a back
 * point, a base point and a fore point, and adds them to a report if asked. PickPoint() is the
 * centre: PickStep tells it which slot the next pick fills, and the third pick calls Compute(). In
 * the single kind the picks then start over; in the chain kind each further pick shifts the points
 * along by one and computes again. A chain's last point is written by FinishChain(), so changing
 * the base, printing, going back to single and closing the window call it first.
 */
#include "frmGyakuTrvSA.h"

#include "plot/PointListPanel.h"
#include "PointPick.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

// Handed to the point panel when the form loads. The last rows ask for a file to be opened, since
// a calculation starts with picks from the list.
const std::vector<std::string> SaHints = {"",
                                        "* [計算書作成]にチェックを入れると計算書が作成されます。",
                                        "",
                                        "* [基点変更]で、新しい入力が始まります。",
                                        "",
                                        "* 計算値は、平面距離、平面方向角、平面夾角です。",
                                        "",
                                        "* 点名の出力文字数は、10文字までです。",
                                        "",
                                        "* 計算書の出力桁数は、小数点以下３位までです。",
                                        "",
                                        "",
                                        "",
                                        "        [ ファイルリスト ]をクリックして",
                                        "",
                                        "              リストの中から座標を選んでください。"};

}  // namespace

frmGyakuTrvSA::frmGyakuTrvSA(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmGyakuTrvSA");
    setCaption("逆座標（Ｓ・A）計算");
    setFont(japaneseFont(9));

    points = new zv::plot::PointListPanel(this, 120, 120, 1800);
    points->onPick = [this](int32_t number) { PickPoint(number); };

    fraKind = makeFrame(this, "fraKind", "計算の種類", {6780, 60, 2100, 1020});
    Option1 = makeOption(fraKind, "Option1", "単独", {150, 300, 1800, 285});
    Option2 = makeOption(fraKind, "Option2", "連続", {150, 630, 1800, 285});
    // A click on the option already chosen sends clicked again. The test keeps such a click from
    // clearing the picks and, in the chain kind, from starting over in the middle of a chain.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        if (CalcKind != GyakuTrvSA::Single)
            Option1_Click();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        if (CalcKind != GyakuTrvSA::Chain)
            Option2_Click();
    });

    fraPoint = makeFrame(this, "fraPoint", "入力データ", {120, 3480, 3300, 1860});
    makeLabel(fraPoint, "lblPointHeading", "登録No　　点名", {600, 270, 2400, 240});
    const char* roles[] = {"", "後点", "基点", "前点"};
    for (int i = 1; i <= 3; ++i) {
        const int y = 570 + (i - 1) * 390;
        makeLabel(fraPoint, "lblRole" + std::to_string(i), roles[i], {120, y + 45, 450, 255});
        txtNo[i] = makeTextBox(fraPoint, "txtNo" + std::to_string(i), {540, y, 720, 315});
        txtName[i] = makeTextBox(fraPoint, "txtName" + std::to_string(i), {1320, y, 1860, 315});
    }

    fraResult = makeFrame(this, "fraResult", "計算結果", {3480, 3480, 3140, 1860});
    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    // The three arrays run in parallel, so a caption, an object name and a member must keep the
    // same place in each.
    const char* captions[] = {"S1 =", "T1 =", "夾角 =", "S2 =", "T2 ="};
    const char* names[] = {"txtPS1", "txtPT1", "txtPA", "txtPS2", "txtPT2"};
    QLineEdit** boxes[] = {&txtPS1, &txtPT1, &txtPA, &txtPS2, &txtPT2};
    for (int i = 0; i < 5; ++i) {
        const int y = 270 + i * 315;
        makeLabel(fraResult, std::string("lbl") + names[i], captions[i], {120, y + 30, 800, 255});
        *boxes[i] = makeTextBox(fraResult, names[i], {900, y, 2130, 300});
        (*boxes[i])->setFont(gothic);
    }

    cmdKitenHenkou = makeButton(this, "cmdKitenHenkou", "起点変更", {6780, 1260, 2100, 420});
    Check1 = makeCheck(this, "Check1", "計算書作成", {6900, 1800, 1900, 285});
    cmdPrint = makeButton(this, "cmdPrint", "計算書の出力", {6780, 3840, 2100, 420});
    cmdClear = makeButton(this, "cmdClear", "計算書のクリア", {6780, 4350, 2100, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {6780, 4920, 2100, 420});
    // The frame needs the two buttons before Form_Load, which may call enableButtons().
    frame.cmdPrint = cmdPrint;
    frame.cmdClear = cmdClear;

    connect(cmdKitenHenkou, &QPushButton::clicked, this, [this] { cmdKitenHenkou_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmGyakuTrvSA::~frmGyakuTrvSA() = default;

void frmGyakuTrvSA::Form_Load()
{
    Move(2385, 1100, 9060, 6000);
    frame.load();
    // The file is set before Option1_Click() below, which can write the end of a chain to the
    // report.
    report.file = frame.file();
    points->open(SaHints);
    Option1->setChecked(true);
    // setChecked() sends no clicked signal, so the handler is called directly to set the kind and
    // the empty display.
    Option1_Click();
    Check1->setChecked(true);
    PickStep = 1;
    report.state.EntryCount = 0;
    // On page 1 the print and clear buttons start disabled; Compute() enables them after it has
    // written to the report.
    if (report.state.PageNo == 1)
        frame.enableButtons(false);
    // The boxes show picked points and results and take no typing.
    for (int i = 1; i <= 3; ++i) {
        txtNo[i]->setReadOnly(true);
        txtName[i]->setReadOnly(true);
    }
    for (auto* box : {txtPS1, txtPT1, txtPA, txtPS2, txtPT2})
        box->setReadOnly(true);
}

void frmGyakuTrvSA::Form_Unload(bool&)
{
    // However the window is closed, an open chain is closed in the report and the page
    // state is kept, as "終了" does.
    if (chainOpen())
        FinishChain();
    // Saved last, so that the kept state includes what closing the chain changed.
    frame.save();
}

// Empties the boxes but leaves point and result alone; picks overwrite those later.
void frmGyakuTrvSA::ClearDisplay()
{
    for (int i = 1; i <= 3; ++i) {
        txtNo[i]->clear();
        txtName[i]->clear();
    }
    for (auto* box : {txtPS1, txtPT1, txtPA, txtPS2, txtPT2})
        box->clear();
}

void frmGyakuTrvSA::Option1_Click()
{
    // The open chain is closed first, while point[3], result and the entry count still belong to
    // it.
    if (chainOpen())
        FinishChain();
    PickStep = 1;
    CalcKind = GyakuTrvSA::Single;
    report.state.EntryCount = 0;
    cmdKitenHenkou->setEnabled(false);
    ClearDisplay();
}

// The click handler calls this just when the kind is not yet Chain, so no running chain is
// restarted here.
void frmGyakuTrvSA::Option2_Click()
{
    PickStep = 1;
    CalcKind = GyakuTrvSA::Chain;
    report.state.EntryCount = 0;
    cmdKitenHenkou->setEnabled(true);
    ClearDisplay();
}

// Writes the last fore point with the last result. Errors are shown and not passed on, so the
// callers still carry out their reset, print or save.
void frmGyakuTrvSA::FinishChain()
{
    try {
        report.finishChain(GyakuTrvSA::shownLinePoint(point[3]), result);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

// Ends the current chain, puts an empty line after it in the report and waits for a new back
// point. The kind stays as it is, and the picks are reset even if the empty line can't be written.
void frmGyakuTrvSA::cmdKitenHenkou_Click()
{
    if (chainOpen())
        FinishChain();
    try {
        report.emptyLine();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
    ClearDisplay();
    PickStep = 1;
}

void frmGyakuTrvSA::cmdPrint_Click()
{
    // The chain is closed before printing so that its last point is on the page.
    if (chainOpen())
        FinishChain();
    ClearDisplay();
    PickStep = 1;
    frame.print();
}

void frmGyakuTrvSA::cmdClear_Click()
{
    // If the frame reports that nothing was cleared, the picks so far stay and go on from the same
    // step.
    if (!frame.clear())
        return;
    ClearDisplay();
    PickStep = 1;
}

void frmGyakuTrvSA::cmdEnd_Click() { unload(); }

void frmGyakuTrvSA::setPoint(int slot, const HeldPoint& p)
{
    point[slot] = p;
    txtNo[slot]->setText(QString::number(p.No));
    txtName[slot]->setText(qs(p.Name15));
}

void frmGyakuTrvSA::PickPoint(int32_t number)
{
    // A pick that gives no point leaves the step unchanged, so the same slot waits for the next
    // pick.
    const auto picked = readPickedPoint(number);
    if (!picked)
        return;
    switch (PickStep) {
    case 1:
        // The last result stays in view until the next round begins with this pick.
        ClearDisplay();
        setPoint(1, *picked);
        PickStep = 2;
        break;
    case 2:
        setPoint(2, *picked);
        PickStep = 3;
        break;
    case 3:
        setPoint(3, *picked);
        // Compute() must run before PickStep changes, because it takes step 3 as the sign of a
        // chain's first entry.
        Compute();
        PickStep = CalcKind == GyakuTrvSA::Chain ? 4 : 1;
        break;
    case 4:
        // The lower slot is filled first, so slot 2 is copied to slot 1 before slot 3 overwrites
        // it. After picks 1, 2, 3 and then 4, the second calculation uses 2, 3 and 4. The step
        // stays at 4 for the picks that follow.
        for (int i = 1; i <= 2; ++i) {
            txtNo[i]->setText(txtNo[i + 1]->text());
            txtName[i]->setText(txtName[i + 1]->text());
            point[i] = point[i + 1];
        }
        setPoint(3, *picked);
        Compute();
        break;
    }
}

void frmGyakuTrvSA::Compute()
{
    // The result is held in a member because FinishChain() writes it after later events.
    result = GyakuTrvSA::compute(point[1], point[2], point[3]);
    // A setting of 3 gives 3 decimals and any other value gives 6, so 4 also shows 6. This is for
    // the boxes; the report gets the unrounded result.
    const int d = zv::site::gs().CoordDecimals == 3 ? 3 : 6;
    txtPS1->setText(qs(GyakuTrvSA::distanceText(result.S1, d)));
    txtPS2->setText(qs(GyakuTrvSA::distanceText(result.S2, d)));
    txtPT1->setText(qs(GyakuTrvSA::angleText(result.T1, d)));
    txtPT2->setText(qs(GyakuTrvSA::angleText(result.T2, d)));
    txtPA->setText(qs(GyakuTrvSA::angleText(result.A, d)));
    // Without the check mark the values are just shown, and the report and its buttons are left as
    // they are.
    if (!Check1->isChecked())
        return;
    using GyakuTrvSA::shownLinePoint;
    try {
        if (CalcKind == GyakuTrvSA::Single)
            report.writeSingle(GyakuTrvSA::heldLinePoint(point[1]), GyakuTrvSA::heldLinePoint(point[2]),
                               shownLinePoint(point[3]), result);
        else if (PickStep == 3)
            report.writeChainStart(shownLinePoint(point[1]), shownLinePoint(point[2]), result);
        else
            report.writeChainStep(shownLinePoint(point[2]), result);
        // Reached when the write raised no error, so the buttons are enabled once there is an
        // entry to print or clear.
        frame.enableButtons(true);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

}  // namespace zv::zorvatrine::plane
