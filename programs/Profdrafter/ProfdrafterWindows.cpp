/*
 * Builds the three detail windows of the longitudinal drawing and carries their values between the
 * boxes and the shared drawing settings. A constructor lays out and connects the controls,
 * Form_Load places the window and fills it from the settings, and DataKakutei takes the boxes back
 * and has them saved. The band window also reads the band count that belongs to the layout
 * window's values, so a change there can alter which bands it offers when it next loads.
 */
#include "ProfdrafterWindows.h"

#include "bas_Profdrafter.h"
#include "calc/fun_Dbl_Format.h"
#include "ProfdrafterRun.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::profdrafter {

namespace {

namespace set = bas_Profdrafter;

QLineEdit* centredBox(QWidget* parent, const std::string& name, const ui::Twips& at)
{
    auto* b = ui::makeTextBox(parent, name, at);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// `vertical` only picks the frame shape; the caller has to pass a size that is long and thin in
// the same direction. The usual thickness of 30 twips is 2 pixels at 96 dpi (1440 / 96 = 15 twips
// a pixel).
QFrame* line(QWidget* parent, const std::string& name, const ui::Twips& at, bool vertical)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromStdString(name));
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    ui::placeTwips(f, at);
    return f;
}

// A blue letter of a sketch, marking the value its box sets.
void letter(QWidget* parent, const std::string& name, const char* text, const ui::Twips& at)
{
    auto* l = ui::makeLabel(parent, name, text, at);
    ui::setForeColor(l, ui::vbBlue);
}

// What is placed on the sketch counts its position from the sketch's own corner, not the window's.
// Without the automatic fill a plain child frame would not paint its white background.
QFrame* sketch(QWidget* parent, const ui::Twips& at)
{
    auto* f = new QFrame(parent);
    f->setObjectName("Picture1");
    f->setFrameShape(QFrame::Box);
    ui::setBackColor(f, ui::vbWhite);
    f->setAutoFillBackground(true);
    ui::placeTwips(f, at);
    return f;
}

// Any padding is cut off, as it would push the digits off the middle of a centred box.
std::string oneDecimal(double v) { return text::trimmed(calc::fun_Dbl_Format::Dbl_Format(v, 3, 1)); }

// The text of a title box as one line of the band file: no line breaks.
std::string titleOf(const QLineEdit* box)
{
    std::string t = box->text().toStdString();
    // The string is UTF-8, where the bytes of CR and LF never occur inside a longer character, so
    // dropping them one by one cannot damage Japanese text.
    std::erase_if(t, [](char c) { return c == '\r' || c == '\n'; });
    return t;
}

}  // namespace

// ---- text heights ----

