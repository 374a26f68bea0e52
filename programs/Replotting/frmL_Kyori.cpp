/*
 * Shows the direction, length and running total of the segments measured in the plot. showSegment
 * adds each length to the shared DistanceTotal, which Form_Load and cmdClear_Click set back to 0
 * together with InputRow, so that the next pick starts a new measurement.
 */
#include "frmL_Kyori.h"

#include "calc/fun_Dbl_Format2.h"
#include "frmGR_Kukaku.h"
#include "plot/PlotMeasure.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>

namespace zv::replotting {

frmL_Kyori::frmL_Kyori(frmGR_Kukaku& main, QWidget* parent)
    : MeasureToolWindow("frmL_Kyori", "距離測定", "表示桁", 3720, true, parent), main_(main)
{
    QWidget* body = this->body();
    Label3 = ui::makeLabel(body, "Label3", "方向角 ：", {300, 180, 735, 195});
    txtT = ui::makeTextBox(body, "txtT", {1020, 120, 1695, 255});
    Label1 = ui::makeLabel(body, "Label1", "点間距離 ：", {120, 480, 915, 195});
    txtS = ui::makeTextBox(body, "txtS", {1020, 420, 1695, 255});
    Label2 = ui::makeLabel(body, "Label2", "追加距離 ：", {120, 780, 915, 225});
    txtTS = ui::makeTextBox(body, "txtTS", {1020, 720, 1695, 255});
    for (QLineEdit* b : {txtT, txtS, txtTS}) {
        b->setAlignment(Qt::AlignRight);
        b->setFont(ui::japaneseFont(9, true));
    }
    makeButtons({2880, 240, 735, 315}, {2880, 660, 735, 315});
}

void frmL_Kyori::Form_Load()
{
    placeTool(10640, 0, 3825, 1800);
    auto& g = site::gs();
    g.PlotTool = 115;
    clearBoxes();
    g.DistanceTotal = 0;
    g.InputRow = 0;
    Keta_3_Click();
    // The boxes only display results; showSegment fills them although they are disabled.
    for (QLineEdit* b : {txtT, txtS, txtTS}) b->setEnabled(false);
}

void frmL_Kyori::clearBoxes()
{
    txtT->clear();
    txtS->clear();
    txtTS->clear();
}

void frmL_Kyori::cmdClear_Click()
{
    main_.erasePickLine();
    clearBoxes();
    site::gs().DistanceTotal = 0;
    site::gs().InputRow = 0;
}

// DistanceTotal keeps its value here and is reset when the window loads again.
void frmL_Kyori::cmdEnd_Click()
{
    main_.erasePickLine();
    site::gs().PlotTool = 0;
    unload();
}

void frmL_Kyori::showSegment(double dX, double dY)
{
    auto& g = site::gs();
    // The total runs on unrounded distances; the boxes show it in the chosen decimals.
    plot::DistanceTexts t = plot::measureSegment(dX, dY, g.CoordDecimals, std::string());
    // Two segments of 10.0004 leave 20.0008 here, whatever number of decimals the boxes show, so
    // display rounding does not add up over many segments.
    g.DistanceTotal += t.totalValue;
    txtT->setText(ui::qs(t.angle));
    txtS->setText(ui::qs(t.distance));
    txtTS->setText(ui::qs(calc::fun_Dbl_Format2::Dbl_Format2(g.DistanceTotal, 11, g.CoordDecimals)));
}

}  // namespace zv::replotting
