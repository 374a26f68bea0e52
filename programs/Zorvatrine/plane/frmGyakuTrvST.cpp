/*
 * Turns picks from the point list into the distance and direction from a base to a sight point,
 * for one pair, radially, along a chain or over number ranges. PickPoint receives each pick and
 * reads its meaning from CalcKind and PickStep. The by-point kinds go on through ShowResult and
 * writeEntry; the range kinds collect numbers until a start button passes them to radialRange or
 * chainRange. OptionClick and ResetInput take the picking back to step 1. The frame is built on
 * report.state, which Form_Load loads before the first entry and Form_Unload saves.
 */
#include "frmGyakuTrvST.h"

#include "calc/sub_Gyaku.h"
#include "plot/PointListPanel.h"
#include "PointPick.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace zv::zorvatrine::plane {

using zv::ui::qs;

namespace {

// Passed to points->open in Form_Load. Some hints describe behaviour kept in this file and have to
// change with it: writeEntry obeys the check box, the base change button runs ResetInput, and the
// range kinds write their report without looking at the check box.
const std::vector<std::string> StHints = {"",
                                        "* [計算書作成]にチェックを入れると計算書が作成されます。",
                                        "",
                                        "* [基点変更]で、新しい入力が始まります。",
                                        "",
                                        "* 範囲指定は、起・終点をクリックしてください。",
                                        "",
                                        "* [放射・連続]範囲指定は、自動的に計算書が作成されます。",
                                        "",
                                        "* 計算値は、平面距離と平面方向角です。",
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

// Makes Enter in the box move the focus to next without pressing it, so a button reached this way
// still waits for its own key or click. The handler keeps the bare pointer, so next has to live as
// long as the box.
void onEnter(QLineEdit* box, QWidget* next)
{
    // The key comes by reference; writing 0 hands back no key in place of Enter (13).
    zv::ui::onKeyPress(box, [next](int& key) {
        if (key == 13) {
            key = 0;
            next->setFocus(Qt::TabFocusReason);
        }
    });
}

}  // namespace

// Builds the controls and connects them. The kind, the read-only boxes and the report state are
// set later in Form_Load, so the window is not ready for picks after construction alone.
frmGyakuTrvST::frmGyakuTrvST(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmGyakuTrvST");
    setCaption("逆座標（Ｓ・Ｔ）計算");
    setFont(japaneseFont(9));

    points = new zv::plot::PointListPanel(this, 120, 120, 2100);
    points->onPick = [this](int32_t number) { PickPoint(number); };

    fraKind = makeFrame(this, "fraKind", "計算の種類", {6780, 60, 2100, 2040});
    const char* kinds[] = {"", "単独", "放射（点番指定）", "放射（範囲指定）", "連続（点番指定）", "連続（範囲指定）"};
    // The index is also the CalcKind value given to OptionClick, so the order of the captions has
    // to follow the kinds. The rows are 330 apart: k = 5 gives a top of 300 + 330 * 4 = 1620 and a
    // bottom of 1905, still inside the frame height of 2040.
    for (int k = 1; k <= 5; ++k) {
        Option[k] = makeOption(fraKind, "Option" + std::to_string(k), kinds[k], {150, 300 + 330 * (k - 1), 1850, 285});
        // A click on the kind already chosen changes nothing.
        connect(Option[k], &QRadioButton::clicked, this, [this, k] {
            if (CalcKind != k)
                OptionClick(k);
        });
    }

    const QFont gothic = designFont("ＭＳ ゴシック", 9);
    fraPoint = makeFrame(this, "fraPoint", "入力データ", {120, 3780, 3300, 1560});
    makeLabel(fraPoint, "lblPointHeading", "登録No　　点名", {600, 270, 2400, 240});
    makeLabel(fraPoint, "lblKiten", "基点", {120, 600, 450, 255});
    txtNo1 = makeTextBox(fraPoint, "txtNo1", {540, 555, 720, 315});
    txtName1 = makeTextBox(fraPoint, "txtName1", {1320, 555, 1860, 315});
    makeLabel(fraPoint, "lblSiten", "視点", {120, 1020, 450, 255});
    txtNo2 = makeTextBox(fraPoint, "txtNo2", {540, 975, 720, 315});
    txtName2 = makeTextBox(fraPoint, "txtName2", {1320, 975, 1860, 315});

    fraResult = makeFrame(this, "fraResult", "計算結果", {3480, 3780, 3140, 1560});
    makeLabel(fraResult, "lblPS", "距  離 =", {120, 330, 900, 255});
    txtPS = makeTextBox(fraResult, "txtPS", {1020, 285, 2000, 315});
    makeLabel(fraResult, "lblPT", "方向角 =", {120, 720, 900, 255});
    txtPT = makeTextBox(fraResult, "txtPT", {1020, 675, 2000, 315});
    for (auto* box : {txtPS, txtPT})
        box->setFont(gothic);
    cmdKitenHenkou = makeButton(fraResult, "cmdKitenHenkou", "基点変更", {120, 1110, 1200, 360});
    // The check box is a child of fraResult and so disappears with it for the range kinds.
    Check1 = makeCheck(fraResult, "Check1", "計算書作成", {1440, 1140, 1600, 285});

    // This frame and fraRenzoku cover the same area as fraPoint and fraResult together: those end
    // at 3480 + 3140 = 6620, this one at 120 + 6500 = 6620. OptionClick therefore has to show one
    // set and hide the others.
    fraHosya = makeFrame(this, "fraHosya", "入力データ", {120, 3780, 6500, 1560});
    makeLabel(fraHosya, "lblHosyaKi", "基点", {120, 360, 600, 255});
    txtKiBp = makeTextBox(fraHosya, "txtKiBp", {720, 315, 900, 315});
    makeLabel(fraHosya, "lblKiKara", "番から", {1680, 360, 700, 255});
    txtKiEp = makeTextBox(fraHosya, "txtKiEp", {2400, 315, 900, 315});
    makeLabel(fraHosya, "lblKiMade", "番まで", {3360, 360, 700, 255});
    makeLabel(fraHosya, "lblHosyaSi", "視点", {120, 750, 600, 255});
    txtSiBp = makeTextBox(fraHosya, "txtSiBp", {720, 705, 900, 315});
    makeLabel(fraHosya, "lblSiKara", "番から", {1680, 750, 700, 255});
    txtSiEp = makeTextBox(fraHosya, "txtSiEp", {2400, 705, 900, 315});
    makeLabel(fraHosya, "lblSiMade", "番まで", {3360, 750, 700, 255});
    makeLabel(fraHosya, "lblHankei", "計算範囲（半径） =", {120, 1140, 1900, 255});
    txtR = makeTextBox(fraHosya, "txtR", {2040, 1095, 1260, 315});
    txtR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeLabel(fraHosya, "lblM", "( m )", {3360, 1140, 600, 255});
    cmdHosyaKeisan = makeButton(fraHosya, "cmdHosyaKeisan", "計算開始", {4680, 315, 1560, 420});
    cmdHosyaCan = makeButton(fraHosya, "cmdHosyaCan", "CAN", {4680, 870, 1560, 420});

    fraRenzoku = makeFrame(this, "fraRenzoku", "入力データ", {120, 3780, 6500, 1560});
    makeLabel(fraRenzoku, "lblHani", "範囲指定", {120, 600, 900, 255});
    txtRenBp = makeTextBox(fraRenzoku, "txtRenBp", {1080, 555, 900, 315});
    makeLabel(fraRenzoku, "lblRenKara", "番から", {2040, 600, 700, 255});
    txtRenEp = makeTextBox(fraRenzoku, "txtRenEp", {2760, 555, 900, 315});
    makeLabel(fraRenzoku, "lblRenMade", "番まで", {3720, 600, 700, 255});
    cmdRenzokuKeisan = makeButton(fraRenzoku, "cmdRenzokuKeisan", "計算開始", {4680, 315, 1560, 420});
    cmdRenzokuCan = makeButton(fraRenzoku, "cmdRenzokuCan", "CAN", {4680, 870, 1560, 420});

    for (auto* box : {txtKiBp, txtKiEp, txtSiBp, txtSiEp, txtRenBp, txtRenEp})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // Point numbers are whole and not negative. The radius below keeps the default rule
        // because it may have decimals; its lower limit is tested in cmdHosyaKeisan_Click.
        zv::ui::NumberKind pointNo;
        pointNo.decimals = 0;
        pointNo.min = 0;
        for (auto [box, field] : {std::pair{txtNo1, "基点の登録No"}, std::pair{txtNo2, "視点の登録No"},
                                  std::pair{txtKiBp, "基点 番から"}, std::pair{txtKiEp, "基点 番まで"},
                                  std::pair{txtSiBp, "視点 番から"}, std::pair{txtSiEp, "視点 番まで"},
                                  std::pair{txtRenBp, "範囲指定 番から"}, std::pair{txtRenEp, "範囲指定 番まで"}})
            zv::ui::numberEntry(box, field, pointNo);
        zv::ui::numberEntry(txtR, "計算範囲（半径）");
    }

