/*
 * Edits the descriptive part of a site: district, purpose, work period, and the bodies and persons
 * in charge. Loading copies the texts from the shared SiteEdit into the boxes, and OK gathers them
 * into a SiteDetailsEntry that applyDetails puts back. Between the two, the boxes alone hold the
 * changes, so Cancel has nothing to undo. The constructor also wires the checks and the Enter
 * order that guide the entry.
 */
#include "site/forms/frmGenbaSyousai.h"

#include "site/forms/SiteEditing.h"
#include "site/forms/SiteFormText.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace zv::site::forms {

namespace {


using form_text::textOf;
using form_text::trimmed;

// The purpose as one item of the identity file: a pasted line break would split it.
std::string purposeText(const QPlainTextEdit* box)
{
    // toPlainText gives line breaks as '\n'. They are removed without a blank in their place, so
    // "AB", a break and "CD" become "ABCD". Both the Enter handler and OK read the purpose through
    // here, so they work on the same single line.
    std::string text = box->toPlainText().toStdString();
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace

// edit_ is a reference, so the caller's SiteEdit must outlive this window.
frmGenbaSyousai::frmGenbaSyousai(SiteEdit& edit, QWidget* parent) : ui::Form(parent), edit_(edit)
{
    setObjectName("frmGenbaSyousai");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption("現場設定 〔 詳細 〕");

    auto label = [&](const char* name, const char* caption, const ui::Twips& at) {
        return ui::makeLabel(this, name, caption, at);
    };
    // Left: district, purpose and the work period.
    label("Label1", "地区名 ：", {120, 150, 1000, 255})->setAlignment(Qt::AlignRight);
    txtTiku = ui::makeTextBox(this, "txtTiku", {1140, 120, 2700, 300});
    label("Label2", "目　 的 ：", {120, 510, 1000, 255})->setAlignment(Qt::AlignRight);
    txtMokuteki = ui::makeMultiLineTextBox(this, "txtMokuteki", {1140, 480, 2700, 600});
    label("Label3", "期   間 ：", {120, 1290, 1000, 255})->setAlignment(Qt::AlignRight);
    label("Label4", "西暦", {1140, 1140, 600, 255});
    // One line of the period, start or end. The strings are the object names of its three boxes,
    // and top is the row's position in twips.
    struct PeriodRow {
        const char* mark;
        const char* year;
        const char* month;
        const char* day;
        int top;
    };
    std::vector<QLineEdit*> period;
    int n = 0;
    for (const PeriodRow& r : {PeriodRow{"自", "txtNen1", "txtTuki1", "txtDay1", 1410},
                               PeriodRow{"至", "txtNen2", "txtTuki2", "txtDay2", 1770}}) {
        // Keeps the label names of the two rows apart: LabelYear0 for the start, LabelYear1 for
        // the end.
        const std::string k = std::to_string(n++);
        label(("LabelMark" + k).c_str(), r.mark, {1140, r.top + 30, 300, 255});
        auto* year = ui::makeTextBox(this, r.year, {1440, r.top, 600, 300});
        label(("LabelYear" + k).c_str(), "年", {2070, r.top + 30, 255, 255});
        auto* month = ui::makeTextBox(this, r.month, {2355, r.top, 420, 300});
        label(("LabelMonth" + k).c_str(), "月", {2805, r.top + 30, 255, 255});
        auto* day = ui::makeTextBox(this, r.day, {3090, r.top, 420, 300});
        label(("LabelDay" + k).c_str(), "日", {3540, r.top + 30, 255, 255});
        for (QLineEdit* box : {year, month, day})
            box->setAlignment(Qt::AlignRight);
        // The order year, month, day matters: the first row fills indexes 0 to 2 and the second 3
        // to 5, which the assignments below rely on.
        period.insert(period.end(), {year, month, day});
    }
    txtNen1 = period[0];
    txtTuki1 = period[1];
    txtDay1 = period[2];
    txtNen2 = period[3];
    txtTuki2 = period[4];
    txtDay2 = period[5];

    // Right: the bodies and persons.
    label("Label5", "計画機関名 ：", {4020, 150, 1200, 255})->setAlignment(Qt::AlignRight);
    txtKeikaku = ui::makeTextBox(this, "txtKeikaku", {5250, 120, 2400, 300});
    label("Label6", "作業機関名 ：", {4020, 510, 1200, 255})->setAlignment(Qt::AlignRight);
    txtKaisya = ui::makeTextBox(this, "txtKaisya", {5250, 480, 2400, 300});
    label("Label7", "作業班長 ：", {4020, 870, 1200, 255})->setAlignment(Qt::AlignRight);
    txtHantyo = ui::makeTextBox(this, "txtHantyo", {5250, 840, 1500, 300});
    label("Label8", "主任技術者 ：", {4020, 1230, 1200, 255})->setAlignment(Qt::AlignRight);
    txtSyunin = ui::makeTextBox(this, "txtSyunin", {5250, 1200, 2400, 300});
    cmdOk = ui::makeButton(this, "cmdOk", "ＯＫ", {4800, 1920, 1215, 375});
    cmdCan = ui::makeButton(this, "cmdCan", "ｷｬﾝｾﾙ", {6240, 1920, 1215, 375});
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });

