/*
 * Builds check routes one at a time and appends each to the check data file. Clicks on the route
 * list collect names in routes_; cmdWrite_Click() turns them into numbered lines, appends them and
 * clears the selection for the next check route. lineNo_ and headerWritten_ carry the state of the
 * file from one write to the next, and Form_Load() resets them, so a session has to begin on a
 * file that does not exist yet. cmdEnd_Click() adds the closing line with the next free number.
 */
#include "frmLevelTenkenData.h"

#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelResultFiles.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zv::heightnet {


frmLevelTenkenData::frmLevelTenkenData(HeightnetState& state, QWidget* parent) : ui::Form(parent), state_(state)
{
    setObjectName("frmLevelTenkenData");
    setCaption("水準網 点検データ作成");
    ui::setFixedBorder(this);
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label3", "作業名", {120, 120, 1200, 225});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {120, 360, 4455, 315});
    ui::makeLabel(this, "Label4", "作成ファイル名", {120, 780, 1800, 225});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {120, 1020, 2400, 315});
    auto* grades = ui::makeFrame(this, "Frame1", "路線の等級", {120, 1440, 2100, 1800});
    const char* gradeCaptions[] = {"１級水準測量", "２級水準測量", "３級水準測量", "４級水準測量", "簡易水準測量"};
    // The index equals the grade number that cmdWrite_Click() stores, so Option[1] is grade 1; the
    // captions are counted from 0, hence i - 1.
    for (int i = 1; i <= 5; ++i)
        Option[i] = ui::makeOption(grades, ui::arrayName("Option", i), gradeCaptions[i - 1], {120, 40 + i * 280, 1860, 255});
    auto* kinds = ui::makeFrame(this, "Frame2", "路線の種類", {2340, 1440, 2235, 1800});
    ui::makeLabel(kinds, "Label5", "点検路線", {120, 360, 900, 225});
    txtRosen = ui::makeTextBox(kinds, "txtRosen", {1080, 300, 900, 315});
    ui::textEntry(txtSagyou, "作業名");
    // The route number is rounded to a whole one as it is written.
    ui::NumberKind route;
    // The bounds of a signed 16-bit number, tested again on the rounded value in cmdWrite_Click().
    route.min = -32768;
    route.max = 32767;
    ui::numberEntry(txtRosen, "点検路線", route);
    Option[6] = ui::makeOption(kinds, "Option6", "１，結合路線", {120, 840, 1980, 255});
    Option[7] = ui::makeOption(kinds, "Option7", "２，環閉合路線", {120, 1200, 1980, 255});
    Option[0] = nullptr;
    // The kinds are chosen anew for every check route: both may be off at once.
    for (int i : {6, 7})
        Option[i]->setAutoExclusive(false);
    // With automatic exclusion off, these two handlers keep the kinds apart. Switching the other
    // button off fires its handler with `on` false, which does nothing, so they do not call each
    // other in a loop.
    connect(Option[6], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option[7]->setChecked(false);
    });
    connect(Option[7], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option[6]->setChecked(false);
    });
    ui::makeLabel(this, "Label1", "入力データ", {120, 3360, 2100, 225});
    List1 = ui::makeList(this, "List1", {120, 3600, 2100, 2700});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 9));
    ui::makeLabel(this, "Label6", "全路線", {2340, 3360, 2235, 225});
    List2 = ui::makeList(this, "List2", {2340, 3600, 2235, 2700});
    List2->setFont(ui::designFont("ＭＳ ゴシック", 9));
    auto* hint = ui::makeLabel(this, "Label2", "＊ 点検路線ごとに 「書き込み」 してください。", {120, 6300, 4455, 300});
    hint->setStyleSheet("color: #800000;");
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {120, 6660, 1400, 435});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {1650, 6660, 1400, 435});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3175, 6660, 1400, 435});
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmLevelTenkenData::Form_Load()
{
    Move(6070, 2100, 4815, 7530);
    // With lineNo_ below, starts a new file: the first write still has to put the head lines in
    // front, and the numbering begins at 1.
    headerWritten_ = false;
    Option[1]->setChecked(true);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtFileMei->setText(ui::qs(control::kLevelCheckDataFile));
    txtFileMei->setEnabled(false);
    txtRosen->setText("1");
    lineNo_ = 1;
    ClearRoute();
    List2->clear();
    LoadRouteList();
}

