/*
 * Sets up the frame and, once the common start-up succeeds, creates the area window and ties the
 * end of that window to the frame's own unloading.
 */
#include "MDITabletarea.h"

#include "frmTabletarea.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/ProgramFrameStart.h"

namespace zv::tabletarea {

MDITabletarea::MDITabletarea(QWidget* parent) : zv::ui::MdiFrame(parent)
{
    setObjectName("MDITabletarea");
    setCaption("ディジタイザ面積測定");
    addToolbar("Toolbar1");
}

void MDITabletarea::MDIForm_Load()
{
    try {
        Move(4100, 2300, 7200, 3400);
        // On this return window_ stays null, and so does areaWindow().
        if (!zv::site::forms::StartProgramFrame(*this, "ディジタイザ面積測定"))
            return;
        window_ = new frmTabletarea(this);
        // Set before the window is shown, so that its end button finds it.
        window_->endProgram = [this] { unload(); };
        showFixedChild(window_);
    } catch (...) {
        zv::site::bas_GenbaKanri::ShowError();
        unload();
    }
}

}  // namespace zv::tabletarea
