#pragma once
// "観測記簿の作成": the observation record book. The book is made in the order of the
// observation handbook ("作成開始") or, through the menu frmT_KiboData, in an order the
// user specifies; "表示・出力" marks it read-only and opens it in the viewer.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_KiboData;

class frmT_Kibo : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Kibo(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Kibo() override;

    ui::Panel* SSPanel1;
    QLabel* Label1;
    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;  // specified order
    QRadioButton* Option2;  // handbook order
    QPushButton* cmdKaisi;
    QPushButton* cmdKekka;
    QPushButton* cmdCAN;

    void Option1_Click();
    void Option2_Click();
    void cmdKaisi_Click();
    void cmdKekka_Click();
    void cmdCAN_Click();

    frmT_KiboData* orderMenu() const { return menu_; }

protected:
    void Form_Load() override;

private:
    void closeMenu();

    ui::MdiFrame* frame_;
    QPointer<frmT_KiboData> menu_;
};

// Deletes the old book (clearing its read-only mark), makes the book in `order`
// (1 handbook, 2 specified) and shows "**  作成 終了  **"; false, after the common
// error box, when the book could not be made.
bool RunRecordBook(int order);

}  // namespace zv::cpsuite
