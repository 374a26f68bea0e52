/*
 * Collects the points of one break line in the program-wide pick rows and appends the finished
 * line to the break-line file. Points come from the list panel through AddPoint, or from the plot,
 * which reaches this window through its registration under the plot mode. A written, rejected or
 * cancelled line ends the same way: the pick line is erased from the plot and the rows are cleared
 * for the next one.
 */
#include "contour/forms/frmKessenDataIn.h"

#include "contour/BreakLineFile.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PickedPointList.h"
#include "plot/PointListPanel.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace zv::contour::forms {

namespace {

constexpr int LastPoint = 500;
// Must equal the PlotMode that the menu sets, since the registration of this window is filed under
// this number.
constexpr int PlotMode = 17;

// Does nothing without a loaded plot, as a line can also be entered from the list alone.
void erasePickLine()
{
    if (plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current(); plot && plot->isLoaded())
        plot::bas_Kakuti::ErasePickLine(*plot);
}

}  // namespace

void unloadPlotWindows() { plot::bas_Kakuti::UnloadPlotWindows(); }

frmKessenDataIn::frmKessenDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmKessenDataIn");
    setCaption("結線データ作成");
    // The point list shows whole lines of the point file, so the window is wider than the
    // entry alone would need.
    fraInput = ui::makeFrame(this, "fraInput", "入力データ", {120, 60, 2640, 4200});
    lblList3 = ui::makeLabel(fraInput, "lblList3", "登録No  点名", {120, 270, 2400, 240});
    List3 = ui::makeList(fraInput, "List3", {120, 540, 2400, 3000});
    List3->setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdWrite = ui::makeButton(fraInput, "cmdWrite", "書き込み", {120, 3660, 1140, 420});
    cmdCan = ui::makeButton(fraInput, "cmdCan", "CAN", {1380, 3660, 1140, 420});

    fraPoints = ui::makeFrame(this, "fraPoints", "座標ファイル", {2880, 60, 6780, 4200});
    points = new plot::PointListPanel(fraPoints, 120, 270, 2700);
    plot::picked_points::setUpPanel(*points, [this](int32_t number) { AddPoint(number); });

    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {8340, 4320, 1320, 420});

    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// The menu can delete this window without unloading it, and the registry would then keep a pointer
// to a destroyed object.
frmKessenDataIn::~frmKessenDataIn() { plotReg_.clear(); }

void frmKessenDataIn::Form_Load()
{
    ui::SetWinPos(this, 9100, 2100, 9900, 5235);
    plotReg_.set(::zv::forms::plotModeCallers(), PlotMode, this);
    // The same object can be loaded again, so the member's initial value is not enough to restart
    // the numbering.
    NextLineNo = 1;
    // ClearLine works on List3 as well, so the hint lines are added after it.
    ClearLine();
    plot::picked_points::openPanel(*points);
    for (const char* line : {"", "", "", "地物等の結線データを", "", "作成します。", "", "座標点展開図又は", "",
                             "座標リストの中から", "", "点名を選んでください。"})
        List3->addItem(ui::qs(line));
}

void frmKessenDataIn::Form_Unload(bool&) { plotReg_.clear(); }

// The rows are shared with the plot, so points picked there are dropped too.
void frmKessenDataIn::ClearLine() { plot::picked_points::clearSlots(List3); }

void frmKessenDataIn::AddPoint(int32_t number) { plot::picked_points::addListedPoint(number, LastPoint, List3); }

void frmKessenDataIn::cmdWrite_Click()
{
    auto& g = site::gs();
    // InputRow is the next free row: 2 means a single point in row 1, and 3 is the first value
    // that makes a line.
    if (g.InputRow <= 2) {
        ui::MsgBox("１点以下では結線データとして扱えません。\n\n入力データをクリアします。", ui::Icon::Critical,
                   ui::Buttons::OK, "エラー");
    } else {
        std::vector<contour::BreakLinePoint> line;
        // Row 0 is not used. With InputRow 4 the rows 1 to 3 are written; with all 500 rows filled
        // it is 501 and the last row is 500. The limit keeps the loop inside the rows meant for
        // the line.
        const int last = std::min<int>(g.InputRow - 1, LastPoint);
        for (int i = 1; i <= last; ++i)
            line.push_back({g.AreaPickList[static_cast<size_t>(i)], g.AreaPickNames[static_cast<size_t>(i)]});
        try {
            contour::appendBreakLine(g.GenbaFolder, NextLineNo, line);
        } catch (const text::RuntimeError& e) {
            // The line stays on the screen, so it can be written again.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
        // Reached only after a successful write, so a rejected or failed line does not use up a
        // number.
        ++NextLineNo;
    }
    erasePickLine();
    ClearLine();
}

// Drops the line without touching the file or NextLineNo.
void frmKessenDataIn::cmdCAN_Click()
{
    erasePickLine();
    ClearLine();
}

// PlotMode is left as it is, because the menu stays open and resets it in its own Form_Unload.
// Points not yet written are not saved.
void frmKessenDataIn::cmdEND_Click()
{
    site::gs().PlotTool = 0;
    unloadPlotWindows();
    unload();
}

}  // namespace zv::contour::forms
