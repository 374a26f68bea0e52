#pragma once
// The form both adjustments register their points through: the counts of the result
// (calculated, known and new points, registered so far), the start number, whether the
// known points go in too, and OK / Cancel. The rigorous and the simple registration fill
// it from their own result files.
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::control::forms {

class RegistrationForm : public ui::Form {
    Q_OBJECT
public:
    QLabel* Label1;   // calculated points
    QLabel* Label2;   // registered so far
    QLabel* Label3;   // known points
    QLabel* Label4;   // new points
    QLineEdit* Text1; // start number
    QCheckBox* Check1;
    QGroupBox* Frame1;
    QPushButton* cmdOK;
    QPushButton* cmdCAN;

    virtual void cmdOK_Click() = 0;
    virtual void cmdCAN_Click() = 0;

protected:
    RegistrationForm(const char* name, const std::string& caption, QWidget* parent);
};

}  // namespace zv::control::forms
