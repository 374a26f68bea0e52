/*
 * Runs the entry window for coordinate points: typed fields are checked and stored in the current
 * point file, and the list shows the slots around the point last touched. Enter and focus changes
 * drive the entry, and the chosen input format decides which field ends a record and triggers
 * SavePoint. Moves made by the program go through focusQuietly, which raises quiet_ so that the
 * focus handlers do not take them for the user's. File operations refresh the last number in the
 * site globals, which the next number offered and the opening of the sub windows depend on. Errors
 * end in ShowError at the handler that began the work.
 */
#include "frmTrv_In.h"

#include "bas_TrvAllSpeceList.h"
#include "frmTrvDel.h"
#include "frmTrvReName.h"
#include "MDI_Pointregistry.h"
#include "PointFileOps.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/ProgressPace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace zv::pointregistry {

namespace {

using ui::qs;

// The code table: item text and the code it puts into the code field (-1: none).
struct CodeItem {
    const char* text;
    int code;
};
// The order matters: Form_Load fills the combo box from this table and Combo1_Click uses the combo
// index directly as the table index. The rows that carry a code are 0 to 10, and the two rows
// without one must stay behind them.
constexpr CodeItem CodeTable[] = {
    {" 0=外部入力点", 0}, {" 1=基準点", 1},       {"10=放射点", 10}, {"11=計算点", 11},    {"12=交点", 12},
    {"17=標高点", 17},    {"18=ﾃﾞｨｼﾞ読取点", 18}, {"20=ＩＰ点", 20}, {"21=中心点", 21},    {"22=幅杭", 22},
    {"31=測地系変換点", 31}, {"", -1},            {"99=未登録", -1},
};

// Leaving and entering a field, as the user does it inside the program: a message box
// or another program taking the focus away (and giving it back) is neither.
class FieldFocus : public QObject {
public:
    // The flag is held by reference, so the filter sees each later change of the window's quiet_.
    // The field is the parent and deletes the filter with itself. A field with a lost handler must
    // be a QLineEdit, because eventFilter casts it to one.
    FieldFocus(QWidget* field, const bool& quiet, std::function<void()> got, std::function<void()> lost)
        : QObject(field), field_(field), quiet_(quiet), got_(std::move(got)), lost_(std::move(lost))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Besides the reasons of another window or a popup, a raised quiet flag also silences both
        // handlers.
        if (quiet_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (event->type() == QEvent::FocusIn && got_)
            got_();
        else if (event->type() == QEvent::FocusOut && lost_ && ui::entryAccepted(static_cast<QLineEdit*>(field_)))
            // A field whose entry is refused is not left: its rule keeps the focus there.
            lost_();
        // False lets the event go on to the field, which still has to draw its cursor and update
        // its focus state.
        return false;
    }

private:
    QWidget* field_;
    const bool& quiet_;
    std::function<void()> got_, lost_;
};

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

void showRangeError() { ui::MsgBox("登録可能点番 を越えています。", ui::Icon::Critical, ui::Buttons::OK, "エラー"); }

}  // namespace

