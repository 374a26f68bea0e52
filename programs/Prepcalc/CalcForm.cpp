/*
 * Builds the shared layout of the calculation windows and carries a computed result into the point
 * file and the kind's report. The constructor sets up the decimals panel, the sketch and an empty
 * input frame; a derived window then adds its input rows, and after them the result frame, whose
 * top is taken from inputBottom_. Form_Load follows the building: it sets the options, disables
 * the boxes not meant for typing and draws the sketch. Calculate hands the window to the
 * calculation module; cmdToroku_Click registers the offered result, appends the report entry and
 * then withdraws the offer.
 */
#include "CalcForm.h"

#include "bas_Z_PrepcalcKeisan.h"
#include "bas_Z_PrepcalcTouroku.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::prepcalc {

namespace {

// Twips of the layout: the frames span the window, rows are 330 apart.
constexpr int FrameLeft = 60;
constexpr int FrameWidth = 3480;
// FrameWidth less a margin of 60 on either side.
constexpr int InnerWidth = 3360;
constexpr int RowStep = 330;
constexpr int FrameTop = 240;     // first row below a frame's caption
// The sketch frame ends at 780 + 1200 = 1980, which leaves a gap of 60; a taller sketch frame
// needs this value raised with it.
constexpr int InputTop = 2040;

}  // namespace

namespace {

// A box's field as its label names it, without the trailing "=" and blanks.
std::string entryFieldName(std::string caption)
{
    // "Ｒ =" becomes "Ｒ"; a caption of blanks and signs alone ends up empty.
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == '='))
        caption.pop_back();
    // The wide sign takes several bytes, so it is compared and cut as one string. The size test
    // keeps the subtraction from wrapping round on a caption shorter than the sign.
    const std::string wideEq = "＝";
    if (caption.size() >= wideEq.size() && caption.compare(caption.size() - wideEq.size(), wideEq.size(), wideEq) == 0)
        caption.resize(caption.size() - wideEq.size());
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}

// The directions and the included angle are read as packed angles (degrees.minutes
// seconds): 35.75 is no angle of theirs.
ui::NumberKind valueKind(const std::string& name)
{
    // The names must match exactly: an angle box under a new name gets the default kind until it
    // is added here.
    ui::NumberKind kind;
    if (name == "txtT" || name == "txtT1" || name == "txtT2" || name == "txtA")
        kind.shape = ui::NumberKind::Shape::PackedAngle;
    return kind;
}

// A point number: a whole number, not negative.
ui::NumberKind pointNumberKind()
{
    ui::NumberKind k;
    k.decimals = 0;
    // 0 is accepted because a number below 1, like a blank, means "leave this point out" to
    // cmdToroku_Click and ResultCell.
    k.min = 0;
    return k;
}

}  // namespace

// Creates what the windows have in common, above the rows a derived constructor adds. `registers`
// is merely kept here; it takes effect in addResultFrame, Form_Load and cmdToroku_Click.
CalcForm::CalcForm(PrepcalcState& state, const char* name, const char* caption, int height, Registers registers,
                   const char* checkCaption, QWidget* parent)
    : CalcWindow(state, parent), height_(height), registers_(registers)
{
    setObjectName(name);
    setCaption(caption);

    SSPanel1 = ui::makePanel(this, "SSPanel1", {FrameLeft, 60, FrameWidth, 690});
    lblKeta = ui::makeLabel(SSPanel1, "lblKeta", "計算桁　 　　　　　　　小数点以下 ：", {90, 60, 1320, 570});
    lblKeta->setWordWrap(true);
    Option3 = ui::makeOption(SSPanel1, "Option3", "３位", {1500, 90, 780, 255});
    Option6 = ui::makeOption(SSPanel1, "Option6", "６位", {2400, 90, 780, 255});
    // Without a caption Check1 stays null, so code that uses the pointer has to test it, as
    // Form_Load does.
    if (checkCaption)
        Check1 = ui::makeCheck(SSPanel1, "Check1", checkCaption, {1500, 390, 1290, 255});
    // clicked() comes from the user's click and not from setChecked(), so setting the options in
    // Form_Load does not write CalcDecimals back.
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Option6_Click(); });

    fraSketch = ui::makeFrame(this, "fraSketch", "", {FrameLeft, 780, FrameWidth, 1200});
    picSketch = ui::makePicture(fraSketch, "picSketch", {60, 150, InnerWidth, 990});

    // The height of 300 is provisional: the row builders resize the frame as they add to it.
    fraInput = ui::makeFrame(this, "fraInput", "入力データ", {FrameLeft, InputTop, FrameWidth, 300});
}

