#pragma once
// "中心線等測設計算": radial setting-out data from the point file. Four picks in the
// point list give a range of base points and a range of setting-out points; with a radius
// each calculation appends a run to "AxialineSetti.txt".
#include "AppendedReport.h"
#include "AxialineSetti.h"
#include "control/adjust/GeoidModel.h"
#include "ReportFrame.h"
#include "ui/Form.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::zorvatrine::plane {

class frmAxialineSetti : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmAxialineSetti(QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtArea;
    QLabel* lblTrvmax;
    QLineEdit* txtH;
    QLineEdit* txtKiBp;
    QLineEdit* txtKiEp;
    QLineEdit* txtSiBp;
    QLineEdit* txtSiEp;
    QLineEdit* txtR;
    QPushButton* cmdHosyaKeisan;
    QPushButton* cmdHosyaCan;
    QListWidget* List1;
    QPushButton* cmdList;
    QLineEdit* txtMax;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;
    QProgressBar* ProgressBar1;

    int16_t PickStep = 1;
    // The report's page; its fill is kept as the page-state file holds it.
    ReportState report;
    ReportFrame frame{report, 4, AxialineSetti::ReportName, "中心線等測設計算"};
    // The size of the geoid model grid read for each calculation.
    int geoidRows = zv::control::geoid::ModelRows;
    int geoidColumns = zv::control::geoid::ModelColumns;

    void cmdList_Click();
    void List1_Click(int row);
    void PickPoint(int32_t number);
    void ClearRanges();
    void cmdHosyaKeisan_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void calculate();
};

}  // namespace zv::zorvatrine::plane
