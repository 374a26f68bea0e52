#pragma once
// The windows of the circle constructions: "円と直線の交点" (kind 8), "円と直線の接線"
// (kind 9, the tangents from a point), "円と円の交点" (kind 10) and "３点より円の中心と
// 半径" (kind 12). The first three give two points, each registered unless its number
// is left blank; the last gives the centre (the radius is shown, not registered). With
// Check1 "Data1 固定" the circle (kind 10: the first circle) stays after a
// registration, so one circle serves a series of lines, points or second circles.
#include "CalcForm.h"

class QGroupBox;
class QLabel;

namespace zv::prepcalc {

class frmZ_En_Tyoku : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_En_Tyoku(PrepcalcState& state);

    QGroupBox* Frame2Ten;      // the line through two points
    QGroupBox* FrameHoukou;    // the line through a point with a direction
    QLabel* Label21;           // the angle hint, shown with FrameHoukou

    void Option1_Click();
    void Option2_Click();
    void txtT_Enter();
    void ClearAll();
    void ClearData2();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 7; }

protected:
    void Form_Load() override;
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;

private:
    void showMode();
};

class frmZ_En_Sessen : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_En_Sessen(PrepcalcState& state);

    void ClearAll();
    void ClearResults();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 6; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_En_En : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_En_En(PrepcalcState& state);

    void txtR2_Enter();
    void ClearAll();
    void ClearData2();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 7; }

protected:
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_3Ten_En : public CalcForm {
    Q_OBJECT
public:
    explicit frmZ_3Ten_En(PrepcalcState& state);

    QLabel* lblComent;   // "* Ｒ は登録されません。", shown with a centre

    void ClearAll();
    CalcReport::PageHead ReportHead() const override;
    int EntriesPerPage() const override { return 7; }

protected:
    void Form_Load() override;
    void ClearAfterRegistration() override;
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

}  // namespace zv::prepcalc
