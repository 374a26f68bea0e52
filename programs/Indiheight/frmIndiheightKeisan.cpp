#include "frmIndiheightKeisan.h"

#include "bas_IndiheightKeisan.h"
#include "forms/CorrectionProgram.h"
#include "IndiheightDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace zv::indiheight {
namespace {

// The leading number of the text as a whole 16-bit number, halves to even; 0 for a
// number out of that range.
int16_t limitOf(const QString& text)
{
    try {
        return text::CInt(text::Val(text.toStdString()));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

frmIndiheightKeisan::frmIndiheightKeisan(ui::MdiFrame* frame, QPointer<site::forms::frmKaniGosa>& resultList, QWidget* parent)
    : ui::Form(parent), frame_(frame), list_(resultList)
{
    setObjectName("frmIndiheightKeisan");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setCaption("間接水準測量 計算");
    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4695, 735});
    Label9 = ui::makeLabel(SSPanel1, "Label9", "作業名 ：", {180, 300, 735, 195});
    ui::setBackColor(Label9, 0x00C0FFC0);
    Label9->setAutoFillBackground(true);
    txtSagyou = ui::makeMultiLineTextBox(SSPanel1, "txtSagyou", {900, 240, 3615, 315});
    Frame3 = ui::makeFrame(this, "Frame3", "", {780, 1080, 2955, 915});
    Label8 = ui::makeLabel(Frame3, "Label8", "往復較差の制限 ：", {240, 420, 1455, 195});
    txtSeigen = ui::makeTextBox(Frame3, "txtSeigen", {1680, 360, 495, 270});
    txtSeigen->setAlignment(Qt::AlignCenter);
    txtSeigen->installEventFilter(this);
    Label1 = ui::makeLabel(Frame3, "Label1", "mm", {2220, 420, 315, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {120, 2220, 975, 375});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {3720, 2220, 1095, 375});
    connect(txtSeigen, &QLineEdit::returnPressed, this, [this] { txtSeigen_Enter(); });
    // The limit is a number of millimetres within a 16-bit whole number once rounded: "abc"
    // or "7mm" is refused naming it, not read as its leading digits.
    {
        ui::NumberKind limit;
        limit.min = -32768;
        limit.max = 32767;
        ui::numberEntry(txtSeigen, "往復較差の制限", limit);
    }
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

bool frmIndiheightKeisan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSeigen && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSeigen, [this] { ui::sub_TextSentaku::TextSentaku(txtSeigen); });
    return ui::Form::eventFilter(watched, event);
}

void frmIndiheightKeisan::Form_Load()
{
    Move(3050, 1100, 5025, 3100);
    txtSeigen->setText("10");
    auto& g = site::gs();
    try {
        auto file = text::RowReader::fromFile(text::sitePath(g.GenbaFolder, kDataFile));
        file.wholeLine("見出し");
        g.WorkName = workNameOf(file.wholeLine("見出し"));
        txtSagyou->setPlainText(ui::qs(g.WorkName));
    } catch (const text::RuntimeError& e) {
        // The step panel found the file a moment ago; one that has gone or lost its
        // work-name line since leaves the box empty.
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmIndiheightKeisan::txtSeigen_Enter()
{
    if (!ui::entriesAccepted(this))
        return;
    txtSeigen->setText(QString::number(limitOf(txtSeigen->text())));
    cmdKeisan->setFocus();
}

void frmIndiheightKeisan::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const int limit = limitOf(txtSeigen->text());
    using namespace bas_IndiheightKeisan;
    Hooks hooks;
    hooks.askContinue = [](const std::string& text) {
        return ui::MsgBox(text, ui::Icon::Question, ui::Buttons::YesNo, "間接水準計算") == ui::Answer::Yes;
    };
    bool dataError = false;
    hooks.dataError = [&dataError] {
        dataError = true;
        ui::MsgBox("「計算過程表示」を参照してください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
    };
    hooks.fault = [](const text::RuntimeError& e) { site::bas_GenbaKanri::ShowError(e); };
    // The books grow route by route: the run goes on a copy of the site, and the three
    // books, with the removal of those before, reach the site together only when every
    // route went through. A data error, a declined closure, a damaged input or a full
    // disk leaves the books of the run before as they were.
    Outcome run;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path staged = g.GenbaFolder;
        // The results list leaves the books read-only; a book that cannot go is passed
        // over and written anew by the calculation.
        for (const char* book : {kSyuboFile, kKeisanFile, kSeikaFile}) {
            try {
                text::setReadOnly(staged / book, false);
                text::removeFile(staged / book);
            } catch (const text::RuntimeError&) {
            }
        }
        run = ComputeLevelling(staged, limit, hooks);
        return g.AbortFlag == 0 && !dataError;
    });
    // A copy that could not be made, or books that could not be replaced, has shown its
    // box: a stop, as a fault in the run is.
    if (!through && !dataError)
        g.AbortFlag = 1;
    if (g.AbortFlag == 1) {
        g.AbortFlag = 0;
        // A list still open from an earlier run shows this run's lines.
        if (list_ && list_->isLoaded()) {
            list_->clearList();
            list_->addLines(run.list);
        }
        return;
    }
    forms::showResultList(list_, frame_, run.list, 8180, 2100);
    list_->setCaption("間接水準計算");
}

void frmIndiheightKeisan::cmdCAN_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::indiheight
