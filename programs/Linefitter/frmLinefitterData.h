#pragma once
// "回帰直線の計算": the regression data editor. The user fills the point lists of the
// site's point file, picks the points the line is to be fitted through (at most 200,
// a point may be picked more than once) and writes their numbers to
// "LinefitterData.dat". Shown modally by the step panel.
#include "control/files/LinefitterFiles.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::linefitter {

class frmLinefitterData : public ui::Form {
    Q_OBJECT
public:
    explicit frmLinefitterData(QWidget* parent = nullptr);

    QGroupBox* fraKeta;
    QRadioButton* Option3;   // "３桁"
    QRadioButton* Option6;   // "６桁"
    QPushButton* cmdList;    // "ファイルリスト"
    QLineEdit* txtMax;
    QLabel* lblTorokuZyun;
    QLabel* lblNamaeZyun;
    QListWidget* List1;      // number order
    QListWidget* List2;      // name order
    QPushButton* cmdSort;    // "ソート"
    QGroupBox* fraSort;
    QRadioButton* Option8;   // "登録順"
    QRadioButton* Option9;   // "点名順"
    QListWidget* List3;      // the chosen points
    QPushButton* cmdCan;     // "CAN"
    QPushButton* cmdDataList;// "リスト"
    QPushButton* cmdWrite;   // "書き込み"
    QPushButton* cmdEnd;     // "ＣＡＮ"
    QProgressBar* ProgressBar1;

    void Option3_Click();
    void Option6_Click();
    void cmdList_Click();
    void cmdSort_Click();
    void Option8_Click();
    void Option9_Click();
    void List1_Click();
    void List2_Click();
    void cmdCAN_Click();
    void cmdDataList_Click();
    void cmdWrite_Click();
    void cmdEND_Click();

    // Picks point `number` of the point file.
    void AddPoint(int32_t number);
    const std::vector<control::LinefitterPoint>& chosen() const { return chosen_; }

protected:
    void Form_Load() override;

private:
    void ClearChosen();
    void setDecimals(int decimals);
    void showNumberOrder(bool numberOrder);
    static std::string chosenLine(const control::LinefitterPoint& p);
    std::vector<control::LinefitterPoint> chosen_;
};

}  // namespace zv::linefitter
