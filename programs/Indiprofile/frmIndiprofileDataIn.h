#pragma once
// "間接縦断測量データ作成": the hand entry of indirect longitudinal observations. Route by
// route the user types the header and the sights (forward run, then return run) into the
// grid and writes them: each write adds one route block to "IndiprofileData.dat", with the
// end line after it, and clears the grid; closing the window (answer yes) before any write
// puts the end line back at the end of the file it added to.
//
// The opening menu sets HeaderWritten (0: the next write starts the file with its banner
// and work-name lines, 1: they are there, and blocks follow the file's lines up to its end
// line). The window numbers its lines from 0 each time it opens.
#include "fieldbook/forms/HeaderBoxes.h"
#include "ui/Form.h"

#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
class Panel;
}  // namespace zv::ui

namespace zv::indiprofile {

// The route header's boxes (txtRosen to txtPPM) come with RouteHeaderBoxes.
class frmIndiprofileDataIn : public ui::Form, public fieldbook::forms::RouteHeaderBoxes {
    Q_OBJECT
public:
    explicit frmIndiprofileDataIn(QWidget* parent = nullptr);

    static constexpr const char* Caption = "間接縦断測量データ作成";
    static constexpr int kRows = 400;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QTabWidget* SSTab1;
    ui::Grid* SS1;
    QComboBox* Combo3;   // change-point codes
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    // The number the next written line carries.
    int EntryLineNo = 0;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdEnd_Click();
    void Combo3_Click(int index);

    // The change-point code list, in list order.
    static const std::vector<std::string>& codeList();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ClearGrid();
    void GoFirstCell();
    void readExistingFile();
    std::vector<std::string> blockLines();

    bool blocksWritten_ = false;   // a route block was written since the window opened
};

}  // namespace zv::indiprofile
