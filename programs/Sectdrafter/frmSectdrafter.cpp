/*
 * Main window of the cross-section drawing program. On loading it first writes the intermediate
 * file, then loads the settings and shows them as summaries; the detail buttons open windows that
 * change those settings. The start button hands the two scale texts and the station count to
 * Convert. The settings are shared objects, not copies held by the window, so the summaries and
 * the conversion work from the same values.
 */
#include "frmSectdrafter.h"

#include "bas_Sectdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "SectdrafterWindows.h"
#include "SectionDrawing.h"
#include "SectionSimaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::sectdrafter {

namespace {
namespace set = bas_Sectdrafter;
}  // namespace

// The base form receives the names of the intermediate and output files and the title for the
// finished conversion. The buttons are connected last, because each must exist before its signal
// can be bound.
frmSectdrafter::frmSectdrafter(QWidget* parent)
    : corridor::forms::SectionDrafterForm({SimaFileName, OutputFile, DoneTitle}, parent)
{
    setObjectName("frmSectdrafter");
    setCaption("横断データ → DXF 変換");
    setFont(ui::japaneseFont(9));

    makeHeader(false);

    auto* items = ui::makeFrame(this, "Frame1", "変換項目", {60, 1320, 5040, 3660});
    cmdOudanData = ui::makeButton(items, "cmdOudanData", "横断Simaデータ", {120, 270, 1800, 360});
    makeScaleRow(items);
    ui::makeLabel(items, "Label6", "断面数 ：", {120, 1260, 1200, 255});
    txtDanmenSuu = ui::makeTextBox(items, "txtDanmenSuu", {1440, 1215, 900, 315});
    ui::makeLabel(items, "Label7", "本", {2400, 1260, 300, 255});
    ui::makeLabel(items, "Label8", "用紙選択 ：", {120, 1710, 1300, 255});
    txtYousi = ui::makeTextBox(items, "txtYousi", {1440, 1665, 2640, 315});
    cmdYousiSyousai = ui::makeButton(items, "cmdYousiSyousai", "詳細", {4140, 1650, 780, 345});
    ui::makeLabel(items, "Label9", "断面配置 ：", {120, 2160, 1300, 255});
    txtDanmen = ui::makeTextBox(items, "txtDanmen", {1440, 2115, 2640, 315});
    cmdDanmenSyousai = ui::makeButton(items, "cmdDanmenSyousai", "詳細", {4140, 2100, 780, 345});
    ui::makeLabel(items, "Label10", "測点位置 ：", {120, 2610, 1300, 255});
    txtSokuten = ui::makeMultiLineTextBox(items, "txtSokuten", {1440, 2565, 2640, 540});
    // The summary wraps at the box's width. Left to itself the box shows a horizontal scroll
    // bar whenever a wrapped line with its trailing blanks is a pixel wider than the box,
    // and the bars then come and go for ever as each changes the width the other leaves.
    txtSokuten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSokuten->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    cmdSokutenSyousai = ui::makeButton(items, "cmdSokutenSyousai", "詳細", {4140, 2610, 780, 345});
    ui::makeLabel(items, "Label11", "文字高 ：", {120, 3240, 1300, 255});
    txtMozitaka = ui::makeTextBox(items, "txtMozitaka", {1440, 3195, 2640, 315});
    cmdMozitakaSyousai = ui::makeButton(items, "cmdMozitakaSyousai", "詳細", {4140, 3180, 780, 345});

    makeFooter(5040);

    // Passing this as the context ends the connection when the window is destroyed, so the lambda
    // cannot run on a window that is gone.
    connect(cmdOudanData, &QPushButton::clicked, this, [this] { cmdOudanData_Click(); });
    connect(cmdYousiSyousai, &QPushButton::clicked, this, [this] { cmdYousiSyousai_Click(); });
    connect(cmdDanmenSyousai, &QPushButton::clicked, this, [this] { cmdDanmenSyousai_Click(); });
    connect(cmdSokutenSyousai, &QPushButton::clicked, this, [this] { cmdSokutenSyousai_Click(); });
    connect(cmdMozitakaSyousai, &QPushButton::clicked, this, [this] { cmdMozitakaSyousai_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
}

void frmSectdrafter::Form_Load()
{
    loadNames(6270, {txtSagyou, txtFileMei, txtDanmenSuu, txtYousi, txtDanmen, txtSokuten, txtMozitaka});
    try {
        // The count is kept as a member for the conversion. The text box only displays it, and its
        // text is not read back.
        SectionCount = MakeSimaFile();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Without the intermediate file and the settings there is nothing to convert.
        cmdStart->setEnabled(false);
        // Returning here leaves the settings unloaded and the summaries unfilled, which is why the
        // start button has to be disabled first.
        return;
    }
    txtDanmenSuu->setText(QString::number(SectionCount));
    // All groups have to be loaded before the scale lists and summaries are filled below;
    // otherwise these would show the built-in defaults or older values instead of the site's.
    set::LoadScaleSettings();
    dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
    set::LoadLayoutSettings();
    set::LoadStationSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    fillScales(scaleEntries(), s.HeightScale, s.DistanceScale);
    showSummaries();
}

// Takes every text from the shared settings and none from the boxes, so it can be run again after
// any change to them.
void frmSectdrafter::showSummaries()
{
    const auto& s = set::settings();
    // The sheet is kept with the site's drawing settings, apart from this program's own. Convert
    // passes the same object to drawingLines.
    txtYousi->setText(ui::qs(dxf::bas_Yousi_DXF_Const::sheetSummary(site::gs().Drawing.Sheet)));
    txtDanmen->setText(ui::qs(set::layoutSummary(s)));
    txtSokuten->setPlainText(ui::qs(set::stationSummary(s)));
    txtMozitaka->setText(ui::qs(set::textHeightSummary(s)));
}

void frmSectdrafter::cmdOudanData_Click() { openSimaFile(); }

void frmSectdrafter::cmdYousiSyousai_Click()
{
    showSheetDetail("frmRD_OuWakuSyousai", "横断図用紙 詳細設定", txtYousi);
}

void frmSectdrafter::cmdDanmenSyousai_Click()
{
    // The type argument alone selects the window; the station and text height buttons below work
    // the same way.
    showDetail<frmRoadsectionmenSyousai>();
}

void frmSectdrafter::cmdSokutenSyousai_Click()
{
    showDetail<frmRD_OuSokutenSyousai>();
}

void frmSectdrafter::cmdMozitakaSyousai_Click()
{
    showDetail<frmRD_OuMozitakaSyousai>();
}

void frmSectdrafter::cmdStart_Click()
{
    // Rejected entries end the click here, before Convert saves the scales or touches the drawing.
    if (!ui::entriesAccepted(this))
        return;
    runConversion([this](dxf::bas_DXFmk1::Progress& progress) {
        // The first list is the height scale and the second the distance scale. Both offer the
        // same entries, so swapping them would raise no error but would stretch the wrong axis.
        // Convert draws the intermediate file as it stands and does not make it anew from the
        // results.
        return Convert(Combo1[0]->currentText().toStdString(), Combo1[1]->currentText().toStdString(), SectionCount,
                       progress);
    });
}

}  // namespace zv::sectdrafter
