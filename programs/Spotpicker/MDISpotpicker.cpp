/*
 * Builds the frame with its one toolbar button, which runs Pointregistry.exe, and on load opens
 * the menu as a fixed child once the common program start has succeeded.
 */
#include "MDISpotpicker.h"

#include "frmSpotpicker.h"
#include "site/bas_RunEXE.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QApplication>
#include <QStyle>

namespace zv::spotpicker {

namespace {
constexpr const char* kCaption = "標高点の抽出";
}

MDISpotpicker::MDISpotpicker(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDISpotpicker");
    setCaption(kCaption);
    QToolBar* bar = addToolbar("Toolbar1");
    addToolButton(bar, "Toolbar1", "座標ファイル", QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                  [this] { Toolbar1_ButtonClick(); });
}

MDISpotpicker::~MDISpotpicker()
{
    // The QPointer is null if the menu is already gone; one inside a subwindow is left to Qt's
    // parent ownership.
    if (menu_ && !menu_->subWindow())
        delete menu_.data();
}

frmSpotpicker* MDISpotpicker::menu() const { return menu_.data(); }

void MDISpotpicker::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDISpotpicker::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // After a refused start menu() stays null.
    if (!site::forms::StartProgramFrame(*this, kCaption))
        return;
    menu_ = new frmSpotpicker(this);
    ui::showFixedChild(this, menu_);
}

}  // namespace zv::spotpicker
