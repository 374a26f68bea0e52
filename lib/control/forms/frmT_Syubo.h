#pragma once
// "観測手簿作成": the run window of the field-book conversion. The user chooses a new or
// an added run and the first handbook page; the run converts the raw field-book file
// of the chosen model into the observation data file and the handbook of the current
// conversion mode (site::gs().SyuboMode) and lists the results of every station.
#include "control/observations/bas_T_Syubo.h"
#include "ui/Form.h"

#include <functional>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::control::forms {

class frmT_Syubo : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Syubo(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtKisyu;
    QLineEdit* txtFileName;
    QRadioButton* Option1;   // new run
    QRadioButton* Option2;   // added run
    QLineEdit* txtPage;
    QPushButton* cmdKaisi;
    QPushButton* cmdEnd;
    QListWidget* List1;

    void Option1_Click();
    void Option2_Click();
    void cmdKaisi_Click();
    void cmdEnd_Click();

    // Which reader converts a model's raw records (the readers of the field-book formats
    // by default).
    std::function<control::bas_T_Syubo::RecordLoop(const std::string&)> readerFor = control::bas_T_Syubo::recordLoopFor;

protected:
    void Form_Load() override;

private:
    void setList(const std::vector<std::string>& lines);
    void unsetOptions();
};

}  // namespace zv::control::forms
