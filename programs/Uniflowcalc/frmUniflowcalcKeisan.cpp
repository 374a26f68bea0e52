/*
 * Collects the conditions of a uniform flow run, checks them and passes them to K::UniformFlow for
 * the current site's folder. Clicking an option shows the fields of that section kind or method
 * and hides the others, which keep their text. The calculation button stops at the first condition
 * that fails, and only then are the boxes copied into a K::Conditions. Checks and calculation both
 * read the boxes through valueOf, so they see the same numbers. The result button opens the report
 * and is enabled by a report found at load or by a finished run.
 */
#include "frmUniflowcalcKeisan.h"

#include "hydraulics/bas_UniflowcalcKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <utility>

namespace zv::uniflowcalc {

namespace {

namespace K = hydraulics::bas_UniflowcalcKeisan;

constexpr const char* kTitle = "等流計算";

double valueOf(const QLineEdit* box) { return text::Val(box->text().toStdString()); }

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// for the moment of the change and then restored.
void clearOption(QRadioButton* o)
{
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

std::filesystem::path reportPath()
{
    return std::filesystem::path(site::gs().GenbaFolder) / K::kReportFile;
}

}  // namespace

frmUniflowcalcKeisan::frmUniflowcalcKeisan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmUniflowcalcKeisan");
    setCaption(kTitle);

    // Each rectangle is left, top, width, height, relative to its container. The blocks stack with
    // gaps of 60: Frame1 ends at 600 + 1920 = 2520 and Frame2 starts at 2580, ends at 3570, and
    // Frame3 starts at 3630. A change of one height has to move everything below it, the buttons
    // at 5280 and the form height in Form_Load included.
    Panel1 = ui::makePanel(this, "Panel1", {60, 60, 4365, 480});
    ui::makeLabel(Panel1, "Label1", "作業名 ：", {120, 120, 900, 270});
    txtSagyou = ui::makeTextBox(Panel1, "txtSagyou", {1020, 90, 3225, 300});
    txtSagyou->setReadOnly(true);

    Frame1 = ui::makeFrame(this, "Frame1", "計算の種類", {60, 600, 4365, 1920});
    Option1 = ui::makeOption(Frame1, "Option1", "不定形断面", {180, 250, 1500, 300});
    lbl_Kai = ui::makeLabel(Frame1, "lbl_Kai", "断面データが必要になります。", {600, 580, 3600, 270});
    Option2 = ui::makeOption(Frame1, "Option2", "矩形断面", {180, 870, 1300, 300});
    lbl_W = ui::makeLabel(Frame1, "lbl_W", "Ｗ（m） =", {1560, 900, 1150, 270});
    txt_W = ui::makeTextBox(Frame1, "txt_W", {2760, 870, 1300, 300});
    lbl_H = ui::makeLabel(Frame1, "lbl_H", "Ｈ（m） =", {1560, 1230, 1150, 270});
    txt_H = ui::makeTextBox(Frame1, "txt_H", {2760, 1200, 1300, 300});
    Option3 = ui::makeOption(Frame1, "Option3", "管渠", {180, 1530, 1000, 300});
    lbl_Kan = ui::makeLabel(Frame1, "lbl_Kan", "φ（m） =", {1560, 1560, 1150, 270});
    txt_Pai = ui::makeTextBox(Frame1, "txt_Pai", {2760, 1530, 1300, 300});

    Frame2 = ui::makeFrame(this, "Frame2", "入力データ", {60, 2580, 4365, 990});
    ui::makeLabel(Frame2, "Label2", "粗度係数 ：", {360, 300, 1300, 270});
    txt_N = ui::makeTextBox(Frame2, "txt_N", {1800, 270, 1500, 300});
    ui::makeLabel(Frame2, "Label3", "水面勾配 ：", {360, 630, 1300, 270});
    txt_I = ui::makeTextBox(Frame2, "txt_I", {1800, 600, 1500, 300});

