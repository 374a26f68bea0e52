#pragma once
// "中心線データ ←→ 線形SIMAデータ 変換": the computed centreline of the site written as an
// alignment SIMA file the user chooses. The reverse direction is offered but not available.
#include "ui/Form.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::exchange {

class frmAxialine_toSima : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmAxialine_toSima(QWidget* parent = nullptr);

    QLineEdit *txtSagyou, *txtFileMei, *txtRosenMei;
    QLabel *lblFileMei, *lblRosenMei;
    QGroupBox* fileFrame;
    QRadioButton *Option1, *Option2;
    QPushButton *cmdHenkan, *cmdKekka, *cmdCAN;

    void Option1_Click();
    void Option2_Click();
    void cmdHenkan_Click();
    void cmdKekka_Click();
    void cmdCAN_Click();

    const std::string& targetPath() const { return TargetPath; }

protected:
    void Form_Load() override;

private:
    std::string TargetPath;
};

}  // namespace zv::zorvatrine::exchange
