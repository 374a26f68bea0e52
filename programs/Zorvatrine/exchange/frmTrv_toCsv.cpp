#include "frmTrv_toCsv.h"

#include "exchange/CsvPointFile.h"
#include "ExchangeWindowParts.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/ProgressPace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <tuple>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {

const std::vector<zu::FileFilter> kCsvFilter = {{"Text (*.csv)", "*.csv"}, {"全てのファイル (*.*)", "*.*"}};

}  // namespace

frmTrv_toCsv::frmTrv_toCsv(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmTrv_toCsv");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    auto* f1 = zu::makeFrame(this, "Frame1", "変換方法", {120, 60, 5535, 795});
    Option4 = zu::makeOption(f1, "Option4", "座標データ　→　CSV形式（カンマ区切り） 変換", {240, 240, 5200, 255});
    Option5 = zu::makeOption(f1, "Option5", "座標データ　←　CSV形式（カンマ区切り） 変換", {240, 480, 5200, 255});
    auto* f2 = zu::makeFrame(this, "Frame2", "変換形式", {120, 900, 2700, 555});
    Option1 = zu::makeOption(f2, "Option1", "Ｘ , Ｙ , Ｈ", {180, 240, 1440, 255});
    Option2 = zu::makeOption(f2, "Option2", "Ｘ , Ｙ", {1680, 240, 960, 255});
    auto* f3 = zu::makeFrame(this, "Frame3", "変換桁 小数点以下", {2955, 900, 2700, 555});
    Option3 = zu::makeOption(f3, "Option3", "第３位", {240, 240, 1100, 255});
    Option6 = zu::makeOption(f3, "Option6", "第６位", {1440, 240, 1100, 255});

    auto* f4 = zu::makeFrame(this, "Frame4", "座標データ　ファイル名", {120, 1500, 5535, 1350});
    txtFile1 = zu::makeTextBox(f4, "txtFile1", {120, 240, 5295, 300});
    txtFile1->setEnabled(false);
    struct Row {
        QListWidget** list;
        const char* name;
        const char* label;
        const char* unit;
        int left, top;
    };
    for (const Row& r : {Row{&List1, "List1", "登録Min番号", "番", 120, 630}, Row{&List2, "List2", "登録Max番号", "番", 2840, 630},
                         Row{&List3, "List3", "登 録 点 数", "点", 120, 960}, Row{&List4, "List4", "登録可能点番", "番", 2840, 960}}) {
        zu::makeLabel(f4, std::string(r.name) + "Label", r.label, {r.left, r.top + 15, 1155, 255});
        *r.list = makeNumberList(f4, r.name, {r.left + 1200, r.top, 900, 285});
        zu::makeLabel(f4, std::string(r.name) + "Unit", r.unit, {r.left + 2145, r.top + 15, 400, 255});
    }
    lblYazirusi = zu::makeLabel(this, "lblYazirusi", "", {2400, 2880, 1000, 435});
    lblYazirusi->setAlignment(Qt::AlignCenter);
    lblYazirusi->setFont(zu::designFont("ＭＳ ゴシック", 18, true));
    zu::setForeColor(lblYazirusi, zu::RGB(0, 0, 255));

    auto* f5 = zu::makeFrame(this, "Frame5", "CSV形式　ファイル名", {120, 3360, 5535, 1020});
    txtFile2 = zu::makeTextBox(f5, "txtFile2", {120, 240, 5295, 300});
    txtFile2->setEnabled(false);
    zu::makeLabel(f5, "List5Label", "登 録 点 数", {120, 645, 1155, 255});
    List5 = makeNumberList(f5, "List5", {1320, 630, 900, 285});
    zu::makeLabel(f5, "List5Unit", "点", {2265, 645, 400, 255});
    cmdHyouzi = zu::makeButton(f5, "cmdHyouzi", "表示", {4200, 600, 1215, 345});

    auto* f6 = zu::makeFrame(this, "Frame6", "", {120, 4440, 5535, 975});
    Text1 = zu::makeTextBox(f6, "Text1", {120, 210, 900, 300});
    zu::makeLabel(f6, "Label15", "番から", {1080, 240, 600, 255});
    Text2 = zu::makeTextBox(f6, "Text2", {1740, 210, 900, 300});
    Label16 = zu::makeLabel(f6, "Label16", "番までの", {2700, 240, 840, 255});
    markWhole(Text1, "変換する最初の点番号");
    markWhole(Text2, "変換する最後の点番号");
    List7 = makeNumberList(f6, "List7", {1740, 570, 900, 285});
    Label17 = zu::makeLabel(f6, "Label17", "点を変換します。", {2700, 585, 2000, 255});
    for (auto* box : {Text1, Text2}) {
        box->setAlignment(Qt::AlignRight);
        yellowWhileFocused(box);
    }
    ProgressBar1 = zu::makeProgressBar(this, "ProgressBar1", {120, 5480, 5535, 195});
    cmdKaisi = zu::makeButton(this, "cmdKaisi", "変換開始", {120, 5760, 1800, 435});
    cmdEND = zu::makeButton(this, "cmdEND", "終了", {3855, 5760, 1800, 435});

    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [] { zs::gs().CoordDecimals = 3; });
    connect(Option6, &QRadioButton::clicked, this, [] { zs::gs().CoordDecimals = 6; });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    zu::onLostFocus(Text1, [this] { Text1_LostFocus(); });
    zu::onLostFocus(Text2, [this] { Text2_LostFocus(); });
    zu::enterMovesTo(Text1, [this]() -> QWidget* { return Direction == 2 ? cmdKaisi : static_cast<QWidget*>(Text2); });
    zu::enterMovesTo(Text2, [this]() -> QWidget* { return cmdKaisi; });
}

