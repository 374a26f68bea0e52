/*
 * Drives the check of the levelling network step by step: create the check data, view it,
 * calculate, close. Each button first calls HighlightStep(), which marks its panel and closes the
 * windows of the step before. The editor writes the data file that the calculation later reads
 * from the site folder, and the grade found by the calculation goes back into the shared
 * HeightnetState. The editor and the result list are held through QPointer, because they can be
 * deleted while this panel lives on.
 */
#include "frmLevelTenken.h"

#include "bas_Level_Tenken.h"
#include "control/files/LevelCheckFiles.h"
#include "control/forms/ObservationMenus.h"
#include "forms/CorrectionProgram.h"
#include "frmLevelTenkenData.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QPushButton>

namespace zv::heightnet {

frmLevelTenken::frmLevelTenken(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame)
{
    setObjectName("frmLevelTenken");
    setCaption("水準網点検計算");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 120},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 780},
                          {&cmdKeisan, "cmdKeisan", "点検計算開始", 1440},
                          {&cmdEnd, "cmdEnd", "終了", 2100}},
                         120, 2595, 540, 60);
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// Form_Unload() may have closed the windows already. A second call does no harm, because
// closeWindows() tests each pointer and whether its form is still loaded.
frmLevelTenken::~frmLevelTenken() { closeWindows(); }

void frmLevelTenken::Form_Load() { Move(3050, 1100, 2955, 3120); }

void frmLevelTenken::Form_Unload(bool&) { closeWindows(); }

void frmLevelTenken::closeWindows()
{
    if (editor_ && editor_->isLoaded())
        editor_->unload();
    if (list_ && list_->isLoaded())
        list_->unload();
}

void frmLevelTenken::HighlightStep(int panel)
{
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel]);
    // Runs before the step itself, so an open editor or result list is unloaded before the step
    // touches the site's files.
    closeWindows();
}

void frmLevelTenken::cmdDataIn_Click()
{
    HighlightStep(1);
    const std::filesystem::path site = site::gs().GenbaFolder;
    try {
        // The question comes only when there is a file to lose. Cancel keeps it and opens no
        // editor. A failed removal opens none either, since the editor appends and would continue
        // the old file.
        if (auto old = text::findFile(site, control::kLevelCheckDataFile)) {
            if (ui::MsgBox("今までの点検データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                           "水準網 点検データ作成") != ui::Answer::OK)
                return;
            text::removeFile(*old);
        }
    } catch (...) {
        return;
    }
    // A QPointer becomes null when its window is deleted, so this does nothing unless an earlier
    // editor object still exists.
    delete editor_.data();
    editor_ = new frmLevelTenkenData(state_, this);
    editor_->setDeleteOnUnload(true);
    editor_->showModal();
}

void frmLevelTenken::cmdSyusei_Click()
{
    HighlightStep(2);
    site::bas_GenbaKanri::OpenInViewer(control::kLevelCheckDataFile);
}

void frmLevelTenken::cmdKeisan_Click()
{
    HighlightStep(3);
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    // The check writes its book and result file route by route: it goes on a copy of the
    // site, and the new book and results, with the removal of those before, reach the
    // site together only when every route went through. A data error, a damaged input or
    // a full disk leaves the book and the results of the run before.
    bas_Level_Tenken::Result run;
    site::bas_GenbaKanri::RunOnStagedSite([&] {
        // Read again here instead of using `site`: during the run GenbaFolder names the copy,
        // while `site` still holds the real folder.
        const std::filesystem::path staged = g.GenbaFolder;
        try {
            if (auto book = text::findFile(staged, control::kLevelCheckBook)) {
                // The book can carry the read-only mark that a successful run sets below, and
                // Windows does not delete a read-only file.
                text::setReadOnly(*book, false);
                text::removeFile(*book);
            }
            if (auto sav = text::findFile(staged, control::kLevelCheckResultFile))
                text::removeFile(*sav);
        } catch (...) {
        }
        run = bas_Level_Tenken::CheckRoutes(staged);
        return run.abortFlag == 0 && !run.dataError && !run.fault;
    });
    // A grade of zero leaves the one in the shared state unchanged.
    if (run.grade != 0)
        state_.LevelGrade = run.grade;
    g.AbortFlag = static_cast<int16_t>(run.abortFlag);
    if (run.dataError)
        ui::MsgBox(*run.dataError, ui::Icon::Critical, ui::Buttons::OK, "水準網 点検計算");
    if (run.fault)
        site::bas_GenbaKanri::ShowError(*run.fault);
    if (g.AbortFlag == 0) {
        try {
            if (auto book = text::findFile(site, control::kLevelCheckBook))
                text::setReadOnly(*book, true);
        } catch (...) {
        }
    }
    // Reached after a failed run too, with the lines that the run returned.
    forms::showResultList(list_, frame_, run.lines, 6070, 2100);
    list_->setCaption("水準網点検計算");
    list_->Label1->setText(ui::qs("   点　検　結　果"));
}

void frmLevelTenken::cmdEnd_Click()
{
    HighlightStep(4);
    unload();
}

}  // namespace zv::heightnet
