/*
 * Builds the main frame's menu and toolbar from two tables and carries out what the user picks
 * there. Items for calculation programs, windows and commands all end in runItem or runTool, which
 * first check that a site is chosen where the entry asks for it. Windows are made on demand by
 * factories registered under a name, and a second request for an open window shows the same form
 * again. The site, the viewer path and the abort flag are shared with the rest of the program
 * through gs(). Loading clears the chosen site and opens the site manager, and closing asks first
 * and then removes two working files.
 */
#include "frmZorvatrine.h"

#include "fieldbook/forms/FieldBookRaw.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "MainWindows.h"
#include "Pictures.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/forms/bas_TrvSyokika.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmMifes_Path.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ItemParsing.h"
#include "site/ProgramSettings.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Launcher.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

using zv::zorvatrine::ItemKind;
using zv::zorvatrine::kMenuSpacer;
using zv::zorvatrine::MenuItem;
using zv::zorvatrine::ToolButton;
using zv::zorvatrine::menuItems;
using zv::zorvatrine::toolButtons;
using zv::zorvatrine::toolbarIcon;
namespace cmd = zv::zorvatrine::cmd;
using zv::site::gs;
namespace ui = zv::ui;

namespace {

constexpr const char* Title = "Zorvatrine";
constexpr const char* MeshFileName = "Mesh.sav";

// "desc|pattern|desc|pattern" as the dialog's filters.
std::vector<ui::FileFilter> parseFilter(const std::string& filter)
{
    // Splits at every bar, keeping empty parts, so an empty filter gives one empty part and
    // therefore no filters.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<ui::FileFilter> filters;
    // Takes the parts in pairs. "Text|*.txt|All" splits into three parts and gives one filter,
    // because the last description has no pattern and is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

}  // namespace

frmZorvatrine::frmZorvatrine(QWidget* parent) : MdiFrame(parent)
{
    setObjectName(QStringLiteral("frmZorvatrine"));
    setCaption(Title);
    setBackColor(0x00FFC0C0);
    // The windows must be registered before the menus are built, because buildMenus disables each
    // item whose window is not yet known.
    registerMainWindows(*this);
    buildMenus();
    buildToolbar();
}

// ---- windows

void frmZorvatrine::registerWindow(const std::string& name, WindowFactory make, bool child)
{
    // Registering a name again replaces its factory, while a form already open under that name
    // stays as it is. During the constructor no action exists yet, so the loop below finds nothing
    // to enable. It matters for registrations made after the menus are built.
    windows_[name] = WindowEntry{std::move(make), child};
    // Items built before their window was known work from now on.
    for (const MenuItem& item : menuItems())
        if (item.kind == ItemKind::Window && item.target == name)
            if (QAction* action = menuAction(item.handler))
                action->setEnabled(true);
}

bool frmZorvatrine::hasWindow(const std::string& name) const { return windows_.count(name) != 0; }

std::vector<std::string> frmZorvatrine::windowNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : windows_)
        names.push_back(name);
    return names;
}

// Finds the form open under a name, or null. Closing a window does not take its entry out of
// open_, so the entry alone proves nothing: the pointer must still be set and the form still
// loaded.
ui::Form* frmZorvatrine::openWindow(const std::string& name) const
{
    const auto it = open_.find(name);
    if (it == open_.end() || !it->second || !it->second->isLoaded())
        return nullptr;
    return it->second.data();
}

// Shows the window of that name, making it only when it is not open already. An unknown name or a
// factory that yields no form gives null.
ui::Form* frmZorvatrine::showWindow(const std::string& name)
{
    if (ui::Form* open = openWindow(name)) {
        open->showModeless();
        return open;
    }
    const auto it = windows_.find(name);
    if (it == windows_.end())
        return nullptr;
    ui::Form* form = it->second.make(*this);
    if (!form)
        return nullptr;
    // Set before the form is shown, so that a form that unloads itself while opening is covered as
    // well.
    form->setDeleteOnUnload(true);
    open_[name] = form;
    if (it->second.child)
        zv::ui::showFixedChild(this, form);
    else
        form->showModeless();
    // Looked up again instead of returning form, because a window may refuse to open and unload
    // itself during the show calls above. The caller then gets null, not a form that is going
    // away.
    return openWindow(name);
}

