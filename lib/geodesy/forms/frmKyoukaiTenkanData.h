#pragma once
// "境界点間測量 データ作成" and its four sister captions: the entry window of the
// point-to-point distance surveys (boundary points, land-width stakes, condition points,
// IP points, centre points). For one route at a time the user lists the point names
// (typed or picked, caller code 16) with the distance measured to the next point, picks
// the precision class, and "書き込み" appends the rows to the kind's data file; the
// window stays open and empties its grid for the next route. The file's header is
// written once per file; closing with Yes appends the end line.
//
// The caller sets TenkanKind (1 to 5: which file) and DataAppendFlag (0: a new file,
// the header still to be written; 1: the file holds a header and the caller has removed
// its end line) and shows the window modeless.
#include "forms/EntryWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QTextEdit;

namespace zv::geodesy::forms {

class frmKyoukaiTenkanData : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmKyoukaiTenkanData(QWidget* parent = nullptr);

    QLabel* Label5;         // "作業名 ："
    QLabel* Label3;         // "座標系 ："
    QLabel* Label8;         // "作成ファイル名 ："
    QLabel* Label11;        // "路線名 ："
    QTextEdit* txtRosenMei; // route name
    QLabel* Label4;         // "作業地域の平均標高 ："
    QLineEdit* txtH;        // mean height (m)
    QLabel* Label9;
    QLabel* Label7;         // "平均ｼﾞｵｲﾄﾞ高 ："
    QLineEdit* txtHg;       // mean geoid height (m)
    QLabel* Label10;
    QGroupBox* Frame2;
    QGroupBox* FrameSeido1; // "精度区分"
    QRadioButton* Option2;  // "平　地"
    QRadioButton* Option3;  // "山　地"
    QLabel* Label6;         // the three hints
    QLabel* Label1;
    QLabel* Label2;

    // The number the next row line gets. (The kind's data file, "" for a kind outside
    // 1 to 5, is dataFileName() once the window has loaded.)
    int runningNumber() const { return running_; }

    void txtRosenMei_GotFocus();
    void txtRosenMei_KeyPress(int& keyAscii);
    void txtH_KeyPress(int& keyAscii);
    void txtHg_KeyPress(int& keyAscii);
    void Option2_Click();
    void Option3_Click();

    void cmdTrvLis_Click() override;
    // Refuses without a class; otherwise appends the header (first write of a new file)
    // and the named rows, then empties the grid. A file that cannot be written shows the
    // common error box and keeps the grid.
    void cmdWrite_Click() override;
    // An empty row at the active row; InputRow and the active cell stay.
    void cmdTuika_Click() override;
    // "終了": the closing question (Form_Unload).
    void cmdEnd_Click() override;

protected:
    void Form_Load() override;
    // Asks the kind's question. Yes: the end line is appended, the picker closes,
    // TrvLisCaller := 0, and a file left with no more than its end line is deleted.
    // No: the window stays as it was.
    void Form_Unload(bool& cancel) override;
    int lastDataColumn() const override { return 2; }

private:
    void loadHeaderFields();

    int kind_ = 0;
    int running_ = 1;
};

}  // namespace zv::geodesy::forms
