#pragma once
// "成果表 Ｓ・Ｔデータ作成": the routes of the S・T data of the ruled 3rd/4th grade result
// tables. The user picks the points of each route in order from the lists of adjusted
// points (or in the control-point plot, which hands its picks over under plot caller code
// 5), "１行開け" ends a route, "書き込み" appends the entered routes to
// "GenmituSeika_Data.dat" and empties the entry, "終了" closes the file with its end line.
// The entry is the program-wide station list (slot 1 of PlotPickStations, InputRow).
#include "forms/CallerWindows.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>
#include <string>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::control::forms {

class frmGenmituSeika_Data : public ui::Form, public ::zv::forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    static constexpr int kPlotPickForm = 5;

    // `frame`: the program's frame the plot opens in (null: a window of its own).
    explicit frmGenmituSeika_Data(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmGenmituSeika_Data() override;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QListWidget* List1;   // the entry
    QListWidget* List2;   // adjusted points in record order
    QListWidget* List3;   // adjusted points in name order
    QGroupBox* fraSort;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QPushButton* cmdSorted;
    QPushButton* cmdMouzu;
    QPushButton* cmdSpace;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEND;

    // A name clicked in a point list: into the entry at InputRow, as a plot pick would.
    void AddStation(const std::string& name);
    void cmdSorted_Click();
    void Option8_Click();
    void Option9_Click();
    void cmdMouzu_Click();
    void cmdSpace_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdWrite_Click();
    void cmdEND_Click();

    QListWidget* plotPickList(int number) override { return number == 1 ? List1 : nullptr; }

    // What "基準点網図" shows (none: the control-point plot). A program whose plot is the
    // point file hands its own opener.
    void setPlotOpener(std::function<void()> opener) { plotOpener_ = std::move(opener); }

    // The number of the next data line.
    int DataLineNo() const { return dataLineNo_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // Run by a stand-alone program (SolutionMode 1 or 2) rather than the total system.
    static bool standAlone();
    void ShowInputList();
    void ClearInput();
    void advanceMarkColour();
    void endDataFile();

    ui::MdiFrame* frame_;
    std::function<void()> plotOpener_;
    ::zv::forms::CallerRegistration<zv::forms::PlotPickCallerWindow> plotReg_;
    int dataLineNo_ = 2;
    bool headWritten_ = false;
    bool ended_ = false;
};

}  // namespace zv::control::forms
