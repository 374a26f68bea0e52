#include "site/frmExcel_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site {

namespace {

PathWindowDesign design()
{
    PathWindowDesign d;
    d.caption = "Excel_Path";
    d.line1 = "Excel.exe が見つかりません。";
    d.line2 = "ダイアログより指定してください。";
    d.place = {5000, 5000, 3765, 1950};
    d.dialogTitle = "EXCEL.EXE を指定してください。";
    d.dialogFolder = "/usr/bin";
    d.filters = {{"全てのファイル (*.*)", "*"}};
    d.variable = &ProgramState::ExcelPath;
    d.writeFile = &writeExcelPath;
    d.closeBeforeDialog = false;
    d.clearAbortOnOk = true;
    d.cancelAborts = true;
    d.announce = false;
    return d;
}

}  // namespace

frmExcel_Path::frmExcel_Path(QWidget* parent) : PathWindow(design(), parent) {}

}  // namespace zv::site
