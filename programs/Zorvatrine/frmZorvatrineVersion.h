#pragma once
// The version window: product, version and date, the maker's notices, and the way to
// the support box.
#include "ui/Form.h"

class QLabel;
class QPushButton;

class frmZorvatrineVersion : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmZorvatrineVersion(QWidget* parent = nullptr);

    QPushButton* Image1;   // the product icon; a click shows the support box
    QLabel* LabelNo;
    QLabel* LabelDate;
    QLabel* LabelProduct;
    QLabel* LabelNotice;
    QPushButton* cmdHelp;
    QPushButton* cmdOK;

    void Image1_Click();
    void cmdHelp_Click();
    void cmdOK_Click();

    static constexpr const char* Version = "4.20M";
    static constexpr const char* VersionDate = "2026.02.13";

protected:
    void Form_Load() override;
};
