#pragma once
// "既設基準点 点検観測": the step panel of the check of existing control points: the
// instrument model, the import of raw field-book data, the raw data, the check field
// book (which writes the observation file), the check calculation, the results list
// and the end. Each button marks its panel cyan and closes the windows of every step.
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::fieldbook::forms {
class frmHT_Tuusin;
}
namespace zv::control::forms {
class frmT_Syubo;
}

namespace zv::pointaudit {

class frmKitiTrv_Keisan;
class frmKitiTrv_KekkaLis;

class frmPointaudit : public ui::Form {
    Q_OBJECT
public:
    explicit frmPointaudit(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmPointaudit() override;

    QLabel* Label1;
    QComboBox* Combo1;
    ui::Panel* SSPanel[7];   // 1 to 6
    QPushButton* cmdFcDatain;
    QPushButton* cmdDataMi;
    QPushButton* cmdSyubo;
    QPushButton* cmd_Keisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdFcDatain_Click();
    void cmdDataMi_Click();
    void cmdSyubo_Click();
    void cmd_Keisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    void MarkStep(int panel);

    // The step windows while they are open (nullptr otherwise).
    fieldbook::forms::frmHT_Tuusin* importWindow() const;
    control::forms::frmT_Syubo* handbookWindow() const;
    frmKitiTrv_Keisan* settingsWindow() const;
    frmKitiTrv_KekkaLis* resultsList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<fieldbook::forms::frmHT_Tuusin> tuusin_;
    QPointer<control::forms::frmT_Syubo> syubo_;
    QPointer<frmKitiTrv_Keisan> keisan_;
    QPointer<frmKitiTrv_KekkaLis> kekka_;
    bool ending_ = false;
};

}  // namespace zv::pointaudit
