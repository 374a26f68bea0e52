#pragma once
// "放射観測点 データ作成": asked when the observation data file exists — begin it anew
// (the old observations are deleted after a warning) or add to it — before the manual
// entry opens.
#include "ui/Form.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::radialobs {

class frmRadialobsDataDa : public ui::Form {
    Q_OBJECT
public:
    // `openEntry` opens the manual entry after a choice.
    explicit frmRadialobsDataDa(std::function<void()> openEntry, QWidget* parent = nullptr);

    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // 新規作成
    QRadioButton* Option2;   // 追加作成
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    std::function<void()> openEntry_;
};

}  // namespace zv::radialobs
