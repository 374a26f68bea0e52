/*
 * Opens the point-coordinate dialog in its frame once the site is ready for it. Loading runs the
 * shared program start first, then looks for the centreline result file, and creates the dialog
 * only when both succeed. Until then, and after the dialog is unloaded, dialog() gives null, so
 * callers have to test it.
 */
#include "MDIStakecoords.h"

#include "frmStakecoords.h"
#include "route/AxialineResults.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"

namespace zv::stakecoords {

namespace {
constexpr const char* kCaption = "縦・横断点座標計算";
}

MDIStakecoords::MDIStakecoords(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIStakecoords");
    setCaption(kCaption);
}

MDIStakecoords::~MDIStakecoords()
{
    // Deletes the dialog here only while it has no subwindow. The QPointer is null if the dialog,
    // set to delete itself on unload, is already gone.
    if (dialog_ && !dialog_->subWindow())
        delete dialog_.data();
}

frmStakecoords* MDIStakecoords::dialog() const { return dialog_ && dialog_->isLoaded() ? dialog_.data() : nullptr; }

void MDIStakecoords::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, kCaption))
        return;
    if (!text::findFile(site::gs().GenbaFolder, route::kAxialineResultFile)) {
        ui::MsgBox("中心線計算結果のファイルが有りません。\n\n[ 中心線測量 ] [ 中心線座標計算 ] からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, kCaption);
        unload();
        return;
    }
    dialog_ = new frmStakecoords(this, this);
    dialog_->setDeleteOnUnload(true);
    ui::showFixedChild(this, dialog_);
}

}  // namespace zv::stakecoords
