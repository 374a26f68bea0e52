#pragma once
// "河川深浅測量 計算": the step in which the user starts the sounding calculation. It shows
// the river name of the observation file and takes the first page number of the book;
// its start button clears the old book and check table, runs the calculation and shows
// the result list (after a complete run as after a stopped one). It stays open for
// another run.
#include <QPointer>

#include "ui/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::site {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::rivsection {

class frmK_SinsenKeisan : public ui::Form {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmK_SinsenKeisan(QPointer<site::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr,
                      QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川深浅測量 計算";

    ui::Panel* SSPanel1;
    QPlainTextEdit* txtKasenMei;
    QLineEdit* txtPage;
    QProgressBar* ProgressBar1;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void txtPage_Enter();
    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<site::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::rivsection
