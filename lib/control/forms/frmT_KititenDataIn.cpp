/*
 * Takes known points from a grid and appends them as numbered rows to the entry file. A write
 * checks that no row lies below the first one without a name, puts the header in front if
 * DataAppendFlag is still zero, and formats the named rows. The flag, NextPointNo and the grid
 * change only once the append has succeeded.
 */
#include "control/forms/frmT_KititenDataIn.h"

#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv::control::forms {

namespace {
// The grid has as many rows as points are allowed, so a single write cannot exceed the limit; only
// several writes together can.
constexpr int kRows = control::kMaxKnownPoints;
const char* const kKnownEntryTitle = "既知点データ作成";
}  // namespace

frmT_KititenDataIn::frmT_KititenDataIn(QWidget* parent)
    : zv::forms::EntryWindow(11, control::kKnownPointEntryFile, parent) {
    setObjectName("frmT_KititenDataIn");
    setCaption("基準点測量 既知点データ作成");
    setFont(ui::japaneseFont(9));

    makeEntryPanel({120, 60, 6735, 900}, {"Label1", "作業名", {180, 90, 3015, 225}, {180, 345, 3015, 465}},
                   {"Label2", "座標系", {3300, 90, 735, 225}, {3360, 405, 615, 285}},
                   {"Label3", "作成ファイル名", {4140, 90, 2475, 225}, {4140, 405, 2475, 285}});
    makeHintLabel(this, "Label4", "＊ ジオイド高　省略可", {240, 1050, 2775, 195});
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {4560, 1005, 2295, 315});

    SS1 = makePointGrid(this, "SS1", {120, 1380, 6735, 3075}, 5, kRows, "Ｘ", "Ｙ");
    SS1->setColHeader(1, "既知点名");
    SS1->setColHeader(4, "Ｈ");
    SS1->setColHeader(5, "ｼﾞｵｲﾄﾞ高");
    SS1->setColWidth(1, 10);
    SS1->setColWidth(2, 10);
    SS1->setColWidth(3, 10);
    SS1->setColWidth(4, 8.5);
    SS1->setColWidth(5, 8);
    SS1->setNumberCell(2, 3, -999999, 999999);
    SS1->setNumberCell(3, 3, -999999, 999999);
    SS1->setNumberCell(4, 3, -9999.999, 9999.999);
    SS1->setNumberCell(5, 3, -99.999, 99.999);

    makeEntryButtons(4560, 1215, {120, 1500, 2880, 4260, 5640}, "終了");
}

void frmT_KititenDataIn::Form_Load() {
    Move(3050, 1100, 7200, 5610);
    loadEntryFields();
    txtSagyou->setEnabled(false);
    // Both are reset together: the next write then adds a header and numbers its points from 1.
    site::gs().DataAppendFlag = 0;
    NextPointNo = 0;
}

int frmT_KititenDataIn::lastDataColumn() const { return 5; }

void frmT_KititenDataIn::cmdTrvLis_Click() { openPicker(true); }

void frmT_KititenDataIn::cmdTuika_Click() { insertActiveRow(); }

void frmT_KititenDataIn::ClearGrid() { ClearAllRows(); }

void frmT_KititenDataIn::cmdWrite_Click() {
    auto& g = site::gs();
    // The points end at the first row without a name: a row typed below it would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, kRows, 1, 5)) return;
    const std::string workName = takeWorkName();
    std::vector<std::string> lines;
    int next = NextPointNo;
    const bool header = g.DataAppendFlag == 0;
    if (header) {
        lines = control::knownPointEntryHeader(workName, g.AreaNo);
        next = 1;
    }
    for (int row = 1; row <= kRows; ++row) {
        const std::string name = cellText(SS1, 1, row);
        // A name made up of blanks counts as empty and ends the points, whatever the other cells
        // of that row hold.
        if (text::trimmed(name).empty()) break;
        lines.push_back(control::knownPointEntryRow(next, name, cellText(SS1, 2, row), cellText(SS1, 3, row),
                                                    cellText(SS1, 4, row), cellText(SS1, 5, row)));
        ++next;
    }
    // Nothing counts as written until the file has taken it: a failed write keeps the
    // grid and the numbering for another try.
    if (!appendToDataFile(lines)) return;
    if (header) g.DataAppendFlag = 1;
    NextPointNo = static_cast<int16_t>(next);
    ClearGrid();

    // NextPointNo is one ahead of the last point, so this is the total of the block, not of this
    // write: 60 points and then 50 leave it at 111 and report 110.
    const std::string count = std::to_string(NextPointNo - 1);
    // 100 points leave NextPointNo at 101, which still passes; the 101st makes it 102 and brings
    // the warning. The rows are in the file by then, so the message asks the user to reduce them
    // there.
    if (NextPointNo > control::kMaxKnownPoints + 1)
        ui::MsgBox(count + "点 書き込まれました。\n\n既知点データ数  MAX=100点以内  \nデータ修正で100点以内にしてください。",
                   ui::Icon::Critical, ui::Buttons::OK, kKnownEntryTitle);
    else
        ui::MsgBox(count + "点 書き込まれました。", ui::Icon::Information, ui::Buttons::OK, kKnownEntryTitle);
}

}  // namespace zv::control::forms
