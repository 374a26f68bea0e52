#include "frmRoadsectionKeisan.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "forms/FixedChild.h"
#include "section/ProfileFiles.h"
#include "section/RoadsectionResults.h"
#include "section/bas_RoadsectionDataFile.h"
#include "section/bas_RoadsectionKeisan.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/sub_TextSentaku.h"

namespace zv::roadsection {

namespace keisan = section::bas_RoadsectionKeisan;

namespace {

// The whole number a page text holds (halves to even); 0 for a text that is no number.
int16_t wholeNumber(const QString& text)
{
    try {
        return text::CInt(text::Val(text.toStdString()));
    } catch (const RuntimeError&) {
        return 0;
    }
}

// Each step of the clean-up is tried on its own: a file that will not go is rewritten
// whole by the calculation, or the calculation says why.
void quietly(const std::function<void()>& step)
{
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

}  // namespace

frmRoadsectionKeisan::frmRoadsectionKeisan(QPointer<site::frmKaniGosa>& resultList, ui::MdiFrame* frame,
                                           QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmRoadsectionKeisan");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 3480, 780});
    QLabel* name = ui::makeLabel(SSPanel1, "Label1", "縦断測量の路線名 ：", {120, 120, 1680, 255});
    ui::setBackColor(name, 0xC0FFC0);
    txtRosenMei = ui::makeMultiLineTextBox(SSPanel1, "txtRosenMei", {1800, 105, 1560, 570});
    Frame1 = ui::makeFrame(this, "Frame1", "計算結果のソート", {120, 1020, 3480, 660});
    Option1 = ui::makeOption(Frame1, "Option1", "観測順", {360, 300, 1200, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "距離の小さい順", {1560, 300, 1860, 255});
    ui::makeLabel(this, "Label2", "観測手簿は、", {120, 1920, 1080, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {1200, 1860, 540, 330});
    txtPage->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "ページ　から付けます。 ", {1800, 1920, 1860, 255});
    // The bar takes the page row while the calculation runs.
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 1890, 3480, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {240, 2520, 1500, 480});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {1980, 2520, 1500, 480});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    ui::enterMovesTo(txtPage, cmdStart);
}

void frmRoadsectionKeisan::Form_Load()
{
    Move(3050, 1100, 3840, 3750);
    try {
        if (const auto results = section::readProfileResults(site::gs().GenbaFolder, section::kRoadprofileKekkaFile))
            txtRosenMei->setPlainText(ui::qs(text::trimmed(results->line1)));
    } catch (const RuntimeError& e) {
        // The name is only shown: the calculation reads the file itself and says what it finds.
        site::bas_GenbaKanri::ShowError(e);
        site::gs().AbortFlag = 0;
    }
    txtRosenMei->setEnabled(false);
    Option1->setChecked(true);
    SortKind = 1;
    txtPage->setText("1");
    ProgressBar1->setVisible(false);
}

void frmRoadsectionKeisan::Option1_Click() { SortKind = 1; }

void frmRoadsectionKeisan::Option2_Click()
{
    SortKind = 2;
    txtPage->setFocus();
}

void frmRoadsectionKeisan::KillShortFile(const char* fileName)
{
    const auto file = text::findFile(site::gs().GenbaFolder, fileName);
    if (file && text::readLines(*file).size() <= 5)
        text::removeFile(*file);
}

void frmRoadsectionKeisan::cmdStart_Click()
{
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    txtPage->setVisible(false);
    g.AbortFlag = 0;
    g.PageNo = wholeNumber(txtPage->text());
    quietly([&] { text::setReadOnly(text::sitePath(site, keisan::kSyuboFile), false); });
    quietly([&] { text::removeFile(text::sitePath(site, keisan::kSyuboFile)); });
    quietly([&] { text::removeFile(text::sitePath(site, section::kRoadsectionKekkaFile)); });

    if (!list_)
        list_ = new site::frmKaniGosa(frame_ ? nullptr : parentWidget());
    list_->load();
    list_->setCaption("横断測量計算");

    section::ProfileOutcome out;
    try {
        StationCount = keisan::CountStations(site);
        quietly([&] { KillShortFile(section::bas_RoadsectionDataFile::kRouteFile); });
        quietly([&] { KillShortFile(section::bas_RoadsectionDataFile::kRouteHandFile); });
        list_->clearList();
        if (StationCount > 1) {
            ProgressBar1->setRange(1, StationCount);
            ProgressBar1->setValue(1);
            ProgressBar1->setVisible(true);
        }
        out = keisan::ComputeSections(site, StationCount, SortKind, [this](int value) {
            if (ProgressBar1->isVisible())
                ProgressBar1->setValue(std::min(value, ProgressBar1->maximum()));
        });
    } catch (const RuntimeError& e) {
        out.error = e;
        out.abort = 1;
    }
    ProgressBar1->setVisible(false);
    list_->addLines(out.list);
    if (out.notice)
        ui::MsgBox(out.notice->text, ui::Icon::Critical, ui::Buttons::OK, out.notice->title);
    // A fault inside the calculation is reported and counts as a stop: the list does not
    // claim a good end.
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
    g.AbortFlag = out.abort;
    if (g.AbortFlag == 0)
        for (const char* l : {"計算が正常に終了しました。", "計算簿・成果表の出力は、断面確認後にして",
                              "                                  ください。", ""})
            list_->addLine(l);
    // A results file without a station goes.
    if (text::findFile(site, section::kRoadsectionKekkaFile))
        quietly([] { site::sub_FileNot_Kill::FileNot_Kill(section::kRoadsectionKekkaFile); });
    txtPage->setVisible(true);
    list_->setLeft(7000);
    list_->setTop(2100);
    forms::showFixedChild(frame_, list_);
}

void frmRoadsectionKeisan::cmdEnd_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::roadsection
