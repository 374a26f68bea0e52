#pragma once
// "指定順　観測記簿の作成": the menu of the record book in the specified order. Its
// buttons make new order data (frmT_KiboDataIn), show the order file for editing or
// printing, make the book in that order, and close the menu.
#include "frmT_KiboDataIn.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_Kibo;

class frmT_KiboData : public ui::Form {
    Q_OBJECT
public:
    // `book` is the record-book window whose display button a finished book enables.
    explicit frmT_KiboData(ui::MdiFrame* frame = nullptr, frmT_Kibo* book = nullptr, QWidget* parent = nullptr);
    ~frmT_KiboData() override;

    ui::Panel* SSPanel[5];  // 1 to 4
    QPushButton* cmdData;
    QPushButton* cmdDataSyuusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();
    // Colours the panel of the pressed button and closes the entry window.
    void HighlightPanel(int panel);

    frmT_KiboDataIn* entryWindow() const { return entry_; }

protected:
    void Form_Load() override;

private:
    void closeEntry();

    ui::MdiFrame* frame_;
    QPointer<frmT_Kibo> book_;
    QPointer<frmT_KiboDataIn> entry_;
};

}  // namespace zv::cpsuite
