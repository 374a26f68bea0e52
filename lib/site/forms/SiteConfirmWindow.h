#pragma once
// The small yes/no windows of the site manager that act on the site picked there (copy,
// delete): "はい" does the work, "いいえ" closes the window and does nothing.
#include "ui/Form.h"
#include "ui/Twips.h"

class QLabel;
class QPushButton;

namespace zv::site::forms {

class SiteManagerView;

class SiteConfirmWindow : public ui::Form {
    Q_OBJECT
public:
    QLabel* lblGenba = nullptr;   // the picked site's name
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    virtual void cmdYes_Click() = 0;
    void cmdNo_Click();

protected:
    // A fixed dialog named `objectName` with `caption`; `manager` (may be null) is told
    // when the sites change.
    SiteConfirmWindow(SiteManagerView* manager, const char* objectName, const char* caption, QWidget* parent);
    // "はい" and "いいえ" at their places, connected to their handlers.
    void makeButtons(const ui::Twips& yesAt, const ui::Twips& noAt);

    SiteManagerView* manager_;
};

}  // namespace zv::site::forms
