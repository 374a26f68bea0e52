#include "control/forms/frmTrv_SeikaSuuti.h"

#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_Level_SeikaSuuti.h"
#include "control/books/bas_Trv_SeikaSuuti.h"
#include "control/files/ResultFormatFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::control::forms {

namespace {

const char* const kNumericDataTitle = "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成";

// The year of the mean results: a whole year of the calendar.
ui::NumberKind calendarYear()
{
    ui::NumberKind year;
    year.decimals = 0;
    year.min = 1;
    year.max = 9999;
    return year;
}

}  // namespace

std::string frmTrv_成果数値::fileOf(int mode)
{
    return mode == 3 ? control::bas_Level_成果数値::kLevelNumericFile
                     : control::bas_Trv_成果数値::kControlPointNumericFile;
}

std::string frmTrv_成果数値::gradeLabel(int mode, int gradeCode)
{
    if (mode == 3) {
        const char* levels[] = {"１級水準点", "２級水準点", "３級水準点", "４級水準点", "簡易水準点"};
        return gradeCode >= 1 && gradeCode <= 5 ? levels[gradeCode - 1] : "";
    }
    const char* grades[] = {"１級基準点", "２級基準点", "３級基準点", "４級基準点", "　級基準点"};
    if (gradeCode >= 1 && gradeCode <= 5)
        return grades[gradeCode - 1];
    const char* cadastral[] = {"図根三角点", "甲１多角点", "甲２多角点", "甲３多角点",
                               "乙１多角点", "乙２多角点", "乙３多角点"};
    if (gradeCode >= 20 && gradeCode <= 26)
        return cadastral[gradeCode - 20];
    return {};
}

