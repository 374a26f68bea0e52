#pragma once
// What the two known-point calculation windows share: the work name and system, the
// list of all known points to pick from, the list of the newest picks, and the buttons
// "全行削除", "計算開始", "結果表示", "終了" around a report of the site. The picks are
// column 1 of gs().PlotPickStations, rows 1 to InputRow - 1.
#include "control/files/KnownPointData.h"
#include "ui/Form.h"

#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::control::forms {

class KnownPointPickWindow : public ui::Form {
    Q_OBJECT
public:
    QLineEdit* txtSagyou;   // work name
    QLineEdit* txtArea;     // disabled
    QListWidget* List2;     // "全既知点"
    QListWidget* List1;     // "入力データ": the newest picks
    QPushButton* cmdAllClear;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdAllClear_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    // Empties the picks and shows the pick prompt.
    virtual void ResetPickList();

    const std::vector<control::KnownPointRow>& table() const { return table_; }

protected:
    // `note` is the hint under the lists; `startName` the name of "計算開始"; `report`
    // the site file "結果表示" shows and "全行削除" removes.
    KnownPointPickWindow(const char* objectName, const char* caption, const char* note, const char* startName,
                         const char* report, QWidget* parent);

    void Form_Load() override;
    // The picked name joins the picks and the newest `shown` of them are listed; false
    // when it was not stored (an empty line, or a fault the box has shown).
    bool storePick(int shown);
    // After a calculation: picks emptied, the finished note shown, the report showable.
    void showFinished();

    virtual void List2_Click() = 0;
    virtual void startClicked() = 0;

    QPushButton* start_;
    const char* report_;
    std::vector<control::KnownPointRow> table_;
};

}  // namespace zv::control::forms
