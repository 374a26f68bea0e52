#pragma once
// "トラバース計算": the settings of the traverse calculation. The user confirms the work
// name, enters the calculation date, chooses whether the closures are judged and, if so,
// picks an accuracy class of cadastral control traversing or types the tolerances, and
// starts the calculation: the tolerances go to "PolywalkHeigousa.sav", the adjustment kind
// 3 with grade 5 to "T_Toukyu.sav", the old book goes, and the result list shows the
// summary of the routes. The window stays open for another start.
#include "PolywalkHeigousa.h"
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::polywalk {

class frmPolywalkKeisan : public ui::Form {
    Q_OBJECT
public:
    frmPolywalkKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    static constexpr const char* Title = "トラバース計算";

    ui::Panel* SSPanel1;
    QPlainTextEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtNen;
    QLineEdit* txtTuki;
    QLineEdit* txtDay;
    QGroupBox* Frame1;        // "閉合差の許容値"
    QRadioButton* Option1;    // "表示しない"
    QRadioButton* Option2;    // "表示する"
    QGroupBox* Heigousa;      // the class list and the seven tolerances
    QComboBox* Combo1;
    QPushButton* cmdDataClear;
    QLineEdit* txtT1;
    QLineEdit* txtT2;
    QLineEdit* txtZ1;
    QLineEdit* txtZ2;
    QLineEdit* txtZ3;
    QLineEdit* txtH1;
    QLineEdit* txtH2;
    QLabel* lblNote;          // the green note on the height tolerance
    QPushButton* cmdStart;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void Combo1_Click(int index);
    void cmdDataClear_Click();
    void ClearTolerances();
    void cmdStart_Click();
    void cmdEnd_Click();

    // The tolerances as the fields give them (each 0 when it cannot be read).
    Tolerances tolerancesTyped() const;
    // The date of the boxes packed as year + month / 100 + day / 10000.
    double packedDate() const;

protected:
    void Form_Load() override;

private:
    void showTolerances(const Tolerances& t);

    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;
};

}  // namespace zv::polywalk
