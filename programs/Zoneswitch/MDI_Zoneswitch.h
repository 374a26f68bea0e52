#pragma once
// "座標系座標変換": the frame of the conversion between plane rectangular systems.
// "計算の種類": "計算書無し" shows the single-point window frmZoneswitch_Keisan2,
// "計算書有り" the step panel frmZoneswitch_Keisan over Zoneswitch.dat (entry window
// frmZoneswitch_Data), the report Zoneswitch.txt and the result display
// frmZoneswitch_Kekka ("座標値コンバート"). The site's system is never changed.
#include "forms/CalcModeProgram.h"

namespace zv::zoneswitch {

class MDI_Zoneswitch : public forms::CalcModeFrame {
    Q_OBJECT
public:
    explicit MDI_Zoneswitch(QWidget* parent = nullptr);
    forms::ReportStepPanel* frmZoneswitch_Keisan() const { return stepPanel(); }
    // The result display, when open.
    ui::Form* resultDisplay() const;

protected:
    forms::ReportStepPanel* makeStepPanel() override;
    ui::Form* makeSinglePointWindow() override;

private:
    bool runConversion();
};

}  // namespace zv::zoneswitch
