#pragma once
// "エラー": the small message window of the check-route entry, kept above the other
// windows beside the entry window while the user mends the entry; OK closes it.
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::cpsuite {

class frmT_ErrMsg : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_ErrMsg(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* cmdOK;

    void cmdOK_Click();
    // Sets the text, places the window at `left`, `top` (twips) and shows it modeless.
    void showMessage(const std::string& text, int left, int top);

protected:
    void Form_Load() override;
};

}  // namespace zv::cpsuite