    Frame3 = ui::makeFrame(this, "Frame3", "計算の方法", {60, 3630, 4365, 1570});
    Option4 = ui::makeOption(Frame3, "Option4", "ピッチ指定", {180, 250, 1500, 300});
    lbl_Pitch1 = ui::makeLabel(Frame3, "lbl_Pitch1", "ピッチ =", {600, 590, 900, 270});
    txt_Pitch = ui::makeTextBox(Frame3, "txt_Pitch", {1560, 560, 1000, 300});
    lbl_Pitch2 = ui::makeLabel(Frame3, "lbl_Pitch2", "≧　 ０．０１m", {2640, 590, 1600, 270});
    Option5 = ui::makeOption(Frame3, "Option5", "流量指定", {180, 870, 1500, 300});
    lbl_Q1 = ui::makeLabel(Frame3, "lbl_Q1", "Ｑ =", {600, 1210, 900, 270});
    txt_Q = ui::makeTextBox(Frame3, "txt_Q", {1560, 1180, 1000, 300});
    lbl_Q2 = ui::makeLabel(Frame3, "lbl_Q2", "（m", {2640, 1210, 420, 270});
    // The exponent of the unit is a label of its own, raised by 60 (top 1150 against 1210 for its
    // neighbours) and set at 70 % of the font size, so 9 pt becomes 6.3 pt.
    lbl_Q3 = ui::makeLabel(Frame3, "lbl_Q3", "3", {3060, 1150, 150, 210});
    QFont small = lbl_Q3->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    lbl_Q3->setFont(small);
    lbl_Q4 = ui::makeLabel(Frame3, "lbl_Q4", "/sec)", {3210, 1210, 700, 270});

    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {120, 5280, 1335, 420});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {1575, 5280, 1335, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3030, 5280, 1335, 420});

    // The clicked signal comes from the user's click and not from setChecked, so clearing the
    // options in Form_Load does not run these handlers.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });

    for (QLineEdit* box : {txt_W, txt_H, txt_Pai, txt_N, txt_I, txt_Pitch, txt_Q})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    for (auto [box, field] : {std::pair{txt_W, "矩形の幅（Ｗ）"}, std::pair{txt_H, "矩形の高さ（Ｈ）"},
                              std::pair{txt_Pai, "管渠のφ"}, std::pair{txt_N, "粗度係数"}, std::pair{txt_I, "水面勾配"},
                              std::pair{txt_Pitch, "計算ピッチ"}, std::pair{txt_Q, "計算流量"}})
        ui::numberEntry(box, field);
    // Enter leads from width to height to roughness to slope; the pipe's diameter joins the chain
    // at the roughness. Pitch and discharge both lead to the calculation button.
    ui::enterMovesTo(txt_W, txt_H);
    ui::enterMovesTo(txt_H, txt_N);
    ui::enterMovesTo(txt_Pai, txt_N);
    ui::enterMovesTo(txt_N, txt_I);
    ui::enterMovesTo(txt_Pitch, cmdKeisan);
    ui::enterMovesTo(txt_Q, cmdKeisan);
    // The chain ends at the slope: Enter (13) is turned into 0 and moves nowhere, since the next
    // box depends on the method chosen.
    ui::onKeyPress(txt_I, [](int& key) {
        if (key == 13)
            key = 0;
    });
    // A pitch below the minimum shown beside the box is raised when the box is left: 0.005 becomes
    // 0.01. cmdKeisan_Click applies the same floor again.
    ui::onLostFocus(txt_Pitch, [this] {
        if (valueOf(txt_Pitch) < 0.01)
            txt_Pitch->setText("0.01");
    });
}

