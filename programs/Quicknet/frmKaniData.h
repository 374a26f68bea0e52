#pragma once
// "簡易網平均データ作成": the grids of a simple network, from which "KaniData.dat" is built
// by appending one section per "書き込み": the known points (with the file's head), the
// junction points with their assumed values (written also when there are none), then
// each route. Closing appends the end line, and a file that holds no more than its head
// lines is removed. The window never reads the file back; the data is corrected as text
// in the viewer.
#include "ui/Form.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
}

namespace zv::quicknet {

class frmKaniData : public ui::Form {
    Q_OBJECT
public:
    explicit frmKaniData(QWidget* parent = nullptr);

    // Rows each grid holds: as many as one write takes.
    static constexpr int kKnownRows = 100;
    static constexpr int kJunctionRows = 300;
    static constexpr int kStationRows = 100;

    QLineEdit* txtSagyou;     // work name
    QLineEdit* txtArea;       // coordinate system, disabled
    QLineEdit* txtFileName;   // "KaniData.dat", disabled
    QLineEdit* txtRosen;      // number of the route written next
    QTabWidget* SSTab;        // 0 known points, 1 junctions, 2 observations
    ui::Grid* SS1;
    ui::Grid* SS2;
    ui::Grid* SS3;
    QPushButton* cmdKakikomi;   // "書き込み"
    QPushButton* cmdTuika;      // "１行追加"
    QPushButton* cmdOneClear;   // "１行削除"
    QPushButton* cmdAllClear;   // "全行削除"
    QPushButton* cmdEnd;        // "終了"

    int LineNo = 1;    // number of the next numbered line
    int RouteNo = 1;   // number of the route written next

    void SSTab_Click();
    void cmdKakikomi_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEND_Click();

    // The grid of the current tab.
    ui::Grid* currentGrid() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ClearGrid();
    void GoToFirstCell();
    // The lines of the current tab's write, numbered from `lineNo` (advanced past them);
    // false, after a box naming the cell, when a name holds what the file cannot carry.
    bool tabLines(std::vector<std::string>& lines, int& lineNo, int routeNo);
};

}  // namespace zv::quicknet
