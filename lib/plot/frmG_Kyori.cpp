/*
 * Measures the segments picked in the plot and shows their direction, length and running total.
 * Normally the total box is input as well as output: showSegment reads its text as the base and
 * then overwrites it. With exactTotal_ set, DistanceTotal carries the sum instead. Opening and
 * clearing reset boxes, total and distanceMeasureRow() together, so the next pick starts a chain.
 */
#include "plot/frmG_Kyori.h"

#include "calc/fun_Dbl_Format2.h"
#include "forms/ToolWindow.h"
#include "plot/bas_Kakuti.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotMeasure.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>

namespace zv::plot {

frmG_Kyori::frmG_Kyori(QWidget* parent) : MeasureToolWindow("frmG_Kyori", "距離測定", "表示桁", 3720, true, parent) {
    QWidget* body = this->body();

    Label3 = ui::makeLabel(body, "Label3", "方向角 ：", {300, 180, 735, 195});
    txtT = ui::makeTextBox(body, "txtT", {1020, 120, 1695, 255});
    txtT->setAlignment(Qt::AlignRight);
    txtT->setFont(ui::japaneseFont(9, true));
    Label1 = ui::makeLabel(body, "Label1", "点間距離 ：", {120, 480, 915, 195});
    txtS = ui::makeTextBox(body, "txtS", {1020, 420, 1695, 255});
    txtS->setAlignment(Qt::AlignRight);
    txtS->setMaxLength(11);
    Label2 = ui::makeLabel(body, "Label2", "追加距離 ：", {120, 780, 915, 225});
    txtTS = ui::makeTextBox(body, "txtTS", {1020, 720, 1695, 255});
    txtTS->setAlignment(Qt::AlignRight);
    // A typed total is the base the picked segments add to.
    ui::numberEntry(txtTS, "追加距離");
    makeButtons({2880, 240, 735, 315}, {2880, 660, 735, 315});
}

void frmG_Kyori::Form_Load() {
    placeTool(10640, 1050, 3825, 1800);
    auto& g = site::gs();
    g.PlotTool = 115;
    ClearBoxes();
    g.DistanceTotal = 0;
    distanceMeasureRow() = 0;
    Keta_3_Click();
    txtT->setEnabled(false);
    txtS->setEnabled(false);
    // setExactTotal only stores the flag, so it must be called before the tool opens for the box
    // to match it.
    txtTS->setEnabled(!exactTotal_);
}

void frmG_Kyori::ClearBoxes() {
    txtT->clear();
    txtS->clear();
    txtTS->clear();
}

void frmG_Kyori::cmdClear_Click() {
    if (auto* plot = PlotCanvas::current()) bas_Kakuti::ErasePickLine(*plot);
    ClearBoxes();
    // Emptying the box is not enough: with exactTotal_ the next segment is added to this value.
    site::gs().DistanceTotal = 0;
    distanceMeasureRow() = 0;
}

void frmG_Kyori::cmdEnd_Click() {
    if (auto* plot = PlotCanvas::current()) bas_Kakuti::ErasePickLine(*plot);
    site::gs().PlotTool = 0;
    site::gs().CoordDecimals = 0;
    unload();
}

bool frmG_Kyori::showSegment(double dX, double dY) {
    // A typed total that is no number ("12,5") is refused, never added to by its leading digits.
    if (!exactTotal_ && !ui::entriesAccepted(this)) return false;
    auto& g = site::gs();
    // With 100 in the box, a 20 m segment gives 120. The exact mode passes no base, so totalValue
    // is the segment alone until DistanceTotal is added below: 50 + 20 = 70.
    DistanceTexts t = measureSegment(dX, dY, g.CoordDecimals, exactTotal_ ? std::string() : txtTS->text().toStdString());
    if (exactTotal_) {
        t.totalValue += g.DistanceTotal;
        t.total = calc::fun_Dbl_Format2::Dbl_Format2(t.totalValue, 11, g.CoordDecimals);
    }
    g.DistanceTotal = t.totalValue;
    txtT->setText(ui::qs(t.angle));
    txtS->setText(ui::qs(t.distance));
    txtTS->setText(ui::qs(t.total));
    return true;
}

int16_t& distanceMeasureRow() {
    // Outlives the window, hence the reset in Form_Load.
    static int16_t row = 0;
    return row;
}

}  // namespace zv::plot
