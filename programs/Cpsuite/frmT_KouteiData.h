#pragma once
// "標高の点検データ作成": the routes of the height check, written to "T_KouteiData.dat".
// The height-check menu opens it after it has removed the former routes and their
// accuracy records.
#include "RouteEntryWindow.h"

namespace zv::cpsuite {

class frmT_KouteiData : public RouteEntryWindow {
    Q_OBJECT
public:
    explicit frmT_KouteiData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

protected:
    // Both boxes list their grades; the public grades show first.
    void loadGrades() override;
    void reportMissingGrade() override;
};

}  // namespace zv::cpsuite
