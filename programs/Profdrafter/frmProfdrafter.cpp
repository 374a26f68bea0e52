/*
 * Builds the working window, prepares the route when it loads and starts the conversion. Loading
 * writes the intermediate file, takes the route's measures from it and then reads the settings,
 * since the default datum depends on the lowest ground. The detail windows work on the same shared
 * settings, and showSummaries rewrites the short texts from them. Start hands the chosen scales
 * and the measures taken at load to Convert.
 */
#include "frmProfdrafter.h"

#include "bas_Profdrafter.h"
#include "calc/fun_Dbl_Format2.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "ProfdrafterRun.h"
#include "ProfdrafterWindows.h"
#include "ProfileDrawing.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::profdrafter {

namespace {
namespace set = bas_Profdrafter;

// Formats to a fixed width and strips the padding: 3 at width 7 with 2 decimals shows as "3.00".
std::string fixed(double v, int width, int decimals)
{
    return text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals));
}
}  // namespace

frmProfdrafter::frmProfdrafter(QWidget* parent)
    : corridor::forms::SectionDrafterForm({SimaFileName, OutputFile, DoneTitle}, parent)
{
    setObjectName("frmProfdrafter");
    setCaption("縦断データ → DXF 変換");
    setFont(ui::japaneseFont(9));

    makeHeader(true);

    // The four numbers are left, top, width and height within the parent. The last row ends at
    // 3180 + 345 = 3525 of the frame's 3600, so a further row needs a taller frame and a lower
    // footer.
    auto* items = ui::makeFrame(this, "Frame1", "変換項目", {60, 1320, 5040, 3600});
    cmdJyudanData = ui::makeButton(items, "cmdJyudanData", "縦断Simaデータ", {120, 270, 1800, 360});
    makeScaleRow(items);
    ui::makeLabel(items, "Label6", "高低差 ：", {120, 1230, 1200, 255});
    txtdH = ui::makeTextBox(items, "txtdH", {1440, 1185, 1200, 315});
    ui::makeLabel(items, "Label7", "m", {2700, 1230, 300, 255});
    ui::makeLabel(items, "Label8", "距　離 ：", {120, 1620, 1200, 255});
    txtTD = ui::makeTextBox(items, "txtTD", {1440, 1575, 1200, 315});
    ui::makeLabel(items, "Label9", "m", {2700, 1620, 300, 255});
    for (auto* b : {txtdH, txtTD})
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::makeLabel(items, "Label10", "用紙選択 ：", {120, 2070, 1300, 255});
    txtYousi = ui::makeTextBox(items, "txtYousi", {1440, 2025, 2640, 315});
    cmdYousiSyousai = ui::makeButton(items, "cmdYousiSyousai", "詳細", {4140, 2010, 780, 345});
    ui::makeLabel(items, "Label11", "断面配置 ：", {120, 2460, 1300, 255});
    txtDanmen = ui::makeTextBox(items, "txtDanmen", {1440, 2415, 2640, 315});
    cmdDanmenSyousai = ui::makeButton(items, "cmdDanmenSyousai", "詳細", {4140, 2400, 780, 345});
    ui::makeLabel(items, "Label12", "帯 項目 ：", {120, 2850, 1300, 255});
    txtObiKoumoku = ui::makeTextBox(items, "txtObiKoumoku", {1440, 2805, 2640, 315});
    cmdRD_JyuObiSyousai = ui::makeButton(items, "cmdRD_JyuObiSyousai", "詳細", {4140, 2790, 780, 345});
    ui::makeLabel(items, "Label13", "文字高 ：", {120, 3240, 1300, 255});
    txtMozitaka = ui::makeTextBox(items, "txtMozitaka", {1440, 3195, 2640, 315});
    cmdMozitakaSyousai = ui::makeButton(items, "cmdMozitakaSyousai", "詳細", {4140, 3180, 780, 345});

    makeFooter(4980);

    // Passing this as the context object lets Qt drop the connections when the window is
    // destroyed, so no lambda runs on a dead window.
    connect(cmdJyudanData, &QPushButton::clicked, this, [this] { cmdJyudanData_Click(); });
    connect(cmdYousiSyousai, &QPushButton::clicked, this, [this] { cmdYousiSyousai_Click(); });
    connect(cmdDanmenSyousai, &QPushButton::clicked, this, [this] { cmdDanmenSyousai_Click(); });
    connect(cmdRD_JyuObiSyousai, &QPushButton::clicked, this, [this] { cmdRD_JyuObiSyousai_Click(); });
    connect(cmdMozitakaSyousai, &QPushButton::clicked, this, [this] { cmdMozitakaSyousai_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
}

void frmProfdrafter::Form_Load()
{
    loadNames(6210, {txtSagyou, txtFileMei, txtdH, txtTD, txtYousi, txtDanmen, txtObiKoumoku, txtMozitaka});
    try {
        // Comes first because everything after it needs the results: if they are missing or
        // damaged this raises, and no setting is loaded.
        Measures = WriteProfileSima();
        auto& s = set::settings();
        // Must precede LoadLayoutSettings, which copies DefaultDatum into the layout before
        // reading the file. In the other order a site without a layout file would show the datum
        // left from before.
        s.DefaultDatum = set::DatumBelow(Measures.lowestGround);
        set::LoadLayoutSettings();
        set::LoadScaleSettings();
        dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
        set::LoadBandSettings();
        set::LoadTextHeightSettings();
        // Height difference and route length come from the rounded values in the intermediate
        // file: ground from 123.45 to 126.45 shows as "3.00".
        txtdH->setText(ui::qs(fixed(Measures.highestGround - Measures.lowestGround, 7, 2)));
        txtTD->setText(ui::qs(fixed(Measures.largestChainage - Measures.smallestChainage, 9, 2)));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Without the intermediate file and the settings there is nothing to draw.
        cmdStart->setEnabled(false);
        // Leaves before the scale lists are filled and the summaries written, as the settings may
        // be loaded in part or not at all.
        return;
    }
    const auto& s = set::settings();
    // The vertical scale goes to the first list and the horizontal to the second; cmdStart_Click
    // reads Combo1[0] and Combo1[1] in that order.
    fillScales(scaleEntries(), s.VerticalScale, s.HorizontalScale);
    showSummaries();
}

void frmProfdrafter::showSummaries()
{
    const auto& s = set::settings();
    // The sheet is kept with the site's drawing data, not in the settings object that feeds the
    // other three summaries.
    txtYousi->setText(ui::qs(dxf::bas_Yousi_DXF_Const::sheetSummary(site::gs().Drawing.Sheet)));
    txtDanmen->setText(ui::qs(set::layoutSummary(s)));
    txtObiKoumoku->setText(ui::qs(set::bandSummary(s)));
    txtMozitaka->setText(ui::qs(set::textHeightSummary(s)));
    // A summary longer than its box shows its beginning.
    for (auto* b : {txtYousi, txtDanmen, txtObiKoumoku, txtMozitaka})
        b->setCursorPosition(0);
}

void frmProfdrafter::cmdJyudanData_Click() { openSimaFile(); }

void frmProfdrafter::cmdYousiSyousai_Click()
{
    showSheetDetail("frmRD_JyuWakuSyousai", "縦断図 用紙詳細設定", txtYousi);
}

void frmProfdrafter::cmdDanmenSyousai_Click()
{
    showDetail<frmRoadprofilemenSyousai>(2200);
}

void frmProfdrafter::cmdRD_JyuObiSyousai_Click()
{
    // The window lives on the stack and its callback captures this; both hold because showModal
    // keeps this function running until the window is closed.
    frmRD_JyuObiSyousai w([this] { showSummaries(); }, this);
    w.load();
    w.Move(Left() + 5330, 2100);
    w.showModal();
}

void frmProfdrafter::cmdMozitakaSyousai_Click()
{
    showDetail<frmRD_JyuMozitakaSyousai>(2400);
}

void frmProfdrafter::cmdStart_Click()
{
    // Stops before Convert is reached, so a refused entry such as the scale "1/5a0" leaves the
    // saved scales and the earlier drawing as they were.
    if (!ui::entriesAccepted(this))
        return;
    runConversion([this](dxf::bas_DXFmk1::Progress& progress) {
        // Scales and distance go over as the text on display, and Convert turns " 1/100" into the
        // saved scale 100. Measures is the copy from Form_Load; the route is not measured again
        // here.
        return Convert(Combo1[0]->currentText().toStdString(), Combo1[1]->currentText().toStdString(), Measures,
                       txtTD->text().toStdString(), progress);
    });
}

}  // namespace zv::profdrafter
