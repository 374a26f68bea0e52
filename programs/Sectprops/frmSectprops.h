#pragma once
// "河川断面特性計算": the step panel of the section characteristics program, a column of
// large buttons: create the water-level data, edit it in the viewer, calculate, show the
// book, show the H-A curves, and the end, which leaves the frame open. The data step first
// refreshes the station file from the section results; the result list of the data and
// calculation windows closes with the other steps' windows.
#include "hydraulics/forms/VolumeStepPanel.h"

#include <QPointer>

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::sectprops {

class frmSectpropsData;
class frmSectpropsKeisan;

class frmSectprops : public hydraulics::forms::VolumeStepPanel {
    Q_OBJECT
public:
    explicit frmSectprops(ui::MdiFrame* frame, QWidget* parent = nullptr);

    // The curve button of this program draws the H-A curves.
    QPushButton*& cmdHA = cmdHV;

    // The step windows while they are open (nullptr otherwise).
    frmSectpropsData* dataWindow() const;
    frmSectpropsKeisan* calculationWindow() const;
    site::forms::frmKaniGosa* resultList() const;

protected:
    ui::Form* openDataWindow() override;
    ui::Form* openCalculationWindow() override;
    bool prepareDataStep() override;
    void closeOwnWindows() override;

private:
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::sectprops
