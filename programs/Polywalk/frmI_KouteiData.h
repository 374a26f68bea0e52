#pragma once
// "概算標高の計算 データ作成" / "トラバース計算 データ作成": the route data editor of the
// traverse program. The user picks each route's stations from the observed stations or in
// the control-point plot (PlotPickForm 6), chooses its type and number and writes it;
// 終了 ends the file. RouteEditorMode (101 approximate-height routes, 102 traverse routes)
// chooses the file. A route written is never left without the file's end row: closing
// the window in any way after a write appends it.
#include "forms/CallerWindows.h"
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::polywalk {

struct PolywalkState;

class frmI_KouteiData : public ui::Form, public forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    frmI_KouteiData(PolywalkState& state, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmI_KouteiData() override;

    QPlainTextEdit* txtSagyou;   // work name
    QLineEdit* txtFileMei;       // the route file, disabled
    QGroupBox* Frame1;           // "　　　　路線"
    QLineEdit* txtRosen;         // route number
    QRadioButton* Option[10] = {};  // 1 to 6 the route types, 8 and 9 the list order
    QLabel* Label7;              // the order of input of the chosen type
    QListWidget* List1;          // "入力データ"
    QListWidget* List2;          // observed stations in observation order
    QListWidget* List3;          // the same in name order
    QPushButton* cmdSorted;
    QGroupBox* Frame3;           // "ソート"
    QPushButton* cmdMouzu;
    QPushButton* cmdAllClear;
    QPushButton* cmdOneClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    int RouteLineNo = 1;

    void AddStation(const std::string& name);
    void ShowRecentStations();
    void ResetRoute();
    void OptionType_Click(int type);
    void cmdSorted_Click();
    void Option8_Click();
    void Option9_Click();
    void cmdMouzu_Click();
    void cmdAllClear_Click();
    void cmdOneClear_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    QListWidget* plotPickList(int number) override { return number == 1 ? List1 : nullptr; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    int chosenType() const;
    std::string fileName() const;
    void append(const std::vector<std::string>& lines);

    PolywalkState& state_;
    ui::MdiFrame* frame_;
    forms::CallerRegistration<forms::PlotPickCallerWindow> plotReg_;
    bool endRowDue_ = false;   // a route was written and the end row is not yet
};

}  // namespace zv::polywalk
