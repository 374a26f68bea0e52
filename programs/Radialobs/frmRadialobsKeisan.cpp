#include "frmRadialobsKeisan.h"

#include "bas_Radialobs_Keisan.h"
#include "control/files/KnownPointFiles.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "plot/frmG_Area.h"
#include "plot/frmG_Kyori.h"
#include "plot/frmGR_Kakuti.h"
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
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::radialobs {

namespace K = bas_Radialobs_Keisan;

namespace {

void removeQuietly(const char* name) { site::bas_GenbaKanri::RemoveSiteFile(name); }

// Added to the box of a run that stops when the computed points of the run before were
// there: they go with it.
constexpr const char* kResultsRemovedNote =
    "前回の計算結果 ( RadialobsKekka.sav ) は、別のデータの結果として登録されないよう削除しました。";

}  // namespace

frmRadialobsKeisan::frmRadialobsKeisan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRadialobsKeisan");
    setCaption("放射観測点の計算");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名 ：", {120, 180, 1500, 255});
    txtSagyou = ui::makeMultiLineTextBox(this, "txtSagyou", {1680, 120, 3255, 495});
    // The books are headed with the site's work name: the box shows it, it takes no typing.
    txtSagyou->setReadOnly(true);
    ui::makeLabel(this, "Label2", "観測ﾃﾞｰﾀﾌｧｲﾙ名 ：", {120, 720, 1560, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {1680, 660, 2400, 315}, fieldbook::kRadialobsDataFile);
    ui::makeLabel(this, "Label3", "座標系 ：", {120, 1140, 1500, 255});
    txtArea = ui::makeTextBox(this, "txtArea", {1680, 1080, 600, 315});
    txtArea->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label4", "計算簿のﾀｲﾄﾙ名 ：", {120, 1560, 1560, 255});
    lblTitle = ui::makeLabel(this, "lblTitle", "", {1680, 1500, 3255, 315});
    lblTitle->setFrameShape(QFrame::Box);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(ui::japaneseFont(9, false, true));
    Frame1 = ui::makeFrame(this, "Frame1", "基準標高", {120, 1920, 4815, 975});
    ui::makeLabel(Frame1, "Label6", "作業地域全体の平均標高 ＝", {120, 300, 2500, 255});
    txtH = ui::makeTextBox(Frame1, "txtH", {2760, 240, 1500, 315});
    txtH->setAlignment(Qt::AlignRight);
    ui::makeLabel(Frame1, "Label7", "m", {4320, 300, 300, 255});
    ui::makeLabel(Frame1, "Label8", "〃      平均ジオイド高 ＝", {120, 660, 2500, 255});
    txtHg = ui::makeTextBox(Frame1, "txtHg", {2760, 600, 1500, 315});
    txtHg->setAlignment(Qt::AlignRight);
    ui::makeLabel(Frame1, "Label9", "m", {4320, 660, 300, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "計算結果の表示", {120, 2940, 4815, 615});
    Option1 = ui::makeOption(Frame2, "Option1", "Ｘ　,　Ｙ　,　Ｈ", {240, 270, 2000, 255});
    Option2 = ui::makeOption(Frame2, "Option2", "Ｘ　,　Ｙ", {2640, 270, 2000, 255});
    ui::makeLabel(this, "Label10", "帳票の項は、", {120, 3720, 1200, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {1320, 3660, 600, 315});
    txtPage->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label11", "ページから付けます。 ", {2040, 3720, 2500, 255});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 4080, 4815, 255});
    Label5 = ui::makeLabel(this, "Label5", "計　算　結　果", {120, 4380, 4815, 255});
    Label5->setAlignment(Qt::AlignCenter);
    List1 = ui::makeList(this, "List1", {120, 4680, 4815, 2055});
    // Its widest hint ("計算する全ての既知点に標高がある場合、省略可。" behind its indent) is
    // wider than the list in the suite's 9-point face: the list's font is a point lower, so
    // that every hint reads whole.
    List1->setFont(ui::designFont("ＭＳ ゴシック", 8));
    cmdKaisi = ui::makeButton(this, "cmdKaisi", "計算開始", {120, 6840, 1500, 495});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {1777, 6840, 1500, 495});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3435, 6840, 1500, 495});
    for (QLineEdit* box : {txtH, txtHg, txtPage})
        box->installEventFilter(this);
    // The reduction to the ellipsoid divides by the earth's radius plus these heights: a
    // height of the order of the radius is no height of a work area. The land lies between
    // the shores of the Dead Sea (about -430 m) and the highest summit (about 8 850 m); the
    // geoid is within about 110 m of the ellipsoid everywhere.
    ui::numberEntry(txtH, "平均標高", {.min = -1000, .max = 10000});
    ui::numberEntry(txtHg, "平均ジオイド高", {.min = -200, .max = 200});
    ui::NumberKind page;
    page.decimals = 0;
    page.min = 0;
    page.max = 32767;
    ui::numberEntry(txtPage, "開始ページ", page);
    connect(Option1, &QRadioButton::clicked, this, [this] { ResultMode_ = 3; });
    connect(Option2, &QRadioButton::clicked, this, [this] { ResultMode_ = 2; });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRadialobsKeisan::~frmRadialobsKeisan() { closePlot(); }

bool frmRadialobsKeisan::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn)
        ui::sub_TextSentaku::TextSentaku(box);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == txtH)
                (txtHg->isEnabled() ? static_cast<QWidget*>(txtHg) : txtPage)->setFocus();
            else if (box == txtHg)
                txtPage->setFocus();
            else
                cmdKaisi->setFocus();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmRadialobsKeisan::Form_Load()
{
    Move(3050, 1100, 5265, 7950);
    ProgressBar1->setVisible(false);
    DataLineCount_ = 0;
    auto& g = site::gs();
    try {
        const auto head = fieldbook::readRadialobsDataHead(g.GenbaFolder);
        DataLineCount_ = head.lineCount;
        BookTitle_ = head.title;
        lblTitle->setText(ui::qs(BookTitle_ + "  計  算  簿"));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtSagyou->setPlainText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    if (g.AreaNo != 0) {
        if (const auto geoid = text::findFile(g.GenbaFolder, "T_KititenGeoid.sav")) {
            try {
                txtHg->setText(ui::qs(text::plainNumber(control::ReadKnownPointGeoid(*geoid))));
                txtHg->setEnabled(false);
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
            }
        }
    } else {
        const uint32_t face = ui::buttonFace();
        for (QLineEdit* box : {txtH, txtHg}) {
            box->setText("0.000");
            box->setEnabled(false);
            ui::setBackColor(box, face);
        }
    }
    Option1->setChecked(true);
    ResultMode_ = 3;
    txtPage->setText("1");
    Label5->setVisible(false);
    txtFileName->setEnabled(false);
    txtArea->setEnabled(false);
    List1->clear();
    for (const char* hint : {"・出力する計算簿のﾀｲﾄﾙ名：はよろしいですか。？", "",
                             "・作業地域全体の平均標高：を入力してください。",
                             "        計算する全ての既知点に標高がある場合、省略可。", "",
                             "・作業地域全体の平均ジオイド高：を入力してください。", "",
                             "・計算結果の表示：を選択してください。", "", "・計算開始ページ：を指定してください。"})
        List1->addItem(ui::qs(hint));
}

void frmRadialobsKeisan::cmdKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    // The books of the run before stay until this run replaces them whole (a new file
    // takes the place of one the list of outputs left read-only).
    K::RunSettings settings;
    settings.title = BookTitle_;
    const double page = text::Val(txtPage->text().toStdString());
    settings.startPage = std::abs(page) < 32767.5 ? text::CInt(page) : 0;
    settings.meanHeight = text::Val(txtH->text().toStdString());
    settings.meanGeoid = text::Val(txtHg->text().toStdString());
    settings.resultMode = ResultMode_;
    settings.lineCount = DataLineCount_;
    List1->clear();

    K::Callbacks callbacks;
    callbacks.askDuplicate = [](const std::string& text) {
        switch (ui::MsgBox(text, ui::Icon::None, ui::Buttons::AbortRetryIgnore, "重複点名")) {
        case ui::Answer::Abort: return K::DuplicateAnswer::Abort;
        case ui::Answer::Ignore: return K::DuplicateAnswer::Ignore;
        default: return K::DuplicateAnswer::Retry;
        }
    };
    callbacks.progressBegin = [this](int maximum) {
        ProgressBar1->setRange(1, maximum);
        ProgressBar1->setValue(1);
        ProgressBar1->setVisible(true);
    };
    callbacks.progressStep = [this](int value) { ProgressBar1->setValue(value); };
    callbacks.progressEnd = [this] { ProgressBar1->setVisible(false); };

    K::RunResult result;
    g.AbortFlag = 0;
    // A run that stops takes the computed points of the run before with it (below); when
    // there were any, its box says so.
    const bool earlier = text::findFile(g.GenbaFolder, fieldbook::kRadialobsResultFile).has_value();
    const std::string note = earlier ? std::string("\n\n") + kResultsRemovedNote : std::string();
    try {
        K::RadialCalculation(settings, callbacks, result);
        if (result.stop)
            ui::MsgBox(result.stop->text + (result.complete ? std::string() : note), ui::Icon::Critical,
                       ui::Buttons::OK, result.stop->title);
        if (!result.complete)
            g.AbortFlag = 1;
    } catch (const text::RuntimeError& e) {
        ProgressBar1->setVisible(false);
        site::bas_GenbaKanri::ShowError(text::RuntimeError(e.number(), e.description() + note));
        g.AbortFlag = 1;
    }
    for (const auto& line : result.summary)
        List1->addItem(ui::qs(line));
    // A run that stopped leaves no results that could be registered or plotted: the
    // computed points of the run before may be of other data.
    if (g.AbortFlag == 1)
        removeQuietly(fieldbook::kRadialobsResultFile);
    Label5->setVisible(true);
}

void frmRadialobsKeisan::cmdKekka_Click()
{
    site::gs().PlotMode = 13;
    closePlot();
    plot_ = plot::frmGR_Kakuti::openIn(frame_, 3050, 1100);
}

void frmRadialobsKeisan::closePlot()
{
    if (plot_)
        plot_->unloadWithTools();
}

void frmRadialobsKeisan::cmdEnd_Click() { unload(); }

void frmRadialobsKeisan::Form_Unload(bool&)
{
    auto& g = site::gs();
    g.PlotMode = 0;
    g.PlotTool = 0;
    closePlot();
}

}  // namespace zv::radialobs
