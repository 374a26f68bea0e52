#include "MDIKakuti.h"

#include "parcel/forms/frmParcelmaker.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::parcelmaker {

MDIKakuti::MDIKakuti(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIKakuti");
    setCaption("画地データ作成");
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDIKakuti::~MDIKakuti()
{
    // The menu owns the entry window, a window of its own.
    delete menu_.data();
}

void MDIKakuti::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "画地データ作成"))
        return;
    menu_ = new parcel::forms::frmParcelmaker(this);
    menu_->showMenu();
}

void MDIKakuti::MDIForm_Unload(bool&)
{
    // The entry window and the plot's tools are windows of their own: they go with the frame.
    if (menu_)
        menu_->closeAll();
}

void MDIKakuti::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::parcelmaker
