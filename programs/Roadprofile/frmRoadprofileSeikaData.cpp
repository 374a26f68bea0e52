/*
 * Takes a route name and a grid of stations, distances and heights, and writes them to the site's
 * results-table data file. The saved route name is proposed on loading and saved anew after the
 * table is written. Writing checks the entries, then the name, then whether there were rows to
 * write, and a failure up to that point leaves the window open with its contents. A failure to
 * save the name is reported, but the window still closes.
 */
#include "frmRoadprofileSeikaData.h"

#include "corridor/bas_RD_RosenMei.h"
#include "route/ProfileFiles.h"
#include "RouteNameBox.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <vector>

namespace zv::roadprofile {

namespace {

constexpr const char* kTitle = "縦断データ作成";
// Reading and writing the route name have to use the same kind, or the name proposed at the next
// opening would not be the one saved here.
constexpr int kRouteKind = 1;

QLabel* note(QWidget* parent, const char* name, const char* text, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, text, at);
    l->setWordWrap(true);
    l->setFont(ui::designFont("ＭＳ Ｐゴシック", 8.25));
    ui::setForeColor(l, 0x00FF0000);
    return l;
}

}  // namespace

frmRoadprofileSeikaData::frmRoadprofileSeikaData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRoadprofileSeikaData");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {60, 60, 7500, 780});
    ui::makeLabel(SSPanel1, "Label1", "作業名 ：", {120, 90, 900, 270});
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1020, 60, 3600, 300});
    ui::makeLabel(SSPanel1, "Label2", "路線名 ：", {120, 420, 900, 270});
    txtRosenMei = ui::makeRichTextBox(SSPanel1, "txtRosenMei", {1020, 390, 3600, 300}, false);
    // These settings make the multi-line editor look like a one-line box: plain text only, no
    // wrapping, no scroll bars. Line breaks can still be pasted in, which is why the name is read
    // through routeNameOf.
    txtRosenMei->setAcceptRichText(false);
    txtRosenMei->setLineWrapMode(QTextEdit::NoWrap);
    txtRosenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRosenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::makeLabel(SSPanel1, "Label3", "作成ファイル名", {4800, 90, 2500, 270});
    txtFileName = ui::makeTextBox(SSPanel1, "txtFileName", {4800, 390, 2580, 300});

    SS1 = ui::makeGrid(this, "SS1", {60, 900, 5820, 3420}, 4, kRows);
    SS1->setFont(ui::designFont("ＭＳ Ｐゴシック", 9));
    // The array counts from 0 and the grid columns from 1, hence c - 1 below.
    const char* heads[4] = {"測　点", "追加距離", "地盤高", "杭頭高"};
    for (int c = 1; c <= 4; ++c)
        SS1->setColHeader(c, heads[c - 1]);
    SS1->setColWidth(1, 13);
    SS1->setColWidth(2, 10);
    // The spread sheet's own default width, about nine characters.
    SS1->setColWidth(3, 9);
    SS1->setColWidth(4, 9);
    SS1->setTextCell(1, 15);
    // The station goes unquoted into the comma-separated rows.
    ui::Grid::CellFormat station = SS1->cellFormat(1);
    // The format is fetched, changed in one flag and set again, so the rest of what setTextCell
    // gave the column is kept. This has to come after that call.
    station.refuseComma = true;
    SS1->setCellFormat(1, station);
    SS1->setNumberCell(2, 3, -999999, 999999);
    SS1->setNumberCell(3, 2, -9999, 9999);
    SS1->setNumberCell(4, 3, -9999, 9999);

    Label4 = note(this, "Label4", "＊ 測点は、半角１５文字", {5940, 960, 1680, 480});
    Label5 = note(this, "Label5", "＊ 変化点は、　　　　　　　　測点と杭頭高 「空欄」", {5940, 1560, 1680, 960});
    Label6 = note(this, "Label6", "＊ 杭頭高は、省略可", {5940, 2640, 1680, 480});

    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {60, 4440, 1380, 375});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {1560, 4440, 1380, 375});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {3060, 4440, 1380, 375});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {4620, 4440, 1380, 375});
    cmdEND = ui::makeButton(this, "cmdEND", "キャンセル", {6120, 4440, 1380, 375});

    ui::onKeyPress(txtRosenMei, [this](int& k) { txtRosenMei_KeyPress(k); });
    ui::onGotFocus(txtRosenMei, [this] { txtRosenMei_GotFocus(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmRoadprofileSeikaData::Form_Load()
{
    Move(6070, 2100, 7725, 5310);
    // The work name and the file name are for display only: both boxes are disabled and
    // cmdWrite_Click reads neither, so changing their text would not change what is written or
    // where.
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtSagyou->setEnabled(false);
    txtFileName->setText(route::kRoadprofileSeikaDataFile);
    txtFileName->setEnabled(false);
    std::string saved;
    try {
        saved = corridor::bas_RD_RosenMei::ReadRouteName(kRouteKind);
    } catch (const text::RuntimeError&) {
        // A name file that cannot be read proposes no name; writing replaces it.
        saved.clear();
    }
    // The name goes in with its blank padding. The padding is selected when the box gets the
    // focus, and routeNameText drops it on reading.
    txtRosenMei->setPlainText(ui::qs(saved));
}

std::string frmRoadprofileSeikaData::routeNameText() const { return routeNameOf(*txtRosenMei); }

void frmRoadprofileSeikaData::txtRosenMei_GotFocus() { selectPaddingAfterCursor(*txtRosenMei); }

// Enter serves as the step from the name to the grid. Setting the key to 0 swallows it, so that it
// does not put a line break into the box.
void frmRoadprofileSeikaData::txtRosenMei_KeyPress(int& key)
{
    if (key != 13)
        return;
    key = 0;
    fitRouteName(*txtRosenMei);
    SS1->SetFocus();
}

void frmRoadprofileSeikaData::cmdTuika_Click() { SS1->InsertRows(SS1->ActiveRow(), 1); }

void frmRoadprofileSeikaData::cmdOneClear_Click() { SS1->DeleteRows(SS1->ActiveRow(), 1); }

void frmRoadprofileSeikaData::cmdAllClear_Click()
{
    SS1->ClearRange(1, 1, -1, -1);
    // Back to the first cell, so that typing can start again from the top.
    SS1->SetActiveCell(1, 1);
    SS1->SetFocus();
}

void frmRoadprofileSeikaData::cmdWrite_Click()
{
    // Comes first, because the name and the cells are read only after the window's entries have
    // been accepted.
    if (!ui::entriesAccepted(this))
        return;
    const std::string routeName = routeNameText();
    // The name is already trimmed and free of line breaks, so one made of blanks alone also counts
    // as missing.
    if (routeName.empty()) {
        ui::MsgBox("路線名を入力してください。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        txtRosenMei->setFocus();
        return;
    }
    if (!ui::textAccepted(txtRosenMei, routeName, "路線名"))
        return;
    std::vector<route::SeikaDataRow> rows;
    rows.reserve(kRows);
    // The loop follows MaxRows(), not kRows, which only sizes the reservation. Blank rows are
    // passed on as well; the writing function reports through its count whether anything was
    // written.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        rows.push_back({SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r), SS1->GetText(4, r)});
    int written = 0;
    try {
        written = route::writeRoadprofileSeikaData(site::gs().GenbaFolder, routeName, rows);
    } catch (const text::RuntimeError& e) {
        // The table stays in the grid for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // A count of 0 is not an error from the writer but an empty table, so the user is sent back to
    // the grid.
    if (written == 0) {
        ui::MsgBox("成果表データが入力されていません。", ui::Icon::Exclamation, ui::Buttons::OK, kTitle);
        SS1->SetFocus();
        return;
    }
    // The name is saved only after the table, so a refused or failed table leaves the previously
    // saved name unchanged.
    try {
        corridor::bas_RD_RosenMei::WriteRouteName(kRouteKind, routeName);
    } catch (const text::RuntimeError& e) {
        // The table is written; only the proposal of the name is lost.
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

// Writes nothing. An old table file is not brought back by cancelling, since the data menu deletes
// it before this window opens.
void frmRoadprofileSeikaData::cmdEND_Click() { unload(); }

}  // namespace zv::roadprofile
