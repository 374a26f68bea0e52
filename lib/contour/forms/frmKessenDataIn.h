#pragma once
// "結線データ作成": the entry of one break line at a time, a window of its own above the
// plot. Points come from its point list or from picks in the plot (the plot writes into
// the same line and into List3 through the caller registry, PlotMode 17); "書き込み"
// appends the line to "ContKessenData.dat" as one block numbered from 1 per opening.
//
// The line being built is the program-wide AreaPickList / AreaPickNames (rows 1 to 500)
// with InputRow the next free row, shared with the plot.
#include "forms/CallerWindows.h"
#include "ui/Form.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv::plot {
class PointListPanel;
}

namespace zv::contour::forms {

class frmKessenDataIn : public ui::Form, public ::zv::forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    explicit frmKessenDataIn(QWidget* parent = nullptr);
    ~frmKessenDataIn() override;

    QGroupBox* fraInput;        // "入力データ"
    QLabel* lblList3;           // "登録No  点名"
    QListWidget* List3;
    QPushButton* cmdWrite;      // "書き込み"
    QPushButton* cmdCan;        // "CAN"
    QGroupBox* fraPoints;       // "座標ファイル"
    plot::PointListPanel* points;   // List1, List2, cmdList, cmdSort, fraSort, ...
    QPushButton* cmdEnd;        // "終了"

    int16_t NextLineNo = 1;

    // A point of the point file added to the line (from the lists).
    void AddPoint(int32_t number);
    void ClearLine();
    void cmdWrite_Click();
    void cmdCAN_Click();
    void cmdEND_Click();

    QListWidget* plotPickList(int number) override { return number == 3 ? List3 : nullptr; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ::zv::forms::CallerRegistration<zv::forms::PlotPickCallerWindow> plotReg_;
};

// Closes the plot window of the program and its measuring tools, if open.
void unloadPlotWindows();

}  // namespace zv::contour::forms
