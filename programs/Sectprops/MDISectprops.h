#pragma once
// "河川断面特性計算": the frame of the section characteristics program. It checks the
// settings, reads the current site and shows the step panel; its toolbar strip carries
// no button. The frame stays when the panel ends; closing it ends the program.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::sectprops {

class frmSectprops;

class MDISectprops : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDISectprops(QWidget* parent = nullptr);
    ~MDISectprops() override;

    // The step panel (nullptr before the frame has loaded it and after its end button).
    frmSectprops* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmSectprops> panel_;
};

}  // namespace zv::sectprops
