/*
 * Drives the point-coordinate dialog: radio button clicks set the member state, and the calculate
 * button packs that state and the checked buttons into one options struct, has it checked, runs
 * the calculation and shows its boxes and result list. The work name, the site folder, the abort
 * flag and the plot mode go through the shared site globals. Loading the form must set the
 * starting choices before a run can read them. The result list and the plot are separate windows
 * held by guarded pointers, so each use tests them first.
 */
#include "frmStakecoords.h"

#include "bas_StakecoordsKeisan.h"
#include "forms/CorrectionProgram.h"
#include "plot/frmGR_Kakuti.h"
#include "route/AxialineDataFile.h"
#include "route/ProfileFiles.h"
#include "route/StakecoordsFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::stakecoords {

namespace K = bas_StakecoordsKeisan;

frmStakecoords::frmStakecoords(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmStakecoords");
    setCaption("縦・横断点座標計算");
    Label1 = ui::makeLabel(this, "Label1", "中心線データと縦・横断結果ファイルより", {240, 120, 4200, 255});
    Label2 = ui::makeLabel(this, "Label2", "縦・横断点の座標計算を行います。", {240, 390, 4200, 255});
    Label8 = ui::makeLabel(this, "Label8", "作業名 ：", {120, 780, 1400, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1560, 720, 3000, 330});
    Label4 = ui::makeLabel(this, "Label4", "路線名 ：", {120, 1170, 1400, 255});
    txtRosenMei = ui::makeTextBox(this, "txtRosenMei", {1560, 1110, 3000, 330});
    Label3 = ui::makeLabel(this, "Label3", "作成ファイル名 ：", {120, 1560, 1400, 255});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {1560, 1500, 3000, 330});

    // Radio buttons exclude each other within their parent widget, so the parent passed here
    // decides the groups. Option7 and Option8 sit in Frame4, not directly in Frame3: picking
    // Option7 leaves Option6 checked.
    Frame3 = ui::makeFrame(this, "Frame3", "使用するデータ", {120, 1920, 4440, 1380});
    Option4 = ui::makeOption(Frame3, "Option4", "縦断データのみ", {120, 300, 1900, 270});
    Option5 = ui::makeOption(Frame3, "Option5", "横断データのみ", {120, 630, 1900, 270});
    Option6 = ui::makeOption(Frame3, "Option6", "両方のデータ", {120, 960, 1900, 270});
    Frame4 = ui::makeFrame(Frame3, "Frame4", "横断データタイプ", {2160, 240, 2160, 1020});
    Option7 = ui::makeOption(Frame4, "Option7", "路線データ", {150, 330, 1850, 270});
    Option8 = ui::makeOption(Frame4, "Option8", "河川データ", {150, 660, 1850, 270});

    Frame1 = ui::makeFrame(this, "Frame1", "計算の種類", {120, 3390, 4440, 1380});
    Option1 = ui::makeOption(Frame1, "Option1", "標高ラウンド値のみ計算", {120, 300, 2700, 270});
    Option2 = ui::makeOption(Frame1, "Option2", "縦・横断変化点のみ計算", {120, 630, 2700, 270});
    Option3 = ui::makeOption(Frame1, "Option3", "両方計算", {120, 960, 2700, 270});
    Frame2 = ui::makeFrame(Frame1, "Frame2", "標高ラウンド値", {2880, 240, 1440, 1020});
    Opt05 = ui::makeOption(Frame2, "Opt05", "0.5m", {150, 330, 1150, 270});
    Opt10 = ui::makeOption(Frame2, "Opt10", "1.0m", {150, 660, 1150, 270});

    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {120, 4920, 2160, 435});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {2400, 4920, 2160, 435});
    cmdSIMA = ui::makeButton(this, "cmdSIMA", "Sim_File", {120, 5460, 2160, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2400, 5460, 2160, 435});

    // The clicked signal comes from the user's click and not from setChecked, so code that checks
    // a button must also call its handler. Opt05 and Opt10 have no handler, as their state is read
    // when the calculation starts.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    connect(Option7, &QRadioButton::clicked, this, [this] { Option7_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdSIMA, &QPushButton::clicked, this, [this] { cmdSIMA_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Deletes only windows that have no MDI subwindow around them; one that still has a subwindow is
// left alone here. The guarded pointers are null if a window has already been destroyed.
frmStakecoords::~frmStakecoords()
{
    if (list_ && !list_->subWindow())
        delete list_.data();
    if (plot_ && !plot_->subWindow())
        delete plot_.data();
}

// Gives null for a window that exists but is not loaded, so a caller needs just one test.
site::forms::frmKaniGosa* frmStakecoords::resultList() const { return list_ && list_->isLoaded() ? list_.data() : nullptr; }
plot::frmGR_Kakuti* frmStakecoords::plotWindow() const { return plot_ && plot_->isLoaded() ? plot_.data() : nullptr; }