frmRD_JyuMozitakaSyousai::frmRD_JyuMozitakaSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRD_JyuMozitakaSyousai", "縦断文字高 詳細設定", std::move(confirmed), parent)
{
    Frame33 = ui::makeFrame(this, "Frame33", " 文字高", {120, 60, 6720, 3600});
    static const char* labels[5] = {"縮尺(A) ：", "ＤＬ値(B) ：", "帯ﾀｲﾄﾙ(C) ：", "帯数値(D) ：", "曲線要素(E) ："};
    // The index i ties the row together: label, box, field name and TextHeights[i] all follow the
    // order A to E. A changed order has to be made in both tables, in the sketch letters and in
    // the meaning of the saved values.
    for (int i = 0; i < 5; ++i) {
        const int top = 360 + i * 600;
        const std::string n = "txtMozi(" + std::to_string(i) + ")";
        ui::makeLabel(Frame33, "LabelMozi(" + std::to_string(i) + ")", labels[i], {120, top + 45, 1440, 255});
        txtMozi[i] = centredBox(Frame33, n, {1560, top, 780, 315});
        // A height is a plain number ("2,5" was 2, "abc" 0, without a word).
        static const char* fields[5] = {"縮尺(A)の文字高", "ＤＬ値(B)の文字高", "帯ﾀｲﾄﾙ(C)の文字高", "帯数値(D)の文字高",
                                        "曲線要素(E)の文字高"};
        ui::numberEntry(txtMozi[i], fields[i]);
        ui::makeLabel(Frame33, "LabelMm(" + std::to_string(i) + ")", "㎜", {2400, top + 45, 300, 255});
    }
    // The corner of a longitudinal drawing with its texts marked A to E.
    auto* pic = sketch(Frame33, {2880, 300, 3660, 3120});
    ui::makeLabel(pic, "Sample0", "1:1000", {120, 120, 900, 220});
    ui::makeLabel(pic, "Sample1", "1:100", {120, 360, 900, 220});
    letter(pic, "LetterA", "A", {1020, 240, 200, 220});
    ui::makeLabel(pic, "Sample2", "410", {1500, 120, 600, 220});
    ui::makeLabel(pic, "Sample3", "DL=400", {1500, 600, 900, 220});
    letter(pic, "LetterB", "B", {2460, 600, 200, 220});
    line(pic, "LineDL", {1500, 840, 2040, 30}, false);
    ui::makeLabel(pic, "Sample4", "測点", {120, 1020, 600, 220});
    ui::makeLabel(pic, "Sample5", "距離", {120, 1440, 600, 220});
    ui::makeLabel(pic, "Sample6", "曲線", {120, 1860, 600, 220});
    letter(pic, "LetterC", "C", {720, 1440, 200, 220});
    ui::makeLabel(pic, "Sample7", "NO.0", {1500, 1020, 700, 220});
    ui::makeLabel(pic, "Sample8", "0.000", {1500, 1440, 700, 220});
    letter(pic, "LetterD", "D", {2280, 1230, 200, 220});
    ui::makeLabel(pic, "Sample9", "IA=12-23-45", {1500, 1860, 1500, 220});
    ui::makeLabel(pic, "Sample10", "R=100", {1500, 2100, 900, 220});
    letter(pic, "LetterE", "E", {3060, 1980, 200, 220});
    // The rules lie at 960, 1380, 1800 and 2220, and the row titles start 60 below the first
    // three, at 1020, 1440 and 1860. Moving a row means moving its rule and its texts together.
    for (int k = 0; k < 4; ++k)
        line(pic, "LineBand(" + std::to_string(k) + ")", {60, 960 + k * 420, 3540, 30}, false);

    cmdSyokika = ui::makeButton(this, "cmdSyokika", "既定値", {3120, 3780, 1680, 420});
    makeOk({5040, 3780, 1680, 420});
    enterChain(std::vector<QLineEdit*>(txtMozi.begin(), txtMozi.end()));
    connect(cmdSyokika, &QPushButton::clicked, this, [this] { cmdSyokika_Click(); });
}

void frmRD_JyuMozitakaSyousai::Form_Load()
{
    Move(1000, 1100, 7080, 4830);
    show();
}

// Fills the boxes from the settings and makes nothing visible itself. Whatever was typed but not
// yet taken is overwritten.
void frmRD_JyuMozitakaSyousai::show()
{
    const auto& s = set::settings();
    for (int i = 0; i < 5; ++i)
        txtMozi[i]->setText(ui::qs(oneDecimal(s.TextHeights[i])));
}

void frmRD_JyuMozitakaSyousai::cmdSyokika_Click()
{
    // The defaults come first because show() reads the settings; the other way round the boxes
    // would keep the old heights.
    set::SetTextHeightDefaults();
    show();
    txtMozi[0]->setFocus();
}

bool frmRD_JyuMozitakaSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    // Three steps are handed over: take the boxes, save the file, put the old settings back. The
    // last one owns its copy of `before`, so it does not depend on this function's local variable.
    return takeAndSave(
        [&] {
            // Collected apart and assigned in one go: if the third box throws, TextHeights is
            // still the old set and not two new heights with three old ones.
            std::array<double, 5> heights{};
            for (int i = 0; i < 5; ++i)
                heights[i] = text::checked(text::Val(txtMozi[i]->text().toStdString()));
            set::settings().TextHeights = heights;
        },
        set::SaveTextHeightSettings, [before] { set::settings() = before; });
}

// ---- layout of the band table ----

