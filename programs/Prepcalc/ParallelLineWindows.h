#pragma once
// The windows of lines parallel to survey lines at a signed width (positive: right of
// the line seen from its first point): "３点に平行の交点" (kind 6), the corner of the
// parallels to two lines of a chain of points, and "直線の平行線" (kind 15), the points
// of the parallel to a line opposite its two points.
#include "CalcForm.h"

class QPushButton;

namespace zv::prepcalc {

class frmZ_3Ten_Hei : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_3Ten_Hei(PrepcalcState& state);

    QPushButton* cmdDataClear;   // "クリア"

    void ClearAll();
    void ClearResultFields();
    void txtW2_Enter();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 7; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_Tyoku_Hei : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_Tyoku_Hei(PrepcalcState& state);

    void ClearAll();
    void ClearResultFields();
    void txtW_Enter();
    // The result labels in the colour of the side of the parallel: black for no width,
    // blue for the left (negative), red for the right (positive).
    void SetResultColor();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 9; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

}  // namespace zv::prepcalc