void frmStakecoords::Form_Load()
{
    Move(3300, 1100, 4840, 6810);
    const auto& g = site::gs();
    txtSagyou->setText(QString::fromStdString(g.WorkName));
    txtFileMei->setText(QString::fromStdString(route::kStakecoordsFile));
    // The route name of the centreline data; a site without the data file shows none.
    try {
        // A missing file or one with fewer than two lines leaves the route name blank. A read
        // error is shown and loading goes on, so the choices below are still set.
        if (const auto file = text::findFile(g.GenbaFolder, route::kAxialineDataFile)) {
            const auto lines = text::readTextLines(*file);
            if (lines.size() >= 2)
                txtRosenMei->setText(QString::fromStdString(route::headerText(lines[1])));
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Neither Option7 nor Option8 is checked at the start, and 0 records that until one is
    // clicked.
    SectionSign = 0;
    Option6->setChecked(true);
    // Called by hand because setChecked does not raise clicked; without it CalcTarget and the
    // visibility of Frame4 would not follow the button.
    Option6_Click();
    Option1->setChecked(true);
    Option1_Click();
    Opt10->setChecked(true);
    // A file from an earlier run is enough to enable viewing and plotting before any new
    // calculation.
    const bool made = text::findFile(g.GenbaFolder, route::kStakecoordsFile).has_value();
    cmdKekka->setEnabled(made);
    cmdSIMA->setEnabled(made);
    // The three boxes are for display only: the calculation takes its names from the globals and
    // the constant, not from here.
    txtSagyou->setEnabled(false);
    txtRosenMei->setEnabled(false);
    txtFileMei->setEnabled(false);
}

void frmStakecoords::Form_Unload(bool&)
{
    if (list_)
        list_->unload();
    if (plot_)
        plot_->unload();
}

void frmStakecoords::Option1_Click() { Frame2->setVisible(true); }
void frmStakecoords::Option2_Click() { Frame2->setVisible(false); }
void frmStakecoords::Option3_Click() { Frame2->setVisible(true); }

void frmStakecoords::Option4_Click()
{
    CalcTarget = 1;
    // Hiding the frame keeps SectionSign: after Option8, then Option4, then Option6, it is still
    // -1.
    Frame4->setVisible(false);
}

void frmStakecoords::Option5_Click()
{
    CalcTarget = 2;
    Frame4->setVisible(true);
}

void frmStakecoords::Option6_Click()
{
    CalcTarget = 3;
    Frame4->setVisible(true);
}

void frmStakecoords::Option7_Click() { SectionSign = 1; }
void frmStakecoords::Option8_Click() { SectionSign = -1; }

void frmStakecoords::cmdKeisan_Click()
{
    auto& g = site::gs();
    K::Options o;
    o.calcTarget = CalcTarget;
    o.sectionSign = SectionSign;
    // Option1 is the fall-through case, giving 1. The pitch below is filled in even for kind 2,
    // where its frame is hidden.
    o.kind = Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 1;
    o.pitch = Opt05->isChecked() ? 0.5 : 1.0;
    // A failed check ends the click before anything is calculated; the abort flag, the buttons and
    // the list stay as they were.
    if (const auto box = K::CheckInputs(g.GenbaFolder, o)) {
        ui::MsgBox(box->text, box->warning ? ui::Icon::Exclamation : ui::Icon::Critical, ui::Buttons::OK, box->title);
        return;
    }
    const K::Outcome out = K::Calculate(g.GenbaFolder, g.WorkName, o);
    for (const K::Box& box : out.boxes) {
        if (box.error)
            site::bas_GenbaKanri::ShowError(*box.error);
        else
            ui::MsgBox(box.text, box.warning ? ui::Icon::Exclamation : ui::Icon::Critical, ui::Buttons::OK, box.title);
    }
    g.AbortFlag = out.abort;
    // An aborted run does not disable the buttons: if an earlier file had enabled them, they stay
    // enabled. The result list is shown in both cases.
    if (out.abort == 0) {
        cmdKekka->setEnabled(true);
        cmdSIMA->setEnabled(true);
    }
    forms::showResultList(list_, frame_, out.list, 7670, 2100);
}

void frmStakecoords::cmdKekka_Click()
{
    if (list_)
        list_->unload();
    // Set before the window opens, so that the plot finds the mode already in the globals.
    site::gs().PlotMode = 18;
    try {
        plot_ = plot::frmGR_Kakuti::openIn(frame_, 3050, 1100);
    } catch (const text::RuntimeError&) {
        // The plot says itself when the file is missing; nothing else is told here.
    }
}

void frmStakecoords::cmdSIMA_Click()
{
    if (list_)
        list_->unload();
    site::bas_GenbaKanri::OpenInViewer(route::kStakecoordsFile);
}

void frmStakecoords::cmdEnd_Click()
{
    if (list_)
        list_->unload();
    if (plot_)
        plot_->unload();
    // The frame pointer is copied first so that no member is read after this form has unloaded.
    // Without a frame, only the dialog closes.
    ui::MdiFrame* frame = frame_;
    unload();
    if (frame)
        frame->unload();
}

}  // namespace zv::stakecoords
