#pragma once
// "間接水準測量 計算": shows the work name of the observation file, asks for the limit of
// the forward/return difference in millimetres, deletes the old books, runs the
// calculation and shows the result list. It stays open for another run with another
// limit.
#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::indiheight {

class frmIndiheightKeisan : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the program frame the result list belongs to (nullptr: none); `resultList`
    // the program's one result list, made on first use.
    frmIndiheightKeisan(ui::MdiFrame* frame, QPointer<site::forms::frmKaniGosa>& resultList, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLabel* Label9;           // "作業名 ："
    QPlainTextEdit* txtSagyou;
    QGroupBox* Frame3;
    QLabel* Label8;           // "往復較差の制限 ："
    QLineEdit* txtSeigen;     // the limit in mm
    QLabel* Label1;           // "mm"
    QPushButton* cmdKeisan;   // "計算開始"
    QPushButton* cmdCAN;      // "キャンセル"

    void txtSeigen_Enter();
    void cmdKeisan_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa>& list_;
};

}  // namespace zv::indiheight
