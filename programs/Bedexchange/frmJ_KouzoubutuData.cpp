#include "frmJ_KouzoubutuData.h"

#include "BedexchangeState.h"
#include "calc/fun_Dbl_Format.h"
#include "corridor/ResultHeads.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/RiverStructureFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <regex>

namespace zv::bedexchange {

namespace {

constexpr const char* kRiverTitle = "河川構造物属性データ作成";
constexpr const char* kWriteTitle = "河川構造物データ作成";

// The value boxes of a kind: design name, label, unit.
struct ValueBox {
    const char* name;
    const char* label;
    const char* unit;
};

struct KindTab {
    const char* caption;
    const char* nameLabel;
    const char* defaultName;
    std::vector<ValueBox> values;
};

const std::array<KindTab, 4>& kindTabs()
{
    static const std::array<KindTab, 4> tabs{{
        {"橋梁", "橋梁名：", "橋",
         {{"LH", "左岸敷高", "m"}, {"RH", "右岸敷高", "m"}, {"PW", "橋脚幅", "m"}, {"PN", "橋脚数", "本"}}},
        {"堰", "堰名：", "",
         {{"TenH", "堰天端高", "m"},
          {"TenW", "堰天端幅", "m"},
          {"TW", "堰幅：", "m"},
          {"n1", "堰上流側勾配", "1:n"},
          {"n2", "堰下流側勾配", "1:n"},
          {"TH", "堰高", "m"}}},
        {"落差工", "落差工名：", "", {{"TenH", "天端高", "m"}, {"TenW", "幅", "m"}, {"H", "落差", "m"}}},
        {"潜水橋", "潜水橋名：", "橋",
         {{"KetaH", "桁厚", "m"},
          {"KetaL", "桁長", "m"},
          {"LH", "左岸敷高", "m"},
          {"RH", "右岸敷高", "m"},
          {"PW", "橋脚幅", "m"},
          {"PH", "橋脚高", "m"},
          {"PN", "橋脚数", "本"}}},
    }};
    return tabs;
}

std::string boxText(const QLineEdit* box) { return box->text().toStdString(); }

// The label of a box as a refusal names it: "堰幅：" is the field 堰幅.
std::string fieldName(std::string label)
{
    const std::string colon = "：";
    if (label.size() >= colon.size() && label.compare(label.size() - colon.size(), colon.size(), colon) == 0)
        label.resize(label.size() - colon.size());
    return label;
}

// A value of the data line is number text of 8 columns (3 decimals; the piers a whole
// number with its sign blank): a longer one would be cut to another number.
void markValue(QLineEdit* box, const ValueBox& value, bool pierCount)
{
    ui::NumberKind kind;
    if (pierCount) {
        kind.decimals = 0;
        kind.min = -999999;
        kind.max = 9999999;
    } else {
        kind.min = -999.999;
        kind.max = 9999.999;
    }
    ui::numberEntry(box, fieldName(value.label), kind);
}

// The name and markers go to the file cut to 16 and 10 columns: a longer one, which the
// conversion would no longer find by its station, is refused as a character the file
// cannot hold is. A comma or a double quote keeps the window's own message.
void markCommonFields(const frmJ_KouzoubutuData::Tab& tab, const KindTab& kind)
{
    ui::textEntry(tab.Namae, fieldName(kind.nameLabel), {.maxBytes = 16});
    ui::textEntry(tab.Lkyorihyo, "左岸距離標", {.maxBytes = 10});
    ui::textEntry(tab.Rkyorihyo, "右岸距離標", {.maxBytes = 10});
}

// A distance from its marker, checked as 書き込み is pressed: the window proposes it in the
// grouped form ("1 234.500"), so blanks between groups of three digits are no fault; what
// is no plain number of 8 columns once they are taken out is refused naming the box.
bool acceptDistance(QLineEdit* box, const char* field, double& value)
{
    std::string typed = text::trimmed(ui::asciiDigits(boxText(box)));
    static const std::regex grouped(R"(^[-+]?[0-9]{1,3}( [0-9]{3})+(\.[0-9]*)?$)");
    if (std::regex_match(typed, grouped))
        typed.erase(std::remove(typed.begin(), typed.end(), ' '), typed.end());
    ui::NumberKind kind;
    kind.min = -999.999;
    kind.max = 9999.999;
    ui::EntryCheck c = ui::checkNumber(typed, kind);
    if (!c) {
        c.typed = boxText(box);
        ui::showRefusal(c, field, 0, box, false);
        box->setFocus();
        box->selectAll();
        return false;
    }
    value = text::Val(c.value);
    return true;
}

// A marker and its distance in a frame of the tab.
void makeMarkerFrame(QWidget* page, const std::string& prefix, const char* side, const char* caption, int left,
                     QLineEdit*& marker, QLineEdit*& distance)
{
    QGroupBox* frame = ui::makeFrame(page, prefix + side + "Frame", caption, {left, 600, 3840, 780});
    marker = ui::makeTextBox(frame, prefix + side + "kyorihyo", {120, 330, 1800, 300});
    distance = ui::makeTextBox(frame, prefix + side + "kyori", {2040, 330, 1260, 300});
    distance->setAlignment(Qt::AlignRight);
    // The window proposes the distance grouped by blanks, which a number mark would refuse:
    // it checks the distance itself as 書き込み is pressed (acceptDistance).
    ui::freeEntry(distance);
    ui::makeLabel(frame, prefix + side + "Tani", "m", {3360, 360, 360, 270});
}

}  // namespace

frmJ_KouzoubutuData::frmJ_KouzoubutuData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJ_KouzoubutuData");
    setCaption("JACIC_Format変換 構造物データ作成");
    setFont(ui::japaneseFont(9));

