#pragma once
// "厳密傾斜投影計算データ作成": the entry window of the slope-distance projection. One
// measured distance at a time: the station's and the reflector's name, latitude,
// longitude, height, instrument height, eccentricity and constant, and the slope
// distance; each "書き込み" appends a record to "Touei_Data.dat" (its header first) and
// empties the boxes. Closing, after a question, closes the file with its end line.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::geodesy {

class frmToueiData : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmToueiData(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    // Text[1] to Text[15]: the station column, the reflector column, the distance.
    QLineEdit* Text[16] = {};
    QPushButton* cmdWrite;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    void boxEnter(int index);
    void cmdWrite_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ClearBoxes();
    bool headerWritten_ = false;
};

}  // namespace zv::zorvatrine::geodesy
