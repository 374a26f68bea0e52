#pragma once
// "座標ファイル リスト": the point list beside the calculation window. It lists the
// registered points of the current site in registration order (List1) or name order
// (List2); a click on a point hands it to the open calculation window through the pick
// routing, or, for the kind "座標面積計算", adds it to the quick area. It keeps its lists
// while other kinds are chosen.
#include "QuickArea.h"
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

class frmZ_ZahyoList : public ui::Form {
    Q_OBJECT
public:
    // `openWindow` gives the calculation window now open (nullptr when none is).
    frmZ_ZahyoList(PrepcalcState& state, std::function<CalcFields*()> openWindow, QWidget* parent = nullptr);
    ~frmZ_ZahyoList() override;

    QGroupBox* Frame1;        // "表示桁数"
    QRadioButton* Option3;    // "３桁"
    QRadioButton* Option6;    // "６桁"
    QLabel* lblTrvmax;
    QProgressBar* ProgressBar1;
    QPushButton* cmdSort;
    QGroupBox* fraSort;
    QRadioButton* Option8;    // "登録順"
    QRadioButton* Option9;    // "点名順"
    QLabel* lblTorokuZyun;
    QLabel* lblNamaeZyun;
    QLabel* lblX;
    QLabel* lblY;
    QListWidget* List1;       // registration order
    QListWidget* List2;       // name order
    QLineEdit* txtMax;
    QLabel* lblMax;
    QPushButton* cmdList;     // "ファイルリスト"

    int16_t ListDecimals = 3;
    QuickArea quickArea;

    void Option3_Click();
    void Option6_Click();
    void cmdList_Click();
    void cmdSort_Click();
    void Option8_Click();
    void Option9_Click();
    void List1_Click();
    void List2_Click();

    // A point handed over by a click (what List1_Click and List2_Click do with the
    // number of the clicked line).
    void HandPick(int32_t number);
    // txtMax := the last registered number as the program now knows it.
    void ShowLastNo();

protected:
    void Form_Load() override;

private:
    // False when the point file could not be read (its box was shown).
    bool fillLists();

    PrepcalcState& state_;
    std::function<CalcFields*()> openWindow_;
};

}  // namespace zv::prepcalc
