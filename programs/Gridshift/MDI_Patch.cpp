#include "MDI_Patch.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

#include "forms/CorrectionProgram.h"
#include "forms/FixedChild.h"
#include "forms/frmPatch_Data.h"
#include "frmPatch_Keisan.h"
#include "site/ProgramFrameStart.h"
#include "site/bas_RunEXE.h"

namespace zv::gridshift {

MDI_Patch::MDI_Patch(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDI_Patch");
    setCaption("成果改正座標変換");
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDI_Patch::~MDI_Patch()
{
    if (panel_ && !panel_->subWindow())
        delete panel_.data();
}

forms::CorrectionStepPanel* MDI_Patch::frmPatch() const
{
    return panel_ && panel_->isLoaded() ? panel_.data() : nullptr;
}

void MDI_Patch::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::StartProgramFrame(*this, "成果改正座標補正"))
        return;
    panel_ = new forms::CorrectionStepPanel(
        {"成果改正座標変換", "成果改正座標補正", "PatchData.dat", "Gridshift.txt"}, this,
        [](ui::MdiFrame* frame) -> ui::Form* { return new forms::frmPatch_Data(frame); },
        [](ui::MdiFrame* frame) -> ui::Form* { return new frmPatch_Keisan(frame, frame); }, this);
    panel_->setObjectName("frmPatch");
    panel_->setDeleteOnUnload(true);
    forms::showFixedChild(this, panel_);
}

void MDI_Patch::MDIForm_Unload(bool&)
{
    if (panel_)
        panel_->MarkStep(nullptr);
}

void MDI_Patch::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::gridshift
