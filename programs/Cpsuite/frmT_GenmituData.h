#pragma once
// " トータルシステム 厳密網平均データ作成": the grade of the survey (which sets the a-priori
// accuracies), an optional fixed direction (frmT_1tenData) and "作成開始", which records the
// rigorous kind and the grade and builds "GenmituData.dat".
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::cpsuite {

// "厳密網 固定データ作成": one fixed direction, kept only in its boxes.
class frmT_1tenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_1tenData(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QLabel* Label4;
    QPushButton* cmdCAN;

    void Text3_LostFocus();
    void cmdCAN_Click();

protected:
    void Form_Load() override;
};

class frmT_GenmituData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_GenmituData(QWidget* parent = nullptr);
    ~frmT_GenmituData() override;

    QLabel* Label1;
    QLineEdit* txtSagyou;
    QLabel* Label2;
    QLineEdit* txtArea;
    QLabel* Label3;
    QLineEdit* txtFileName;
    ui::Panel* SSPanel1;
    QGroupBox* Frame1;
    QComboBox* Combo1;
    QLineEdit* txtMt;
    QLineEdit* txtMs;
    QLineEdit* txtMg;
    QPushButton* Command3;
    QPushButton* cmdSakusei;
    QPushButton* Command2;

    void Combo1_Click();
    void Command3_Click();
    void cmdSakusei_Click();
    void Command2_Click();

    frmT_1tenData* fixedWindow() const { return fixed_; }

protected:
    void Form_Load() override;

private:
    QPointer<frmT_1tenData> fixed_;
};

}  // namespace zv::cpsuite