void frmZorvatrine::closeWindow(const std::string& name)
{
    if (ui::Form* open = openWindow(name))
        open->unload();
}

// ---- menu and toolbar

void frmZorvatrine::buildMenus()
{
    // Items that share the start of a path share its menus. A path of A, B, C uses the keys "A\n"
    // and "A\nB\n" for the menus, and C is left as the item itself.
    std::map<std::string, QMenu*> menus;   // by the path joined with "\n"
    for (const MenuItem& item : menuItems()) {
        QAction* action = nullptr;
        if (item.path.size() == 1) {
            // The blank entry pushes the last one to the right.
            menuBar()->addAction(ui::qs(kMenuSpacer))->setEnabled(false);
            action = menuBar()->addAction(ui::qs(item.caption()));
            // The handler keeps a reference to the table entry, not a copy, so the table behind
            // menuItems() must live as long as the frame. The same holds for the submenu items
            // below and for the toolbar buttons.
            connect(action, &QAction::triggered, this, [this, &item] { runItem(item); });
        } else {
            QMenu* menu = nullptr;
            std::string key;
            for (size_t i = 0; i + 1 < item.path.size(); ++i) {
                key += item.path[i] + "\n";
                // The map creates a null slot for a new key. Since slot is a reference, the menu
                // assigned below is found by later items with the same path.
                QMenu*& slot = menus[key];
                if (!slot)
                    slot = menu ? addSubMenu(menu, item.path[i]) : addMenu(item.path[i]);
                menu = slot;
            }
            if (item.separatorBefore)
                addSeparator(menu);
            action = addItem(menu, item.caption(), [this, &item] { runItem(item); });
        }
        action->setObjectName(ui::qs(item.handler));
        // A window not built yet: the item is there but does nothing.
        if (item.kind == ItemKind::Window && !hasWindow(item.target))
            action->setEnabled(false);
        // Indexed by handler name, which must be unique among the items: a repeated one would
        // leave only the last action reachable through menuAction.
        actions_[item.handler] = action;
    }
}

void frmZorvatrine::buildToolbar()
{
    for (const ToolButton& button : toolButtons()) {
        QToolBar* bar = addToolbar("Toolbar" + std::to_string(button.number));
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->setFont(ui::japaneseFont(9));
        // A button without a key is named after its number, for example "Button3". Unlike menu
        // items, buttons are not disabled when their window is unknown; showWindow then simply
        // does nothing.
        QAction* action = addToolButton(bar, button.key.empty() ? "Button" + std::to_string(button.number) : button.key,
                                        button.toolTip, toolbarIcon(button.number),
                                        [this, &button] { runTool(button); });
        toolButtons_[button.number] = action;
    }
}

