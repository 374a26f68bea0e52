/*
 * Builds the settings window, turns its options and page box into one run of the area calculation
 * and shows what that run returns. Form_Load sets the defaults, the option clicks keep the page
 * box in step with the choice, and cmdKeisan_Click reads the controls afresh. The page number
 * reaches the calculation through the program-wide PageNo, the side-length choice as an argument.
 * The result window belongs to a pointer of the caller, held here by reference, so it may not
 * exist yet or may already be gone.
 */
#include "parcel/forms/frmAreaKeisanPage.h"

#include "forms/CorrectionProgram.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::parcel::forms {

namespace K = bas_ZArea_Keisan;

frmAreaKeisanPage::frmAreaKeisanPage(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), resultList_(resultList), frame_(frame)
{
    setObjectName("frmAreaKeisanPage");
    setCaption(K::Title);
    Frame1 = ui::makeFrame(this, "Frame1", "辺　長", {120, 60, 4080, 1095});
    Label1 = ui::makeLabel(Frame1, "Label1", "少数点以下第４位を", {180, 300, 1800, 225});
    Option3 = ui::makeOption(Frame1, "Option3", "切り捨て （作業規程）", {2040, 270, 1980, 285});
    Option4 = ui::makeOption(Frame1, "Option4", "四捨五入", {2040, 660, 1980, 285});
    Frame2 = ui::makeFrame(this, "Frame2", "計算書", {120, 1260, 4080, 1155});
    // The page box stands between the option and its words: "( ) [ 1 ] ページからページを付す".
    Option1 = ui::makeOption(Frame2, "Option1", "", {180, 300, 300, 285});
    txtPage = ui::makeTextBox(Frame2, "txtPage", {540, 270, 600, 315});
    Label2 = ui::makeLabel(Frame2, "Label2", "ページからページを付す", {1200, 315, 2760, 225});
    txtPage->setMaxLength(4);
    // The first page is a whole number ("1,5" was page 1, "1a" page 1 without a word).
    ui::NumberKind page;
    // The limits are those of the 16-bit PageNo; four characters reach from -999 to 9999 and so
    // stay inside them.
    page.decimals = 0;
    page.min = -32768;
    page.max = 32767;
    ui::numberEntry(txtPage, "計算書のページ", page);
    Option2 = ui::makeOption(Frame2, "Option2", "ページを付さない", {180, 720, 3780, 285});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {480, 2640, 1500, 555});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2340, 2640, 1500, 555});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    ui::onKeyPress(txtPage, [this](int& key) {
        // Setting the key to 0 consumes Enter, which here only moves on to the start button.
        if (key == 13) {
            key = 0;
            cmdKeisan->setFocus();
        }
    });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmAreaKeisanPage::Form_Load()
{
    // The position comes from place_, so setPlacement has to be called before the window loads.
    Move(place_.left, place_.top, 4440, 3825);
    // setChecked emits no clicked signal, so Option1_Click does not run here and the page box is
    // enabled by hand below.
    Option1->setChecked(true);
    Option3->setChecked(true);
    txtPage->setEnabled(true);
    txtPage->setText("1");
}

void frmAreaKeisanPage::Option1_Click() { txtPage->setEnabled(true); }

void frmAreaKeisanPage::Option2_Click()
{
    txtPage->setEnabled(false);
    txtPage->clear();
    // 0 is the value that prints "Page" without a number.
    site::gs().PageNo = 0;
    cmdKeisan->setFocus();
}

void frmAreaKeisanPage::Option4_Click() { cmdKeisan->setFocus(); }

void frmAreaKeisanPage::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    K::Run run;
    try {
        // An unnumbered book counts no pages; a page number the counter cannot hold is
        // refused before the run. The former books are replaced by the run's own, read-only
        // or not, only when it went through.
        const int16_t page = Option2->isChecked() ? 0 : text::CInt(text::Val(txtPage->text().toStdString()));
        // Set anew before each run, because the calculation counts PageNo on as it prints.
        g.PageNo = page;
        run = K::Calculate(Option3->isChecked() ? 0 : 45);
    } catch (const text::RuntimeError& e) {
        // A raised fault ends here with the former result list untouched; a data error comes back
        // in run instead and is shown with its lines.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ::zv::forms::showResultList(resultList_, frame_, run.resultLines, resultPlace_.left, resultPlace_.top);
    // showResultList makes the window on first use, so the caption can be set only after it.
    resultList_->setCaption(K::Title);
    if (run.dataError)
        ui::MsgBox("データエラー 計算結果を参照してください。", ui::Icon::Critical, ui::Buttons::OK, K::Title);
}

void frmAreaKeisanPage::cmdEnd_Click()
{
    if (resultList_ && resultList_->isLoaded())
        resultList_->unload();
    unload();
}

}  // namespace zv::parcel::forms
