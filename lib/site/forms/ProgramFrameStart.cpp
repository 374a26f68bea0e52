/*
 * Runs the start-up steps in order and lets AbortFlag, not a return value, tell whether each one
 * succeeded.
 */
#include "site/forms/ProgramFrameStart.h"

#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_SyokiSettei.h"
#include "site/Globals.h"
#include "ui/MdiFrame.h"

#include <string>

namespace zv::site::forms {

bool StartProgramFrame(ui::MdiFrame& frame, std::string_view title)
{
    auto& g = gs();
    bas_SyokiSettei::SyokiSettei(&frame);
    if (g.AbortFlag != 0) {
        frame.unload();
        return false;
    }
    frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
    bas_GenbaKanri::ReadCurrentSite();
    // Tested a second time because reading the site can also set the flag; the caption needs the
    // folder it yields.
    if (g.AbortFlag != 0) {
        frame.unload();
        return false;
    }
    frame.setCaption(std::string(title) + "  " + g.GenbaFolder);
    return true;
}

}  // namespace zv::site::forms
