#pragma once
// "河川横断面ピッチ割": asks for the pitch (1 to 100 m) and writes the pitch-divided
// section results "RivsectionKekkaPitch.sav" from "RivsectionKekka.sav"; it closes after
// a run and says how it went.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::rivsection {

class frmRivsectionPitch : public ui::Form {
    Q_OBJECT
public:
    explicit frmRivsectionPitch(QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川横断面ピッチ割";

    QLineEdit* txtPitch;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void txtPitch_LostFocus();
    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    // The typed pitch held to 1 .. 100; the text is corrected when it was out of range.
    double heldPitch();
};

}  // namespace zv::rivsection
