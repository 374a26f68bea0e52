#include "plot/frmG_Area.h"

#include "forms/ToolWindow.h"
#include "plot/bas_Kakuti.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotMeasure.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>

namespace zv::plot {

frmG_Area::frmG_Area(QWidget* parent) : MeasureToolWindow("frmG_Area", "面積測定", "計算桁", 3480, false, parent) {
    QWidget* body = this->body();

    Label7 = ui::makeLabel(body, "Label7", "面積 ：", {120, 240, 555, 195});
    txtArea = ui::makeTextBox(body, "txtArea", {660, 180, 2595, 270});
    txtArea->setFont(ui::japaneseFont(9.75, true));
    // The hint takes the free space between the buttons and the height of its two lines,
    // and a font lowered as little as its second line needs. Its blanks were there to start
    // the second line at "始点"; wrapping in the suite's font would break inside the phrase,
    // so the line break is given outright.
    Label1 = ui::makeLabel(body, "Label1", "データの終わりは\n始点を入力してください。", {750, 570, 1875, 390});
    Label1->setWordWrap(true);
    Label1->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    ui::shrinkFontToFit(Label1);
    ui::setForeColor(Label1, 0x00FF0000);
    makeButtons({60, 600, 675, 315}, {2640, 600, 675, 315});
}

void frmG_Area::Form_Load() {
    placeTool(10970, 1050, 3480, 1725);
    site::gs().PlotTool = 119;
    ClearArea();
    Keta_3_Click();
    txtArea->setEnabled(false);
}

void frmG_Area::ClearArea() {
    txtArea->clear();
    resetPolygon();
}

void frmG_Area::resetPolygon() { polygon_ = AreaPolygon{}; }

void frmG_Area::cmdClear_Click() {
    if (auto* plot = PlotCanvas::current()) bas_Kakuti::ErasePickLine(*plot);
    ClearArea();
}

void frmG_Area::cmdEnd_Click() {
    site::gs().PlotTool = 0;
    unload();
}

void frmG_Area::showArea(const std::vector<PlotCoord>& corners) {
    txtArea->setText(ui::qs(polygonAreaText(corners, site::gs().CoordDecimals)));
}

}  // namespace zv::plot
