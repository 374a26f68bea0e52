#pragma once
// "準備計算": the frame of the preparation calculation program. It checks the settings,
// reads the current site and shows the menu; its two toolbar buttons start the point-file
// program and the point plotter.
#include "PrepcalcState.h"
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::prepcalc {

class frmZ_PrepcalcMenu;

class MDIPrepcalc : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIPrepcalc(QWidget* parent = nullptr);
    ~MDIPrepcalc() override;

    QAction* Toolbar1;   // the point-file program
    QAction* Toolbar2;   // the point plotter

    void Toolbar1_ButtonClick();
    void Toolbar2_ButtonClick();

    PrepcalcState& state() { return state_; }
    // The menu (nullptr before the frame has loaded it).
    frmZ_PrepcalcMenu* menu() const;

protected:
    void MDIForm_Load() override;

private:
    PrepcalcState state_;
    QPointer<frmZ_PrepcalcMenu> menu_;
};

}  // namespace zv::prepcalc