    // Enter moves on in a fixed order; each text field is cut to its width on the way.
    struct Step {
        QWidget* field;
        int width;   // 0: a period field
    };
    const std::vector<Step> order = {
        {txtTiku, DistrictWidth},     {txtMokuteki, PurposeWidth}, {txtNen1, 0},   {txtTuki1, 0},
        {txtDay1, 0},                 {txtNen2, 0},                {txtTuki2, 0},  {txtDay2, 0},
        {txtKeikaku, PlanningBodyWidth}, {txtKaisya, WorkingBodyWidth}, {txtHantyo, CrewChiefWidth},
        {txtSyunin, ChiefEngineerWidth},
    };
    for (size_t i = 0; i < order.size(); ++i) {
        // The last field, txtSyunin, has no successor and passes the focus to the OK button.
        QWidget* next = i + 1 < order.size() ? order[i + 1].field : static_cast<QWidget*>(cmdOk);
        // Copied, then captured by value, because the vector is gone when the constructor returns
        // while the handler lives on with its field.
        const Step step = order[i];
        ui::onKeyPress(step.field, [step, next](int& key) {
            if (key != 13)
                return;
            // Zeroing the key swallows Enter, so the purpose box gets no line break from it.
            key = 0;
            // Period fields are left as typed; their range is checked by the number rule instead.
            if (step.width > 0) {
                // Str_Format cuts the text to the width but also pads a shorter one with blanks,
                // so the result is trimmed before it goes back into the box. The cast tells which
                // kind of box it is, as each has its own setter.
                if (auto* line = qobject_cast<QLineEdit*>(step.field))
                    line->setText(ui::qs(trimmed(text::fun_Str_Format::Str_Format(textOf(line), step.width, 0))));
                else if (auto* multi = qobject_cast<QPlainTextEdit*>(step.field))
                    multi->setPlainText(ui::qs(trimmed(text::fun_Str_Format::Str_Format(purposeText(multi), step.width, 0))));
            }
            next->setFocus();
        });
    }
    for (QLineEdit* box : {txtTiku, txtKeikaku, txtKaisya, txtHantyo, txtSyunin})
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
    ui::onGotFocus(txtMokuteki, [this] { ui::selectAll(txtMokuteki); });

