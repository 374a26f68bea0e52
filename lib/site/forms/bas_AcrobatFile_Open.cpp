/*
 * Opens a PDF from the program folder by giving the shared openDocument template the viewer's path
 * window, settings file, reader and ProgramState field.
 */
#include "site/forms/bas_AcrobatFile_Open.h"

#include "site/forms/frmAcrobat_Path.h"
#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"

namespace zv::site::forms::bas_AcrobatFile_Open {

void AcrobatFile_Open(const std::string& docName)
{
    detail::openDocument<frmAcrobat_Path>(AcrobatPathFileName, &readAcrobatPath, &ProgramState::AcrobatPath,
                                  detail::folderOfProgram() + docName);
}

}  // namespace zv::site::forms::bas_AcrobatFile_Open
