#pragma once
// "準備計算 ": the menu of the preparation program. Its list holds the 23 kinds; a click
// on a kind acts in the mode chosen by the three buttons: "計算" opens the kind's
// calculation window and the point list, "計算書の出力" opens the kind's report in the
// report viewer, "計算書のクリア" deletes it after asking and starts its page numbering
// over. The report counters of every kind are read from "Prepcalc.sav" when the menu
// loads and written back whenever it closes, "終了" or not, so that a later run goes on
// with the right page numbers.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::prepcalc {

class CalcWindow;
class frmZ_ZahyoList;
struct PrepcalcState;

class frmZ_PrepcalcMenu : public ui::Form {
    Q_OBJECT
public:
    // Makes the calculation window of a kind (nullptr: the kind has none).
    using WindowMaker = std::function<CalcWindow*(int kind, PrepcalcState& state)>;

    // `frame`: the frame the windows open in (nullptr: windows of their own). `maker`
    // makes the calculation windows; by default the program's own (PrepcalcWindows.h).
    frmZ_PrepcalcMenu(PrepcalcState& state, ui::MdiFrame* frame, WindowMaker maker = {}, QWidget* parent = nullptr);
    ~frmZ_PrepcalcMenu() override;

    QGroupBox* Frame1;        // "計算の種類"
    QListWidget* List1;
    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    QPushButton* cmdKeisan;   // "計算"
    QPushButton* cmdPrint;    // "計算書の出力"
    QPushButton* cmdClear;    // "計算書のクリア"
    QPushButton* cmdEnd;      // "終了"

    void cmdKeisan_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void List1_Click();
    void cmdEnd_Click();

    // The open calculation window and the point list (nullptr when not open).
    CalcWindow* calcWindow() const;
    frmZ_ZahyoList* pointList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void FillKindList();
    void UnloadCalcForms();
    void ClearReportOfKind();
    void ClearReport(const std::string& title, const std::string& fileName);
    void markMode(int mode);
    void unloadPointList();
    void showPointList();
    void showInFront(CalcWindow* window);

    PrepcalcState& state_;
    ui::MdiFrame* frame_;
    WindowMaker maker_;
    QPointer<CalcWindow> calc_;
    QPointer<frmZ_ZahyoList> list_;
    // Set when the counters file was refused at load: it is then left for the surveyor
    // to mend unless this run's reports moved a counter.
    bool countersRefused_ = false;
};

}  // namespace zv::prepcalc
