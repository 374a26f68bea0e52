#pragma once
// "等流計算": the frame of the uniform flow program. It checks the settings, reads the
// current site and shows the step panel; its toolbar strip and menu bar carry nothing.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::uniflowcalc {

class frmUniflowcalc;

class MDIUniflowcalc : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIUniflowcalc(QWidget* parent = nullptr);
    ~MDIUniflowcalc() override;

    // The step panel (nullptr before the frame has loaded it or after it closed).
    frmUniflowcalc* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmUniflowcalc> panel_;
};

}  // namespace zv::uniflowcalc
