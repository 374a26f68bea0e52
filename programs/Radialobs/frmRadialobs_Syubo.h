#pragma once
// "観測手簿作成": the settings window of the field-book conversion. The user chooses a new
// or an added run, the book title and the first page; the run converts the raw file of
// the chosen instrument model (bas_Radialobs_Syubo) and lists each station it wrote.
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::radialobs {

struct RadialobsState;

class frmRadialobs_Syubo : public ui::Form {
    Q_OBJECT
public:
    explicit frmRadialobs_Syubo(RadialobsState& state, QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtKisyu;
    QLineEdit* txtFileName;
    QRadioButton* Option1;   // new
    QRadioButton* Option2;   // add
    QComboBox* Combo1;
    QLineEdit* txtPage;
    QListWidget* List1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label1;
    QPushButton* cmdKaisi;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void Combo1_Click();
    void cmdKaisi_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void setList(std::initializer_list<const char*> lines);
    void unsetOptions();

    RadialobsState& state_;
    // Title and pages of an added run, as the page file gave them.
    std::string addTitle_;
    int addPage1_ = 1, addPage2_ = 1;
};

}  // namespace zv::radialobs