    ui::Panel* head = ui::makePanel(this, "SSPanel1", {120, 120, 8160, 780});
    ui::makeLabel(head, "Label1", "作業名：", {120, 60, 1500, 300});
    txtSagyou = ui::makeTextBox(head, "txtSagyou", {1680, 60, 4200, 300});
    ui::makeLabel(head, "Label2", "作成ファイル名：", {120, 420, 1500, 300});
    txtFileMei = ui::makeTextBox(head, "txtFileMei", {1680, 420, 4200, 300});
    ui::makeLabel(this, "Label3", "河川名：", {240, 1020, 1500, 300});
    txtKasenMei = ui::makeTextBox(this, "txtKasenMei", {1800, 1020, 4200, 300});

    SSTab1 = ui::makeTabs(this, "SSTab1", {120, 1440, 8160, 3780},
                          {kindTabs()[0].caption, kindTabs()[1].caption, kindTabs()[2].caption, kindTabs()[3].caption});
    for (int t = 0; t < 4; ++t) {
        const KindTab& kind = kindTabs()[static_cast<size_t>(t)];
        const std::string prefix = "txt" + std::to_string(t + 1) + "_";
        QWidget* page = ui::tabPage(SSTab1, t);
        Tab& tab = tabs[static_cast<size_t>(t)];
        ui::makeLabel(page, prefix + "NamaeLabel", kind.nameLabel, {120, 180, 1500, 300});
        tab.Namae = ui::makeTextBox(page, prefix + "Namae", {1680, 150, 3000, 300}, kind.defaultName);
        makeMarkerFrame(page, prefix, "L", "左岸距離標：からの距離：", 120, tab.Lkyorihyo, tab.Lkyori);
        makeMarkerFrame(page, prefix, "R", "右岸距離標：からの距離：", 4080, tab.Rkyorihyo, tab.Rkyori);
        tab.valueCount = static_cast<int>(kind.values.size());
        for (int v = 0; v < tab.valueCount; ++v) {
            const ValueBox& box = kind.values[static_cast<size_t>(v)];
            const int left = v < 4 ? 120 : 4080;
            const int top = 1560 + (v % 4) * 420;
            ui::makeLabel(page, prefix + box.name + "Label", box.label, {left, top + 30, 1560, 300});
            QLineEdit* edit = ui::makeTextBox(page, prefix + box.name, {left + 1620, top, 1260, 300});
            edit->setAlignment(Qt::AlignRight);
            ui::makeLabel(page, prefix + box.name + "Tani", box.unit, {left + 2940, top + 30, 480, 300});
            tab.values[static_cast<size_t>(v)] = edit;
            markValue(edit, box, v == river::pierCountIndex(t + 1));
        }
        markCommonFields(tab, kind);
        // Enter moves on in the order of the file; from the last value to the write button.
        std::vector<QWidget*> order{tab.Namae, tab.Lkyorihyo, tab.Lkyori, tab.Rkyorihyo, tab.Rkyori};
        for (int v = 0; v < tab.valueCount; ++v)
            order.push_back(tab.values[static_cast<size_t>(v)]);
        for (size_t i = 0; i < order.size(); ++i)
            ui::enterMovesTo(order[i], [this, order, i]() -> QWidget* {
                return i + 1 < order.size() ? order[i + 1] : static_cast<QWidget*>(cmdWrite);
            });
        ui::onLostFocus(tab.Namae, [this, t] { Namae_LostFocus(t); });
    }
    txt1_LH = tabs[0].values[0], txt1_RH = tabs[0].values[1], txt1_PW = tabs[0].values[2], txt1_PN = tabs[0].values[3];
    txt2_TenH = tabs[1].values[0], txt2_TenW = tabs[1].values[1], txt2_TW = tabs[1].values[2];
    txt2_n1 = tabs[1].values[3], txt2_n2 = tabs[1].values[4], txt2_TH = tabs[1].values[5];
    txt3_TenH = tabs[2].values[0], txt3_TenW = tabs[2].values[1], txt3_H = tabs[2].values[2];
    txt4_KetaH = tabs[3].values[0], txt4_KetaL = tabs[3].values[1], txt4_LH = tabs[3].values[2];
    txt4_RH = tabs[3].values[3], txt4_PW = tabs[3].values[4], txt4_PH = tabs[3].values[5], txt4_PN = tabs[3].values[6];

