/*
 * Hands a full path to the configured report viewer; a failed start ends in a message box here
 * instead of reaching the caller as an exception.
 */
#include "site/ViewerOpen.h"

#include "site/CommonBoxes.h"
#include "site/Globals.h"
#include "site/ItemParsing.h"
#include "ui/Launcher.h"

namespace zv::site {

void OpenPathInViewer(const std::string& path)
{
    auto& s = gs();
    if (trimBlanks(s.ViewerPath).empty()) {
        bas_GenbaKanri::ShowViewerMissing();
        return;
    }
    try {
        ui::startProgram(trimBlanks(s.ViewerPath), {path});
    } catch (...) {
        bas_GenbaKanri::ShowError();
        s.AbortFlag = 0;
    }
}

}  // namespace zv::site
