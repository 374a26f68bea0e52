#pragma once
// The details of a site: the report items of its identity file (district, purpose,
// bodies, persons, work period). Its values reach the disk only through the settings
// window's "OK".
#include "ui/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::site::forms {

struct SiteEdit;

class frmGenbaSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenbaSyousai(SiteEdit& edit, QWidget* parent = nullptr);

    QLineEdit* txtTiku;
    QPlainTextEdit* txtMokuteki;
    QLineEdit* txtNen1;
    QLineEdit* txtTuki1;
    QLineEdit* txtDay1;
    QLineEdit* txtNen2;
    QLineEdit* txtTuki2;
    QLineEdit* txtDay2;
    QLineEdit* txtKeikaku;
    QLineEdit* txtKaisya;
    QLineEdit* txtHantyo;
    QLineEdit* txtSyunin;
    QPushButton* cmdOk;
    QPushButton* cmdCan;

    void cmdOK_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    SiteEdit& edit_;
};

}  // namespace zv::site::forms
