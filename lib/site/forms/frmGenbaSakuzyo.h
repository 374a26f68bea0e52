#pragma once
// Deletes the site picked in the site manager with all its files.
#include "site/forms/SiteConfirmWindow.h"

namespace zv::site::forms {

class frmGenbaSakuzyo : public SiteConfirmWindow {
    Q_OBJECT
public:
    explicit frmGenbaSakuzyo(SiteManagerView* manager, QWidget* parent = nullptr);

    void cmdYes_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::site::forms
