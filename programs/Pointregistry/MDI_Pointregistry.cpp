#include "MDI_Pointregistry.h"

#include "frmTrv_In.h"
#include "frmTrvDel.h"
#include "frmTrvKensaku.h"
#include "frmTrvList.h"
#include "frmTrvReName.h"
#include "PointListReport.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QToolBar>

namespace zv::pointregistry {

namespace {

QAction* makeToolbarButton(MDI_Pointregistry* frame, const char* name, const char* tip, QStyle::StandardPixmap icon,
                           void (MDI_Pointregistry::*handler)())
{
    QToolBar* bar = frame->addToolbar(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* button = frame->addToolButton(bar, name, tip, QApplication::style()->standardIcon(icon),
                                           [frame, handler] { (frame->*handler)(); });
    button->setCheckable(true);
    return button;
}

}  // namespace

MDI_Pointregistry::MDI_Pointregistry(QWidget* parent) : ui::MdiFrame(parent)
{
    setObjectName("MDI_Pointregistry");
    setCaption("座標ファイル登録");
    Toolbar1 = makeToolbarButton(this, "Toolbar1", "削除", QStyle::SP_TrashIcon, &MDI_Pointregistry::Toolbar1_ButtonClick);
    Toolbar2 = makeToolbarButton(this, "Toolbar2", "検索", QStyle::SP_FileDialogContentsView,
                                 &MDI_Pointregistry::Toolbar2_ButtonClick);
    Toolbar3 = makeToolbarButton(this, "Toolbar3", "出力リスト", QStyle::SP_FileDialogDetailedView,
                                 &MDI_Pointregistry::Toolbar3_ButtonClick);
}

MDI_Pointregistry::~MDI_Pointregistry() = default;

void MDI_Pointregistry::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    if (!site::forms::StartProgramFrame(*this, "座標ファイル登録"))
        return;
    showFixedChild(entryWindow());
}

void MDI_Pointregistry::MDIForm_Unload(bool&)
{
    // The list window is a window of its own, not a child of the frame.
    if (list_)
        list_->unload();
}

frmTrv_In* MDI_Pointregistry::entryWindow()
{
    if (!entry_)
        entry_ = new frmTrv_In(this);
    return entry_;
}

frmTrvDel* MDI_Pointregistry::delWindow()
{
    if (!del_)
        del_ = new frmTrvDel(this);
    return del_;
}

frmTrvReName* MDI_Pointregistry::renameWindow()
{
    if (!rename_)
        rename_ = new frmTrvReName(this);
    return rename_;
}

frmTrvList* MDI_Pointregistry::listWindow()
{
    if (!list_)
        list_ = new frmTrvList(this);
    return list_;
}

frmTrvKensaku* MDI_Pointregistry::searchWindow()
{
    if (!search_)
        search_ = new frmTrvKensaku(this);
    return search_;
}

bool MDI_Pointregistry::delOpen() const { return del_ && del_->isLoaded(); }
bool MDI_Pointregistry::renameOpen() const { return rename_ && rename_->isLoaded(); }
bool MDI_Pointregistry::listOpen() const { return list_ && list_->isLoaded(); }
bool MDI_Pointregistry::searchOpen() const { return search_ && search_->isLoaded(); }

void MDI_Pointregistry::pressButton(int button, bool pressed)
{
    QAction* action = button == 1 ? Toolbar1 : button == 2 ? Toolbar2 : Toolbar3;
    action->setChecked(pressed);
}

void MDI_Pointregistry::CloseSubForms()
{
    if (del_)
        del_->unload();
    if (list_)
        list_->unload();
    if (search_)
        search_->unload();
    for (int b = 1; b <= 3; ++b)
        pressButton(b, false);
}

void MDI_Pointregistry::openDel() { showFixedChild(delWindow()); }

void MDI_Pointregistry::openRename() { showFixedChild(renameWindow()); }

void MDI_Pointregistry::openList()
{
    listWindow()->newReport = false;
    listWindow()->showModeless();
}

void MDI_Pointregistry::openNewList()
{
    listWindow()->newReport = true;
    listWindow()->showModeless();
}

void MDI_Pointregistry::openSearch() { showFixedChild(searchWindow()); }

void MDI_Pointregistry::Toolbar1_ButtonClick()
{
    CloseSubForms();
    pressButton(1);
    openDel();
}

void MDI_Pointregistry::Toolbar2_ButtonClick()
{
    CloseSubForms();
    pressButton(2);
    openSearch();
}

void MDI_Pointregistry::Toolbar3_ButtonClick()
{
    // A new report: the list window starts it on page 1, and its first list replaces the
    // report before, which stays as it was when no list is made.
    CloseSubForms();
    pressButton(3);
    openNewList();
}

}  // namespace zv::pointregistry
