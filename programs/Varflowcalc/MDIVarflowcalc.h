#pragma once
// "不等流計算": the frame of the non-uniform flow program. It checks the settings, reads
// the current site and shows the main menu; its toolbar strip and menu bar carry nothing.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::varflowcalc {

class frmVarflowcalc;

class MDIVarflowcalc : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIVarflowcalc(QWidget* parent = nullptr);
    ~MDIVarflowcalc() override;

    // The main menu (nullptr before the frame has loaded it or after it closed).
    frmVarflowcalc* menu() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmVarflowcalc> menu_;
};

}  // namespace zv::varflowcalc