frmRoadprofilemenSyousai::frmRoadprofilemenSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRoadprofilemenSyousai", "縦断面配置 詳細設定", std::move(confirmed), parent)
{
    Frame33 = ui::makeFrame(this, "Frame33", " 断面配置", {120, 60, 6760, 3840});
    static const char* labels[10] = {"帯数 ：", "DL= ：", "A ：", "B ：", "C ：", "D ：", "E ：", "F ：", "G ：", "H ："};
    // Row i stands for LayoutSettings[i], so labels, field names and stored values must keep the
    // same order. Rows are 345 apart: the last box starts at 300 + 9 * 345 = 3405 and ends at
    // 3720, inside the frame's 3840.
    for (int i = 0; i < 10; ++i) {
        const int top = 300 + i * 345;
        const std::string k = std::to_string(i);
        ui::makeLabel(Frame33, "LabelDanmen(" + k + ")", labels[i], {120, top + 30, 840, 255});
        txtDanmen[i] = centredBox(Frame33, "txtDanmen(" + k + ")", {960, top, 780, 315});
        // A 16-bit whole number of the layout file (a fraction rounds to the even neighbour).
        static const char* fields[10] = {"帯数", "DL=", "A", "B", "C", "D", "E", "F", "G", "H"};
        ui::NumberKind whole;
        whole.min = -32768;
        whole.max = 32767;
        ui::numberEntry(txtDanmen[i], fields[i], whole);
        ui::makeLabel(Frame33, "LabelUnit(" + k + ")", i == 0 ? "本" : i == 1 ? "m" : "㎜", {1800, top + 30, 300, 255});
    }
    // A profile over three bands with the datum line and the distances A to H.
    auto* pic = sketch(Frame33, {2280, 300, 4320, 3420});
    line(pic, "LineGround", {1200, 600, 2880, 30}, false);
    ui::makeLabel(pic, "LabelDL", "DL=", {240, 1260, 500, 220});
    line(pic, "LineDL", {240, 1500, 3840, 30}, false);
    for (int k = 0; k < 3; ++k) {
        // The title rule ends at 600 + 480 = 1080 and the band rule starts at 1200, which leaves
        // the gap between the title column and the table.
        line(pic, "LineTitle(" + std::to_string(k) + ")", {600, 1740 + k * 480, 480, 30}, false);
        line(pic, "LineObi(" + std::to_string(k) + ")", {1200, 1740 + k * 480, 2880, 30}, false);
    }
    line(pic, "LineLeft", {1200, 600, 30, 2580}, true);
    ui::makeLabel(pic, "LabelCount", "帯数", {120, 2280, 480, 220});
    const std::pair<const char*, ui::Twips> letters[] = {
        {"A", {840, 3000, 200, 220}},  {"B", {960, 960, 200, 220}},   {"C", {1500, 3000, 200, 220}},
        {"D", {4110, 1860, 200, 220}}, {"E", {720, 1500, 200, 220}},  {"F", {4110, 2160, 200, 220}},
        {"G", {2520, 3000, 200, 220}}, {"H", {4110, 3060, 200, 220}}};
    for (const auto& [t, at] : letters)
        letter(pic, std::string("Letter") + t, t, at);

    cmdSyokika = ui::makeButton(this, "cmdSyokika", "既定値", {3120, 4020, 1680, 420});
    makeOk({5040, 4020, 1680, 420});
    // Starts at the second box, since Form_Load disables the first and the focus could not rest
    // there.
    enterChain(std::vector<QLineEdit*>(txtDanmen.begin() + 1, txtDanmen.end()));
    connect(cmdSyokika, &QPushButton::clicked, this, [this] { cmdSyokika_Click(); });
}

void frmRoadprofilemenSyousai::Form_Load()
{
    Move(1000, 1100, 7120, 5010);
    show();
    // The band table always has its ten entries.
    txtDanmen[0]->setEnabled(false);
}

void frmRoadprofilemenSyousai::show()
{
    const auto& s = set::settings();
    for (int i = 0; i < 10; ++i)
        txtDanmen[i]->setText(ui::qs(std::to_string(s.LayoutSettings[i])));
}

void frmRoadprofilemenSyousai::cmdSyokika_Click()
{
    set::SetLayoutDefaults();
    show();
    // The first box is disabled, so the focus goes to the first one that can be changed.
    txtDanmen[1]->setFocus();
}

bool frmRoadprofilemenSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    return takeAndSave(
        [&] {
            // All values are read before anything is changed: a refused value changes nothing.
            std::array<int16_t, 10> values{};
            // Box 0 is read as well although it is disabled, so the band count goes back as shown.
            // CInt rounds a half to the even side: 2.5 is stored as 2 and 3.5 as 4.
            for (int i = 0; i < 10; ++i)
                values[i] = text::CInt(text::Val(txtDanmen[i]->text().toStdString()));
            set::settings().LayoutSettings = values;
        },
        set::SaveLayoutSettings, [before] { set::settings() = before; });
}

// ---- band table ----

