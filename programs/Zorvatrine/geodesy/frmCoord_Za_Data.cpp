#include "frmCoord_Za_Data.h"

#include "bas_CoordCnge.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "site/ViewerOpen.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedWindow.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::zorvatrine::geodesy {

namespace C = bas_CoordCnge;
using zv::ui::qs;

namespace {

constexpr uint32_t kLightYellow = 0xC0FFFF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr const char* kZaTitle = "測地系 座標変換";

int32_t wholeNumber(const QLineEdit* box)
{
    const double v = zv::text::Val(box->text().toStdString());
    return static_cast<int32_t>(std::llround(std::clamp(v, -1e9, 1e9)));
}

}  // namespace

frmCoord_Za_Data::frmCoord_Za_Data(QWidget* parent) : zv::ui::Form(parent)
{
    using namespace zv::ui;
    setObjectName("frmCoord_Za_Data");
    setCaption("日本測地系 → 世界測地系 座標変換データ作成");
    zv::ui::setFixedBorder(this);
    setFont(japaneseFont(9));
    auto* head = makePanel(this, "SSPanel2", {120, 60, 5460, 1035});
    makeLabel(head, "Label5", "作業名", {180, 120, 2800, 195});
    txtSagyou = makeMultiLineTextBox(head, "txtSagyou", {180, 360, 2800, 555});
    makeLabel(head, "lblArea", "座標系", {3060, 120, 615, 195});
    txtArea = makeTextBox(head, "txtArea", {3120, 480, 495, 270});
    makeLabel(head, "lblFileName", "作成ファイル名", {3780, 120, 1560, 195});
    txtFileName = makeTextBox(head, "txtFileName", {3780, 480, 1560, 270});

    auto* place = makeFrame(this, "Frame1", "変換データの書き込み場所", {120, 1200, 5460, 900});
    lblDir = makeLabel(place, "lblDir", "", {120, 300, 4080, 480});
    lblDir->setWordWrap(true);
    setForeColor(lblDir, 0xFF0000);
    cmdSansyou = makeButton(place, "cmdSansyou", "参照", {4320, 300, 1000, 375});

    auto* source = makeFrame(this, "Frame2", "座標データファイル名", {120, 2160, 5460, 1380});
    txtFile1 = makeTextBox(source, "txtFile1", {120, 300, 1800, 300});
    makeLabel(source, "Label7", "ファイルの内容", {2100, 300, 1600, 255});
    makeLabel(source, "Label8", "登録Min番号", {240, 720, 1400, 255});
    makeLabel(source, "Label9", "登録Max番号", {1980, 720, 1400, 255});
    makeLabel(source, "Label10", "登 録 点 数", {3720, 720, 1400, 255});
    List1 = makeTextBox(source, "List1", {240, 990, 1400, 285});
    List2 = makeTextBox(source, "List2", {1980, 990, 1400, 285});
    List3 = makeTextBox(source, "List3", {3720, 990, 1400, 285});

    auto* target = makeFrame(this, "Frame3", "変換ファイル名", {120, 3600, 5460, 660});
    txtFile2 = makeTextBox(target, "txtFile2", {120, 270, 3000, 300});
    QFont bold = txtFile2->font();
    bold.setBold(true);
    txtFile2->setFont(bold);

    Text1 = makeTextBox(this, "Text1", {120, 4440, 800, 315});
    makeLabel(this, "Label15", "番から", {980, 4485, 700, 255});
    Text2 = makeTextBox(this, "Text2", {1700, 4440, 800, 315});
    makeLabel(this, "Label16", "番までの", {2560, 4485, 900, 255});
    List7 = makeTextBox(this, "List7", {3480, 4440, 700, 315});
    Label17 = makeLabel(this, "Label17", "点を変換します。", {4240, 4485, 1400, 255});
    for (QLineEdit* box : {Text1, Text2, List7, List1, List2, List3})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {120, 4920, 5460, 255});
    cmdKaisi = makeButton(this, "cmdKaisi", "作成開始", {120, 5400, 1700, 420});
    cmdKekka = makeButton(this, "cmdKekka", "作成データ表示", {1960, 5400, 1700, 420});
    cmdEND = makeButton(this, "cmdEND", "終了", {3880, 5400, 1700, 420});

    // The range is of whole point numbers: one typed with a comma or letters is refused
    // rather than read by its leading digits.
    const NumberKind pointNo{.decimals = 0};
    numberEntry(Text1, "変換する最初の点番号", pointNo);
    numberEntry(Text2, "変換する最後の点番号", pointNo);
    onGotFocus(Text1, [this] { zv::ui::setBackColor(Text1, kLightYellow); });
    onGotFocus(Text2, [this] { zv::ui::setBackColor(Text2, kLightYellow); });
    onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            Text2->setFocus();
        }
    });
    onKeyPress(Text2, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdKaisi->setFocus();
        }
    });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    connect(cmdSansyou, &QPushButton::clicked, this, [this] { cmdSansyou_Click(); });
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { unload(); });
}

void frmCoord_Za_Data::Form_Load()
{
    Move(6070, 2100, 5805, 6690);
    auto& g = zv::site::gs();
    txtSagyou->setPlainText(qs(zv::text::trimmed(g.WorkName)));
    txtArea->setText(QString::number(g.AreaNo));
    txtFileName->setText(qs(C::InputFileName));
    outputPath_ = g.GenbaFolder + C::InputFileName;
    C::paths().input = outputPath_;
    try {
        auto file = zv::site::TrvFile::openCurrent(false);
        g.TrvLastNo = file.lastNo();
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        g.TrvLastNo = 0;
    }
    ClearSummary();
    lblDir->setText(qs(outputPath_));
    ShowFileSummary();
    ProgressBar1->setVisible(false);
    txtFile1->setText("Trvxyz.sav");
    txtFile2->setText(qs(C::InputFileName));
    for (QLineEdit* box : {txtArea, txtFileName, txtFile1, txtFile2, List1, List2, List3, List7})
        box->setEnabled(false);
}

