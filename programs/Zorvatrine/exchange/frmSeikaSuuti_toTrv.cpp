#include "frmSeikaSuuti_toTrv.h"

#include "exchange/ResultNumericData.h"
#include "ExchangeWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

frm成果数値_toTrv::frm成果数値_toTrv(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frm成果数値_toTrv");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* f = zu::makeFrame(this, "Frame1", "基準点成果数値データファイルの場所", {120, 60, 5535, 1095});
    cmdSansyou = zu::makeButton(f, "cmdSansyou", "参照", {120, 270, 900, 345});
    lblDir = zu::makeLabel(f, "lblDir", "", {1080, 300, 4335, 255});
    cmdHyouzi = zu::makeButton(f, "cmdHyouzi", "表示", {120, 660, 900, 345});
    Label1 = zu::makeLabel(this, "Label1", "", {240, 1260, 5300, 255});
    Label2 = zu::makeLabel(this, "Label2", "", {240, 1560, 5300, 255});
    StartFrame = zu::makeFrame(this, "Frame2", "", {120, 1920, 5535, 555});
    zu::makeLabel(StartFrame, "Label5", "登録は", {240, 240, 720, 255});
    Text1 = zu::makeTextBox(StartFrame, "Text1", {1020, 210, 1000, 300});
    markWhole(Text1, "登録開始番号");
    Text1->setAlignment(Qt::AlignRight);
    zu::makeLabel(StartFrame, "Label6", "番から行う", {2100, 240, 1200, 255});
    cmdKaisi = zu::makeButton(this, "cmdKaisi", "変換開始", {480, 2640, 1800, 435});
    cmdCAN = zu::makeButton(this, "cmdCAN", "キャンセル", {3375, 2640, 1800, 435});
    yellowWhileFocused(Text1);
    zu::onLostFocus(Text1, [this] { setYellow(Text1, false); });
    zu::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdKaisi->setFocus();
        }
    });
    connect(cmdSansyou, &QPushButton::clicked, this, [this] { cmdSansyou_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frm成果数値_toTrv::Form_Load()
{
    Move(2500, 1100, 5805, 3945);
    setCaption("基準点成果数値データ → 座標データ 変換");
    try {
        zs::gs().TrvLastNo = zs::TrvFile::openCurrent(false).lastNo();
    } catch (const zv::text::RuntimeError& e) {
        // Without the point file nothing can be registered: the window goes after its one
        // box rather than stay open for the next click to show the box again.
        zs::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    ResetWindow();
}

void frm成果数値_toTrv::ResetWindow()
{
    lblDir->clear();
    cmdHyouzi->setEnabled(false);
    cmdKaisi->setEnabled(false);
    StartFrame->hide();
    Label1->setText(zu::qs("「参照」で、成果数値データファイルを"));
    Label2->setText(zu::qs("指定してください。"));
}

void frm成果数値_toTrv::cmdSansyou_Click()
{
    auto& g = zs::gs();
    NumericDataPath.clear();
    NumericDataPath = zu::DialogService::instance().openFile(
        "", g.GenbaFolder, {{"Text (*.txt)", "*.txt"}, {"全てのファイル (*.*)", "*.*"}}, this);
    lblDir->setText(zu::qs(NumericDataPath));
    if (NumericDataPath.empty())
        return;
    try {
        count_ = static_cast<int>(zv::exchange::readNumericPoints(NumericDataPath, g.AreaNo).size());
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        return;
    }
    cmdHyouzi->setEnabled(true);
    Label1->setText(zu::qs("成果数値データは  " + std::to_string(count_) + " 点"));
    Label2->setText(zu::qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    if (count_ == 0)
        return;
    StartFrame->show();
    cmdKaisi->setEnabled(true);
    Text1->setText(QString::number(g.TrvLastNo + 1));
    Text1->setFocus();
}

void frm成果数値_toTrv::cmdHyouzi_Click() { showInViewer(NumericDataPath); }

void frm成果数値_toTrv::cmdKaisi_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zs::gs();
    const int32_t start = typedWhole(Text1);
    // A start below 1 would write no record: refused with the box of a start too high.
    if (start < 1 || static_cast<int64_t>(count_) + start > g.Trvmax) {
        zu::MsgBox("登録範囲を超えています。 Max = " + std::to_string(g.Trvmax - 1) + "番まで\n\n登録開始番号を変えてください。 ",
                   zu::Icon::Critical, zu::Buttons::OK, "エラー");
        Text1->setText(QString::number(g.TrvLastNo + 1));
        Text1->setFocus();
        return;
    }
    if (start <= g.TrvLastNo &&
        zu::MsgBox("登録済みの座標ファイルの内容が書き換えられます。\n\n入力番号  " + std::to_string(start) + "　よろしいですか ？",
                   zu::Icon::Exclamation, zu::Buttons::YesNo, "座標データ 変換") != zu::Answer::Yes) {
        Text1->setFocus();
        return;
    }
    try {
        std::vector<zs::TrvRecord> records;
        for (const auto& p : zv::exchange::readNumericPoints(NumericDataPath, g.AreaNo))
            records.push_back(zv::exchange::numericPointRecord(p, g.AreaNo));
        auto file = zs::TrvFile::openCurrent();
        g.TrvLastNo = zs::registerPoints(file, start, records);
        file.flush();
        const int32_t last = start + static_cast<int32_t>(records.size()) - 1;
        zu::MsgBox(std::to_string(last) + " 番まで書き込まれました。", zu::Icon::Information, zu::Buttons::OK, "座標ファイル");
        ResetWindow();
        Label2->setText(zu::qs("座標ファイルは " + std::to_string(last) + " 番まで登録済み"));
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frm成果数値_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
