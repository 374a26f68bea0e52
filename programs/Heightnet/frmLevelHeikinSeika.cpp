#include "frmLevelHeikinSeika.h"

#include "bas_Level_HeikinSeika.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/LevelResultFiles.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/ObservationMenus.h"
#include "frmLevel_ZokuseiData.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QPushButton>

namespace zv::heightnet {

namespace {

std::optional<std::filesystem::path> siteFile(const char* name)
{
    try {
        return text::findFile(site::gs().GenbaFolder, name);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

frmLevelHeikinSeika::frmLevelHeikinSeika(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmLevelHeikinSeika");
    setCaption("成果表の作成");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdZokuseiData, "cmdZokuseiData", "水準点属性データ作成", 120},
                          {&cmdZokuseiSyusei, "cmdZokuseiSyusei", "属性データ修正・出力", 780},
                          {&cmdHeikinSeika, "cmdHeikinSeika", "平均成果表の作成", 1440},
                          {&cmdSeikaSuuti, "cmdSeikaSuuti", "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", 2100},
                          {&cmdEnd, "cmdEnd", "終了", 2760}},
                         120, 2595, 540, 60);
    connect(cmdZokuseiData, &QPushButton::clicked, this, [this] { cmdZokuseiData_Click(); });
    connect(cmdZokuseiSyusei, &QPushButton::clicked, this, [this] { cmdZokuseiSyusei_Click(); });
    connect(cmdHeikinSeika, &QPushButton::clicked, this, [this] { cmdHeikinSeika_Click(); });
    connect(cmdSeikaSuuti, &QPushButton::clicked, this, [this] { cmdSeikaSuuti_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmLevelHeikinSeika::~frmLevelHeikinSeika() { closeWindows(); }

void frmLevelHeikinSeika::Form_Load() { Move(3050, 1100, 2955, 3760); }

void frmLevelHeikinSeika::Form_Unload(bool&) { closeWindows(); }

void frmLevelHeikinSeika::closeWindows()
{
    if (numeric_ && numeric_->isLoaded())
        numeric_->unload();
}

void frmLevelHeikinSeika::HighlightStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4], SSPanel[5]}, SSPanel[panel]);
    closeWindows();
}

void frmLevelHeikinSeika::cmdZokuseiData_Click()
{
    HighlightStep(1);
    // The edited data are replaced whole by the window's write, and only by it: a list
    // that cannot be read, a write that stops and キャンセル leave them as they were.
    if (siteFile(control::kLevelAttributeFile) &&
        ui::MsgBox("編集済みの 「 水準点属性データ 」 が失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "水準点属性ﾃﾞｰﾀ作成") != ui::Answer::OK)
        return;
    auto* w = new frmLevel_属性Data(state_, this);
    w->setDeleteOnUnload(true);
    w->showModal();
}

void frmLevelHeikinSeika::cmdZokuseiSyusei_Click()
{
    HighlightStep(2);
    site::bas_GenbaKanri::OpenInViewer(control::kLevelAttributeFile);
}

void frmLevelHeikinSeika::cmdHeikinSeika_Click()
{
    HighlightStep(3);
    auto& g = site::gs();
    // The tables of the run before stay until this run has made its own: a damaged or
    // missing result file or a full disk leaves them as they were.
    const bool replacing = siteFile(kMeanResultTable).has_value();
    if (replacing &&
        ui::MsgBox("既存の平均成果表が書き換えられます。\n\nよろしいですか？", ui::Icon::Question, ui::Buttons::OKCancel,
                   "平均成果表の作成") != ui::Answer::OK)
        return;
    // The mean table and the variation table are made on a copy of the site and reach it
    // together: a fault in either leaves both tables of the run before.
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path staged = g.GenbaFolder;
        auto mean = bas_Level_HeikinSeika1::WriteMeanResultTable(staged, state_.LevelGrade, state_.LevelCalcDate);
        g.AbortFlag = static_cast<int16_t>(mean.abortFlag);
        if (!mean.workName.empty())
            g.WorkName = mean.workName;
        if (mean.decimals != 0)
            state_.LevelDecimals = mean.decimals;
        if (mean.fault) {
            site::bas_GenbaKanri::ShowError(*mean.fault);
            return false;
        }
        bool variationMade = false;
        if (siteFile(control::kLevelOldResultFile)) {
            auto variation = bas_Level_HeikinSeika2::WriteVariationTable(staged, state_.LevelGrade);
            g.AbortFlag = static_cast<int16_t>(variation.abortFlag);
            variationMade = variation.written;
            if (variation.fault) {
                site::bas_GenbaKanri::ShowError(*variation.fault);
                return false;
            }
        }
        // The variation table of the run before does not stay beside the new mean table.
        if (replacing && !variationMade) {
            try {
                if (auto variation = siteFile(kVariationTable))
                    text::removeFile(*variation);
            } catch (...) {
            }
        }
        return true;
    });
    if (!through) {
        g.AbortFlag = 1;
        return;
    }
    if (g.AbortFlag == 0)
        ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "平均成果表の作成");
}

void frmLevelHeikinSeika::cmdSeikaSuuti_Click()
{
    HighlightStep(4);
    if (!siteFile(kMeanResultTable)) {
        ui::MsgBox("平均成果表が作成されていません。\n\n「平均成果表の作成」 からやり直してください。", ui::Icon::Exclamation,
                   ui::Buttons::OKCancel, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成");
        return;
    }
    site::gs().PlotPickForm = 3;
    numeric_ = new control::forms::frmTrv_成果数値(frame_ ? nullptr : this);
    numeric_->setDeleteOnUnload(true);
    ui::showFixedChild(frame_, numeric_);
}

void frmLevelHeikinSeika::cmdEnd_Click()
{
    HighlightStep(5);
    unload();
}

}  // namespace zv::heightnet
