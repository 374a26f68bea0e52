#pragma once
// "既知点に関する計算": the menu of the known-point calculations: the S・T calculation,
// the mean scale factor and the mean geoid height. The last two are disabled in the
// local system (0). Each button first checks that the entry file holds at most 100
// points, and closes the calculation windows of the other buttons.
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmT_KititenKeisan : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the program's frame the calculation windows open in (null: their own).
    explicit frmT_KititenKeisan(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_KititenKeisan() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdKititenST;
    QPushButton* cmdKititenM;
    QPushButton* cmdKititenGeoid;
    QPushButton* cmdEnd;

    void cmdKititenST_Click();
    void cmdKititenM_Click();
    void cmdKititenGeoid_Click();
    void cmdEnd_Click();
    // AbortFlag := 0; a 101st row of "T_Kititen.dat": the box "DATA OVER FLOW  既知点数
    // MAX = 100点" and AbortFlag 1; a missing or damaged file: the common error box.
    void CheckKnownPointCount();

    frmT_KititenST* stWindow() const { return st_; }
    frmT_KititenM* scaleWindow() const { return m_; }
    frmT_KititenGeoid* geoidWindow() const { return geoid_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void MarkButton(int panel);
    void closeCalculations();

    ui::MdiFrame* frame_;
    QPointer<frmT_KititenST> st_;
    QPointer<frmT_KititenM> m_;
    QPointer<frmT_KititenGeoid> geoid_;
};

}  // namespace zv::control::forms
