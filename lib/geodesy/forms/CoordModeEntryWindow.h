#pragma once
// The entry windows whose points are given either by latitude and longitude (SS1) or by
// plane coordinates (SS2, filled from the point file by the picker): the geoid height
// window and the correction windows. Two option buttons in "入力データの種類" choose
// the grid in use; "書き込み" appends the grid in use as one block to the data file and
// closes the window.
//
// The block's column line starts with 0 for latitude and longitude and with the site's
// coordinate system for X and Y; on a site of system 0 the X/Y input is refused, since
// its block would read back as latitude and longitude. The work name is the program's
// and cannot be edited here.
#include "forms/EntryWindow.h"
#include "geodesy/CoordEntryFiles.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zv::geodesy::forms {

class CoordModeEntryWindow : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    QGroupBox* Frame1 = nullptr;       // "入力データの種類"
    QRadioButton* Option1 = nullptr;   // "経緯度"
    QRadioButton* Option2 = nullptr;   // "ＸＹ座標"
    QLabel* Label2 = nullptr;          // the angle input hint (latitude/longitude input)

    // The grid in use: "SS1" latitude and longitude, "SS2" plane X and Y.
    std::string InputGrid = "SS1";

    // Latitude/longitude input: SS1 and the hint shown, the picker button hidden.
    void Option1_Click();
    // X/Y input: SS2 and the picker button shown, focus to SS2. Refused with a message
    // on a site of system 0 (the latitude/longitude input stays).
    void Option2_Click();
    // The picker beside the window; "１行追加" is disabled until it is cancelled.
    void cmdTrvLis_Click() override;
    // An empty row at the active row of the grid in use (the last row's content is
    // lost); InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // Deletes the active row of the grid in use; with X/Y input InputRow first goes down
    // by one (not below 1).
    void cmdOneClear_Click() override;
    // The block of the grid in use appended to the data file (data ended by two empty
    // rows, then the end line); then the picker and the window close. A file that
    // cannot be written shows the common error box and the window stays open.
    void cmdWrite_Click() override;

protected:
    using EntryWindow::EntryWindow;

    // Frame1 with its two options in `panel`, connected to their handlers.
    void makeModeFrame(QWidget* panel, const ui::Twips& at, int option1Left, int option2Left);
    // The load of the family: placed at (left, top, width, height), the entry fields,
    // latitude/longitude input, the picker button hidden, the work name locked.
    void loadCoordMode(int left, int top, int width, int height);
    // Columns 2 and 3 of `grid` (latitude and longitude) take packed degrees-minutes-
    // seconds, as the hint above the grid shows: 60 minutes or seconds are refused.
    static void packedAngleCells(ui::Grid* grid);
    // Called as the input changes (before the grids are switched); nothing by default.
    virtual void showInputKind(bool plane);
    // The block of the member's data file for the gathered rows.
    virtual std::vector<std::string> dataBlock(coord_entry::CoordKind kind, const std::string& workName,
                                               const std::string& areaText,
                                               const std::vector<coord_entry::PointRow>& rows) = 0;

    ui::Grid* rowGrid() override;
    // Only the X/Y grid, the one the picker fills, resets InputRow when cleared.
    bool clearResetsInputRow(const ui::Grid* grid) const override { return grid == SS2; }
};

}  // namespace zv::geodesy::forms