    ui::makeLabel(this, "Label4", "「Tab」 or 「Enter」で次のTextBoxへ移動します。", {120, 5340, 5160, 270});
    ui::makeLabel(this, "Label5", "構造物ごとに「書き込み」してください。", {120, 5640, 5160, 270});
    cmdWrite = ui::makeButton(this, "cmdWrite", "書き込み", {5400, 5340, 1380, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {6900, 5340, 1380, 450});

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(); });
    connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onLostFocus(txtKasenMei, [this] { txtKasenMei_LostFocus(); });
    ui::textEntry(txtKasenMei, "河川名");
}

void frmJ_KouzoubutuData::Form_Load()
{
    Move(6070, 1100, 8505, 6810);
    std::string river;
    try {
        river = river::readRiverProfileName(site::gs().GenbaFolder).value_or("");
    } catch (const text::RuntimeError&) {
        // Without readable longitudinal results the user types the river name.
    }
    txtKasenMei->setText(ui::qs(text::trimmed(river)));
    txtSagyou->setText(ui::qs(site::gs().WorkName));
    txtFileMei->setText(ui::qs(river::kRiverStructureFile));
    txtSagyou->setEnabled(false);
    txtFileMei->setEnabled(false);
    SSTab1->setCurrentIndex(0);
}

int frmJ_KouzoubutuData::shownTab() const { return SSTab1->currentIndex(); }

void frmJ_KouzoubutuData::SSTab1_Click() { tabs[static_cast<size_t>(shownTab())].Namae->setFocus(); }

void frmJ_KouzoubutuData::txtKasenMei_LostFocus()
{
    if (!txtKasenMei->text().isEmpty())
        return;
    ui::MsgBox("河川名を入力してください。", ui::Icon::Critical, ui::Buttons::OK, kRiverTitle);
    txtKasenMei->setFocus();
}

frmJ_KouzoubutuData::StationLookup frmJ_KouzoubutuData::LookupStructureStation(const std::string& name)
{
    StationLookup found;
    const river::KDataFile file(site::gs().GenbaFolder);
    for (int k = 1; k <= file.count(); ++k) {
        const river::KDataRecord match = file.get(k);
        if (text::trimmed(match.StationName) != name)
            continue;
        // The first station has none before it: nothing is proposed.
        if (k > 1) {
            const river::KDataRecord before = file.get(k - 1);
            found.previous = text::padRight(before.StationName, 10);
            found.left = match.LeftBankTD - before.LeftBankTD;
            found.right = match.RightBankTD - before.RightBankTD;
        }
        break;
    }
    return found;
}

