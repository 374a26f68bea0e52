/*
 * Takes the conditions of the dam sediment calculation and hands them to the shared level sweep.
 * Loading reads the level file for the work name and the row count, and the row count is later
 * passed to the sweep, so the load has to come before a start. Enter leads through the three
 * condition boxes to the start button, and leaving the thickness or the percentage tidies its
 * text. The start checks the entries, converts them and wraps the calculation in a callback.
 */
#include "frmDamsedimentKeisan.h"

#include "hydraulics/bas_DamsedimentKeisan.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/forms/LevelSweepRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace zv::damsediment {

namespace {

namespace levels = hydraulics::bas_ReservoirvolData;
namespace dcalc = hydraulics::bas_DamsedimentKeisan;

// The leading number of a text; 0 for a text that is none.
double numberIn(const QString& text)
{
    // Val can throw on a text it cannot turn into a number. The 0 returned then makes a bad slope
    // fall under the minimum checked in cmdKeisan_Click.
    try {
        return text::Val(text.toStdString());
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

frmDamsedimentKeisan::frmDamsedimentKeisan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmDamsedimentKeisan");
    setCaption(dcalc::kTitle);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4380, 540});
    ui::setBackColor(ui::makeLabel(SSPanel1, "Label1", "作業名 ：", {120, 135, 900, 255}), 0xC0FFC0);
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1080, 105, 3180, 330});
    Frame1 = ui::makeFrame(this, "Frame1", "計算条件", {120, 780, 4380, 1500});
    ui::makeLabel(Frame1, "Label2", "計画河床勾配 ： １/", {240, 345, 1920, 255});
    txt_I = ui::makeTextBox(Frame1, "txt_I", {2220, 300, 1080, 330});
    ui::makeLabel(Frame1, "Label3", "扞止量の厚み ：", {240, 735, 1920, 255});
    txt_K = ui::makeTextBox(Frame1, "txt_K", {2220, 690, 1080, 330});
    ui::makeLabel(Frame1, "Label4", "m", {3360, 735, 480, 255});
    ui::makeLabel(Frame1, "Label5", "調節量は、貯砂量の", {240, 1125, 1920, 255});
    txt_C = ui::makeTextBox(Frame1, "txt_C", {2220, 1080, 1080, 330});
    ui::makeLabel(Frame1, "Label6", "％", {3360, 1125, 480, 255});
    for (QLineEdit* e : {txt_I, txt_K, txt_C})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 2340, 4380, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {480, 2700, 1560, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2580, 2700, 1560, 450});

    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    // The box is captured by value because the loop variable is gone by the time the focus
    // arrives.
    for (QLineEdit* e : {txt_I, txt_K, txt_C})
        ui::onGotFocus(e, [e] { ui::sub_TextSentaku::TextSentaku(e); });
    ui::enterMovesTo(txt_I, txt_K);
    ui::enterMovesTo(txt_K, txt_C);
    ui::enterMovesTo(txt_C, cmdKeisan);
    ui::textEntry(txtSagyou, "作業名");
    ui::numberEntry(txt_I, "計画河床勾配");
    ui::numberEntry(txt_K, "扞止量の厚み");
    ui::numberEntry(txt_C, "調節量（貯砂量の％）");
    ui::onLostFocus(txt_K, [this] { txt_K_LostFocus(); });
    ui::onLostFocus(txt_C, [this] { txt_C_LostFocus(); });
}

void frmDamsedimentKeisan::Form_Load()
{
    Move(3040, 1100, 4725, 3810);
    ProgressBar1->setVisible(false);
    // Set before the file is read, so the proposed percentage stands even if the read fails.
    txt_C->setText("10");
    try {
        // If the read throws, the error box is shown, the window stays open and LevelCount keeps
        // its 0.
        const levels::LevelData d =
            levels::ReadLevelData(text::sitePath(site::gs().GenbaFolder, levels::kDamList.file));
        // The work name in the level file replaces the global one, not only the text in the box.
        site::gs().WorkName = d.workName;
        txtSagyou->setText(ui::qs(d.workName));
        LevelCount = static_cast<int>(d.rows.size());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmDamsedimentKeisan::txt_K_LostFocus()
{
    if (text::trimmed(txt_K->text().toStdString()).empty())
        txt_K->setText("0");
}

// Blank counts as 0. With the default rounding mode 10.5 becomes 10 and 11.5 becomes 12.
void frmDamsedimentKeisan::txt_C_LostFocus()
{
    // A whole percent, a half to the even one.
    txt_C->setText(ui::qs(text::plainNumber(std::nearbyint(numberIn(txt_C->text())))));
}

void frmDamsedimentKeisan::cmdKeisan_Click()
{
    // Must come before the conversions, since numberIn takes just the leading number: 1/100 typed
    // as the slope would pass as 1.
    if (!ui::entriesAccepted(this))
        return;
    const double n = numberIn(txt_I->text());
    const double t = numberIn(txt_K->text());
    // The box holds a percentage and the calculation takes a share: 10 becomes 0.1.
    const double r = numberIn(txt_C->text()) * 0.01;
    // n is the denominator of the slope 1/n, so 100 means 1/100. Blank, zero and negative entries
    // all end here, with the focus put back on the box.
    if (n < 0.01) {
        ui::MsgBox("計画河床勾配を入力してください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        txt_I->setFocus();
        return;
    }
    // The conditions are captured by value, so the callback holds its own copies and does not read
    // the boxes again during the run.
    hydraulics::forms::runLevelSweep(this, txtSagyou, ProgressBar1, LevelCount, {dcalc::kBookFile, dcalc::kSummaryFile},
                         hydraulics::forms::StaleBook::Overwrite, dcalc::kTitle,
                         [n, t, r](const std::filesystem::path& site, int sections, const std::function<void(int)>& progress) {
                             return dcalc::Calculate(site, n, t, r, sections, progress);
                         });
}

void frmDamsedimentKeisan::cmdEND_Click() { unload(); }

}  // namespace zv::damsediment
