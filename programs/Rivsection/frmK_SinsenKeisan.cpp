#include "frmK_SinsenKeisan.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "forms/FixedChild.h"
#include "section/SoundingDataFile.h"
#include "section/bas_K_SinsenKeisan.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/WaitCursor.h"
#include "ui/sub_TextSentaku.h"

namespace zv::rivsection {

namespace keisan = section::bas_K_SinsenKeisan;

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

}  // namespace

frmK_SinsenKeisan::frmK_SinsenKeisan(QPointer<site::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmK_SinsenKeisan");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 3480, 780});
    QLabel* name = ui::makeLabel(SSPanel1, "Label1", "河川名 ：", {120, 120, 960, 255});
    ui::setBackColor(name, 0xC0FFC0);
    txtKasenMei = ui::makeMultiLineTextBox(SSPanel1, "txtKasenMei", {1140, 105, 2220, 570});
    ui::makeLabel(this, "Label2", "観測手簿は、", {120, 1080, 1080, 255});
    txtPage = ui::makeTextBox(this, "txtPage", {1200, 1020, 540, 330});
    txtPage->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "ページ　から付けます。 ", {1800, 1080, 1860, 255});
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 1020, 3480, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {240, 1500, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {1980, 1500, 1500, 435});

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    txtPage->installEventFilter(this);
}

bool frmK_SinsenKeisan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtPage_Enter();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmK_SinsenKeisan::Form_Load()
{
    Move(6070, 1100, 3840, 2610);
    ProgressBar1->setVisible(false);
    const auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, section::kSoundingDataFile)) {
        ui::MsgBox("深浅測量のデータファイルがありません。\n\n「観測データ作成」からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    try {
        txtKasenMei->setPlainText(ui::qs(text::trimmed(section::readSoundingRiverName(g.GenbaFolder))));
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtKasenMei->setEnabled(false);
    txtPage->setText("1");
}

void frmK_SinsenKeisan::txtPage_Enter() { cmdStart->setFocus(); }

void frmK_SinsenKeisan::cmdStart_Click()
{
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    g.PageNo = wholeNumber(txtPage->text());
    // Each report is cleared on its own: one that will not go is rewritten by the run,
    // or the run says why.
    for (const char* f : {keisan::kBookFile, keisan::kCheckFile}) {
        try {
            const auto path = text::sitePath(site, f);
            text::setReadOnly(path, false);
            text::removeFile(path);
        } catch (const RuntimeError&) {
        }
    }

    section::ProfileOutcome out;
    {
        ui::WaitCursor wait;
        out = keisan::K_SinsenKeisan(site);
    }
    if (out.abort != 10) {
        if (!list_)
            list_ = new site::frmKaniGosa(frame_ ? nullptr : parentWidget());
        list_->load();
        list_->clearList();
        list_->addLines(out.list);
    }
    if (out.notice)
        ui::MsgBox(out.notice->text, ui::Icon::Critical, ui::Buttons::OK, out.notice->title);
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
    g.AbortFlag = out.abort;
    if (g.AbortFlag == 10)
        return;
    list_->setLeft(6070);
    list_->setTop(4800);
    forms::showFixedChild(frame_, list_);
}

void frmK_SinsenKeisan::cmdEnd_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::rivsection