void frmJ_KouzoubutuData::Namae_LostFocus(int t)
{
    const Tab& tab = tabs[static_cast<size_t>(t)];
    StationLookup found;
    try {
        found = LookupStructureStation(text::trimmed(boxText(tab.Namae)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    tab.Lkyorihyo->setText(ui::qs(found.previous));
    tab.Rkyorihyo->setText(ui::qs(found.previous));
    auto distance = [](double d) {
        return d < 0.0001 ? QString() : ui::qs(text::trimmed(calc::fun_Dbl_Format::Dbl_Format(d, 10, 3)));
    };
    tab.Lkyori->setText(distance(found.left));
    tab.Rkyori->setText(distance(found.right));
}

void frmJ_KouzoubutuData::cmdWrite_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    const int t = shownTab();
    const Tab& tab = tabs[static_cast<size_t>(t)];
    double leftDistance = 0, rightDistance = 0;
    if (!acceptDistance(tab.Lkyori, "左岸距離標からの距離", leftDistance) ||
        !acceptDistance(tab.Rkyori, "右岸距離標からの距離", rightDistance))
        return;
    river::RiverStructure s;
    s.kind = static_cast<int16_t>(t + 1);
    s.name = text::trimmed(boxText(tab.Namae));
    s.leftMarker = boxText(tab.Lkyorihyo);
    s.rightMarker = boxText(tab.Rkyorihyo);
    // The names go into the JACIC files as items of their own: a comma or a double quote
    // would split or swallow the items there.
    for (const std::string* text : {&s.name, &s.leftMarker, &s.rightMarker}) {
        if (!river::jacic::isPlainItem(*text)) {
            ui::MsgBox("構造物名・距離標名に 「,」 「\"」 は使えません。", ui::Icon::Critical, ui::Buttons::OK, kWriteTitle);
            tab.Namae->setFocus();
            return;
        }
    }
    BedexchangeState& state = bs();
    try {
        s.leftDistance = leftDistance;
        s.rightDistance = rightDistance;
        for (int v = 0; v < tab.valueCount; ++v)
            s.values[static_cast<size_t>(v)] = text::Val(boxText(tab.values[static_cast<size_t>(v)]));
        std::vector<std::string> banner;
        int rowNo = state.StructRowNo;
        if (state.StructHeaderWritten == 0) {
            banner = river::riverStructureBanner(boxText(txtSagyou), boxText(txtKasenMei));
            rowNo = 0;
        }
        rowNo = river::appendRiverStructure(site::gs().GenbaFolder, banner, rowNo, s);
        if (state.StructHeaderWritten == 0) {
            site::gs().WorkName = boxText(txtSagyou);
            state.StructHeaderWritten = 1;
        }
        state.StructRowNo = static_cast<int16_t>(rowNo);
    } catch (const text::RuntimeError& e) {
        // The boxes keep what was typed, so the structure can be written again.
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ClearStructureFields();
}

void frmJ_KouzoubutuData::ClearStructureFields()
{
    for (size_t t = 0; t < tabs.size(); ++t) {
        const Tab& tab = tabs[t];
        for (QLineEdit* box : {tab.Namae, tab.Lkyorihyo, tab.Lkyori, tab.Rkyorihyo, tab.Rkyori})
            box->clear();
        for (int v = 0; v < tab.valueCount; ++v)
            tab.values[static_cast<size_t>(v)]->clear();
        tab.Namae->setText(ui::qs(kindTabs()[t].defaultName));
    }
    tabs[static_cast<size_t>(shownTab())].Namae->setFocus();
}

void frmJ_KouzoubutuData::cmdEnd_Click() { unload(); }

void frmJ_KouzoubutuData::Form_Unload(bool& cancel)
{
    cancel = ui::MsgBox("河川構造物データの作成 を終了しますか ？", ui::Icon::Question, ui::Buttons::YesNo,
                        "河川構造物データの作成") != ui::Answer::Yes;
}

}  // namespace zv::bedexchange