// The button starts at 2820, just right of Check1, which ends at 1500 + 1290 = 2790. The note of
// addNoReportNote reaches 3400 and would lie under it.
QPushButton* CalcForm::addPanelButton(const char* name, const char* caption)
{
    return ui::makeButton(SSPanel1, name, caption, {2820, 360, 600, 300});
}

void CalcForm::addNoReportNote()
{
    QLabel* note = ui::makeLabel(SSPanel1, "lblNoReport", "* 計算書はありません。", {1500, 390, 1900, 255});
    ui::setForeColor(note, 0x0000FF);   // red
}

// The buttons get a panel of their own as parent, since Qt makes radio buttons exclusive among
// those of one parent; that keeps them apart from Option3 and Option6. `options` must not be
// empty, as the width is divided by its size.
void CalcForm::addOptionRow(const char* name, const char* caption,
                            std::initializer_list<std::pair<const char*, const char*>> options, int captionWidth)
{
    ui::Panel* row = ui::makePanel(fraInput, name, {60, inputBottom_, InnerWidth, 330});
    ui::makeLabel(row, std::string("lbl") + name, caption, {60, 45, captionWidth, 255});
    int x = captionWidth + 90;
    // With the default caption width of 810 and two options, x is 900 and the width (3360 - 900 -
    // 30) / 2 = 1215, so the buttons start at 900 and 2115.
    const int width = (InnerWidth - x - 30) / static_cast<int>(options.size());
    bool first = true;
    for (const auto& [optionName, optionCaption] : options) {
        QRadioButton* option = ui::makeOption(row, optionName, optionCaption, {x, 45, width - 15, 255});
        if (first)
            option->setChecked(true);
        first = false;
        x += width;
    }
    inputBottom_ += 330 + 30;
    ui::placeTwips(fraInput, {FrameLeft, InputTop, FrameWidth, inputBottom_ + 60});
}

// Stacks a frame at inputBottom_ and moves that mark below it. Two rows give a height of 240 + 660
// + 30 = 930; as the first frame it starts at 210, and the next one at 210 + 930 + 30 = 1170.
QGroupBox* CalcForm::addDataFrame(const char* name, const char* caption, const std::vector<Row>& rows,
                                  bool samePlace)
{
    const int height = FrameTop + static_cast<int>(rows.size()) * RowStep + 30;
    // Going back to the top of the previous frame lays the new one over it. The rows after it are
    // then placed by the height of the new frame.
    if (samePlace)
        inputBottom_ = lastFrameTop_;
    lastFrameTop_ = inputBottom_;
    QGroupBox* frame = ui::makeFrame(fraInput, name, caption, {60, inputBottom_, InnerWidth, height});
    int y = FrameTop;
    for (const Row& row : rows) {
        switch (row.kind) {
        case Row::Slot: {
            // The slot number becomes part of the control names, which SlotNumber and the pick
            // routing look up, so a window may use a slot number once.
            const std::string k = std::to_string(row.slot);
            ui::makeLabel(frame, "lblNo" + k, row.caption, {90, y + 30, 780, 255});
            QLineEdit* no = ui::makeTextBox(frame, "txtNo" + k, {900, y, 600, 285});
            no->setAlignment(Qt::AlignRight);
            ui::numberEntry(no, entryFieldName(row.caption), pointNumberKind());
            ui::textEntry(ui::makeTextBox(frame, "txtName" + k, {1530, y, 1740, 285}), "点名");
            break;
        }
        case Row::Value: {
            ui::makeLabel(frame, "lbl_" + row.name, row.caption, {90, y + 30, 780, 255});
            QLineEdit* value = ui::makeTextBox(frame, row.name, {900, y, 1320, 285});
            value->setAlignment(Qt::AlignRight);
            ui::numberEntry(value, entryFieldName(row.caption), valueKind(row.name));
            break;
        }
        case Row::Note:
            ui::makeLabel(frame, "lblNote", row.caption, {90, y + 30, 3180, 255});
            break;
        }
        y += RowStep;
    }
    inputBottom_ += height + 30;
    // The input frame grows with its content and ends 60 below the last row.
    ui::placeTwips(fraInput, {FrameLeft, InputTop, FrameWidth, inputBottom_ + 60});
    return frame;
}

