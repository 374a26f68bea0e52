/*
 * Sets up the shared PathWindow for the PDF viewer with its texts, its ProgramState field and its
 * writer.
 */
#include "site/forms/frmAcrobat_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site::forms {

frmAcrobat_Path::frmAcrobat_Path(QWidget* parent)
    : PathWindow(missingProgramDesign("Acrobat_Path", "Acrobat.exe", "Acrobat.EXE を指定してください。",
                                      &ProgramState::AcrobatPath, &writeAcrobatPath),
                 parent)
{
}

}  // namespace zv::site::forms