frmTrv_In::frmTrv_In(MDI_Pointregistry* frame) : ui::Form(frame), frame_(frame)
{
    setObjectName("frmTrv_In");
    setCaption("座標ファイル登録");
    setFont(ui::japaneseFont(9));

    // Reaches into the left margin: "登録No" wrapped in the suite's font at 600 twips.
    ui::makeLabel(this, "Label1", "登録No", {0, 90, 660, 255});
    txtNo = ui::makeTextBox(this, "txtNo", {660, 45, 800, 315});
    txtNo->setMaxLength(6);
    txtNo->setAlignment(Qt::AlignRight);
    ui::makeLabel(this, "Label2", "点名", {1560, 90, 420, 255});
    txtName = ui::makeTextBox(this, "txtName", {1980, 45, 2100, 315});
    txtName->setMaxLength(15);
    ui::makeLabel(this, "Label6", "ｺｰﾄﾞ", {4200, 90, 420, 255});
    txtCode = ui::makeTextBox(this, "txtCode", {4620, 45, 540, 315});
    Combo1 = ui::makeCombo(this, "Combo1", {5220, 45, 1650, 315}, false);

    ui::makeLabel(this, "Label3", "Ｘ", {60, 450, 240, 255});
    txtX = ui::makeTextBox(this, "txtX", {300, 405, 2000, 315});
    ui::makeLabel(this, "Label4", "Ｙ", {2400, 450, 240, 255});
    txtY = ui::makeTextBox(this, "txtY", {2640, 405, 2000, 315});
    ui::makeLabel(this, "Label5", "Ｈ", {4740, 450, 240, 255});
    txtH = ui::makeTextBox(this, "txtH", {4980, 405, 1890, 315});

    Frame1 = ui::makeFrame(this, "Frame1", "入力形式", {60, 750, 3300, 1065});
    Option1 = ui::makeOption(Frame1, "Option1", "No , 点名  , X , Y ", {120, 285, 3100, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "No , 点名  , X , Y , H ", {120, 540, 3100, 255});
    Option3 = ui::makeOption(Frame1, "Option3", "No , 点名  , X , Y , H , ｺｰﾄﾞ", {120, 795, 3100, 255});

    ui::makeLabel(this, "Label7", "表示桁数小数点以下 ：", {3480, 810, 1900, 255});
    auto* digits = new QWidget(this);   // its own group: the two options exclude only each other
    digits->setObjectName("Digits");
    ui::placeTwips(digits, {5400, 780, 1470, 300});
    Option5 = ui::makeOption(digits, "Option5", "３桁", {0, 15, 700, 270});
    Option6 = ui::makeOption(digits, "Option6", "６桁", {735, 15, 700, 270});

    Check1 = ui::makeCheck(this, "Check1", "上位桁数指定", {3480, 1140, 1500, 285});
    txtXkm = ui::makeTextBox(this, "txtXkm", {5040, 1125, 840, 315});
    txtXkm->setMaxLength(4);
    txtYkm = ui::makeTextBox(this, "txtYkm", {5985, 1125, 840, 315});
    txtYkm->setMaxLength(4);
    lblTrvmax = ui::makeLabel(this, "lblTrvmax", "", {3480, 1515, 3390, 255});

    // The lambda moves this left edge on by the button's width plus a gap of 30. The first button
    // starts at 60 and is 1380 wide, so the second starts at 1470. A changed width shifts the
    // buttons after it.
    int left = 60;
    auto button = [&](const char* name, const char* caption, int width) {
        QPushButton* b = ui::makeButton(this, name, caption, {left, 1860, width, 360});
        left += width + 30;
        return b;
    };
    cmdList1 = button("cmdList1", "ファイルリスト", 1380);
    cmdList2 = button("cmdList2", "出力リスト作成", 1380);
    cmdKensaku = button("cmdKensaku", "検索", 620);
    cmdReName = button("cmdReName", "点名変更", 880);
    cmdDel1 = button("cmdDel1", "１点削除", 880);
    cmdDel2 = button("cmdDel2", "複数削除", 880);
    cmdEnd = button("cmdEnd", "終了", 600);

    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {60, 2250, 6810, 150});
    ProgressBar1->setTextVisible(false);
    List1 = ui::makeList(this, "List1", {60, 2415, 6810, 4230});
    List1->setFont(ui::japaneseFont(8.5, true));
    List1->setUniformItemSizes(true);
    List1->setStyleSheet("QListWidget::item { height: 13px; padding: 0px; }");

    // Handlers.
    connect(cmdDel1, &QPushButton::clicked, this, [this] { cmdDel1_Click(); });
    connect(cmdDel2, &QPushButton::clicked, this, [this] { cmdDel2_Click(); });
    connect(cmdKensaku, &QPushButton::clicked, this, [this] { cmdKensaku_Click(); });
    connect(cmdList2, &QPushButton::clicked, this, [this] { cmdList2_Click(); });
    connect(cmdList1, &QPushButton::clicked, this, [this] { cmdList1_Click(); });
    connect(cmdReName, &QPushButton::clicked, this, [this] { cmdReName_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The clicked signal comes from the user and not from setChecked, so code that sets an option
    // itself must also call its handler, as Form_Load and List1_Click do.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { Combo1_Click(i); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });

    for (QLineEdit* box : {txtNo, txtName, txtX, txtY, txtH, txtCode, txtXkm, txtYkm})
        ui::onKeyPress(box, [this, box](int& key) { Field_KeyPress(box, key); });
    // The lost handlers sit where an entry can need completing or saving: number, name, Y and H. X
    // has only a got handler, and the code field saves on Enter instead, in Field_KeyPress.
    new FieldFocus(txtNo, quiet_, nullptr, [this] { txtNo_LostFocus(); });
    new FieldFocus(txtName, quiet_, nullptr, [this] { txtName_LostFocus(); });
    new FieldFocus(txtX, quiet_, [this] { txtCoordinate_GotFocus(txtX); }, nullptr);
    new FieldFocus(txtY, quiet_, [this] { txtCoordinate_GotFocus(txtY); }, [this] { txtY_LostFocus(); });
    new FieldFocus(txtH, quiet_, [this] { txtCoordinate_GotFocus(txtH); }, [this] { txtH_LostFocus(); });
    markFields();
    ui::onGotFocus(txtCode, [this] {
        if (!quiet_)
            ui::selectAll(txtCode);
    });
}

void frmTrv_In::markFields()
{
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(txtNo, "登録No", whole);
    // The name field of the point file holds 15 columns: a longer name would be stored cut.
    ui::textEntry(txtName, "点名", {.refuseComma = true, .maxBytes = site::TrvNameBytes});
    // Beyond ±999999 the window's own message names the coordinate.
    ui::numberEntry(txtX, "Ｘ");
    ui::numberEntry(txtY, "Ｙ");
    ui::numberEntry(txtH, "Ｈ");
    // A copy of the whole-number rule, narrowed to the range of a signed 16-bit integer.
    ui::NumberKind code = whole;
    code.min = -32768;
    code.max = 32767;
    ui::numberEntry(txtCode, "ｺｰﾄﾞ", code);
    ui::numberEntry(txtXkm, "Ｘの上位桁数", whole);
    ui::numberEntry(txtYkm, "Ｙの上位桁数", whole);
    // The code table's box shows its caption or the chosen item; the code goes into ｺｰﾄﾞ
    // and nothing reads what is typed here.
    ui::freeEntry(Combo1->lineEdit());
}

bool frmTrv_In::fieldsAccepted()
{
    // The focus put back on a refused field is no leaving or entering of the others.
    const bool before = quiet_;
    // The former value is put back afterwards instead of plain false, so a check made inside a
    // quiet stretch does not end that stretch early.
    quiet_ = true;
    const bool accepted = ui::entriesAccepted(this);
    quiet_ = before;
    return accepted;
}

void frmTrv_In::Form_Load()
{
    Move(30, 50, 7020, 7170);
    Combo1->clear();
    for (const auto& item : CodeTable)
        Combo1->addItem(qs(item.text));
    // Must follow the filling: adding items to an empty combo box selects the first one, and its
    // text would stand where the caption belongs.
    codeTableReset();
    // The longest code name reads whole once chosen only a little below the window's font.
    ui::shrinkFontToFit(Combo1);
    ProgressBar1->hide();
    Check1->setChecked(false);
    txtXkm->hide();
    txtYkm->hide();
    Option3->setChecked(true);
    Option3_Click();
    Option5->setChecked(true);
    Option5_Click();
    PickCount = 0;

    const auto& g = site::gs();
    // Trvmax itself is not a usable number: with a Trvmax of 1000 the highest point is 999.
    lblTrvmax->setText(qs("登録可能点番 = " + std::to_string(g.Trvmax - 1) + " 番まで"));
    try {
        // Offers the first number behind the last one, so a file ending at 120 starts the entry at
        // 121. If the file cannot be read, the error is shown and the window still opens.
        txtNo->setText(QString::number(readLastNo() + 1));
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }

    // Eight blank rows push the hint down from the top of the list.
    std::vector<std::string> lines(8, " ");
    lines.push_back(std::string(16, ' ') + "[ ファイルリスト ]をクリックして");
    lines.push_back("");
    lines.push_back(std::string(22, ' ') + "登録、リスト、削除 を行ってください。");
    setListLines(lines);
}

// Takes the last number from the file itself and refreshes the global with it. Failures are passed
// on, and both callers, Form_Load and launch, catch them.
int32_t frmTrv_In::readLastNo()
{
    auto file = site::TrvFile::openCurrent(false);
    site::gs().TrvLastNo = file.lastNo();
    return site::gs().TrvLastNo;
}

// Qt delivers the focus-out and focus-in events during setFocus, so the flag needs to be up just
// for that call. Without it, moving away from Y or H could save the record a second time.
void frmTrv_In::focusQuietly(QWidget* control)
{
    const bool before = quiet_;
    quiet_ = true;
    control->setFocus(Qt::OtherFocusReason);
    quiet_ = before;
}

void frmTrv_In::codeTableReset() { Combo1->setEditText(qs(CodeTableCaption)); }

std::vector<std::string> frmTrv_In::listLines() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < List1->count(); ++i)
        lines.push_back(List1->item(i)->text().toStdString());
    return lines;
}

