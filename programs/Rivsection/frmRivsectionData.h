#pragma once
// "河川横断データ作成": the observation-data menu of the river cross-section program.
// The field-book path: choose the instrument model, import its raw data, show it,
// convert it into "RivsectionData.dat" and show that; the hand path: start the
// hand-typed file "RivsectionData_T.dat" anew, add to it, or show it. Each button marks
// its panel cyan and first closes the windows an earlier button opened.
#include "route/forms/ObservationDataMenu.h"

namespace zv::rivsection {

class frmRivsectionData : public route::forms::SectionObservationMenu {
    Q_OBJECT
public:
    explicit frmRivsectionData(ui::MdiFrame* frame, QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川横断データ作成";
};

}  // namespace zv::rivsection
