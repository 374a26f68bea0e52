#pragma once
// "座標ファイルリスト": the point list picker. It lists every registered point of the
// current site's point file and writes a clicked point into the entry window that
// opened it, found by the caller code in TrvLisCaller (see CallerWindows.h), at row
// InputRow; then InputRow goes on by one, so points clicked one after another fill the
// grid row by row.
//
// There is one picker at a time. An entry window sets TrvLisCaller and InputRow when it
// loads and opens the picker with showFor(); opening it again while it is open only
// moves it to the new place and brings it to the front (the lists are read once, at
// load). The entry windows close it with closeOpen() when they write or end.
//
// What each caller code receives is the table of trvLisCallerEntry(): a code outside the
// table (19 included) receives nothing, and its "キャンセル" only closes the picker.
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Grid;
}

namespace zv::forms {

// The cells the picker writes into a caller's grid row, in column order from 1.
enum class PickCell { Name, X, Y, H };

struct TrvLisCallerEntry {
    int code;                       // TrvLisCaller
    const char* window;             // the entry window's class
    int pickerLeft;                 // where the window places the picker (twips; top 1100)
    int grid;                       // target grid: 1 SS1, 2 SS2; 0 the known-point boxes
    std::vector<PickCell> cells;    // columns 1, 2, ... of the target row
};

// The entry of a caller code, or nullptr for a code outside the table.
const TrvLisCallerEntry* trvLisCallerEntry(int code);
// Top of the picker beside every entry window (twips).
inline constexpr int kTrvLisTop = 1100;

class frmT_TrvLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_TrvLis(QWidget* parent = nullptr);
    ~frmT_TrvLis() override;

    // The picker while one exists (loaded or not).
    static frmT_TrvLis* current();
    // Opens the picker beside `owner` (the entry window) at `left`, `top` twips, modeless:
    // a new picker is made and loaded when none is open, an open one is only moved and
    // raised. Inside a multi-document frame it becomes a child of the owner's frame;
    // otherwise a window owned by `owner`, so that it stays usable while the owner is
    // shown modal.
    static frmT_TrvLis* showFor(QWidget* owner, int left, int top = kTrvLisTop);
    // Closes the open picker, if any, without the steps of "キャンセル".
    static void closeOpen();

    // Controls.
    QPushButton* cmdSort;
    QGroupBox* Frame1;
    QGroupBox* fraSort;
    QRadioButton* Option8;   // "登録順"
    QRadioButton* Option9;   // "点名順"
    QListWidget* List1;      // registration order
    QListWidget* List2;      // name order
    QLabel* lblTorokuZyun;
    QLabel* lblNamaeZyun;
    QProgressBar* ProgressBar1;
    QLabel* Label3;
    QPushButton* cmdEnd;

    // Event handlers.
    void cmdSort_Click();
    void Option8_Click();
    void Option9_Click();
    void List1_Click();
    void List2_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void SendPoint(int32_t number);
    // The caller's cursor in SS1 or SS2 to row InputRow + 1, column 1, made the active cell.
    static void SetNextRowSS1(ui::Grid* SS1);
    static void SetNextRowSS2(ui::Grid* SS2);
};

}  // namespace zv::forms
