#pragma once
// "河川堆砂量計算": the calculation window. It takes the water-system name, the current
// survey's year and month and whether the previous survey is compared, replaces the
// site's results book by a fresh copy of the template, writes Sedimentvol.csv and tells
// how the book is assembled; two buttons open the table and the book in the spreadsheet
// program.
#include "ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::sedimentvol {

// The template in the program folder and its copy in the site folder.
inline constexpr const char* kTemplateBook = "Sedimentvol.xls";
inline constexpr const char* kResultsBook = "堆砂量計算成果表.xls";

class frmSedimentvolKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmSedimentvolKeisan(ui::MdiFrame* frame, QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtSuikei;
    QLineEdit* txtSisen;
    QLineEdit* txtDate2;
    QLabel* lblNengetu;
    QCheckBox* Check1;
    QPushButton* cmdStart;
    QPushButton* cmdCSV;
    QPushButton* cmdXLS;
    QPushButton* cmdEnd;

    void cmdStart_Click();
    void cmdCSV_Click();
    void cmdXLS_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::sedimentvol
