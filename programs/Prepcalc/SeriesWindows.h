#pragma once
// The windows of the point series: "直線のピッチ指定" and "直線の等分割" (kinds 17 and 18,
// one window whose texts follow the kind), "円のピッチ指定（弦長）", "円のピッチ指定（弧長）"
// and "円の等分割" (kinds 19 to 21 on an arc, one window) and "２円に共通する接線"
// (kind 11, the tangent points of the common tangents of two circles). The computed points are listed in List1 and
// registered as one series from the number and name under "登録開始No　点名".
//
// "登録" registers only the series of the last calculation, and only while it stands:
// a calculation that found no point or too many, a new pick and the emptying after a
// registration all withdraw it, so that nothing stale or half made is ever registered
// or reported.
#include "bas_Z_PrepcalcKeisan_Pitch.h"
#include "CalcForm.h"

class QGroupBox;
class QLabel;

namespace zv::prepcalc {

class SeriesForm : public CalcForm {
    Q_OBJECT
public:
    SeriesForm(PrepcalcState& state, const char* name, const char* caption, int height);

    void cmdToroku_Click() override;
    void clearList(std::string_view name) override;
    // The series now standing for registration (empty when none).
    const bas_Z_PrepcalcKeisan_Pitch::Series& series() const { return series_; }

    CalcReport::PageHead ReportHead() const override { return {}; }
    int EntriesPerPage() const override { return 0; }

protected:
    void CalculateSeries();
    virtual void ClearAll() = 0;
    // Appends the calculation to the kind's report; `written` are the points stored.
    virtual void PrintReport(const std::vector<site::TrvRecord>& written) = 0;
    void ClearAfterRegistration() override { ClearAll(); }
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>&) override { return {}; }

    bas_Z_PrepcalcKeisan_Pitch::Series series_;
};

class frmZ_Tyoku_Pitch : public SeriesForm {
    Q_OBJECT
public:
    explicit frmZ_Tyoku_Pitch(PrepcalcState& state);

    QLabel* LblPitch;

    void txtPitch_Enter();
    void ClearAll() override;
    void ClearResultList();

protected:
    void Form_Load() override;
    void PrintReport(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;

private:
    int kind() const;
    double pitch_ = 0;   // the pitch of the series standing (kind 17: as typed)
};

class frmZ_En_Pitch : public SeriesForm {
    Q_OBJECT
public:
    explicit frmZ_En_Pitch(PrepcalcState& state);

    QLabel* LblPitch;

    void txtPitch_Enter();
    void ClearAll() override;
    void ClearResultList();

protected:
    void Form_Load() override;
    void PrintReport(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;

private:
    int kind() const;
    double pitch_ = 0;    // the pitch and radius of the series standing, as typed
    double radius_ = 0;
};

class frmZ_2En_Sessen : public SeriesForm {
    Q_OBJECT
public:
    explicit frmZ_2En_Sessen(PrepcalcState& state);

    void txtR2_Enter();
    void ClearAll() override;
    void ClearResultList();

protected:
    void PrintReport(const std::vector<site::TrvRecord>& written) override;
    void DrawSketch() override;
};

}  // namespace zv::prepcalc
