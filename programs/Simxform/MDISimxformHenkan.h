#pragma once
// "ヘルマート座標変換": the frame of the similarity-transformation program. It checks the
// settings, reads the current site and shows the working window frmSimxformHenkan; its two
// toolbar buttons start the point-file program and the point plotter.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::simxform {

class frmSimxformHenkan;

class MDISimxformHenkan : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDISimxformHenkan(QWidget* parent = nullptr);
    ~MDISimxformHenkan() override;

    QAction* Toolbar1;   // "Pointregistry.exe"
    QAction* Toolbar2;   // "Pointplotter.exe"
    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    // The working window (nullptr before the frame has loaded it).
    frmSimxformHenkan* mainWindow() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmSimxformHenkan> window_;
};

}  // namespace zv::simxform
