#include "control/forms/frmKaniKeisan.h"

#include "control/adjust/bas_T_KaniData.h"
#include "control/adjust/bas_T_Suihei_Ho_Kek.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/CalculationDateBoxes.h"
#include "control/forms/DrawingDetailFields.h"
#include "control/forms/SimpleAdjustmentRun.h"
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

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::control::forms {

namespace {

// The reports of the simple adjustment that a new run replaces.
constexpr const char* kOldSimpleReports[] = {"Kani_XY.txt", "Kani_H.txt", "Kani_Seika.txt", "Kani_Seika_Keisen.txt"};
constexpr const char* kSimpleWorkNamePrefix = "作業名 ： ";

}  // namespace

frmKaniKeisan::frmKaniKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame) {
    setObjectName("frmKaniKeisan");
    setCaption(Title);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ui::makeLabel(this, "Label5", "作業名", {120, 165, 780, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {960, 120, 3480, 315});
    ui::makeLabel(this, "Label6", "座標系", {120, 585, 780, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {960, 540, 600, 315});
    ui::makeLabel(this, "Label1", "計算年月日 ：", {120, 1005, 1320, 255});
    txtNen = ui::makeTextBox(this, "txtNen", {1440, 960, 720, 315});
    ui::makeLabel(this, "Label2", "年", {2190, 1005, 255, 255});
    txtTuki = ui::makeTextBox(this, "txtTuki", {2490, 960, 480, 315});
    ui::makeLabel(this, "Label3", "月", {3000, 1005, 255, 255});
    txtDay = ui::makeTextBox(this, "txtDay", {3300, 960, 480, 315});
    ui::makeLabel(this, "Label4", "日", {3810, 1005, 255, 255});

    Frame1 = ui::makeFrame(this, "Frame1", "計算の範囲", {120, 1440, 2280, 1320});
    Option1 = ui::makeOption(Frame1, "Option1", "水平網平均計算のみ", {120, 300, 2040, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "高低網平均計算のみ", {120, 630, 2040, 300});
    Option3 = ui::makeOption(Frame1, "Option3", "両方計算", {120, 960, 2040, 300});
    Frame2 = ui::makeFrame(this, "Frame2", "路線の等級", {2520, 1440, 1920, 1000});
    Option4 = ui::makeOption(Frame2, "Option4", "３級基準点測量", {120, 300, 1700, 300});
    Option5 = ui::makeOption(Frame2, "Option5", "４級基準点測量", {120, 630, 1700, 300});

    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 2880, 4320, 840});
    cmdStart = ui::makeButton(SSPanel2, "cmdStart", "計算開始", {120, 120, 2340, 600});
    cmdEnd = ui::makeButton(SSPanel2, "cmdEnd", "終了", {2580, 120, 1620, 600});

    connect(Option4, &QRadioButton::clicked, this, [] { site::gs().GradeCode = 3; });
    connect(Option5, &QRadioButton::clicked, this, [] { site::gs().GradeCode = 4; });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    detail_fields::enterChain({txtNen, txtTuki, txtDay, cmdStart});
    detail_fields::selectOnFocus({txtNen, txtTuki, txtDay});
    // The work name heads every report of the run.
    ui::textEntry(txtSagyou, "作業名");
    markCalculationDate(txtNen, txtTuki, txtDay);
}

void frmKaniKeisan::Form_Load() {
    Move(3050, 1100, 4665, 4350);
    Option3->setChecked(true);
    // No grade is offered: the user chooses it for each run.
    Option4->setAutoExclusive(false);
    Option5->setAutoExclusive(false);
    Option4->setChecked(false);
    Option5->setChecked(false);
    Option4->setAutoExclusive(true);
    Option5->setAutoExclusive(true);
    auto& g = site::gs();
    try {
        const control::SimpleNetworkData data = control::readNetworkData(g.GenbaFolder);
        std::string work = data.workNameLine;
        if (work.rfind(kSimpleWorkNamePrefix, 0) == 0) work = work.substr(std::string(kSimpleWorkNamePrefix).size());
        txtSagyou->setText(ui::qs(work));
        g.AreaNo = static_cast<int16_t>(data.areaNo);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtArea->setText(QString::number(g.AreaNo));
    txtArea->setEnabled(false);
    const QDate today = QDate::currentDate();
    txtNen->setText(QString::number(today.year()));
    txtTuki->setText(QString::number(today.month()));
    txtDay->setText(QString::number(today.day()));
}

double frmKaniKeisan::packedDate() const {
    return text::Val(txtNen->text().toStdString()) + text::Val(txtTuki->text().toStdString()) / 100 +
           text::Val(txtDay->text().toStdString()) / 10000;
}

void frmKaniKeisan::cmdStart_Click() {
    if (!ui::entriesAccepted(this) || !calculationDateAccepted(txtNen, txtTuki, txtDay)) return;
    if (!Option4->isChecked() && !Option5->isChecked()) {
        ui::MsgBox("路線の等級を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, Title);
        return;
    }
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    g.GradeCode = Option4->isChecked() ? 3 : 4;
    const double date = packedDate();
    // The result-table steps open only with the date of a run that ended well; a stopped
    // run clears it below, so no table is made from the files of an earlier run.
    g.CalcDate = text::writeNumber(date);
    g.WorkName = txtSagyou->text().toStdString();
    // The kind of the run is recorded whatever becomes of it.
    g.AdjustKind = 2;
    try {
        control::writeAdjustmentKind(site, {2, g.GradeCode});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    if (!list_) list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->setCaption(Title);
    list_->clearList();
    const bool horizontal = !Option2->isChecked(), height = !Option1->isChecked();
    // The steps run on a copy of the site: the reports, the result files and the tables
    // of the run before are replaced, or removed where the run makes none, only by a run
    // that went through; one that stops leaves every one of them as it was.
    const bool completed = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path staged = g.GenbaFolder;
        for (const char* report : kOldSimpleReports) {
            try {
                text::removeFile(staged / report);
            } catch (const text::RuntimeError&) {
                // A report that cannot go is replaced by its step, or that step says why.
            }
        }
        g.AbortFlag = 0;
        if (horizontal) RunHorizontalAdjustment(*list_, {g.AreaNo, g.GradeCode, date, g.WorkName});
        if (height && g.AbortFlag == 0) RunHeightAdjustment(*list_, g.WorkName);
        if (g.AbortFlag != 0) return false;
        // Only a complete run has coordinates to store.
        if (storeAdjustedXY) {
            try {
                control::bas_T_Suihei_Ho_Kek::StoreAdjustedXY(staged);
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
        }
        return true;
    });
    g.AbortFlag = completed ? 0 : 1;
    if (completed) {
        list_->addLine("");
        list_->addLine(" 平均計算が正常終了しました。");
        list_->addLine("");
    }
    list_->setLeft(7770);
    list_->setTop(2100);
    list_->showModeless();
    if (g.AbortFlag != 0) {
        // The entry data are the surveyor's: only a run that went through brings the
        // corrections of the data it adjusted back into them.
        g.CalcDate.clear();
        return;
    }
    try {
        control::bas_T_KaniData::RebuildEntryData(site);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmKaniKeisan::cmdEnd_Click() {
    if (list_ && list_->isLoaded()) list_->unload();
    unload();
}

}  // namespace zv::control::forms
