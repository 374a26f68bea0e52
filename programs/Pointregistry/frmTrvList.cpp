/*
 * Writes lists of points into one report file that grows from list to list. Form_Load looks for an
 * existing report and takes over its page number; cmdKaisi_Click turns the controls into a
 * ListRequest, has printList write the pages and puts the numbering back if that fails;
 * cmdEND_Click stores the page number for the next load. While newReport is true, an existing
 * report is ignored and the next list replaces it; the first list that succeeds clears the flag.
 */
#include "frmTrvList.h"

#include "frmTrv_In.h"
#include "MDI_Pointregistry.h"
#include "PointFileOps.h"
#include "RangeWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace zv::pointregistry {

namespace {

using ui::qs;

// The position of a caption is the index of its check box in chk and of its flag in
// ListRequest::kinds, so reordering the captions alone would make a box select another kind. A
// KindCount above the number of captions would leave null pointers at the end.
constexpr const char* KindCaptions[KindCount] = {"全　点", "基準点", "放射点", "計算点", "交　点", "標高点",
                                                 "ＩＰ点", "中心点", "幅　杭", "外部入力点", "ﾃﾞｨｼﾞ読取点"};
// Suggestions for the comment only: picking one does not touch the check boxes that choose the
// kinds. The empty first entry offers a list without a comment.
constexpr const char* CommentSuggestions[] = {"",       "全　点", "基準点", "放射点", "計算点",
                                              "条件点", "交　点", "標高点", "境界点", "ﾃﾞｨｼﾞﾀｲｻﾞ読取点",
                                              "ＩＰ点", "中心点", "幅　杭", "コントロールポイント"};

std::filesystem::path siteFile(const char* name) { return text::sitePath(site::gs().GenbaFolder, name); }

}  // namespace

frmTrvList::frmTrvList(MDI_Pointregistry* frame) : ui::Form(frame), frame_(frame)
{
    setObjectName("frmTrvList");
    setCaption("座標ファイルリストの作成");
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ui::makeLabel(this, "Label1", "点 の 種 類 ：", {120, 120, 1300, 255});
    Combo1 = ui::makeCombo(this, "Combo1", {1440, 75, 2700, 315}, false);
    ui::makeLabel(this, "Label2", "( コ メ ン ト )", {4200, 120, 1400, 255});

    ui::makeLabel(this, "Label3", "出力リストの範囲 ：", {120, 480, 1600, 255});
    Text1 = ui::makeTextBox(this, "Text1", {1740, 435, 900, 315});
    Text1->setMaxLength(6);
    Text1->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label4", "番から", {2700, 480, 600, 255});
    Text2 = ui::makeTextBox(this, "Text2", {3360, 435, 900, 315});
    Text2->setMaxLength(6);
    Text2->setAlignment(Qt::AlignCenter);
    markRange(Text1, Text2, "出力リストの範囲");
    ui::makeLabel(this, "Label5", "番まで", {4320, 480, 600, 255});

    ui::makeLabel(this, "Label6", "出力桁数　　小数点以下 ：", {120, 840, 2300, 255});
    Option1 = ui::makeOption(this, "Option1", "３位", {2460, 825, 700, 285});
    Option2 = ui::makeOption(this, "Option2", "６位", {3240, 825, 700, 285});
    ui::makeLabel(this, "Label7", "出力形式 ：", {120, 1200, 1100, 255});
    Option3 = ui::makeOption(this, "Option3", "X , Y , H", {1260, 1185, 1300, 285});
    Option4 = ui::makeOption(this, "Option4", "X , Y", {2640, 1185, 1000, 285});
    // The two pairs of options exclude only each other.
    auto* digits = new QButtonGroup(this);
    digits->addButton(Option1);
    digits->addButton(Option2);
    auto* form = new QButtonGroup(this);
    form->addButton(Option3);
    form->addButton(Option4);

    auto* kinds = ui::makeFrame(this, "Frame1", "出力する座標点の種類", {120, 1530, 5040, 1290});
    for (int k = 0; k < KindCount; ++k) {
        // Four boxes to a row: k = 6 gives column 2 and row 1, so its left edge is 120 + 2 * 1230
        // = 2580 and its top 270 + 330 = 600.
        const int col = k % 4, row = k / 4;
        chk[static_cast<size_t>(k)] =
            // The last column stays inside the frame; the others reach over the next
            // column's gap, so that the longest caption shows whole.
            ui::makeCheck(kinds, "chk" + std::to_string(k), KindCaptions[k],
                          {120 + col * 1230, 270 + row * 330, col == 3 ? 1200 : 1380, 285});
    }

    cmdKaisi = ui::makeButton(this, "cmdKaisi", "作成開始", {5220, 840, 1800, 360});
    cmdList = ui::makeButton(this, "cmdList", "リストの表示・出力", {5220, 1290, 1800, 360});
    cmdDel = ui::makeButton(this, "cmdDel", "リストの削除", {5220, 1740, 1800, 360});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {5220, 2400, 1800, 360});

    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    ui::onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    // The comment heads the CP932 report's pages.
    ui::textEntry(Combo1->lineEdit(), "点の種類");
    ui::onLostFocus(Text1, [this] { Text1_LostFocus(); });
    ui::onLostFocus(Text2, [this] { Text2_LostFocus(); });
    // Enter leads from the comment to the start, the end and the start button. Moving the focus
    // also fires the LostFocus handler of the control just left, so its correction or check runs
    // on Enter too.
    ui::onKeyPress(Combo1, [this](int& key) {
        if (key == 13) {
            key = 0;
            Text1->setFocus(Qt::TabFocusReason);
        }
    });
    ui::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            Text2->setFocus(Qt::TabFocusReason);
        }
    });
    ui::onKeyPress(Text2, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdKaisi->setFocus(Qt::TabFocusReason);
        }
    });
}

