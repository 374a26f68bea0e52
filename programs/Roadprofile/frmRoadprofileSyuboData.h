#pragma once
// "縦断測量  観測データ作成": the levelling field book of a route, typed run by run. Each
// levelling route runs between two known points (departure and arrival with their
// heights) and is levelled forward and back; each row is one staff reading (point, added
// distance, backsight, foresight, remark). Stations may be picked from the centreline
// results, each pick giving the next height code (" G" ground, " T" pile head, "TG" both,
// none). "書き込み" appends the run to "RoadprofileData.dat"; closing the window ends the
// file with its separator and end lines. The window never reads the file back: the data
// menu deletes an old file before it opens this window.
#include "RoadprofileStations.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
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
class QTextEdit;

namespace zv::ui {
class Panel;
}

namespace zv::roadprofile {

class frmRoadprofileSyuboData : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadprofileSyuboData(QWidget* parent = nullptr);

    static constexpr const char* Caption = "縦断測量  観測データ作成";
    static constexpr int kMaxRows = 5000;

    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QTextEdit* txtRosenMei;
    QLineEdit* txtFileName;
    QGroupBox* Frame5;
    QCheckBox* Check1;
    QGroupBox* FrameRDdata;
    QListWidget* List2;
    QGroupBox* Frame3;
    QLineEdit* txtRoban;
    QLineEdit* txtBpTen;
    QLineEdit* txtBpH;
    QLineEdit* txtEpTen;
    QLineEdit* txtEpH;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame1;
    QListWidget* List1;
    QLineEdit* txtNo;
    QLineEdit* txtSTA;
    QLineEdit* txtTD;
    QLineEdit* txtBs;
    QLineEdit* txtFs;
    QComboBox* Combo1;
    QPushButton* cmdDataClear;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    // Enter (13) moves on as the entry order goes and is consumed; other keys pass.
    void txtRosenMei_KeyPress(int& key);
    void txtBpTen_KeyPress(int& key);
    void txtEpTen_KeyPress(int& key);
    void txtEpH_KeyPress(int& key);
    void txtSTA_KeyPress(int& key);
    void txtFs_KeyPress(int& key);
    void Combo1_KeyPress(int& key);
    void txtRosenMei_GotFocus();

    void Check1_Click();
    // `index` counted from 0 in the list as shown.
    void List2_Click(int index);
    void List1_Click(int index);
    void Option1_Click();
    void Option2_Click();
    void cmdWrite_Click();
    void cmdDataClear_Click();
    void cmdEnd_Click();

    // The stations of the centreline link (none while it is off).
    const std::vector<CentreStation>& centreStations() const { return stations_; }
    // The row the next store creates.
    int nextRow() const { return next_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    struct Row {
        std::string point;    // 15 characters
        double distance = 0, back = 0, fore = 0;
        std::string remark;   // 15 characters
    };

    bool forward() const;
    void StoreRow();
    void ShowRow(int row);
    void ListRows();
    void ListCentreStations();
    void ClearRows();
    std::string routeNameText() const;
    // A message box of the write checks; the focus back into `field`; false.
    bool refuse(const char* message, QWidget* field);

    std::array<Row, kMaxRows + 1> rows_{};   // 1 to 5000
    int next_ = 1;
    std::vector<CentreStation> stations_;
    int codeCycle_ = 0;
    int editFlag_ = 0;
    int lineNo_ = 0;
    std::string routeName_;
    // 0 until this opening has written the banner, work-name and route-name lines; every
    // opening starts a new file (the data menu deletes the old one first), so the flag
    // lives and dies with the window.
    int16_t SyuboBannerWritten = 0;
};

}  // namespace zv::roadprofile
