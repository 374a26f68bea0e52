#pragma once
// The windows of the line intersections: "２点２方向角の交点" (kind 3), "３点１方向角の交点"
// (kind 4), "３点直交の交点" (kind 5) and "４点交点" (kind 7). Each computes one point,
// registers it and appends an entry to its report. With Check1 "Data1 固定" the Data1
// inputs stay after a registration, so a series of intersections with one fixed line
// (or one fixed point and direction) needs no new picks of it.
#include "CalcForm.h"

namespace zv::prepcalc {

// What the four windows share: the Data1 and Data2 fields that ClearAll and ClearData2
// empty, and the emptying after a registration by Check1.
class LineIntersectionWindow : public CalcForm {
    Q_OBJECT
public:
    LineIntersectionWindow(PrepcalcState& state, const char* name, int kind, int height,
                           std::vector<const char*> data1, std::vector<const char*> data2);

    void ClearAll();
    void ClearData2();
    CalcReport::PageHead ReportHead() const override { return {title_}; }
    int EntriesPerPage() const override { return entriesPerPage_; }

protected:
    void ClearAfterRegistration() override;
    // The result line "[交点]" with the registered point.
    static std::string ResultLine(const std::vector<site::TrvRecord>& written);

    std::string title_;
    int entriesPerPage_ = 9;

private:
    std::vector<const char*> data1_, data2_;
};

class frmZ_2Ten_2Hou : public LineIntersectionWindow {
    Q_OBJECT
public:
    explicit frmZ_2Ten_2Hou(PrepcalcState& state);
    void CheckAndCalculate();

protected:
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_3Ten_1Hou : public LineIntersectionWindow {
    Q_OBJECT
public:
    explicit frmZ_3Ten_1Hou(PrepcalcState& state);
    void txtT_Enter();

protected:
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_3Ten_Tyoku : public LineIntersectionWindow {
    Q_OBJECT
public:
    explicit frmZ_3Ten_Tyoku(PrepcalcState& state);

protected:
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

class frmZ_4Ten : public LineIntersectionWindow {
    Q_OBJECT
public:
    explicit frmZ_4Ten(PrepcalcState& state);

protected:
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

}  // namespace zv::prepcalc
