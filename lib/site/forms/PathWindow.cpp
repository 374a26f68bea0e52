/*
 * Builds a small path-asking window from a design record and carries a chosen path into both the
 * path file and the program-wide variable. The design's flags decide whether the window closes
 * before or after the file dialog, what happens to AbortFlag and whether the choice is announced.
 * A path must pass refuseUnstorablePath before anything is stored.
 */
#include "site/forms/PathWindow.h"

#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace zv::site::forms {

PathWindowDesign missingProgramDesign(std::string caption, const std::string& exeName, std::string dialogTitle,
                                      std::string ProgramState::*variable, void (*writeFile)(const std::string&),
                                      bool clearAbortOnOk)
{
    PathWindowDesign d;
    d.caption = std::move(caption);
    d.line1 = exeName + " が見つかりません。";
    d.line2 = "ダイアログより指定してください。";
    d.place = {5000, 5000, 3765, 1950};
    d.dialogTitle = std::move(dialogTitle);
    d.dialogFolder = "/usr/bin";
    d.filters = {{"全てのファイル (*.*)", "*"}};
    d.variable = variable;
    d.writeFile = writeFile;
    d.closeBeforeDialog = false;
    d.clearAbortOnOk = clearAbortOnOk;
    d.cancelAborts = true;
    d.announce = false;
    return d;
}

PathWindow::PathWindow(PathWindowDesign design, QWidget* parent) : ui::Form(parent), design_(std::move(design))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(design_.caption);
    // The lines reach into the right margin, so that the longest holds its text in the
    // suite's font.
    const int inner = design_.place.width - 180;
    Label1 = ui::makeLabel(this, "Label1", design_.line1, {120, 180, inner, 255});
    Label2 = ui::makeLabel(this, "Label2", design_.line2, {120, 480, inner, 255});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {240, 960, 1335, 375});
    // Placed from the right edge: at width 3765 it starts at 2070 and ends at 3405, leaving 360
    // beside it.
    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {design_.place.width - 1695, 960, 1335, 375});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void PathWindow::Form_Load()
{
    Move(design_.place.left, design_.place.top, design_.place.width, design_.place.height);
    // Fixes the size that Move has just given, so it has to come second.
    setFixedSize(size());
}

bool refuseUnstorablePath(const std::string& path, const std::string& title)
{
    // Returns false when the path is usable; true means the box has been shown and the caller must
    // stop.
    if (path.find('"') == std::string::npos && text::fitsCp932(path))
        return false;
    ui::MsgBox("このファイルは指定できません。\n\n「\"」や Shift-JIS にない文字を含むパスは使えません。",
               ui::Icon::Exclamation, ui::Buttons::OK, title);
    return true;
}

void PathWindow::cmdOK_Click()
{
    auto& s = gs();
    if (design_.closeBeforeDialog)
        unload();
    // Happens before the file dialog, so AbortFlag stays 0 even if the user then cancels that
    // dialog or picks a refused path.
    if (design_.clearAbortOnOk)
        s.AbortFlag = 0;

    // A window that has already closed is not passed as the dialog's parent.
    const std::string path =
        ui::DialogService::instance().openFile(design_.dialogTitle, design_.dialogFolder, design_.filters,
                                              design_.closeBeforeDialog ? nullptr : this);
    if (path.empty() || refuseUnstorablePath(path, design_.caption))
        return;
    try {
        // The file is written first: if that throws, the variable keeps its old path and does not
        // run ahead of the file. The error is shown, and a window not closed beforehand stays open
        // for another try.
        design_.writeFile(path);
        s.*design_.variable = path;
    } catch (...) {
        bas_GenbaKanri::ShowError();
        return;
    }
    if (design_.announce)
        ui::MsgBox("表示・出力ソフト 「 " + path + " 」 が指定されました。", ui::Icon::Information, ui::Buttons::OK,
                   "表示・出力ソフト");
    if (!design_.closeBeforeDialog)
        unload();
}

void PathWindow::cmdCAN_Click()
{
    // StartProgramFrame, for one, unloads its frame when it finds this flag set.
    if (design_.cancelAborts)
        gs().AbortFlag = 1;
    unload();
}

}  // namespace zv::site::forms
