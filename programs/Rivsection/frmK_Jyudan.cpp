#include "frmK_Jyudan.h"

#include "frmK_JyudanData.h"
#include "river/bas_K_DataSeiri.h"
#include "river/bas_K_HeikinkasyouKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QPushButton>

#include <optional>
#include <string>
#include <utility>

namespace zv::rivsection {

frmK_Jyudan::frmK_Jyudan(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmK_Jyudan");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdSeiri, "cmdSeiri", "横断データの整理", 60},
                          {&cmdJyudan, "cmdJyudan", "河川縦断データ作成", 690}},
                         60, 2730, 570, 60);
    // The end button sits smaller, centred under the steps.
    SSPanel[3] = ui::makePanel(this, "SSPanel3", {600, 1380, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[3], "cmdEnd", "終了", {60, 60, 1410, 450});
    connect(cmdSeiri, &QPushButton::clicked, this, [this] { cmdSeiri_Click(); });
    connect(cmdJyudan, &QPushButton::clicked, this, [this] { cmdJyudan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmK_Jyudan::~frmK_Jyudan()
{
    if (dialog_ && !dialog_->subWindow())
        delete dialog_.data();
}

void frmK_Jyudan::Form_Load()
{
    Move(3050, 1100, 2955, 2565);
    for (int i = 1; i <= 3; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmK_Jyudan::Form_Unload(bool&)
{
    if (dialog_ && dialog_->isLoaded())
        dialog_->unload();
}

frmK_JyudanData* frmK_Jyudan::dialog() const
{
    return dialog_ && dialog_->isLoaded() ? dialog_.data() : nullptr;
}

void frmK_Jyudan::SelectStep(int panel)
{
    for (int i = 1; i <= 2; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0xFFFF00);
    if (dialog_ && dialog_->isLoaded())
        dialog_->unload();
}

void frmK_Jyudan::cmdSeiri_Click()
{
    SelectStep(1);
    auto& g = site::gs();
    namespace hk = river::bas_K_HeikinkasyouKeisan;
    // The station file, the report and the mean levels are written pass by pass and
    // station by station: the passes go on a copy of the site, and what they wrote, and
    // the removal of the report before (the results list leaves it read-only), reach the
    // site together only when both went through. A stop, a damaged input or a full disk
    // leaves them as the run before left them.
    std::optional<std::pair<std::string, std::string>> stop;   // title, text
    bool fault = false;
    {
        ui::WaitCursor wait;
        const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            const std::filesystem::path staged = g.GenbaFolder;
            try {
                text::removeFile(text::sitePath(staged, hk::kReportFile));
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
                fault = true;
                return false;
            }
            if (const auto m = river::bas_K_DataSeiri::K_DataSeiri(staged))
                stop.emplace(m->title, m->text);
            else if (const auto h = hk::K_HeikinkasyouKeisan(staged))
                stop.emplace(h->title, h->text);
            return !stop;
        });
        if (!through && !stop)
            fault = true;
    }
    if (fault)
        return;
    if (stop) {
        ui::MsgBox(stop->second, ui::Icon::Critical, ui::Buttons::OK, stop->first);
        return;
    }
    ui::MsgBox("横断データの整理が正常に終了しました。", ui::Icon::Exclamation, ui::Buttons::OK,
               river::bas_K_DataSeiri::kTitle);
}

void frmK_Jyudan::cmdJyudan_Click()
{
    SelectStep(2);
    auto* w = new frmK_JyudanData();
    w->setDeleteOnUnload(true);
    dialog_ = w;
    ui::showFixedChild(frame_, w);
}

void frmK_Jyudan::cmdEnd_Click()
{
    SelectStep(3);
    unload();
}

}  // namespace zv::rivsection
