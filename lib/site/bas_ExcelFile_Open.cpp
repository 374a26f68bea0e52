/*
 * Binds the shared openDocument template to the spreadsheet's path file, reader, state field and
 * frmExcel_Path; GenbaFolder must already end in "/".
 */
#include "site/bas_ExcelFile_Open.h"

#include "site/OutsideProgramOpen.h"
#include "site/ProgramSettings.h"
#include "site/frmExcel_Path.h"

namespace zv::site::bas_ExcelFile_Open {

void OpenInSpreadsheet(const std::string& fileName)
{
    detail::openDocument<frmExcel_Path>(ExcelPathFileName, &readExcelPath, &ProgramState::ExcelPath,
                                gs().GenbaFolder + fileName);
}

}  // namespace zv::site::bas_ExcelFile_Open
