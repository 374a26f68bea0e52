#pragma once
// "間接水準測量データ作成": the hand entry of indirect levelling observations. Route by
// route the user types the header and the face-left and face-right rows of the forward
// and return runs into the grid and writes them: each write adds one route block to
// "IndiheightData.dat", with the end line after it, and clears the grid; closing the
// window (answer yes) before any write puts the end line back at the end of the file it
// added to.
//
// The opening menu sets HeaderWritten (0: the next write starts the file with its banner
// and work-name lines, replacing the file before, 1: they are there, and routes follow the
// file's lines up to its end line). The window numbers its lines from 0 each time it opens.
#include "fieldbook/forms/HeaderBoxes.h"
#include "ui/Form.h"

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
}

namespace zv::indiheight {

// The route header's boxes (txtRosen to txtPPM) come with RouteHeaderBoxes.
class frmIndiheightDataIn : public ui::Form, public fieldbook::forms::RouteHeaderBoxes {
    Q_OBJECT
public:
    explicit frmIndiheightDataIn(QWidget* parent = nullptr);

    static constexpr const char* Caption = "間接水準測量データ作成";
    static constexpr int kRows = 400;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QTabWidget* SSTab1;
    ui::Grid* SS1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    // The number the next written line carries.
    int LineNo = 0;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ClearAllRows();
    void GoToFirstCell();
    void readExistingFile();
    std::vector<std::string> blockLines(int& next);

    bool blocksWritten_ = false;          // a route block was written since the window opened
    bool addsAfterDamagedFile_ = false;   // the file to add to has no readable header: kept whole
};

}  // namespace zv::indiheight
