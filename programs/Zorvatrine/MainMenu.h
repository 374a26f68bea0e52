#pragma once
// The menu and the toolbar of the main frame as data: every item with its caption, its
// handler name, whether it needs a chosen site, and what it does. The frame builds its
// menu bar and toolbar from these tables and runs an item by them.
//
// A window item shows a window of the main program. Its window is looked up among the
// windows the frame knows (MainWindows.cpp); an item whose window is not built yet
// stays visible and disabled, and it works once the window is registered there.
#include <string>
#include <vector>

namespace zv::zorvatrine {

enum class ItemKind {
    Program,  // starts `target`, a program file of the program folder ("X.exe" = executable X)
    Window,   // shows the window named `target`
    Command,  // runs the frame's procedure named `target` with `argument`
};

// The frame's own procedures that Command items name.
namespace cmd {
inline constexpr const char* ConfirmViewer = "ConfirmViewer";        // names the viewer, or asks for one
inline constexpr const char* ChooseViewer = "ChooseViewer";          // the viewer window, modal
inline constexpr const char* OpenFileInViewer = "OpenFileInViewer";  // argument: the dialog's filter
inline constexpr const char* OpenInCad = "OpenInCad";                // argument: the default name
inline constexpr const char* InitPointFile = "InitPointFile";
inline constexpr const char* Exit = "Exit";
inline constexpr const char* OpenSiteManager = "OpenSiteManager";  // no site chosen, the site manager
inline constexpr const char* FieldBookImport = "FieldBookImport";  // the field-book import, no model preset
inline constexpr const char* SystemCalculator = "SystemCalculator";  // the desktop's calculator
}  // namespace cmd

struct MenuItem {
    std::vector<std::string> path;  // top-level menu, submenus, the item's caption
    std::string handler;            // unique: "Pointregistry_Click"
    bool site = false;              // runs the site gate first
    ItemKind kind = ItemKind::Command;
    std::string target;             // program file, window name or procedure
    bool disableWhenMissing = false;  // Program: disabled at load when its file is missing
    std::string argument;           // Command: filter or default name
    int tenkanKind = 0;             // Window: TenkanKind set before showing (0: left alone)
    std::vector<std::string> closeFirst;  // Window: windows closed before it is shown
    bool separatorBefore = false;   // a separator line above the item in its menu

    const std::string& caption() const { return path.back(); }
};

// Every item in menu order. An item whose path has one element is a top-level entry.
const std::vector<MenuItem>& menuItems();
// The caption of the entry that pushes the last top-level entry to the right.
inline constexpr const char* kMenuSpacer = "          ";

struct ToolButton {
    int number = 0;         // 1 to 7, left to right (toolbar `Toolbar1` ...)
    std::string key;        // "Haikei", "GenbaSentaku" or ""
    std::string toolTip;
    std::string handler;
    bool site = false;
    ItemKind kind = ItemKind::Command;
    std::string target;     // program file, window or procedure
};
const std::vector<ToolButton>& toolButtons();

}  // namespace zv::zorvatrine
