/*
 * Sets up the shared PathWindow for the CAD program with its texts, its ProgramState field and its
 * writer.
 */
#include "site/forms/frmAutoCAD_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site::forms {

frmAutoCAD_Path::frmAutoCAD_Path(QWidget* parent)
    : PathWindow(missingProgramDesign("AutoCAD_Path", "Acad.exe", "Acad.exe を指定してください。",
                                      &ProgramState::AutoCADPath, &writeAutoCADPath),
                 parent)
{
}

}  // namespace zv::site::forms
