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
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace zv::zorvatrine::geodesy {

namespace C = bas_CoordCnge;
using zv::ui::qs;

namespace {
constexpr const char* kToTrvTitle = "座標ファイル登録";
}

frmCoordCnge_toTrv::frmCoordCnge_toTrv(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmCoordCnge_toTrv");
    setCaption("測地系座標変換　座標ファイル登録");
    setFont(japaneseFont(9));
    Label1 = makeLabel(this, "Label1", "", {120, 120, 3240, 255});
    Label2 = makeLabel(this, "Label2", "", {120, 450, 3240, 255});
    for (QLabel* l : {Label1, Label2})
        setForeColor(l, 0xFF0000);
    auto* start = makeFrame(this, "Frame1", "", {120, 780, 3240, 600});
    makeLabel(start, "Label3", "登録は", {120, 240, 700, 255});
    Text1 = makeTextBox(start, "Text1", {840, 195, 1000, 315});
    Text1->setMaxLength(6);
    Text1->setAlignment(Qt::AlignCenter);
    makeLabel(start, "Label4", "番から行う", {1920, 240, 1200, 255});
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
    zv::ui::NumberKind whole;
    whole.decimals = 0;
    zv::ui::numberEntry(Text1, "登録開始番号", whole);
    // One half-width character goes in front of each name.
    zv::ui::textEntry(txtReName, "点名の先頭の文字", {.refuseComma = true, .maxBytes = 1});
    makeLabel(this, "Label6", "を付す", {2940, 2160, 600, 255});
    cmdOK = makeButton(this, "cmdOK", "ＯＫ", {300, 2760, 1320, 450});
    cmdCAN = makeButton(this, "cmdCAN", "ＣＡＮ", {1860, 2760, 1320, 450});
    connect(Option3, &QRadioButton::clicked, this, [this] { decimals_ = 3; });
    connect(Option4, &QRadioButton::clicked, this, [this] { decimals_ = 4; });
    onGotFocus(txtReName, [this] { zv::ui::selectAll(txtReName); });
    onKeyPress(txtReName, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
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
    Option3->setChecked(true);
    decimals_ = 3;
    auto& g = zv::site::gs();
    if (C::paths().result.empty()) {
        showMissingResult();
        unload();
        return;
    }
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        g.TrvLastNo = file.lastNo();
        lines_ = C::readResultLines(C::paths().result);
    } catch (const zv::text::RuntimeError&) {
        showMissingResult();
        unload();
        return;
    }
    Label1->setText(qs("測地系 座標変換点は " + std::to_string(lines_.lines.size()) + " 点"));
    Label2->setText(qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    Text1->setText(QString::number(g.TrvLastNo + 1));
}

void frmCoordCnge_toTrv::cmdOK_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    const std::string prefix = zv::text::trimmed(txtReName->text().toStdString());
    const double typed = zv::text::Val(Text1->text().toStdString());
    const int64_t s = static_cast<int64_t>(std::llround(std::clamp(typed, -1e12, 1e12)));
    if (s > g.Trvmax - 1) {
        zv::ui::MsgBox("登録可能点番 = " + std::to_string(g.Trvmax - 1) +
                           " 番までです。\n\n登録可能点番をオーバーしています。\n\n登録開始番号を変更してください。",
                       zv::ui::Icon::Critical, zv::ui::Buttons::OK, kToTrvTitle);
        Text1->setFocus();
        return;
    }
    // No record number below 1 exists: such a start is refused like one beyond the file.
    if (s < 1) {
        zv::ui::MsgBox("登録開始番号は 1 番からです。\n\n登録開始番号を変更してください。", zv::ui::Icon::Critical,
                       zv::ui::Buttons::OK, kToTrvTitle);
        Text1->setFocus();
        return;
    }
    if (s + static_cast<int64_t>(lines_.lines.size()) > g.Trvmax) {
        if (zv::ui::MsgBox("登録可能点数 = " + std::to_string(g.Trvmax - 1) +
                               " 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか？",
                           zv::ui::Icon::Question, zv::ui::Buttons::OKCancel, kToTrvTitle) != zv::ui::Answer::OK) {
            Text1->setText(QString::number(g.TrvLastNo + 1));
            Text1->setFocus();
            return;
        }
    }
    try {
        const int32_t last = C::RegisterResult(g.GenbaFolder, g.Trvmax, lines_, static_cast<int32_t>(s), prefix,
                                               decimals_);
        g.TrvLastNo = std::max(g.TrvLastNo, last);
        zv::ui::MsgBox(std::to_string(last) + " 番まで書き込まれました。", zv::ui::Icon::Information,
                       zv::ui::Buttons::OK, "座標ファイル");
        zv::text::removeFile(C::paths().result);
    } catch (const zv::text::RuntimeError& e) {
        // Nothing was written: the result file stays for another try.
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

void frmCoordCnge_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::zorvatrine::geodesy