    cmdPrint = makeButton(this, "cmdPrint", "計算書の出力", {6780, 3840, 2100, 420});
    cmdClear = makeButton(this, "cmdClear", "計算書のクリア", {6780, 4350, 2100, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {6780, 4920, 2100, 420});
    // The frame needs both buttons before Form_Load, which may already call enableButtons.
    frame.cmdPrint = cmdPrint;
    frame.cmdClear = cmdClear;

    // The base change button and both CAN buttons share ResetInput: they drop the picks made so
    // far but keep the kind and the window.
    connect(cmdKitenHenkou, &QPushButton::clicked, this, [this] { ResetInput(); });
    connect(cmdHosyaCan, &QPushButton::clicked, this, [this] { ResetInput(); });
    connect(cmdRenzokuCan, &QPushButton::clicked, this, [this] { ResetInput(); });
    connect(cmdHosyaKeisan, &QPushButton::clicked, this, [this] { cmdHosyaKeisan_Click(); });
    connect(cmdRenzokuKeisan, &QPushButton::clicked, this, [this] { cmdRenzokuKeisan_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    onEnter(txtR, cmdHosyaKeisan);
}

frmGyakuTrvST::~frmGyakuTrvST() = default;

// Prepares the window in a fixed order: report state first, then the list, then the kind. The file
// name is taken from the frame after its load.
void frmGyakuTrvST::Form_Load()
{
    Move(2385, 1100, 9060, 6000);
    frame.load();
    report.file = frame.file();
    points->open(StHints);
    Option[1]->setChecked(true);
    // setChecked does not emit clicked in Qt, so the handler has to be called here; otherwise all
    // the input frames would stay visible on top of each other.
    OptionClick(GyakuTrvST::Single);
    Check1->setChecked(true);
    PickStep = 1;
    // Set after frame.load(), so a count brought in by the loaded state does not carry over into
    // this session.
    report.state.EntryCount = 0;
    if (report.state.PageNo == 1)
        frame.enableButtons(false);
    // These boxes are filled by PickPoint and ShowResult, not by typing, which keeps the texts in
    // step with point1 and point2. txtR is left out because the radius is the one value the user
    // types.
    for (auto* box : {txtNo1, txtName1, txtNo2, txtName2, txtPS, txtPT, txtKiBp, txtKiEp, txtSiBp, txtSiEp, txtRenBp,
                      txtRenEp})
        box->setReadOnly(true);
    // Has to follow OptionClick, which shows the sort button for the single kind.
    points->cmdSort->setVisible(false);
}

// The cancel argument is not used, so this window does not hold back its own closing.
void frmGyakuTrvST::Form_Unload(bool&)
{
    // The page state is kept however the window is closed, so that the next opening
    // goes on with the right page number.
    frame.save();
}

// Switches the window to another kind: shows the matching frames, restarts the entry count and
// drops a half-made selection. Kinds 1, 2 and 4 work on picked points, 3 and 5 on ranges.
void frmGyakuTrvST::OptionClick(int kind)
{
    CalcKind = static_cast<int16_t>(kind);
    report.state.EntryCount = 0;
    const bool byPoint = kind == 1 || kind == 2 || kind == 4;
    points->cmdSort->setVisible(byPoint);
    fraPoint->setVisible(byPoint);
    fraResult->setVisible(byPoint);
    fraHosya->setVisible(kind == GyakuTrvST::RadialByRange);
    fraRenzoku->setVisible(kind == GyakuTrvST::ChainByRange);
    cmdKitenHenkou->setVisible(kind == GyakuTrvST::RadialByPoint || kind == GyakuTrvST::ChainByPoint);
    if (kind == GyakuTrvST::Single || kind == GyakuTrvST::RadialByPoint)
        Check1->setVisible(true);
    // A range is given by registration numbers, so the sort choices are put away and the list
    // returns to registration order.
    if (!byPoint) {
        points->fraSort->setVisible(false);
        points->showRegistrationOrder();
    }
    // Without this a step of the old kind would be read as one of the new. With a base picked in
    // the single kind PickStep is 2, and the first pick for a chain by range would land in
    // txtRenEp instead of txtRenBp.
    ResetInput();
}

// Starts the input again within the same kind. The next pick is step 1, and the series in the
// report is marked closed. point1 and point2 keep their old values, which does no harm to the
// by-point kinds because step 1 sets the base and step 2 the sight before either is used.
void frmGyakuTrvST::ResetInput()
{
    PickStep = 1;
    report.SeriesOpen = 0;
    for (auto* box : {txtNo1, txtNo2, txtName1, txtName2, txtPS, txtPT, txtKiBp, txtKiEp, txtSiBp, txtSiEp, txtR,
                      txtRenBp, txtRenEp})
        box->clear();
}

// Keeps the whole point for the calculation and shows its number and name. The coordinates are
// later read from point1, not from the boxes.
void frmGyakuTrvST::setBase(const HeldPoint& p)
{
    point1 = p;
    txtNo1->setText(QString::number(p.No));
    txtName1->setText(qs(p.Name15));
}

void frmGyakuTrvST::setSight(const HeldPoint& p)
{
    point2 = p;
    txtNo2->setText(QString::number(p.No));
    txtName2->setText(qs(p.Name15));
}

// Calculates from point1 to point2, so both have to be set first. The differences are sight minus
// base: base (100, 100) and sight (103, 104) give 3 and 4 and a distance of 5. Swapping the two
// would keep the distance but turn the direction round.
void frmGyakuTrvST::ShowResult()
{
    const auto r = zv::calc::sub_Gyaku::Gyaku(point2.X - point1.X, point2.Y - point1.Y);
    S = r.S;
    T = r.T;
    // Every setting other than 3 shows 6 decimals, including the 1 or 2 that frmHeronKeisan can
    // put in the shared CoordDecimals.
    const auto texts = GyakuTrvST::resultTexts(S, T, zv::site::gs().CoordDecimals == 3 ? 3 : 6);
    txtPS->setText(qs(texts.S));
    txtPT->setText(qs(texts.T));
}

// Appends the pair now held in point1 and point2 to the report if the check box is set. An error
// is shown and goes no further, so the result stays on the screen and picking continues.
void frmGyakuTrvST::writeEntry()
{
    if (!Check1->isChecked())
        return;
    try {
        report.writeEntry(CalcKind, point1, point2);
        frame.enableButtons(true);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
    }
}

// Takes one pick and moves PickStep on. The cases set PickStep to one less than the step they want
// next, because the increment at the end runs for all of them.
void frmGyakuTrvST::PickPoint(int32_t number)
{
    const auto picked = readPickedPoint(number);
    // A pick that gives no point leaves PickStep alone, so the user can pick again for the same
    // step.
    if (!picked)
        return;
    const QString no = QString::number(number);
    switch (CalcKind) {
    case GyakuTrvST::Single:
        if (PickStep == 1) {
            setBase(*picked);
            txtNo2->clear();
            txtName2->clear();
        } else if (PickStep == 2) {
            setSight(*picked);
            // 0 becomes 1 at the end, so the next pick is a new base.
            PickStep = 0;
            ShowResult();
            writeEntry();
        }
        break;
    case GyakuTrvST::RadialByPoint:
        if (PickStep == 1) {
            setBase(*picked);
        } else if (PickStep == 2) {
            setSight(*picked);
            // 1 becomes 2 at the end: the base stays, and each further pick is another sight point
            // from it.
            PickStep = 1;
            ShowResult();
            writeEntry();
        }
        break;
    // The four picks fill the base range and then the sight range. After the fourth, PickStep is 5
    // and further picks change nothing until ResetInput. The point itself is not kept here, just
    // its number.
    case GyakuTrvST::RadialByRange:
        if (PickStep == 1) {
            txtKiBp->setText(no);
        } else if (PickStep == 2) {
            txtKiEp->setText(no);
        } else if (PickStep == 3) {
            txtSiBp->setText(no);
        } else if (PickStep == 4) {
            txtSiEp->setText(no);
            // The radius comes next and has to be typed; Enter there leads on to the start button.
            txtR->setFocus();
        }
        break;
    case GyakuTrvST::ChainByPoint:
        if (PickStep == 1) {
            setBase(*picked);
        } else if (PickStep == 2) {
            setSight(*picked);
            ShowResult();
            writeEntry();
        } else if (PickStep == 3) {
            // The old sight becomes the new base. This has to come before setSight, which
            // overwrites point2.
            point1 = point2;
            txtNo1->setText(QString::number(point1.No));
            txtName1->setText(qs(point1.Name10));
            // 2 becomes 3 at the end, so the chain stays in this branch until the input is reset.
            PickStep = 2;
            setSight(*picked);
            ShowResult();
            writeEntry();
        }
        break;
    case GyakuTrvST::ChainByRange:
        if (PickStep == 1) {
            txtRenBp->setText(no);
        } else if (PickStep == 2) {
            txtRenEp->setText(no);
            cmdRenzokuKeisan->setFocus();
        }
        break;
    }
    ++PickStep;
}

// Runs the radial calculation over the two picked ranges and the typed radius. After an error the
// input stays for another try; it is cleared once the run has finished.
void frmGyakuTrvST::cmdHosyaKeisan_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    // A count that differs afterwards shows that the run added entries.
    const int32_t entriesBefore = report.state.EntryCount;
    try {
        // The conversions stand inside the try so that a RuntimeError from them ends in the same
        // error box as one from the calculation.
        const auto number = [](QLineEdit* box) { return zv::text::CLng(zv::text::Val(box->text().toStdString())); };
        const int32_t kiBp = number(txtKiBp), kiEp = number(txtKiEp), siBp = number(txtSiBp), siEp = number(txtSiEp);
        const double R = zv::text::Val(txtR->text().toStdString());
        // The radius is in metres, so anything below one millimetre is refused: 0.0005 stops here,
        // 0.001 goes on.
        if (R < 0.001) {
            zv::ui::MsgBox("計算範囲（半径）を入力してください。", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
            txtR->setFocus();
            return;
        }
        auto file = zv::site::TrvFile::openCurrent(false);
        GyakuTrvST::radialRange(file, report, kiBp, kiEp, siBp, siEp, R, point1, point2);
    } catch (const zv::text::RuntimeError& e) {
        // Entries written before the failure are still in the report, so printing and clearing
        // have to be possible here too.
        if (report.state.EntryCount != entriesBefore)
            frame.enableButtons(true);
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (report.state.EntryCount != entriesBefore)
        frame.enableButtons(true);
    zv::ui::MsgBox("**  計算 終了  **", zv::ui::Icon::Information, zv::ui::Buttons::OK, "放射 (範囲指定)");
    ResetInput();
}

// Runs the chain over the picked range, with the same handling of errors and buttons as the radial
// run.
void frmGyakuTrvST::cmdRenzokuKeisan_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    const int32_t entriesBefore = report.state.EntryCount;
    try {
        const int32_t a = zv::text::CLng(zv::text::Val(txtRenBp->text().toStdString()));
        const int32_t b = zv::text::CLng(zv::text::Val(txtRenEp->text().toStdString()));
        // One number alone gives no line to calculate. Only equality is refused; a range picked
        // backwards, such as 20 to 5, is passed on as it is.
        if (a == b) {
            zv::ui::MsgBox("計算出来ません。", zv::ui::Icon::Critical, zv::ui::Buttons::OK, "データエラー");
            ResetInput();
            return;
        }
        auto file = zv::site::TrvFile::openCurrent(false);
        GyakuTrvST::chainRange(file, report, a, b, point1, point2);
    } catch (const zv::text::RuntimeError& e) {
        if (report.state.EntryCount != entriesBefore)
            frame.enableButtons(true);
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (report.state.EntryCount != entriesBefore)
        frame.enableButtons(true);
    zv::ui::MsgBox("**  計算 終了  **", zv::ui::Icon::Information, zv::ui::Buttons::OK, "連続 (範囲指定)");
    ResetInput();
}

void frmGyakuTrvST::cmdPrint_Click() { frame.print(); }

// Clears the report but not the picking: PickStep and the held points stay, so a chain goes on
// from its last point.
void frmGyakuTrvST::cmdClear_Click()
{
    // A series that was open goes on in the new report with its base line again.
    if (frame.clear())
        report.SeriesOpen = 0;
}

void frmGyakuTrvST::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::plane
