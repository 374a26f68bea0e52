#pragma once
// "基準点網図 → DXF 変換": draws the control-point network of the current site as
// "TrvNet_toDXF.dxf" in the site folder (sheet frame and north arrow, grid, point marks
// and names, sight lines, work-details table, legend and titles) and opens it in the
// CAD program. The network is loaded once, when the window opens; the five work-details
// fields start from the site's files and may be edited before a run.
#include "control/forms/bas_TrvNet_toDXF.h"
#include "ui/Form.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zv::control::forms {

class frmTrvNet_toDXF : public ui::Form {
    Q_OBJECT
public:
    static constexpr const char* OutputFile = "TrvNet_toDXF.dxf";
    static constexpr const char* Title = "基準点網図 → DXFﾌｧｲﾙ 変換";

    explicit frmTrvNet_toDXF(QWidget* parent = nullptr);

    QGroupBox* Frame1;   // "作業の諸元"
    QLineEdit* txtKaisya;
    QLineEdit* txtKeikaku;
    QLineEdit* txtSyurui;
    QLineEdit* txtNendo;
    QLineEdit* txtTiku;
    QGroupBox* Frame2;   // "変換項目"
    QCheckBox* Check1;   // paper
    QCheckBox* Check2;   // grid
    QCheckBox* Check3;   // marks
    QCheckBox* Check4;   // point names
    QCheckBox* Check5;   // sight lines
    QPushButton* cmdWakuSyousai;
    QPushButton* cmdMeshSyousai;
    QPushButton* cmdPointSyousai;
    QPushButton* cmdSokutenSyousai;
    QPushButton* cmdKessenSyousai;
    QComboBox* Combo1;   // scale
    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileMei;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;
    QPushButton* cmdAutoCAD;
    QProgressBar* ProgressBar1;

    // Fills the five work-details fields from the site's files; a fault raises
    // RuntimeError with the fields filled so far.
    void TrvNetSyogen();

    void cmdStart_Click();
    void cmdEnd_Click();
    void cmdAutoCAD_Click();
    void Combo1_Click();
    void Check_Click(int item);   // 1 .. 5
    void cmdWakuSyousai_Click();
    void cmdMeshSyousai_Click();
    void cmdPointSyousai_Click();
    void cmdSokutenSyousai_Click();
    void cmdKessenSyousai_Click();

    // The network loaded when the window opened.
    const bas_TrvNet_toDXF::Network& network() const { return net_; }

protected:
    void Form_Load() override;

private:
    QCheckBox* check(int item) const;
    QPushButton* detailButton(int item) const;
    void placeDetail(ui::Form& detail, int below);

    bas_TrvNet_toDXF::Network net_;
};

}  // namespace zv::control::forms
