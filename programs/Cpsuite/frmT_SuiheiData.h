#pragma once
// "水平位置の点検データ作成": the routes of the horizontal position check, written to
// "T_SuiheiData.dat". The grade is preset from the adjustment-kind file the height check
// wrote; the horizontal-check menu opens the window after it has removed the former routes.
#include "RouteEntryWindow.h"

namespace zv::cpsuite {

class frmT_SuiheiData : public RouteEntryWindow {
    Q_OBJECT
public:
    explicit frmT_SuiheiData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

protected:
    void loadGrades() override;
    void reportMissingGrade() override;
};

}  // namespace zv::cpsuite
