/*
 * Sets up the shared PathWindow for the spreadsheet program with its texts, its ProgramState field
 * and its writer.
 */
#include "site/forms/frmExcel_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site::forms {

frmExcel_Path::frmExcel_Path(QWidget* parent)
    : PathWindow(missingProgramDesign("Excel_Path", "Excel.exe", "EXCEL.EXE を指定してください。", &ProgramState::ExcelPath,
                                      &writeExcelPath, true),
                 parent)
{
}

}  // namespace zv::site::forms
