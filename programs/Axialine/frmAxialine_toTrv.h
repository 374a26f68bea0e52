#pragma once
// "中心線座標ﾌｧｲﾙ登録": registers the computed centreline points (the IPs, every point of
// the route and the width stakes) into the point file under consecutive numbers from a
// start number the user chooses. The start number must leave the header record alone
// (1 to capacity - 1); it is checked before anything is written.
#include "ui/Form.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::axialine {

class frmAxialine_toTrv : public ui::Form {
    Q_OBJECT
public:
    explicit frmAxialine_toTrv(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* cmdOK;
    QPushButton* cmdCAN;

    void cmdOK_Click();
    void cmdCAN_Click();

    int32_t PointCount() const { return pointCount_; }

protected:
    void Form_Load() override;

private:
    int32_t pointCount_ = 0;
};

}  // namespace zv::axialine
