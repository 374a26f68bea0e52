#include "site/frmAcrobat_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site {

namespace {

PathWindowDesign design()
{
    PathWindowDesign d;
    d.caption = "Acrobat_Path";
    d.line1 = "Acrobat.exe が見つかりません。";
    d.line2 = "ダイアログより指定してください。";
    d.place = {5000, 5000, 3765, 1950};
    d.dialogTitle = "Acrobat.EXE を指定してください。";
    d.dialogFolder = "/usr/bin";
    d.filters = {{"全てのファイル (*.*)", "*"}};
    d.variable = &ProgramState::AcrobatPath;
    d.writeFile = &writeAcrobatPath;
    d.closeBeforeDialog = false;
    d.clearAbortOnOk = false;
    d.cancelAborts = true;
    d.announce = false;
    return d;
}

}  // namespace

frmAcrobat_Path::frmAcrobat_Path(QWidget* parent) : PathWindow(design(), parent) {}

}  // namespace zv::site