void frmTrvList::Form_Load()
{
    Move(7100, 3830, 7140, 3390);
    // Emptied first, or each load would add the suggestions again.
    Combo1->clear();
    for (const char* s : CommentSuggestions)
        Combo1->addItem(qs(s));
    Combo1->setEditText(QString());

    auto& g = site::gs();
    // The state of an empty report, which stands unless an existing report is found below.
    report.hasPage = false;
    g.PageNo = 1;
    // With newReport set, a report on disk counts as absent and its buttons stay disabled, but the
    // file itself is kept until a list replaces it.
    const bool reportExists = !newReport && text::findFile(g.GenbaFolder, TrvListFileName).has_value();
    setReportButtons(reportExists);
    if (reportExists) {
        // The report holds pages: the next one opens with a form feed, whatever the page
        // file says about its number.
        report.hasPage = true;
        try {
            // Without a stored page number, or when reading it fails, PageNo stays at the 1 set
            // above.
            if (const auto page = readListPage(g.GenbaFolder))
                g.PageNo = *page;
        } catch (...) {
            site::bas_GenbaKanri::ShowError();
        }
    }

    Text1->setText("1");
    Text2->setText(QString::number(g.TrvLastNo));
    Option1->setChecked(true);
    Option3->setChecked(true);
    for (auto* box : chk)
        box->setChecked(false);
    chk[0]->setChecked(true);
}

void frmTrvList::Form_Unload(bool&) { frame_->pressButton(3, false); }

void frmTrvList::setReportButtons(bool enabled)
{
    cmdList->setEnabled(enabled);
    cmdDel->setEnabled(enabled);
}

ListRequest frmTrvList::request() const
{
    ListRequest r;
    r.first = fieldNumber(Text1->text().toStdString());
    r.last = fieldNumber(Text2->text().toStdString());
    // With neither option of a pair checked, the request falls back to three decimals and to a
    // list with heights.
    r.decimals = Option2->isChecked() ? 6 : 3;
    r.withHeight = !Option4->isChecked();
    r.comment = Combo1->currentText().toStdString();
    for (int k = 0; k < KindCount; ++k)
        r.kinds[static_cast<size_t>(k)] = chk[static_cast<size_t>(k)]->isChecked();
    return r;
}

void frmTrvList::Combo1_LostFocus()
{
    // The formatted and trimmed text goes back into the box, so the user sees the very comment
    // that request() will read.
    const std::string fitted = trimmed(text::fun_Str_Format::Str_Format(Combo1->currentText().toStdString(), 20, 0));
    Combo1->setEditText(qs(fitted));
}

void frmTrvList::Text1_LostFocus()
{
    if (fieldNumber(Text1->text().toStdString()) < 1)
        Text1->setText("1");
}

