/*
 * Collects one eccentric-correction entry at a time from clicks on a list of observed stations and
 * appends it as text to the site's data file. Form_Load reads the reduced observations once; after
 * that each click goes through PickStation, where EntryStep decides which name the click supplies
 * and findDirection checks it against those records. The numbers in the fields are for the eye
 * only, since just Names and Sighted are handed to the writer. A write clears the entry for the
 * next station, while LineNo and BannerWritten carry on until the window is loaded again, and the
 * closing button adds the end line.
 */
#include "frmT_HensinData.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/CountLimits.h"
#include "control/files/EccentricFiles.h"
#include "control/files/StepFlags.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace zv::cpsuite {

namespace {

// Upper limit on the observation records taken into memory; exactly 30000 still pass, 30001 are
// refused as a whole.
constexpr int kMaxDirections = 30000;
// Brings a station name to one fixed-width form. Both sides of a comparison must go through it,
// otherwise padding or surrounding blanks would make equal names differ.
std::string name10(const std::string& s) { return text::fun_Str_Format::Str_Format(text::trimmed(s), 10, 0); }
// Turns an angle in the packed form of the records into degrees first and then into the text shown
// in the fields.
std::string angleText(double packed) { return calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(packed).degrees); }

}  // namespace

// Builds the controls and connects them; no site data is read here, that waits for Form_Load.
frmT_HensinData::frmT_HensinData(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmT_HensinData");
    setCaption("偏心補正計算データ作成");
    setFont(ui::japaneseFont(9));

    cmdSorted = ui::makeButton(this, "cmdSorted", "全観測点", {120, 120, 1800, 360});
    List2 = ui::makeList(this, "List2", {120, 540, 1800, 3720});
    // Both lists take the same rectangle and hold the same names, so changing the order only means
    // swapping which one is visible.
    List3 = ui::makeList(this, "List3", {120, 540, 1800, 3720});
    for (auto* list : {List2, List3}) list->setFont(ui::designFont("ＭＳ ゴシック", 9));
    // Sorting applies to this list alone; List2 keeps the order in which the names are added.
    List3->setSortingEnabled(true);
    fraSort = ui::makeFrame(this, "fraSort", "ソート", {120, 540, 1800, 600});
    Option8 = ui::makeOption(fraSort, "Option8", "観測順", {120, 240, 780, 285});
    Option9 = ui::makeOption(fraSort, "Option9", "名前順", {930, 240, 780, 285});
    // The sort frame overlaps the top of the lists and has to lie above them to be clickable.
    fraSort->raise();
    Label1 = ui::makeLabel(this, "Label1", "「全観測点」より\nクリック入力\nしてください。", {120, 4380, 1800, 780});

    Frame1 = ui::makeFrame(this, "Frame1", "偏心要素", {2040, 60, 3600, 1680});
    const char* nameLabels[] = {"観測点名 ：", "零方向点 ：", "本 点 名 ："};
    for (int k = 0; k < 3; ++k) {
        const int y = 300 + k * 330;
        ui::makeLabel(Frame1, ui::arrayName("lblName", k), nameLabels[k], {120, y + 30, 1000, 240});
        txtName.add(k, ui::makeTextBox(Frame1, ui::arrayName("txtName", k), {1150, y, 1300, 300}));
    }
    cmdHensinClear = ui::makeButton(Frame1, "cmdHensinClear", "クリア", {2580, 300, 900, 330});
    ui::makeLabel(Frame1, "lblE", "e =", {120, 1320, 330, 240});
    txtE = ui::makeTextBox(Frame1, "txtE", {480, 1290, 1000, 300});
    ui::makeLabel(Frame1, "lblF", "ψ = ", {1600, 1320, 420, 240});
    txtF = ui::makeTextBox(Frame1, "txtF", {2050, 1290, 1430, 300});

    Frame2 = ui::makeFrame(this, "Frame2", "観測方向", {2040, 1800, 3600, 2820});
    cmdKansokuClear = ui::makeButton(Frame2, "cmdKansokuClear", "クリア", {120, 240, 900, 300});
    ui::makeLabel(Frame2, "lblKaku", " ° ′ ″", {2500, 330, 1000, 240});
    // Seven rows at a pitch of 300: the last starts at 600 + 6 * 300 = 2400 and ends at 2690,
    // inside the frame's height of 2820.
    for (int k = 0; k < 7; ++k) {
        const int y = 600 + k * 300;
        ui::makeLabel(Frame2, ui::arrayName("lblKaName", k), k == 0 ? "視準点名 ：" : "　　〃", {120, y + 30, 1000, 240});
        txtKaName.add(k, ui::makeTextBox(Frame2, ui::arrayName("txtKaName", k), {1150, y, 1300, 290}));
        txtKaku.add(k, ui::makeTextBox(Frame2, ui::arrayName("txtKaku", k), {2500, y, 1000, 290}));
    }
    Label2 = ui::makeLabel(this, "Label2", "観測点ごとに「書き込み」してください。", {2040, 4680, 3600, 240});
    cmdKakikomi = ui::makeButton(this, "cmdKakikomi", "書き込み", {2040, 4980, 1700, 420});
    Command2 = ui::makeButton(this, "Command2", "終了", {3940, 4980, 1700, 420});
    // The display fields stay disabled, but what they show is read as plainly as typed text.
    std::vector<QLineEdit*> fields = {txtName[0], txtName[1], txtName[2], txtE, txtF};
    for (int k = 0; k < 7; ++k) fields.insert(fields.end(), {txtKaName[k], txtKaku[k]});
    for (auto* box : fields) {
        box->setFont(ui::designFont("ＭＳ ゴシック", 9));
        QPalette p = box->palette();
        // Qt greys the text of disabled fields by default, so the disabled palette group is set to
        // black.
        p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        box->setPalette(p);
    }

    connect(cmdSorted, &QPushButton::clicked, this, [this] { cmdSorted_Click(); });
    connect(Option8, &QRadioButton::clicked, this, [this] { Option8_Click(); });
    connect(Option9, &QRadioButton::clicked, this, [this] { Option9_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List3, &QListWidget::itemClicked, this, [this] { List3_Click(); });
    connect(cmdHensinClear, &QPushButton::clicked, this, [this] { cmdHensinClear_Click(); });
    connect(cmdKansokuClear, &QPushButton::clicked, this, [this] { cmdKansokuClear_Click(); });
    connect(cmdKakikomi, &QPushButton::clicked, this, [this] { cmdKakikomi_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Resets the numbering, loads the records and fills both lists. A fault while reading is shown in
// a box and the window still opens, with whatever was loaded before it.
void frmT_HensinData::Form_Load() {
    Move(9090, 2100, 5800, 5850);
    BannerWritten = false;
    LineNo = 1;
    Directions.clear();
    List2->clear();
    List3->clear();
    try {
        if (text::findFile(site::siteFolder(), control::kReducedObservationFile)) {
            Directions = control::readReducedObservations(site::siteFolder());
            if (static_cast<int>(Directions.size()) > kMaxDirections) {
                // The count is saved before the records are dropped, because the message needs it.
                // Dropping them keeps a refused set from being searched later, and the throw also
                // skips filling the lists.
                const size_t n = Directions.size();
                Directions.clear();
                throw control::countLimit(control::reducedRecords(), kMaxDirections, "件", n);
            }
        }
        for (const auto& name : control::bas_T_KansokuTen::ListObservedStations(site::siteFolder())) {
            List2->addItem(ui::qs(name));
            List3->addItem(ui::qs(name));
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ClearEntry();
    fraSort->setVisible(false);
    Option8->setChecked(true);
    // Setting the radio button from code does not emit its clicked signal, so the handler is
    // called directly to show List2 and hide List3.
    Option8_Click();
    cmdKansokuClear->setEnabled(false);
    cmdKakikomi->setEnabled(false);
}

void frmT_HensinData::cmdSorted_Click() { fraSort->setVisible(true); }

void frmT_HensinData::Option8_Click() {
    fraSort->setVisible(false);
    List2->setVisible(true);
    List3->setVisible(false);
}

void frmT_HensinData::Option9_Click() {
    fraSort->setVisible(false);
    List2->setVisible(false);
    List3->setVisible(true);
}

void frmT_HensinData::List2_Click() {
    if (auto* item = List2->currentItem()) PickStation(item->text().toStdString());
}

void frmT_HensinData::List3_Click() {
    if (auto* item = List3->currentItem()) PickStation(item->text().toStdString());
}

void frmT_HensinData::cmdHensinClear_Click() { ClearEntry(); }

// From step 4 on, the first row holds the zero direction and must survive, so only rows 2 to 7 are
// emptied and the next click fills row 2 again. Names and the eccentric elements are left alone.
void frmT_HensinData::cmdKansokuClear_Click() {
    if (EntryStep >= 4) {
        ClearDirections(1);
        EntryStep = 4;
    } else {
        ClearDirections(0);
    }
}

void frmT_HensinData::cmdKakikomi_Click() {
    control::EccentricBlock block{Names[0], Names[1], Names[2], {}};
    // All seven places are passed on, the unused ones as empty strings.
    for (const auto& s : Sighted) block.sighted.push_back(s);
    std::vector<std::string> lines;
    // The banner goes in the same append as the first block, so a file begun here has it exactly
    // once, ahead of the data.
    if (!BannerWritten) lines = control::eccentricDataBanner(site::gs().WorkName);
    // The numbering advances on a copy. If the append fails, LineNo keeps its old value and the
    // next try produces the same line numbers.
    int lineNo = LineNo;
    for (const auto& l : control::eccentricDataBlock(lineNo, block)) lines.push_back(l);
    try {
        control::appendEccentricData(site::siteFolder(), lines);
    } catch (const text::RuntimeError& e) {
        // Nothing was written: the entry stays for another try.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // These change only after the append succeeded; set earlier, a failed first write would leave
    // the next one without its banner.
    BannerWritten = true;
    LineNo = lineNo;
    ClearEntry();
}

void frmT_HensinData::Command2_Click() {
    // LineNo is above 1 only once a block has been written, so leaving without any entry adds
    // nothing to the file.
    if (LineNo > 1) {
        try {
            control::appendEccentricData(site::siteFolder(), {control::eccentricDataEndLine(LineNo)});
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            // The window stays open when the end line could not be written, so that the button can
            // be pressed again.
            return;
        }
    }
    unload();
}

// Fills a field and changes its background from the colour of an empty one, set by the clearing
// methods, to that of a filled one.
void frmT_HensinData::showIn(QLineEdit* box, const std::string& text) {
    box->setText(ui::qs(text));
    ui::setBackColor(box, ui::QBColor(15));
}

// Returns to the first step with all names and fields empty. The records, the lists and the line
// numbering are not touched.
void frmT_HensinData::ClearEntry() {
    ClearDirections(0);
    ClearElements();
    EntryStep = 1;
}

void frmT_HensinData::ClearElements() {
    for (auto* box : {txtName[0], txtName[1], txtName[2], txtE, txtF}) {
        box->clear();
        box->setEnabled(false);
        ui::setBackColor(box, ui::QBColor(14));
    }
    for (auto& n : Names) n.clear();
}

// Empties the rows after the given count: 0 clears all seven, 1 keeps row 1 and clears Sighted[1]
// to Sighted[6] with their fields.
void frmT_HensinData::ClearDirections(int first) {
    for (int row = first + 1; row <= 7; ++row) {
        Sighted[row - 1].clear();
        for (auto* box : {txtKaName[row - 1], txtKaku[row - 1]}) {
            box->clear();
            box->setEnabled(false);
            ui::setBackColor(box, ui::QBColor(14));
        }
    }
}

// A linear search in which the first match wins if a direction occurs twice. The pointer refers
// into Directions, so it must not be kept across a reload of that vector.
const control::ReducedObservation* frmT_HensinData::findDirection(const std::string& from, const std::string& to) const {
    const std::string a = name10(from), b = name10(to);
    for (const auto& r : Directions)
        if (name10(r.StationName) == a && name10(r.SightedName) == b) return &r;
    return nullptr;
}

// Takes the clicked name for the current step. A name that fails its check returns before anything
// is stored, so EntryStep stays and the next click answers the same question.
void frmT_HensinData::PickStation(const std::string& picked) {
    site::gs().AbortFlag = 0;
    const std::string name = text::trimmed(picked);
    const std::string observation = text::trimmed(Names[0]);
    switch (EntryStep) {
    case 1:
        Names[0] = name;
        showIn(txtName[0], name);
        EntryStep = 2;
        break;
    case 2:
        if (!findDirection(observation, name)) {
            ui::MsgBox("観測点名 " + observation + " の零方向点　" + name + " は、観測データに有りません。",
                       ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
            return;
        }
        Names[1] = name;
        // The zero direction is also the first sighted row, which is why further sighted points
        // begin at row 2.
        Sighted[0] = name;
        showIn(txtName[1], name);
        EntryStep = 3;
        break;
    case 3: {
        const control::ReducedObservation* r = findDirection(observation, name);
        if (!r) {
            ui::MsgBox("観測点名 " + observation + " の本点名　" + name + " は、観測データに有りません。",
                       ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
            return;
        }
        // The eccentric distance from C to B, else from B back to C.
        double e = r->EllipsoidDistance;
        // A distance below 1e-6 counts as not measured. The records of the opposite direction are
        // then searched, and one that has no distance either refuses the main point.
        if (e < 1e-6) {
            const std::string a = name10(name), b = name10(observation);
            for (const auto& back : Directions) {
                if (name10(back.StationName) != a || name10(back.SightedName) != b) continue;
                e = back.EllipsoidDistance;
                if (e < 1e-6) {
                    ui::MsgBox("偏心距離が見つかりません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
                    return;
                }
            }
        }
        Names[2] = name;
        showIn(txtName[2], name);
        showIn(txtE, calc::fun_Dbl_Format::Dbl_Format(e, 8, 3));
        showIn(txtF, angleText(r->HorizontalAngle));
        showIn(txtKaName[0], name10(Names[1]));
        // The first row is the zero direction itself, so its reading is zero by definition and is
        // not looked up.
        showIn(txtKaku[0], "   0  0  0");
        ui::MsgBox("続いて、観測要素があれば視準名を入力してください。", ui::Icon::Information, ui::Buttons::OK,
                   "観測点の入力");
        // Observation point, zero direction and main point are now known, which is enough for a
        // block; further sighted points are optional.
        cmdKakikomi->setEnabled(true);
        EntryStep = 4;
        break;
    }
    // All seven rows are filled. The step stays at 10, so each further click repeats this box
    // until the rows or the whole entry are cleared.
    case 10:
        ui::MsgBox("視準点名は７方向までしか入力できません。\n\n「書き込み」してデータ修正で追加入力してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "観測点の入力");
        break;
    default:
        PickSightedPoint(name);
        break;
    }
}

void frmT_HensinData::PickSightedPoint(const std::string& name) {
    const std::string observation = text::trimmed(Names[0]);
    const control::ReducedObservation* r = findDirection(observation, name);
    if (!r) {
        // PickStation resets this flag at each click; only a sighted point that is not found sets
        // it.
        site::gs().AbortFlag = 1;
        ui::MsgBox("観測点名 " + observation + " の視準点名 " + name + " は、観測データに有りません。", ui::Icon::Exclamation,
                   ui::Buttons::OK, "エラー");
        return;
    }
    // Step 4 gives row 2, stored in Sighted[1]; step 9 gives row 7, stored in Sighted[6], and the
    // increment below then leads to step 10.
    const int row = EntryStep - 2;  // 2 to 7
    Sighted[row - 1] = name;
    showIn(txtKaName[row - 1], name10(name));
    showIn(txtKaku[row - 1], angleText(r->HorizontalAngle));
    cmdKansokuClear->setEnabled(true);
    ++EntryStep;
}

}  // namespace zv::cpsuite
