#pragma once
// "４点交点計算": the intersection of the line through two picked points with the line
// through two more, registered into the point file with code 12 under a proposed or
// typed number and name; each registration appends an entry to "Kouten_4.txt".
#include "calc/PlanePoint.h"
#include "HeldPoint.h"
#include "Kouten4.h"
#include "ReportFrame.h"
#include "ui/Form.h"

#include <cstdint>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::plot {
class PointListPanel;
}

namespace zv::zorvatrine::plane {

class frm4Ten_Kouten : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frm4Ten_Kouten(QWidget* parent = nullptr);
    ~frm4Ten_Kouten() override;

    zv::plot::PointListPanel* points;
    QRadioButton* Option3;   // "３位" (the panel's decimals)
    QRadioButton* Option6;   // "６位"
    QGroupBox* fraInput;
    QLineEdit* txtNo[5]{};   // 1 to 4
    QLineEdit* txtName[5]{};
    QGroupBox* fraResult;
    QLineEdit* txtPX;
    QLineEdit* txtPY;
    QLineEdit* txtPNo;
    QLineEdit* txtPName;
    QPushButton* cmdToroku;  // "登録"
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    int16_t PickStep = 1;
    HeldPoint point[5];      // 1 to 4
    // The intersection of the last complete group of picks; nothing when the lines do
    // not meet (or no group is complete yet).
    std::optional<zv::calc::PlanePoint> intersection;
    Kouten4::EntryPoint lastRegistered;   // No 0: none since the window opened
    ReportState report;
    ReportFrame frame{report, 1, Kouten4::ReportName, "４点交点計算"};

    void PickPoint(int32_t number);
    void Calculate();
    void txtPNo_LostFocus();
    void txtPName_LostFocus();
    void cmdToroku_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdEnd_Click();
    void ClearFields();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

}  // namespace zv::zorvatrine::plane
