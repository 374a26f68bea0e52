#pragma once
// Confirms the site picked in the site manager: "この現場を選択しますか？".
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::site::forms {

class SiteManagerView;

class frmGenbaSentaku : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenbaSentaku(SiteManagerView* manager, QWidget* parent = nullptr);

    QLabel* lblSentaku;
    QLabel* Label1;
    QPushButton* cmdHai;
    QPushButton* cmdCan;

    // Writes and re-reads the current site and names it in the frame's caption; the
    // window closes as confirmed unless the site's identity file cannot be read.
    void cmdHai_Click();
    void cmdCAN_Click();
    // The site was chosen: the site manager closes too.
    bool confirmed() const { return confirmed_; }

protected:
    void Form_Load() override;

private:
    SiteManagerView* manager_;
    bool confirmed_ = false;
};

}  // namespace zv::site::forms
