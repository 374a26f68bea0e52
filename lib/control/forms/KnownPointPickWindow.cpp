#include "control/forms/KnownPointPickWindow.h"

#include "control/forms/bas_T_KititenKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zv::control::forms {

namespace K = bas_T_KititenKeisan;

KnownPointPickWindow::KnownPointPickWindow(const char* objectName, const char* caption, const char* note,
                                           const char* startName, const char* report, QWidget* parent)
    : ui::Form(parent), report_(report) {
    setObjectName(objectName);
    setCaption(caption);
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
    QLabel* hint = ui::makeLabel(this, "Label5", note, {120, 3960, 4035, 420});
    hint->setWordWrap(true);
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {120, 4440, 945, 375});
    start_ = ui::makeButton(this, startName, "計算開始", {1140, 4440, 945, 375});
    cmdKekka = ui::makeButton(this, "cmdKekka", "結果表示", {2160, 4440, 945, 375});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3180, 4440, 975, 375});
    cmdKekka->setEnabled(false);
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    // The work name heads the data file and the report of the calculation.
    ui::textEntry(txtSagyou, "作業名");
    connect(start_, &QPushButton::clicked, this, [this] {
        if (ui::entriesAccepted(this)) startClicked();
    });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void KnownPointPickWindow::Form_Load() {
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
    cmdKekka->setEnabled(text::findFile(g.GenbaFolder, report_).has_value());
}

void KnownPointPickWindow::ResetPickList() {
    ui::setLines(List1, K::pickPrompt());
    K::clearPicks();
}

bool KnownPointPickWindow::storePick(int shown) {
    QListWidgetItem* item = List2->currentItem();
    if (!item) return false;
    const std::string name = item->text().toStdString();
    if (text::trimmed(name).empty()) return false;
    try {
        K::storePick(name);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    K::showRecentPicks(List1, shown);
    auto& g = site::gs();
    g.InputRow = static_cast<int16_t>(g.InputRow + 1);
    return true;
}

void KnownPointPickWindow::showFinished() {
    ResetPickList();
    ui::setLines(List1, K::finishedNote());
    cmdKekka->setEnabled(true);
}

void KnownPointPickWindow::cmdAllClear_Click() {
    ResetPickList();
    K::removeReportQuietly(report_);
}

void KnownPointPickWindow::cmdKekka_Click() { K::showReport(report_); }

void KnownPointPickWindow::cmdEnd_Click() { unload(); }

}  // namespace zv::control::forms
