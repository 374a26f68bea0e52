#pragma once
// "貯水容量計算": the frame of the reservoir capacity program. It checks the settings,
// reads the current site and shows the step panel; the panel's end button closes it.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::reservoirvol {

class frmReservoirvol;

class MDIReservoirvol : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIReservoirvol(QWidget* parent = nullptr);
    ~MDIReservoirvol() override;

    // The step panel (nullptr before the frame has loaded it and after its end button).
    frmReservoirvol* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmReservoirvol> panel_;
};

}  // namespace zv::reservoirvol
