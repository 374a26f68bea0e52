#pragma once
// "ディジタイザ面積測定": figures traced on the tablet; each closed figure shows its area.
#include "AreaTrace.h"
#include "tablet/TabletPort.h"
#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::tabletarea {

class frmTabletarea : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTabletarea(QWidget* parent = nullptr);

    QLineEdit *txtScale, *txtNo, *txtX, *txtY, *txtArea;
    QListWidget* List1;
    QPushButton *cmdClear, *cmdAllClear, *cmdSet, *cmdCheck, *cmdEnd;
    QGroupBox *FraArea, *FraCheck;
    QLabel *lblXpos, *lblYpos, *lblNo;

    // The tablet's events as the serial line hands them over.
    void receive(const zv::tablet::basComm::ReceiveEvent& event);
    void HandleReading(double x, double y, int16_t button);
    void List1_Click();
    void cmdClear_Click();
    void cmdAllClear_Click();
    void cmdSet_Click();
    void cmdCheck_Click();
    void cmdEnd_Click();

    int DisplayMode() const { return mode_; }
    zv::tablet::TabletPort& port() { return port_; }
    // Runs when 終了 ends the program (the frame unloads).
    std::function<void()> endProgram;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void RefreshList();
    void ShowPoint(int n);
    void ClearAllPoints();
    void ShowMode(int mode);
    void openPort();

    AreaTrace trace_;
    zv::tablet::TabletPort port_;
    zv::tablet::clsTabletFormat format_;
    int16_t portNo_ = 1;
    int mode_ = 0;
    // Readings that came before the scale was typed: as data left waiting in the line,
    // the next event takes them first.
    std::vector<zv::tablet::basComm::ReceiveEvent> waiting_;
};

}  // namespace zv::tabletarea
