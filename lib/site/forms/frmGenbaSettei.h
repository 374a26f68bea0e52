#pragma once
// The site settings window: creates a site (folder, identity file, empty point file) or
// changes the identity of an existing one. Modal over the site manager.
#include "ui/Form.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::site::forms {

class SiteManagerView;
struct SiteEdit;

class frmGenbaSettei : public ui::Form {
    Q_OBJECT
public:
    frmGenbaSettei(SiteManagerView* manager, SiteEdit& edit, QWidget* parent = nullptr);

    QLineEdit* txtGenbamei;
    QLineEdit* txtBikou;
    QLineEdit* txtTrvmax;
    QComboBox* Combo1;
    QLineEdit* txtDate;
    QLineEdit* txtSagyou;
    QLineEdit* txtKanrisya;
    QPushButton* cmdOk;
    QPushButton* cmdCan;
    QPushButton* cmdSyousai;

    // The entries of a site being changed, as the site manager shows them.
    void showSite(const std::string& name);

    void cmdOK_Click();
    void cmdCAN_Click();
    void cmdSyousai_Click();
    void txtTrvmax_LostFocus();

protected:
    void Form_Load() override;

private:
    void colourCapacity(bool overflow);
    void showCapacityOverflow();

    SiteManagerView* manager_;
    SiteEdit& edit_;
    bool checkingCapacity_ = false;
};

}  // namespace zv::site::forms
