#pragma once
// The point-list panel of the calculators that take their points from the site's point
// file: the registered points in registration order (List1) or name order (List2), with
// 3 or 6 decimals, filled on request; a click on a point's line hands its number to the
// window. The controls are made on the window itself, so that they keep their names.
//
// The decimals are the program-wide CoordDecimals: choosing them here also sets the
// decimals of every other window that shows them.
#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zv::plot {

class PointListPanel : public QObject {
    Q_OBJECT
public:
    // Places the controls on `window` from `left`, `top` (twips); the lists are
    // `listHeight` twips high. The panel is 6500 twips wide and listHeight + 1500 high.
    PointListPanel(QWidget* window, int left, int top, int listHeight);

    QLabel* lblDecimals;
    QRadioButton* Opt3;          // "３位"
    QRadioButton* Opt6;          // "６位"
    QPushButton* cmdList;        // "ファイルリスト"
    QPushButton* cmdSort;        // "ソート"
    QGroupBox* fraSort;
    QRadioButton* Option8;       // "登録順"
    QRadioButton* Option9;       // "点名順"
    QLabel* lblTorokuZyun;
    QLabel* lblNamaeZyun;
    QLabel* Label3;              // "Ｘ"
    QLabel* Label4;              // "Ｙ"
    QListWidget* List1;          // registration order
    QListWidget* List2;          // name order
    QLineEdit* txtMax;           // highest registered number after a fill
    QLabel* lblMax;
    QLabel* lblTrvmax;
    QProgressBar* ProgressBar1;

    // Receives the number of a clicked point (always 1 or more).
    std::function<void(int32_t)> onPick;
    // Decimals the lists always show, whatever CoordDecimals says (0: CoordDecimals).
    int16_t fixedDecimals = 0;

    void cmdList_Click();
    void Opt3_Click();
    void Opt6_Click();
    void cmdSort_Click();
    void Option8_Click();
    void Option9_Click();
    void List1_Click();
    void List2_Click();

    // The opening state: "登録可能点番 = ..." set, "３位" chosen (which fills both lists),
    // the sort choice hidden, the registration order shown, and List1 holding `hints`
    // until the first "ファイルリスト".
    void open(const std::vector<std::string>& hints);
    // Fills both lists with CoordDecimals decimals; a point file that cannot be read gives
    // the common error box.
    void fill();
    void showRegistrationOrder();
    void showNameOrder();

private:
    void chooseDecimals(int16_t decimals);
};

}  // namespace zv::plot
