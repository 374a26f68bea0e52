#pragma once
// "オープン座標計算" (kind 1): new points set out from a station. The backsight is a
// point ("点指定") or a direction angle ("方向角指定"); the included angle is measured
// clockwise from it, the distance is horizontal. After a registration the station and
// its backsight stay and the next leg is typed into empty fields.
#include "CalcForm.h"

class QGroupBox;

namespace zv::prepcalc {

class frmZ_Open : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_Open(PrepcalcState& state);

    QGroupBox* FrameData1;   // backsight point and station
    QGroupBox* FrameData2;   // backsight direction and station

    void Option1_Click();
    void Option2_Click();
    void CheckAndCalculate();
    void ClearAll();
    void ClearLeg();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 9; }

protected:
    void Form_Load() override;
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;

private:
    void showMode();
};

}  // namespace zv::prepcalc
