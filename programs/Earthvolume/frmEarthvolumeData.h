#pragma once
// "土量計算 データ作成": the modal entry window of the earthwork data. Station by station
// the quantities of each work item are entered as numbers or as coordinates and
// appended at once to EarthvolumeData.dat; the stations can be picked from the computed
// centreline, which also gives their curve values.
#include "EarthvolumeData.h"
#include "ui/Form.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Grid;
}

namespace zv::earthvolume {

class frmEarthvolumeData : public ui::Form {
    Q_OBJECT
public:
    explicit frmEarthvolumeData(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QCheckBox* Check1;
    QGroupBox* FrameRDdata;
    QListWidget* List2;
    QLineEdit* txtSTA;
    QLineEdit* txtTD;
    QGroupBox* Frame1;
    QRadioButton* Option1;  // "数値入力"
    QRadioButton* Option2;  // "座標入力"
    QComboBox* Combo1;
    QGroupBox* fra_11;
    QLabel* lblSuuryo;
    QLineEdit* txt_A;
    QLabel* lblTani;
    QLineEdit* txt_Zusin;
    QGroupBox* fra_21;
    ui::Grid* SS1;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QGroupBox* fra_22;
    QLineEdit* txt_S1;
    QLineEdit* txt_S2;
    QGroupBox* fra_23;
    ui::Grid* SS3;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void Check1_Click();
    void List2_Click(int index);
    void Option_Click();
    void Combo1_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void cmdAllClear_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    void LoadCentrelinePoints();
    void FillStationList();
    void ShowInputFrame();
    void HideInputFrames();
    void ClearInput();
    void GoToFirstCell(ui::Grid* grid);
    void CheckEntry();

    EntryKind entryKind() const { return kind_; }
    const std::vector<StationEntry>& stationList() const { return stations_; }
    // The three curve texts of the next station block: L, R, A.
    std::vector<std::string> curveValues() const { return {curveL_, curveR_, curveA_}; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void setCurveValues(std::string l, std::string r, std::string a);
    std::vector<std::string> entryLines() const;

    std::vector<StationEntry> stations_;
    std::string lastStation_;
    std::string curveL_, curveR_, curveA_;
    bool bannerWritten_ = false;
    bool blockWritten_ = false;
    EntryKind kind_ = EntryKind::None;
};

}  // namespace zv::earthvolume
