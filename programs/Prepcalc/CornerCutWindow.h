#pragma once
// "隅切計算" (kind 16): at the corner where two boundary lines meet, the two points on
// the legs that cut the corner off with a chord of the typed length L, equally inclined
// to both legs. With Check1 "Data1 固定" the corner stays and every new length gives a
// new pair of points on it.
#include "CalcForm.h"

namespace zv::prepcalc {

class frmZ_Sumikiri : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_Sumikiri(PrepcalcState& state);

    void txtL_Enter();
    void ClearAll();
    void ClearResults();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 6; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;

private:
    // The five result labels: black until a calculation, red after it.
    void colourResults(uint32_t bgr);
};

}  // namespace zv::prepcalc
