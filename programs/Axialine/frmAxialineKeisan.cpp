#include "frmAxialineKeisan.h"

#include "bas_AxialineScan.h"
#include "corridor/bas_RD_RosenMei.h"
#include "plot/frmG_Area.h"
#include "plot/frmG_Kyori.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/bas_AxialineKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::axialine {

namespace K = route::bas_AxialineKeisan;

namespace {

constexpr const char* kTitle = "中心線・幅杭座標計算";

void removeEvenReadOnly(const char* name) { site::bas_GenbaKanri::RemoveSiteFile(name); }

// Added to the box of a run that stops when the results of the run before were there:
// they go with it.
constexpr const char* kResultsRemovedNote =
    "前回の計算結果 ( Axialine.sav ) は、別のデータの結果として登録されないよう削除しました。";

}  // namespace

frmAxialineKeisan::frmAxialineKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmAxialineKeisan");
    setCaption(kTitle);
    setFont(ui::japaneseFont(9));
    QLabel* rosen = ui::makeLabel(this, "Label1", "路線名", {120, 150, 900, 315});
    rosen->setAlignment(Qt::AlignCenter);
    rosen->setFrameShape(QFrame::Box);
    ui::setBackColor(rosen, 0xC0FFC0);
    txtRosen = ui::makeTextBox(this, "txtRosen", {1080, 150, 2880, 315});
    Frame1 = ui::makeFrame(this, "Frame1", "計算の範囲", {120, 570, 3840, 615});
    Option1 = ui::makeOption(Frame1, "Option1", "中心線計算", {180, 270, 1500, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "中心線 ・ 幅杭計算", {1800, 270, 1980, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "測点名", {120, 1245, 3840, 615});
    optNO = ui::makeOption(Frame2, "optNO", "ＮＯ．", {180, 270, 1200, 255});
    optSTA = ui::makeOption(Frame2, "optSTA", "ＳＴＡ", {1800, 270, 1200, 255});
    // "100m" needs more room than the others in our font: the five share the frame unevenly.
    Frame3 = ui::makeFrame(this, "Frame3", "測点ピッチ", {120, 1920, 3900, 615});
    opt10 = ui::makeOption(Frame3, "opt10", "10m", {120, 270, 690, 255});
    opt20 = ui::makeOption(Frame3, "opt20", "20m", {840, 270, 690, 255});
    opt40 = ui::makeOption(Frame3, "opt40", "40m", {1560, 270, 690, 255});
    opt50 = ui::makeOption(Frame3, "opt50", "50m", {2280, 270, 690, 255});
    opt100 = ui::makeOption(Frame3, "opt100", "100m", {3000, 270, 840, 255});
    ui::makeLabel(this, "Label2", "計算ピッチ ：  測点ピッチ ≧", {120, 2700, 2460, 255});
    txtPitch = ui::makeTextBox(this, "txtPitch", {2580, 2640, 660, 315});
    ui::makeLabel(this, "Label3", "≧ 0.5m", {3300, 2700, 700, 255});
    ui::makeLabel(this, "Label4", "帳票は、", {120, 3120, 840, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {960, 3060, 600, 315});
    txtPage->setAlignment(Qt::AlignCenter);
    // The calculation pitch is a plain decimal ("1,5" was a pitch of 1); the range the
    // run holds it to is shown as the run takes it. The page is a whole number of the 16
    // bits the books number their pages in ("3,5" was page 3).
    ui::numberEntry(txtPitch, "計算ピッチ");
    ui::NumberKind page;
    page.decimals = 0;
    page.min = -32768;
    page.max = 32767;
    ui::numberEntry(txtPage, "帳票のページ", page);
    ui::makeLabel(this, "Label5", "ページ　から付けます。 ", {1620, 3120, 2340, 255});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 3510, 3840, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {120, 3900, 1200, 495});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {1440, 3900, 1200, 495});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2760, 3900, 1200, 495});
    for (QLineEdit* box : {txtPitch, txtPage})
        box->installEventFilter(this);
    const struct {
        QRadioButton* button;
        double pitch;
    } pitches[] = {{opt10, 10}, {opt20, 20}, {opt40, 40}, {opt50, 50}, {opt100, 100}};
    for (const auto& p : pitches)
        connect(p.button, &QRadioButton::clicked, this, [this, pitch = p.pitch] { optPitch_Click(pitch); });
    connect(optNO, &QRadioButton::clicked, this, [this] { optNO_Click(); });
    connect(optSTA, &QRadioButton::clicked, this, [this] { optSTA_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { txtPitch->setFocus(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmAxialineKeisan::~frmAxialineKeisan() { closePlot(); }

bool frmAxialineKeisan::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn)
        ui::sub_TextSentaku::TextSentaku(box);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == txtPitch)
                txtPitch_Enter();
            else
                cmdStart->setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmAxialineKeisan::Form_Load()
{
    Move(3050, 1100, 4245, 5310);
    RouteName_.clear();
    try {
        const auto lines = text::readTextLines(text::sitePath(site::gs().GenbaFolder, route::kAxialineDataFile));
        if (lines.size() >= 2)
            RouteName_ = route::axialineRouteName(lines[1]);
    } catch (const text::RuntimeError&) {
        // No route line: the name stays empty.
    }
    txtRosen->setText(ui::qs(text::trimmed(RouteName_)));
    txtRosen->setEnabled(false);
    Option1->setChecked(true);
    optNO->setChecked(true);
    opt20->setChecked(true);
    StationPitch_ = 20;
    txtPitch->setText("20");
    txtPage->setText("1");
    ProgressBar1->setVisible(false);
}

void frmAxialineKeisan::optPitch_Click(double pitch)
{
    StationPitch_ = pitch;
    txtPitch->setText(ui::qs(text::plainNumber(pitch)));
    if (pitch != 20)
        txtPitch->setFocus();
}

void frmAxialineKeisan::optNO_Click()
{
    opt20->setChecked(true);
    optPitch_Click(20);
    Frame3->setEnabled(true);
}

void frmAxialineKeisan::optSTA_Click()
{
    // STA names always go with 100 m stations.
    opt100->setChecked(true);
    optPitch_Click(100);
    Frame3->setEnabled(false);
    txtPitch->setText("20");
    txtPitch->setFocus();
}

void frmAxialineKeisan::txtPitch_Enter()
{
    txtPitch->setText(ui::qs(text::fun_Str_Format::Str_Format(txtPitch->text().toStdString(), 3, 0)));
    cmdStart->setFocus();
}

void frmAxialineKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    // The coordinate book and the results of the run before stay until this run replaces
    // them; only a stopped run removes the results, below.

    route::AxialineRunSettings run;
    run.stationPitch = StationPitch_;
    run.calcRange = Option2->isChecked() ? 1 : 0;
    run.stationPrefix = optSTA->isChecked() ? "STA" : "NO.";
    run.calcPitch = route::fitCalcPitch(txtPitch->text().toStdString(), StationPitch_);
    bool refitted = true;
    try {
        refitted = text::Val(txtPitch->text().toStdString()) != run.calcPitch;
    } catch (const text::RuntimeError&) {
    }
    if (refitted)
        txtPitch->setText(ui::qs(text::plainNumber(run.calcPitch)));
    try {
        g.PageNo = text::CInt(text::Val(txtPage->text().toStdString()));
    } catch (const text::RuntimeError&) {
        // A page number beyond the book's range keeps the page the books had.
    }
    run.firstPage = g.PageNo;
    try {
        route::writeAxialineSettings(g.GenbaFolder, run);
        corridor::bas_RD_RosenMei::WriteRouteName(1, RouteName_);
    } catch (const text::RuntimeError&) {
        // The settings are a note for later programs; the computation goes on without them.
    }

    K::Settings settings;
    settings.StationPitch = run.stationPitch;
    settings.CalcPitch = run.calcPitch;
    settings.CalcRange = run.calcRange;
    settings.StationPrefix = run.stationPrefix;
    auto ask = [](const std::string& text) {
        switch (ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::AbortRetryIgnore, "曲線重複")) {
        case ui::Answer::Abort: return K::OverlapAnswer::Abort;
        case ui::Answer::Ignore: return K::OverlapAnswer::Ignore;
        default: return K::OverlapAnswer::Retry;
        }
    };
    auto progress = [this](int row, int lastRow) {
        if (!ProgressBar1->isVisible()) {
            ProgressBar1->setRange(1, std::max(1, lastRow));
            ProgressBar1->setVisible(true);
        }
        ProgressBar1->setValue(row);
    };
    // The computation writes its books, the band file and the result file together, and
    // the coordinate book is made from its working book afterwards: both run on a copy of
    // the site, so that the coordinate book reaches the site with the others, or none of
    // them does.
    // A run that stops takes the results of the run before with it (below); when there
    // were any, its box says so.
    const bool earlier = text::findFile(g.GenbaFolder, route::kAxialineResultFile).has_value();
    const std::string note = earlier ? std::string("\n\n") + kResultsRemovedNote : std::string();
    bool computed = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        try {
            const K::Outcome out = K::ComputeCentreline(settings, ask, progress);
            if (out.error)
                ui::MsgBox(out.error->text + (g.AbortFlag == 1 ? note : std::string()), ui::Icon::Critical,
                           ui::Buttons::OK, out.error->title);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(text::RuntimeError(e.number(), e.description() + note));
            g.AbortFlag = 1;
        }
        if (g.AbortFlag == 1)
            return false;
        computed = true;
        ProgressBar1->setVisible(false);
        try {
            bas_AxialineScan::MakeCoordinateBook();
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(text::RuntimeError(e.number(), e.description() + note));
            return false;
        }
        return true;
    });
    if (!computed) {
        // A run that stopped leaves no result that could be plotted or registered.
        g.AbortFlag = 1;
        removeEvenReadOnly(route::kAxialineResultFile);
        unload();
        return;
    }
    if (!through) {
        // Results without their coordinate book are not registered or plotted either.
        removeEvenReadOnly(route::kAxialineResultFile);
        return;
    }
    ui::MsgBox("**  計算 終了  **", ui::Icon::Information, ui::Buttons::OK, kTitle);
}

void frmAxialineKeisan::cmdKekka_Click()
{
    site::gs().PlotMode = 16;
    if (!plot_ || !plot_->isLoaded()) {
        auto* plot = new plot::frmGR_Kakuti(frame_);
        plot->setDeleteOnUnload(true);
        plot_ = plot;
        if (frame_)
            frame_->showChild(plot);
        else
            plot->showModeless();
    }
    // Open already: it is only brought back to its place; the file is not read again.
    if (plot_ && plot_->isLoaded()) {
        plot_->setLeft(3050);
        plot_->setTop(1100);
        plot_->raise();
        if (plot_->subWindow())
            plot_->subWindow()->raise();
    }
}

void frmAxialineKeisan::closePlot()
{
    if (plot_)
        plot_->unloadWithTools();
}

void frmAxialineKeisan::cmdEnd_Click() { unload(); }

void frmAxialineKeisan::Form_Unload(bool&)
{
    auto& g = site::gs();
    g.PlotMode = 0;
    g.PlotTool = 0;
    closePlot();
}

}  // namespace zv::axialine
