#pragma once
// "横断データ作成": the observation-data menu of the route cross-section program. The
// field-book path: choose the instrument model, import its raw data, show it, convert it
// into "RoadsectionData.dat" and show that; the hand path: start the hand-typed file
// "RoadsectionData_T.dat" anew, add to it, or show it. Each button marks its panel cyan
// and first closes the windows an earlier button opened.
#include "route/forms/ObservationDataMenu.h"

namespace zv::roadsection {

class frmRoadsectionData : public route::forms::SectionObservationMenu {
    Q_OBJECT
public:
    explicit frmRoadsectionData(ui::MdiFrame* frame, QWidget* parent = nullptr);

    static constexpr const char* Caption = "横断データ作成";
};

}  // namespace zv::roadsection