frmRD_JyuObiSyousai::frmRD_JyuObiSyousai(std::function<void()> confirmed, QWidget* parent)
    : corridor::forms::SectionDetailForm("frmRD_JyuObiSyousai", "縦断帯項目 詳細設定", std::move(confirmed), parent)
{
    Frame33 = ui::makeFrame(this, "Frame33", " 帯項目", {60, 60, 4680, 6480});
    Frame1 = ui::makeFrame(Frame33, "Frame1", "書式", {120, 240, 4440, 540});
    Option1 = ui::makeOption(Frame1, "Option1", "縦書き", {240, 210, 1500, 270});
    Option2 = ui::makeOption(Frame1, "Option2", "横書き", {2160, 210, 1500, 270});
    ui::makeLabel(Frame33, "Label1", "表示桁　　　（少数以下）", {1860, 840, 2400, 255});
    // Entry 9 stands at the top, entry 0 at the bottom, as the bands on the drawing.
    for (int i = 0; i < 10; ++i) {
        // Entry 9 lands at 1140 and entry 0 at 1140 + 9 * 525 = 5865, so a higher index is higher
        // on the screen.
        const int top = 1140 + (9 - i) * 525;
        const std::string k = "(" + std::to_string(i) + ")";
        Line1[i] = line(Frame33, "Line1" + k, {60, top - 45, 2500, 30}, false);
        Check1[i] = ui::makeCheck(Frame33, "Check1" + k, "", {90, top + 75, 330, 270});
        txtObi[i] = centredBox(Frame33, "txtObi" + k, {420, top, 1440, 420});
        Combo1[i] = ui::makeCombo(Frame33, "Combo1" + k, {1920, top + 45, 600, 330});
        Line2[i] = line(Frame33, "Line2" + k, {60, top + 450, 2500, 30}, false);
        // Each piece is as tall as the row step: it runs from top - 45 to top + 480, exactly where
        // the row below begins, so neighbouring shown entries give one unbroken line.
        Line3[i] = line(Frame33, "Line3" + k, {2540, top - 45, 30, 525}, true);
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        // A band title stands between the commas of its line in the band file.
        ui::textEntry(txtObi[i], "帯項目", {.refuseComma = true});
        ui::onGotFocus(txtObi[i], [box = txtObi[i]] { ui::selectAll(box); });
        // Enter (13) moves the focus and is set to 0 so that the box does not handle it as well.
        // Going to a higher index means going up the screen. With entries 0, 2 and 5 shown, Enter
        // in title 2 leads to title 5, and from there to the decimals list of entry 0.
        ui::onKeyPress(txtObi[i], [this, i](int& key) {
            if (key != 13)
                return;
            key = 0;
            // The next entry that is shown; after the last, the first decimals list.
            for (int n = i + 1; n < 10; ++n)
                if (txtObi[n]->isVisible()) {
                    txtObi[n]->setFocus();
                    return;
                }
            for (int n = 0; n < 10; ++n)
                if (Combo1[n]->isVisible()) {
                    Combo1[n]->setFocus();
                    return;
                }
            // Reached only when no entry is shown at all.
            cmdEND->setFocus();
        });
        // Held by value in both connections below, because it is used long after this loop has
        // ended; each copy keeps its own i.
        auto comboNext = [this, i] {
            for (int n = i + 1; n < 10; ++n)
                if (Combo1[n]->isVisible()) {
                    Combo1[n]->setFocus();
                    return;
                }
            cmdEND->setFocus();
        };
        ui::onKeyPress(Combo1[i], [comboNext](int& key) {
            if (key == 13) {
                key = 0;
                comboNext();
            }
        });
        // `activated` comes only from a choice by the user, so filling the lists with
        // setCurrentIndex does not move the focus.
        connect(Combo1[i], &QComboBox::activated, this, [comboNext](int) { comboNext(); });
    }
    // The factor 7 is 9 - 2: the box stands level with the tick box of entry 2, the curve band. If
    // the row formula above changes, this has to follow.
    Check2 = ui::makeCheck(Frame33, "Check2", "中心結果を使用する", {2600, 1140 + 7 * 525 + 75, 2040, 270});
    cmdSyokika = ui::makeButton(this, "cmdSyokika", "既定値", {120, 6660, 2160, 420});
    makeOk({2520, 6660, 2160, 420});
    // `clicked` is not sent by setChecked. That is why DataSaihyouzi calls the handler itself, and
    // why the handler can untick the box without starting itself again.
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(cmdSyokika, &QPushButton::clicked, this, [this] { cmdSyokika_Click(); });
}

// Check1[i] is left out on purpose of the list: it has to stay on screen, or an entry once
// switched off could not be switched on again.
void frmRD_JyuObiSyousai::showEntry(int i, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtObi[i], Combo1[i], Line1[i], Line2[i], Line3[i]})
        w->setVisible(on);
}

