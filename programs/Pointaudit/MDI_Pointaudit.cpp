/*
 * Runs the frame of a program whose work is done in one fixed child panel: loading places the
 * frame, runs the shared program start and only then makes the panel, while the toolbar button
 * launches the point-file program.
 */
#include "MDI_Pointaudit.h"

#include "frmPointaudit.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::pointaudit {

MDI_Pointaudit::MDI_Pointaudit(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDI_Pointaudit");
    setCaption("既設基準点 点検観測");
    QToolBar* bar = addToolbar("Toolbar2");
    // The icon comes from the application's style, so a QApplication must exist before this frame
    // is constructed.
    Toolbar2 = addToolButton(bar, "Toolbar2", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar2_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

MDI_Pointaudit::~MDI_Pointaudit() = default;

frmPointaudit* MDI_Pointaudit::stepPanel() const { return panel_.data(); }

void MDI_Pointaudit::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "既設基準点 点検観測"))
        return;
    panel_ = new frmPointaudit(this);
    ui::showFixedChild(this, panel_);
}

void MDI_Pointaudit::Toolbar2_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::pointaudit
