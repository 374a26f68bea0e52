#pragma once
// "既設基準点 点検観測の計算": the settings of the check calculation (mean height and
// mean geoid height of the work area, tolerances of distance, horizontal angle and
// height difference), the run, and the result list beside it.
#include "bas_KitiTrv_Keisan.h"
#include "ui/Form.h"

#include <QPointer>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::pointaudit {

class frmKitiTrv_Keisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmKitiTrv_Keisan(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmKitiTrv_Keisan() override;

    ui::Panel* SSPanel1;
    QLabel* Label9;
    QLineEdit* txtSagyou;
    QLabel* Label1;
    QLineEdit* txtArea;
    QLabel* lblGeoid;
    QLabel* lblHmUnit;
    QLineEdit* txtHm;
    QLabel* lblHm;
    QLabel* lblGeoidUnit;
    QLineEdit* txtGeoid;
    QGroupBox* Frame3;
    QRadioButton* Option1;
    QLineEdit* txtS1;
    QLabel* Label3;
    QRadioButton* Option2;
    QLineEdit* txtS2;
    QLabel* Label2;
    QLabel* lblH;
    QLabel* lblHUnit;
    QLineEdit* txtA;
    QCheckBox* Check3;
    QLineEdit* txtV;
    QLabel* Label4;
    QPushButton* cmdKeisan;
    QPushButton* cmdCAN;

    void Option1_Click();
    void Option2_Click();
    void Check3_Click();
    void cmdKeisan_Click();
    void cmdCAN_Click();

    // The settings the boxes hold now, or nothing (after a box naming the tolerance)
    // when a tolerance does not fit a 16-bit integer.
    std::optional<bas_KitiTrv_Keisan::Settings> settings();

    // The result list while it is open.
    site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> gosa_;
};

}  // namespace zv::pointaudit
