#pragma once
// "砂防ダム貯砂量計算": the frame of the dam sediment program. It checks the settings,
// reads the current site and shows the step panel; the panel's end button closes it.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::damsediment {

class frmDamsediment;

class MDIDamsediment : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIDamsediment(QWidget* parent = nullptr);
    ~MDIDamsediment() override;

    // The step panel (nullptr before the frame has loaded it and after its end button).
    frmDamsediment* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmDamsediment> panel_;
};

}  // namespace zv::damsediment
