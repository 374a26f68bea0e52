#include "control/forms/frmGenmituKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "control/adjust/bas_Komou_Keisan.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/forms/CalculationDateBoxes.h"
#include "control/forms/DrawingDetailFields.h"
#include "control/forms/RigorousAdjustmentRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::control::forms {

namespace {

// The reports and the table of the run before, which a new run replaces or, where it
// makes none (one of the two adjustments only), removes.
constexpr const char* kOldReports[] = {control::bas_XYmou_Keisan::kReportFile, control::bas_Komou_Keisan::kReportFile, "XYmou_Seika.txt"};
constexpr const char* kWorkNamePrefix = "作業名 ： ";

// The grades whose results get the per-point result sheets.
bool hasResultSheets(int grade) { return grade == 1 || grade == 2 || grade == 5 || grade == 20; }

}  // namespace

frmGenmituKeisan::frmGenmituKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame) {
    setObjectName("frmGenmituKeisan");
    setCaption("厳密網平均計算 「既知点固定解法」");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ui::makeLabel(this, "Label5", "作業名 ：", {120, 165, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1080, 120, 3600, 315});
    ui::makeLabel(this, "Label6", "座標系 ：", {120, 585, 900, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {1080, 540, 600, 315});
    ui::makeLabel(this, "Label7", "mt ：", {120, 1005, 540, 255});
    txtMt = ui::makeTextBox(this, "txtMt", {660, 960, 780, 315});
    ui::makeLabel(this, "Label9", "ms ：", {1620, 1005, 540, 255});
    txtMs = ui::makeTextBox(this, "txtMs", {2160, 960, 780, 315});
    ui::makeLabel(this, "Label10", "γ ：", {3120, 1005, 540, 255});
    txtMg = ui::makeTextBox(this, "txtMg", {3660, 960, 780, 315});

    Frame1 = ui::makeFrame(this, "Frame1", "精度区分", {120, 1380, 4560, 660});
    txtKubun = ui::makeTextBox(Frame1, "txtKubun", {120, 270, 4320, 315});
    Frame2 = ui::makeFrame(this, "Frame2", "隣接座標系の成果表の作成", {120, 2100, 4560, 660});
    Option5 = ui::makeOption(Frame2, "Option5", "無し", {120, 300, 900, 255});
    Option6 = ui::makeOption(Frame2, "Option6", "有り ", {1080, 300, 900, 255});
    Label8 = ui::makeLabel(Frame2, "Label8", "座標系 ", {2100, 300, 780, 255});
    Label11 = ui::makeLabel(Frame2, "Label11", "： ", {2880, 300, 300, 255});
    txtArea2 = ui::makeTextBox(Frame2, "txtArea2", {3240, 255, 600, 315});
    Frame3 = ui::makeFrame(this, "Frame3", "計算の範囲", {120, 2820, 4560, 1140});
    Option7 = ui::makeOption(Frame3, "Option7", "ＸＹ網平均計算のみ", {120, 270, 3000, 255});
    Option8 = ui::makeOption(Frame3, "Option8", "高低網平均計算のみ", {120, 540, 3000, 255});
    Option9 = ui::makeOption(Frame3, "Option9", "両方計算", {120, 810, 3000, 255});
    Frame4 = ui::makeFrame(this, "Frame4", "", {120, 4020, 4560, 600});
    ui::makeLabel(Frame4, "Label1", "計算年月日 ：", {120, 225, 1320, 255});
    txtNen = ui::makeTextBox(Frame4, "txtNen", {1440, 180, 720, 315});
    ui::makeLabel(Frame4, "Label2", "年", {2190, 225, 255, 255});
    txtTuki = ui::makeTextBox(Frame4, "txtTuki", {2490, 180, 480, 315});
    ui::makeLabel(Frame4, "Label3", "月", {3000, 225, 255, 255});
    txtDay = ui::makeTextBox(Frame4, "txtDay", {3300, 180, 480, 315});
    ui::makeLabel(Frame4, "Label4", "日", {3810, 225, 255, 255});

    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 4740, 4560, 840});
    cmdStart = ui::makeButton(SSPanel2, "cmdStart", "計算開始", {120, 120, 2460, 600});
    cmdEnd = ui::makeButton(SSPanel2, "cmdEnd", "終了", {2700, 120, 1740, 600});

    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    connect(Option7, &QRadioButton::clicked, this, [this] { cmdStart->setFocus(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { cmdStart->setFocus(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    detail_fields::enterChain({txtNen, txtTuki, txtDay, cmdStart});
    detail_fields::selectOnFocus({txtNen, txtTuki, txtDay});
    // The work name heads every report of the run.
    ui::textEntry(txtSagyou, "作業名");
    markCalculationDate(txtNen, txtTuki, txtDay);
    ui::NumberKind system;
    system.decimals = 0;
    system.min = -32768;
    system.max = 32767;
    ui::numberEntry(txtArea2, "隣接座標系", system);
}

void frmGenmituKeisan::showAdjacent(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtArea2, Label8, Label11}) w->setVisible(shown);
    txtArea2->setEnabled(shown);
}

void frmGenmituKeisan::Option5_Click() { showAdjacent(false); }

void frmGenmituKeisan::Option6_Click() {
    if (site::gs().AreaNo == 0) return;
    showAdjacent(true);
    txtArea2->setFocus();
}

void frmGenmituKeisan::Form_Load() {
    Move(3050, 1100, 4935, 6150);
    setCaption(Title);
    Option5->setChecked(true);
    Option9->setChecked(true);
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    try {
        const auto data = control::bas_T_GenmituData::readRigorousData(site);
        std::string work = data.workNameLine;
        if (work.rfind(kWorkNamePrefix, 0) == 0) work = work.substr(std::string(kWorkNamePrefix).size());
        txtSagyou->setText(ui::qs(work));
        g.AreaNo = static_cast<int16_t>(data.areaNo);
        txtMt->setText(ui::qs(calc::fun_Dbl_Format::Dbl_Format(data.accuracies.mt, 5, 2)));
        txtMs->setText(ui::qs(calc::fun_Dbl_Format::Dbl_Format(data.accuracies.ms, 5, 2)));
        txtMg->setText(ui::qs(calc::fun_Dbl_Format::Dbl_Format(data.accuracies.gamma, 5, 2)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // The form records the rigorous kind with the grade the data were made for.
    try {
        const auto kind = control::readAdjustmentKind(site);
        if (!kind) throw text::fileNotFound(control::kAdjustmentKindFile);
        g.GradeCode = static_cast<int16_t>(kind->grade);
        g.AdjustKind = 1;
        control::writeAdjustmentKind(site, {1, g.GradeCode});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // On a full disk the adjustment could write nothing either: the window does not
        // open, and the one box has said why.
        if (e.number() == text::err::DiskFull) {
            unload();
            return;
        }
    }
    Option6->setVisible(false);
    showAdjacent(false);
    txtKubun->setText(ui::qs(control::gradeName(g.GradeCode)));
    txtArea->setText(QString::number(g.AreaNo));
    const QDate today = QDate::currentDate();
    txtNen->setText(QString::number(today.year()));
    txtTuki->setText(QString::number(today.month()));
    txtDay->setText(QString::number(today.day()));
    for (QLineEdit* box : {txtKubun, txtArea, txtMt, txtMs, txtMg}) box->setEnabled(false);
}

double frmGenmituKeisan::packedDate() const {
    return text::Val(txtNen->text().toStdString()) + text::Val(txtTuki->text().toStdString()) / 100 +
           text::Val(txtDay->text().toStdString()) / 10000;
}

void frmGenmituKeisan::cmdStart_Click() {
    if (!ui::entriesAccepted(this) || !calculationDateAccepted(txtNen, txtTuki, txtDay)) return;
    auto& g = site::gs();
    g.CalcDate = text::writeNumber(packedDate());
    g.WorkName = txtSagyou->text().toStdString();
    if (!list_) list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->setCaption(Title);
    list_->clearList();

    const bool horizontal = !Option8->isChecked(), height = !Option7->isChecked();
    int adjacent = 0;
    try {
        adjacent = text::CInt(text::Val(txtArea2->text().toStdString()));
    } catch (const text::RuntimeError&) {
        // No system has such a number: no adjacent tables.
    }
    // The steps build on each other's files (the reports grow step by step, the result
    // formats read the adjusted points): they run on a copy of the site, and the reports,
    // result files and tables of the run before are replaced only by a run that went
    // through; those it makes none of go with it. A run that stops anywhere leaves every
    // one of them as it was.
    bool geoidMissing = false;
    const bool completed = site::bas_GenbaKanri::RunOnStagedSite([&] {
        for (const char* report : kOldReports) {
            try {
                text::removeFile(std::filesystem::path(g.GenbaFolder) / report);
            } catch (const text::RuntimeError&) {
                // A report that cannot go is replaced by its step, or that step says why.
            }
        }
        bool done = false;
        if (horizontal) {
            if (!RunRigorousHorizontalAdjustment(*list_)) return false;
            bool geoid = false;
            {
                const ui::WaitCursor wait;
                geoid = RunRigorousGeoidHeights();
            }
            // Without geoid heights the run ends here; the geoid step has said why.
            if (!geoid) {
                geoidMissing = true;
                return false;
            }
            done = true;
            if (g.AreaNo != 0 && hasResultSheets(g.GradeCode)) done = RunRigorousResultSheets(adjacent);
            if (height) done = RunRigorousHeightAdjustment(*list_) && done;
        } else {
            done = RunRigorousHeightAdjustment(*list_);
        }
        if (!done) return false;
        if (!RunRigorousResultFormats()) return false;
        if (g.SolutionMode == 11 || g.SolutionMode == 12) return StoreRigorousXY();
        return true;
    });
    if (geoidMissing) {
        g.AbortFlag = 1;
        g.CalcDate.clear();
        return;
    }
    if (completed) {
        list_->addLine("");
        list_->addLine(" 平均計算が正常終了しました。");
        list_->addLine("");
    }
    list_->setLeft(8040);
    list_->setTop(2100);
    list_->showModeless();
    g.AbortFlag = completed ? 0 : 1;
    // The result tables are made only from a run that ended well.
    if (g.AbortFlag != 0)
        g.CalcDate.clear();
}

void frmGenmituKeisan::cmdEnd_Click() {
    if (list_ && list_->isLoaded()) list_->unload();
    unload();
}

}  // namespace zv::control::forms
