/*
 * Sets up the frame in two stages: the constructor makes the toolbar and its button, and
 * MDIForm_Load later runs the start checks and opens the drawing window as a fixed child. An
 * exception during loading is shown and closes the frame.
 */
#include "MDIPointdrafter.h"

#include "frmPointdrafter.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::pointdrafter {

MDIPointdrafter::MDIPointdrafter(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIPointdrafter");
    setCaption("座標ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換");
    QToolBar* bar = addToolbar("Toolbar1");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                             [this] { Toolbar1_ButtonClick(); });
}

// Null until MDIForm_Load has made the window, and null again once it is destroyed, since window_
// is a QPointer.
frmPointdrafter* MDIPointdrafter::drawingWindow() const { return window_; }

void MDIPointdrafter::MDIForm_Load()
{
    try {
        Move(4100, 2300, 7200, 3400);
        if (!site::forms::StartProgramFrame(*this, "座標ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換"))
            return;
        window_ = new frmPointdrafter(this);
        showFixedChild(window_);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        unload();
    }
}

void MDIPointdrafter::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

}  // namespace zv::pointdrafter
