#pragma once
// The registration window of the adjustments: the shared registration window laid out as
// both adjustments have it, with the counts of the result (calculated, known and new
// points, registered so far) in one frame, the start number, whether the known points go
// in too, and OK / Cancel. The rigorous and the simple registration fill it from their own
// result files.
#include "site/forms/RegistrationWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace zv::control::forms {

class RegistrationForm : public site::forms::RegistrationWindow {
    Q_OBJECT
public:
    QLabel* Label3;   // known points
    QLabel* Label4;   // new points
    QCheckBox* Check1;
    QGroupBox* Frame1;

protected:
    RegistrationForm(const char* name, const std::string& caption, QWidget* parent);
    // "既知点：" and "新  点：" with their counts.
    void showKnownAndNew(int known, int fresh);
};

}  // namespace zv::control::forms
