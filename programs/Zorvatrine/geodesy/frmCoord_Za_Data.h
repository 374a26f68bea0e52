#pragma once
// "日本測地系 → 世界測地系 座標変換データ作成" (from the point file): the registered points
// of a range of the site's point file written as the conversion input file, by default
// CoordData.in in the site folder, or a file chosen with "参照".
#include "ui/Form.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::zorvatrine::geodesy {

class frmCoord_Za_Data : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmCoord_Za_Data(QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    QLabel* lblDir;
    QPushButton* cmdSansyou;  // "参照"
    QLineEdit* txtFile1;
    QLineEdit* List1;  // lowest registered number
    QLineEdit* List2;  // last registered number
    QLineEdit* List3;  // registered points
    QLineEdit* txtFile2;
    QLineEdit* Text1;  // from
    QLineEdit* Text2;  // to
    QLineEdit* List7;  // points in the range
    QLabel* Label17;
    QPushButton* cmdKaisi;  // "作成開始"
    QPushButton* cmdKekka;  // "作成データ表示"
    QPushButton* cmdEND;
    QProgressBar* ProgressBar1;

    void Text1_LostFocus();
    void Text2_LostFocus();
    void cmdSansyou_Click();
    // Writes the file. No file named, or a start or end outside the registered numbers:
    // refused with its box before anything is written.
    void cmdKaisi_Click();
    void cmdKekka_Click();
    const std::string& outputPath() const { return outputPath_; }

protected:
    void Form_Load() override;

private:
    void ClearSummary();
    void ShowFileSummary();
    void CountRange();
    std::string outputPath_;
    int32_t rangeStart_ = 0, rangeEnd_ = 0, rangeCount_ = 0;
    int32_t lowest_ = 1;
};

}  // namespace zv::zorvatrine::geodesy
