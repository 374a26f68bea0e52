#pragma once
// "画地データ作成": the entry of one parcel at a time, a window of its own above the plot
// of the parcel programs. The user types the parcel's name, chooses its land category and
// route type ("閉合型" closed, "開放型" open) and adds its corners from the point lists or
// by picks in the plot (the plot writes into the same slots and into List3 through the
// caller registry, PlotMode 11); "書き込み" appends the parcel to "Parcelmaker.dat" as
// one block, numbered from 1 per opening.
//
// The parcel being entered is the program-wide AreaPickList / AreaPickNames (slots 1 to
// 501) with InputRow the next free slot, shared with the plot and its measuring tools.
#include "forms/CallerWindows.h"
#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::plot {
class PointListPanel;
}
namespace zv::parcel::forms {


// The land categories offered, the empty one first.
const std::vector<const char*>& landCategories();

class frmParcelmakerIn : public ui::Form, public ::zv::forms::PlotPickCallerWindow {
    Q_OBJECT
public:
    // `titleWritten`: the program's flag, 0 while the parcel file still needs its banner
    // and work-name lines (see frmParcelmaker).
    frmParcelmakerIn(int16_t& titleWritten, QWidget* parent = nullptr);
    ~frmParcelmakerIn() override;

    QLabel* Label1;             // "画地名 ："
    QLineEdit* txtKakutiMei;
    QLabel* Label2;             // "地目 ："
    QComboBox* Combo1;
    QGroupBox* fraRoute;
    QRadioButton* Option1;      // "閉合型"
    QRadioButton* Option2;      // "開放型"
    QLabel* lblList3;           // "登録No  点名"
    QListWidget* List3;
    QPushButton* cmdWrite;      // "書き込み"
    QPushButton* cmdCan;        // "CAN"
    QGroupBox* fraPoints;       // "座標ファイル"
    plot::PointListPanel* points;     // List1, List2, cmdList, cmdSort, fraSort, ...
    QPushButton* cmdEnd;        // "終了"

    int16_t ParcelSeq = 1;
    // Called by "終了" after the window and the plot are closed.
    std::function<void()> onEnd;

    // A point of the point file added to the parcel (from the lists).
    void AddPoint(int32_t number);
    void ClearParcel();
    void ClearEntry();
    void ClearPoints();
    void cmdWrite_Click();
    void cmdCan_Click();
    void cmdEnd_Click();
    void txtKakutiMei_LostFocus();

    QListWidget* plotPickList(int number) override { return number == 3 ? List3 : nullptr; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void clearRouteType();
    int16_t& titleWritten_;
    ::zv::forms::CallerRegistration<PlotPickCallerWindow> plotReg_;
};

}  // namespace zv::parcel::forms