void frmTrv_In::setListLines(const std::vector<std::string>& lines)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        items.push_back(qs(line));
    List1->clear();
    List1->addItems(items);
}

// The bar runs from 1 to max, and a max of zero or less gives the range 1 to 1. The pace object is
// shared by all copies of the returned function and lives as long as they do. The function writes
// to this window's bar, so it must not be called after the window is gone.
std::function<void(int64_t)> frmTrv_In::showProgress(int64_t max)
{
    ProgressBar1->setRange(1, static_cast<int>(std::max<int64_t>(max, 1)));
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    auto pace = std::make_shared<ui::ProgressPace>([this](int value) { ProgressBar1->setValue(value); });
    return [pace](int64_t value) { (*pace)(static_cast<int>(value)); };
}

void frmTrv_In::hideProgress() { ProgressBar1->hide(); }

// Leaves the number field alone, since callers either keep its value or set the next one
// themselves.
void frmTrv_In::ClearFields()
{
    for (QLineEdit* box : {txtName, txtX, txtY, txtH, txtCode})
        box->clear();
}

// The rename window is closed here separately from the frame's own CloseSubForms, and is asked for
// only when it is open.
void frmTrv_In::CloseSubForms()
{
    frame_->CloseSubForms();
    if (frame_->renameOpen())
        frame_->renameWindow()->unload();
}

