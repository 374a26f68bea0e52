/*
 * Turns the frame's menu commands and the step panel's requests into opening and closing of child
 * windows. Each window is held in a QPointer, which becomes null when the window is deleted, and
 * isLoaded() tells an open window from one that merely exists. The quick grid and the step panel
 * exclude each other: choosing one unloads the other and the chooser first. The step panel calls
 * closeStepWindows() before it asks for a window of its own.
 */
#include "MDIArea.h"

#include "frmAreaKeisan.h"
#include "frmAreaKeisan2.h"
#include "frmArea計算.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "site/bas_RunEXE.h"
#include "site/forms/frmKaniGosa.h"
#include "site/forms/ProgramFrameStart.h"
#include "ui/FixedChild.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

namespace zv::area {

namespace {

// Returns nullptr both for a deleted window and for one that exists but is not loaded, so callers
// need a single test.
template <class W>
W* ifLoaded(const QPointer<W>& w)
{
    return w && w->isLoaded() ? w.data() : nullptr;
}

template <class W>
void unloadIfOpen(const QPointer<W>& w)
{
    if (w && w->isLoaded())
        w->unload();
}

}  // namespace

MDIArea::MDIArea(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDIArea");
    setCaption("座標面積計算");
    QMenu* menu = addMenu("メニュー");
    Nasi = addItem(menu, "計算書無し", [this] { Nasi_Click(); });
    Ari = addItem(menu, "計算書付き", [this] { Ari_Click(); });
    addSeparator(menu);
    End = addItem(menu, "座標面積計算　終了", [this] { end_Click(); });
    Nasi->setObjectName("Nasi");
    Ari->setObjectName("Ari");
    End->setObjectName("end");
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "座標ファイル",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// delete accepts nullptr, so a run in which the parcel menu was never opened needs no test here.
MDIArea::~MDIArea()
{
    // The parcel menu owns the entry window, a window of its own.
    delete parcels_.data();
}

frmArea計算* MDIArea::chooser() const { return ifLoaded(chooser_); }
frmAreaKeisan* MDIArea::stepPanel() const { return ifLoaded(panel_); }
frmAreaKeisan2* MDIArea::quickGrid() const { return ifLoaded(grid_); }
parcel::forms::frmParcelmaker* MDIArea::parcelMenu() const { return ifLoaded(parcels_); }
// Asks only whether the menu object exists, not whether it is loaded, so the entry window is found
// even while the menu itself is closed.
parcel::forms::frmParcelmakerIn* MDIArea::parcelEntry() const { return parcels_ ? parcels_->entryWindow() : nullptr; }
parcel::forms::frmAreaKeisanPage* MDIArea::settingsWindow() const { return ifLoaded(settings_); }
site::forms::frmKaniGosa* MDIArea::resultList() const { return ifLoaded(results_); }

void MDIArea::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    // When the start routine returns false, loading ends here and no chooser appears.
    if (!site::forms::StartProgramFrame(*this, "座標面積計算"))
        return;
    showChooser();
}

// The cancel flag is left alone, so this handler never holds up the closing.
void MDIArea::MDIForm_Unload(bool&)
{
    // The entry window and the plot's tools are windows of their own: they go with the frame.
    if (parcels_)
        parcels_->closeAll();
}

void MDIArea::showChooser()
{
    if (!chooser_) {
        chooser_ = new frmArea計算(this);
        // Deletion on unload sets chooser_ back to null, which is what lets the test above make a
        // new one next time.
        chooser_->setDeleteOnUnload(true);
    }
    ui::showFixedChild(this, chooser_);
}

void MDIArea::showStepPanel()
{
    // An open panel is left as it is, so choosing the same menu item twice does not reset it.
    if (stepPanel())
        return;
    panel_ = new frmAreaKeisan(this);
    panel_->setDeleteOnUnload(true);
    ui::showFixedChild(this, panel_);
}

void MDIArea::showQuickGrid()
{
    if (quickGrid())
        return;
    grid_ = new frmAreaKeisan2;
    grid_->setDeleteOnUnload(true);
    ui::showFixedChild(this, grid_);
}

void MDIArea::Nasi_Click()
{
    unloadIfOpen(chooser_);
    unloadIfOpen(panel_);
    showQuickGrid();
}

void MDIArea::Ari_Click()
{
    unloadIfOpen(chooser_);
    unloadIfOpen(grid_);
    showStepPanel();
}

void MDIArea::end_Click() { unload(); }

void MDIArea::Toolbar1_ButtonClick() { site::bas_RunEXE::RunEXE("Pointregistry.exe"); }

void MDIArea::showParcelMenu()
{
    // Unlike the other windows made here, the menu is not set to delete itself on unload; the same
    // object is shown again.
    if (!parcels_)
        parcels_ = new parcel::forms::frmParcelmaker(this);
    parcels_->showMenu();
}

void MDIArea::showSettings()
{
    if (settingsWindow())
        return;
    // results_ is the pointer that resultList() and closeStepWindows() look at; no method of this
    // class sets it.
    settings_ = new parcel::forms::frmAreaKeisanPage(results_, this);
    settings_->setDeleteOnUnload(true);
    ui::showFixedChild(this, settings_);
}

void MDIArea::closeStepWindows()
{
    // Called even when the menu is not loaded, as its entry window and plot may be open without
    // it.
    if (parcels_)
        parcels_->closeAll();
    unloadIfOpen(settings_);
    unloadIfOpen(results_);
}

}  // namespace zv::area
