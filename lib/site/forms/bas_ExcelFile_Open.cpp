/*
 * Opens a file of the current site by giving the shared openDocument template the spreadsheet
 * program's path window, settings file, reader and ProgramState field.
 */
#include "site/forms/bas_ExcelFile_Open.h"

#include "site/forms/frmExcel_Path.h"
#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"

namespace zv::site::forms::bas_ExcelFile_Open {

void OpenInSpreadsheet(const std::string& fileName)
{
    detail::openDocument<frmExcel_Path>(ExcelPathFileName, &readExcelPath, &ProgramState::ExcelPath,
                                gs().GenbaFolder + fileName);
}

}  // namespace zv::site::forms::bas_ExcelFile_Open
