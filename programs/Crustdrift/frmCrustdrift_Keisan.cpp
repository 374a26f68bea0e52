/*
 * Lets the user pick a parameter file, choose direction and range, and run the semi-dynamic
 * correction on the site's data file. Choosing a file first drops the old table, then a successful
 * read fills parameters_ and enables the start button. The start handler passes that table and the
 * two choices to CorrectSemiDynamic, then shows the result lines in a list window inside the
 * frame. Success or failure of a run is kept in the global AbortFlag.
 */
#include "frmCrustdrift_Keisan.h"

#include "forms/CorrectionProgram.h"
#include "geodesy/CorrectionRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::crustdrift {
namespace {

// Both names are joined straight onto GenbaFolder, so that string has to end with a separator.
// They must also match the names MDI_Crustdrift gives its frame.
constexpr const char* kDataFile = "CrustdriftData.dat";
constexpr const char* kReportFile = "Crustdrift.txt";
constexpr const char* kRefusedTitle = "セミ・ダイナミック補正パラメータファイル";
constexpr const char* kReadTitle = "セミ・ダイナミック補正 パラメータファイル";
constexpr const char* kPrompt = "補正パラメータファイル名を指定してください。";
// Upper limit handed to the parameter file reader.
constexpr std::size_t kMaxEntries = 30000;

}  // namespace

