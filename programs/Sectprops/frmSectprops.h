#pragma once
// "河川断面特性計算": the step panel of the section characteristics program, a column of
// large buttons: create the water-level data, edit it in the viewer, calculate, show the
// book, show the H-A curves, and the end. Each button marks its panel green and first
// closes the windows of the other steps, so that one working window stands beside it.
#include <QPointer>

#include "ui/Form.h"

class QPushButton;

namespace zv::forms {
class frmGR_K_HA;
}
namespace zv::site {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::sectprops {

class frmSectpropsData;
class frmSectpropsKeisan;

class frmSectprops : public ui::Form {
    Q_OBJECT
public:
    explicit frmSectprops(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmSectprops() override;

    ui::Panel* SSPanel[7];   // 1 to 6
    QPushButton* cmdData;
    QPushButton* cmdKyorihyoData;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdHA;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKyorihyoData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdHA_Click();
    void cmdEnd_Click();

    // The step windows while they are open (nullptr otherwise).
    frmSectpropsData* dataWindow() const;
    frmSectpropsKeisan* calculationWindow() const;
    site::frmKaniGosa* resultList() const;
    forms::frmGR_K_HA* curveWindow() const;

protected:
    void Form_Load() override;

private:
    // Panels 1 to 5 get the button face, `panel` turns green, and the windows of every
    // step close.
    void Highlight(int panel);

    ui::MdiFrame* frame_;
    QPointer<frmSectpropsData> data_;
    QPointer<frmSectpropsKeisan> keisan_;
    QPointer<site::frmKaniGosa> list_;
    QPointer<forms::frmGR_K_HA> curve_;
};

}  // namespace zv::sectprops
