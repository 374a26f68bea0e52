/*
 * Gathers points picked in the plot into a route and appends it to the line file of the chosen
 * kind. The picks lie in the shared AreaPickList and AreaPickNames from row 1, with InputRow as
 * the next free row, and cmdWrite_Click copies them into the route. The kind is held in
 * main_.LineKind and so does not depend on this window, while LineSeqNo numbers the routes and
 * returns to 1 on loading or when a kind is chosen.
 */
#include "frmL_KessenDataIn.h"

#include "frmGR_Kukaku.h"
#include "parcel/LineFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::replotting {

frmL_KessenDataIn::frmL_KessenDataIn(frmGR_Kukaku& main, QWidget* parent) : ui::Form(parent), main_(main)
{
    setObjectName("frmL_KessenDataIn");
    setCaption("結線データ作成");
    ui::setFixedBorder(this);
    Label1 = ui::makeLabel(this, "Label1", "線種 ：", {120, 165, 660, 225});
    Combo1 = ui::makeCombo(this, "Combo1", {780, 120, 1500, 315});
    Frame1 = ui::makeFrame(this, "Frame1", "入力データ", {60, 540, 2280, 2940});
    Label2 = ui::makeLabel(Frame1, "Label2", "登録No  点名", {120, 270, 2040, 225});
    List2 = ui::makeList(Frame1, "List2", {120, 510, 2040, 1860});
    List2->setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdCAN = ui::makeButton(Frame1, "cmdCAN", "CAN", {120, 2460, 900, 375});
    cmdWrite = ui::makeButton(Frame1, "cmdWrite", "書き込み", {1140, 2460, 1020, 375});
    cmdSyusei = ui::makeButton(this, "cmdSyusei", "データ修正", {60, 3600, 1110, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {1230, 3600, 1110, 375});

    // The activated signal comes only from a choice by the user, so setting the index in Form_Load
    // does not run Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmL_KessenDataIn::Form_Load()
{
    // Wide enough for the window manager's title bar to show the caption whole; the
    // controls keep their places on the left.
    Move(12200, 2100, 2910, 4620);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
    site::gs().PlotTool = 100;
    Combo1->clear();
    // The items must stay in the order of the kinds without gaps: Combo1_Click turns the index
    // back into a kind by adding FirstLineKind.
    for (int kind = parcel::FirstLineKind; kind <= parcel::LastLineKind; ++kind)
        Combo1->addItem(ui::qs(parcel::lineKindName(kind)));
    LineSeqNo = 1;
    ClearLine();
    const int kind = main_.LineKind;
    // A kind outside the known range selects nothing.
    Combo1->setCurrentIndex(kind >= parcel::FirstLineKind && kind <= parcel::LastLineKind ? kind - parcel::FirstLineKind
                                                                                          : -1);
    cmdCAN->setFocus();
}

void frmL_KessenDataIn::ClearLine()
{
    auto& g = site::gs();
    g.InputRow = 1;
    // Row 0 is not used for picks. The rows are filled with blanks of fixed width, 5 for the
    // number and 15 for the name, and the tables keep their size.
    for (size_t r = 1; r < g.AreaPickList.size(); ++r) {
        g.AreaPickList[r] = text::Space(5);
        g.AreaPickNames[r] = text::Space(15);
    }
    List2->clear();
}

void frmL_KessenDataIn::Combo1_Click()
{
    // Choosing a kind also drops picks not yet written, even if it is the same kind again.
    main_.LineKind = static_cast<int16_t>(parcel::FirstLineKind + Combo1->currentIndex());
    LineSeqNo = 1;
    ClearLine();
}

void frmL_KessenDataIn::cmdCAN_Click()
{
    main_.erasePickLine();
    ClearLine();
}

void frmL_KessenDataIn::cmdWrite_Click()
{
    auto& g = site::gs();
    // InputRow is one past the last pick: 2 means a single point, 3 the two points a line needs at
    // least.
    if (g.InputRow < 3) {
        ui::MsgBox("１点以下では結線データとして扱えません。\n\n入力データをクリアします。", ui::Icon::Critical,
                   ui::Buttons::OK, "エラー");
    } else {
        std::vector<parcel::BoundaryPoint> route;
        for (int r = 1; r < g.InputRow; ++r)
            route.push_back({g.AreaPickList[static_cast<size_t>(r)], g.AreaPickNames[static_cast<size_t>(r)]});
        try {
            parcel::appendLineRoute(g.GenbaFolder, main_.LineKind, LineSeqNo, route);
        } catch (const text::RuntimeError& e) {
            // The route stays picked, so that it can be written once the file is writable.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
        // Counted only after the append succeeded, so a retry after an error uses the same number.
        LineSeqNo = static_cast<int16_t>(LineSeqNo + 1);
    }
    // Reached after a successful write and also after the message for too few points.
    main_.erasePickLine();
    ClearLine();
}

void frmL_KessenDataIn::cmdSyusei_Click()
{
    const auto& g = site::gs();
    const char* name = parcel::lineFileName(main_.LineKind);
    if (!name) return;
    const auto found = parcel::findLineFile(g.GenbaFolder, main_.LineKind);
    // The name of the file actually found goes first; the standard name is used when there is none
    // yet.
    site::bas_GenbaKanri::OpenInViewer(found ? found->filename().string() : std::string(name));
}

void frmL_KessenDataIn::cmdEND_Click()
{
    main_.erasePickLine();
    site::gs().PlotTool = 0;
    site::gs().InputRow = 1;
    unload();
}

}  // namespace zv::replotting
