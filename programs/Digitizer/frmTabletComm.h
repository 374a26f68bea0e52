#pragma once
// "ディジタイザ座標読み取り": the reading window of the digitizer. On its first tab the
// drawing scale and the ground coordinates of frame corners 1 and 3 are entered; on the
// second the four frame corners are read twice and the averages confirmed; on the third
// every reading becomes ground X and Y, gets a name and a height and joins the list that
// 登録 hands to the point file. What a reading does depends on the tab it arrives on.
#include "DigitizerFrame.h"
#include "DigitizerReadings.h"
#include "frmDizi_toTrv.h"
#include "tablet/TabletPort.h"
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zv::ui {
class Grid;
class MdiFrame;
class PictureBox;
}  // namespace zv::ui

namespace zv::digitizer {

class frmTabletComm : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTabletComm(QWidget* parent = nullptr);
    ~frmTabletComm() override;

    // Tabs.
    QTabWidget* SSTab1;
    // "図郭の座標入力"
    QLineEdit *txtScale, *txtX1, *txtY1, *txtX3, *txtY3;
    zv::ui::PictureBox* picFrame1;
    QLabel *lblSS, *lblXY, *LblComent;
    QPushButton *cmdZahyouKakutei, *cmdSet, *cmdCheck;
    QGroupBox* FraCheck;
    QLabel *lblXpos, *lblYpos, *lblNo;
    // "図郭の読み取り"
    zv::ui::PictureBox* picFrame2;
    zv::ui::Grid* SS1;
    QPushButton *cmdSaiSokutei, *cmdZukakuKakutei;
    QLabel* LblComent2;
    // "計　　測"
    QListWidget* List1;
    QLineEdit *txtNo, *txtName, *txtX, *txtY, *txtH, *txtCode;
    QPushButton *cmdClear, *cmdAllClear, *cmdTouroku;
    QPushButton* cmdEND;

    // The tablet's events as the serial line hands them over.
    void receive(const zv::tablet::basComm::ReceiveEvent& event);
    void HandleReading(double x, double y, int16_t button);

    void txtScale_GotFocus();
    void txtScale_LostFocus();
    void txtCorner_GotFocus();
    void txtY3_LostFocus();
    void cmdZahyouKakutei_Click();
    void cmdSet_Click();
    void cmdCheck_Click();
    void cmdSaiSokutei_Click();
    void cmdZukakuKakutei_Click();
    void List1_Click();
    void txtH_Enter();
    void cmdClear_Click();
    void cmdAllClear_Click();
    void cmdTouroku_Click();
    void cmdEND_Click();

    // After a registration: the list and the boxes are cleared and the next reading is
    // number 1 again.
    void clearAfterRegistration();

    const MapFrame& mapFrame() const { return frame_; }
    const CornerReadings& cornerReadings() const { return corners_; }
    const ReadingStore& store() const { return store_; }
    int16_t CornersSet() const { return cornersSet_; }
    int16_t FrameSet() const { return frameSet_; }
    zv::tablet::TabletPort& port() { return port_; }
    frmDizi_toTrv* registrationDialog() const { return registration_; }

    // The frame the registration dialog is shown in (none: a window of its own).
    void setFrame(zv::ui::MdiFrame* frame) { mdi_ = frame; }
    // Runs when 終了 ends the program (the frame unloads).
    std::function<void()> endProgram;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void readCorner(double x, double y);
    void measure(double x, double y);
    void StorePoint();
    void RefreshList();
    void ShowPoint(int n);
    void ClearAllPoints();
    void ClearFrameGrid();
    void suggestNext();
    void drawFrameSketch(zv::ui::PictureBox* pic);

    zv::tablet::TabletPort port_;
    zv::tablet::clsTabletFormat format_;
    int16_t portNo_ = 1;
    MapFrame frame_;
    CornerReadings corners_;     // the two passes as read
    CornerReadings confirmed_;   // the averaged corners fixed by 確定
    int16_t scaleEntered_ = 0, cornersSet_ = 0, frameSet_ = 0;
    ReadingStore store_;
    std::string nameSuggestion_;
    zv::ui::MdiFrame* mdi_ = nullptr;
    QPointer<frmDizi_toTrv> registration_;
};

}  // namespace zv::digitizer
