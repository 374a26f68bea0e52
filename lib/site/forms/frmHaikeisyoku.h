#pragma once
// The background colour of the main frame: 48 swatches in 8 columns and 6 rows. A click
// gives the frame the colour at once and keeps it in Color.sav for every program's next
// start.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>

class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {

class frmHaikeisyoku : public ui::Form {
    Q_OBJECT
public:
    explicit frmHaikeisyoku(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    // The swatch of column c (1..8) and row r (1..6), named "SS" & c & r.
    QPushButton* SS(int column, int row) const;
    // The colour (0x00BBGGRR) of a swatch.
    static uint32_t swatchColour(int column, int row);

    void SS_Click(int column, int row);

protected:
    void Form_Load() override;

private:
    void ApplyColour();

    ui::MdiFrame* frame_;
    QPushButton* swatches_[8][6] = {};
};

}  // namespace zv::site::forms
