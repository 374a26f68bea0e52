#include "frmSectdrafter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "SectdrafterWindows.h"
#include "SectionDrawing.h"
#include "SectionSimaFile.h"
#include "bas_Sectdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "forms/DxfBarProgress.h"
#include "forms/frmRD_WakuSyousai.h"
#include "site/Globals.h"
#include "site/bas_AutoCADFile_Open.h"
#include "site/bas_GenbaKanri.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

namespace zv::sectdrafter {

namespace {
namespace set = bas_Sectdrafter;
}  // namespace

frmSectdrafter::frmSectdrafter(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmSectdrafter");
    setCaption("横断データ → DXF 変換");
    setFont(ui::japaneseFont(9));

    auto* top = ui::makePanel(this, "SSPanel2", {60, 60, 5040, 1200});
    auto* l1 = ui::makeLabel(top, "Label1", "作業名 ：", {120, 120, 1500, 255});
    txtSagyou = ui::makeMultiLineTextBox(top, "txtSagyou", {1680, 90, 3240, 480});
    auto* l2 = ui::makeLabel(top, "Label2", "作成ファイル名 ：", {120, 720, 1560, 255});
    txtFileMei = ui::makeTextBox(top, "txtFileMei", {1680, 690, 3240, 315});
    for (auto* l : {l1, l2})
        ui::setBackColor(l, ui::RGB(192, 255, 192));

    auto* items = ui::makeFrame(this, "Frame1", "変換項目", {60, 1320, 5040, 3660});
    cmdOudanData = ui::makeButton(items, "cmdOudanData", "横断Simaデータ", {120, 270, 1800, 360});
    ui::makeLabel(items, "Label3", "縮  尺", {120, 780, 800, 255});
    ui::makeLabel(items, "Label4", "縦 ：", {960, 780, 500, 255});
    Combo1[0] = ui::makeCombo(items, "Combo1(0)", {1440, 735, 1200, 330}, false);
    ui::makeLabel(items, "Label5", "横 ：", {2760, 780, 500, 255});
    Combo1[1] = ui::makeCombo(items, "Combo1(1)", {3240, 735, 1200, 330}, false);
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
    cmdSokutenSyousai = ui::makeButton(items, "cmdSokutenSyousai", "詳細", {4140, 2610, 780, 345});
    ui::makeLabel(items, "Label11", "文字高 ：", {120, 3240, 1300, 255});
    txtMozitaka = ui::makeTextBox(items, "txtMozitaka", {1440, 3195, 2640, 315});
    cmdMozitakaSyousai = ui::makeButton(items, "cmdMozitakaSyousai", "詳細", {4140, 3180, 780, 345});

    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {60, 5040, 5040, 200});
    cmdStart = ui::makeButton(this, "cmdStart", "変換開始", {60, 5310, 1560, 420});
    cmdAutoCAD = ui::makeButton(this, "cmdAutoCAD", "変換ﾌｧｲﾙ表示", {1800, 5310, 1560, 420});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3540, 5310, 1560, 420});

    connect(cmdOudanData, &QPushButton::clicked, this, [this] { cmdOudanData_Click(); });
    connect(cmdYousiSyousai, &QPushButton::clicked, this, [this] { cmdYousiSyousai_Click(); });
    connect(cmdDanmenSyousai, &QPushButton::clicked, this, [this] { cmdDanmenSyousai_Click(); });
    connect(cmdSokutenSyousai, &QPushButton::clicked, this, [this] { cmdSokutenSyousai_Click(); });
    connect(cmdMozitakaSyousai, &QPushButton::clicked, this, [this] { cmdMozitakaSyousai_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdAutoCAD, &QPushButton::clicked, this, [this] { cmdAutoCAD_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmSectdrafter::Form_Load()
{
    Move(500, 1100, 5260, 6270);
    auto& g = site::gs();
    txtSagyou->setPlainText(ui::qs(g.WorkName));
    txtFileMei->setText(ui::qs(OutputFile));
    for (QWidget* w : std::initializer_list<QWidget*>{txtSagyou, txtFileMei, txtDanmenSuu, txtYousi, txtDanmen,
                                                       txtSokuten, txtMozitaka})
        w->setEnabled(false);
    ProgressBar1->hide();
    cmdAutoCAD->setEnabled(text::findFile(g.GenbaFolder, OutputFile).has_value());
    g.AbortFlag = 0;
    try {
        SectionCount = MakeSimaFile();
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        // Without the intermediate file and the settings there is nothing to convert.
        cmdStart->setEnabled(false);
        return;
    }
    txtDanmenSuu->setText(QString::number(SectionCount));
    set::LoadScaleSettings();
    dxf::bas_Yousi_DXF_Const::LoadPaperSettings();
    set::LoadLayoutSettings();
    set::LoadStationSettings();
    set::LoadTextHeightSettings();
    const auto& s = set::settings();
    for (auto* c : Combo1) {
        c->clear();
        for (const auto& e : scaleEntries())
            c->addItem(ui::qs(e));
    }
    Combo1[0]->setEditText(ui::qs(" 1/" + std::to_string(s.HeightScale)));
    Combo1[1]->setEditText(ui::qs(" 1/" + std::to_string(s.DistanceScale)));
    showSummaries();
}

void frmSectdrafter::showSummaries()
{
    const auto& s = set::settings();
    txtYousi->setText(ui::qs(dxf::bas_Yousi_DXF_Const::sheetSummary(site::gs().Drawing.Sheet)));
    txtDanmen->setText(ui::qs(set::layoutSummary(s)));
    txtSokuten->setPlainText(ui::qs(set::stationSummary(s)));
    txtMozitaka->setText(ui::qs(set::textHeightSummary(s)));
}

void frmSectdrafter::cmdOudanData_Click() { site::bas_GenbaKanri::OpenInViewer(SimaFileName); }

void frmSectdrafter::placeDetail(ui::Form& detail)
{
    detail.load();
    detail.Move(Left() + 5330, Top() + 3100);
}

void frmSectdrafter::cmdYousiSyousai_Click()
{
    forms::frmRD_WakuSyousai w("frmRD_OuWakuSyousai", "横断図用紙 詳細設定",
                               [this](const std::string& summary) { txtYousi->setText(ui::qs(summary)); }, this);
    placeDetail(w);
    w.showModal();
}

void frmSectdrafter::cmdDanmenSyousai_Click()
{
    frmRoadsectionmenSyousai w([this] { showSummaries(); }, this);
    placeDetail(w);
    w.showModal();
}

void frmSectdrafter::cmdSokutenSyousai_Click()
{
    frmRD_OuSokutenSyousai w([this] { showSummaries(); }, this);
    placeDetail(w);
    w.showModal();
}

void frmSectdrafter::cmdMozitakaSyousai_Click()
{
    frmRD_OuMozitakaSyousai w([this] { showSummaries(); }, this);
    placeDetail(w);
    w.showModal();
}

void frmSectdrafter::cmdStart_Click()
{
    bool drawn = false;
    cmdAutoCAD->hide();
    cmdAutoCAD->setEnabled(false);
    {
        ui::WaitCursor wait;
        forms::DxfBarProgress progress(ProgressBar1);
        drawn = Convert(Combo1[0]->currentText().toStdString(), Combo1[1]->currentText().toStdString(), SectionCount,
                        progress);
    }
    if (!drawn)
        return;
    cmdAutoCAD->show();
    ui::MsgBox(std::string("**  変換 終了  **\r\n\r\n「 ") + OutputFile + " 」 が作成されました。", ui::Icon::Information,
               ui::Buttons::OK, DoneTitle);
    cmdAutoCAD->setEnabled(true);
}

void frmSectdrafter::cmdAutoCAD_Click()
{
    try {
        site::bas_AutoCADFile_Open::OpenInCad(this, OutputFile);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmSectdrafter::cmdEND_Click()
{
    QWidget* frame = window();
    unload();
    if (frame && frame != this)
        frame->close();
}

}  // namespace zv::sectdrafter
