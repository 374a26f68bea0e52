#include "controlforms/frmT_KititenM.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "control/bas_T_KititenM.h"
#include "controlforms/bas_T_KititenKeisan.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

namespace zv::controlforms {

namespace K = bas_T_KititenKeisan;

frmT_KititenM::frmT_KititenM(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_KititenM");
    setCaption("既知点 平均縮尺係数の計算");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名", {120, 120, 2700, 225});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {120, 360, 2700, 315});
    ui::makeLabel(this, "Label2", "座標系", {2940, 120, 1215, 225});
    txtArea = ui::makeTextBox(this, "txtArea", {2940, 360, 1215, 315});
    txtArea->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label3", "入力データ", {120, 780, 1935, 225});
    List1 = ui::makeList(this, "List1", {120, 1020, 1935, 2865});
    ui::makeLabel(this, "Label4", "全既知点", {2220, 780, 1935, 225});
    List2 = ui::makeList(this, "List2", {2220, 1020, 1935, 2865});
    QLabel* note = ui::makeLabel(this, "Label5", "＊ 作業地域全体の形を把握して選択してください。", {120, 3960, 4035, 420});
    note->setWordWrap(true);
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {120, 4440, 945, 375});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {1140, 4440, 945, 375});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {2160, 4440, 945, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3180, 4440, 975, 375});
    cmdKekka->setEnabled(false);
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmT_KititenM::Form_Load() {
    Move(9100, 1100, 4425, 5385);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtArea->setEnabled(false);
    ResetPickList();
    List2->clear();
    if (!K::LoadKnownPointList(table_)) return;
    K::FillKnownPointList(List2, table_);
    g.InputRow = 1;
    cmdKekka->setEnabled(text::findFile(g.GenbaFolder, control::bas_T_KititenM::kReportFile).has_value());
}

void frmT_KititenM::ResetPickList() {
    K::showLines(List1, K::pickPrompt());
    K::clearPicks();
}

void frmT_KititenM::List2_Click() {
    QListWidgetItem* item = List2->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    if (text::trimmed(name).empty()) return;
    try {
        K::storePick(name);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    K::showRecentPicks(List1, 13);
    auto& g = site::gs();
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
}

void frmT_KititenM::cmdAllClear_Click() {
    ResetPickList();
    K::removeReportQuietly(control::bas_T_KititenM::kReportFile);
}

void frmT_KititenM::cmdKeisan_Click() {
    auto& g = site::gs();
    if (g.InputRow == 1) {
        ui::MsgBox("「既知点名」を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "平均縮尺係数の計算");
        return;
    }
    K::removeReportQuietly(control::bas_T_KititenM::kReportFile);
    g.AbortFlag = 0;
    try {
        control::bas_T_KititenM::MeanScaleFactor(g.GenbaFolder, table_, K::picks(), g.AreaNo);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ResetPickList();
    K::showLines(List1, K::finishedNote());
    cmdKekka->setEnabled(true);
}

void frmT_KititenM::cmdKekka_Click() { K::showReport(control::bas_T_KititenM::kReportFile); }

void frmT_KititenM::cmdEnd_Click() { unload(); }

}  // namespace zv::controlforms
