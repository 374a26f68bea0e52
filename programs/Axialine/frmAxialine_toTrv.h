#pragma once
// "中心線座標ﾌｧｲﾙ登録": registers the computed centreline points (the IPs, every point of
// the route and the width stakes) into the point file under consecutive numbers from a
// start number the user chooses. The start number must leave the header record alone
// (1 to capacity - 1); it is checked before anything is written.
#include "site/forms/RegistrationWindow.h"

#include <cstdint>

namespace zv::axialine {

class frmAxialine_toTrv : public site::forms::RegistrationWindow {
    Q_OBJECT
public:
    explicit frmAxialine_toTrv(QWidget* parent = nullptr);

    void cmdOK_Click() override;

    int32_t PointCount() const { return pointCount_; }

protected:
    void Form_Load() override;

private:
    int32_t pointCount_ = 0;
};

}  // namespace zv::axialine
