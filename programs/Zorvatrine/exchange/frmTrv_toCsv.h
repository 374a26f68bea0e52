#pragma once
// "座標データ ←→ CSV形式（カンマ区切り） 変換": a range of the point file to a CSV file,
// and a CSV file into the point file at consecutive numbers.
#include "ui/Form.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::exchange {

class frmTrv_toCsv : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTrv_toCsv(QWidget* parent = nullptr);

    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    QLineEdit *txtFile1, *txtFile2;
    QListWidget *List1, *List2, *List3, *List4, *List5, *List7;
    QLabel *lblYazirusi, *Label16, *Label17;
    QLineEdit *Text1, *Text2;
    QPushButton *cmdHyouzi, *cmdKaisi, *cmdEND;
    QProgressBar* ProgressBar1;

    void Option4_Click();
    void Option5_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void cmdHyouzi_Click();
    void cmdKaisi_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ShowPointFileInfo();
    void CountRegisteredPoints();
    void CountCsvLines();
    void ClearWindow();
    void uncheck(QRadioButton* option);

    int Direction = 0;   // 1 export, 2 import
    std::string SourcePath, TargetPath;
    int32_t RangeStart = 0, RangeEnd = 0, PointCount = 0;
};

}  // namespace zv::zorvatrine::exchange
