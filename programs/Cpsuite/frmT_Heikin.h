#pragma once
// "基準点測量 平均計算": the choice of the rigorous or the simple network adjustment, recorded
// with the grade in "T_Toukyu.sav", and the adjustment sub-menu of the chosen kind (create
// the data, correct and print them in the viewer, run the adjustment).
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmKaniKeisan.h"
#include "frmT_DataKekka.h"
#include "frmT_GenmituData.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_HeikinKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_HeikinKeisan(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_HeikinKeisan() override;

    ui::Panel* SSPanel[5];  // 1 to 4
    QPushButton* cmdData;
    QPushButton* cmdSyuusei;
    QPushButton* cmdkeisan;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdSyuusei_Click();
    void cmdkeisan_Click();
    void cmdEnd_Click();
    // Colours the pressed button's panel pink and closes the windows of the other buttons.
    void MarkButton(int panel);
    void closeWindows();

    frmT_GenmituData* rigorousDataForm() const { return data_; }
    frmT_DataKekka* simpleDataMenu() const { return simple_; }
    control::forms::frmKaniKeisan* simpleRunForm() const { return simpleRun_; }
    control::forms::frmGenmituKeisan* rigorousRunForm() const { return rigorousRun_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmT_GenmituData> data_;
    QPointer<frmT_DataKekka> simple_;
    QPointer<control::forms::frmKaniKeisan> simpleRun_;
    QPointer<control::forms::frmGenmituKeisan> rigorousRun_;
    QPointer<site::forms::frmKaniGosa> resultList_;
};

class frmT_Heikin : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Heikin(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Heikin() override;

    ui::Panel* SSPanel[5];  // 1, 2 and 4
    QPushButton* cmdGenmitu;
    QPushButton* cmdKani;
    QPushButton* cmdEnd;

    void cmdGenmitu_Click();
    void cmdKani_Click();
    void cmdEnd_Click();
    // Colours the chosen kind's panel and closes every window of the adjustments.
    void MarkButton(int panel);

    frmT_HeikinKeisan* subMenu() const { return menu_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void choose(int kind, int panel);
    void closeWindows();

    ui::MdiFrame* frame_;
    QPointer<frmT_HeikinKeisan> menu_;
};

}  // namespace zv::cpsuite
