#pragma once
// "受信データフォーマット設定": the tablet's port and record format, read from and saved
// to Tablet.ini in the program folder; OK hands both to the owner through SetComm.
#include "tablet/basComm.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <functional>
#include <map>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::tablet {

class frmRecvForm : public ui::Form {
    Q_OBJECT
public:
    explicit frmRecvForm(QWidget* parent = nullptr);

    QComboBox* cmbPort;
    QLineEdit *txtRecLen, *txtFldLen, *txtXpos, *txtYpos, *txtBpos;
    ui::ControlArray<QRadioButton> optButton;
    QPushButton *cmdOK, *cmdCancel;

    // Raised by OK with the port (0 when none is chosen) and the format.
    std::function<void(int16_t port, const clsTabletFormat& format)> SetComm;

    void cmdOK_Click();
    void cmdCancel_Click();
    const clsTabletFormat& format() const { return format_; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPortList();
    void ShowFormat(int16_t port);
    void boxLeft(QLineEdit* box, int16_t& property);

    clsTabletFormat format_;
    std::map<QObject*, QWidget*> previous_;   // where the Up arrow leads
};

}  // namespace zv::tablet
