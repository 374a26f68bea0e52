#include "frmRivdrafter.h"

#include "bas_Rivdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "RivdrafterWindows.h"
#include "RiverDrawing.h"
#include "RiverSimaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zv::rivdrafter {

namespace {

namespace set = bas_Rivdrafter;

constexpr const char* InputErrorTitle = "入力エラー";
constexpr const char* ScaleRefused = "縮尺は一覧から選ぶか、「1/750」のように入力してください。";
constexpr const char* CommaRefused = "図面タイトルと河川名には「,」を使えません。";

// The denominator of a scale box; 0 for a text that names no scale.
int16_t scaleIn(const QComboBox* box)
{
    try {
        return std::max<int16_t>(0, scaleOf(box->currentText().toStdString()));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

frmRivdrafter::frmRivdrafter(QWidget* parent)
    : corridor::forms::SectionDrafterForm({SimaFileName, OutputFile, DoneTitle}, parent)
{
    setObjectName("frmRivdrafter");
    setCaption("河川横断データ → DXF 変換");
    setFont(ui::japaneseFont(9));

    makeHeader(true);

    auto* items = ui::makeFrame(this, "Frame1", "変換項目", {60, 1320, 5040, 5520});
    cmdOudanData = ui::makeButton(items, "cmdOudanData", "河川横断Simaデータ", {120, 270, 2160, 360});
    makeScaleRow(items);
    ui::makeLabel(items, "Label6", "断面数 ：", {120, 1260, 1200, 255});
    txtDanmenSuu = ui::makeTextBox(items, "txtDanmenSuu", {1440, 1215, 900, 315});
    txtDanmenSuu->setAlignment(Qt::AlignCenter);
    ui::makeLabel(items, "Label7", "本", {2400, 1260, 300, 255});
    ui::makeLabel(items, "Label8", "図面タイトル ：", {120, 1710, 1300, 255});
    txtTitle = ui::makeTextBox(items, "txtTitle", {1440, 1665, 2640, 315});
    ui::makeLabel(items, "Label9", "省略可", {4140, 1710, 800, 255});
    ui::makeLabel(items, "Label10", "河川名 ：", {120, 2130, 1300, 255});
    txtKasenMei = ui::makeTextBox(items, "txtKasenMei", {1440, 2085, 2640, 315});
    ui::makeLabel(items, "Label11", "省略可", {4140, 2130, 800, 255});
    ui::makeLabel(items, "Label12", "用紙選択 ：", {120, 2580, 1300, 255});
    txtYousi = ui::makeTextBox(items, "txtYousi", {1440, 2535, 2640, 315});
    cmdYousiSyousai = ui::makeButton(items, "cmdYousiSyousai", "詳細", {4140, 2520, 780, 345});
    ui::makeLabel(items, "Label13", "寸法枠配置 ：", {120, 3030, 1300, 255});
    txtSunpou = ui::makeMultiLineTextBox(items, "txtSunpou", {1440, 2985, 2640, 540});
    cmdSunWakuSyousai = ui::makeButton(items, "cmdSunWakuSyousai", "詳細", {4140, 3030, 780, 345});
    ui::makeLabel(items, "Label14", "寸法線 ：", {120, 3660, 1300, 255});
    txtSunSen = ui::makeMultiLineTextBox(items, "txtSunSen", {1440, 3615, 2640, 540});
    cmdSunSenSyousai = ui::makeButton(items, "cmdSunSenSyousai", "詳細", {4140, 3660, 780, 345});
    ui::makeLabel(items, "Label15", "断面配置 ：", {120, 4290, 1300, 255});
    // Wider than its neighbours by the room its summary needs in the suite's font; its
    // button moves right by as much.
    txtDanmen = ui::makeTextBox(items, "txtDanmen", {1440, 4245, 2730, 315});
    cmdDanmenSyousai = ui::makeButton(items, "cmdDanmenSyousai", "詳細", {4230, 4230, 780, 345});
    ui::makeLabel(items, "Label16", "文字高 ：", {120, 4740, 1300, 255});
    txtMozitaka = ui::makeMultiLineTextBox(items, "txtMozitaka", {1440, 4695, 2640, 720});
    cmdMozitakaSyousai = ui::makeButton(items, "cmdMozitakaSyousai", "詳細", {4140, 4830, 780, 345});

    makeFooter(6900);

    // Focus selects the whole text; Enter goes from the title to the river name to the start.
    const std::pair<QLineEdit*, QWidget*> enterTo[] = {{txtTitle, txtKasenMei}, {txtKasenMei, cmdStart}};
    for (const auto& hop : enterTo) {
        QLineEdit* box = hop.first;
        QWidget* next = hop.second;
        ui::onGotFocus(box, [box] { ui::sub_TextSentaku::TextSentaku(box); });
        ui::onKeyPress(box, [next](int& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
    }

    // The summaries wrap at the box's width. Left to itself the box shows a horizontal
    // scroll bar whenever a wrapped line with its trailing blanks is a pixel or two wider
    // than the box; that bar takes the height of the second line, which then brings a
    // vertical bar too and narrows the text further. A summary that wraps needs no
    // horizontal scrolling, and a run without blanks breaks where the width ends.
    for (QPlainTextEdit* summary : {txtSunpou, txtSunSen, txtMozitaka}) {
        summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        summary->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    connect(cmdOudanData, &QPushButton::clicked, this, [this] { cmdOudanData_Click(); });
    connect(cmdYousiSyousai, &QPushButton::clicked, this, [this] { cmdYousiSyousai_Click(); });
    connect(cmdSunWakuSyousai, &QPushButton::clicked, this, [this] { cmdSunWakuSyousai_Click(); });
    connect(cmdSunSenSyousai, &QPushButton::clicked, this, [this] { cmdSunSenSyousai_Click(); });
    connect(cmdDanmenSyousai, &QPushButton::clicked, this, [this] { cmdDanmenSyousai_Click(); });
    connect(cmdMozitakaSyousai, &QPushButton::clicked, this, [this] { cmdMozitakaSyousai_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    // The title and river name are drawn from the CP932 drawing list.
    ui::textEntry(txtTitle, "図面タイトル");
    ui::textEntry(txtKasenMei, "河川名");
}

void frmRivdrafter::Form_Load()
{
    loadNames(8070, {txtSagyou, txtFileMei, txtDanmenSuu, txtYousi, txtSunpou, txtSunSen, txtDanmen, txtMozitaka});
    try {
        const auto sections = MakeSimaFile();
        if (!sections)
            site::bas_K_ErrMsg::K_ErrMsg("河川横断");
        SectionCount = sections.value_or(0);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Without the intermediate file and the settings there is nothing to convert.
        cmdStart->setEnabled(false);
        return;
    }
    txtDanmenSuu->setText(QString::number(SectionCount));
    set::LoadScaleSettings();
    dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
    set::LoadFrameSettings();
    set::LoadDimLineSettings();
    set::LoadLayoutSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    fillScales(scaleEntries(), s.HeightScale, s.DistanceScale);
    txtTitle->setText(ui::qs(s.DrawingTitle));
    txtKasenMei->setText(ui::qs(s.RiverName));
    showSummaries();
}

void frmRivdrafter::showSummaries()
{
    const auto& s = set::settings();
    txtYousi->setText(ui::qs(dxf::bas_Yousi_DXF_Const::sheetSummary(site::gs().Drawing.Sheet)));
    txtSunpou->setPlainText(ui::qs(set::frameSummary(s)));
    txtSunSen->setPlainText(ui::qs(set::dimLineSummary(s)));
    txtDanmen->setText(ui::qs(set::layoutSummary(s)));
    txtMozitaka->setPlainText(ui::qs(set::textHeightSummary(s)));
}

void frmRivdrafter::cmdOudanData_Click() { openSimaFile(); }

void frmRivdrafter::cmdYousiSyousai_Click()
{
    showSheetDetail("frmK_OuWakuSyousai", "横断図用紙 詳細設定", txtYousi);
}

void frmRivdrafter::cmdSunWakuSyousai_Click()
{
    frmK_OuSunWakuSyousai w([this] { showSummaries(); }, this);
    placeDetail(w);
    const auto& s = set::settings();
    if (text::trimmed(s.ViewSide) == set::Downstream) {
        w.Option1->setChecked(true);
        w.Option1_Click();
    } else {
        w.Option2->setChecked(true);
        w.Option2_Click();
    }
    w.Check1->setChecked(s.FrameOn == 1);
    w.txtSunTitle->setText(QString::number(s.TitleOffset));
    w.txtSunSoku->setText(QString::number(s.StationOffset));
    w.txtSunSita->setText(QString::number(s.FrameOffset));
    w.showModal();
}

void frmRivdrafter::cmdSunSenSyousai_Click()
{
    showDetail<frmK_OuSunSenSyousai>();
}

void frmRivdrafter::cmdDanmenSyousai_Click()
{
    showDetail<frmRivsectionmenSyousai>();
}

void frmRivdrafter::cmdMozitakaSyousai_Click()
{
    showDetail<frmK_OuMozitakaSyousai>();
}

void frmRivdrafter::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // A scale that names no denominator could only end in an error box after the settings
    // were overwritten: the window refuses it first and keeps everything as it was.
    const int16_t heightScale = scaleIn(Combo1[0]);
    const int16_t distanceScale = scaleIn(Combo1[1]);
    for (auto [scale, box] : {std::pair{heightScale, Combo1[0]}, std::pair{distanceScale, Combo1[1]}}) {
        if (scale <= 0) {
            ui::MsgBox(ScaleRefused, ui::Icon::Exclamation, ui::Buttons::OK, InputErrorTitle);
            box->setFocus();
            return;
        }
    }
    // A comma would split the text record of the drawing list.
    for (auto* box : {txtTitle, txtKasenMei}) {
        if (box->text().contains(',')) {
            ui::MsgBox(CommaRefused, ui::Icon::Exclamation, ui::Buttons::OK, InputErrorTitle);
            ui::sub_TextSentaku::TextSentaku(box);
            return;
        }
    }
    runConversion([&](dxf::bas_DXFmk1::Progress& progress) {
        return Convert(heightScale, distanceScale, txtTitle->text().toStdString(), txtKasenMei->text().toStdString(),
                       txtDanmenSuu->text().toInt(), progress);
    });
}

}  // namespace zv::rivdrafter