frmTrv_成果数値::frmTrv_成果数値(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmTrv_成果数値");
    setCaption(kNumericDataTitle);
    setFont(ui::japaneseFont(9));
    auto* panel = ui::makePanel(this, "SSPanel1", {120, 60, 5685, 720});
    ui::makeLabel(panel, "Label1", "作業名", {120, 60, 3000, 225});
    txtSagyou = ui::makeTextBox(panel, "txtSagyou", {120, 300, 3000, 315});
    ui::makeLabel(panel, "Label3", "作成ファイル名", {3240, 60, 2325, 225});
    txtFileMei = ui::makeTextBox(panel, "txtFileMei", {3240, 300, 2325, 315});

    Frame1 = ui::makeFrame(this, "Frame1", "作成項目", {120, 840, 5685, 2460});
    ui::makeLabel(Frame1, "Label4", "作成区分 ：", {120, 330, 1200, 225});
    Combo1 = ui::makeCombo(Frame1, "Combo1", {1320, 270, 2520, 315});
    ui::makeLabel(Frame1, "Label5", "業務名 ：", {120, 720, 1200, 225});
    txtTitol = ui::makeTextBox(Frame1, "txtTitol", {1320, 660, 4200, 315});
    lblKubun = ui::makeLabel(Frame1, "lblKubun", "基準点区分 ：", {120, 1110, 1200, 225});
    txtToukyu = ui::makeTextBox(Frame1, "txtToukyu", {1320, 1050, 1560, 315});
    lblNendo = ui::makeLabel(Frame1, "lblNendo", "作成年度 ：", {120, 1500, 1200, 225});
    txtNen = ui::makeTextBox(Frame1, "txtNen", {1320, 1440, 720, 315});
    lblSeika = ui::makeLabel(Frame1, "lblSeika", "年度平均成果", {2100, 1500, 1500, 225});
    Frame2 = ui::makeFrame(Frame1, "Frame2", "ジオイド高表示", {3060, 990, 2460, 660});
    Option1 = ui::makeOption(Frame2, "Option1", "有り", {180, 300, 900, 255});
    Option2 = ui::makeOption(Frame2, "Option2", "無し", {1260, 300, 900, 255});
    Check1 = ui::makeCheck(Frame1, "Check1", "既知点も作成する", {120, 1920, 2400, 255});

    ui::makeLabel(this, "Label2", "上記の項目で作成します。", {240, 3420, 3000, 225});
    cmdSakusei = ui::makeButton(this, "cmdSakusei", "作成開始", {240, 3780, 1740, 495});
    cmdHyouzi = ui::makeButton(this, "cmdHyouzi", "作成ファイル表示", {2100, 3780, 1740, 495});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {3960, 3780, 1740, 495});

    for (const char* k : {"新設", "改測", "改算による座標変換", "改測による座標変換"})
        Combo1->addItem(ui::qs(k));
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { txtTitol->setFocus(); });
    ui::enterMovesTo(Combo1, [this] { return txtTitol; });
    ui::enterMovesTo(txtTitol, [this]() -> QWidget* { return mode_ == 3 ? static_cast<QWidget*>(txtNen) : cmdSakusei; });
    ui::enterMovesTo(txtNen, [this] { return cmdSakusei; });
    ui::onGotFocus(txtTitol, [this] { ui::sub_TextSentaku::TextSentaku(txtTitol); });
    ui::onGotFocus(txtNen, [this] { ui::sub_TextSentaku::TextSentaku(txtNen); });
    // The business name is an item of the comma-separated numeric data, written unquoted.
    ui::textEntry(txtTitol, "業務名", {.refuseComma = true});
    // A whole year of the calendar: "2024,5" or "2024年" is none, not its leading digits.
    ui::numberEntry(txtNen, "作成年度", calendarYear());
    connect(cmdSakusei, &QPushButton::clicked, this, [this] { cmdSakusei_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmTrv_成果数値::Form_Load()
{
    Move(6070, 1100, 6045, 4900);
    auto& g = site::gs();
    mode_ = g.PlotPickForm;
    try {
        const auto info = site::readGenbaInfo(g.GenbaFolder, 7);
        g.AreaNo = info.AreaNo;
        g.WorkName = info.WorkName;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    const std::string file = fileOf(mode_);
    txtFileMei->setText(ui::qs(file));
    cmdHyouzi->setEnabled(text::findFile(g.GenbaFolder, file).has_value());
    if (mode_ == 3) {
        lblKubun->setText(ui::qs("水準点区分 ："));
        lblSeika->setText(ui::qs("年度平均成果"));
        Frame2->hide();
    } else {
        // The result files of the adjustment name its system, kind, grade and work.
        try {
            const int grade = g.GradeCode;
            if ((grade == 3 || grade == 4 || (grade >= 21 && grade <= 26)) && g.AdjustKind != 1) {
                const auto r = control::bas_Kani_Seika_Keisen::readSimpleResults(g.GenbaFolder);
                g.AreaNo = static_cast<int16_t>(r.areaNo);
                g.AdjustKind = static_cast<int16_t>(r.adjustKind);
                g.GradeCode = static_cast<int16_t>(r.gradeCode);
                g.WorkName = r.workName;
            } else {
                const auto sections = control::readSightingFormat(g.GenbaFolder);
                if (!sections.empty()) {
                    const auto& h = sections.front().head;
                    g.AreaNo = static_cast<int16_t>(h.areaNo);
                    g.AdjustKind = static_cast<int16_t>(h.adjustKind);
                    g.GradeCode = static_cast<int16_t>(h.gradeCode);
                    g.WorkName = h.workName;
                }
            }
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
        lblKubun->setText(ui::qs("基準点区分 ："));
        for (QWidget* w : std::initializer_list<QWidget*>{lblNendo, txtNen, lblSeika})
            w->hide();
        Option1->setAutoExclusive(false);
        Option1->setChecked(false);
        Option2->setChecked(false);
        Option1->setAutoExclusive(true);
    }
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtToukyu->setText(ui::qs(gradeLabel(mode_, g.GradeCode)));
    Combo1->setCurrentIndex(0);
    txtTitol->setText(ui::qs(text::trimmed(g.WorkName)));
    txtNen->setText(QString::number(QDate::currentDate().year()));
    Check1->setChecked(false);
    for (QLineEdit* box : {txtSagyou, txtFileMei, txtToukyu})
        box->setEnabled(false);
}

void frmTrv_成果数値::cmdSakusei_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    cmdHyouzi->setEnabled(false);
    const std::string kind = Combo1->currentText().toStdString();
    const std::string business = text::trimmed(txtTitol->text().toStdString());
    if (mode_ == 3)
        Option2->setChecked(true);
    // The data file of the run before stays until the new one, made whole from the
    // results, replaces it: a choice still to make, a missing result file or a full disk
    // leaves it as it was.
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("ジオイド高表示の有無を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK,
                   "成果数値データ作成");
        return;
    }
    g.AbortFlag = 0;
    try {
        if (mode_ == 3) {
            // The box is a number field of whole years; an empty box is no year either.
            const ui::EntryCheck typedYear = ui::checkNumber(txtNen->text().toStdString(), calendarYear());
            const double year = typedYear && !typedYear.value.empty() ? text::Val(typedYear.value) : 0;
            if (year < 1 || year > 9999 || year != static_cast<int>(year)) {
                ui::MsgBox("作成年度を西暦で入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kNumericDataTitle);
                ui::sub_TextSentaku::TextSentaku(txtNen);
                return;
            }
            control::bas_Level_成果数値::WriteLevellingNumericData(
                g.GenbaFolder, {kind, business, static_cast<int>(year), Check1->isChecked()});
        } else {
            control::bas_Trv_成果数値::NumericOptions options;
            options.mode = mode_;
            options.kind = kind;
            options.businessName = business;
            options.knownPoints = Check1->isChecked();
            options.geoidHeights = Option1->isChecked();
            control::bas_Trv_成果数値::WriteControlPointNumericData(g.GenbaFolder, options);
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    if (g.AbortFlag != 0)
        return;
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, kNumericDataTitle);
    cmdHyouzi->setEnabled(true);
    cmdHyouzi->setFocus();
}

void frmTrv_成果数値::cmdHyouzi_Click()
{
    unload();
    site::bas_GenbaKanri::OpenInViewer(fileOf(mode_));
}

void frmTrv_成果数値::cmdCAN_Click() { unload(); }

}  // namespace zv::control::forms
