#pragma once
// "貯水容量計算": the step panel of the reservoir capacity program: create the water
// levels, edit them in the viewer, calculate, show the book and the summary, show the
// H-V curve, and the end, which closes the program. Each button marks its panel green and
// first closes the windows of the other steps.
#include <QPointer>

#include "ui/Form.h"

class QPushButton;

namespace zv::forms {
class frmGR_K_HA;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::reservoirvol {

class frmReservoirvolData;
class frmReservoirvolKeisan;

class frmReservoirvol : public ui::Form {
    Q_OBJECT
public:
    explicit frmReservoirvol(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmReservoirvol() override;

    ui::Panel* SSPanel[8];   // 1 to 7
    QPushButton* cmdData;
    QPushButton* cmdKyorihyoData;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdSyukei;
    QPushButton* cmdHV;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKyorihyoData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdSyukei_Click();
    void cmdHV_Click();
    void cmdEnd_Click();

    // The step windows while they are open (nullptr otherwise).
    frmReservoirvolData* dataWindow() const;
    frmReservoirvolKeisan* calculationWindow() const;
    forms::frmGR_K_HA* curveWindow() const;

protected:
    void Form_Load() override;

private:
    void Highlight(int panel);
    void showBook(const char* book);

    ui::MdiFrame* frame_;
    QPointer<frmReservoirvolData> data_;
    QPointer<frmReservoirvolKeisan> keisan_;
    QPointer<forms::frmGR_K_HA> curve_;
};

}  // namespace zv::reservoirvol
