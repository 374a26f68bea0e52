#pragma once
// "水準網平均計算": the adjustment window. The user confirms the work name, chooses the grade
// of the survey (which sets the decimals: 4 for 1級, 3 otherwise; the user may change
// them), the calculation date, and "計算開始" runs the adjustment: the closures, m0 and its
// question, the calculation book Level_Keisan.txt and the result files. The result list
// is shown whatever the outcome.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::heightnet {

struct HeightnetState;

class frmLevelKeisan : public ui::Form {
    Q_OBJECT
public:
    frmLevelKeisan(HeightnetState& state, ui::MdiFrame* frame, QPointer<site::forms::frmKaniGosa>& resultList,
                   QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;  // "１ 級水準測量" ... Option5 "簡易水準測量"
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QGroupBox* Frame2;
    QRadioButton* Option6;  // "小数第３位"
    QRadioButton* Option7;  // "小数第４位"
    QLabel* Label2;
    QLineEdit* txtNen;
    QLineEdit* txtTuki;
    QLineEdit* txtDay;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeightnetState& state_;
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa>& list_;
};

}  // namespace zv::heightnet
