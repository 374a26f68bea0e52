/*
 * Takes the conditions of a run from the entry boxes, checks them and runs two calculations on the
 * same site folder, the second one only if AbortFlag is 0 after the first. The first calculation
 * reaches the window through the callbacks of K::Progress, which write to the result list and move
 * the bar. Either calculation can fail in two ways, by returning a stop with its text and title or
 * by throwing a RuntimeError; both end in a message, and AbortFlag then decides how the handler
 * goes on. The result list is kept in the caller's slot, so a later run can find and reuse it.
 */
#include "frmVarflowcalcKeisan.h"

#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "river/bas_K_HeikinkasyouKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zv::varflowcalc {

namespace {

namespace K = hydraulics::bas_VarflowcalcKeisan;
namespace HK = river::bas_K_HeikinkasyouKeisan;

constexpr const char* kTitle = "不等流計算";

double valueOf(const QLineEdit* box) { return text::Val(box->text().toStdString()); }

}  // namespace

// list_ is a reference to the caller's pointer, not a copy: a list made here is seen by the caller
// too, and the caller's pointer has to outlive this form.
frmVarflowcalcKeisan::frmVarflowcalcKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmVarflowcalcKeisan");
    setCaption(kTitle);

    Panel1 = ui::makePanel(this, "Panel1", {60, 60, 4425, 840});
    ui::makeLabel(Panel1, "Label1", "作業名 ：", {120, 120, 1000, 270});
    txtSagyou = ui::makeTextBox(Panel1, "txtSagyou", {1140, 90, 3165, 300});
    txtSagyou->setReadOnly(true);
    ui::makeLabel(Panel1, "Label2", "ﾀｲﾄﾙ名 ：", {120, 480, 1000, 270});
    cboTitle = ui::makeCombo(Panel1, "cboTitle", {1140, 450, 3165, 300}, false);

    Frame1 = ui::makeFrame(this, "Frame1", "計算条件", {60, 960, 4425, 1860});
    struct Field {
        QLineEdit** box;
        const char* name;
        const char* label;
        const char* hint;
    };
    const Field fields[] = {
        {&txt_Alph, "txt_Alph", "エネルギー補正係数 ：", "(1.00～1.10)"},
        {&txt_Jyu, "txt_Jyu", "重力加速度 ：", nullptr},
        {&txt_Ga, "txt_Ga", "計算精度 ：", "(m)"},
        {&txt_EL, "txt_EL", "計算開始水位 ：", "(最下流の断面)"},
    };
    int top = 300;
    for (const Field& f : fields) {
        // Numbering starts at 3 because Label1 and Label2 are already on Panel1: txt_Alph gets
        // Label3 and txt_EL gets Label6.
        const int n = static_cast<int>(&f - fields) + 3;
        ui::makeLabel(Frame1, "Label" + std::to_string(n), f.label, {60, top + 30, 1860, 270});
        *f.box = ui::makeTextBox(Frame1, f.name, {1920, top, 900, 300});
        (*f.box)->setAlignment(Qt::AlignRight);
        // Gravity has no hint text in the table, and a null pointer must not reach the label. Its
        // number, 4, is taken up by the lblHint4 labels made after the loop.
        if (f.box != &txt_Jyu)
            ui::makeLabel(Frame1, "lblHint" + std::to_string(n), f.hint, {2880, top + 30, 1480, 270});
        top += 390;
    }
    // The unit of gravity with its square raised: three labels side by side.
    ui::makeLabel(Frame1, "lblHint4", "(9.80665 m/s", {2880, 720, 1260, 270});
    // Gravity is the second row, so its top is 300 + 390 = 690 and its labels sit at 720; the "2"
    // sits at 660 to look raised. The three labels join without a gap: 2880 + 1260 = 4140, and
    // 4140 + 120 = 4260. A change of the row spacing has to be carried over to these fixed
    // positions.
    QLabel* square = ui::makeLabel(Frame1, "lblHint4a", "2", {4140, 660, 120, 210});
    QFont small = square->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    square->setFont(small);
    ui::makeLabel(Frame1, "lblHint4b", ")", {4260, 720, 100, 270});

    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {240, 3420, 1695, 495});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {240, 2940, 4005, 300});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2550, 3420, 1695, 495});

    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the list in Form_Load does not move the focus.
    connect(cboTitle, QOverload<int>::of(&QComboBox::activated), this, [this](int) { txt_Alph->setFocus(); });
    ui::enterMovesTo(cboTitle, txt_Alph);
    ui::enterMovesTo(txt_Alph, txt_Jyu);
    ui::enterMovesTo(txt_Jyu, txt_Ga);
    ui::enterMovesTo(txt_Ga, txt_EL);
    ui::enterMovesTo(txt_EL, cmdKeisan);
    for (QLineEdit* box : {txt_Alph, txt_Jyu, txt_Ga, txt_EL})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    // The title heads the books; the conditions are plain numbers.
    if (QLineEdit* title = cboTitle->lineEdit())
        ui::textEntry(title, "ﾀｲﾄﾙ名");
    ui::numberEntry(txt_Alph, "エネルギー補正係数");
    ui::numberEntry(txt_Jyu, "重力加速度");
    ui::numberEntry(txt_Ga, "計算精度");
    ui::numberEntry(txt_EL, "計算開始水位");
}

