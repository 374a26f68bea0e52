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

frm成果数値_toTrv::frm成果数値_toTrv(QWidget* parent) : zs::forms::RegistrationWindow("frm成果数値_toTrv", parent)
{
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* f = zu::makeFrame(this, "Frame1", "基準点成果数値データファイルの場所", {120, 60, 5535, 1095});
    cmdSansyou = zu::makeButton(f, "cmdSansyou", "参照", {120, 270, 900, 345});
    lblDir = zu::makeLabel(f, "lblDir", "", {1080, 300, 4335, 255});
    cmdHyouzi = zu::makeButton(f, "cmdHyouzi", "表示", {120, 660, 900, 345});
    makeCountLabels(this, {240, 1260, 5300, 255}, {240, 1560, 5300, 255});
    StartFrame = zu::makeFrame(this, "Frame2", "", {120, 1920, 5535, 555});
    makeStartRow({.in = StartFrame,
                  .label = {240, 240, 720, 255},
                  .box = {1020, 210, 1000, 300},
                  .after = {2100, 240, 1200, 255},
                  .labelName = "Label5",
                  .afterName = "Label6",
                  .alignment = Qt::AlignRight,
                  .maxLength = 32767,
                  .chained = false});
    makeButtons({480, 2640, 1800, 435}, {3375, 2640, 1800, 435}, "cmdKaisi", "変換開始", "キャンセル");
    cmdKaisi = cmdOK;
    // The start box turns yellow while the user is in it; Enter moves on to 変換開始.
    yellowWhileFocused(Text1);
    zu::onLostFocus(Text1, [this] { setYellow(Text1, false); });
    zu::enterMovesTo(Text1, cmdKaisi);
    connect(cmdSansyou, &QPushButton::clicked, this, [this] { cmdSansyou_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
}

void frm成果数値_toTrv::Form_Load()
{
    Move(2500, 1100, 5805, 3945);
    setCaption("基準点成果数値データ → 座標データ 変換");
    try {
        readLastNumber();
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
    showFilled();
    if (count_ == 0)
        return;
    StartFrame->show();
    cmdKaisi->setEnabled(true);
    proposeStart();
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
        refuseStartOutOfRange(" ");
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
        reportWritten(last);
        ResetWindow();
        Label2->setText(zu::qs("座標ファイルは " + std::to_string(last) + " 番まで登録済み"));
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::zorvatrine::exchange