void frmCoord_Za_Data::ClearSummary()
{
    cmdKekka->setVisible(false);
    for (QLineEdit* box : {List1, List2, List3, List7, Text1, Text2})
        box->clear();
    Label17->setText("点を変換します。");
    zv::ui::setBackColor(Text1, kWhite);
    zv::ui::setBackColor(Text2, kWhite);
}

void frmCoord_Za_Data::CountRange()
{
    rangeCount_ = 0;
    if (zv::site::gs().TrvLastNo == 0)
        return;
    try {
        const auto r = C::countRange(zv::site::gs().GenbaFolder, zv::site::gs().Trvmax, rangeStart_, rangeEnd_);
        rangeCount_ = r.count;
        if (r.count > 0)
            rangeStart_ = r.first;
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
    }
}

void frmCoord_Za_Data::ShowFileSummary()
{
    rangeStart_ = 1;
    rangeEnd_ = zv::site::gs().TrvLastNo;
    CountRange();
    lowest_ = rangeStart_;
    List1->setText(QString::number(lowest_));
    List2->setText(QString::number(zv::site::gs().TrvLastNo));
    List3->setText(QString::number(rangeCount_));
    Text1->setText(List1->text());
    Text2->setText(List2->text());
    List7->setText(QString::number(rangeCount_));
    zv::ui::setBackColor(Text1, kLightYellow);
    zv::ui::setBackColor(Text2, kLightYellow);
}

void frmCoord_Za_Data::Text1_LostFocus()
{
    zv::ui::setBackColor(Text1, kWhite);
    if (wholeNumber(Text1) < lowest_)
        Text1->setText(QString::number(lowest_));
    rangeStart_ = wholeNumber(Text1);
    rangeEnd_ = wholeNumber(Text2);
    CountRange();
    List7->setText(QString::number(rangeCount_));
}

void frmCoord_Za_Data::Text2_LostFocus()
{
    const int32_t last = zv::site::gs().TrvLastNo;
    if (wholeNumber(Text2) > last)
        Text2->setText(QString::number(last));
    rangeStart_ = wholeNumber(Text1);
    rangeEnd_ = wholeNumber(Text2);
    CountRange();
    List7->setText(QString::number(rangeCount_));
    zv::ui::setBackColor(Text2, kWhite);
}

void frmCoord_Za_Data::cmdSansyou_Click()
{
    const std::string chosen = zv::ui::DialogService::instance().openFile(
        "変換データの書き込み場所を選択してください。", zv::site::gs().GenbaFolder,
        {{"Text (*.in)", "*.in"}, {"全てのファイル (*.*)", "*"}}, this);
    outputPath_ = chosen;
    lblDir->setText(qs(chosen));
    txtFile2->setText(qs(chosen.empty() ? std::string() : std::filesystem::path(chosen).filename().string()));
    if (!chosen.empty())
        Text1->setFocus();
}

void frmCoord_Za_Data::cmdKaisi_Click()
{
    if (!zv::ui::entriesAccepted(this))
        return;
    auto& g = zv::site::gs();
    // The work name heads the conversion data: one line of it.
    if (const zv::ui::EntryCheck c = zv::ui::checkText(txtSagyou->toPlainText().toStdString(), {}); !c) {
        zv::ui::showRefusal(c, "作業名", 0, txtSagyou, false);
        txtSagyou->setFocus();
        return;
    }
    cmdKekka->setVisible(false);
    const int32_t a = wholeNumber(Text1), e = wholeNumber(Text2);
    if (txtFile2->text().isEmpty() || outputPath_.empty()) {
        zv::ui::MsgBox("変換データの書き込み場所とファイル名を指定してください。", zv::ui::Icon::Critical,
                       zv::ui::Buttons::OK, "エラー");
        cmdSansyou->setFocus();
        return;
    }
    const std::string range = "入力番号  " + std::to_string(lowest_) + " ～ " + std::to_string(g.TrvLastNo);
    if (a > g.TrvLastNo || a < lowest_) {
        zv::ui::MsgBox("[ " + std::to_string(a) + " 番から ]\n\n" + range, zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                       "エラー");
        Text1->setFocus();
        return;
    }
    if (e > g.TrvLastNo || e < lowest_) {
        zv::ui::MsgBox("[ " + std::to_string(e) + " 番まで ]\n\n" + range, zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                       "エラー");
        Text2->setFocus();
        return;
    }
    zv::ui::setBackColor(Text1, kWhite);
    zv::ui::setBackColor(Text2, kWhite);
    g.WorkName = txtSagyou->toPlainText().toStdString();
    C::paths().input = outputPath_;
    try {
        rangeCount_ = C::WriteFromPointFile(g.GenbaFolder, g.Trvmax, outputPath_, g.WorkName, g.AreaNo, a, e);
    } catch (const zv::text::RuntimeError& err) {
        zv::site::bas_GenbaKanri::ShowError(err);
        return;
    }
    zv::ui::MsgBox("座標データ   " + std::to_string(rangeCount_) + " 点 測地系変換データが作成されました。",
                   zv::ui::Icon::Information, zv::ui::Buttons::OK, kZaTitle);
    List7->setText(QString::number(rangeCount_));
    Label17->setText("点を変換しました。");
    cmdKekka->setVisible(true);
}

void frmCoord_Za_Data::cmdKekka_Click() { zv::site::OpenPathInViewer(outputPath_); }

}  // namespace zv::zorvatrine::geodesy
