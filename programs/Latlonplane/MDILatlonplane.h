#pragma once
// "BL←→XY 変換": the frame of the conversion between latitude/longitude and plane
// rectangular coordinates. "計算の種類": "計算書無し" shows the single-point window
// frmLatlonplane_Keisan2, "計算書有り" the step panel frmLatlonplane_Keisan over
// Latlonplane.dat (entry window frmLatlonplane_Data) and the report Latlonplane.txt.
//
// The conversion system of the program starts as the site's; a batch run sets it to
// its data file's system and the single-point window to the system chosen there. The
// site's own system (gs().AreaNo) is never changed, so the entry window writes its blocks
// for the site's system whatever was converted before.
#include "forms/CalcModeProgram.h"

#include <cstdint>

namespace zv::latlonplane {

class MDILatlonplane : public forms::CalcModeFrame {
    Q_OBJECT
public:
    explicit MDILatlonplane(QWidget* parent = nullptr);
    forms::ReportStepPanel* frmLatlonplane_Keisan() const { return stepPanel(); }
    std::int16_t conversionSystem() const { return system_; }

protected:
    forms::ReportStepPanel* makeStepPanel() override;
    ui::Form* makeSinglePointWindow() override;
    void siteRead() override;

private:
    // The batch run behind "BL ←→ ＸＹ 変換計算": true when it ran to the end.
    bool runConversion();
    std::int16_t system_ = 0;
};

}  // namespace zv::latlonplane
