/*
 * Builds the hand-entry window for depth soundings, checks what was typed and adds it to the
 * sounding data file one block at a time. The constructor lays out the controls and wires Enter,
 * focus and clicks, and Form_Load then reads or sets aside an existing file. cmdWrite_Click turns
 * the boxes and grid into a SoundingBlock, formats it to lines and writes them in one go. Two
 * flags steer the lines: HeaderWritten in the site globals decides between a new file with header
 * and an append, and StationWritten decides whether a separator goes first. Both change only after
 * a successful write, so they must stay in step with the file. Form_Unload asks before closing and
 * then has the file finished.
 */
#include "frmK_SinsenDataIn.h"

#include "calc/fun_Dbl_Format2.h"
#include "fieldbook/forms/HeaderBoxes.h"
#include "river/RivsectionKekkaFile.h"
#include "river/SoundingDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/SiteEditing.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <filesystem>
#include <optional>
#include <utility>

namespace zv::rivsection {

namespace {

// Title shared by the message boxes of the checks in cmdWrite_Click; the closing question carries
// its own.
constexpr const char* kCheckTitle = "観測データ";

// Choices of the code table, in display order. Combo3_Click reads the code from the first two
// characters, so an entry has to start with its two-digit code. The position in the list is no
// substitute for it, because the numbers have gaps: "13" comes right after "11".
const char* const kCodes[] = {
    "  :なし", "00:なし", "03:堤防法肩位置（始点、終点）", "04:道路（始点、終点）", "05:水路（始点、終点）",
    "06:河川管理境界", "07:官民界", "08:ｺﾝｸﾘｰﾄ張（始点、終点）", "09:石張（始点、終点）",
    "10:ｺﾝｸﾘｰﾄﾌﾞﾛｯｸ張（始点、終点）", "11:じゃかご張（始点、終点）", "13:低水路肩（左岸、右岸）",
    "14:ｱｽﾌｧﾙﾄ（始点、終点）", "15:水制（始点、終点）", "16:水面（始点、終点）", "17:根固ﾌﾞﾛｯｸ（始点、終点）",
    "19:鉄柵（地盤高、鉄柵の上端）", "20:生垣（地盤高、生垣の上端）", "21:ﾌﾞﾛｯｸ塀（始点、終点）",
    "22:ｶﾞｰﾄﾞﾚｰﾙ（地盤高、ｶﾞｰﾄﾞの上端）", "23:家屋（地盤高）", "24:左岸本堤防法尻（表・裏２点）",
    "25:右岸本堤防法尻（表・裏２点）", "26:その他の堤防法尻", "27:岩盤（始点、終点）", "28:左岸提内地盤（始点、終点）",
    "", "51:右岸提内地盤（始点、終点）", "53:見通杭", "54:工事中（始点、終点）", "55:左岸堤防高", "56:右岸堤防高",
    "57:石積（始点、終点）", "58:ﾌﾄﾝ篭（始点、終点）", "59:転石（始点、終点）", "60:崩土（始点、終点）",
    "61:ﾓﾙﾀﾙ吹付（始点、終点）", "62:ﾛｯｸﾈｯﾄ（始点、終点）", "63:河積範囲（始点、終点）"};

// The box's text as UTF-8, untrimmed; the checks for blank entries trim it themselves.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

// Caption label with a frame and coloured ground, which sets the captions of entry boxes apart
// from the plain notes. Returns the label so that the caller can restyle it, as is done for the
// station caption.
QLabel* boxedLabel(QWidget* parent, std::string_view name, std::string_view caption, const ui::Twips& at)
{
    QLabel* l = ui::makeLabel(parent, name, caption, at);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    ui::setBackColor(l, 0xC0FFC0);
    return l;
}

}  // namespace

// Creates and connects the controls without touching any file; what depends on the current site is
// filled in by Form_Load. Positions are in twips, and those of controls inside a frame count from
// that frame.
frmK_SinsenDataIn::frmK_SinsenDataIn(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_SinsenDataIn");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));

    boxedLabel(this, "Label1", "作業名 ：", {120, 120, 960, 300});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 3900, 300});
    boxedLabel(this, "Label2", "作成ファイル名", {5160, 120, 1380, 300});
    txtFileName = ui::makeTextBox(this, "txtFileName", {6600, 120, 1920, 300});
    boxedLabel(this, "Label3", "河川名 ：", {120, 510, 960, 300});
    txtKasenMei = ui::makeRichTextBox(this, "txtKasenMei", {1140, 510, 3900, 300}, false);
    // Without scroll bars and wrapping, and with the Enter handler below swallowing the key, this
    // multi-line edit serves as a one-line box.
    txtKasenMei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKasenMei->setLineWrapMode(QTextEdit::NoWrap);

    QLabel* sta = boxedLabel(this, "Label4", "測点 ：", {120, 900, 960, 300});
    QFont bold = sta->font();
    bold.setBold(true);
    sta->setFont(bold);
    txtSTA = ui::makeTextBox(this, "txtSTA", {1140, 900, 1500, 300});
    // The two options are children of this frame, which makes them one exclusive pair. Neither is
    // checked at first, so the direction has to be chosen knowingly.
    QGroupBox* direction = ui::makeFrame(this, "Frame1", "観測方向", {2760, 780, 2280, 540});
    OptionL = ui::makeOption(direction, "OptionL", "左側", {180, 240, 900, 240});
    OptionR = ui::makeOption(direction, "OptionR", "右側", {1200, 240, 900, 240});

    QGroupBox* kansoku = ui::makeFrame(this, "Frame2", "観測", {120, 1320, 8400, 1080});
    ui::makeLabel(kansoku, "Label5", "年月日：", {120, 240, 780, 300});
    txtDate = ui::makeTextBox(kansoku, "txtDate", {900, 240, 1320, 300});
    ui::makeLabel(kansoku, "Label6", "機 種：", {2340, 240, 720, 300});
    txtKisyu = ui::makeTextBox(kansoku, "txtKisyu", {3060, 240, 1320, 300});
    ui::makeLabel(kansoku, "Label7", "器械番号：", {4500, 240, 960, 300});
    txtKikai = ui::makeTextBox(kansoku, "txtKikai", {5460, 240, 1320, 300});
    ui::makeLabel(kansoku, "Label8", "観測者：", {120, 660, 780, 300});
    txtName = ui::makeTextBox(kansoku, "txtName", {900, 660, 1320, 300});
    ui::makeLabel(kansoku, "Label9", "天 候：", {2340, 660, 720, 300});
    Combo1 = ui::makeCombo(kansoku, "Combo1", {3060, 660, 1320, 300}, false);
    ui::makeLabel(kansoku, "Label10", "風 力：", {4500, 660, 960, 300});
    Combo2 = ui::makeCombo(kansoku, "Combo2", {5460, 660, 1320, 300}, false);

    ui::makeLabel(this, "Label11", "距　離", {2520, 2460, 1200, 240})->setAlignment(Qt::AlignCenter);
    ui::makeLabel(this, "Label12", "標　高", {3780, 2460, 1200, 240})->setAlignment(Qt::AlignCenter);
    boxedLabel(this, "Label13", "左岸水際杭 （LP）,（L*WP）：", {120, 2730, 2340, 300});
    txtLWP_S = ui::makeTextBox(this, "txtLWP_S", {2520, 2730, 1200, 300});
    txtLWP_H = ui::makeTextBox(this, "txtLWP_H", {3780, 2730, 1200, 300});
    ui::makeLabel(this, "Label14", "水際杭成果表より入力する。", {5100, 2730, 2700, 300});
    boxedLabel(this, "Label15", "右岸水際杭 （RP）,（R*WP）：", {120, 3090, 2340, 300});
    txtRWP_S = ui::makeTextBox(this, "txtRWP_S", {2520, 3090, 1200, 300});
    txtRWP_H = ui::makeTextBox(this, "txtRWP_H", {3780, 3090, 1200, 300});
    ui::makeLabel(this, "Label16", "〃", {5100, 3090, 600, 300});
    boxedLabel(this, "Label17", "点間差：", {120, 3450, 2340, 300});
    txt_S = ui::makeTextBox(this, "txt_S", {2520, 3450, 1200, 300});
    txt_H = ui::makeTextBox(this, "txt_H", {3780, 3450, 1200, 300});
    for (QLineEdit* b : {txtLWP_S, txtLWP_H, txtRWP_S, txtRWP_H, txt_S, txt_H})
        b->setAlignment(Qt::AlignRight);

    // Columns are name, distance, back sight, fore sight or depth, and code. cmdWrite_Click reads
    // them by these numbers, so a change of order here has to be made there as well.
    SS1 = ui::makeGrid(this, "SS1", {120, 3870, 6300, 3120}, 5, kGridRows);
    SS1->setColWidth(0, 4.5);
    const char* headings[] = {"地  点", "距　離", "Ｂs", "Ｆs , 水深", "記号（ｺｰﾄﾞ）"};
    for (int c = 1; c <= 5; ++c)
        SS1->setColHeader(c, headings[c - 1]);
    SS1->setColWidth(1, 8);
    SS1->setTextCell(1, 10);
    SS1->setColWidth(2, 8);
    SS1->setNumberCell(2, 3, -9999.999, 9999.999);
    SS1->setColWidth(3, 7);
    SS1->setNumberCell(3, 3, -99.999, 99.999);
    SS1->setColWidth(4, 8.5);
    SS1->setNumberCell(4, 3, -999.999, 999.999);
    SS1->setColWidth(5, 9);
    SS1->setTextCell(5, 10);

    QGroupBox* legend = ui::makeFrame(this, "Frame3", "地 点", {6540, 3780, 2040, 2220});
    int y = 240;
    for (const char* l : {"LP：左岸杭", "RP：右岸杭", "L*WP：左岸水際杭", "R*WP：右岸水際杭", " H ：高さＴＰ",
                          "W ：水深横断", "P ：ﾎﾟｰﾙ横断", "*：省略可"}) {
        // The index follows from the position: y = 240 gives 0, 480 gives 1, and the eighth line
        // at 1920 gives 7.
        ui::makeLabel(legend, ui::arrayName("lblLegend", (y - 240) / 240), l, {90, y, 1890, 240});
        y += 240;
    }
    Combo3 = ui::makeCombo(this, "Combo3", {6540, 6060, 2040, 300});
    Combo3->setPlaceholderText("記号（ｺｰﾄﾞ）表");
    // The code table puts a code into the grid; its box is far narrower than its names.
    ui::keepTitleAfterChoice(Combo3);
    ui::makeLabel(this, "Label18", "左右岸水際杭が複数ある場合、１組ごとに「書き込み」", {120, 7050, 6300, 240});
    ui::makeLabel(this, "Label19", "１組の水際杭間で、水面５面まで処理可能", {120, 7290, 6300, 240});

    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {6540, 6420, 990, 390});
    cmdTuika = ui::makeButton(this, "cmdTuika", "１行追加", {7590, 6420, 990, 390});
    cmdOneClear = ui::makeButton(this, "cmdOneClear", "１行削除", {6540, 6870, 990, 390});
    cmdAllClear = ui::makeButton(this, "cmdAllClear", "全行削除", {7590, 6870, 990, 390});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {7590, 7320, 990, 390});

    // activated fires on a user's choice even when the same entry is picked again, so one code can
    // be put into several rows in turn. It stays silent when Form_Load fills the list.
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo3_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdOneClear, &QPushButton::clicked, this, [this] { cmdOneClear_Click(); });
    connect(cmdAllClear, &QPushButton::clicked, this, [this] { cmdAllClear_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The options are not part of the Enter chain, so a click on one carries the user on to the
    // date. clicked is not emitted by setChecked, so clearing the options after a write does not
    // move the focus.
    connect(OptionL, &QRadioButton::clicked, this, [this] { txtDate->setFocus(); });
    connect(OptionR, &QRadioButton::clicked, this, [this] { txtDate->setFocus(); });
    // Only the right-bank boxes trigger the differences: the Enter chain fills the left pile
    // first, so both values are there when a right box is left.
    ui::onLostFocus(txtRWP_S, [this] { txtRWP_S_LostFocus(); });
    ui::onLostFocus(txtRWP_H, [this] { txtRWP_H_LostFocus(); });

    // What the block's comma-separated lines hold: the station and the observer in 10
    // columns, the date, model and number in 10 characters, the weather and wind in 10
    // columns, the piles as numbers of 10 columns with 3 decimals. A longer entry, a comma,
    // a character the file cannot hold or a pile value that is no number of its field is
    // refused naming the box, never written cut or read by its leading number.
    const ui::TextKind tenColumns{.refuseComma = true, .maxBytes = 10};
    const ui::TextKind tenCharacters{.refuseComma = true, .maxChars = 10};
    ui::textEntry(txtSTA, "測点", tenColumns);
    ui::textEntry(txtDate, "年月日", tenCharacters);
    ui::textEntry(txtKisyu, "機種", tenCharacters);
    ui::textEntry(txtKikai, "器械番号", tenCharacters);
    ui::textEntry(txtName, "観測者", tenColumns);
    fieldbook::forms::markWeatherAndWind(Combo1, Combo2);
    // Both limits fill the 10 columns exactly with 3 decimals: -99999.999 needs one for the sign,
    // which leaves it one digit fewer than 999999.999.
    const ui::NumberKind pile{.decimals = 3, .min = -99999.999, .max = 999999.999};
    ui::numberEntry(txtLWP_S, "左岸水際杭の距離", pile);
    ui::numberEntry(txtLWP_H, "左岸水際杭の標高", pile);
    ui::numberEntry(txtRWP_S, "右岸水際杭の距離", pile);
    ui::numberEntry(txtRWP_H, "右岸水際杭の標高", pile);

    ui::onKeyPress(txtKasenMei, [this](int& key) {
        if (key != 13)
            return;
        // Zeroing the key keeps Enter from putting a line break into the name, which has to remain
        // a single header line.
        key = 0;
        const std::string name = text::fun_Str_Format::Str_Format(txtKasenMei->toPlainText().toStdString(), 34, 0);
        txtKasenMei->setPlainText(ui::qs(text::trimmed(name)));
        txtSTA->setFocus();
    });
    // Each pair is a box and the one Enter leads to. With the calls below, the chain runs from the
    // station through the date, instrument, observer, weather and wind to the left pile, the right
    // pile and finally the grid.
    fieldbook::forms::fitTenColumnsOnEnter(
        {{txtDate, txtKisyu}, {txtKisyu, txtKikai}, {txtKikai, txtName}, {txtName, Combo1}});
    ui::enterMovesTo(txtSTA, txtDate);
    ui::enterMovesTo(Combo1, Combo2);
    ui::enterMovesTo(Combo2, txtLWP_S);
    ui::enterMovesTo(txtLWP_S, txtLWP_H);
    ui::enterMovesTo(txtLWP_H, txtRWP_S);
    ui::enterMovesTo(txtRWP_S, txtRWP_H);
    ui::enterMovesTo(txtRWP_H, SS1);
}

// Settles which file state the window starts from. A readable file supplies the river name and
// leaves HeaderWritten as it stood before the window opened; otherwise HeaderWritten becomes 0 and
// the name is only suggested. The rest of the boxes get their defaults in either case.
void frmK_SinsenDataIn::Form_Load()
{
    Move(6070, 1100, 8800, 8265);
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    txtSagyou->setText(ui::qs(g.WorkName));
    txtSagyou->setReadOnly(true);
    txtKasenMei->setReadOnly(false);
    txtKasenMei->clear();
    bool loaded = false;
    if (text::findFile(site, river::kSoundingDataFile)) {
        try {
            txtKasenMei->setPlainText(ui::qs(river::readSoundingRiverName(site)));
            // The name comes from the header already in the file, and appended blocks do not write
            // it again, so it is locked. The catch below unlocks it if the rewrite fails.
            txtKasenMei->setReadOnly(true);
            // A last line without its line break would join the first added line. The lines
            // go back as the checked read holds them: a byte that is not CP932 is refused
            // naming its line, never written back as "?".
            text::atomicWriteLines(text::sitePath(site, river::kSoundingDataFile),
                                   text::readTextLines(text::sitePath(site, river::kSoundingDataFile)));
            // Reached only when both the reading and the rewrite went through; a failure in either
            // leads to the same path as a missing file.
            loaded = true;
        } catch (const text::RuntimeError& e) {
            txtKasenMei->setReadOnly(false);
            txtKasenMei->clear();
            // The unreadable file is kept under another name, so the new file starts clean
            // with its own header rather than being appended to; the one box says where it
            // was kept, so that the surveyor can find the observations it holds.
            std::filesystem::path kept;
            // The failed move is remembered rather than shown at once, so that the reading error,
            // its cause, comes first. In that case kept stays empty and two boxes follow; after a
            // successful move there is just one, naming the kept file.
            std::optional<text::RuntimeError> notMoved;
            try {
                kept = river::setSoundingDataAside(site);
            } catch (const text::RuntimeError& moved) {
                notMoved = moved;
            }
            if (kept.empty())
                site::bas_GenbaKanri::ShowError(e);
            else
                site::bas_GenbaKanri::ShowError(text::RuntimeError(
                    e.number(), e.description() + "\n\n読めないファイルは " + kept.filename().string() +
                                    " として残しました。新しい " + river::kSoundingDataFile + " に書き込みます。"));
            if (notMoved)
                site::bas_GenbaKanri::ShowError(*notMoved);
        }
    }
    // Without a readable file there is no header yet, whatever the menu asked for: the
    // first block starts a new file with its header lines.
    if (!loaded) {
        g.HeaderWritten = 0;
        // The first line of the section results serves as the suggested river name; with no such
        // file, or an empty one, the box stays blank.
        if (const auto kekka = text::findFile(site, river::kSectionResultFile)) {
            try {
                const auto lines = text::readLines(*kekka);
                if (!lines.empty())
                    txtKasenMei->setPlainText(ui::qs(text::trimmed(lines[0])));
            } catch (const text::RuntimeError&) {
                // Only a default for the river name: the user types it.
            }
        }
    }
    // The first block written from this window gets no separator in front, even when it is
    // appended to a file that already holds blocks.
    StationWritten = 0;
    txtDate->setText(ui::qs(site::forms::todayText()));
    fieldbook::forms::fillWeatherAndWind(Combo1, Combo2);
    Combo3->clear();
    for (const char* c : kCodes)
        Combo3->addItem(ui::qs(c));
    // Adding entries to an empty combo box selects the first one; with no selection the
    // placeholder title shows instead.
    Combo3->setCurrentIndex(-1);
    txtFileName->setText(ui::qs(river::kSoundingDataFile));
    // The file name is fixed, and the two differences are computed from the pile boxes, so none of
    // them can be typed in.
    for (QLineEdit* b : {txtFileName, txt_S, txt_H})
        b->setReadOnly(true);
}

// Shows right minus left distance with 3 decimals: 12.5 on the left and 48.25 on the right give
// 35.750. It is a check for the eye only; the block stores the four pile values and not the
// difference.
void frmK_SinsenDataIn::txtRWP_S_LostFocus()
{
    txt_S->setText(ui::qs(calc::fun_Dbl_Format2::Dbl_Format2(text::Val(textOf(txtRWP_S)) - text::Val(textOf(txtLWP_S)), 10, 3)));
}

// The same for the elevations, where a right pile lower than the left gives a negative value:
// 3.200 and 2.950 show -0.250.
void frmK_SinsenDataIn::txtRWP_H_LostFocus()
{
    txt_H->setText(ui::qs(calc::fun_Dbl_Format2::Dbl_Format2(text::Val(textOf(txtRWP_H)) - text::Val(textOf(txtLWP_H)), 10, 3)));
}

// Puts the code of the chosen entry into the code column of the active row, replacing what was
// there. It reads the combo box's current text, so the choice must still stand when this runs.
void frmK_SinsenDataIn::Combo3_Click()
{
    const std::string item = Combo3->currentText().toStdString();
    // Passing through a number drops the leading zero: an entry starting with "03" puts "3" into
    // the grid, one starting with "13" puts "13".
    const int code = static_cast<int>(text::Val(item.substr(0, 2)));
    SS1->SetText(5, SS1->ActiveRow(), std::to_string(code));
}

// Checks everything first, then builds the lines, writes them and only then resets the window for
// the next pair of piles. Each refused check returns before the file or a flag is touched, so the
// user can correct the entry and press the button again.
void frmK_SinsenDataIn::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const std::pair<QLineEdit*, const char*> required[] = {{txtSTA, "測点名を入力してください。"},
                                                           {txtDate, "測量年月日を入力してください。"}};
    // Stops at the first blank box and puts the cursor there, so one message appears per attempt.
    // Blanks alone count as empty.
    for (const auto& [box, message] : required) {
        if (text::trimmed(textOf(box)).empty()) {
            ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, kCheckTitle);
            box->setFocus();
            return;
        }
    }
    if (!OptionL->isChecked() && !OptionR->isChecked()) {
        ui::MsgBox("横断方向を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, kCheckTitle);
        return;
    }
    // All four pile values are required, a zero included: it has to be typed, since an empty box
    // is refused rather than taken as 0.
    const std::pair<QLineEdit*, const char*> piles[] = {{txtLWP_S, "左岸水際杭距離を入力してください。"},
                                                        {txtLWP_H, "左岸水際杭標高を入力してください。"},
                                                        {txtRWP_S, "右岸水際杭距離を入力してください。"},
                                                        {txtRWP_H, "右岸水際杭標高を入力してください。"}};
    for (const auto& [box, message] : piles) {
        if (text::trimmed(textOf(box)).empty()) {
            ui::MsgBox(message, ui::Icon::Exclamation, ui::Buttons::OK, kCheckTitle);
            box->setFocus();
            return;
        }
    }
    // Enter cuts the name of a new file to the 34 columns its titles hold; one never cut
    // there is refused.
    if (!ui::textAccepted(txtKasenMei, txtKasenMei->toPlainText().toStdString(), "河川名",
                          {.maxBytes = site::gs().HeaderWritten == 0 ? 34 : 0}))
        return;
    // The soundings end at the first row whose name, distance and sights are all blank: a
    // row typed below it (or a code alone in it) would be lost.
    if (!ui::gridEndsAtItsLastFilledRow(SS1, SS1->MaxRows(), {1, 2, 3, 4}, SS1->MaxCols()))
        return;

    auto& g = site::gs();
    river::SoundingBlock b;
    b.station = textOf(txtSTA);
    b.date = textOf(txtDate);
    b.model = textOf(txtKisyu);
    b.instrument = textOf(txtKikai);
    b.observer = textOf(txtName);
    b.weather = Combo1->currentText().toStdString();
    b.wind = Combo2->currentText().toStdString();
    b.leftDistance = textOf(txtLWP_S);
    b.leftElevation = textOf(txtLWP_H);
    b.rightDistance = textOf(txtRWP_S);
    b.rightElevation = textOf(txtRWP_H);
    // One of the two is known to be checked here, so an unchecked left option means right.
    b.direction = OptionL->isChecked() ? river::SoundingDirection::Left : river::SoundingDirection::Right;
    // Rows count from 1. With rows 1 to 12 filled and row 13 blank in its first four columns, the
    // block gets 12 rows; the code column does not keep a row alive.
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        river::SoundingRow row{SS1->GetText(1, r), SS1->GetText(2, r), SS1->GetText(3, r), SS1->GetText(4, r),
                                 SS1->GetText(5, r)};
        if (text::trimmed(row.name).empty() && text::trimmed(row.distance).empty() &&
            text::trimmed(row.backSight).empty() && text::trimmed(row.foreSight).empty())
            break;
        b.rows.push_back(std::move(row));
    }

    // The block goes in whole or not at all, so a failed write leaves the file as it was
    // and the window keeps what was typed.
    std::vector<std::string> lines;
    // Kept in a variable because HeaderWritten changes after the write, while the choice of
    // header, file mode and follow-up must all rest on the same answer.
    const bool newFile = g.HeaderWritten == 0;
    if (newFile) {
        for (auto& l : river::soundingDataHeader(textOf(txtSagyou), txtKasenMei->toPlainText().toStdString()))
            lines.push_back(std::move(l));
    }
    // The separator goes before a block and not after it, so two blocks written in a row give
    // block, separator, block, and nothing trails behind the last one until the window closes.
    if (StationWritten != 0)
        lines.push_back(river::soundingSeparator());
    for (auto& l : river::formatSoundingBlock(b))
        lines.push_back(std::move(l));
    try {
        const auto file = text::sitePath(g.GenbaFolder, river::kSoundingDataFile);
        // Create starts the file over and is right only together with the header lines; Append
        // leaves the earlier blocks in place.
        text::TextWriter out(file, newFile ? text::TextWriter::Mode::Create : text::TextWriter::Mode::Append);
        for (const auto& l : lines)
            out.line(l);
        // Closed inside the try, so that an error on closing is also reported before the flags say
        // the block is in the file.
        out.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Leaves both flags as they were: a second press builds the same lines again, with the
        // header if it was still due.
        return;
    }
    if (newFile) {
        g.WorkName = textOf(txtSagyou);
        // From now on blocks are appended. Without this the next one would create the file again
        // and replace the block just written.
        g.HeaderWritten = 1;
        txtKasenMei->setReadOnly(true);
    }
    ClearAllRows();
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusion is
    // lifted while both are cleared and restored afterwards.
    OptionL->setAutoExclusive(false);
    OptionR->setAutoExclusive(false);
    OptionL->setChecked(false);
    OptionR->setChecked(false);
    OptionL->setAutoExclusive(true);
    OptionR->setAutoExclusive(true);
    // Only what belongs to this pair of piles is emptied. Station, date, instrument, observer,
    // weather and wind stay for the next block, which often differs only in its piles and rows.
    for (QLineEdit* box : {txtLWP_S, txtLWP_H, txtRWP_S, txtRWP_H, txt_S, txt_H})
        box->clear();
    StationWritten = 1;
    // Has to come after ClearAllRows, which moves the focus to the grid.
    txtSTA->setFocus();
}

