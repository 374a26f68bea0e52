#pragma once
// "対回データ→放射観測点データ変換": the site's control-point observation data converted
// into radial observation data, as a new file with a chosen title or appended to the
// existing one.
#include "ui/Form.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmTrv_toRadialobsData : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTrv_toRadialobsData(QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QPushButton* cmdTuikaiData;
    QLineEdit* Text1;
    QPushButton* cmdRadialobsData;
    QLineEdit* Text2;
    QRadioButton* Option1;   // "新規作成"
    QRadioButton* Option2;   // "追加作成"
    QLabel* lblTitle;
    QComboBox* Combo1;
    QPushButton* cmdStart;
    QPushButton* cmdList;
    QPushButton* cmdEnd;

    std::string NewTitle;
    std::string ExistingTitle;

    void Option1_Click();
    void Option2_Click();
    void cmdStart_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::plane
