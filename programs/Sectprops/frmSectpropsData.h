#pragma once
// "河川断面特性データ作成": the window that creates the water-level data of the section
// characteristics from the section results and the station file: the work and river
// names of its head lines and the pitch of the levels. It stays open after a creation,
// so the user can create again with another pitch; each creation rewrites the file.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::sectprops {

class frmSectpropsData : public ui::Form {
    Q_OBJECT
public:
    // `resultList`: the program's result list, made on first use in `frame`.
    frmSectpropsData(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QTextEdit* txtKasenMei;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QLineEdit* txtPitch;
    QProgressBar* ProgressBar1;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void txtKasenMei_Enter();
    void txtPitch_LostFocus();
    void cmdWrite_Click();
    void cmdEnd_Click();

    // The stations of the section results, counted when the window loaded.
    int SectionCount = 0;

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::sectprops
