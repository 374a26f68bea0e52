#pragma once
// The organisation and the program administrator printed in report headers, kept in
// S_Kanrisya.sav.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::site::forms {

class frmS_Kanrisya : public ui::Form {
    Q_OBJECT
public:
    explicit frmS_Kanrisya(QWidget* parent = nullptr);

    QLineEdit* txtKaisya;
    QLineEdit* txtKanrisya;
    QPushButton* cmdKiteiti;
    QPushButton* cmdTouroku;

    void cmdKiteiti_Click();
    void cmdTouroku_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::site::forms
