#pragma once
// "河川横断測量 観測データ作成" / "横断測量 観測データ作成": the last step before the raw
// field book of a cross-section survey becomes the observation file. It shows the work
// name, the field-book model and the file to be made ("RivsectionData.dat" for the
// river, "RoadsectionData.dat" for the route; SurveyKind chooses), takes the river or
// route name and runs the conversion, whose lines go to the result list.
#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::route::forms {

class frmRoadsectionDataMak : public ui::Form {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmRoadsectionDataMak(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                          QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QLineEdit* txtDensiKisyu;
    QLineEdit* txtFileName;
    QLabel* lblRosen;
    QTextEdit* txtRosenMei;
    QPushButton* cmdStart;
    QPushButton* cmdCAN;

    // Enter in the name box: the name fitted to 34 columns, then the start button.
    void txtRosenMei_Enter();
    void cmdStart_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::route::forms
