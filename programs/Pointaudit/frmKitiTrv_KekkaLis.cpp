/*
 * Lists six results of the check observation and opens the one clicked. List1_Click chooses by row
 * number alone, so the texts of entries() and the cases of its switch must stay in the same order.
 * The calculation books are opened as the last run left them, while the comparison table is
 * written anew before it is opened.
 */
#include "frmKitiTrv_KekkaLis.h"

#include "bas_KansokuNamaDataHyouzi.h"
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "control/files/ObservationData.h"
#include "control/forms/ResultBooks.h"
#include "control/observations/bas_T_Syubo.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::pointaudit {

namespace {

namespace K = bas_KitiTrv_Keisan;

// A file that cannot be opened leaves the list as it is: the runtime fault ends here, with no
// message from this window.
void openQuietly(const std::string& name)
{
    try {
        site::bas_GenbaKanri::OpenInViewer(name);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

const std::vector<std::string>& frmKitiTrv_KekkaLis::entries()
{
    static const std::vector<std::string> list{" 1.電子野帳生データリスト",         " 2.既知点の点検観測手簿",
                                               " 3.既知点の点検観測データファイル", " 4.既知点距離・高低計算簿（点検値）",
                                               " 5.既知点逆座標計算簿（計算値）",   " 6.点検比較表"};
    return list;
}

frmKitiTrv_KekkaLis::frmKitiTrv_KekkaLis(QComboBox* modelChooser, QWidget* parent)
    : ui::Form(parent), modelChooser_(modelChooser)
{
    setObjectName("frmKitiTrv_KekkaLis");
    setCaption("既設基準点 点検観測");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 120, 4215, 300});
    Label1->setFont(ui::designFont("ＭＳ ゴシック", 12));
    ui::setForeColor(Label1, 0xFF0000);
    List1 = ui::makeList(this, "List1", {120, 540, 4215, 2985});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3600, 3720, 735, 375});
    // Qt hands over the item, and the row it stands in is the index List1_Click works with.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmKitiTrv_KekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Emptied first, so loading the window again does not double the rows.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmKitiTrv_KekkaLis::ShowReportHint()
{
    ui::MsgBox("計算書「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。", ui::Icon::Exclamation,
               ui::Buttons::OK, "計算書の出力");
}

void frmKitiTrv_KekkaLis::ShowTableHint()
{
    ui::MsgBox("点検比較表「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。\n\n"
               "(2).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「８」にしてください。",
               ui::Icon::Exclamation, ui::Buttons::OK, "点検比較表の出力");
}

void frmKitiTrv_KekkaLis::List1_Click(int index)
{
    // Runs at a click on any row, and so before a viewer can open one of the three books.
    control::forms::ResultBooks::markReadOnly(
        {control::bas_T_Syubo::kKnownPointHandbookFile, K::kCheckBookFile, K::kComputedBookFile});
    switch (index) {
    case 0:
        bas_KansokuNamaDataHyouzi::ShowRawData(modelChooser_);
        // Whatever the raw-data display leaves in the flag must not reach a later step as a stop.
        site::gs().AbortFlag = 0;
        break;
    case 1:
        openQuietly(control::bas_T_Syubo::kKnownPointHandbookFile);
        break;
    case 2:
        openQuietly(control::kKnownPointCheckDataFile);
        break;
    case 3:
        ShowReportHint();
        openQuietly(K::kCheckBookFile);
        break;
    case 4:
        ShowReportHint();
        openQuietly(K::kComputedBookFile);
        break;
    case 5: {
        auto& g = site::gs();
        try {
            bas_KitiTrv_Hikakuhyo::WriteComparisonTable(g.GenbaFolder);
        } catch (const text::RuntimeError& e) {
            // The return skips hint and viewer, so a table left from an earlier click is not
            // opened as if it were new.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
        ShowTableHint();
        openQuietly(bas_KitiTrv_Hikakuhyo::kTableFile);
        break;
    }
    default:
        break;
    }
}

void frmKitiTrv_KekkaLis::cmdEnd_Click() { unload(); }

}  // namespace zv::pointaudit
