#include "geodesy/forms/frmST_Data.h"

#include "site/EntryData.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::geodesy::forms {

frmST_Data::frmST_Data(QWidget* parent) : EntryWindow(13, site::entry::kStDataFile, parent) {
    setObjectName("frmST_Data");
    setCaption("Ｓ・Ｔ 計算 データ作成");

    const EntryPanel p = makeEntryPanel({120, 60, 4755, 1035},
                                        {"Label5", "作業名", {180, 120, 2355, 195}, {180, 360, 2355, 555}},
                                        {"lblArea", "座標系", {2640, 120, 615, 195}, {2700, 480, 495, 270}},
                                        // The label's two lines take a little free room above and
                                        // below; its blanks meant "ファイル名" to start the second
                                        // line, which the suite's font would break, so the break is
                                        // given outright.
                                        {"lblFileName", "作成\nファイル名", {3360, 75, 1275, 390},
                                         {3360, 480, 1275, 270}});
    Label5 = p.workLabel;
    lblArea = p.areaLabel;
    lblFileName = p.fileLabel;

    const auto hint = [this](const char* name, const char* text, int top) {
        return makeHintLabel(this, name, text, {240, top, 2775, 195});
    };
    lblHint1 = hint("lblHint1", "* 最初の点が基点になります。", 1200);
    lblHint2 = hint("lblHint2", "* ２点目から放射計算点です。", 1410);
    lblHint3 = hint("lblHint3", "* 基点の変わりは、１行開けてください。", 1620);
    cmdTrvLis = ui::makeButton(this, "cmdTrvLis", "座標ファイルより入力", {3000, 1380, 1875, 315});

    SS1 = makePointGrid(this, "SS1", {120, 1860, 4755, 3300}, 3, site::entry::kStRows, "Ｘ(m)", "Ｙ(m)");
    SS1->setNumberCell(2, 3, -99999999.999, 99999999.999);
    SS1->setNumberCell(3, 3, -99999999.999, 99999999.999);

    makeEntryButtons(5280, 915, {120, 1080, 2040, 3000, 3960});
}

void frmST_Data::Form_Load() {
    Move(3050, 1100, 5100, 6330);
    loadEntryFields();
}

void frmST_Data::cmdWrite_Click() {
    // The points end at two empty names in a row: a row typed below them would be lost.
    if (!ui::gridEndsAtItsTwoEmptyRows(SS1, site::entry::kStRows, 1, 3)) return;
    const std::string workName = takeWorkName();
    const auto rows = gridRows<site::entry::NamedRow, 3>(SS1, site::entry::kStRows);
    if (!appendToDataFile(site::entry::stBlock(workName, site::gs().AreaNo, rows))) return;
    closeWithPicker();
}

}  // namespace zv::geodesy::forms
