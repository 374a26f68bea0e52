#pragma once
// "既知点 S・T計算": the user picks pairs of known points (a base point, then a sight
// point) from "全既知点"; "計算開始" writes the data file "T_KititenST_Data.dat" from the
// picks and the S・T report "T_KititenST_Keisan.txt" from it. An empty pick row follows
// each pair.
#include "control/forms/KnownPointPickWindow.h"

#include <cstdint>

namespace zv::control::forms {

class frmT_KititenST : public KnownPointPickWindow {
    Q_OBJECT
public:
    explicit frmT_KititenST(QWidget* parent = nullptr);

    QPushButton* cmdST_Keisan;   // "計算開始"

    // 1 when the next pick is a base point, 2 when it is a sight point.
    int16_t PairPosition = 1;

    void List2_Click() override;
    void cmdST_Keisan_Click();
    void ResetPickList() override;

protected:
    void startClicked() override { cmdST_Keisan_Click(); }
};

}  // namespace zv::control::forms
