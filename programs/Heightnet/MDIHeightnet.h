#pragma once
// "水準網平均計算": the frame of the levelling network program. It checks the settings,
// reads the current site and shows the step panel; closing the panel ends the program.
#include "HeightnetState.h"
#include "HeightnetSteps.h"
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::heightnet {

class frmHeightnet;

class MDIHeightnet : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIHeightnet(QWidget* parent = nullptr);
    ~MDIHeightnet() override;

    HeightnetState& state() { return state_; }
    // The step panel (nullptr before the frame has loaded it).
    frmHeightnet* panel() const;

protected:
    void MDIForm_Load() override;

private:
    HeightnetState state_;
    QPointer<frmHeightnet> panel_;
};

}  // namespace zv::heightnet
