#pragma once
// "ヘロン面積計算データ作成": the entry window of the Heron areas. The user names a group,
// fills the grid with one triangle a row (mark and the sides a, b, c) and writes the group
// to "HeronData.dat"; then the next group. The banner and the work name go before the
// first group of an opening; closing (after Yes) ends the file with its data-end line, and
// a file that got no group is deleted. Opened modal by the "データ 作成" step, which has
// deleted the old file.
#include "forms/EntryWindow.h"

class QGroupBox;
class QLabel;

namespace zv::zorvatrine::plane {

class frmHeron_Data : public zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmHeron_Data(QWidget* parent = nullptr);

    QGroupBox* Frame1;     // holds the group name
    QLineEdit* txtGurup;   // "グループ名 ："
    QLabel* Label2;        // the hint

    void cmdWrite_Click() override;
    void cmdTuika_Click() override;
    void cmdOneClear_Click() override;

    // Whether this opening has written its banner, and the end number of the group written
    // last (0 before the first).
    bool bannerWritten() const { return bannerWritten_; }
    int lastGroupEnd() const { return lastK_; }

protected:
    void Form_Load() override;
    // Asks; Yes ends the file with its data-end line and deletes a file without groups,
    // No keeps the window as it is.
    void Form_Unload(bool& cancel) override;
    int lastDataColumn() const override { return 4; }

private:
    bool bannerWritten_ = false;
    int lastK_ = 0;
};

}  // namespace zv::zorvatrine::plane
