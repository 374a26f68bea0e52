/*
 * Sets up the traverse calculation in a window and runs it. The constructor lays out the boxes and
 * ties the buttons to the click methods; Form_Load fills in today's date, the work name and the
 * area number. The two options hide or show the tolerance boxes, which take their values from the
 * tolerance file, from a class in the list or from typing. cmdStart_Click checks the entries,
 * stores the settings, computes on a staged copy of the site and hands the summary to the result
 * list. AbortFlag and CalcDate in the shared site globals tell how the run ended.
 */
#include "frmPolywalkKeisan.h"

#include "bas_PolywalkKeisan.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/KnownPointData.h"
#include "control/forms/CalculationDateBoxes.h"
#include "control/forms/DrawingDetailFields.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::polywalk {

namespace {

// Put into the class box as edit text while no class is chosen; it is never added as an item, so
// it cannot be picked from the list.
constexpr const char* kClassPrompt = "精度区分";

// The text of a line from its seventh character on (the work-name line is
// "作業名 ： " and the name).
std::string fromSeventhCharacter(const std::string& line) {
    // Counts UTF-8 characters, not bytes: each round steps over one lead byte and then over its
    // continuation bytes (10xxxxxx). The six characters of the prefix take 3+3+3+1+3+1 = 14 bytes,
    // so the name starts at byte 14. The index never passes the end, so a line of six characters
    // or fewer gives an empty string.
    size_t at = 0;
    for (int n = 0; n < 6 && at < line.size(); ++n) {
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
    }
    return line.substr(at);
}

std::string fieldText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// resultList is kept as a reference to the caller's pointer, so a list created here is seen by the
// caller too; that pointer must outlive this window.
frmPolywalkKeisan::frmPolywalkKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame) {
    setObjectName("frmPolywalkKeisan");
    setCaption(Title);
    setFont(ui::japaneseFont(9));

    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 60, 5625, 1020});
    ui::makeLabel(SSPanel1, "Label5", "作業名", {120, 150, 780, 255});
    txtSagyou = ui::makeMultiLineTextBox(SSPanel1, "txtSagyou", {960, 90, 4545, 480});
    ui::makeLabel(SSPanel1, "Label6", "座標系", {120, 675, 780, 255});
    txtArea = ui::makeTextBox(SSPanel1, "txtArea", {960, 630, 600, 315});

    ui::makeLabel(this, "Label1", "計算年月日 ：", {120, 1245, 1320, 255});
    txtNen = ui::makeTextBox(this, "txtNen", {1440, 1200, 720, 315});
    ui::makeLabel(this, "Label2", "年", {2190, 1245, 255, 255});
    txtTuki = ui::makeTextBox(this, "txtTuki", {2490, 1200, 480, 315});
    ui::makeLabel(this, "Label3", "月", {3000, 1245, 255, 255});
    txtDay = ui::makeTextBox(this, "txtDay", {3300, 1200, 480, 315});
    ui::makeLabel(this, "Label4", "日", {3810, 1245, 255, 255});

    Frame1 = ui::makeFrame(this, "Frame1", "閉合差の許容値", {60, 1620, 5625, 2700});
    Option1 = ui::makeOption(Frame1, "Option1", "表示しない", {240, 270, 1560, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "表示する", {1920, 270, 1560, 300});
    Heigousa = ui::makeFrame(Frame1, "Heigousa", "", {120, 600, 5385, 1980});
    Combo1 = ui::makeCombo(Heigousa, "Combo1", {120, 150, 3360, 315}, false);
    cmdDataClear = ui::makeButton(Heigousa, "cmdDataClear", "ｸﾘｱ", {3600, 150, 720, 315});
    // One line of the tolerance table. The boxes are given as pointers to the members, so the loop
    // below can create each box and assign the member in one step; a row with a null second has a
    // single box.
    struct Row {
        const char* label;
        QLineEdit** first;
        const char* firstName;
        const char* middle;
        QLineEdit** second;
        const char* secondName;
        const char* unit;
    };
    const Row rows[] = {
        {"方向角：", &txtT1, "txtT1", "″＋", &txtT2, "txtT2", "″√n  n：測角数"},
        {"座\u3000標：", &txtZ1, "txtZ1", "㎜＋", &txtZ2, "txtZ2", "㎜√S  S：路線長(m)"},
        {"閉合比：1/", &txtZ3, "txtZ3", nullptr, nullptr, nullptr, nullptr},
        {"標\u3000高：", &txtH1, "txtH1", "㎜＋", &txtH2, "txtH2", "㎜√N  N：辺数"},
    };
    // The rows sit 345 apart, at 570, 915, 1260 and 1605; the last box ends at 1920, just inside
    // the frame height of 1980. A further row would need a taller frame.
    int top = 570;
    int n = 0;
    for (const Row& row : rows) {
        const std::string k = std::to_string(++n);
        ui::makeLabel(Heigousa, "lblRow" + k, row.label, {120, top + 30, 1000, 255});
        *row.first = ui::makeTextBox(Heigousa, row.firstName, {1140, top, row.second ? 660 : 900, 315});
        if (row.second) {
            ui::makeLabel(Heigousa, "lblPlus" + k, row.middle, {1830, top + 30, 480, 255});
            *row.second = ui::makeTextBox(Heigousa, row.secondName, {2340, top, 660, 315});
            ui::makeLabel(Heigousa, "lblUnit" + k, row.unit, {3060, top + 30, 2250, 255});
        }
        top += 345;
    }
    lblNote = ui::makeLabel(this, "lblNote", "標高の許容値 ： 未定の場合 0 を入力", {120, 4380, 5400, 255});
    ui::setForeColor(lblNote, ui::RGB(0, 128, 0));

    auto* SSPanel2 = ui::makePanel(this, "SSPanel2", {60, 4740, 5625, 720});
    cmdStart = ui::makeButton(SSPanel2, "cmdStart", "計算開始", {120, 90, 3000, 540});
    cmdEnd = ui::makeButton(SSPanel2, "cmdEnd", "終了", {3240, 90, 2265, 540});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    // activated is emitted only for a choice by the user, so filling the list or setting its text
    // in code does not run Combo1_Click and overwrite the tolerances.
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    // The class is chosen from the list, which fills the tolerances; nothing reads what is
    // typed into its box.
    ui::freeEntry(Combo1->lineEdit());
    connect(cmdDataClear, &QPushButton::clicked, this, [this] { cmdDataClear_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    control::forms::markCalculationDate(txtNen, txtTuki, txtDay);
    // The tolerances go to the tolerance file as whole numbers (a fraction is rounded).
    ui::NumberKind tolerance;
    // The limits are those of a signed 16-bit integer.
    tolerance.min = -32768;
    tolerance.max = 32767;
    // Has to come after the row loop, which assigns these pointers; the array copies their values.
    // The text beside each box is the field name given to its entry rule.
    const std::pair<QLineEdit*, const char*> tolerances[] = {
        {txtT1, "方向角の許容値（″）"}, {txtT2, "方向角の許容値（″√n）"}, {txtZ1, "座標の許容値（㎜）"},
        {txtZ2, "座標の許容値（㎜√S）"}, {txtZ3, "閉合比の許容値"},       {txtH1, "標高の許容値（㎜）"},
        {txtH2, "標高の許容値（㎜√N）"}};
    for (const auto& [box, field] : tolerances) ui::numberEntry(box, field, tolerance);
    // The date boxes lead straight to the start button, because the tolerance boxes are hidden
    // until Option2 is chosen; those have a chain of their own that ends at the same button.
    control::forms::detail_fields::enterChain({txtNen, txtTuki, txtDay, cmdStart});
    control::forms::detail_fields::enterChain({txtT1, txtT2, txtZ1, txtZ2, txtZ3, txtH1, txtH2, cmdStart});
    control::forms::detail_fields::selectOnFocus({txtNen, txtTuki, txtDay, txtT1, txtT2, txtZ1, txtZ2, txtZ3, txtH1, txtH2});
}

void frmPolywalkKeisan::Form_Load() {
    Move(9100, 1100, 5865, 5970);
    auto& g = site::gs();
    // setChecked does not emit clicked, so Option1_Click does not run here and the frame and the
    // note are hidden by hand.
    Option1->setChecked(true);
    Heigousa->hide();
    lblNote->hide();
    Combo1->setEditText(kClassPrompt);
    // The area number is for display only: it comes from the known point file below and is not
    // read back from the box.
    txtArea->setEnabled(false);
    const QDate today = QDate::currentDate();
    txtNen->setText(QString::number(today.year()));
    txtTuki->setText(QString::number(today.month()));
    txtDay->setText(QString::number(today.day()));
    // When the known point file cannot be read, the error is shown and the window stays usable:
    // the date is already set, and g.AreaNo keeps the value it had.
    try {
        const control::KnownPointDataFile known = control::readKnownPointDataFile(g.GenbaFolder);
        txtSagyou->setPlainText(ui::qs(fromSeventhCharacter(known.workNameLine)));
        g.AreaNo = static_cast<int16_t>(known.areaNo);
        txtArea->setText(QString::number(g.AreaNo));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmPolywalkKeisan::Option1_Click() {
    Heigousa->hide();
    lblNote->hide();
}

void frmPolywalkKeisan::Option2_Click() {
    // The list is filled once, on the first click. The classes go in first and in the order of
    // toleranceClasses(), because Combo1_Click uses the index of the item to find the values.
    if (Combo1->count() == 0) {
        for (const auto& c : toleranceClasses()) Combo1->addItem(ui::qs(c.name));
        Combo1->addItem(ui::qs(kOtherClass));
        // Adding the first item to an empty combo box makes it the current one and puts its name
        // into the box, so the prompt has to be set again.
        Combo1->setEditText(kClassPrompt);
    }
    try {
        // The stored values are read at every click on this option and replace what was typed
        // since. Without stored values the boxes stay as they are.
        if (const auto stored = readTolerances(site::gs().GenbaFolder)) {
            // A sum below 1 counts as no tolerances: the boxes are emptied instead of showing
            // seven zeros.
            if (stored->sum() < 1) {
                ClearTolerances();
                Combo1->setEditText(kClassPrompt);
            } else {
                Combo1->setEditText(ui::qs(classNameOf(*stored)));
                showTolerances(*stored);
            }
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    Heigousa->show();
    lblNote->show();
    Combo1->setFocus();
}

void frmPolywalkKeisan::Combo1_Click(int index) {
    // The item after the last class is kOtherClass; its index equals the size of the class table,
    // so it falls to the branch that empties the boxes for typing.
    if (index >= 0 && index < static_cast<int>(toleranceClasses().size()))
        showTolerances(toleranceClasses()[static_cast<size_t>(index)].values);
    else
        ClearTolerances();
    txtT1->setFocus();
}

void frmPolywalkKeisan::cmdDataClear_Click() {
    Combo1->setEditText(ui::qs(kOtherClass));
    ClearTolerances();
    txtT1->setFocus();
}

void frmPolywalkKeisan::ClearTolerances() {
    for (QLineEdit* box : {txtT1, txtT2, txtZ1, txtZ2, txtZ3, txtH1, txtH2}) box->clear();
}

void frmPolywalkKeisan::showTolerances(const Tolerances& t) {
    const std::pair<QLineEdit*, int> fields[] = {{txtT1, t.T1}, {txtT2, t.T2}, {txtZ1, t.Z1}, {txtZ2, t.Z2},
                                                 {txtZ3, t.Z3}, {txtH1, t.H1}, {txtH2, t.H2}};
    for (const auto& [box, value] : fields) box->setText(QString::number(value));
}

Tolerances frmPolywalkKeisan::tolerancesTyped() const {
    Tolerances t;
    const std::pair<int*, const QLineEdit*> fields[] = {{&t.T1, txtT1}, {&t.T2, txtT2}, {&t.Z1, txtZ1}, {&t.Z2, txtZ2},
                                                        {&t.Z3, txtZ3}, {&t.H1, txtH1}, {&t.H2, txtH2}};
    for (const auto& [value, box] : fields) {
        try {
            *value = toleranceValue(fieldText(box));
        } catch (const text::RuntimeError&) {
            *value = 0;   // a number no tolerance can be is taken as none
        }
    }
    return t;
}

double frmPolywalkKeisan::packedDate() const {
    try {
        // For example 2024, 3 and 5 give 2024 + 0.03 + 0.0005 = 2024.0305. Month and day take two
        // decimals each, so packed dates compare in calendar order.
        return text::Val(fieldText(txtNen)) + text::Val(fieldText(txtTuki)) / 100 + text::Val(fieldText(txtDay)) / 10000;
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

void frmPolywalkKeisan::cmdStart_Click() {
    // The date, the tolerances and the work name go to the reports and files as typed: what
    // is no value of its box is refused naming it before anything is written.
    if (!ui::entriesAccepted(this) || !control::forms::calculationDateAccepted(txtNen, txtTuki, txtDay) ||
        !ui::textAccepted(txtSagyou, txtSagyou->toPlainText().toStdString(), "作業名"))
        return;
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    // Past the entry rule each setting is taken as typed, and a setting that cannot be
    // stored does not stop the calculation.
    bas_PolywalkKeisan::Settings settings;
    // The packed date goes to the calculation as a number and to the globals as text; if it cannot
    // be written as text, the global is left empty and the run goes on.
    settings.calcDate = packedDate();
    try {
        g.CalcDate = text::plainNumber(settings.calcDate);
    } catch (const text::RuntimeError&) {
        g.CalcDate.clear();
    }
    g.WorkName = txtSagyou->toPlainText().toStdString();
    // isHidden tells whether the frame itself was hidden by Option1, whatever the state of the
    // windows around it.
    settings.TolerancesShown = Heigousa->isHidden() ? 0 : 1;
    settings.tolerances = tolerancesTyped();
    try {
        // Written to the site itself before the staged run begins, as is the adjustment kind
        // below, so both remain even when the run fails.
        writeTolerances(site, settings.tolerances);
    } catch (const text::RuntimeError&) {
    }
    g.GradeCode = 5;
    g.AdjustKind = 3;
    settings.gradeCode = 5;
    try {
        control::writeAdjustmentKind(site, {3, 5});
    } catch (const text::RuntimeError&) {
    }

    // The QPointer becomes null when the list window is destroyed, so a new one is made then;
    // otherwise the same list is emptied and used again.
    if (!list_) list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->setCaption(Title);
    list_->clearList();
    std::vector<std::string> lines;
    std::optional<std::string> box;
    // The routes write their positions into the observation records one after another and
    // the report and the route results come at the end: the run goes on a copy of the site,
    // and the report, the results, the records and the removal of the table of the run
    // before reach the site together, only when every route went through. A data error or
    // a fault leaves all of them as the run before left them.
    g.AbortFlag = 0;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        // The folder is read again inside the run, and the removals and the calculation use this
        // path; the site path taken above would bypass the staging.
        const std::filesystem::path staged = g.GenbaFolder;
        for (const char* report : {bas_PolywalkKeisan::kReportFile, "Kani_Seika.txt"}) {
            try {
                text::removeFile(staged / report);
            } catch (const text::RuntimeError&) {
            }
        }
        try {
            box = bas_PolywalkKeisan::ComputeTraverse(staged, settings, lines);
        } catch (const text::RuntimeError& e) {
            // The lines gathered before the fault go into the list ahead of the error box. They
            // are then cleared, because the same vector is added once more after the run.
            list_->addLines(lines);
            lines.clear();
            site::bas_GenbaKanri::ShowError(e);
            g.AbortFlag = 1;
        }
        // Both ways of failing have to give false here: a data error comes back as a box text
        // without an exception, a fault only sets AbortFlag.
        return !box && g.AbortFlag == 0;
    });
    // Covers the data error, which has not set the flag itself, and a staged run that did not go
    // through for another reason.
    if (!through) g.AbortFlag = 1;
    list_->addLines(lines);
    // The result tables wait for a run that ends well.
    if (box || g.AbortFlag != 0) g.CalcDate.clear();
    // Only a data error still has its message to show; a fault was reported inside the run.
    if (box) ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, bas_PolywalkKeisan::kTitle);
    list_->setLeft(9100);
    list_->setTop(5550);
    list_->showModeless();
}

void frmPolywalkKeisan::cmdEnd_Click() {
    // The list is a window of its own and would stay open after this one, so it is unloaded first;
    // it may be gone or not loaded.
    if (list_ && list_->isLoaded()) list_->unload();
    unload();
}

}  // namespace zv::polywalk
