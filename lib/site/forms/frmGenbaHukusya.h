#pragma once
// Copies the site picked in the site manager under a new name.
#include "site/forms/SiteConfirmWindow.h"

class QLineEdit;

namespace zv::site::forms {

class frmGenbaHukusya : public SiteConfirmWindow {
    Q_OBJECT
public:
    explicit frmGenbaHukusya(SiteManagerView* manager, QWidget* parent = nullptr);

    QLineEdit* txtSinGenba;

    void cmdYes_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::site::forms
