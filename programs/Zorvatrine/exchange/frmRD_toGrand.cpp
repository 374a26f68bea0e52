#include "frmRD_toGrand.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;
using zv::corridor::RoadTextData;
using zv::corridor::RoadTextLayout;

namespace {
constexpr const char* kProgramTitle = "Zorvatrine";
constexpr uint32_t kBlue = 0xFF0000;   // 0x00BBGGRR
}  // namespace

frmRD_toGrand::frmRD_toGrand(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmRD_toGrand");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* panel = zu::makeFrame(this, "Panel1", "", {120, 60, 4140, 495});
    zu::makeLabel(panel, "Label1", "作業名", {120, 165, 700, 255});
    txtSagyou = zu::makeTextBox(panel, "txtSagyou", {840, 105, 3180, 300});
    auto* notes = zu::makeFrame(this, "Frame1", "", {120, 600, 4140, 1095});
    // The old note was padded with two full-width blanks so that its second phrase began a
    // new line; the line break is now written out so no font can split the phrase.
    for (auto [name, text, top] : {std::tuple{"Label2", "＊ 縦・横断データを SEIKO（GRAND）形式　　\nに変換します。", 150},
                                   std::tuple{"Label3", "＊ 変換File名は ”Road.txt”です。", 720}}) {
        auto* l = zu::makeLabel(notes, name, text, {120, top, 3960, 495});
        l->setWordWrap(true);
        zu::setForeColor(l, kBlue);
    }
    auto* range = zu::makeFrame(this, "Frame2", "変換の範囲", {120, 1740, 4140, 1215});
    Option1 = zu::makeOption(range, "Option1", "縦断データのみ変換", {240, 270, 3000, 255});
    Option2 = zu::makeOption(range, "Option2", "横断データのみ変換", {240, 570, 3000, 255});
    Option3 = zu::makeOption(range, "Option3", "両方変換", {240, 870, 3000, 255});
    lblCome = zu::makeLabel(range, "lblCome", "河床データは、別々に変換してください。", {240, 870, 3780, 255});
    cmdStart = zu::makeButton(this, "cmdStart", "変換開始", {120, 3060, 4140, 375});
    cmdList = zu::makeButton(this, "cmdList", "結果の表示", {120, 3500, 4140, 375});
    cmdEnd = zu::makeButton(this, "cmdEnd", "終了", {120, 3940, 4140, 375});
    for (auto* o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::clicked, this, [this] { cmdList->setEnabled(false); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRD_toGrand::Form_Load()
{
    // Wider than the old window so that the notes read whole in the suite's font.
    Move(2000, 1100, 4500, 4890);
    txtSagyou->setText(zu::qs(zv::text::trimmed(zs::gs().WorkName)));
    txtSagyou->setEnabled(false);
    // The kind is that of the menu item that opened the window: choosing the other item
    // later must not turn a river window into a route export.
    kind_ = zs::gs().TenkanKind == 1 ? RoadTextData::Route : RoadTextData::River;
    const bool route = kind_ == RoadTextData::Route;
    setCaption(route ? "縦・横断データ→GRAND 変換" : "河川縦・横断データ→GRAND 変換");
    Option3->setVisible(route);
    lblCome->setVisible(!route);
    for (auto* o : {Option1, Option2, Option3}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    cmdList->setEnabled(false);
}

void frmRD_toGrand::cmdStart_Click()
{
    auto& g = zs::gs();
    g.AbortFlag = 0;
    if (!Option1->isChecked() && !Option2->isChecked() && !(Option3->isChecked() && Option3->isVisible())) {
        zu::MsgBox("変換の範囲を選択してください。", zu::Icon::Exclamation, zu::Buttons::OK, "エラー");
        return;
    }
    const RoadTextLayout layout = Option1->isChecked()   ? RoadTextLayout::Profile
                                  : Option2->isChecked() ? RoadTextLayout::Sections
                                                         : RoadTextLayout::Both;
    zv::corridor::RoadTextResult result;
    {
        zu::WaitCursor busy;
        try {
            result = zv::corridor::writeRoadText(g.GenbaFolder, kind_, layout);
        } catch (const zv::text::RuntimeError& e) {
            zs::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    if (result.overflow) {
        zu::MsgBox(zv::corridor::kRoadTextOverflow, zu::Icon::None, zu::Buttons::OK, kProgramTitle);
        g.AbortFlag = 1;
        return;
    }
    const char* done = kind_ == RoadTextData::Route        ? "縦・横断データ→SEIKO(GRAND)形式　変換終了"
                       : layout == RoadTextLayout::Profile ? "河川縦断データ→SEIKO(GRAND)形式　変換終了"
                                                           : "河川横断データ→SEIKO(GRAND)形式　変換終了";
    zu::MsgBox(done, zu::Icon::Information, zu::Buttons::OK, kProgramTitle);
    cmdList->setEnabled(true);
}

void frmRD_toGrand::cmdList_Click() { zs::bas_GenbaKanri::OpenInViewer(zv::corridor::kRoadTextFile); }

// The program-wide kind is left as it is: other windows opened from the menu read it too,
// and this window fixed its own kind when it loaded.
void frmRD_toGrand::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
