#pragma once
// "河川横断結果ファイル作成": the merge of the sounding results into the section results.
// "合体開始" splices the sounded bed points into "RivsectionKekka.sav"; after a merge only
// the merged file can be shown.
#include "ui/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::rivsection {

class frmK_Sinsen_toOudan : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_Sinsen_toOudan(QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川横断結果ファイル作成";

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtOudan;
    QPushButton* cmdOudanHyouzi;
    QLineEdit* txtSinsen;
    QPushButton* cmdSinsenHyouzi;
    QLineEdit* txtOudanSinsen;
    QPushButton* cmdOudanSinsenHyouzi;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdStart_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::rivsection
