/*
 * Lets the user pick a drawing in the site folder and starts the CAD program on it, with one retry
 * after asking for the program's path again.
 */
#include "site/forms/bas_AutoCADFile_Open.h"

#include "site/forms/frmAutoCAD_Path.h"
#include "site/ItemParsing.h"
#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::site::forms::bas_AutoCADFile_Open {

void OpenInCad(QWidget* frm, const std::string& defaultName)
{
    auto& s = gs();
    const auto chooseAndStart = [&] {
        // For a shorter name size() - 4 below would wrap round.
        if (defaultName.size() < 4)
            throw text::RuntimeError::of(text::err::InvalidCall);
        // "Verazov.dxf" gives "Verazov"; "*.dxf" gives "*", so the filter becomes "*.dxf;*.dwg".
        const std::string base = defaultName.substr(0, defaultName.size() - 4);
        const std::string chosen = ui::DialogService::instance().openFile(
            "ファイル名を指定してください。", s.GenbaFolder,
            {{"DXF/DWGファイル (*.dxf;*.dwg)", base + ".dxf;" + base + ".dwg"}}, frm);
        if (!chosen.empty())
            ui::startProgram(s.AutoCADPath, {chosen});
    };
    try {
        bool stored = false;
        if (const auto path = readAutoCADPath()) {
            s.AutoCADPath = *path;
            // A path of blanks counts as none.
            stored = !trimBlanks(s.AutoCADPath).empty();
        }
        if (!stored && !detail::askForPath<frmAutoCAD_Path>())
            return;
        chooseAndStart();
    } catch (...) {
        // An exception from reading the settings file lands here too; a throw from this handler
        // goes to the caller.
        if (!detail::askForPath<frmAutoCAD_Path>())
            return;
        chooseAndStart();
    }
}

}  // namespace zv::site::forms::bas_AutoCADFile_Open
