#pragma once
// "JACIC_Format変換": the step panel of the JACIC exchange program: the river structure
// data, the conversion in either direction, the summary tables, the list of every file
// the program makes, and the end. Each step marks its panel green and first closes the
// windows of the other steps; the structure entry window asks before it goes and may
// stay.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::bedexchange {

class frmBedexchange_Henkan;
class frmJ_KekkaLis;
class frmJ_Seirihyo;
class frmJ_Kouzoubutu;
class frmJ_KouzoubutuData;

class frmK_JACIC : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_JACIC(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmK_JACIC() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    QPushButton* cmdKouzoubutuData;
    QPushButton* cmdHenkan;
    QPushButton* cmdSeirihyou;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void MarkStep(ui::Panel* panel);
    void cmdKouzoubutuData_Click();
    void cmdHenkan_Click();
    void cmdSeirihyou_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // The windows of the steps while they are open.
    frmJ_Kouzoubutu* structureSteps() const;
    frmJ_KouzoubutuData* structureEntry() const;
    frmBedexchange_Henkan* conversion() const;
    frmJ_KekkaLis* resultList() const;
    frmJ_Seirihyo* summaryTables() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeStepWindows();
    void showFixed(ui::Form* form);

    ui::MdiFrame* frame_;
    QPointer<frmJ_Kouzoubutu> structure_;
    QPointer<frmJ_KouzoubutuData> entry_;   // kept past its step panel when it stays open
    QPointer<frmBedexchange_Henkan> henkan_;
    QPointer<frmJ_Seirihyo> seirihyo_;
    QPointer<frmJ_KekkaLis> list_;
    bool ending_ = false;
};

}  // namespace zv::bedexchange