void frmUniflowcalcKeisan::Form_Load()
{
    Move(3040, 1100, 4605, 6270);
    // Comes first, since the work name and the folder searched for a report are taken from the
    // site globals below.
    site::bas_GenbaKanri::ReadCurrentSite();
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    // No kind and no method is preselected; the user has to choose both, and cmdKeisan_Click
    // refuses to run until then.
    for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5})
        clearOption(o);
    HideSectionFields();
    HideMethodFields();
    // A report left by an earlier run can be opened at once, without calculating again.
    cmdKekka->setEnabled(text::findFile(site::gs().GenbaFolder, K::kReportFile).has_value());
}

// Hides the fields of all three section kinds; each option handler calls this first and then shows
// its own. Only visibility changes: a width typed for a rectangle is still in its box after a
// switch to the pipe and back.
void frmUniflowcalcKeisan::HideSectionFields()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_Kai, lbl_Kan, lbl_W, lbl_H, txt_W, txt_H, txt_Pai})
        w->setVisible(false);
}

void frmUniflowcalcKeisan::HideMethodFields()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{lbl_Pitch1, lbl_Pitch2, lbl_Q1, lbl_Q2, lbl_Q3, lbl_Q4, txt_Pitch, txt_Q})
        w->setVisible(false);
}

void frmUniflowcalcKeisan::Option1_Click()
{
    HideSectionFields();
    lbl_Kai->setVisible(true);
    // Irregular sections take their shape from the site's data and have no dimension to type, so
    // the focus goes straight to the roughness.
    txt_N->setFocus();
}

void frmUniflowcalcKeisan::Option2_Click()
{
    HideSectionFields();
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_W, lbl_H, txt_W, txt_H})
        w->setVisible(true);
    // The focus is set after the box is shown, because a hidden widget cannot take it.
    txt_W->setFocus();
}

void frmUniflowcalcKeisan::Option3_Click()
{
    HideSectionFields();
    lbl_Kan->setVisible(true);
    txt_Pai->setVisible(true);
    txt_Pai->setFocus();
}

void frmUniflowcalcKeisan::Option4_Click()
{
    // The method fields are cleared apart from the section fields, so changing the method leaves
    // the chosen section kind as it is.
    HideMethodFields();
    for (QWidget* w : std::initializer_list<QWidget*>{txt_Pitch, lbl_Pitch1, lbl_Pitch2})
        w->setVisible(true);
    txt_Pitch->setFocus();
}

void frmUniflowcalcKeisan::Option5_Click()
{
    HideMethodFields();
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_Q1, lbl_Q2, lbl_Q3, lbl_Q4, txt_Q})
        w->setVisible(true);
    txt_Q->setFocus();
}

