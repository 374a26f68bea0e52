#pragma once
// Copies the site picked in the site manager under a new name.
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::site {

class frmGenbaKanri;

class frmGenbaHukusya : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenbaHukusya(frmGenbaKanri* manager, QWidget* parent = nullptr);

    QLabel* lblGenba;
    QLineEdit* txtSinGenba;
    QPushButton* cmdYes;
    QPushButton* cmdNo;

    void cmdYes_Click();
    void cmdNo_Click();

protected:
    void Form_Load() override;

private:
    frmGenbaKanri* manager_;
};

}  // namespace zv::site
