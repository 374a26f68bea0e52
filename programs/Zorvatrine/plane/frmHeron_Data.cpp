#include "frmHeron_Data.h"

#include "HeronKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::zorvatrine::plane {

namespace {

constexpr const char* kTitle = "ヘロンデータ作成";

}  // namespace

frmHeron_Data::frmHeron_Data(QWidget* parent) : EntryWindow(0, HeronKeisan::DataFileName, parent)
{
    setObjectName("frmHeron_Data");
    setCaption("ヘロン面積計算データ作成");
    const EntryPanel p =
        makeEntryPanel({120, 60, 4785, 1035}, {"Label5", "作業名", {180, 120, 2700, 195}, {180, 360, 2700, 555}},
                       {"lblArea", "", {2940, 120, 10, 195}, {2940, 480, 10, 270}},
                       {"Label8", "作成ファイル名", {3000, 120, 1620, 195}, {3000, 480, 1620, 270}});
    p.areaLabel->hide();
    txtArea->hide();

    Frame1 = zv::ui::makeFrame(this, "Frame1", "", {120, 1140, 4785, 540});
    zv::ui::makeLabel(Frame1, "Label1", "グループ名 ：", {180, 210, 1300, 225});
    txtGurup = zv::ui::makeTextBox(Frame1, "txtGurup", {1500, 165, 1800, 300});
    txtGurup->setMaxLength(HeronKeisan::GroupNameWidth);
    zv::ui::textEntry(txtGurup, "グループ名", {.refuseComma = true});
    zv::ui::onKeyPress(txtGurup, [this](int& key) {
        if (key == 13) {
            key = 0;
            SS1->SetFocus();
        }
    });
    Label2 = makeHintLabel(this, "Label2", "グループ名ごとに書き込んでください。", {240, 1740, 4500, 195});

    SS1 = zv::ui::makeGrid(this, "SS1", {120, 1980, 4785, 3180}, 4, HeronKeisan::MaxRows);
    SS1->setColWidth(0, 4.12);
    SS1->setColHeader(1, "対象符号");
    SS1->setColWidth(1, 7.5);
    // A mark takes no more columns than the data file gives it; like the group name it goes
    // into the comma-separated data file unquoted.
    SS1->setTextCell(1, HeronKeisan::MarkWidth);
    zv::ui::Grid::CellFormat mark = SS1->cellFormat(1);
    mark.refuseComma = true;
    SS1->setCellFormat(1, mark);
    const char* sides[] = {"a", "b", "c"};
    for (int c = 2; c <= 4; ++c) {
        SS1->setColHeader(c, sides[c - 2]);
        SS1->setColWidth(c, 8.2);
        SS1->setNumberCell(c, 3, -9999.999, 9999.999);
    }
    makeEntryButtons(5250, 915, {120, 1080, 2040, 3000, 3960}, "終了");
}

void frmHeron_Data::Form_Load()
{
    Move(3050, 2100, 5145, 6150);
    loadEntryFields();
    bannerWritten_ = false;
    lastK_ = 0;
}

void frmHeron_Data::cmdTuika_Click() { insertActiveRow(); }

void frmHeron_Data::cmdOneClear_Click() { deleteActiveRow(); }

void frmHeron_Data::cmdWrite_Click()
{
    const std::string group = zv::text::trimmed(txtGurup->text().toStdString());
    if (group.empty()) {
        zv::ui::MsgBox("グループ名を入力してください。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, "エラー");
        txtGurup->setFocus();
        return;
    }
    // The sides end at the first row without a mark: a row typed below it would be lost.
    if (!zv::ui::gridEndsAtItsLastFilledRow(SS1, HeronKeisan::MaxRows, 1, 4))
        return;
    const std::string workName = takeWorkName();
    std::vector<std::string> lines;
    if (!bannerWritten_)
        lines = {HeronKeisan::BannerLine(), zv::site::entry::workNameLine(workName)};
    const auto rows = gridRows<HeronKeisan::Row, 4>(SS1, HeronKeisan::MaxRows);
    int k = 0;
    for (auto& line : HeronKeisan::GroupLines(group, rows, k))
        lines.push_back(std::move(line));
    // A failed write has shown its box; the group stays in the grid to be written again.
    if (!appendToDataFile(lines))
        return;
    bannerWritten_ = true;
    lastK_ = k;
    ClearAllRows();
    txtGurup->clear();
    txtGurup->setFocus();
}

void frmHeron_Data::Form_Unload(bool& cancel)
{
    if (zv::ui::MsgBox("ヘロンデータ作成 を終了しますか ？", zv::ui::Icon::Question, zv::ui::Buttons::YesNo, kTitle) !=
        zv::ui::Answer::Yes) {
        cancel = true;
        return;
    }
    if (!appendToDataFile({HeronKeisan::DataEndLine(lastK_)})) {
        // The box has been shown; the groups written stay as they are.
        EntryWindow::Form_Unload(cancel);
        return;
    }
    try {
        // Only the data-end line: no group was written, and no data file stays.
        zv::site::sub_FileNot_Kill::FileNot_Kill(HeronKeisan::DataFileName);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
    }
    EntryWindow::Form_Unload(cancel);
}

}  // namespace zv::zorvatrine::plane
