#include "MDIContour.h"

#include "contour/forms/frmKessenDataIn.h"
#include "frmContour.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::verazov {

MDIContour::MDIContour(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIContour");
    setCaption("等高線の作成");
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIContour::~MDIContour()
{
    // The windows of their own (entry, measuring tools) go with the program.
    contour::forms::unloadPlotWindows();
    if (menu_ && !menu_->subWindow())
        delete menu_.data();
}

frmContour* MDIContour::menu() const { return menu_ && menu_->isLoaded() ? menu_.data() : nullptr; }

void MDIContour::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "等高線の作成"))
        return;
    menu_ = new frmContour(state_, this);
    menu_->setDeleteOnUnload(true);
    ui::showFixedChild(this, menu_);
}

void MDIContour::MDIForm_Unload(bool&)
{
    // Closing the frame closes every window of the program; unlike "終了" it leaves the
    // grid-node file in the site folder.
    if (menu_)
        menu_->MarkStep(nullptr);
}

void MDIContour::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::verazov
