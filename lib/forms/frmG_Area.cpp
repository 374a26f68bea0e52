/*
 * Runs the area measurement of the plot through state shared in site::gs(). Form_Load selects the
 * tool by setting PlotTool to 119, empties the collected corners and starts InputRow at 1;
 * cmdEnd_Click puts PlotTool back to 0. A closed polygon arrives through showArea, which formats
 * its area with the CoordDecimals chosen in the menu.
 */
#include "forms/frmG_Area.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "forms/PlotMeasure.h"
#include "forms/ToolWindow.h"
#include "forms/bas_Kakuti.h"
#include "forms/frmGR_Kakuti.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

namespace zv::forms {

frmG_Area::frmG_Area(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmG_Area");
    setCaption("面積測定");
    QWidget* body = toolWindowBody(this, 3480, false);
    menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(ui::qs("計算桁"));
    Keta_3 = menu->addAction(ui::qs("少数第３位"));
    Keta_6 = menu->addAction(ui::qs("少数第６位"));
    for (QAction* a : {Keta_3, Keta_6}) a->setCheckable(true);
    Keta_3->setObjectName("Keta_3");
    Keta_6->setObjectName("Keta_6");
    layout()->setMenuBar(menuBar);

    Label7 = ui::makeLabel(body, "Label7", "面積 ：", {120, 240, 555, 195});
    txtArea = ui::makeTextBox(body, "txtArea", {660, 180, 2595, 270});
    txtArea->setFont(ui::japaneseFont(9.75, true));
    Label1 = ui::makeLabel(body, "Label1", "データの終わりは       始点を入力してください。", {840, 600, 1695, 315});
    Label1->setWordWrap(true);
    Label1->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    ui::setForeColor(Label1, 0x00FF0000);
    cmdClear = ui::makeButton(body, "cmdClear", "クリア", {60, 600, 675, 315});
    cmdEND = ui::makeButton(body, "cmdEND", "終了", {2640, 600, 675, 315});

    connect(Keta_3, &QAction::triggered, this, [this] { Keta_3_Click(); });
    connect(Keta_6, &QAction::triggered, this, [this] { Keta_6_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmG_Area::Form_Load() {
    Move(10970, 1050, 3480, 1725);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    auto& g = site::gs();
    g.PlotTool = 119;
    ClearArea();
    Keta_3->setChecked(true);
    Keta_6->setChecked(false);
    g.CoordDecimals = 3;
    txtArea->setEnabled(false);
}

// Empties entries 1 to InputRow but stops at the end of the list, and leaves entry 0 alone: with
// InputRow 4 and a list of 3 entries, 1 and 2 are emptied. InputRow may go back to 1 only after
// the loop, because it is the loop's bound.
void frmG_Area::ClearArea() {
    auto& g = site::gs();
    txtArea->clear();
    for (int i = 1; i <= g.InputRow && i < static_cast<int>(g.AreaPickList.size()); ++i) g.AreaPickList[i].clear();
    g.InputRow = 1;
}

// Qt toggles a checkable action before it sends triggered, so choosing the digits already in use
// would remove their tick; setting both marks leaves exactly one. setChecked does not send
// triggered, so the handler does not call itself.
void frmG_Area::Keta_3_Click() {
    Keta_3->setChecked(true);
    Keta_6->setChecked(false);
    site::gs().CoordDecimals = 3;
}

void frmG_Area::Keta_6_Click() {
    Keta_6->setChecked(true);
    Keta_3->setChecked(false);
    site::gs().CoordDecimals = 6;
}

void frmG_Area::cmdClear_Click() {
    if (auto* plot = frmGR_Kakuti::current()) bas_Kakuti::ErasePickLine(*plot);
    ClearArea();
}

void frmG_Area::cmdEnd_Click() {
    site::gs().PlotTool = 0;
    unload();
}

// The digits are read at the moment of the call; switching them later does not rewrite a text
// already shown.
void frmG_Area::showArea(const std::vector<PlotCoord>& corners) {
    txtArea->setText(ui::qs(polygonAreaText(corners, site::gs().CoordDecimals)));
}

}  // namespace zv::forms
