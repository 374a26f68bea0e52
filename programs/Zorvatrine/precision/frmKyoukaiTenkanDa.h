#pragma once
// The data choice of the point-to-point surveys: the kind's data file exists, and the
// user chooses to start it anew (the old data are deleted) or to add routes to it.
#include "ui/Form.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::precision {

class frmKyoukaiTenkanDa : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmKyoukaiTenkanDa(QWidget* parent = nullptr);

    QLabel *Label1, *Label2;  // "既存のデータファイル" / "が存在しています。"
    QLineEdit* Text1;         // the data file's name
    QGroupBox* Frame1;        // "データの作成方法"
    QRadioButton* Option1;    // "新規作成"
    QRadioButton* Option2;    // "追加作成"
    QLabel *Label3, *Label4;  // the notes of the two choices
    QPushButton* cmdEND;      // "キャンセル"

    // Shows the entry window (set by the step panel).
    std::function<void()> showEntry;

    void Option1_Click();
    void Option2_Click();
    void cmdEND_Click();

    // Drops the end row of the data file so that the entry window appends to it; a file
    // left with no more than its header is deleted and DataAppendFlag goes back to 0. A
    // file error shows the common error box, keeps the file and returns false.
    bool PrepareAppend();

protected:
    void Form_Load() override;

private:
    int kind_ = 0;
};

}  // namespace zv::zorvatrine::precision
