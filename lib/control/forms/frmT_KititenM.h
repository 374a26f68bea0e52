#pragma once
// "既知点 平均縮尺係数の計算": the user picks known points from "全既知点" (the same point
// may be picked again and then counts again) and "計算開始" writes the report
// "T_KititenM_Keisan.txt" and the mean scale factor "T_KititenM.sav".
#include "control/forms/KnownPointPickWindow.h"

namespace zv::control::forms {

class frmT_KititenM : public KnownPointPickWindow {
    Q_OBJECT
public:
    explicit frmT_KititenM(QWidget* parent = nullptr);

    QPushButton* cmdKeisan;   // "計算開始"

    void List2_Click() override;
    void cmdKeisan_Click();

protected:
    void startClicked() override { cmdKeisan_Click(); }
};

}  // namespace zv::control::forms