frmCrustdrift_Keisan::frmCrustdrift_Keisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmCrustdrift_Keisan");
    setCaption("セミ・ダイナミック補正計算");
    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 60, 5880, 615});
    Label5 = ui::makeLabel(SSPanel2, "Label5", "作業名 ：", {120, 180, 1000, 300});
    txtSagyou = ui::makeMultiLineTextBox(SSPanel2, "txtSagyou", {1200, 90, 4500, 435});
    Frame5 = ui::makeFrame(this, "Frame5", "補正パラメータの取得", {120, 780, 5880, 2900});
    lblParDir = ui::makeLabel(Frame5, "lblParDir", kPrompt, {180, 300, 4300, 480});
    lblParDir->setWordWrap(true);
    QFont bold = lblParDir->font();
    bold.setBold(true);
    lblParDir->setFont(bold);
    ui::setForeColor(lblParDir, 0x800000);
    lblHaniDate = ui::makeLabel(Frame5, "lblHaniDate", "補正パラメータファイルは、国土地理院HPより入手できます。",
                                {180, 840, 5500, 300});
    ui::setForeColor(lblHaniDate, 0x800080);
    cmdSimSansyou = ui::makeButton(Frame5, "cmdSimSansyou", "参照", {4600, 300, 1100, 435});
    List1 = ui::makeList(Frame5, "List1", {180, 1200, 5500, 1560});
    Frame3 = ui::makeFrame(this, "Frame3", "補正方法", {120, 3780, 2880, 1100});
    // The options sit in two group boxes, so Qt keeps each pair exclusive by itself and a
    // direction can be combined with either range.
    Option1 = ui::makeOption(Frame3, "Option1", "元期 → 今期への補正", {180, 300, 2600, 300});
    Option2 = ui::makeOption(Frame3, "Option2", "今期 → 元期への補正", {180, 660, 2600, 300});
    Frame1 = ui::makeFrame(this, "Frame1", "補正の範囲", {3120, 3780, 2880, 1100});
    Option3 = ui::makeOption(Frame1, "Option3", "２次元補正", {180, 300, 2600, 300});
    Option4 = ui::makeOption(Frame1, "Option4", "３次元補正", {180, 660, 2600, 300});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {1320, 5100, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3240, 5100, 1500, 435});
    // Option2 with Option3, for example, gives direction 2 and range 2, the values the run
    // receives.
    connect(Option1, &QRadioButton::clicked, this, [this] { CorrectionDirection = 1; });
    connect(Option2, &QRadioButton::clicked, this, [this] { CorrectionDirection = 2; });
    connect(Option3, &QRadioButton::clicked, this, [this] { CorrectionRange = 2; });
    connect(Option4, &QRadioButton::clicked, this, [this] { CorrectionRange = 3; });
    connect(cmdSimSansyou, &QPushButton::clicked, this, [this] { cmdSimSansyou_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmCrustdrift_Keisan::~frmCrustdrift_Keisan()
{
    // A list inside an MDI subwindow is left to that window; only one without a subwindow is
    // deleted here.
    if (list_ && !list_->subWindow())
        delete list_.data();
}

site::forms::frmKaniGosa* frmCrustdrift_Keisan::resultList() const
{
    // A list that exists but has been unloaded counts as none.
    return list_ && list_->isLoaded() ? list_.data() : nullptr;
}

void frmCrustdrift_Keisan::Form_Load()
{
    Move(3050, 1100, 6220, 6390);
    // setChecked does not emit clicked, so the handlers stay silent and both values have to be set
    // here along with the buttons.
    Option1->setChecked(true);
    CorrectionDirection = 1;
    Option4->setChecked(true);
    CorrectionRange = 3;
    txtSagyou->setPlainText(QString::fromStdString(site::gs().WorkName));
    txtSagyou->setEnabled(false);
    cmdStart->setEnabled(false);
}

void frmCrustdrift_Keisan::Form_Unload(bool&)
{
    if (list_)
        list_->unload();
}

bool frmCrustdrift_Keisan::ReadParameterFile()
{
    // On failure parameters_ is not touched; it is already empty because the caller reset it, and
    // the start button stays disabled.
    auto read = forms::readParameterFileShown(ParameterFile, geodesy::mesh_parameters::Columns::SemiDynamic, kMaxEntries,
                                              List1, "セミ・ダイナミック補正", kRefusedTitle);
    if (!read)
        return false;
    // Taken before the move below, which may leave the table in read empty.
    const std::string count = std::to_string(read->table.count());
    parameters_ = std::move(*read);
    cmdStart->setEnabled(true);
    ui::MsgBox(count + " 個の補正パラメータを正常に読み込みました。\n\n"
                       "         「補正方法」 「補正の範囲」 を確認して、\n\n"
                       "         「計算開始」 してください。",
               ui::Icon::Information, ui::Buttons::OK, kReadTitle);
    return true;
}

void frmCrustdrift_Keisan::cmdSimSansyou_Click()
{
    // Everything from the former file is cleared before the dialog opens, so cancelling it leaves
    // no table and a disabled start button.
    ParameterFile.clear();
    lblParDir->clear();
    List1->clear();
    cmdStart->setEnabled(false);
    // The former table goes with the former file: only a file read whole can run.
    parameters_.reset();
    ParameterFile = ui::DialogService::instance().openFile(
        kPrompt, site::gs().GenbaFolder, {{"補正パラメータ (*.par)", "*.par"}, {"全てのファイル (*.*)", "*.*"}}, this);
    lblParDir->setText(QString::fromStdString(ParameterFile));
    if (ParameterFile.empty()) {
        // Cancelling yields an empty name, which has just blanked the label, so the prompt is put
        // back.
        lblParDir->setText(kPrompt);
        return;
    }
    if (ReadParameterFile())
        cmdStart->setFocus();
}

void frmCrustdrift_Keisan::cmdStart_Click()
{
    if (!parameters_)
        return;
    auto& g = site::gs();
    // The report of the run before stays until this run replaces it whole.
    g.AbortFlag = 0;
    // Declared outside the try block because the list is shown after an error too, then without
    // the closing success lines.
    geodesy::correction_run::RunResult result;
    try {
        geodesy::correction_run::CorrectSemiDynamic(g.GenbaFolder + kDataFile, g.GenbaFolder + kReportFile, *parameters_,
                                                  CorrectionDirection, CorrectionRange, result);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    if (g.AbortFlag == 0)
        result.resultList.insert(result.resultList.end(),
                                 {"", " セミ・ダイナミック補正計算が", "                         正常終了しました。", ""});
    forms::showResultList(list_, frame_, result.resultList, 9350, 2100);
}

void frmCrustdrift_Keisan::cmdEnd_Click()
{
    unload();
}

}  // namespace zv::crustdrift
