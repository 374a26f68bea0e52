#pragma once
// "面積測定": the area tool of the plot window. While it is open (PlotTool 119) the
// plot's picks collect the corners of a polygon in the tool's own rows; picking the first
// corner again closes it and shows its area. The rows are the tool's alone, so that
// measuring halfway through a break line or a parcel leaves the points picked for it
// (AreaPickList, InputRow) as they were.
#include "forms/ToolWindow.h"
#include "plot/PlotGeometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
class QLabel;

namespace zv::plot {

// The polygon being measured: corners in rows 2 .. row, point numbers as text; row 1
// means no corner yet.
struct AreaPolygon {
    int16_t row = 1;
    std::array<std::string, 502> list{};
};

class frmG_Area : public forms::MeasureToolWindow {
    Q_OBJECT
public:
    explicit frmG_Area(QWidget* parent = nullptr);

    QLabel* Label7;
    QLabel* Label1;
    QLineEdit* txtArea;

    void cmdClear_Click() override;
    void cmdEnd_Click() override;

    // A closed polygon: its corners' area with CoordDecimals into txtArea. The plot's
    // pick handling calls it.
    void showArea(const std::vector<PlotCoord>& corners);

    AreaPolygon& polygon() { return polygon_; }

protected:
    void Form_Load() override;
    // Empties the polygon when the tool opens and on "クリア".
    virtual void resetPolygon();

private:
    void ClearArea();
    AreaPolygon polygon_;
};

}  // namespace zv::plot
