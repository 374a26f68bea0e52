#pragma once
// "座標データ ←→ SIMAデータ 変換": the site's point file and parcel file to a SIMA file,
// and a SIMA file into them (points at consecutive numbers from a chosen start, parcels
// appended with their boundary points matched by name).
#include "ui/Form.h"

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::exchange {

class frmTrv_toSima : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTrv_toSima(QWidget* parent = nullptr);

    QRadioButton *Option1, *Option2, *Option4, *Option5, *Option6;
    QLineEdit *txtFile1, *txtFile2;
    QListWidget *List1, *List2, *List3, *List4, *List5, *List6, *List7, *List8, *List9;
    QGroupBox* RangeFrame;
    QLineEdit *Text1, *Text2, *Text3;
    QLabel* Label23;
    QPushButton *cmdKaisi, *cmdKekka, *cmdEND;
    QProgressBar* ProgressBar1;

    void Option1_Click();
    void Option2_Click();
    void Option4_Click();
    void Option5_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void cmdKaisi_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    const std::string& targetPath() const { return TargetPath; }

protected:
    void Form_Load() override;

private:
    void ShowSourceInfo();
    void ShowTargetInfo();
    void FillRangeFields();
    void CountRegisteredPoints();
    void CountParcels();
    void ScanSimaFile();
    void ClearOptions();
    void ClearWindow();
    void showRange(bool shown);
    void convert(int32_t first, int32_t last, int32_t start);

    int direction_ = 0;   // 1 export, 2 import
    std::string SourcePath, TargetPath;
    int32_t RangeStart = 0, RangeEnd = 0, PointCount = 0;
    int ParcelCount = 0, SourceParcelCount = 0;
    bool ParcelFileReady = false;
};

}  // namespace zv::zorvatrine::exchange
