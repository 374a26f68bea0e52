#pragma once
// "目次の作成": makes the table of contents of the kind its opener names (1 the empty
// form, 2 the observation handbook, 3 the observation record book) anew, or opens it in
// the viewer for editing and printing.
#include "ui/Form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zv::cpsuite {

class frmT_Mokuzi : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Mokuzi(int contentsKind, QWidget* parent = nullptr);

    const int ContentsKind;

    QGroupBox* Frame1;
    QRadioButton* Option1;  // new
    QRadioButton* Option2;  // edit, print
    QPushButton* cmdCAN;

    void Option1_Click();
    void Option2_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::cpsuite
