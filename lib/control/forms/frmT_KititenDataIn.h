#pragma once
// "基準点測量 既知点データ作成": the entry window of the known points. The user types
// or picks from the point file (caller code 11) the name, X, Y, H and, optionally, the
// geoid height of up to 100 points; each "書き込み" appends the rows down to the first
// row without a name to "T_Kititen.dat" (the block's six header lines with the first
// write after the window opened) and clears the grid. The window always appends: a
// caller that wants a fresh file deletes it first.
#include "forms/EntryWindow.h"

#include <cstdint>

class QLabel;

namespace zv::control::forms {

class frmT_KititenDataIn : public ::zv::forms::EntryWindow {
    Q_OBJECT
public:
    explicit frmT_KititenDataIn(QWidget* parent = nullptr);

    // The number the next written row receives: 0 when the window opens, 1 once the
    // block header is written, then one more per written row.
    int16_t NextPointNo = 0;

    void cmdTrvLis_Click() override;
    // An empty row before the active row; InputRow stays.
    void cmdTuika_Click() override;
    void cmdWrite_Click() override;
    // Every cell of the five columns cleared, row 1 column 1 active, InputRow := 1.
    void ClearGrid();

protected:
    void Form_Load() override;
    int lastDataColumn() const override;
};

}  // namespace zv::control::forms
