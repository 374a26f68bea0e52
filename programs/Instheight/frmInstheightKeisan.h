#pragma once
// "器高式レベル計算": the options of the book calculation. It shows the work name and the
// route name of InstheightData.dat, takes the limit of the forward-return difference in
// whole millimetres, and "計算開始" replaces both books and hands the result list's lines
// on to be shown.
#include "ui/Form.h"

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zv::instheight {

class frmInstheightKeisan : public ui::Form {
    Q_OBJECT
public:
    using ShowList = std::function<void(const std::vector<std::string>& lines)>;
    frmInstheightKeisan(ShowList showList, std::function<void()> closeList, QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtRosenMei;
    QLineEdit* txtSeigen;
    QPushButton* cmdKeisan;
    QPushButton* cmdCAN;

    void txtSeigen_KeyPress(int& keyAscii);
    void cmdKeisan_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    ShowList showList_;
    std::function<void()> closeList_;
};

}  // namespace zv::instheight
