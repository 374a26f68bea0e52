#pragma once
// "成果表作成": the results-table dialog of the results list. The table is written anew
// from the results file, its pages numbered from the page box, and shown in the viewer.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::roadsection {

class frmRoadsectionSeika : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadsectionSeika(QWidget* parent = nullptr);

    QLineEdit* txtPage;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::roadsection
