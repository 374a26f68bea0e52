/*
 * Registers the points of a conversion result in the site's point file. Loading reads the last
 * used number and the result lines and proposes a start number; without a usable result it shows a
 * message and closes. The OK button checks the entries, the start number and the room for the
 * points before RegisterResult writes them. The base class RegistrationWindow supplies the start
 * row, the buttons and the messages about the start number.
 */
#include "frmCoordCnge_toTrv.h"

#include "bas_CoordCnge.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace zv::zorvatrine::geodesy {

namespace C = bas_CoordCnge;
using zv::ui::qs;

namespace {
constexpr const char* kToTrvTitle = "座標ファイル登録";
}

frmCoordCnge_toTrv::frmCoordCnge_toTrv(QWidget* parent) : zv::site::forms::RegistrationWindow("frmCoordCnge_toTrv", parent)
{
    using namespace zv::ui;
    setCaption("測地系座標変換　座標ファイル登録");
    setFont(japaneseFont(9));
    makeCountLabels(this, {120, 120, 3240, 255}, {120, 450, 3240, 255}, 0xFF0000);
    auto* start = makeFrame(this, "Frame1", "", {120, 780, 3240, 600});
    // Enter in the start number does nothing: the chain runs from the prefix to ＯＫ.
    makeStartRow({.in = start,
                  .label = {120, 240, 700, 255},
                  .box = {840, 195, 1000, 315},
                  .after = {1920, 240, 1200, 255},
                  .chained = false});
    auto* digits = makeFrame(this, "Frame2", "登録桁 小数点以下", {120, 1440, 3240, 600});
    Option3 = makeOption(digits, "Option3", "第３位", {240, 255, 1300, 285});
    Option4 = makeOption(digits, "Option4", "第４位", {1680, 255, 1300, 285});
    auto* group = new QButtonGroup(this);
    group->addButton(Option3);
    group->addButton(Option4);
    makeLabel(this, "Label5", "点名の先頭に半角1文字", {120, 2160, 2300, 255});
    txtReName = makeTextBox(this, "txtReName", {2460, 2115, 400, 315});
    txtReName->setMaxLength(1);
    txtReName->setAlignment(Qt::AlignCenter);
    // One half-width character goes in front of each name.
    zv::ui::textEntry(txtReName, "点名の先頭の文字", {.refuseComma = true, .maxBytes = 1});
    makeLabel(this, "Label6", "を付す", {2940, 2160, 600, 255});
    makeButtons({300, 2760, 1320, 450}, {1860, 2760, 1320, 450});
    connect(Option3, &QRadioButton::clicked, this, [this] { decimals_ = 3; });
    connect(Option4, &QRadioButton::clicked, this, [this] { decimals_ = 4; });
    onGotFocus(txtReName, [this] { zv::ui::selectAll(txtReName); });
    enterMovesTo(txtReName, cmdOK);
}

void frmCoordCnge_toTrv::showMissingResult()
{
    zv::ui::MsgBox("変換結果のファイルが判りません。\n\n・[ 測地系 座標変換 ] からやり直してください。\n"
                   "・「変換結果表示・出力」を実行してください。\n・その他。",
                   zv::ui::Icon::Critical, zv::ui::Buttons::OK, "エラー");
}

void frmCoordCnge_toTrv::Form_Load()
{
    Move(3050, 1100, 3615, 4410);
    // setChecked does not emit clicked, so the handler wired in the constructor does not run.
    // decimals_ has to be set by hand, or it would not match the option shown.
    Option3->setChecked(true);
    decimals_ = 3;
    if (C::paths().result.empty()) {
        showMissingResult();
        unload();
        // unload does not leave this function. Without the return, the empty path would go on to
        // readResultLines.
        return;
    }
    try {
        readLastNumber();
        lines_ = C::readResultLines(C::paths().result);
    } catch (const zv::text::RuntimeError&) {
        // A failure of readLastNumber ends here too, with the same message as a missing result;
        // the text of the error itself is not shown.
        showMissingResult();
        unload();
        return;
    }
    Label1->setText(qs("測地系 座標変換点は " + std::to_string(lines_.lines.size()) + " 点"));
    showFilled();
    proposeStart();
}

void frmCoordCnge_toTrv::cmdOK_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    const std::string prefix = zv::text::trimmed(txtReName->text().toStdString());
    // Held in 64 bits so that an oversized number can be compared and refused. It is narrowed to
    // int32_t only in the call below, when it is known to lie between 1 and Trvmax - 1. With a
    // Trvmax of 1000, 999 is the highest start accepted.
    const int64_t s = typedStart();
    if (s > g.Trvmax - 1) {
        refuseStartBeyondFile();
        return;
    }
    // No record number below 1 exists: such a start is refused like one beyond the file.
    if (s < 1) {
        refuseStart("登録開始番号は 1 番からです。\n\n登録開始番号を変更してください。", kToTrvTitle);
        return;
    }
    // A false ends the click with nothing written and the window still open, so the start number
    // can be changed.
    if (!fitOrAccepted(s, static_cast<int64_t>(lines_.lines.size()), "？"))
        return;
    try {
        const int32_t last = C::RegisterResult(g.GenbaFolder, g.Trvmax, lines_, static_cast<int32_t>(s), prefix,
                                               decimals_);
        // Filling lower numbers must not pull the last number down: if TrvLastNo is 120 and
        // RegisterResult returns 60, it stays 120.
        g.TrvLastNo = std::max(g.TrvLastNo, last);
        reportWritten(last);
        // Removed only after RegisterResult has returned, since the file is the source of the
        // points; an error thrown by that call skips this line.
        zv::text::removeFile(C::paths().result);
    } catch (const zv::text::RuntimeError& e) {
        // Nothing was written: the result file stays for another try.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

}  // namespace zv::zorvatrine::geodesy