QLabel* CalcForm::addInputNote(const char* name, const char* text)
{
    QLabel* label = ui::makeLabel(fraInput, name, text, {90, inputBottom_, 3300, 255});
    ui::shrinkFontToFit(label);
    inputBottom_ += 285;
    ui::placeTwips(fraInput, {FrameLeft, InputTop, FrameWidth, inputBottom_ + 60});
    return label;
}

void CalcForm::addAngleHint() { addInputNote("lblHint", " 角度入力：（ 35°4′23.″18 → 35.042318 ）"); }

// Call this after the last input row: the top is computed once and does not follow later
// additions. Rows run from top to bottom through y, which the lambdas advance, so the order of the
// calls is the order on screen.
void CalcForm::addResultFrame(const std::vector<Row>& extraRows)
{
    // The input frame ends at InputTop + inputBottom_ + 60, so 120 leaves a gap of 60 between the
    // frames.
    const int top = InputTop + inputBottom_ + 120;
    fraResult = ui::makeFrame(this, "fraResult", "計算結果", {FrameLeft, top, FrameWidth, 300});
    int y = FrameTop;
    if (registers_ == Registers::None)
        y = 150;
    if (registers_ == Registers::List) {
        ui::makeLabel(fraResult, "lblListHead", "Ｘ                   Ｙ", {900, y - 60, 2400, 255});
        List1 = ui::makeList(fraResult, "List1", {90, y + 210, 3270, 1320});
        List1->setFont(ui::japaneseFont(9, true));
        y += 210 + 1320 + 60;
    }
    // Label and box share a row. The box name is what the calculation writes to and ResultCell
    // reads, so it must come from the shared vocabulary.
    auto coordinate = [&](const char* label, const char* labelName, const char* name) {
        ui::makeLabel(fraResult, labelName, label, {150, y + 30, 720, 255});
        ui::makeTextBox(fraResult, name, {900, y, 2040, 285})->setAlignment(Qt::AlignRight);
        y += RowStep;
    };
    if (registers_ == Registers::Two) {
        coordinate("Ｘ1 =", "lblX1", "txtPX1");
        coordinate("Ｙ1 =", "lblY1", "txtPY1");
        coordinate("Ｘ2 =", "lblX2", "txtPX2");
        coordinate("Ｙ2 =", "lblY2", "txtPY2");
    } else if (registers_ == Registers::One) {
        coordinate("Ｘ =", "lblX", "txtPX");
        coordinate("Ｙ =", "lblY", "txtPY");
    }
    for (const Row& row : extraRows) {
        if (row.kind == Row::Note) {
            QLabel* note = ui::makeLabel(fraResult, "lblResultNote", row.caption, {150, y + 30, 3180, 255});
            ui::shrinkFontToFit(note);
            y += RowStep;
        } else {
            coordinate(row.caption.c_str(), ("lbl_" + row.name).c_str(), row.name.c_str());
        }
    }
    // A window that registers nothing ends here, so lblToroku and cmdToroku stay null in it.
    if (registers_ == Registers::None) {
        ui::placeTwips(fraResult, {FrameLeft, top, FrameWidth, y + 60});
        return;
    }
    y += 30;
    lblToroku = ui::makeLabel(fraResult, "lblToroku",
                              registers_ == Registers::List ? "登録開始No　点名" : "登録No　　点名", {150, y, 2000, 255});
    y += 270;
    // The suffix is empty for a single point or a series and "1" or "2" for two points;
    // cmdToroku_Click and slotsBefore look for exactly these names.
    auto registration = [&](const std::string& suffix) {
        QLineEdit* no = ui::makeTextBox(fraResult, "txtPNo" + suffix, {90, y, 720, 285});
        no->setAlignment(Qt::AlignRight);
        ui::numberEntry(no, "登録No", pointNumberKind());
        // The name is registered in the point file, whose name field holds 15 columns; the
        // blanks around it are not registered.
        ui::textEntry(ui::makeTextBox(fraResult, "txtPName" + suffix, {840, y, 1740, 285}), "点名",
                      {.refuseComma = true, .maxBytes = site::TrvNameBytes, .blanksDropped = true});
        y += RowStep;
    };
    // Taken before the registration rows advance y, so that the button spans them: 330 + 15 - 30 =
    // 315 high for one row, 645 for two.
    const int buttonTop = y - 15;
    if (registers_ == Registers::Two) {
        registration("1");
        registration("2");
        onEnter("txtPName1", [this] { setFocusTo("txtPName2"); });
    } else {
        registration("");
    }
    cmdToroku = ui::makeButton(fraResult, "cmdToroku", "登録", {2640, buttonTop, 720, y - buttonTop - 30});
    // The call is virtual, so a window that overrides cmdToroku_Click gets its own registration
    // from the same button.
    connect(cmdToroku, &QPushButton::clicked, this, [this] { cmdToroku_Click(); });
    if (registers_ == Registers::Two) {
        QLabel* note = ui::makeLabel(fraResult, "lblTorokuNote", "* 登録したくない点は、登録Noを空欄 にする",
                                     {90, y, 3240, 255});
        ui::shrinkFontToFit(note);
        y += 270;
    }
    ui::placeTwips(fraResult, {FrameLeft, top, FrameWidth, y + 60});
}

