/*
 * Sets up the program's main window and brings up its step panel in stages: the common program
 * start, the geoid paths, then the panel itself. A stop at either of the first two leaves panel_
 * null, a state the unload handler and the callers of panel() have to allow for.
 */
#include "MDIRigornet.h"

#include "control/adjust/sub_Geoid.h"
#include "frmRigornet.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::rigornet {

MDIRigornet::MDIRigornet(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIRigornet");
    setCaption("厳密網平均計算");
    QToolBar* bar = addToolbar("Toolbar0");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIRigornet::~MDIRigornet() = default;

frmRigornet* MDIRigornet::panel() const { return panel_.data(); }

void MDIRigornet::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "厳密網平均計算"))
        return;
    control::sub_Geoid::ReadGeoidPath();
    if (site::gs().AbortFlag != 0)
        return;  // the frame stays with its toolbar and without a step panel
    panel_ = new frmRigornet(this);
    ui::showFixedChild(this, panel_);
}

void MDIRigornet::MDIForm_Unload(bool&)
{
    // The QPointer is null when loading stopped early and also once the panel has been destroyed.
    if (panel_)
        panel_->closeStepWindows();
}

void MDIRigornet::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::rigornet