void frmTrv_toCsv::Form_Load()
{
    Move(4000, 1100, 5805, 7125);
    setCaption("座標データ ←→ CSV形式（カンマ区切り） 変換");
    try {
        zs::gs().TrvLastNo = zs::TrvFile::openCurrent(false).lastNo();
    } catch (const zv::text::RuntimeError& e) {
        // Without the point file there is nothing to convert: the window goes after its
        // one box rather than stay open for the next click to show the box again.
        zs::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    ClearWindow();
    Option1->setChecked(true);
    Option3->setChecked(true);
    zs::gs().CoordDecimals = 3;
    ProgressBar1->hide();
}

void frmTrv_toCsv::uncheck(QRadioButton* option)
{
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

void frmTrv_toCsv::ClearWindow()
{
    lblYazirusi->setText("");
    cmdHyouzi->hide();
    txtFile1->clear();
    txtFile2->clear();
    for (auto* l : {List1, List2, List3, List4, List5, List7})
        clearNumber(l);
    Text1->clear();
    Text2->clear();
    Label17->setText("点を変換します。");
    setYellow(Text1, false);
    setYellow(Text2, false);
}

void frmTrv_toCsv::CountRegisteredPoints()
{
    PointCount = 0;
    if (zs::gs().TrvLastNo == 0)
        return;
    auto file = zs::TrvFile::openCurrent(false);
    const auto found = zs::pointsInRange(file, RangeStart, RangeEnd);
    PointCount = found.count;
    if (found.count > 0)
        RangeStart = found.first;
}

void frmTrv_toCsv::ShowPointFileInfo()
{
    RangeStart = 1;
    RangeEnd = zs::gs().TrvLastNo;
    CountRegisteredPoints();
    setNumber(List1, RangeStart);
    setNumber(List2, RangeEnd);
    setNumber(List3, PointCount);
    setNumber(List4, zs::gs().Trvmax - 1);
}

void frmTrv_toCsv::CountCsvLines()
{
    PointCount = static_cast<int32_t>(zv::exchange::readCsvLines(SourcePath).size());
    setNumber(List5, PointCount);
    setNumber(List7, PointCount);
    setYellow(Text1, true);
}

void frmTrv_toCsv::Option4_Click()
{
    ClearWindow();
    Direction = 1;
    lblYazirusi->setText("→");
    const char* text = "ＣＳＶ形式の書き込み場所とファイル名を指定してください。";
    if (zu::MsgBox(text, zu::Icon::Exclamation, zu::Buttons::OKCancel, "座標データ → CSV形式（カンマ区切り） 変換") !=
        zu::Answer::OK) {
        uncheck(Option4);
        return;
    }
    const std::string path = zu::DialogService::instance().saveFile(text, zs::gs().GenbaFolder, kCsvFilter, this);
    if (path.empty()) {
        uncheck(Option4);
        return;
    }
    try {
        txtFile2->setText(zu::qs(fileNameOf(path)));
        txtFile1->setText("Trvxyz.sav");
        SourcePath = zs::trvFilePath(zs::gs().GenbaFolder).string();
        TargetPath = path;
        ShowPointFileInfo();
        Text1->setText(QString::number(numberOf(List1)));
        Text2->setText(QString::number(numberOf(List2)));
        setNumber(List7, numberOf(List3));
        setYellow(Text1, true);
        setYellow(Text2, true);
        Text2->show();
        Label16->show();
        Text2->setEnabled(true);
        Text1->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toCsv::Option5_Click()
{
    ClearWindow();
    Direction = 2;
    lblYazirusi->setText("←");
    const char* text = "ＣＳＶ形式の読み込みファイル名を指定してください。";
    if (zu::MsgBox(text, zu::Icon::Exclamation, zu::Buttons::OKCancel, "CSV形式（カンマ区切り） → 座標データ 変換") !=
        zu::Answer::OK) {
        uncheck(Option5);
        return;
    }
    const std::string path = zu::DialogService::instance().openFile(text, zs::gs().GenbaFolder, kCsvFilter, this);
    if (path.empty()) {
        uncheck(Option5);
        return;
    }
    try {
        txtFile2->setText(zu::qs(fileNameOf(path)));
        txtFile1->setText("Trvxyz.sav");
        SourcePath = path;
        TargetPath = zs::trvFilePath(zs::gs().GenbaFolder).string();
        ShowPointFileInfo();
        CountCsvLines();
        cmdHyouzi->show();
        Text1->setText(QString::number(numberOf(List2) + 1));
        Text2->setText(QString::number(static_cast<int64_t>(numberOf(List2)) + PointCount));
        Text2->setEnabled(false);
        Text1->setFocus();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toCsv::Text1_LostFocus()
{
    setYellow(Text1, false);
    if (typedWhole(Text1) < RangeStart)
        Text1->setText(QString::number(RangeStart));
    if (Direction == 2)
        Text2->setText(QString::number(static_cast<int64_t>(typedWhole(Text1)) + PointCount - 1));
}

void frmTrv_toCsv::Text2_LostFocus()
{
    setYellow(Text2, false);
    if (Direction != 1)
        return;
    if (typedWhole(Text2) > zs::gs().TrvLastNo)
        Text2->setText(QString::number(zs::gs().TrvLastNo));
    RangeStart = typedWhole(Text1);
    RangeEnd = typedWhole(Text2);
    try {
        CountRegisteredPoints();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
    setNumber(List7, PointCount);
}

void frmTrv_toCsv::cmdHyouzi_Click()
{
    if (Direction == 1) {
        showInViewer(TargetPath);
        return;
    }
    showInViewer(SourcePath);
    try {
        CountCsvLines();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmTrv_toCsv::cmdKaisi_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zs::gs();
    const bool withHeight = Option1->isChecked();
    int32_t first = 0, last = 0;
    try {
        if (Direction == 2)
            CountCsvLines();
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        return;
    }
    first = typedWhole(Text1);
    last = Direction == 2 ? static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(first) + PointCount - 1, INT32_MAX))
                          : typedWhole(Text2);
    if (Direction == 0 || (!Option4->isChecked() && !Option5->isChecked())) {
        zu::MsgBox("変換方法を選択してください。", zu::Icon::Critical, zu::Buttons::OK, "エラー");
        return;
    }
    if (Direction == 1) {
        const int32_t low = numberOf(List1), high = numberOf(List2);
        for (auto [n, box, words] : {std::tuple{first, Text1, " 番から ]"}, std::tuple{last, Text2, " 番まで ]"}})
            if (n < low || n > high) {
                zu::MsgBox("[ " + std::to_string(n) + words + "\n\n入力番号  " + std::to_string(low) + " ～ " +
                               std::to_string(high),
                           zu::Icon::Critical, zu::Buttons::OK, "エラー");
                box->setFocus();
                return;
            }
    } else {
        // A start below 1 would write no record at all: refused like one beyond the file.
        if (first < 1 || first > g.Trvmax - 1) {
            zu::MsgBox("[ " + std::to_string(first) + " 番から ]\n\n入力番号  1 ～ " + std::to_string(g.Trvmax - 1),
                       zu::Icon::Critical, zu::Buttons::OK, "エラー");
            Text1->setFocus();
            return;
        }
        if (numberOf(List2) >= first &&
            zu::MsgBox("登録済みの座標ファイルの内容が書き換えられます。\n\n入力番号  " + std::to_string(first) +
                           "　よろしいですか ？",
                       zu::Icon::Exclamation, zu::Buttons::YesNo, "座標データ 変換") != zu::Answer::Yes) {
            Text1->setFocus();
            return;
        }
        if (last > g.Trvmax &&
            zu::MsgBox("座標データファイルの容量が小さくて全部転送出来ないかもしれません。\n\nよろしいですか ？",
                       zu::Icon::Question, zu::Buttons::OKCancel, "座標データ 変換") != zu::Answer::OK) {
            Text1->setFocus();
            return;
        }
    }
    setYellow(Text1, false);
    setYellow(Text2, false);
    const int units = Direction == 1 ? last - first + 1 : PointCount;
    ProgressBar1->setRange(1, std::max(units, 2));
    ProgressBar1->setValue(1);
    if (PointCount > 1)
        ProgressBar1->show();
    try {
        if (Direction == 1) {
            auto file = zs::TrvFile::openCurrent(false);
            // The bar moves as the lists' bars do: at most four times a second.
            int done = 1;
            zu::ProgressPace pace([this](int v) { ProgressBar1->setValue(v); });
            const int32_t written = zv::exchange::exportCsv(TargetPath, file, first, last, withHeight, g.CoordDecimals, [&] {
                if (done < ProgressBar1->maximum())
                    pace(++done);
            });
            pace.finish();
            ProgressBar1->hide();
            zu::MsgBox("座標データ   " + std::to_string(written) + " 点 CSV形式（カンマ区切り）データに変換されました。",
                       zu::Icon::Information, zu::Buttons::OK, "CSV形式（カンマ区切り）変換");
            setNumber(List5, written);
            Label17->setText("点を変換しました。");
            cmdHyouzi->show();
        } else {
            auto file = zs::TrvFile::openCurrent();
            const auto records = zv::exchange::csvRecords(zv::exchange::readCsvLines(SourcePath), first, g.Trvmax,
                                                          withHeight, g.CoordDecimals, fileNameOf(SourcePath));
            g.TrvLastNo = zs::registerPoints(file, first, records);
            file.flush();
            if (static_cast<int32_t>(records.size()) < PointCount) {
                Text2->setText(QString::number(records.empty() ? first - 1 : records.back().No));
                setNumber(List7, static_cast<int64_t>(records.size()));
            }
            ShowPointFileInfo();
            ProgressBar1->hide();
            zu::MsgBox("CSV形式（カンマ区切り）データ   " + std::to_string(records.size()) + " 点 座標データに変換されました。",
                       zu::Icon::Information, zu::Buttons::OK, "座標データ 変換");
            Label17->setText("点を変換しました。");
        }
    } catch (const zv::text::RuntimeError& e) {
        ProgressBar1->hide();
        zs::bas_GenbaKanri::ShowError(e);
        cmdEND->setFocus();
        return;
    }
    uncheck(Option4);
    uncheck(Option5);
    cmdEND->setFocus();
}

void frmTrv_toCsv::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