// Runs on the finished window: boxes created later would miss the disabling and the Enter handling
// below.
void CalcForm::Form_Load()
{
    Move(3000, 1100, 3710, height_);
    // Any value other than 6 shows as three decimals.
    if (state().CalcDecimals == 6)
        Option6->setChecked(true);
    else
        Option3->setChecked(true);
    if (Check1)
        Check1->setChecked(false);
    // Only picks fill the slots; the calculation fills the results.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const std::string name = edit->objectName().toStdString();
        // Disables, for example, txtNo1, txtName2, txtPX1 and txtPS, while txtPNo1 and txtPName1
        // stay open for the registration. txtPitch is an input that merely shares the prefix
        // "txtP". A new input box whose name starts with "txtP" needs an exception here too.
        const bool pickedOrComputed =
            name.rfind("txtNo", 0) == 0 || name.rfind("txtName", 0) == 0 ||
            (name.rfind("txtP", 0) == 0 && name.rfind("txtPNo", 0) != 0 && name.rfind("txtPName", 0) != 0 &&
             name != "txtPitch") ||
            name == "txtAngl";
        // Without a registration the result frame holds nothing to type, so its boxes are disabled
        // whatever their names.
        const bool shownValue = registers_ == Registers::None && fraResult && fraResult->isAncestorOf(edit);
        if (pickedOrComputed || shownValue)
            edit->setEnabled(false);
        // Enter never reaches a text box as a key of its own.
        if (!entered_.count(name))
            ui::onKeyPress(edit, [](int& key) {
                if (key == 13)
                    key = 0;
            });
    }
    // The scale has to be set before drawing, since the sketch coordinates are given in it.
    // DrawSketch is virtual and is called here, not in the constructor, where a derived override
    // would not yet be reached.
    picSketch->Scale(0, 0, 224, 66);
    DrawSketch();
}