void frmUniflowcalcKeisan::cmdKeisan_Click()
{
    auto refuse = [](const char* text) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, kTitle); };
    auto empty = [](const QLineEdit* box) { return box->text().isEmpty(); };
    // Entries that do not pass their boxes' own rules stop the click before any check below reads
    // them as numbers.
    if (!ui::entriesAccepted(this))
        return;
    // The checks run from top to bottom of the window and report one problem per click. Those on
    // dimensions, pitch and discharge also test the option, so an empty box of a kind not chosen
    // does not block: with the pipe selected, an empty width is passed over.
    if (!Option1->isChecked() && !Option2->isChecked() && !Option3->isChecked())
        return refuse("計算の種類を選択してください。");
    if (Option2->isChecked() && empty(txt_W))
        return refuse("矩形のの幅（Ｗ）を入力してください。");
    if (Option2->isChecked() && empty(txt_H))
        return refuse("矩形のの幅（Ｈ）を入力してください。");
    if (Option3->isChecked() && empty(txt_Pai))
        return refuse("管渠のφを入力してください。");
    // A section without width, height or diameter holds no water: its wetted area of 0
    // would be divided by, stopping the run with a box that names no field.
    if (Option2->isChecked() && valueOf(txt_W) <= 0)
        return refuse("矩形の幅（Ｗ）には 0 より大きい値を入力してください。");
    if (Option2->isChecked() && valueOf(txt_H) <= 0)
        return refuse("矩形の高さ（Ｈ）には 0 より大きい値を入力してください。");
    if (Option3->isChecked() && valueOf(txt_Pai) <= 0)
        return refuse("管渠のφには 0 より大きい値を入力してください。");
    if (empty(txt_N))
        return refuse("粗度係数を入力してください。");
    // The roughness divides the flow: 0 would stop the run with a division by zero that
    // names no box.
    if (valueOf(txt_N) <= 0)
        return refuse("粗度係数には 0 より大きい値を入力してください。");
    if (empty(txt_I))
        return refuse("水面勾配を入力してください。");
    // Without a fall the water does not flow: the discharge stays 0 at any level, and a
    // search for the level or the pipe that carries a discharge would never end.
    if (valueOf(txt_I) <= 0)
        return refuse("水面勾配には 0 より大きい値を入力してください。");
    if (!Option4->isChecked() && !Option5->isChecked())
        return refuse("計算方法を選択してください。");
    if (Option4->isChecked() && empty(txt_Pitch))
        return refuse("計算ピッチを入力してください。");
    if (Option5->isChecked() && empty(txt_Q))
        return refuse("計算流量を入力してください。");

    K::Conditions c;
    // The last branch needs no test of its own: the checks above have made sure that one option of
    // each group is selected, so neither Option1 nor Option2 means Option3, and not Option4 means
    // Option5.
    c.SectionKind = Option1->isChecked() ? K::Irregular : Option2->isChecked() ? K::Rectangle : K::Pipe;
    c.Method = Option4->isChecked() ? K::PitchTable : K::GivenDischarge;
    // All boxes are copied, hidden ones too; SectionKind and Method tell which of the numbers
    // belong to the run.
    c.W = valueOf(txt_W);
    c.H = valueOf(txt_H);
    c.D = valueOf(txt_Pai);
    c.n = valueOf(txt_N);
    c.I = valueOf(txt_I);
    c.Pitch = valueOf(txt_Pitch);
    c.Q = valueOf(txt_Q);
    // Applied for both methods, so Pitch is at least 0.01 even when its box was never shown or
    // entered. The box is updated as well, to show the value used.
    if (c.Pitch < 0.01) {
        c.Pitch = 0.01;
        txt_Pitch->setText("0.01");
    }

    // The report of the run before is replaced by a run that goes through only.
    try {
        // An empty result means there is nothing to report; otherwise it carries the text, title
        // and icon of the message that stopped the run. Runtime errors go to ShowError instead.
        // Both ways continue to the test of AbortFlag.
        if (const auto stop = K::UniformFlow(site::gs().GenbaFolder, c)) {
            ui::MsgBox(stop->text,
                       stop->icon == K::Message::Icon::Critical ? ui::Icon::Critical : ui::Icon::Exclamation,
                       ui::Buttons::OK, stop->title);
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // AbortFlag is shared site state. When it is not 0, the end message is left out and the result
    // button keeps the state it had.
    if (site::gs().AbortFlag != 0)
        return;
    ui::MsgBox("等流計算 終了", ui::Icon::Information, ui::Buttons::OK, kTitle);
    cmdKekka->setEnabled(true);
    cmdKekka->setFocus();
}

// Opens the report in the same way as the step panel's cmdKekka_Click, so a change to one usually
// concerns the other.
void frmUniflowcalcKeisan::cmdKekka_Click()
{
    try {
        text::setReadOnly(reportPath(), true);
    } catch (const text::RuntimeError&) {
        // A report that cannot be marked is opened all the same.
    }
    site::bas_GenbaKanri::OpenInViewer(K::kReportFile);
}

// Closes this window only; the step panel stays open. The panel sets the window to be deleted on
// unload, so no member may be used after this call.
void frmUniflowcalcKeisan::cmdEND_Click() { unload(); }

}  // namespace zv::uniflowcalc
