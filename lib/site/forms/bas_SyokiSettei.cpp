/*
 * Runs the start checks in a fixed order: site root, frame colour, the caller's frameLoad, report
 * viewer. The results go into the shared gs() state, where AbortFlag 1 tells the caller to stop.
 * An exception while the settings are read opens the viewer window and ends the check.
 */
#include "site/forms/bas_SyokiSettei.h"

#include "site/forms/frmMifes_Path.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ItemParsing.h"
#include "site/ProgramSettings.h"
#include "ui/Colors.h"
#include "ui/DialogService.h"
#include "ui/Form.h"
#include "ui/Launcher.h"
#include "ui/MdiFrame.h"

#include <filesystem>

namespace zv::site::forms::bas_SyokiSettei {

const char* const ViewerMissingAtStartText =
    "表示・出力ソフトが指定されていません。\n\n"
    "本ソフトの帳票出力は、メガソフト社の [ MIFES ] ソフトを使用しています。\n\n"
    "  * 「中止」　--　（ MIFES Ver.3.0以上 ）をインストールしてください。\n\n"
    "  * 「再試行」　--　（ Miw.exe ）又は、「その他の出力ソフト」を指定してください。\n"
    "              　   --　「その他の出力ソフト」を指定した場合、帳票の正しい出力は保証されません。\n\n"
    "  * 「無視」　--　帳票の出力はできません。";

namespace {

void paint(QWidget* frm, int32_t color)
{
    if (!frm)
        return;
    const auto bgr = static_cast<uint32_t>(color);
    if (auto* frame = dynamic_cast<ui::MdiFrame*>(frm))
        frame->setBackColor(bgr);
    else if (auto* form = dynamic_cast<ui::Form*>(frm))
        form->setBackColor(bgr);
    else
        ui::setBackColor(frm, bgr);
}

void showViewerWindow()
{
    frmMifes_Path window;
    window.showModal();
}

}  // namespace

void SyokiSettei(QWidget* frm, const std::function<void()>& frameLoad)
{
    auto& s = gs();
    if (s.ProgramFolder.empty())
        s.ProgramFolder = ui::programFolder();

    if (!std::filesystem::exists(programFile(DrivePathFileName))) {
        ui::MsgBox("本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。", ui::Icon::Critical,
                   ui::Buttons::OK, "Zorvatrine");
        s.AbortFlag = 1;
        return;
    }

    try {
        s.GenbaRoot = withTrailingSlash(readDrivePath().value_or(""));
        if (const auto color = readColor()) {
            s.FormColor = *color;
        } else {
            s.FormColor = DefaultFormColor;
            writeColor(DefaultFormColor);
        }
        paint(frm, s.FormColor);
    } catch (...) {
        // This return comes before frameLoad, so the caller's loading does not run after a failure
        // here.
        showViewerWindow();
        return;
    }

    // Kept outside both try blocks: an exception from the caller's loading goes to the caller
    // instead of opening the viewer window.
    if (frameLoad)
        frameLoad();

    try {
        if (const auto viewer = readMifesPath())
            s.ViewerPath = *viewer;
        // The file is tested as well because ViewerPath may still hold an earlier value; a path of
        // blanks counts as no viewer.
        if (std::filesystem::exists(programFile(MifesPathFileName)) && !trimBlanks(s.ViewerPath).empty())
            return;
    } catch (...) {
        showViewerWindow();
        return;
    }

    switch (ui::MsgBox(ViewerMissingAtStartText, ui::Icon::Exclamation, ui::Buttons::AbortRetryIgnore, "起動エラー")) {
    case ui::Answer::Abort:
        s.AbortFlag = 1;
        break;
    case ui::Answer::Retry:
        showViewerWindow();
        break;
    // Ignore goes on without a viewer and leaves AbortFlag alone.
    default:
        break;
    }
}

}  // namespace zv::site::forms::bas_SyokiSettei
