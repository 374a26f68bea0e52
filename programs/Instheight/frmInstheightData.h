#pragma once
// "器高式レベル計算  観測データ作成": levelling observations of one or more routes typed run by
// run (forward run, then return run) and appended to InstheightData.dat with "書き込み".
// Enter moves through the boxes; Enter in the remark box stores the row and offers the
// next. A row picked in the list is entered again. Closing asks, and Yes writes the end
// lines (with an empty return run when only the forward run was written); a file that
// holds nothing else is removed.
#include "InstheightDataFile.h"
#include "ui/Form.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::instheight {

class frmInstheightData : public ui::Form {
    Q_OBJECT
public:
    explicit frmInstheightData(QWidget* parent = nullptr);
    ~frmInstheightData() override;

    QLineEdit* txtSagyou;
    QLineEdit* txtRosenMei;
    QLineEdit* txtFileName;
    QLineEdit* txtRoban;
    QRadioButton* Option3;  // "結合路線"
    QRadioButton* Option4;  // "開放路線"
    QLineEdit* txtBpTen;
    QLineEdit* txtBpH;
    QLabel* lblEP;
    QLineEdit* txtEpTen;
    QLineEdit* txtEpH;
    QGroupBox* fraKukan;
    QRadioButton* Option1;  // "往  路"
    QRadioButton* Option2;  // "復  路 "
    QListWidget* List1;
    QLineEdit* txtNo;
    QLineEdit* txtSTA;
    QLineEdit* txtBs;
    QLineEdit* txtFs;
    QLineEdit* txtBikou;
    QPushButton* cmdDataClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    int RouteCounter = 1;
    int RowCounter = 1;
    int DataLineNo = 0;
    bool HeaderWritten = false;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void List1_Click(int index);
    void cmdWrite_Click();
    void cmdDataClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // False when an entry of the row is refused (the focus is on it).
    bool StoreRow();
    void LoadRow(int r);
    void RefreshRowList();
    void ClearRows();
    void toFirstRow();
    void appendLines(const std::vector<std::string>& lines);

    bool editing_ = false;
    std::vector<LevelRow> rows_;  // rows 1..kMaxRows at [1..]
};

}  // namespace zv::instheight
