#pragma once
// The calculation window of the point-to-point surveys: how the computed plane
// distances are shown (rounded or cut to millimetres), then the calculation, the
// precision table after a complete run, and the result list.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "site/forms/frmKaniGosa.h"

namespace zv::zorvatrine::precision {

class frmKyoukaiTenkanKeisan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmKyoukaiTenkanKeisan(QWidget* parent = nullptr);

    QLabel* Label1;          // "作業名 ："
    QLineEdit* txtWorkName;  // disabled
    QGroupBox* Frame1;       // "計算辺長の表示方法（㎜位）"
    QRadioButton* Option1;   // "四捨五入"
    QRadioButton* Option2;   // "切り捨て"
    QPushButton* cmdStart;   // "計算開始"
    QPushButton* cmdEnd;     // "終了"

    // The result list window and how it is shown (set by the step panel; without them the
    // window keeps a list of its own, shown on its own).
    std::function<zv::site::forms::frmKaniGosa*()> resultWindow;
    std::function<void()> showResultList;

    void cmdStart_Click();
    void cmdEnd_Click();

    // The window's own result list, when no result window was handed to it.
    zv::site::forms::frmKaniGosa* results() const { return own_; }

protected:
    void Form_Load() override;

private:
    zv::site::forms::frmKaniGosa* list();
    int kind_ = 0;
    QPointer<zv::site::forms::frmKaniGosa> own_;
};

}  // namespace zv::zorvatrine::precision
