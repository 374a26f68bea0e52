#include "CornerSetWindow.h"

#include "bas_L_PrepcalcTouroku.h"
#include "CalcWindowParts.h"
#include "CornerSetSketches.h"
#include "frmGR_Kukaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv::replotting {

using namespace calc_window;

CornerSetWindow::CornerSetWindow(frmGR_Kukaku& main, Design design, QWidget* parent)
    : ui::Form(parent), main_(main), design_(std::move(design))
{
    setObjectName(design_.objectName);
    setCaption(design_.caption);
    ui::setFixedBorder(this);
    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {60, 60, 5640, 2520});
    Picture1 = ui::makePicture(Frame1, "Picture1", {60, 240, corner_sketch::Width, corner_sketch::Height});
    Picture1->Scale(0, 0, corner_sketch::Width, corner_sketch::Height);
    design_.drawSketch(*Picture1);
    // The boxes lie on the sketch in its own twips.
    for (size_t i = 0; i < design_.pickBoxes.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        QLineEdit* name = ui::makeTextBox(Picture1, "txtName" + k, design_.pickBoxes[i]);
        name->setAlignment(Qt::AlignCenter);
        // The picked number is kept out of sight; the name shows which point it is.
        QLineEdit* no = ui::makeTextBox(Picture1, "txtNo" + k, design_.pickBoxes[i]);
        no->setVisible(false);
    }
    for (const Field& f : design_.fields) {
        QLineEdit* b = ui::makeTextBox(Picture1, f.name, f.at);
        b->setAlignment(Qt::AlignCenter);
        // Named as the prompt for a missing value names it: "円１の半径（Ｒ１）".
        const std::string missing = f.missing;
        markNumber(b, missing.substr(0, missing.find("を入力")));
    }
    lblCment = ui::makeLabel(this, "lblCment", "", {60, 2640, 5640, 450});
    lblCment->setWordWrap(true);
    ui::setForeColor(lblCment, ui::vbBlue);
    cmdClear = ui::makeButton(this, "cmdClear", "データクリア", {60, 3180, 1560, 375});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {1740, 3180, 1560, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {4140, 3180, 1560, 375});
    Frame2 = ui::makeFrame(this, "Frame2", "計算結果", {60, 3660, 5640, 3600});
    List1 = ui::makeList(Frame2, "List1", {120, 240, 5400, 2400});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9));
    ui::makeLabel(Frame2, "Label1", "登録開始No　　点名", {120, 2740, 3000, 225});
    txtPNo = ui::makeTextBox(Frame2, "txtPNo", {120, 3020, 900, 300});
    txtPNo->setAlignment(Qt::AlignRight);
    txtPName = ui::makeTextBox(Frame2, "txtPName", {1080, 3020, 1800, 300});
    cmdToroku = ui::makeButton(Frame2, "cmdToroku", "登録", {4200, 2980, 1200, 375});
    markRegistration(txtPNo, txtPName, "登録開始No");

    for (size_t i = 0; i < design_.fields.size(); ++i) {
        const Field f = design_.fields[i];
        QWidget* next = i + 1 < design_.fields.size() ? static_cast<QWidget*>(box(design_.fields[i + 1].name))
                                                       : static_cast<QWidget*>(cmdKeisan);
        onEnter(box(f.name), [this, f, next] {
            lblCment->setText(ui::qs(f.next));
            next->setFocus();
        });
    }
    onEnter(txtPNo, [this] { txtPName->setFocus(); });
    onEnter(txtPName, [this] { cmdToroku->setFocus(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

QLineEdit* CornerSetWindow::box(const char* name) const { return findChild<QLineEdit*>(name); }

double CornerSetWindow::value(const char* name) const { return calc_window::value(box(name)); }

void CornerSetWindow::Form_Load()
{
    Move(8650, 1050, 5805, 7905);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    auto& g = site::gs();
    g.PlotTool = design_.plotTool;
    g.InputRow = 1;
    ClearInputs();
    g.CoordDecimals = 6;
    for (size_t i = 1; i <= design_.pickBoxes.size(); ++i)
        box(("txtName" + std::to_string(i)).c_str())->setEnabled(false);
    lblCment->setText(ui::qs(design_.openPrompt));
}

void CornerSetWindow::ClearInputs()
{
    for (size_t i = 1; i <= design_.pickBoxes.size(); ++i) box(("txtName" + std::to_string(i)).c_str())->clear();
    for (const Field& f : design_.fields) box(f.name)->clear();
    List1->clear();
    txtPNo->clear();
    txtPName->clear();
    computed_ = false;
}

void CornerSetWindow::cmdClear_Click()
{
    ClearInputs();
    site::gs().InputRow = 1;
    lblCment->setText(ui::qs(design_.clearPrompt));
}

void CornerSetWindow::cmdEND_Click()
{
    site::gs().PlotTool = 0;
    unload();
}

void CornerSetWindow::cmdKeisan_Click()
{
    // Whatever stops this calculation, the points of an earlier one are no longer offered.
    computed_ = false;
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    for (size_t i = 0; i < design_.pickMissing.size(); ++i)
        if (isEmpty(box(("txtNo" + std::to_string(i + 1)).c_str()))) {
            ui::MsgBox(design_.pickMissing[i], ui::Icon::Critical, ui::Buttons::OK, "データエラー");
            return;
        }
    for (const Field& f : design_.fields)
        if (isEmpty(box(f.name))) {
            ui::MsgBox(f.missing, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
            box(f.name)->setFocus();
            return;
        }
    ui::WaitCursor wait;
    List1->clear();
    try {
        std::vector<calc::PlanePoint> picked;
        for (size_t i = 1; i <= design_.pickMissing.size(); ++i)
            picked.push_back(readPoint(box(("txtNo" + std::to_string(i)).c_str())->text().toStdString()));
        const block_points::CornerSet set = compute(picked);
        for (const auto& line : set.lines) List1->addItem(ui::qs(line));
        points_ = set.points;
        computed_ = true;
        txtPNo->setText(ui::qs(std::to_string(lastRegisteredNo() + 1)));
        txtPName->setText(ui::qs(main_.NextPointName));
        site::sub_Str_Scan::Str_Scan(txtPName->text().toStdString(), 1, main_.NextPointName);
        lblCment->setText(ui::qs("計算が終了しました。\n計算点数は全部で１３点です。"));
        txtPName->setFocus();
    } catch (const block_points::CornerFault& e) {
        // The box names what was typed: the surveyor mends it there.
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
        if (QLineEdit* typed = box(e.box.c_str())) typed->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 0;
    }
}

void CornerSetWindow::cmdToroku_Click()
{
    // Nothing calculated yet (or the last calculation failed): there are no points to register.
    if (!computed_) {
        bas_L_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this)) return;
    auto& g = site::gs();
    const int32_t first = text::CLng(text::Val(txtPNo->text().toStdString()));
    if (first < 1) return;
    g.AbortFlag = 0;
    const auto written = bas_L_PrepcalcTouroku::RegisterSeries(
        first, txtPName->text().toStdString(), std::vector<calc::PlanePoint>(points_.begin(), points_.end()));
    if (g.AbortFlag != 0) {
        // Stopped by the capacity or a fault: the window keeps its contents.
        g.AbortFlag = 0;
        return;
    }
    try {
        main_.NextPointName = bas_L_PrepcalcTouroku::nameAfter(written, main_.NextPointName);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ClearInputs();
}

frmL_EnEn::frmL_EnEn(frmGR_Kukaku& main, QWidget* parent)
    : CornerSetWindow(main,
                      {"frmL_EnEn",
                       "街区点　円と円の隅切計算",
                       118,
                       "円の中心（Ｐ１）を展開図から選んで下さい。",
                       "円１の中心（Ｐ１）を展開図から選んで下さい。",
                       {"円１の中心（Ｐ１）を展開図から選んでください。", "円２の中心（Ｐ２）を展開図から選んでください。"},
                       {{800, 1890, 900, 255}, {3820, 1890, 900, 255}},
                       {{"txtR1", "円２の半径（Ｒ２）を入力して下さい。", "円１の半径（Ｒ１）を入力してください。", {400, 1450, 660, 255}},
                        {"txtR2", "円１の道路幅（Ｗ１）を入力して下さい。", "円２の半径（Ｒ２）を入力してください。", {4460, 1450, 660, 255}},
                        {"txtW1", "円２の道路幅（Ｗ２）を入力して下さい。", "円１の道路幅（Ｗ１）を入力してください。", {100, 150, 660, 255}},
                        {"txtW2", "隅切長（Ｌ１）を入力して下さい。", "円２の道路幅（Ｗ２）を入力してください。", {4760, 150, 660, 255}},
                        {"txtL1", "隅切長（Ｌ２）を入力して下さい。", "隅切長（Ｌ１）を入力してください。", {2000, 60, 660, 255}},
                        {"txtL2", "隅切長（Ｌ３）を入力して下さい。", "隅切長（Ｌ２）を入力してください。", {1460, 1000, 660, 255}},
                        {"txtL3", "隅切長（Ｌ４）を入力して下さい。", "隅切長（Ｌ３）を入力してください。", {2430, 1620, 660, 255}},
                        {"txtL4", "全てを入力したら  「計算開始」して下さい。", "隅切長（Ｌ４）を入力してください。", {3400, 1000, 660, 255}}},
                       corner_sketch::DrawTwoCurves},
                      parent)
{
}

block_points::CornerSet frmL_EnEn::compute(const std::vector<calc::PlanePoint>& picked)
{
    return block_points::twoCurveCorners(picked.at(0), picked.at(1), value("txtR1"), value("txtR2"), value("txtW1"),
                                         value("txtW2"),
                                         {value("txtL1"), value("txtL2"), value("txtL3"), value("txtL4")},
                                         site::gs().CoordDecimals);
}

frmL_EnTyoku::frmL_EnTyoku(frmGR_Kukaku& main, QWidget* parent)
    : CornerSetWindow(main,
                      {"frmL_EnTyoku",
                       "街区点　円と直線の隅切計算",
                       117,
                       "直線の（Ｐ１）を展開図から選んで下さい。",
                       "直線の（Ｐ１）を展開図から選んでください。",
                       {"直線の（Ｐ１）を展開図から選んでください。", "直線の（Ｐ２）を展開図から選んでください。",
                        "円の中心（Ｐ３）を展開図から選んでください。"},
                       {{4560, 1760, 900, 255}, {400, 80, 900, 255}, {2950, 1930, 900, 255}},
                       {{"txtR", "直線の道路幅（Ｗ１）を入力して下さい。", "円の半径（Ｒ）を入力してください。", {4280, 1440, 660, 255}},
                        {"txtW1", "円の道路幅（Ｗ２）を入力して下さい。", "直線の道路幅（Ｗ１）を入力してください。", {700, 820, 660, 255}},
                        {"txtW2", "隅切長（Ｌ１）を入力して下さい。", "円の道路幅（Ｗ２）を入力してください。", {4780, 100, 660, 255}},
                        {"txtL1", "隅切長（Ｌ２）を入力して下さい。", "隅切長（Ｌ１）を入力してください。", {1250, 1200, 660, 255}},
                        {"txtL2", "隅切長（Ｌ３）を入力して下さい。", "隅切長（Ｌ２）を入力してください。", {2750, 1400, 660, 255}},
                        {"txtL3", "隅切長（Ｌ４）を入力して下さい。", "隅切長（Ｌ３）を入力してください。", {3720, 645, 660, 255}},
                        {"txtL4", "全てを入力したら 「計算開始」して  ください。", "隅切長（Ｌ４）を入力してください。", {1550, 200, 660, 255}}},
                       corner_sketch::DrawStraightAndCurve},
                      parent)
{
}

block_points::CornerSet frmL_EnTyoku::compute(const std::vector<calc::PlanePoint>& picked)
{
    return block_points::straightCurveCorners(picked.at(0), picked.at(1), picked.at(2), value("txtR"), value("txtW1"),
                                              value("txtW2"),
                                              {value("txtL1"), value("txtL2"), value("txtL3"), value("txtL4")},
                                              site::gs().CoordDecimals);
}

}  // namespace zv::replotting
