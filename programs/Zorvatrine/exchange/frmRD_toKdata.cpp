#include "frmRD_toKdata.h"

#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/RouteToRiverBed.h"
#include "route/RoadsectionResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"
#include "ui/WaitCursor.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {
constexpr const char* kProgramTitle = "Zorvatrine";
constexpr const char* kTitle = "横断データ → 河床データ変換";

void showRouteMissing()
{
    zu::MsgBox("横断結果File がありません。\n\n「横断測量」 からやり直してください。", zu::Icon::Exclamation, zu::Buttons::OK,
               kTitle);
}
}  // namespace

frmRD_toKdataKekka::frmRD_toKdataKekka(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmRD_toKdataKekka");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    cmdKyorihyo = zu::makeButton(this, "cmdKyorihyo", "距離標ファイル", {0, 0, 2025, 420});
    cmdOudan = zu::makeButton(this, "cmdOudan", "河川横断結果ファイル", {0, 420, 2025, 420});
    connect(cmdKyorihyo, &QPushButton::clicked, this, [this] { cmdKyorihyo_Click(); });
    connect(cmdOudan, &QPushButton::clicked, this, [this] { cmdOudan_Click(); });
    setCaption("CSV計算書の表示");
}

void frmRD_toKdataKekka::cmdKyorihyo_Click()
{
    unload();
    zs::bas_GenbaKanri::OpenInViewer(zv::river::kMarkerTableFile);
}

void frmRD_toKdataKekka::cmdOudan_Click()
{
    unload();
    zs::bas_GenbaKanri::OpenInViewer(zv::river::kSectionResultFile);
}

frmRD_toKdata::frmRD_toKdata(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmRD_toKdata");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* panel = zu::makeFrame(this, "Panel1", "", {120, 60, 4020, 495});
    zu::makeLabel(panel, "Label1", "作業名", {120, 165, 700, 255});
    txtSagyou = zu::makeTextBox(panel, "txtSagyou", {840, 105, 3060, 300});
    Roadsection = zu::makeButton(this, "Roadsection", "横断結果ファイル ：", {120, 720, 2100, 375});
    // Starts a little left of the boxes below it, so that "RoadsectionKekka.sav" reads whole.
    Text1 = zu::makeTextBox(this, "Text1", {2240, 757, 1900, 300});
    zu::makeLabel(this, "Label7", "変換", {1800, 1260, 600, 255});
    zu::makeLabel(this, "Label2", "↓", {2400, 1260, 300, 255});
    zu::makeLabel(this, "Label3", "河川名 ：", {120, 1740, 2160, 255});
    txtKasenMei = zu::makeTextBox(this, "txtKasenMei", {2300, 1700, 1840, 300});
    zu::makeLabel(this, "Label4", "距離標ファイル ：", {120, 2160, 2160, 255});
    Text3 = zu::makeTextBox(this, "Text3", {2300, 2120, 1840, 300});
    zu::makeLabel(this, "Label5", "河川横断結果ファイル ：", {120, 2580, 2160, 255});
    Text2 = zu::makeTextBox(this, "Text2", {2300, 2540, 1840, 300});
    cmdStart = zu::makeButton(this, "cmdStart", "変換開始", {120, 3060, 4020, 375});
    cmdList = zu::makeButton(this, "cmdList", "変換結果の表示", {120, 3500, 4020, 375});
    cmdEnd = zu::makeButton(this, "cmdEnd", "終了", {120, 3940, 4020, 375});
    zu::onGotFocus(txtKasenMei, [this] { zu::sub_TextSentaku::TextSentaku(txtKasenMei); });
    // The name heads the comma-separated river files as an item of its own.
    zu::textEntry(txtKasenMei, "河川名", {.refuseComma = true});
    zu::onKeyPress(txtKasenMei, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdStart->setFocus();
        }
    });
    connect(Roadsection, &QPushButton::clicked, this, [this] { Roadsection_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    setCaption("横断データ → 河床データ 変換");
}

frmRD_toKdata::~frmRD_toKdata()
{
    if (kekka_)
        kekka_->unload();
}

void frmRD_toKdata::Form_Load()
{
    Move(3000, 1100, 4365, 4830);
    const auto& g = zs::gs();
    // Without the route's sections there is nothing to convert: the window goes after its
    // one box rather than stay open for the next click to show the box again.
    const auto route = zv::text::findFile(g.GenbaFolder, zv::route::kRoadsectionKekkaFile);
    if (!route) {
        showRouteMissing();
        unload();
        return;
    }
    std::vector<std::string> lines;
    try {
        lines = zv::text::readTextLines(*route);
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    txtKasenMei->setText(zu::qs(lines.empty() ? std::string() : lines.front()));
    txtSagyou->setText(zu::qs(zv::text::trimmed(g.WorkName)));
    Text1->setText(zu::qs(zv::route::kRoadsectionKekkaFile));
    Text2->setText(zu::qs(zv::river::kSectionResultFile));
    Text3->setText(zu::qs(zv::river::kMarkerTableFile));
    for (auto* box : {txtSagyou, Text1, Text2, Text3})
        box->setEnabled(false);
}

void frmRD_toKdata::Roadsection_Click() { zs::bas_GenbaKanri::OpenInViewer(zv::route::kRoadsectionKekkaFile); }

void frmRD_toKdata::cmdStart_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zs::gs();
    g.AbortFlag = 0;
    // A route file gone since the window opened gets the same warning, not a bare error.
    if (!zv::text::findFile(g.GenbaFolder, zv::route::kRoadsectionKekkaFile)) {
        showRouteMissing();
        return;
    }
    if (zv::text::findFile(g.GenbaFolder, zv::river::kSectionResultFile) &&
        zu::MsgBox("既存の 「 距離標ファイル 」 と\n   　　　「 河川横断結果ファイル 」 が書き換えられます。\n\nよろしいですか ？",
                   zu::Icon::Question, zu::Buttons::OKCancel, kTitle) != zu::Answer::OK)
        return;
    {
        zu::WaitCursor busy;
        try {
            zv::river::convertRouteToRiverBed(g.GenbaFolder, g.WorkName, txtKasenMei->text().toStdString());
        } catch (const zv::text::RuntimeError& e) {
            zs::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    zu::MsgBox("横断データ → 河床データ変換 終了", zu::Icon::Information, zu::Buttons::OK, kProgramTitle);
}

void frmRD_toKdata::cmdList_Click()
{
    if (!kekka_) {
        kekka_ = new frmRD_toKdataKekka();
        connect(kekka_, &QObject::destroyed, this, [this] { kekka_ = nullptr; });
        kekka_->setDeleteOnUnload(true);
    }
    if (showChild)
        showChild(kekka_);
    else
        kekka_->showModeless();
    kekka_->Move(Left() + 1350, Top() + 4450, 2025, 840);
}

void frmRD_toKdata::cmdEnd_Click()
{
    if (kekka_)
        kekka_->unload();
    unload();
}

}  // namespace zv::zorvatrine::exchange
