/*
 * Measures distances between picked plot points and keeps a running total. Form_Load selects the
 * tool in site::gs() with PlotTool 115 and zeroes DistanceTotal and InputRow. Each measured
 * segment then comes in through showSegment, which fills the three boxes, and cmdClear_Click
 * starts a new measurement without leaving the tool.
 */
#include "forms/frmG_Kyori.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/PlotMeasure.h"
#include "forms/ToolWindow.h"
#include "forms/bas_Kakuti.h"
#include "forms/frmGR_Kakuti.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

namespace zv::forms {

frmG_Kyori::frmG_Kyori(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmG_Kyori");
    setCaption("距離測定");
    QWidget* body = toolWindowBody(this, 3720, true);
    menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(ui::qs("表示桁"));
    Keta_3 = menu->addAction(ui::qs("少数第３位"));
    Keta_6 = menu->addAction(ui::qs("少数第６位"));
    // The actions are checkable but not in an exclusive group, so the two Keta handlers must keep
    // the ticks opposite to each other.
    for (QAction* a : {Keta_3, Keta_6}) a->setCheckable(true);
    Keta_3->setObjectName("Keta_3");
    Keta_6->setObjectName("Keta_6");
    layout()->setMenuBar(menuBar);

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
    cmdClear = ui::makeButton(body, "cmdClear", "クリア", {2880, 240, 735, 315});
    cmdEND = ui::makeButton(body, "cmdEND", "終了", {2880, 660, 735, 315});

    connect(Keta_3, &QAction::triggered, this, [this] { Keta_3_Click(); });
    connect(Keta_6, &QAction::triggered, this, [this] { Keta_6_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmG_Kyori::Form_Load() {
    Move(10640, 1050, 3825, 1800);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    auto& g = site::gs();
    g.PlotTool = 115;
    ClearBoxes();
    g.DistanceTotal = 0;
    g.InputRow = 0;
    Keta_3->setChecked(true);
    Keta_6->setChecked(false);
    g.CoordDecimals = 3;
    // Angle and distance are output only. txtTS is not disabled here, because showSegment takes
    // its text as the starting value of the next sum.
    txtT->setEnabled(false);
    txtS->setEnabled(false);
}

void frmG_Kyori::ClearBoxes() {
    txtT->clear();
    txtS->clear();
    txtTS->clear();
}

void frmG_Kyori::Keta_3_Click() {
    Keta_3->setChecked(true);
    Keta_6->setChecked(false);
    site::gs().CoordDecimals = 3;
}

void frmG_Kyori::Keta_6_Click() {
    Keta_6->setChecked(true);
    Keta_3->setChecked(false);
    site::gs().CoordDecimals = 6;
}

// Box texts, DistanceTotal and InputRow go back together; a total left in txtTS would be carried
// into the next segment. Without an open plot there is no line to erase, and the rest is still
// reset.
void frmG_Kyori::cmdClear_Click() {
    if (auto* plot = frmGR_Kakuti::current()) bas_Kakuti::ErasePickLine(*plot);
    ClearBoxes();
    site::gs().DistanceTotal = 0;
    site::gs().InputRow = 0;
}

// The pick line is erased before the tool is deselected and the window unloads. CoordDecimals ends
// at 0, so a window that needs digits has to set its own when it loads, as Form_Load does here.
void frmG_Kyori::cmdEnd_Click() {
    if (auto* plot = frmGR_Kakuti::current()) bas_Kakuti::ErasePickLine(*plot);
    site::gs().PlotTool = 0;
    site::gs().CoordDecimals = 0;
    unload();
}

// The old total is read from txtTS, not from DistanceTotal, which only receives the result. With
// 10.000 in the box, dX 3 and dY 4, the distance is 5 and both the box and DistanceTotal move on
// to 15.
void frmG_Kyori::showSegment(double dX, double dY) {
    auto& g = site::gs();
    const DistanceTexts t = measureSegment(dX, dY, g.CoordDecimals, txtTS->text().toStdString());
    g.DistanceTotal = t.totalValue;
    txtT->setText(ui::qs(t.angle));
    txtS->setText(ui::qs(t.distance));
    txtTS->setText(ui::qs(t.total));
}

}  // namespace zv::forms
