/*
 * Describes the viewer's path window as data and hands it to PathWindow, which the class extends
 * with no behaviour of its own.
 */
#include "site/forms/frmMifes_Path.h"

#include "site/ProgramSettings.h"

namespace zv::site::forms {

namespace {

PathWindowDesign design()
{
    PathWindowDesign d;
    d.caption = "表示・出力ソフトの選択";
    d.line1 = "Miw.exe 又は 他の出力ソフト（Wordpad.exe）を";
    d.line2 = "ダイアログより指定してください。";
    d.place = {8280, 5000, 3945, 1950};
    d.dialogTitle = "Miw.exe を指定してください。";
    d.dialogFolder = "/";
    d.filters = {{"実行ファイル (*)", "*"}};
    // A pointer to a member, not to a value: it names the ProgramState field without tying the
    // design to an object.
    d.variable = &ProgramState::ViewerPath;
    d.writeFile = &writeMifesPath;
    d.closeBeforeDialog = true;
    d.clearAbortOnOk = false;
    d.cancelAborts = false;
    d.announce = true;
    return d;
}

}  // namespace

frmMifes_Path::frmMifes_Path(QWidget* parent) : PathWindow(design(), parent) {}

}  // namespace zv::site::forms
