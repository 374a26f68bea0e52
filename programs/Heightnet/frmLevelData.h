#pragma once
// "水準網 観測データ作成": the levelling data editor. Each press of "書き込み" appends the
// current tab to Level_Data.dat: the known points (with the banner), the junctions (with
// the observation header and the reference date), or one route in one of the three data
// kinds. Routes can also come from a CSV export of the observation result workbook.
// Closing it with "Yes" adds the end line. Opened to go on with closed data, the editor
// drops their end line in the replacement that adds its first block: data it adds
// nothing to (a write or an import that stops, or none) keep their end line as they were.
#include "LevelDataEntry.h"
#include "ui/Form.h"

#include <string>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
}

namespace zv::heightnet {

struct HeightnetState;

class frmLevelData : public ui::Form {
    Q_OBJECT
public:
    explicit frmLevelData(HeightnetState& state, QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QLineEdit* txtKijunbi;   // the reference date of the observations
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;
    QTabWidget* SSTab;
    ui::Grid* SS1;  // known points
    ui::Grid* SS2;  // junctions
    ui::Grid* SS3;  // routes, kind 1
    ui::Grid* SS4;  // routes, kind 2
    ui::Grid* SS5;  // routes, kind 3
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* cmdCSVData_1;
    QPushButton* cmdCSVData_2;
    QPushButton* cmdCSVData_3;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdEnd_Click();
    void cmdCSVData_Click(int kind);

    // The open-file dialog and the CSV import of routes of data kind 1 to 3.
    void ImportCsvFile(int kind);

    // The running line number of the next line written.
    int DataLineNo = 1;

    // The data file holds closed data (ending with their end line) that this editor adds
    // to; set before the editor is shown.
    void goOnWithClosedData() { closedData_ = true; }

    ui::Grid* currentGrid() const;
    QLineEdit* routeBox(int tab) const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void SelectFirstCell();
    void ClearGrid();
    LevelDataEntry::Rows gridRows(ui::Grid* grid) const;
    void focusTab(int tab);

    HeightnetState& state_;
    // The file still ends with the end line of the data it went on with: nothing added yet.
    bool closedData_ = false;
};

}  // namespace zv::heightnet