void CalcForm::Option3_Click() { state().CalcDecimals = 3; }
void CalcForm::Option6_Click() { state().CalcDecimals = 6; }

// Remembers the name in entered_, so that Form_Load does not add its plain Enter filter to a box
// that has a handler. A name the window lacks is ignored.
void CalcForm::onEnter(std::string_view name, std::function<void()> handler)
{
    QLineEdit* edit = box(name);
    if (!edit)
        return;
    entered_.insert(std::string(name));
    ui::onKeyPress(edit, [handler = std::move(handler)](int& key) {
        if (key != 13)
            return;
        // Cleared before the handler runs, so Enter is consumed whatever the handler does.
        key = 0;
        handler();
    });
}

// Blanks alone count as empty. A handler can test its fields in order and stop at the first false,
// which leaves a single message on screen.
bool CalcForm::need(std::string_view field, const char* message, bool focus)
{
    if (!text::trimmed(text(field)).empty())
        return true;
    ui::MsgBox(message, ui::Icon::Critical, ui::Buttons::OK, "エラー");
    if (focus)
        setFocusTo(field);
    return false;
}

void CalcForm::Calculate()
{
    // A value refused by the entry rule is never computed with (as its leading number).
    if (!ui::entriesAccepted(this))
        return;
    bas_Z_PrepcalcKeisan::Calculate(*this, state());
}

// Registers the points, proposes the next name and adds the report entry, in that order, because
// the report lines read the points back from the point file. The early returns before Register
// leave both files untouched.
void CalcForm::cmdToroku_Click()
{
    if (registers_ == Registers::None)
        return;
    // The boxes may still show numbers after a refused calculation or a finished registration; the
    // offer, not the text, decides whether there is a result.
    if (!resultOffered()) {
        bas_Z_PrepcalcTouroku::NothingToRegister();
        return;
    }
    if (!ui::entriesAccepted(this))
        return;
    auto number = [this](const char* field) { return text::Val(text(field)); };
    // A blank number reads as 0, so the button does nothing until a number of 1 or more is
    // entered.
    if (registers_ == Registers::One && number("txtPNo") < 1)
        return;
    // With two points one number is enough: 101 and blank registers, blank and 0 does not.
    if (registers_ == Registers::Two && number("txtPNo1") < 1 && number("txtPNo2") < 1)
        return;
    if (registers_ == Registers::None)
        return;
    auto& g = site::gs();
    // Cleared first, so that a stop left over from earlier work is not taken for one of this
    // registration.
    g.AbortFlag = 0;
    // The points and their report entry reach the site together: a registration or an
    // entry that stops (a full disk) puts the slots it wrote back as they were.
    const site::KeptSlots before = slotsBefore();
    const std::vector<site::TrvRecord> written = bas_Z_PrepcalcTouroku::Register(*this, state());
    // A second point past the point file's capacity leaves the first written, after the
    // box that says so; a registration a fault stopped goes back whole.
    bool pastCapacity = false;
    // The highest number that fits is Trvmax - 1: with Trvmax at 1000, 999 passes and 1000 is past
    // the end. Fields the window lacks are skipped.
    for (const char* field : {"txtPNo", "txtPNo1", "txtPNo2"})
        if (findChild<QLineEdit*>(field) && text::Val(text(field)) > g.Trvmax - 1)
            pastCapacity = true;
    // Returns before registered() is emitted, so the point list is not told of points that were
    // taken back. The fields and the offer stay for another try.
    if (g.AbortFlag != 0 && !written.empty() && !pastCapacity) {
        putBack(before);
        g.AbortFlag = 0;
        return;
    }
    // Comes before the stop test below, because a first point kept in spite of a full point file
    // must still reach the list.
    if (!written.empty())
        emit registered();
    if (g.AbortFlag != 0 || written.empty()) {
        // Stopped: no proposal, no report entry; the fields stay for another try.
        g.AbortFlag = 0;
        return;
    }
    try {
        site::sub_Str_Scan::Str_Scan(written.back().Name, 1, state().NextPointName);
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
        setFocusTo(registers_ == Registers::Two ? "txtPName1" : "txtPName");
        return;
    }
    if (!appendReport(written)) {
        putBack(before);
        return;
    }
    // Withdrawn once points and entry are both stored, so a second click does not register the
    // same result again.
    offerResult(false);
    ClearAfterRegistration();
}

