#pragma once
// "不等流計算": the main menu of the non-uniform flow program: the data menu, the
// calculation conditions, the portrait book in the viewer, the transfer into the
// distance-marker table, the mean bed report in the viewer, and the end. Each button marks
// its panel green and first closes the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::varflowcalc {

class frmVarflowcalcData;
class frmVarflowcalcKeisan;
class frmVarflowcalc_toKyorihyo;

class frmVarflowcalc : public ui::Form {
    Q_OBJECT
public:
    explicit frmVarflowcalc(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmVarflowcalc() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    ui::Panel* SSPanel6;
    QPushButton* cmdData;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdKyorihyou;
    QPushButton* cmdHeikinKasyou;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdKyorihyou_Click();
    void cmdHeikinKasyou_Click();
    void cmdEnd_Click();
    void SelectStep(ui::Panel* panel);

    // The windows of the steps while they are open.
    frmVarflowcalcData* dataMenu() const;
    frmVarflowcalcKeisan* conditionsWindow() const;
    frmVarflowcalc_toKyorihyo* transferWindow() const;
    site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // Sets a report read-only and opens it in the viewer; without it, the box naming
    // `missing` as its first line.
    void openBook(const char* file, const char* missing);
    void closeStepWindows();

    ui::MdiFrame* frame_;
    QPointer<frmVarflowcalcData> data_;
    QPointer<frmVarflowcalcKeisan> keisan_;
    QPointer<frmVarflowcalc_toKyorihyo> transfer_;
    QPointer<site::forms::frmKaniGosa> list_;
    bool ending_ = false;
};

}  // namespace zv::varflowcalc