QAction* frmZorvatrine::menuAction(const std::string& handler) const
{
    const auto it = actions_.find(handler);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* frmZorvatrine::toolButton(int number) const
{
    const auto it = toolButtons_.find(number);
    return it == toolButtons_.end() ? nullptr : it->second;
}

void frmZorvatrine::runItem(const MenuItem& item)
{
    if (item.site) {
        CheckSiteChosen();
        // 2 means that no site was chosen and the user has been sent to the site manager, so the
        // item is dropped and must be picked again.
        if (GateResult_ == 2)
            return;
    }
    switch (item.kind) {
    case ItemKind::Program:
        zv::site::bas_RunEXE::RunEXE(item.target);
        break;
    case ItemKind::Window:
        // showWindow does not make an open window anew, so windows that must not stay open are
        // closed before it is called.
        for (const auto& name : item.closeFirst)
            closeWindow(name);
        // Set before the window is made, so that the form can read it while loading. An item with
        // 0 leaves the earlier value in place.
        if (item.tenkanKind != 0)
            gs().TenkanKind = static_cast<int16_t>(item.tenkanKind);
        showWindow(item.target);
        break;
    case ItemKind::Command:
        runCommand(item.target, item.argument);
        break;
    }
}

void frmZorvatrine::runTool(const ToolButton& button)
{
    if (button.site) {
        CheckSiteChosen();
        if (GateResult_ == 2)
            return;
    }
    switch (button.kind) {
    case ItemKind::Program:
        zv::site::bas_RunEXE::RunEXE(button.target);
        break;
    case ItemKind::Window:
        showWindow(button.target);
        break;
    case ItemKind::Command:
        // Buttons carry no argument, so a command that takes a file filter gets an empty one here.
        runCommand(button.target, {});
        break;
    }
}

// Maps the command names used by the tables to procedures. A name that matches none of them is
// ignored without a message.
void frmZorvatrine::runCommand(const std::string& procedure, const std::string& argument)
{
    if (procedure == cmd::ConfirmViewer) {
        ConfirmViewer();
    } else if (procedure == cmd::ChooseViewer) {
        zv::site::forms::frmMifes_Path window(this);
        window.showModal();
    } else if (procedure == cmd::OpenFileInViewer) {
        OpenFileInViewer(argument);
    } else if (procedure == cmd::OpenInCad) {
        try {
            zv::site::forms::bas_AutoCADFile_Open::OpenInCad(this, argument);
        } catch (...) {
            zv::site::bas_GenbaKanri::ShowError();
            // The error has been shown, so the flag is cleared to keep it from affecting the next
            // command.
            gs().AbortFlag = 0;
        }
    } else if (procedure == cmd::InitPointFile) {
        initPointFile();
    } else if (procedure == cmd::Exit) {
        exitProgram();
    } else if (procedure == cmd::OpenSiteManager) {
        openSiteManager();
    } else if (procedure == cmd::FieldBookImport) {
        fieldBookImport();
    } else if (procedure == cmd::SystemCalculator) {
        zv::site::bas_RunEXE::RunCalculator();
    }
}

// ---- procedures

void frmZorvatrine::CheckSiteChosen()
{
    // Leaves its answer in GateResult_: 0 lets the caller go on, 2 stops it. A site name of blanks
    // only counts as none.
    GateResult_ = 0;
    if (!zv::site::trimBlanks(gs().GenbaName).empty())
        return;
    ui::MsgBox("現場名を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, Title);
    GateResult_ = 2;
    gs().AbortFlag = 0;
    showWindow("frmGenbaKanri");
}

void frmZorvatrine::OpenFileInViewer(const std::string& filter)
{
    auto& s = gs();
    const std::string viewer = zv::site::trimBlanks(s.ViewerPath);
    if (viewer.empty()) {
        zv::site::bas_GenbaKanri::ShowViewerMissing();
        return;
    }
    try {
        const std::string chosen = ui::DialogService::instance().openFile("", s.GenbaFolder, parseFilter(filter), this);
        // An empty result means that no file was chosen, and the viewer is not started.
        if (!chosen.empty())
            ui::startProgram(viewer, {chosen});
    } catch (...) {
        zv::site::bas_GenbaKanri::ShowError();
        s.AbortFlag = 0;
    }
}

// Settles the viewer path from its settings file, then offers to choose one if there is none. The
// flag only decides whether a viewer that is set gets announced, so the start-up check stays quiet
// in that case.
void frmZorvatrine::viewerCheck(bool nameTheViewer)
{
    auto& s = gs();
    try {
        if (const auto viewer = zv::site::readMifesPath())
            s.ViewerPath = *viewer;
    } catch (...) {
        // A damaged file counts as no viewer.
        s.ViewerPath.clear();
    }
    // Without the settings file, a path still held from earlier in the session is dropped too.
    if (!std::filesystem::exists(zv::site::programFile(zv::site::MifesPathFileName)))
        s.ViewerPath.clear();
    if (!zv::site::trimBlanks(s.ViewerPath).empty()) {
        if (nameTheViewer)
            ui::MsgBox("表示・出力ソフト 「 " + s.ViewerPath + " 」 が指定されています。", ui::Icon::Information,
                       ui::Buttons::OK, "表示・出力ソフト");
        return;
    }
    if (ui::MsgBox("表示・出力ソフトは指定されていません。\n\n指定しますか。", ui::Icon::Question, ui::Buttons::YesNo,
                   "表示・出力ソフト") == ui::Answer::Yes) {
        zv::site::forms::frmMifes_Path window(this);
        window.showModal();
    }
}

void frmZorvatrine::ConfirmViewer() { viewerCheck(true); }

void frmZorvatrine::CheckViewer() { viewerCheck(false); }

void frmZorvatrine::DisableMissingPrograms()
{
    for (const MenuItem& item : menuItems())
        if (item.kind == ItemKind::Program && item.disableWhenMissing)
            if (QAction* action = menuAction(item.handler))
                action->setEnabled(zv::site::bas_RunEXE::programExists(item.target));
}

void frmZorvatrine::warnSiteCount()
{
    // The count comes from the open site manager's list, so showWindow must have run first. If
    // that window is not open, the cast gives null and no warning appears.
    auto* manager = dynamic_cast<zv::site::forms::frmGenbaKanri*>(openWindow("frmGenbaKanri"));
    if (!manager)
        return;
    const int count = manager->siteList().SiteCount;
    if (count <= WarnAboveSites)
        return;
    ui::MsgBox("登録現場数は  Max = 100 現場までです。\n\n         残り 「 " + std::to_string(MaxSites - count) +
                   " 」 現場となりました。\n\n旧現場用のフォルダを作成して、使用されていない古い現場を移動させてください。",
               ui::Icon::Exclamation, ui::Buttons::OK, Title);
}

void frmZorvatrine::initPointFile()
{
    auto& s = gs();
    if (ui::MsgBox("座標ファイルの内容が全て削除されます。\n\nよろしいですか ？", ui::Icon::Question, ui::Buttons::OKCancel,
                   "座標ファイル初期化 ") != ui::Answer::OK)
        return;
    // ReadCurrentSite reports failure through this flag, so a value left from earlier must be
    // cleared before the call.
    s.AbortFlag = 0;
    zv::site::bas_GenbaKanri::ReadCurrentSite();
    if (s.AbortFlag == 1) {
        // The site cannot be read: its box has been shown and the file stays.
        s.AbortFlag = 0;
        return;
    }
    try {
        zv::site::forms::bas_TrvSyokika::TrvSyokika();
    } catch (...) {
        zv::site::bas_GenbaKanri::ShowError();
        s.AbortFlag = 0;
        return;
    }
    ui::MsgBox("**  初期化終了  **", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
}

void frmZorvatrine::exitProgram()
{
    closeWindow("frmZorvatrineVersion");
    unload();
}

void frmZorvatrine::openSiteManager()
{
    setCaption("  Zorvatrine");
    // With the name cleared, every item and button that needs a site is held back by
    // CheckSiteChosen until one is chosen again.
    gs().GenbaName.clear();
    showWindow("frmGenbaKanri");
}

void frmZorvatrine::fieldBookImport()
{
    auto& s = gs();
    // The model and data kind of an earlier import are reset before the window is shown.
    s.HTModel = zv::fieldbook::kNoFieldBookModel;
    s.HTDataKind = 0;
    if (ui::Form* window = showWindow("frmHT_Tuusin"))
        window->setLeft(30);
}

// ---- loading and closing

void frmZorvatrine::MDIForm_Load()
{
    Move(4100, 2300, 7200, 3400);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The site manager, the warnings and the start-up boxes that follow appear over
    // the frame, not over an empty screen.
    show();
    gs().GenbaName.clear();
    showWindow("frmGenbaKanri");
    warnSiteCount();
    DisableMissingPrograms();
    CheckViewer();
}

void frmZorvatrine::MDIForm_Unload(bool& cancel)
{
    if (ui::MsgBox("Zorvatrine を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo, Title) != ui::Answer::Yes) {
        // Refusing here leaves both working files and the windows untouched.
        cancel = true;
        return;
    }
    // No calculation program can start once the main program has ended.
    try {
        zv::text::removeFile(zv::site::programFile(zv::site::bas_GenbaKanri::CurrentSiteFileName));
    } catch (...) {
    }
    const std::string& folder = gs().GenbaFolder;
    // With an empty folder the path would be just the file name, and the removal would act in the
    // current directory. A failed removal is ignored so that it cannot hold up the closing.
    if (!folder.empty()) {
        try {
            zv::text::removeFile(std::filesystem::path(folder) / MeshFileName);
        } catch (...) {
        }
    }
    closeWindow("frmGeoidPath");
    closeWindow("frmZorvatrineVersion");
}
