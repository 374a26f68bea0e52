#pragma once
// The flow programs' entry of river cross-sections by hand. The user names the river once,
// then section by section a station, an optional added distance and the points from the
// left bank to the right in the grid, and writes each section: it is appended to the
// site's "RivsectionKekka.sav" with both ends as the area-range points. The caller has
// removed any old file, so each opening builds a new one. Closing (answer yes) ends the
// file; a file that got no section is removed again.
#include "ui/Form.h"

#include <string>

class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::hydraulics::forms {

class frmUniflowcalcData : public ui::Form {
    Q_OBJECT
public:
    // Rows the grid offers: a section holds at most this many points.
    static constexpr int kRows = 996;

    // `left` the window's left edge in twips (the uniform flow program places it further left).
    explicit frmUniflowcalcData(int left = 6070, QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtKasenMei;
    QLineEdit* txtFileName;
    QLineEdit* txtSTA;
    QLineEdit* txt_TD;
    ui::Grid* SS1;
    QPushButton* cmdWrite;
    QPushButton* cmdTuika;
    QPushButton* cmdOneClear;
    QPushButton* cmdAllClear;
    QPushButton* cmdEnd;

    int RiverNameWritten = 0;

    void cmdWrite_Click();
    void cmdTuika_Click();
    void cmdOneClear_Click();
    void ClearGrid();
    void GoFirstCell();
    void cmdEnd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    int left_;
};

}  // namespace zv::hydraulics::forms
