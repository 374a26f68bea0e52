/*
 * Shows the results of a job as a list and turns a click into one of three actions: a finished
 * book goes straight to the viewer, a listing is written afresh and shown, and the remaining
 * entries open a table or a window. Rows count from 1 and include the blank separators, so rows(),
 * bookOfRow() and the switch in List1_Click have to keep the same order. The raw-data and network
 * windows are held in QPointers, which turn null once a window is deleted, so that a later click
 * makes a new one.
 */
#include "frmI_KekkaLis.h"

#include "control/books/bas_T_KansokuDataLis.h"
#include "control/books/bas_T_KititenDataLis.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "control/forms/ResultBooks.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::polywalk {

namespace {

// The books that rows 3, 4 and 7 to 14 open as they are.
const char* bookOfRow(int row)
{
    // The row is the place in the list, not the number printed in the entry: the blank row 6
    // shifts what follows by one, so the entry printed as 6 is row 7 and the one printed as 13 is
    // row 14. Null sends the click on to the switch in List1_Click.
    switch (row) {
    case 3: return "T_Syubo.txt";
    case 4: return "I_Zyuhuku.txt";
    case 7: return "T_KititenST_Keisan.txt";
    case 8: return "T_KititenM_Keisan.txt";
    case 9: return "T_KititenGeoid_Keisan.txt";
    case 10: return "T_KititenTenken.txt";
    case 11: return "I_Koutei.txt";
    case 12: return "I_Kyori.txt";
    case 13: return "PolywalkKeisan.txt";
    case 14: return "Seika_ST.txt";
    default: return nullptr;
    }
}

}  // namespace

const std::vector<std::string>& frmI_KekkaLis::rows()
{
    static const std::vector<std::string> list{
        " 1.既知点データリスト",        " 2.電子野帳の生データリスト", " 3.観 測 手 簿",
        " 4.重複測距データリスト",      " 5.観測データリスト",         "",
        " 6.既知点Ｓ・Ｔ計算簿",        " 7.既知点平均縮尺係数計算簿", " 8.既知点平均ｼﾞｵｲﾄﾞ高計算簿",
        " 9.既知点点検計算簿",          "10.概算標高の計算簿",         "11.距離補正計算簿",
        "12.トラバース計算簿",          "13.成果表の為のＳ・Ｔ計算簿", "14.成  果  表",
        "",                             "15.基準点網図"};
    return list;
}

const std::vector<std::string>& frmI_KekkaLis::readOnlyBooks()
{
    static const std::vector<std::string> list{
        "T_Syubo.txt",         "T_KititenST_Keisan.txt", "T_KititenM_Keisan.txt",
        "T_KititenGeoid_Keisan.txt", "T_KititenTenken.txt", "I_Koutei.txt",
        "I_Kyori.txt",         "PolywalkKeisan.txt",     "Seika_ST.txt"};
    return list;
}

frmI_KekkaLis::frmI_KekkaLis(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmI_KekkaLis");
    setCaption("トラバース測量");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 315});
    ui::setForeColor(Label1, ui::RGB(0, 0, 255));
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3720, 735, 315});
    // Qt counts list rows from 0 and List1_Click from 1: the first entry arrives as 1 and the last
    // as 17.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item) + 1); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmI_KekkaLis::~frmI_KekkaLis()
{
    // A window that sits in an MDI sub-window is left to that sub-window; only one without it is
    // deleted here. The casts give both pointers the single type that the braced list needs.
    for (ui::Form* w : {static_cast<ui::Form*>(raw_.data()), static_cast<ui::Form*>(network_.data())})
        if (w && !w->subWindow())
            delete w;
}

fieldbook::forms::frmT_NamaDataLis* frmI_KekkaLis::rawDataList() const { return raw_ && raw_->isLoaded() ? raw_.data() : nullptr; }

control::forms::frmTrvNet_toDXF* frmI_KekkaLis::networkDiagram() const
{
    return network_ && network_->isLoaded() ? network_.data() : nullptr;
}

void frmI_KekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Emptied first, so that loading the form again does not list the rows twice.
    List1->clear();
    for (const auto& r : rows())
        List1->addItem(ui::qs(r));
    // The observation listing of this program carries the traverse title: row 5 asks
    // for it by kind (control::bas_T_KansokuDataLis::kTraverseList).
}

void frmI_KekkaLis::Form_Unload(bool&)
{
    if (raw_ && raw_->isLoaded())
        raw_->unload();
    if (network_ && network_->isLoaded())
        network_->unload();
}

void frmI_KekkaLis::List1_Click(int row)
{
    control::forms::ResultBooks::markReadOnly(readOnlyBooks());
    const std::filesystem::path folder = site::gs().GenbaFolder;
    using control::forms::ResultBooks::FailedListing;
    using control::forms::ResultBooks::showFreshListing;
    // Faults of the click itself are passed over; the listings and the viewer report
    // their own.
    try {
        // The book rows end here, and none of their numbers occurs in the switch below.
        if (const char* book = bookOfRow(row)) {
            site::bas_GenbaKanri::OpenInViewer(book);
            return;
        }
        switch (row) {
        case 1:
            showFreshListing(control::bas_T_KititenDataLis::kListFile,
                             [&] { control::bas_T_KititenDataLis::WriteKnownPointList(folder); });
            break;
        case 2:
            // A window that still exists is used again instead of being made twice. With a frame
            // it gets no parent here; without one this form becomes its parent.
            if (!raw_) {
                auto* w = new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::TraverseProgram,
                                                      frame_ ? nullptr : this);
                w->setDeleteOnUnload(true);
                raw_ = w;
            }
            ui::showFixedChild(frame_, raw_);
            break;
        case 5:
            // A fresh listing from the current records at every click; a listing that
            // failed half-way is not to be edited either.
            showFreshListing(
                control::bas_T_KansokuDataLis::kListFile,
                [&] {
                    control::bas_T_KansokuDataLis::WriteObservationList(folder, control::bas_T_KansokuDataLis::kTraverseList);
                },
                FailedListing::MarkedReadOnly);
            break;
        case 15: control::forms::T_Seika::ShowSimpleTable(); break;
        case 17:
            if (!network_) {
                auto* net = new control::forms::frmTrvNet_toDXF(frame_ ? nullptr : this);
                net->setDeleteOnUnload(true);
                network_ = net;
            }
            ui::showFixedChild(frame_, network_);
            break;
        // The separators, rows 6 and 16, and row 0 end here with nothing opened.
        default: break;
        }
    } catch (const text::RuntimeError&) {
    }
}

void frmI_KekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::polywalk
