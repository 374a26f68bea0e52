#include "frmK_SinsenKeisan.h"

#include "river/bas_K_SinsenKeisan.h"
#include "river/SoundingDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace zv::rivsection {

namespace keisan = river::bas_K_SinsenKeisan;

frmK_SinsenKeisan::frmK_SinsenKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : forms::CalculationDialog(resultList, frame, parent, "frmK_SinsenKeisan", Caption)
{
    txtKasenMei = makeNamePanel(SSPanel1, "河川名 ：", 960, "txtKasenMei", 1140);
    txtPage = makePageRow(1020);
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 1020, 3480, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {240, 1500, 1500, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {1980, 1500, 1500, 435});

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    onEnter(txtPage, [this] { txtPage_Enter(); });
}

void frmK_SinsenKeisan::Form_Load()
{
    Move(6070, 1100, 3840, 2610);
    ProgressBar1->setVisible(false);
    const auto& g = site::gs();
    if (!text::findFile(g.GenbaFolder, river::kSoundingDataFile)) {
        ui::MsgBox("深浅測量のデータファイルがありません。\n\n「観測データ作成」からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    try {
        txtKasenMei->setPlainText(ui::qs(text::trimmed(river::readSoundingRiverName(g.GenbaFolder))));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtKasenMei->setEnabled(false);
    txtPage->setText("1");
}

void frmK_SinsenKeisan::txtPage_Enter() { cmdStart->setFocus(); }

void frmK_SinsenKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    g.PageNo = wholeNumber(txtPage->text());
    // The books and the result file are written station by station: the run goes on a
    // copy of the site, and they reach the site together, with the removal of the books
    // before, only when every station went through. A data error, a damaged input or a
    // full disk leaves those of the run before.
    route::ProfileOutcome out;
    bool through = false;
    {
        ui::WaitCursor wait;
        through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            const std::filesystem::path staged = g.GenbaFolder;
            // Each book is cleared on its own: one that will not go is rewritten by the
            // run, or the run says why.
            for (const char* f : {keisan::kBookFile, keisan::kCheckFile}) {
                try {
                    const auto path = text::sitePath(staged, f);
                    text::setReadOnly(path, false);
                    text::removeFile(path);
                } catch (const text::RuntimeError&) {
                }
            }
            out = keisan::K_SinsenKeisan(staged);
            return out.abort == 0;
        });
    }
    if (out.abort == 0 && !through) {
        // The outputs could not be brought into the site: its box has been shown.
        g.AbortFlag = 1;
        return;
    }
    if (out.abort != 10) {
        resultList()->load();
        list_->clearList();
        list_->addLines(out.list);
    }
    showOutcome(out);
    g.AbortFlag = out.abort;
    if (g.AbortFlag == 10)
        return;
    showResultList(6070, 4800);
}

void frmK_SinsenKeisan::cmdEnd_Click() { closeWithResultList(); }

}  // namespace zv::rivsection
