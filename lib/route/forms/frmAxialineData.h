#pragma once
// "中心線データ作成": the entry window of the centreline coordinate program. The user gives
// the route name, the added distance of the start point, the number of the first IP and,
// in a grid of 200 rows, the IPs of the alignment with their curve types and parameters
// (X and Y may be picked from the point file, caller code 14). "書き込み" appends one
// block to "AxialineData.dat", saves the route name of the site and closes the window.
//
// The centreline program shows it modal, after discarding an old data file and its
// results when the user agrees; the window itself never deletes the file.
#include "forms/EntryWindow.h"

#include <string>
#include <vector>

class QLabel;
class QTextEdit;

namespace zv::route::forms {

class frmAxialineData : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmAxialineData(QWidget* parent = nullptr);

    // The items of the curve-type column: the chosen item's text goes into the file, its
    // first character is the type number.
    static const std::vector<std::string>& curveTypes();

    QLabel* Label5;        // "作業名 ："
    QLabel* lblRosenMei;   // "路線名 ："
    QLabel* lblFileName;   // "作成ファイル名"
    QTextEdit* txtRosenMei;
    QLabel* lblTD;         // "起点の追加距離　："
    QLineEdit* txtTD;
    QLabel* lblIPNo;       // "最初の IPNo ："
    QLineEdit* txtIPNo;
    QLabel* Label1;        // "* ＩＰ点   MAX = 200点"

    // Key handlers (13 = Enter, swallowed by setting it to 0). Enter in the route name
    // fits it to 34 display columns and goes on to the start distance, Enter there to
    // the first IP number, Enter there to the grid.
    void txtRosenMei_KeyPress(int& keyAscii);
    void txtTD_KeyPress(int& keyAscii);
    void txtIPNo_KeyPress(int& keyAscii);
    // Entering the route-name box selects the blanks that follow the cursor, so that
    // typing replaces them.
    void txtRosenMei_GotFocus();

    // The picker beside the window; "１行追加" stays disabled until it is cancelled.
    void cmdTrvLis_Click() override;
    // The block (route name, start distance, first IP, IP lines, empty stake section)
    // appended to AxialineData.dat; then the route name is saved, and the picker and the
    // window close. A first IP number the file cannot hold or a file that cannot be
    // written shows the common error box and the window stays open with its data; a text
    // at or below the first row without an X is refused naming that row, nothing written.
    void cmdWrite_Click() override;
    // An empty row at the active row; InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // InputRow one lower (not below 1), then the active row is deleted.
    void cmdOneClear_Click() override;

protected:
    void Form_Load() override;
    int lastDataColumn() const override { return 6; }
    // As the family (six columns cleared, cell (1, 1) active, InputRow 1), and "0,起点"
    // back in the curve type of row 1.
    void ClearAllRows() override;

private:
    // The route name in the box, without blanks around it and without line breaks.
    std::string routeNameText() const;
};

}  // namespace zv::route::forms
