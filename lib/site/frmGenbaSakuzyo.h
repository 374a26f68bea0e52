#pragma once
// Deletes the site picked in the site manager with all its files.
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::site {

class frmGenbaKanri;

class frmGenbaSakuzyo : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenbaSakuzyo(frmGenbaKanri* manager, QWidget* parent = nullptr);

    QLabel* lblGenba;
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
