#pragma once
// The geoid model files (geoid height, reference-surface correction, both combined) and
// the model's version name, kept in GeoidPath.sav. Each file chosen by "参照" is written
// at once (a cancelled choice changes nothing); "了解" requires the first two models and
// the version name.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::site::forms {

class frmGeoidPath : public ui::Form {
    Q_OBJECT
public:
    explicit frmGeoidPath(QWidget* parent = nullptr);

    QLabel* lblGeoid_1;
    QLabel* lblGeoid_2;
    QLabel* lblGeoid_3;
    QPushButton* cmdGeoid_1;
    QPushButton* cmdGeoid_2;
    QPushButton* cmdGeoid_3;
    QLineEdit* txtGeoidVersion;
    QPushButton* cmdHyouzyun;
    QLabel* lblKekka;
    QPushButton* cmdEnd;

    // "参照" of model 1, 2 or 3.
    void cmdGeoid_Click(int model);
    void cmdHyouzyun_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void writeSettings();
};

}  // namespace zv::site::forms
