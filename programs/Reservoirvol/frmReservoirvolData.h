#pragma once
// "貯水容量データ作成": the water levels of the reservoir from a start level down to an
// end level at a pitch; the level search proposes the two from the highest point and the
// lowest bed of all sections.
#include "hydraulics/forms/LevelRangeWindow.h"

namespace zv::ui {
class MdiFrame;
}

namespace zv::reservoirvol {

class frmReservoirvolData : public hydraulics::forms::LevelRangeWindow {
    Q_OBJECT
public:
    explicit frmReservoirvolData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    void cmdSuiiSansyo_Click() override;
};

}  // namespace zv::reservoirvol