void frmTrv_In::ShowSlots(site::TrvFile& file, int32_t n)
{
    // The old rows and fields go before the file is read, so a read that throws leaves them empty
    // rather than showing outdated points.
    List1->clear();
    ClearFields();
    setListLines(slotWindow(file, n, Decimals));
}

// Fills the fields for the record without saving anything. The caller supplies the open file and a
// number that lies within it.
void frmTrv_In::LoadPoint(site::TrvFile& file, int32_t n)
{
    txtNo->setText(QString::number(n));
    const EntryFields f = fieldsOf(file.read(n));
    txtName->setText(qs(f.Name));
    txtX->setText(qs(f.X));
    txtY->setText(qs(f.Y));
    txtH->setText(qs(f.H));
    txtCode->setText(qs(f.Code));
}

void frmTrv_In::SavePoint()
{
    // The lost-focus handlers call this method, and a message box or focus change below could
    // bring them in again. The flag turns such a nested call away.
    if (saving_)
        return;
    if (!fieldsAccepted())
        return;
    saving_ = true;
    auto& g = site::gs();
    try {
        EntryFields fields{textOf(txtNo), textOf(txtName), textOf(txtX), textOf(txtY), textOf(txtH), textOf(txtCode)};
        // Nothing is written until the prepared point reports no problem, so each refused case
        // leaves the file as it was.
        const PreparedPoint point = preparePoint(fields, g.Trvmax, Decimals);
        switch (point.problem) {
        case EntryProblem::NumberAboveCapacity:
            ui::MsgBox("登録可能点数をオーバーしています。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
            // Falls back to the last registered number and continues at the name, whereas a number
            // below one stays in its field to be corrected.
            txtNo->setText(QString::number(g.TrvLastNo));
            focusQuietly(txtName);
            break;
        case EntryProblem::NumberBelowOne:
            showRangeError();
            focusQuietly(txtNo);
            break;
        case EntryProblem::CoordinateTooLarge: {
            const char* label = point.field == 'X' ? "Ｘ" : point.field == 'Y' ? "Ｙ" : "Ｈ";
            ui::MsgBox(std::string(label) + " の値が ±999999 を越えています。", ui::Icon::Critical, ui::Buttons::OK,
                       "エラー");
            focusQuietly(point.field == 'X' ? txtX : point.field == 'Y' ? txtY : txtH);
            break;
        }
        case EntryProblem::None: {
            auto file = site::TrvFile::openCurrent();
            // The new last number must be stored before the comparison below, which decides
            // whether a next record exists.
            g.TrvLastNo = storePoint(file, point);
            ShowSlots(file, point.no);
            txtNo->setText(QString::number(point.no + 1));
            // Storing 5 in a file that ends at 11 loads record 6 for editing. Storing 11 there
            // leaves the fields blank, as ShowSlots left them, with 12 as the number.
            if (point.no + 1 <= g.TrvLastNo)
                LoadPoint(file, point.no + 1);
            focusQuietly(txtName);
            break;
        }
        }
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // Exceptions from the block above are caught, so the switch cases and the error path all
    // arrive here. A return placed in between would leave the flag up and block further saves.
    saving_ = false;
}

void frmTrv_In::txtNo_LostFocus()
{
    // Only the upper limit is tested here; numbers below one are reported when the point is saved.
    // With a Trvmax of 1000, 999 passes and 1000 is refused.
    if (fieldNumber(textOf(txtNo)) < site::gs().Trvmax)
        return;
    ui::MsgBox("登録可能点番 を越えています。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
    txtName->clear();
    focusQuietly(txtNo);
}

void frmTrv_In::txtName_LostFocus()
{
    // A name of nothing but blanks is replaced by the number, so point 25 left unnamed is called
    // "25".
    if (trimmed(textOf(txtName)).empty())
        txtName->setText(txtNo->text());
}

void frmTrv_In::txtY_LostFocus()
{
    // In this format Y is the final field, so leaving it by Enter, Tab or mouse stores the record.
    if (Option1->isChecked())
        SavePoint();
}

void frmTrv_In::txtH_LostFocus()
{
    // The same for the format that ends with H.
    if (Option2->isChecked())
        SavePoint();
}

void frmTrv_In::txtCoordinate_GotFocus(QLineEdit* box)
{
    // With the upper digits switched on, entering X or Y replaces its content with the preset
    // digits and the user types the rest: "-12" followed by "345.678" gives "-12345.678". H has no
    // preset and keeps its text.
    if (Check1->isChecked()) {
        if (box == txtX)
            box->setText(txtXkm->text());
        else if (box == txtY)
            box->setText(txtYkm->text());
    }
    // The cursor goes to the first blank, or to the end when there is none, so typing continues
    // right behind the digits.
    const int blank = static_cast<int>(box->text().indexOf(QLatin1Char(' ')));
    box->setCursorPosition(blank >= 0 ? blank : static_cast<int>(box->text().size()));
}

void frmTrv_In::Field_KeyPress(QLineEdit* box, int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Zeroed through the reference because Enter is used up here as a move to the next field.
    keyAscii = 0;
    QWidget* next = nullptr;
    if (box == txtNo)
        next = txtName;
    else if (box == txtName)
        next = txtX;
    else if (box == txtX)
        next = txtY;
    else if (box == txtY)
        next = Option1->isChecked() ? txtName : txtH;
    else if (box == txtH)
        next = Option2->isChecked() ? txtName : txtCode;
    else if (box == txtCode) {
        // Saved directly, as the code field has no lost handler. In the other two formats Enter
        // does nothing here.
        if (Option3->isChecked())
            SavePoint();
        return;
    } else if (box == txtXkm)
        next = txtYkm;
    else if (box == txtYkm)
        next = txtX;
    // The tab reason is one that FieldFocus lets through, so the lost handlers run. That is how
    // Enter in Y or H saves the record without a call to SavePoint here.
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

void frmTrv_In::Option1_Click()
{
    codeTableReset();
    // SavePoint reads the code field in every format, so a code left over from before would be
    // stored with the next point.
    txtCode->clear();
    focusQuietly(txtName);
}

void frmTrv_In::Option2_Click()
{
    codeTableReset();
    txtCode->clear();
    focusQuietly(txtName);
}

// Unlike the other two formats, this one leaves the focus where it is. Form_Load and List1_Click
// call it as part of their own steps.
void frmTrv_In::Option3_Click()
{
    codeTableReset();
    txtCode->clear();
}

// Takes effect with the next save or listing; rows already in the list keep their digits until
// they are drawn again.
void frmTrv_In::Option5_Click() { Decimals = 3; }

void frmTrv_In::Option6_Click() { Decimals = 6; }

void frmTrv_In::Check1_Click()
{
    const bool on = Check1->isChecked();
    txtXkm->setVisible(on);
    txtYkm->setVisible(on);
    // Switching on leads to the first preset field. Switching off returns to the number, since the
    // preset fields are hidden by then.
    focusQuietly(on ? txtXkm : txtNo);
}

void frmTrv_In::Combo1_Click(int index)
{
    if (index < 0 || index >= Combo1->count())
        return;
    Combo1->setEditText(Combo1->itemText(index));
    // Index 5 puts 17 into the code field. The blank row and the 99 row, at 11 and 12, carry -1 in
    // the table and leave the field as it was.
    if (index <= 10)
        txtCode->setText(QString::number(CodeTable[index].code));
    focusQuietly(txtCode);
    ui::selectAll(txtCode);
}

void frmTrv_In::List1_Click(int row)
{
    // Done before the row is checked, so a click on a row without a point also switches to the
    // format with all fields and clears the code.
    Option3->setChecked(true);
    Option3_Click();
    if (row < 0 || row >= List1->count())
        return;
    const int32_t n = lineNumber(List1->item(row)->text().toStdString());
    // Rows that yield no positive number, such as a blank one, are not points and end the click.
    if (n <= 0)
        return;
    // While the delete window is open, a click picks a range limit for it instead of loading the
    // point.
    if (frame_->delOpen()) {
        frmTrvDel* del = frame_->delWindow();
        if (PickCount == 0) {
            del->Text1->setText(QString::number(n));
            del->Text2->clear();
        } else {
            del->Text2->setText(QString::number(n));
            // The second pick was made in this list: the delete window takes the next Enter.
            ui::focusAndActivate(del->cmdOK);
        }
        // Switches between 0 and 1: the first pick sets the start and clears the end, the second
        // sets the end, and a third begins a new range.
        PickCount = 1 - PickCount;
        return;
    }
    try {
        auto file = site::TrvFile::openCurrent(false);
        LoadPoint(file, n);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    focusQuietly(txtName);
}

void frmTrv_In::cmdDel1_Click()
{
    // The number field names the record deleted: one refused is no number to delete.
    if (!fieldsAccepted())
        return;
    // Closed before the deletion, so no sub window stays open over a list that is about to change.
    CloseSubForms();
    auto& g = site::gs();
    const int32_t d = fieldNumber(textOf(txtNo));
    if (d < 1 || d > g.Trvmax - 1) {
        showRangeError();
        focusQuietly(txtNo);
        return;
    }
    try {
        auto file = site::TrvFile::openCurrent();
        g.TrvLastNo = deletePoint(file, d);
        // Asks for the slots around five numbers past the deleted one, but not beyond the last. In
        // a file ending at 100, deleting 10 gives 15 and deleting 98 gives 100.
        ShowSlots(file, std::min(d + 5, g.TrvLastNo));
        ClearFields();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    focusQuietly(txtName);
}

// Shared path of the four buttons that open a sub window: close the others, press the toolbar
// button, and open only if the file holds a point. The last number is read afresh, so the test
// does not rely on an older global value. Errors from the opening itself are caught here too.
void frmTrv_In::launch(int toolbarButton, const char* message, void (MDI_Pointregistry::*open)())
{
    CloseSubForms();
    if (toolbarButton > 0)
        frame_->pressButton(toolbarButton);
    try {
        if (readLastNo() > 0) {
            (frame_->*open)();
            return;
        }
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        return;
    }
    ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
}

void frmTrv_In::cmdDel2_Click() { launch(1, "座標データが登録されていません。", &MDI_Pointregistry::openDel); }

void frmTrv_In::cmdKensaku_Click() { launch(2, "座標が登録されていません。", &MDI_Pointregistry::openSearch); }

void frmTrv_In::cmdList2_Click() { launch(3, "座標データが登録されていません。", &MDI_Pointregistry::openList); }

// Zero means that no toolbar button is pressed for this window.
void frmTrv_In::cmdReName_Click() { launch(0, "座標データが登録されていません。", &MDI_Pointregistry::openRename); }

void frmTrv_In::cmdList1_Click()
{
    CloseSubForms();
    try {
        bas_TrvAllSpeceList::ListAll(*this, Decimals);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
    // Runs after a failed listing as well, and then offers the number behind the last one known.
    txtNo->setText(QString::number(site::gs().TrvLastNo + 1));
    ClearFields();
    focusQuietly(txtName);
    codeTableReset();
}

void frmTrv_In::cmdEnd_Click()
{
    // The sub windows go first, then this window, and the frame that owns them all is closed last.
    CloseSubForms();
    unload();
    frame_->close();
}

}  // namespace zv::pointregistry
