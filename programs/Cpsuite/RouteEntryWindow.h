#pragma once
// What the two check-route entry windows share ("標高の点検データ作成" and
// "水平位置の点検データ作成"): the user picks the stations of one route from the list of
// observed stations (in observation or name order) or in the control-point plot, gives
// the grade, the route type and number, and "書き込み" appends the route to the route
// file; "終了" appends the end line (a file without a route is then removed).
//
// The route being entered is column 1 of the program-wide PlotPickStations, rows 1 to
// 101, with InputRow the row the next pick takes; the plot (PlotMode 14) writes into the
// same rows and into List1 through the caller registry under the window's PlotPickForm.
#include "control/files/RouteFiles.h"
#include "forms/CallerWindows.h"
#include "frmT_ErrMsg.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::cpsuite {

class RouteEntryWindow : public ui::Form, public forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    ~RouteEntryWindow() override;

    QLineEdit* txtSagyou;       // work name
    QLineEdit* txtFileMei;      // the route file, disabled
    QGroupBox* fraGrade;        // "路線の等級"
    QRadioButton* Option1;      // "公共基準点測量" with Combo1
    QRadioButton* Option2;      // "地籍図根多角測量" with Combo2
    QComboBox* Combo1;
    QComboBox* Combo2;
    QGroupBox* fraType;         // "路線の種類"
    QRadioButton* Option[12] = {};  // the route types and the order options, by their numbers
    QLineEdit* txtRosen;        // route number
    QListWidget* List1;         // "入力データ": the tail of the route
    QListWidget* List2;         // observed stations in observation order
    QListWidget* List3;         // the same in name order
    QPushButton* cmdSorted;
    QGroupBox* fraSort;
    QPushButton* cmdMouzu;      // "基準点網図"
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;
    QLabel* Label2;
    QLabel* Label7;             // guidance of the chosen route type

    int LineNo = 1;

    void AddRoutePoint(const std::string& name);
    void RefreshRouteList();
    void ClearRoute();
    void Option1_Click();
    void Option2_Click();
    void cmdSorted_Click();
    void showObservationOrder();
    void showNameOrder();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdMouzu_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    // The message window of the last refused write (null when none is open).
    frmT_ErrMsg* messageWindow() const { return message_; }

    QListWidget* plotPickList(int number) override { return number == 1 ? List1 : nullptr; }

protected:
    // `typeOptions` are the numbers of the route-type options, in the order of
    // routeTypes(kind); `orderOptions` the numbers of 観測順 and 名前順.
    RouteEntryWindow(control::RouteFileKind kind, ui::MdiFrame* frame, QWidget* parent, int width, int height,
                     std::initializer_list<int> typeOptions, std::initializer_list<int> orderOptions);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The grade boxes at opening.
    virtual void loadGrades() = 0;
    // Reports a write without a grade.
    virtual void reportMissingGrade() = 0;
    // Shows `text` in the message window beside this window.
    void showMessage(const std::string& text);

    control::RouteFileKind kind_;
    int plotPickForm_;
    int messageOffset_;
    int width_, height_;
    int typeOptions_[5] = {};
    int typeCount_ = 0;
    int orderOptions_[2] = {};

private:
    void typeClicked(int index);
    int chosenType() const;
    void clearTypes();
    void closeCompanions();
    void erasePickLineIfOurs();

    ui::MdiFrame* frame_;
    QPointer<frmT_ErrMsg> message_;
    forms::CallerRegistration<forms::PlotPickCallerWindow> plotReg_;
};

}  // namespace zv::cpsuite
