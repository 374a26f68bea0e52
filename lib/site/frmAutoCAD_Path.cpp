#include "site/frmAutoCAD_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site {

namespace {

PathWindowDesign design()
{
    PathWindowDesign d;
    d.caption = "AutoCAD_Path";
    d.line1 = "Acad.exe が見つかりません。";
    d.line2 = "ダイアログより指定してください。";
    d.place = {5000, 5000, 3765, 1950};
    d.dialogTitle = "Acad.exe を指定してください。";
    d.dialogFolder = "/usr/bin";
    d.filters = {{"全てのファイル (*.*)", "*"}};
    d.variable = &ProgramState::AutoCADPath;
    d.writeFile = &writeAutoCADPath;
    d.closeBeforeDialog = false;
    d.clearAbortOnOk = false;
    d.cancelAborts = true;
    d.announce = false;
    return d;
}

}  // namespace

frmAutoCAD_Path::frmAutoCAD_Path(QWidget* parent) : PathWindow(design(), parent) {}

}  // namespace zv::site
