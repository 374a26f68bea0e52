#pragma once
// The windows that show values and register nothing (they write no report either):
// "逆座標（Ｓ・Ｔ） 計算" (kind 2: distance and direction from a base point to a sight
// point, singly, radially from one base or leg after leg), "三角形の要素" (kind 23: the
// angles, sides and area of the triangle of three picks) and "座標面積計算" (kind 22:
// the area of the polygon picked corner by corner, computed by the point list).
#include "CalcForm.h"

class QListWidget;
class QPushButton;

namespace zv::prepcalc {

// What a window without registration and report leaves out of the pattern.
class ValueForm : public CalcForm {
    Q_OBJECT
public:
    ValueForm(PrepcalcState& state, const char* name, const char* caption, int height);
    CalcReport::PageHead ReportHead() const override { return {}; }
    int EntriesPerPage() const override { return 0; }

protected:
    void ClearAfterRegistration() override {}
    std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>&) override { return {}; }
};

class frmZ_ST_Keisan : public ValueForm {
    Q_OBJECT
public:
    explicit frmZ_ST_Keisan(PrepcalcState& state);

    QPushButton* cmdKitenHenko;   // "基点変更": the next pick is a new base point

    void Option1_Click();
    // "放射" and "連続".
    void Option2_Click();
    void cmdKitenHenko_Click();
    void ClearAll();

protected:
    void Form_Load() override;
    void DrawSketch() override;
};

class frmZ_Sankaku : public ValueForm {
    Q_OBJECT
public:
    explicit frmZ_Sankaku(PrepcalcState& state);
    void ClearAll();

protected:
    void Form_Load() override;
    void DrawSketch() override;
};

class frmZ_Area : public CalcWindow {
    Q_OBJECT
public:
    explicit frmZ_Area(PrepcalcState& state);

    QListWidget* List1;      // the latest corners after the start point
    QPushButton* Command1;   // "データクリア"

    void Command1_Click();
    void ClearAll();

protected:
    void Form_Load() override;
};

}  // namespace zv::prepcalc
