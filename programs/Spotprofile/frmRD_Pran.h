#pragma once
// "標高点 → 縦・横断データ作成": takes the half width and pitch of the cross-sections,
// loads the selected spot heights and the densified break-line points, makes the
// longitudinal results and then the cross-sections along the computed centreline, and
// lists the outcome in the result list. It stays open for further runs.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
}

namespace zv::spotprofile {

class frmRD_Pran : public ui::Form {
    Q_OBJECT
public:
    // `resultList`: the program's result list window, made on first use in `frame`.
    frmRD_Pran(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    static constexpr const char* DesignCaption = "標高点 → 縦・横断データ作成";

    QGroupBox* Frame1;
    QLabel* Label1;   // 縦断データ
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;   // 横断データ
    QLabel* Label5;
    QLineEdit* txtHaba;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* txtPitchi;
    QLabel* Label8;
    QLabel* Label9;
    QLineEdit* txtSagyou;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::spotprofile
