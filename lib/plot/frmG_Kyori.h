#pragma once
// "距離測定": the distance tool of the plot window. While it is open (PlotTool 115) the
// plot's picks measure: each picked point after the first shows the direction angle
// and distance from the point before and the running total.
#include "forms/ToolWindow.h"

#include <cstdint>

class QLineEdit;
class QLabel;

namespace zv::plot {

class frmG_Kyori : public forms::MeasureToolWindow {
    Q_OBJECT
public:
    explicit frmG_Kyori(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtT;
    QLineEdit* txtS;
    QLineEdit* txtTS;

    void cmdClear_Click() override;
    void cmdEnd_Click() override;

    // A measured segment: from the previous point to one `dX`, `dY` away. Fills the
    // boxes with CoordDecimals and adds the distance to the number that txtTS shows
    // (DistanceTotal). The plot's pick handling calls it. False, with nothing shown, when
    // the typed total is refused by the entry rule.
    bool showSegment(double dX, double dY);
    // A setting of the plot window: the total is DistanceTotal itself, raised by every
    // unrounded segment (the figures shown do not feed back into it), and its box is
    // disabled like the other two.
    void setExactTotal(bool exact) { exactTotal_ = exact; }

protected:
    void Form_Load() override;

private:
    void ClearBoxes();
    bool exactTotal_ = false;
};

// The distance tool's own measuring state: 0 the next pick starts a chain, 1 measuring.
// It is kept apart from InputRow, the row a route or list window is filling from the
// plot, so that measuring between two picks leaves that window's entries alone.
int16_t& distanceMeasureRow();

}  // namespace zv::plot
