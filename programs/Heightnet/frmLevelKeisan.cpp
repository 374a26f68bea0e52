/*
 * Takes the work name, grade, decimals and date for the levelling network adjustment, runs it and
 * shows the result list. Input is checked first, then copied into the shared HeightnetState and
 * the site globals, and from there into the settings of the run. The adjustment and the
 * calculation book are made on a staged copy of the site, which is taken over only if both
 * succeed. Messages, questions and faults come back from the calculation through hooks, so that
 * the calculation itself opens no windows of this form. Afterwards AbortFlag and LevelCalcDate
 * tell later steps whether the results may be used.
 */
#include "frmLevelKeisan.h"

#include "control/adjust/LevelAdjustment.h"
#include "control/books/LevelCalculationBook.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "forms/CorrectionProgram.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_ProgramKanrisya.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace zv::heightnet {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

// For files that may well be absent or locked: a text::RuntimeError is dropped, while exceptions
// of other types still reach the caller.
void removeQuietly(const std::filesystem::path& file)
{
    try {
        text::removeFile(file);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

// resultList is kept as a reference to the caller's QPointer, not as a copy, so a list window
// opened here is seen by the caller too. That pointer must outlive this form.
frmLevelKeisan::frmLevelKeisan(HeightnetState& state, ui::MdiFrame* frame, QPointer<site::forms::frmKaniGosa>& resultList,
                               QWidget* parent)
    : ui::Form(parent), state_(state), frame_(frame), list_(resultList)
{
    setObjectName("frmLevelKeisan");
    setCaption("水準網平均計算");
    Label1 = ui::makeLabel(this, "Label1", "作業名 ：", {120, 180, 900, 300});
    txtSagyou = ui::makeMultiLineTextBox(this, "txtSagyou", {1020, 90, 2850, 495});
    Frame1 = ui::makeFrame(this, "Frame1", "路線の等級", {120, 720, 2000, 2040});
    const char* grades[] = {"１ 級水準測量", "２ 級水準測量", "３ 級水準測量", "４ 級水準測量", "簡易水準測量"};
    QRadioButton** options[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    // The array holds the addresses of the five members, so the loop fills Option1 to Option5
    // themselves. The order of the captions fixes the grade: index 0 is grade 1, index 4 the
    // simple levelling as grade 5.
    for (int i = 0; i < 5; ++i)
        *options[i] = ui::makeOption(Frame1, "Option" + std::to_string(i + 1), grades[i], {180, 330 + i * 330, 1750, 300});
    Frame2 = ui::makeFrame(this, "Frame2", "計算する桁数", {2220, 720, 1650, 1080});
    Option6 = ui::makeOption(Frame2, "Option6", "小数第３位", {180, 330, 1400, 300});
    Option7 = ui::makeOption(Frame2, "Option7", "小数第４位", {180, 660, 1400, 300});
    Label2 = ui::makeLabel(this, "Label2", "計算年月日", {120, 2940, 1500, 300});
    txtNen = ui::makeTextBox(this, "txtNen", {120, 3300, 840, 360});
    Label3 = ui::makeLabel(this, "Label3", "年", {1000, 3330, 300, 300});
    txtTuki = ui::makeTextBox(this, "txtTuki", {1380, 3300, 540, 360});
    Label4 = ui::makeLabel(this, "Label4", "月", {1960, 3330, 300, 300});
    txtDay = ui::makeTextBox(this, "txtDay", {2340, 3300, 540, 360});
    Label5 = ui::makeLabel(this, "Label5", "日", {2920, 3330, 300, 300});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {300, 3960, 1500, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2160, 3960, 1500, 450});
    for (QLineEdit* box : {txtNen, txtTuki, txtDay}) {
        box->setAlignment(Qt::AlignCenter);
        // Routes the focus events of the date boxes through eventFilter below, which selects their
        // text.
        box->installEventFilter(this);
    }
    // Builds a rule for whole numbers within a range. Day 31 passes here for every month; the
    // check against the month follows in cmdStart_Click.
    auto whole = [](double min, double max) {
        ui::NumberKind k;
        k.decimals = 0;
        k.min = min;
        k.max = max;
        return k;
    };
    ui::numberEntry(txtNen, "計算年月日の年", whole(1, 9999));
    ui::numberEntry(txtTuki, "計算年月日の月", whole(1, 12));
    ui::numberEntry(txtDay, "計算年月日の日", whole(1, 31));
    // Enter moves on: year, month, day, then the start button.
    connect(txtNen, &QLineEdit::returnPressed, this, [this] { txtTuki->setFocus(); });
    connect(txtTuki, &QLineEdit::returnPressed, this, [this] { txtDay->setFocus(); });
    connect(txtDay, &QLineEdit::returnPressed, this, [this] { cmdStart->setFocus(); });
    // Grade 1 proposes 4 decimals and the other grades 3. The signal is clicked, so it answers the
    // user and not setChecked(), and the user may still pick the other number of decimals
    // afterwards.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option7->setChecked(true); });
    for (QRadioButton* o : {Option2, Option3, Option4, Option5})
        connect(o, &QRadioButton::clicked, this, [this] { Option6->setChecked(true); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

bool frmLevelKeisan::eventFilter(QObject* watched, QEvent* event)
{
    // The selection is put off to the next turn of the event loop, because the mouse press that
    // gave the focus would otherwise place the cursor and clear it. With the box as context, the
    // call is dropped if the box is destroyed first.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { ui::sub_TextSentaku::TextSentaku(box); });
    return ui::Form::eventFilter(watched, event);
}

void frmLevelKeisan::Form_Load()
{
    Move(3050, 1100, 4110, 5220);
    Option1->setChecked(true);
    // Set explicitly because setChecked() on Option1 does not emit clicked, so the link from grade
    // to decimals does not run here.
    Option7->setChecked(true);
    try {
        const auto lines = text::readTextLines(text::sitePath(site::gs().GenbaFolder, control::kLevelDataFile));
        // The banner and the work-name line come first.
        if (lines.size() < 2)
            throw text::badLine(control::kLevelDataFile, std::max<std::size_t>(lines.size(), 1), "（見出しの途中でファイルが終わっています）");
        // "作業名 ： " and the work name: the name from the 7th character on.
        const QString line = qs(lines[1]);
        // The line is cut as a QString, where the heading counts 6 characters; in the UTF-8 bytes
        // of the std::string the same cut would fall inside a character. A line of 6 characters or
        // fewer gives an empty name.
        txtSagyou->setPlainText(line.size() > 6 ? line.mid(6) : QString());
        const QDate today = QDate::currentDate();
        txtNen->setText(QString::number(today.year()));
        txtTuki->setText(QString::number(today.month()));
        txtDay->setText(QString::number(today.day()));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmLevelKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The three boxes together: a day the month does not have (2月30日) is no date.
    if (!txtNen->text().trimmed().isEmpty() && !txtTuki->text().trimmed().isEmpty() &&
        !txtDay->text().trimmed().isEmpty()) {
        // Joins the boxes into year, point, two-digit month and two-digit day: 2024, 2 and 30
        // become "2024.0230", which is refused as a date. The padding is needed, as month 2 and
        // day 5 would otherwise read "25" instead of "0205". If a box is blank, this check is
        // skipped.
        const QString typed = txtNen->text().trimmed() + "." + txtTuki->text().trimmed().rightJustified(2, '0') +
                              txtDay->text().trimmed().rightJustified(2, '0');
        ui::NumberKind date;
        date.shape = ui::NumberKind::Shape::PackedDate;
        if (const ui::EntryCheck c = ui::checkNumber(ui::asciiDigits(str(typed)), date); !c) {
            ui::showRefusal(c, "計算年月日", 0, txtDay, false);
            txtDay->setFocus();
            return;
        }
    }
    // The work name heads the reports, one line of them.
    if (!ui::textAccepted(txtSagyou, str(txtSagyou->toPlainText()), "作業名"))
        return;
    auto& g = site::gs();
    // Packs the date into one number with the month in the first two decimals and the day in the
    // next two: 2024, 3 and 5 give 2024 + 0.03 + 0.0005 = 2024.0305.
    state_.LevelCalcDate =
        text::Val(str(txtNen->text())) + text::Val(str(txtTuki->text())) / 100 + text::Val(str(txtDay->text())) / 10000;
    g.WorkName = str(txtSagyou->toPlainText());
    QRadioButton* grades[] = {Option1, Option2, Option3, Option4, Option5};
    // Grade 1 stands if no button is checked; otherwise the loop stores the index plus one, so
    // Option3 at index 2 gives grade 3.
    state_.LevelGrade = 1;
    for (int i = 0; i < 5; ++i)
        if (grades[i]->isChecked())
            state_.LevelGrade = i + 1;
    const int decimals = Option6->isChecked() ? 3 : 4;
    control::level_adjustment::Settings settings;
    settings.decimals = decimals;
    settings.grade = state_.LevelGrade;
    settings.calcDate = state_.LevelCalcDate;
    settings.workName = g.WorkName;
    // The hooks are called while AdjustNetwork runs, in the middle of the staged run, and their
    // answers steer it.
    control::level_adjustment::Hooks hooks;
    hooks.message = [](const std::string& title, const std::string& text, control::level_adjustment::BoxIcon icon) {
        ui::MsgBox(text, icon == control::level_adjustment::BoxIcon::Critical ? ui::Icon::Critical : ui::Icon::Exclamation,
                   ui::Buttons::OK, title);
    };
    hooks.askContinue = [](const std::string& text) {
        return ui::MsgBox(text, ui::Icon::Question, ui::Buttons::YesNo, "水準網平均計算") == ui::Answer::Yes;
    };
    hooks.administrator = [](std::string& organisation, std::string& administrator) {
        // Cleared first, so that the test at the end sees just what ReadAdministrator raised. The
        // hook returns false both for an exception, already shown to the user, and for a raised
        // flag.
        site::gs().AbortFlag = 0;
        try {
            site::bas_ProgramKanrisya::ReadAdministrator(organisation, administrator);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return site::gs().AbortFlag == 0;
    };
    hooks.fault = [](const text::RuntimeError& e) { site::bas_GenbaKanri::ShowError(e); };
    // The book prints the administrator: a damaged S_Kanrisya.sav is refused before the
    // network is computed.
    try {
        site::bas_ProgramKanrisya::CheckAdministratorFile();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }

    // The adjustment writes its results and deviations, then the book: the run goes on a
    // copy of the site, and the three, with the removal of the book and deviations before,
    // reach the site together only when all were made. A stop, a damaged input or a full
    // disk leaves those of the run before, never new results beside the book of another run.
    g.AbortFlag = 0;
    // Declared outside the lambda because the result list is shown after the staged run has ended,
    // also when it was stopped.
    control::level_adjustment::RunResult run;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        // Read inside the lambda, while GenbaFolder points to the staged copy. A path taken before
        // the call would name the real site and bypass the staging.
        const std::filesystem::path staged = g.GenbaFolder;
        // Removed from the copy so that a book or deviation file of the run before cannot pass for
        // one of this run. The site's own files stay until the copy is taken over.
        removeQuietly(staged / control::level_book::kBookFile);
        removeQuietly(staged / control::kLevelHensaFile);
        run = control::level_adjustment::AdjustNetwork(staged, settings, hooks);
        // Returning false gives up the staged copy, and the book is not written from a network
        // that was not fully computed.
        if (run.stopped)
            return false;
        try {
            control::level_book::writeCalculationBook(staged, {&run.partA, &run.partB, &run.partC, &run.partD});
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return true;
    });
    // Set anew from the outcome, since the administrator hook also resets the flag during the run.
    // A run whose files could not be taken over thus counts as aborted too.
    g.AbortFlag = through ? 0 : 1;
    // A stopped run leaves the result file of an earlier run: the mean-result step must
    // not make its table from that.
    if (g.AbortFlag != 0)
        state_.LevelCalcDate = 0;
    // Shown after a stopped run as well, with whatever the run had put into the list by then.
    forms::showResultList(list_, frame_, run.list, 7245, 2100);
    if (list_)
        list_->setCaption("水準網平均計算");
}

void frmLevelKeisan::cmdEnd_Click()
{
    // The list window is a separate window known through the shared pointer, so it has to be
    // closed here explicitly. It may already be gone or unloaded, hence both tests.
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::heightnet
