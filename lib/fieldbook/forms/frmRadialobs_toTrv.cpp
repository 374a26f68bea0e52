#include "fieldbook/forms/frmRadialobs_toTrv.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace zv::fieldbook::forms {

namespace {

constexpr const char* kToTrvTitle = "座標ファイル登録";

}  // namespace

std::vector<site::TrvRecord> registrationRecords(const std::vector<fieldbook::RadialPoint>& points, int toTrvMode,
                                                 int32_t first, int32_t capacity)
{
    std::vector<site::TrvRecord> records;
    const int width = toTrvMode == 2 ? 15 : 10;
    for (size_t n = 0; n < points.size() && first + static_cast<int64_t>(n) <= capacity - 1; ++n) {
        const auto& p = points[n];
        site::TrvRecord r;
        r.No = first + static_cast<int32_t>(n);
        r.Name = text::fun_Str_Format::Str_Format(p.name, width, 0);
        r.X = p.X;
        r.Y = p.Y;
        const bool noHeight = std::abs(p.H - fieldbook::kRadialobsNoHeight) < 0.000001;
        r.H = noHeight ? 0 : p.H;
        r.Code = noHeight ? 10 : 17;
        records.push_back(r);
    }
    return records;
}

frmRadialobs_toTrv::frmRadialobs_toTrv(int toTrvMode, QWidget* parent) : ui::Form(parent), mode_(toTrvMode)
{
    setObjectName("frmRadialobs_toTrv");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    Label1 = ui::makeLabel(this, "Label1", "", {240, 180, 3000, 255});
    Label2 = ui::makeLabel(this, "Label2", "", {240, 540, 3000, 255});
    ui::makeLabel(this, "Label3", "登録は", {240, 1020, 660, 255});
    Text1 = ui::makeTextBox(this, "Text1", {960, 960, 960, 315});
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setMaxLength(6);
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(Text1, "登録開始番号", whole);
    ui::makeLabel(this, "Label4", "番から行う", {2040, 1020, 1200, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {480, 1560, 1095, 435});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1920, 1560, 1095, 435});
    ui::onGotFocus(Text1, [this] { ui::sub_TextSentaku::TextSentaku(Text1); });
    ui::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

std::string frmRadialobs_toTrv::sourceFile() const
{
    return mode_ == 2 ? fieldbook::kSimxformResultFile : fieldbook::kRadialobsResultFile;
}

void frmRadialobs_toTrv::Form_Load()
{
    Move(3050, 1100, 3675, 2820);
    setCaption(mode_ == 2 ? "ヘルマート変換 座標ファイル登録" : "放射観測点 座標ファイル登録");
    auto& g = site::gs();
    const auto source = text::findFile(g.GenbaFolder, sourceFile());
    if (!source) {
        ui::MsgBox(std::string("登録する点がありません。\n\n計算結果のファイルがありません。\n\n\n") +
                       (mode_ == 2 ? "[ ヘルマート座標変換 ] からやり直してください。"
                                   : "[ 放射観測点の計算 ] からやり直してください。"),
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    try {
        auto file = site::TrvFile::openCurrent(false);
        g.TrvLastNo = file.lastNo();
        lines_ = static_cast<int>(text::readLines(*source).size());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(lines_) + " 点"));
    Label2->setText(ui::qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    Text1->setText(QString::number(g.TrvLastNo + 1));
}

void frmRadialobs_toTrv::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const double typed = text::Val(Text1->text().toStdString());
    const int64_t a = static_cast<int64_t>(std::llround(std::clamp(typed, -1e12, 1e12)));
    if (a > g.Trvmax - 1) {
        ui::MsgBox("登録可能点番 = " + std::to_string(g.Trvmax - 1) +
                       " 番までです。\n\n登録可能点番をオーバーしています。\n\n登録開始番号を変更してください。",
                   ui::Icon::Critical, ui::Buttons::OK, kToTrvTitle);
        Text1->setFocus();
        return;
    }
    try {
        auto file = site::TrvFile::openCurrent();
        if (a + lines_ > g.Trvmax) {
            if (ui::MsgBox("登録可能点数 = " + std::to_string(g.Trvmax - 1) +
                               " 点\n\n座標ファイルの容量が小さくて全部転送出来ないかもしれませんがよろしいですか",
                           ui::Icon::Question, ui::Buttons::OKCancel, kToTrvTitle) != ui::Answer::OK) {
                g.TrvLastNo = file.lastNo();
                Text1->setText(QString::number(g.TrvLastNo + 1));
                Text1->setFocus();
                return;
            }
        }
        // A start below 1 is refused here, before any record is written.
        if (a < 1)
            throw text::RuntimeError::of(site::BadRecordNumber);
        const auto source = text::sitePath(g.GenbaFolder, sourceFile());
        const auto records = registrationRecords(fieldbook::readPointRecords(source), mode_, static_cast<int32_t>(a), g.Trvmax);
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(a), records);
        file.flush();
        const int32_t last = records.empty() ? g.TrvLastNo : records.back().No;
        ui::MsgBox(std::to_string(last) + " 番まで書き込まれました。", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
        text::removeFile(source);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

void frmRadialobs_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::fieldbook::forms
