#pragma once
// "縦・横断点座標計算": the frame of the point-coordinate program. It runs the start of a
// calculation program and shows the dialog frmStakecoords when the site has a computed
// centreline; without one it says so and ends.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::stakecoords {

class frmStakecoords;

class MDIStakecoords : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIStakecoords(QWidget* parent = nullptr);
    ~MDIStakecoords() override;
    frmStakecoords* dialog() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmStakecoords> dialog_;
};

}  // namespace zv::stakecoords
