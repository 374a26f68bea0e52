#pragma once
// "トータルシステム 簡易網平均データ作成": the entry of the simple network. On three tabs
// the user picks, from the observed stations or in the control-point plot, the known
// points with their reference points, the junction points with the points they sight,
// and each route as the chain backward reference, start, stations, end, forward
// reference; "書き込み" appends the tab's block to "T_KaniData.dat" and "終了" its end
// line (a file without a block is then removed).
//
// The picks are columns 1 and 2 of the program-wide PlotPickStations, rows 1 to 301;
// InputRow is the row and PlotPickSlot the column the next pick takes. The plot writes
// into the same rows through the caller registry under PlotPickForm 4, reading the tab
// from plotPickTab().
#include "forms/CallerWindows.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zv::ui {
class MdiFrame;
}

namespace zv::cpsuite {

class frmT_KaniData : public ui::Form, public forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    explicit frmT_KaniData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_KaniData() override;

    QLineEdit* txtSagyou;      // work name
    QLineEdit* txtArea;        // coordinate system, disabled
    QLineEdit* txtFileName;    // "T_KaniData.dat", disabled
    QLineEdit* txtRosen;       // the number of the next route
    QTabWidget* SSTab;         // 0 known points, 1 junctions, 2 routes
    QListWidget* List1;        // rows of the known-point tab
    QListWidget* List4;        // rows of the junction tab
    QListWidget* List5;        // names of the route tab
    QListWidget* List2;        // observed stations in observation order
    QListWidget* List3;        // the same in name order
    QLabel* Label14;           // the order of entry of the tab
    QPushButton* Command1;     // "書き込み"
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdSorted;
    QPushButton* cmdMouzu;
    QPushButton* cmdEnd;
    QGroupBox* fraSort;
    QRadioButton* Option8;     // observation order
    QRadioButton* Option9;     // name order

    int LineNo = 1;            // sequence number of the next line written

    void AddPickedPoint(const std::string& name);
    void ShowEnteredRows();
    void ResetPickList();
    void ShowWrittenHint();
    void SSTab_Click();
    void cmdSorted_Click();
    void Option8_Click();
    void Option9_Click();
    void cmdMouzu_Click();
    void cmdAllClear_Click();
    void cmdOneClear_Click();
    void Command1_Click();
    void cmdEnd_Click();

    QListWidget* plotPickList(int number) override;
    int plotPickTab() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    QListWidget* tabList(int tab) const;
    // Appends the end line and removes a file that holds no block; once per opening.
    void endEntryFile();

    ui::MdiFrame* frame_;
    bool ended_ = false;
    forms::CallerRegistration<forms::PlotPickCallerWindow> plotReg_;
};

}  // namespace zv::cpsuite
