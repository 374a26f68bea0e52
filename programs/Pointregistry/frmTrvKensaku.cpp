/*
 * Searches the registered points by name prefix, equal names or equal coordinates. Loading the
 * window reads the points into Points, and the searches work on that table rather than on the
 * file. Choosing a method sets mode and deletes the previous report; cmdKensaku_Click then hands
 * table, mode and prefix to runSearch, fills the entry window's list and enables the report button
 * when something was found.
 */
#include "frmTrvKensaku.h"

#include "frmTrv_In.h"
#include "MDI_Pointregistry.h"
#include "PointFileOps.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zv::pointregistry {

namespace {

std::filesystem::path reportPath() { return text::sitePath(site::gs().GenbaFolder, TrvKensakuListFileName); }

}  // namespace

frmTrvKensaku::frmTrvKensaku(MDI_Pointregistry* frame) : ui::Form(frame), frame_(frame)
{
    setObjectName("frmTrvKensaku");
    setCaption("座標ファイルの検索");
    setFont(ui::japaneseFont(9));
    Option1 = ui::makeOption(this, "Option1", "点名文字列検索", {120, 90, 2000, 285});
    txtMozi = ui::makeTextBox(this, "txtMozi", {2160, 75, 1680, 315});
    Option2 = ui::makeOption(this, "Option2", "同一点名の検索", {120, 480, 2000, 285});
    Option3 = ui::makeOption(this, "Option3", "同一座標の検索", {120, 870, 2000, 285});
    cmdKensaku = ui::makeButton(this, "cmdKensaku", "検索開始", {120, 1320, 1800, 390});
    cmdKensakuList = ui::makeButton(this, "cmdKensakuList", "出力リスト", {2040, 1320, 1800, 390});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {2040, 1860, 1800, 390});
    methods_ = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3})
        methods_->addButton(o);

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(cmdKensaku, &QPushButton::clicked, this, [this] { cmdKensaku_Click(); });
    connect(cmdKensakuList, &QPushButton::clicked, this, [this] { cmdKensakuList_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    // The name prefix searched for heads the search report: a character CP932 cannot hold
    // would be printed there as "?" (and matches no name of the point file).
    ui::textEntry(txtMozi, "点名文字列");
    ui::onGotFocus(txtMozi, [this] { ui::selectAll(txtMozi); });
    ui::onKeyPress(txtMozi, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdKensaku->setFocus(Qt::TabFocusReason);
        }
    });
}

void frmTrvKensaku::Form_Load()
{
    Move(7100, 900, 4020, 3105);
    // Stays None until an option is clicked; a search started before that writes just the page
    // head.
    mode = SearchMode::None;
    SearchText.clear();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all three are cleared and restored afterwards.
    methods_->setExclusive(false);
    for (QRadioButton* o : {Option1, Option2, Option3})
        o->setChecked(false);
    methods_->setExclusive(true);
    txtMozi->clear();
    // Emptied before the file is read: if the read fails or no point is registered, no points of
    // an earlier load remain to be searched.
    Points.clear();
    try {
        ResetReport();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    enablePrefix(false);

    frmTrv_In& entry = *frame_->entryWindow();
    auto& g = site::gs();
    try {
        auto file = site::TrvFile::openCurrent(false);
        g.TrvLastNo = file.lastNo();
        if (g.TrvLastNo <= 0) {
            ui::MsgBox("座標が登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "座標ファイル");
            return;
        }
        const auto progress = entry.showProgress(g.TrvLastNo);
        Points = readSearchTable(site::trvFilePath(g.GenbaFolder), g.Trvmax, g.TrvLastNo,
                                 [&](int32_t i) { progress(i); });
        entry.hideProgress();
    } catch (...) {
        // Also reached when opening the file failed, before showProgress was called, so
        // hideProgress has to cope with a bar that was not shown.
        entry.hideProgress();
        site::bas_GenbaKanri::ShowError();
        return;
    }
    // Nine blank lines push the hint down to the tenth line of the list.
    std::vector<std::string> lines(9, " ");
    lines.push_back(std::string(20, ' ') + "[ 検索方法 ] を選択してください。");
    entry.setListLines(lines);
}

void frmTrvKensaku::Form_Unload(bool&) { frame_->pressButton(2, false); }

void frmTrvKensaku::enablePrefix(bool on)
{
    txtMozi->setEnabled(on);
    // A disabled box takes the button colour, so that it looks as closed to input as it is.
    ui::setBackColor(txtMozi, ui::fromQColor(palette().color(on ? QPalette::Base : QPalette::Button)));
}

void frmTrvKensaku::ResetReport()
{
    // The file goes first: if its removal throws, the button keeps its state. The callers show the
    // error and carry on with the chosen method.
    text::removeFile(reportPath());
    cmdKensakuList->setEnabled(false);
}

void frmTrvKensaku::Option1_Click()
{
    // Set before the report is deleted, so the choice holds even if the deletion fails.
    mode = SearchMode::NamePrefix;
    try {
        ResetReport();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // Enabled before the focus is set, because a disabled box cannot take it.
    enablePrefix(true);
    txtMozi->setFocus();
}

void frmTrvKensaku::Option2_Click()
{
    mode = SearchMode::EqualNames;
    try {
        ResetReport();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // The prefix stays in the box but is not used: the search reads it for NamePrefix only.
    enablePrefix(false);
}

void frmTrvKensaku::Option3_Click()
{
    mode = SearchMode::EqualCoordinates;
    try {
        ResetReport();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    enablePrefix(false);
}

void frmTrvKensaku::cmdKensaku_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    frmTrv_In& entry = *frame_->entryWindow();
    ui::WaitCursor wait;
    try {
        g.PageNo = 1;
        // The report of the search before is replaced whole by this one only when this one
        // is written: a search that stops (a full disk) leaves it as it was.
        cmdKensakuList->setEnabled(false);
        // Opened before the list is cleared, so a report that cannot be opened leaves the list as
        // it was.
        text::TextWriter report(reportPath());
        SearchText = mode == SearchMode::NamePrefix ? trimmed(txtMozi->text().toStdString()) : std::string();
        const int ListDecimals = entry.Option5->isChecked() ? 3 : 6;
        entry.List1->clear();
        const auto progress = entry.showProgress(static_cast<int64_t>(Points.size()));
        SearchResult result;
        try {
            result = runSearch(Points, mode, SearchText, ListDecimals, report,
                               [&](size_t t) { progress(static_cast<int64_t>(t)); });
        } catch (...) {
            // Takes the bar away before the outer handler shows the error.
            entry.hideProgress();
            throw;
        }
        if (mode == SearchMode::NamePrefix)
            txtMozi->setFocus();
        entry.hideProgress();
        // The count line stands between two blank lines, after the points: 5 points found give 8
        // lines.
        result.listLines.push_back("");
        result.listLines.push_back(foundLine(result.found));
        result.listLines.push_back("");
        entry.setListLines(result.listLines);
        // The report's button opens only a report that was written.
        report.close();
        // A search that found nothing has still written its report with the page head, but the
        // button stays disabled.
        if (result.found > 0)
            cmdKensakuList->setEnabled(true);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

void frmTrvKensaku::cmdKensakuList_Click() { site::bas_GenbaKanri::OpenInViewer(TrvKensakuListFileName); }

void frmTrvKensaku::cmdEND_Click()
{
    frame_->pressButton(2, false);
    unload();
}

}  // namespace zv::pointregistry
