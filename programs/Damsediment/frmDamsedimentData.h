#pragma once
// "砂防ダム貯砂量データ作成": the water levels at the dam (the most downstream section)
// from a start level down to an end level at a pitch.
#include "hydraulics/forms/LevelRangeWindow.h"

namespace zv::ui {
class MdiFrame;
}

namespace zv::damsediment {

class frmDamsedimentData : public hydraulics::forms::LevelRangeWindow {
    Q_OBJECT
public:
    explicit frmDamsedimentData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
};

}  // namespace zv::damsediment
