#pragma once
// The main program's frame: the multi-document window whose menu bar is the menu of the
// whole suite. Each item starts a program of the suite, shows one of the main program's
// windows, or runs one of the frame's procedures (MainMenu.h); most need a chosen site
// and refuse until one is chosen.
#include "MainMenu.h"
#include "ui/MdiFrame.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QToolBar;

namespace zv::ui {
class Form;
}

class frmZorvatrine : public zv::ui::MdiFrame {
    Q_OBJECT
public:
    explicit frmZorvatrine(QWidget* parent = nullptr);

    // The windows the menu can show. A child is shown inside the frame; any other as a
    // window of its own. Showing a window that is open brings it forward.
    using WindowFactory = std::function<zv::ui::Form*(frmZorvatrine&)>;
    void registerWindow(const std::string& name, WindowFactory make, bool child = true);
    bool hasWindow(const std::string& name) const;
    // The names of the windows registered, in name order.
    std::vector<std::string> windowNames() const;
    // Shows the window (nullptr when it is not built).
    zv::ui::Form* showWindow(const std::string& name);
    // The open window of that name, if any.
    zv::ui::Form* openWindow(const std::string& name) const;
    void closeWindow(const std::string& name);

    // The menu item of a handler ("Pointregistry_Click") and toolbar button 1 to 7.
    QAction* menuAction(const std::string& handler) const;
    QAction* toolButton(int number) const;

    // The site gate: GateResult 0 when a site is chosen; otherwise the warning, the site
    // manager and GateResult 2.
    void CheckSiteChosen();
    int16_t GateResult() const { return GateResult_; }
    // Lets the user choose a file of the site folder and opens it in the report viewer.
    // `filter`: description|pattern pairs, "|"-separated.
    void OpenFileInViewer(const std::string& filter);
    void ConfirmViewer();
    void CheckViewer();
    void DisableMissingPrograms();

    // The site manager's warning when the site root is nearly full.
    static constexpr int MaxSites = 100;
    static constexpr int WarnAboveSites = 90;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    void buildMenus();
    void buildToolbar();
    void runItem(const zv::zorvatrine::MenuItem& item);
    void runTool(const zv::zorvatrine::ToolButton& button);
    void runCommand(const std::string& procedure, const std::string& argument);
    void startProgram(const std::string& program, bool site);
    void warnSiteCount();
    void viewerCheck(bool nameTheViewer);
    // The procedures of the command items and toolbar buttons 2 and 3.
    void initPointFile();
    void exitProgram();
    void openSiteManager();
    void fieldBookImport();

    struct WindowEntry {
        WindowFactory make;
        bool child = true;
    };
    std::map<std::string, WindowEntry> windows_;
    std::map<std::string, QPointer<zv::ui::Form>> open_;
    std::map<std::string, QAction*> actions_;
    std::map<int, QAction*> toolButtons_;
    int16_t GateResult_ = 0;
};
