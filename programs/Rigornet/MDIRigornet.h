#pragma once
// "厳密網平均計算": the frame of the rigorous network-adjustment program. It checks the
// settings, reads the current site and the geoid model paths and shows the step panel; its
// toolbar starts the point-file program.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::rigornet {

class frmRigornet;

class MDIRigornet : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIRigornet(QWidget* parent = nullptr);
    ~MDIRigornet() override;

    QAction* Toolbar1;   // the point-file program
    void Toolbar1_ButtonClick();

    // The step panel (nullptr before the frame has loaded it, or when the start stopped).
    frmRigornet* panel() const;

protected:
    void MDIForm_Load() override;
    // Closes the step windows, also the modal data editor and the windows of their own.
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<frmRigornet> panel_;
};

}  // namespace zv::rigornet