void frmVarflowcalcKeisan::Form_Load()
{
    Move(3040, 1100, 4665, 4665);
    txtSagyou->setText(QString::fromStdString(text::trimmed(site::gs().WorkName)));
    cboTitle->clear();
    cboTitle->addItem(QStringLiteral("現在洪水位の計算"));
    // The blank entry lets the title be left empty; the check for missing values in
    // cmdKeisan_Click covers the four numbers and not the title.
    cboTitle->addItem(QString());
    cboTitle->setCurrentIndex(0);
    txt_Alph->setText("1.0");
    txt_Jyu->setText("9.8");
    txt_Ga->setText("0.001");
    // The start level is the one condition without a default, so a run cannot begin until the user
    // has entered it.
    txt_EL->clear();
    ProgressBar1->setVisible(false);
}

void frmVarflowcalcKeisan::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // Listed in the order of the boxes on the form, so that the topmost empty one is named and
    // gets the focus.
    const std::pair<QLineEdit*, const char*> required[] = {
        {txt_Alph, "エネルギー補正係数 を入力してください。"},
        {txt_Jyu, "重力加速度 を入力してください。"},
        {txt_Ga, "計算精度 を入力してください。"},
        {txt_EL, "計算開始水位 を入力してください。"},
    };
    for (const auto& [box, text] : required)
        if (box->text().isEmpty()) {
            ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
            box->setFocus();
            return;
        }

    // The velocity head and the Froude number divide by the gravity (under a root in the
    // Froude number): 0 or less would stop the run with a box that names no field.
    if (valueOf(txt_Jyu) <= 0) {
        ui::MsgBox("重力加速度には 0 より大きい値を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txt_Jyu->setFocus();
        return;
    }

    K::Conditions c;
    c.title = cboTitle->currentText().toStdString();
    c.alpha = valueOf(txt_Alph);
    c.g = valueOf(txt_Jyu);
    // The calculation receives half of the precision entered: 0.001 becomes 0.0005.
    c.tol = valueOf(txt_Ga) / 2;
    c.H = valueOf(txt_EL);

    // The books of the run before stay until a run goes through and replaces them (the
    // mean bed heights' report is made again after it).

    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_);
    // The callbacks below hold this plain pointer, so the list must not be deleted while the
    // calculation runs.
    site::forms::frmKaniGosa* list = list_;
    // A list still open from an earlier run is unloaded and loaded again, so the new run starts
    // with a fresh window.
    if (list->isLoaded())
        list->unload();
    list->load();
    list->setCaption(kTitle);

    K::Progress p;
    p.clearList = [list] { list->clearList(); };
    p.addLine = [list](const std::string& line) { list->addLine(line); };
    p.showBar = [this](int minimum, int maximum) {
        ProgressBar1->setRange(minimum, maximum);
        ProgressBar1->setValue(minimum);
        ProgressBar1->setVisible(true);
    };
    p.setBar = [this](int value) {
        ProgressBar1->setValue(value);
        // Lets the bar repaint while the calculation keeps this thread busy. Clicks and keys are
        // held back meanwhile, because a click on cmdKeisan or cmdEnd would otherwise start a
        // second run or close the form in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.hideBar = [this] { ProgressBar1->setVisible(false); };

    // A reference, so that the tests of AbortFlag below see what the calculations have set; the
    // folder, by contrast, is copied and stays the same for both.
    auto& g = site::gs();
    const std::filesystem::path folder = g.GenbaFolder;
    try {
        if (const auto stop = K::VarflowcalcKeisan(folder, c, p))
            ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Hidden here as well, because an exception can leave the calculation before it calls hideBar.
    ProgressBar1->setVisible(false);

    // The mean bed heights are worked out only when the flow calculation has left AbortFlag at 0.
    if (g.AbortFlag == 0) {
        try {
            if (const auto stop = HK::K_HeikinkasyouKeisan(folder))
                ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
        // An abort in this second part closes the list and leaves without the closing lines, while
        // a stop in the first part goes on to show the list.
        if (g.AbortFlag != 0) {
            list->unload();
            return;
        }
        list->addLine("");
        list->addLine(" 不等流計算が正常終了しました。");
        list->addLine("");
    }
    // Also after a stop, so that its lines are seen.
    list->Move(7780, 2100);
    list->showModeless();
}

void frmVarflowcalcKeisan::cmdEnd_Click()
{
    // The list is a window of its own that does not go away with this form, so it is unloaded
    // explicitly.
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::varflowcalc
