/*
 * Takes a calculation method and a number of decimals and runs the reservoir calculation for the
 * current site. Loading clears the choices and reads the level file for the work name and the row
 * count. The start button refuses to run until both choices are made, then hands the progress bar,
 * the row count and the calculation to runLevelSweep. Loading has to come first, because
 * LevelCount is 0 until then.
 */
#include "frmReservoirvolKeisan.h"

#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_ReservoirvolKeisan.h"
#include "hydraulics/forms/LevelSweepRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::reservoirvol {

namespace {

constexpr const char* kTitle = "貯水容量計算";
namespace rdata = hydraulics::bas_ReservoirvolData;
namespace rcalc = hydraulics::bas_ReservoirvolKeisan;

}  // namespace

frmReservoirvolKeisan::frmReservoirvolKeisan(ui::MdiFrame*, QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmReservoirvolKeisan");
    setCaption(kTitle);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4380, 540});
    ui::setBackColor(ui::makeLabel(SSPanel1, "Label1", "作業名 ：", {120, 135, 900, 255}), 0xC0FFC0);
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1080, 105, 3180, 330});
    ui::textEntry(txtSagyou, "作業名");
    Frame1 = ui::makeFrame(this, "Frame1", "計算方法", {120, 780, 4380, 1020});
    Option1 = ui::makeOption(Frame1, "Option1", "平均断面法　（単純平均断面法）", {240, 300, 3960, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "一般的方法　（水位による縦断勾配考慮）", {240, 630, 3960, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "計算桁 小数点以下", {120, 1920, 4380, 660});
    Opt_1 = ui::makeOption(Frame2, "Opt_1", "１位", {240, 300, 1080, 255});
    Opt_2 = ui::makeOption(Frame2, "Opt_2", "２位", {1560, 300, 1080, 255});
    Opt_3 = ui::makeOption(Frame2, "Opt_3", "３位", {2880, 300, 1080, 255});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 2700, 4380, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {480, 3120, 1560, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2580, 3120, 1560, 450});

    // The signal is clicked, not toggled: setChecked() in code does not emit it, so clearing the
    // buttons in Form_Load leaves the focus alone.
    for (QRadioButton* o : {Opt_1, Opt_2, Opt_3})
        connect(o, &QRadioButton::clicked, this, [this] { cmdKeisan->setFocus(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmReservoirvolKeisan::Form_Load()
{
    Move(3040, 1100, 4740, 4455);
    // Option buttons of two frames: none is chosen until the user picks one.
    for (QRadioButton* o : {Option1, Option2, Opt_1, Opt_2, Opt_3}) {
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity
        // is lifted for the clearing and then restored, which keeps one choice per frame.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    ProgressBar1->setVisible(false);
    try {
        const rdata::LevelData d =
            rdata::ReadLevelData(text::sitePath(site::gs().GenbaFolder, rdata::kLevelDataFile));
        txtSagyou->setText(ui::qs(d.workName));
        LevelCount = static_cast<int>(d.rows.size());
    } catch (const text::RuntimeError& e) {
        // The window still opens after a failed read, with LevelCount at 0. The run reads the
        // level file again and reports the same fault.
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmReservoirvolKeisan::cmdKeisan_Click()
{
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("計算方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        return;
    }
    // d is the number of decimals, 1 to 3; 0 stands for no choice.
    const int d = Opt_1->isChecked() ? 1 : Opt_2->isChecked() ? 2 : Opt_3->isChecked() ? 3 : 0;
    if (d == 0) {
        ui::MsgBox("計算桁を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        return;
    }
    const rcalc::Method method = Option1->isChecked() ? rcalc::Method::Simple : rcalc::Method::General;
    // Stop makes an earlier book or summary that cannot be removed end the run before anything is
    // written. The lambda copies method and d, so the run works with the choices just checked.
    hydraulics::forms::runLevelSweep(this, txtSagyou, ProgressBar1, LevelCount, {rcalc::kBookFile, rcalc::kSummaryFile},
                         hydraulics::forms::StaleBook::Stop, kTitle,
                         [method, d](const std::filesystem::path& site, int sections,
                                     const std::function<void(int)>& progress) {
                             return rcalc::Calculate(site, method, d, sections, progress);
                         });
}

void frmReservoirvolKeisan::cmdEnd_Click() { unload(); }

}  // namespace zv::reservoirvol
