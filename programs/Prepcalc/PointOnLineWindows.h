#pragma once
// The windows that place a new point on the line through two points: "直線の線上点"
// (kind 13), at a signed distance from the base point towards the direction point, made
// for a series of points along one line; and "直線の中間点" (kind 14), the midpoint with
// half the distance of the two points (shown and reported, not registered).
#include "CalcForm.h"

namespace zv::prepcalc {

class frmZ_Tyoku_Zyou : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_Tyoku_Zyou(PrepcalcState& state);

    void ClearData2();
    void txtS_Enter();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 11; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_Tyoku_Tyukan : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_Tyoku_Tyukan(PrepcalcState& state);

    void ClearResultFields();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 11; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

}  // namespace zv::prepcalc
