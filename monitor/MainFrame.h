#pragma once
// The monitor's main window: menu, toolbar, accelerator keys, the two-pane status bar
// whose second pane tells the port state, and the window position kept in the settings.
#include "Profile.h"

#include <QLabel>
#include <QMainWindow>
#include <QMap>

class QAction;

namespace zv::sernavisor {

class CSernavisorView;
class CSernavisorDoc;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CSernavisorDoc& doc, const Profile& profile);
    ~CMainFrame() override;

    void SetPortStatus(int index);
    QString portStatus() const { return portPane_->text(); }
    CSernavisorView* view() const { return view_; }
    // The command of the given numeric identifier (menu, toolbar and keys share it).
    QAction* command(int id) const { return commands_.value(id); }
    void SaveWindowPosition();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* add(int id, const QString& text, const QString& prompt);
    void updateCommands();

    const Profile& profile_;
    CSernavisorView* view_;
    QLabel* promptPane_;
    QLabel* portPane_;
    QMap<int, QAction*> commands_;
    bool positionSaved_ = false;
};

} // namespace zv::sernavisor
