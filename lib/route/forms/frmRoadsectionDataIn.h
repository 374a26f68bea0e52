#pragma once
// The hand entry of cross-section observations, shared by the river (survey kind 2,
// "RivsectionData_T.dat") and the route (kind 1, "RoadsectionData_T.dat") cross-section
// programs. Station by station and side by side, the user fills the grid of one page
// (total-station shots, a level run, or a result table) and writes it: the page's lines
// are appended to the hand-typed observation file and the grid is cleared. Closing the
// window (answer yes) ends the file with the "LeE" separator and the end line.
//
// The opening menu sets SurveyKind and HeaderWritten (0: the file still needs its title,
// work-name and name lines). The kind is taken once, when the window loads.
#include "ui/Form.h"

#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace zv::ui {
class Grid;
}

namespace zv::route::forms {

class frmRoadsectionDataIn : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadsectionDataIn(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLabel* lblRosen;
    QTextEdit* txtRosenMei;
    QLineEdit* txtFileName;
    QLineEdit* txtSTA;
    QRadioButton* OptionL;
    QRadioButton* OptionR;
    QLineEdit* txtDate;
    QLineEdit* txtKisyu;
    QLineEdit* txtKikai;
    QLineEdit* txtName;
    QComboBox* Combo1;   // weather
    QComboBox* Combo2;   // wind
    QLineEdit* txtOndo;
    QLineEdit* txtKiatu;
    QComboBox* Combo4;   // pressure unit
    QLineEdit* txtPPM;
    QTabWidget* SSTab;
    QLineEdit* txtKiten;
    QLineEdit* txtIH;
    QLineEdit* txtKH;
    ui::Grid* SS1;
    ui::Grid* SS2;
    ui::Grid* SS3;
    QComboBox* Combo3;   // point codes
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;
    std::array<QGroupBox*, 3> fraRouteHelp{};   // pages 0 to 2
    std::array<QGroupBox*, 3> fraRiverHelp{};

    std::string DataFileName;
    std::string RouteName;
    std::string LastStation = std::string(13, ' ');
    bool BlockWritten = false;
    // The file on the site could not be read (too short for its header lines): the entry
    // starts afresh and the first block written replaces it whole; until then it stays.
    bool ReplaceDamagedFile = false;

    void cmdWrite_Click();
    void cmdEnd_Click();
    void Combo3_Click(int index);
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void ClearGrid();
    void GoToFirstCell();
    // The grid of page 0 to 2, nullptr on page 3.
    ui::Grid* pageGrid() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void loadExistingFile();
    int kind_ = 2;
};

}  // namespace zv::route::forms
