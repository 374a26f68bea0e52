#pragma once
// "ヘルマート座標変換": the working window of the Simxform program. Up to 20 reference pairs
// are typed into the grid or picked from a SIMA file (source points) and the point file
// (target points) through the pick list frmZahyoList; "変換係数の計算" fits the
// coefficients, shows them with the residuals and writes the report and the coefficient
// file; single points typed below are transformed and registered into the point file;
// the batch window frmIkkatuHenkan transforms a SIMA file.
#include "SimxformFit.h"
#include "SimxformReport.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
class MdiFrame;
}  // namespace zv::ui

namespace zv::simxform {

class frmIkkatuHenkan;
class frmZahyoList;

class frmSimxformHenkan : public ui::Form {
    Q_OBJECT
public:
    explicit frmSimxformHenkan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmSimxformHenkan() override;

    QLineEdit* txtSagyou;
    QPushButton* cmdSimaSansyo;
    QPushButton* cmdTrvLis;
    QPushButton* cmdAllClear;
    QPushButton* cmdOneClear;
    ui::Grid* SS1;
    QCheckBox* SSCheck1;
    QPushButton* cmdKeisuKeisan;
    QLineEdit* txtAngle;
    QLineEdit* txtSinsyuku;
    QLineEdit* txtddgx;
    QLineEdit* txtddgy;
    QLineEdit* txtdgx;
    QLineEdit* txtdgy;
    QLineEdit* txtMx;
    QLineEdit* txtMy;
    QLineEdit* txtName;
    QLineEdit* txt_xn;
    QLineEdit* txt_yn;
    QLabel* lbl_hn;
    QLineEdit* txt_hn;
    QLineEdit* txtXN;
    QLineEdit* txtYN;
    QLineEdit* txtHN;
    QCheckBox* Check2;
    QLineEdit* txtPNo;
    QLineEdit* txtPName;
    QPushButton* cmdToroku;
    QLabel* lblComent;
    QPushButton* cmd_Ikkatu;
    QPushButton* cmdTextOut;
    QPushButton* cmdEND;

    void cmdSimaSansyo_Click();
    void cmdTrvLis_Click();
    void cmdAllClear_Click();
    void cmdOneClear_Click();
    void cmdKeisuKeisan_Click();
    void Check2_Click();
    void txtName_GotFocus();
    void txtPName_GotFocus();
    void txt_yn_LostFocus();
    void txt_hn_LostFocus();
    void cmdToroku_Click();
    void cmd_Ikkatu_Click();
    void cmdTextOut_Click();
    void cmdEND_Click();

    // The coefficients the window holds (all 0 before the first fit).
    const Coefficients& coefficients() const { return k_; }
    const std::string& NextPointName() const { return nextPointName_; }
    // The pick list and the batch window, while open.
    frmZahyoList* pickList() const { return list_.data(); }
    frmIkkatuHenkan* batchWindow() const { return batch_.data(); }

    // The program ends (the frame's end).
    std::function<void()> endProgram;

protected:
    void Form_Load() override;

private:
    void ClearGrid();
    void ClearResults();
    void ClearEntry();
    void ShowTransformed();
    void openPickList(int sourceKind, int column);
    bool RegisterPoint(int32_t number, const std::string& name, double X, double Y, double H);
    // The number the entry proposes: the one after the point file's last number as it is now.
    int32_t nextFreeNumber();

    ui::MdiFrame* frame_;
    Coefficients k_;
    ReportPosition position_;
    bool pointHeadingPrinted_ = false;
    std::string nextPointName_;
    std::string simaFileName_;
    QPointer<frmZahyoList> list_;
    QPointer<frmIkkatuHenkan> batch_;
};

}  // namespace zv::simxform