// ReportLines is evaluated inside the try and before AppendEntry starts, so a point that cannot be
// read back ends here with nothing added to the report.
bool CalcForm::appendReport(const std::vector<site::TrvRecord>& written)
{
    try {
        CalcReport::AppendEntry(state(), state().CalcKind, EntriesPerPage(), ReportHead(), ReportLines(written));
        return true;
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 0;
        return false;
    }
}

// Must run before Register, while the slots still hold their old content. It gathers the number
// fields the window has; a blank one goes in as 0.
site::KeptSlots CalcForm::slotsBefore()
{
    std::vector<int32_t> numbers;
    for (const char* field : {"txtPNo", "txtPNo1", "txtPNo2"})
        if (findChild<QLineEdit*>(field))
            numbers.push_back(text::CLng(text::Val(text(field))));
    try {
        site::TrvFile file = site::TrvFile::openCurrent(false);
        return site::keepSlots(file, numbers);
    } catch (...) {
        // A point file that cannot be read refuses the registration itself.
    }
    return {};
}

// Rewrites the kept slots and the last number, then takes the global last number from the file so
// that the two agree. A failure is shown and not passed on, so the caller can simply return.
void CalcForm::putBack(const site::KeptSlots& before)
{
    try {
        site::TrvFile file = site::TrvFile::openCurrent();
        site::putSlotsBack(file, before, site::gs().TrvLastNo);
        site::gs().TrvLastNo = file.lastNo();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        site::gs().AbortFlag = 0;
    }
}

// A blank slot gives 0.
int32_t CalcForm::SlotNumber(int k) const { return text::CLng(text::Val(text("txtNo" + std::to_string(k)))); }

// Names its fields with the suffix, so it serves windows with two result points. It needs the
// computed coordinates still in the boxes, and therefore has to run before ClearAfterRegistration.
// With txtPNo2 blank, ResultCell(2) takes txtPX2 and txtPY2 instead of the point file.
std::string CalcForm::ResultCell(int k) const
{
    const std::string n = std::to_string(k);
    const int32_t number = text::CLng(text::Val(text("txtPNo" + n)));
    if (number > 0)
        return CalcReport::PointCell(CalcReport::ReadPoint(number));
    return CalcReport::UnregisteredCell(text::Val(text("txtPX" + n)), text::Val(text("txtPY" + n)));
}

std::string CalcForm::SlotCell(int k) const { return CalcReport::PointCell(CalcReport::ReadPoint(SlotNumber(k))); }

void CalcForm::clearFields(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        clear(name);
}

// Null when the control is missing or is not a text box.
QLineEdit* CalcForm::box(std::string_view name) const { return qobject_cast<QLineEdit*>(control(name)); }

void CalcForm::sketchLine(double x1, double y1, double x2, double y2, uint32_t bgr)
{
    picSketch->Line(x1, y1, x2, y2, bgr);
}

// y grows downwards in the sketch, so the label stands to the upper right: a point at (100, 40)
// has its label at (102, 31).
void CalcForm::sketchPoint(double x, double y, const char* label, uint32_t bgr)
{
    picSketch->Circle(x, y, 1.5, bgr);
    sketchText(x + 2, y - 9, label, bgr);
}

void CalcForm::sketchText(double x, double y, const char* text, uint32_t bgr)
{
    picSketch->setForeColor(bgr);
    picSketch->setCurrentX(x);
    picSketch->setCurrentY(y);
    picSketch->Print(text);
    // Back to black, so that a coloured label does not tint what is printed after it.
    picSketch->setForeColor(0x000000);
}

}  // namespace zv::prepcalc