void frmLevelTenkenData::LoadRouteList()
{
    try {
        for (const auto& r : control::readLevelSummary(site::gs().GenbaFolder))
            List2->addItem(ui::qs(text::fun_Str_Format::Str_Format(r.route, 6, 0)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Drops only what belongs to the check route being built. The line counter, the header flag and
// the check route number stay, so after 全行削除 the next write continues the file correctly numbered.
void frmLevelTenkenData::ClearRoute()
{
    Option[6]->setChecked(false);
    Option[7]->setChecked(false);
    routes_.clear();
    List1->clear();
    for (const char* line : {"", "", "右のリストから", "", "　   点検路線を", "", "   経由してください。"})
        List1->addItem(ui::qs(line));
}

void frmLevelTenkenData::List2_Click(int index)
{
    if (index < 0 || index >= List2->count())
        return;
    const std::string name = List2->item(index)->text().toStdString();
    if (text::trimmed(name).empty())
        return;
    if (routes_.size() >= static_cast<size_t>(kMaxRoutes)) {
        ui::MsgBox("路線数 Over Flow Max=400点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    // The route list holds the names at width 6, the chosen ones are kept at 10. A route clicked
    // twice is entered twice.
    routes_.push_back(text::fun_Str_Format::Str_Format(name, 10, 0));
    List1->clear();
    // Shows the newest 13 only: with 15 chosen, `from` is 2 and the list runs from the third to
    // the fifteenth. routes_ keeps them all.
    const size_t from = routes_.size() > 13 ? routes_.size() - 13 : 0;
    for (size_t i = from; i < routes_.size(); ++i)
        List1->addItem(ui::qs(routes_[i]));
}

void frmLevelTenkenData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    for (int i = 1; i <= 5; ++i)
        if (Option[i]->isChecked())
            state_.LevelGrade = i;
    const int kind = Option[6]->isChecked() ? 1 : Option[7]->isChecked() ? 2 : 0;
    if (kind == 0) {
        ui::MsgBox("路線の種類を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    try {
        // In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5
        // becomes 4. The range is tested before the cast below, because converting a double that
        // int cannot hold is undefined.
        const double typed = std::nearbyint(text::Val(txtRosen->text().toStdString()));
        if (typed < -32768 || typed > 32767)
            throw text::RuntimeError::of(text::err::Overflow);
        const int number = static_cast<int>(typed);
        std::vector<std::string> lines;
        if (!headerWritten_)
            lines = control::levelCheckHeadLines(g.WorkName, state_.LevelGrade);
        int n = lineNo_;
        lines.push_back(control::levelCheckHeaderLine(n++, number, kind));
        for (const auto& r : routes_)
            lines.push_back(control::levelCheckRouteLine(n++, r));
        lines.push_back(control::levelCheckRouteEndLine(n++));
        control::appendLevelCheckData(g.GenbaFolder, lines);
        // Reached only when the append did not throw. After an error the flag, the counter and the
        // chosen routes are as before, and the same check route can be written again.
        headerWritten_ = true;
        lineNo_ = n;
        ClearRoute();
        txtRosen->setText(QString::number(number + 1));
        txtRosen->setFocus();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmLevelTenkenData::cmdAllClear_Click() { ClearRoute(); }

void frmLevelTenkenData::cmdEnd_Click()
{
    try {
        control::appendLevelCheckData(site::gs().GenbaFolder, {control::levelCheckDataEndLine(lineNo_)});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // cmdDataIn_Click() has this window delete itself on unload, so nothing after this call may
    // use a member.
    unload();
    try {
        site::sub_FileNot_Kill::FileNot_Kill(control::kLevelCheckDataFile);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace zv::heightnet