    // The period is a date: a field that is no whole number of its range (a month 13, a
    // day 45, "4月") is refused naming it; the texts are what the identity file can hold.
    const std::pair<QLineEdit*, const char*> periodFields[] = {
        {txtNen1, "期間（自）の年"}, {txtTuki1, "期間（自）の月"}, {txtDay1, "期間（自）の日"},
        {txtNen2, "期間（至）の年"}, {txtTuki2, "期間（至）の月"}, {txtDay2, "期間（至）の日"}};
    for (const auto& [box, field] : periodFields) {
        ui::NumberKind kind;
        kind.decimals = 0;
        kind.min = 1;
        // The limit follows from which box it is: 9999 for years, 12 for months, 31 for days. Each
        // field is judged alone, so day 31 passes whatever the month is.
        kind.max = box == txtNen1 || box == txtNen2 ? 9999 : box == txtTuki1 || box == txtTuki2 ? 12 : 31;
        ui::numberEntry(box, field, kind);
    }
    const std::pair<QLineEdit*, const char*> texts[] = {{txtTiku, "地区名"},     {txtKeikaku, "計画機関名"},
                                                        {txtKaisya, "作業機関名"}, {txtHantyo, "作業班長"},
                                                        {txtSyunin, "主任技術者"}};
    // The identity file holds each text as a quoted item, which no double quote can stand in.
    for (const auto& [box, field] : texts) ui::textEntry(box, field, {.refuseQuote = true});
    // A field left blank stays white, one filled in range too (a refused one keeps the focus).
    struct Range {
        QLineEdit* box;
        int high;
    };
    for (const Range& r : {Range{txtNen1, 9999}, Range{txtTuki1, 12}, Range{txtDay1, 31}, Range{txtNen2, 9999},
                           Range{txtTuki2, 12}, Range{txtDay2, 31}}) {
        // Local copies for the handlers to capture, since r ends with the loop.
        QLineEdit* box = r.box;
        const int high = r.high;
        // Coming back to a field clears its yellow mark, and selecting the text lets typing
        // replace it.
        ui::onGotFocus(box, [box] {
            ui::selectAll(box);
            ui::setBackColor(box, ui::RGB(255, 255, 255));
        });
        ui::onLostFocus(box, [box, high] {
            // Month "13" lies outside 1 to 12 and turns the box yellow; "12" leaves it white.
            const bool ok = periodFieldInRange(textOf(box), 1, high);
            ui::setBackColor(box, ok ? ui::RGB(255, 255, 255) : ui::RGB(255, 255, 0));
        });
    }
}

void frmGenbaSyousai::Form_Load()
{
    Move(6750, 5545, 7860, 2970);
    // Texts are trimmed so that stored padding does not show in the boxes, while the period parts
    // are shown as they are held.
    const auto& info = edit_.info;
    txtTiku->setText(ui::qs(trimmed(info.District)));
    txtMokuteki->setPlainText(ui::qs(trimmed(info.Purpose)));
    txtKeikaku->setText(ui::qs(trimmed(info.PlanningBody)));
    txtKaisya->setText(ui::qs(trimmed(info.WorkingBody)));
    txtHantyo->setText(ui::qs(trimmed(info.CrewChief)));
    txtSyunin->setText(ui::qs(trimmed(info.ChiefEngineer)));
    txtNen1->setText(ui::qs(info.PeriodFromYear));
    txtTuki1->setText(ui::qs(info.PeriodFromMonth));
    txtDay1->setText(ui::qs(info.PeriodFromDay));
    txtNen2->setText(ui::qs(info.PeriodToYear));
    txtTuki2->setText(ui::qs(info.PeriodToMonth));
    txtDay2->setText(ui::qs(info.PeriodToDay));
}

void frmGenbaSyousai::cmdOK_Click()
{
    // The purpose is checked here by hand, as no entry rule was set on its multi-line box. It is
    // tested without line breaks, just as it will be stored, and only once the other entries have
    // passed. A refusal keeps the window open and edit_ unchanged.
    if (!ui::entriesAccepted(this) || !ui::textAccepted(txtMokuteki, purposeText(txtMokuteki), "目的", {.refuseQuote = true}))
        return;
    // The values come straight from the boxes. Text typed without pressing Enter has not been cut
    // to its width at this point.
    SiteDetailsEntry entry;
    entry.District = textOf(txtTiku);
    entry.Purpose = purposeText(txtMokuteki);
    entry.PlanningBody = textOf(txtKeikaku);
    entry.WorkingBody = textOf(txtKaisya);
    entry.CrewChief = textOf(txtHantyo);
    entry.ChiefEngineer = textOf(txtSyunin);
    entry.FromYear = textOf(txtNen1);
    entry.FromMonth = textOf(txtTuki1);
    entry.FromDay = textOf(txtDay1);
    entry.ToYear = textOf(txtNen2);
    entry.ToMonth = textOf(txtTuki2);
    entry.ToDay = textOf(txtDay2);
    // Changes the caller's SiteEdit through the reference, so the new details remain there after
    // this window closes.
    applyDetails(edit_.info, entry);
    unload();
}

// Closes without touching edit_, so the details held before stay in force.
void frmGenbaSyousai::cmdCAN_Click() { unload(); }

}  // namespace zv::site::forms