void frmRD_JyuObiSyousai::Form_Load()
{
    Move(1000, 1100, 4900, 7530);
    const auto& s = set::settings();
    // The clamp keeps a stored count that is negative or too large within the table. With a count
    // of 8, entries 8 and 9 lose even their tick box, while a lower entry that is off keeps it.
    const int count = std::clamp<int>(s.LayoutSettings[set::BandCount], 0, set::BandEntries);
    for (int i = 0; i < 10; ++i) {
        // Cleared first so that loading again does not double the items. Their order matters:
        // positions 1 to 3 are the numbers of decimals, and DataSaihyouzi selects by position.
        Combo1[i]->clear();
        for (const char* item : {"", "1", "2", "3"})
            Combo1[i]->addItem(item);
        Check1[i]->setVisible(i < count);
        showEntry(i, i < count && s.BandTable[i].on == 1);
    }
    // Entry 2 exists only with a count of at least 3, and the box is offered only while that entry
    // is on.
    Check2->setVisible(count > 2 && s.BandTable[2].on == 1);
    // Must follow the loop, as a list without items could not take the selection.
    DataSaihyouzi();
}

void frmRD_JyuObiSyousai::DataSaihyouzi()
{
    const auto& s = set::settings();
    (s.TitleOrientation == 1 ? Option2 : Option1)->setChecked(true);
    for (int i = 0; i < 10; ++i) {
        const auto& b = s.BandTable[i];
        Check1[i]->setChecked(b.on == 1);
        txtObi[i]->setText(ui::qs(b.title));
        // 2 decimals select position 2; 0 and values outside 1 to 3, such as 5, fall back to the
        // first item.
        Combo1[i]->setCurrentIndex(b.decimals >= 1 && b.decimals <= 3 ? b.decimals : 0);
    }
    // With a stored 1 but no centreline results, the handler called below warns and unticks the
    // box again, so a later DataKakutei stores 0.
    Check2->setChecked(s.UseCentreline == 1);
    // Showing a set flag runs its check, as a click would.
    if (Check2->isChecked())
        Check2_Click();
}

// Shows or hides the entry, then adjusts the centreline box. When the clicked entry and entry 2
// differ, neither branch applies: unticking entry 5 while entry 2 is on leaves the box shown, and
// ticking entry 5 while entry 2 is off leaves it hidden.
void frmRD_JyuObiSyousai::Check1_Click(int i)
{
    const bool on = Check1[i]->isChecked();
    showEntry(i, on);
    // The centreline box follows entry 2, the curve band.
    if (on && Check1[2]->isChecked())
        Check2->setVisible(true);
    else if (!on && !Check1[2]->isChecked())
        Check2->setVisible(false);
}

// Runs after the box has changed, so isChecked() is the new state. Ticking is accepted only if the
// results are found at that moment; unticking needs no check and passes the focus on.
void frmRD_JyuObiSyousai::Check2_Click()
{
    if (Check2->isChecked()) {
        if (!centrelineExists()) {
            WarnNoCentreline();
            Check2->setChecked(false);
        }
    } else {
        cmdEND->setFocus();
    }
}

void frmRD_JyuObiSyousai::cmdSyokika_Click()
{
    set::SetBandDefaults();
    // Reads the settings, so it has to come after the defaults are set.
    DataSaihyouzi();
    txtObi[0]->setFocus();
}

bool frmRD_JyuObiSyousai::DataKakutei()
{
    // A file that cannot be written leaves the settings as they were.
    const set::Settings before = set::settings();
    return takeAndSave(
        [&] {
            // Works on a copy that replaces the settings only at the end, so an exception halfway
            // through the entries leaves the shared table untouched.
            auto s = set::settings();
            // The same coding as in DataSaihyouzi: 0 selects Option1 and 1 selects Option2.
            s.TitleOrientation = Option1->isChecked() ? 0 : 1;
            for (int i = 0; i < 10; ++i) {
                auto& b = s.BandTable[i];
                b.on = Check1[i]->isChecked() ? 1 : 0;
                // Titles and decimals are taken for all ten entries, hidden ones too, so a band
                // that is switched off keeps its text for when it is switched on again.
                b.title = titleOf(txtObi[i]);
                b.decimals = text::CInt(text::Val(Combo1[i]->currentText().toStdString()));
            }
            s.UseCentreline = Check2->isChecked() ? 1 : 0;
            set::settings() = s;
        },
        set::SaveBandSettings, [before] { set::settings() = before; });
}

}  // namespace zv::profdrafter