// Works on the active row. An inserted row must be filled before writing: left blank above filled
// rows, it would end the block early, and cmdWrite_Click refuses that.
void frmK_SinsenDataIn::cmdTuika_Click() { SS1->InsertRows(SS1->ActiveRow(), 1); }

void frmK_SinsenDataIn::cmdOneClear_Click() { SS1->DeleteRows(SS1->ActiveRow(), 1); }

// Empties the grid at once, without a question; the boxes above keep their contents.
void frmK_SinsenDataIn::cmdAllClear_Click() { ClearAllRows(); }

// Goes through Form_Unload, where the closing question and the finishing of the file are.
void frmK_SinsenDataIn::cmdEnd_Click() { unload(); }

// Used by the clear button and after each written block. The grid's calls take the column before
// the row, so the range runs from column 1, row 1 to column 5 of the last row.
void frmK_SinsenDataIn::ClearAllRows()
{
    SS1->ClearRange(1, 1, 5, SS1->MaxRows());
    SS1->SetFocus();
    GoFirstCell();
}

void frmK_SinsenDataIn::GoFirstCell() { SS1->SetActiveCell(1, 1); }

// Setting cancel keeps the window open with everything typed, and nothing has been done to the
// file by then. Rows not yet written with the write button are not added on closing.
void frmK_SinsenDataIn::Form_Unload(bool& cancel)
{
    if (ui::MsgBox("深浅測量 観測データの作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo,
                   "深浅測量データの作成") == ui::Answer::No) {
        cancel = true;
        return;
    }
    StationWritten = 0;
    try {
        // Runs on every confirmed closing, also when this window wrote no block. An error is shown
        // but does not set cancel, so the window closes all the same.
        river::finishSoundingData(site::gs().GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::rivsection