void frmTrvList::Text2_LostFocus()
{
    const int32_t last = fieldNumber(Text2->text().toStdString());
    if (last < 1)
        Text2->setText("1");
    // Text2 is read again instead of using last, because it may just have been set to 1. With a
    // start of 5 and an end of 0, the end becomes 1, which is below 5, so the message appears and
    // the focus goes to the start.
    if (fieldNumber(Text2->text().toStdString()) < fieldNumber(Text1->text().toStdString())) {
        ui::MsgBox("入力値がおかしい。", ui::Icon::Question, ui::Buttons::OK, "エラー");
        Text1->setFocus();
    }
}

void frmTrvList::cmdKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const ListRequest r = request();
    // Checked before anything is opened, so a request without a kind leaves the report and its
    // numbering untouched.
    if (!anyKind(r)) {
        // Raised only while the box is open.
        g.AbortFlag = 1;
        ui::MsgBox("出力する座標点の種類を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
        g.AbortFlag = 0;
        return;
    }
    frmTrv_In& entry = *frame_->entryWindow();
    // These limits only size the progress bar; printList gets the request as typed, together with
    // TrvLastNo. For 0 to 200 with 150 as the last number, s is 1 and e is 150, which makes 150
    // steps.
    const int32_t s = std::max<int32_t>(r.first, 1);
    const int32_t e = std::min(r.last, g.TrvLastNo);
    std::function<void(int64_t)> progress;
    // A single record needs no bar, and a range beyond the last number must not get one: 200 to
    // 150 would ask for -49 steps. The progress function then stays empty, which is why the
    // callback tests it.
    if (s != e && e > s)
        progress = entry.showProgress(e - s + 1);
    // A list that stops part way (a point file cut short, a full disk) adds nothing to the
    // output list, and the next list numbers its pages as if it had not been tried.
    const ListReportState reportBefore = report;
    const int16_t pageBefore = g.PageNo;
    try {
        // Create starts the report anew for the first list of a new report; later lists are
        // appended to the pages already there.
        text::TextWriter out(siteFile(TrvListFileName),
                             newReport ? text::TextWriter::Mode::Create : text::TextWriter::Mode::Append);
        try {
            printList(site::trvFilePath(g.GenbaFolder), g.Trvmax, out, r, g.TrvLastNo, g.AreaNo, report,
                      [&](int32_t count) {
                          if (progress)
                              progress(count);
                      });
        } catch (...) {
            // Has to happen while out still exists; the rethrown exception then ends it and
            // reaches the outer handler, which restores the numbering.
            out.discard();
            throw;
        }
        // Inside the outer try, so a report that fails on closing counts as a failed list as well.
        out.close();
    } catch (...) {
        // The state and the page number go back together, since the next list depends on both: one
        // tells whether a page precedes it, the other which number it gets.
        report = reportBefore;
        g.PageNo = pageBefore;
        entry.hideProgress();
        site::bas_GenbaKanri::ShowError();
        return;
    }
    entry.hideProgress();
    // Cleared only after a successful close; from here on lists are appended and cmdEND_Click
    // stores the page number.
    newReport = false;
    setReportButtons(true);
    ui::MsgBox("出力リスト作成終了\n\n次からのリストは、出力ファイルへ追加されます。", ui::Icon::Information,
               ui::Buttons::OK, "座標ファイル");
    Combo1->setFocus();
}

void frmTrvList::cmdList_Click() { site::bas_GenbaKanri::OpenInViewer(TrvListFileName); }

void frmTrvList::cmdDel_Click()
{
    if (ui::MsgBox("今までの出力リストを削除します。\n\nよろしいですか ？", ui::Icon::Question, ui::Buttons::OKCancel,
                   "座標ファイル") != ui::Answer::OK)
        return;
    try {
        text::removeFile(siteFile(TrvListFileName));
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    // Reached only when the removal did not throw. The numbering starts over as for a report
    // without pages.
    setReportButtons(false);
    report.hasPage = false;
    site::gs().PageNo = 1;
}

void frmTrvList::cmdEND_Click()
{
    frame_->pressButton(3, false);
    // A new report that made no list leaves the report before and its page as they were.
    try {
        // Form_Load reads this number back, so a list made after reopening the window continues
        // the page count.
        if (!newReport)
            writeListPage(site::gs().GenbaFolder, site::gs().PageNo);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // Runs even if the page number could not be stored: the error is shown and the window still
    // closes.
    unload();
}

}  // namespace zv::pointregistry
