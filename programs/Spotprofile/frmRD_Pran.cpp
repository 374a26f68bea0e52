#include "frmRD_Pran.h"

#include "bas_RD_P_Jyudan.h"
#include "bas_RD_P_Oudan.h"
#include "contour/bas_ContKessenRadialobs.h"
#include "contour/bas_ContRadialobsDataRead.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"
#include "ui/ProgressWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <memory>

namespace zv::spotprofile {

namespace {

// The progress window of one data-making step, shown from its first record when the
// centreline has more than one record, and closed when the step ends however it ends.
class StepProgress {
public:
    explicit StepProgress(const char* caption) : caption_(caption) {}
    ~StepProgress()
    {
        if (bar_)
            bar_->unload();
    }
    void operator()(size_t record, size_t count)
    {
        if (count <= 1)
            return;
        if (!bar_) {
            bar_ = std::make_unique<ui::ProgressWindow>();
            bar_->load();
            bar_->Move(3050, 1060);
            bar_->setCaption(caption_);
            bar_->setBarVisible(true);
            bar_->setMin(1);
            bar_->setMax(static_cast<int>(count));
            bar_->showModeless();
        }
        bar_->setValue(static_cast<int>(record));
    }

private:
    const char* caption_;
    std::unique_ptr<ui::ProgressWindow> bar_;
};

}  // namespace

frmRD_Pran::frmRD_Pran(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName("frmRD_Pran");
    setCaption(DesignCaption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = ui::makeFrame(this, "Frame1", "作成データ", {120, 60, 4065, 2280});
    Label1 = ui::makeLabel(Frame1, "Label1", "縦断データ", {180, 300, 1500, 255});
    Label2 = ui::makeLabel(Frame1, "Label2", "計算ピッチ ：", {360, 600, 1320, 255});
    Label3 = ui::makeLabel(Frame1, "Label3", "中心線計算のピッチと同じになります。", {360, 900, 3600, 255});
    Label4 = ui::makeLabel(Frame1, "Label4", "横断データ", {180, 1260, 1500, 255});
    Label5 = ui::makeLabel(Frame1, "Label5", "計算幅（片側） ：", {240, 1590, 1680, 255});
    txtHaba = ui::makeTextBox(Frame1, "txtHaba", {1980, 1530, 1080, 330});
    Label6 = ui::makeLabel(Frame1, "Label6", "m", {3120, 1590, 300, 255});
    Label7 = ui::makeLabel(Frame1, "Label7", "計算ピッチ ：", {240, 1950, 1680, 255});
    txtPitchi = ui::makeTextBox(Frame1, "txtPitchi", {1980, 1890, 1080, 330});
    Label8 = ui::makeLabel(Frame1, "Label8", "≧　0.1m", {3120, 1950, 900, 255});
    for (QLabel* l : {Label1, Label4})
        ui::setForeColor(l, 0xFF0000);
    for (QLabel* l : {Label5, Label7})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* t : {txtHaba, txtPitchi})
        t->setAlignment(Qt::AlignRight);
    Label9 = ui::makeLabel(this, "Label9", "作業名", {120, 2520, 720, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {900, 2460, 3285, 330});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "作成開始", {360, 3000, 1560, 480});
    cmdEnd = ui::makeButton(this, "cmdEnd", "CAN", {2400, 3000, 1560, 480});
    ui::numberEntry(txtHaba, "計算幅（片側）");
    ui::numberEntry(txtPitchi, "計算ピッチ");
    // It shows the site's work name; the run writes that name, not what is typed here.
    ui::freeEntry(txtSagyou);
    ui::enterMovesTo(txtHaba, txtPitchi);
    ui::enterMovesTo(txtPitchi, cmdKeisan);
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRD_Pran::Form_Load()
{
    Move(3050, 1100, 4425, 4185);
    auto& g = site::gs();
    txtSagyou->setText(ui::qs(g.WorkName));
    if (!text::findFile(g.GenbaFolder, route::kAxialineResultFile).has_value()) {
        ui::MsgBox("中心線計算の結果ファイルが見つかりません。\n\n「中心線計算」 からやり直してください。", ui::Icon::Critical,
                   ui::Buttons::OK, "縦・横データの作成");
        unload();
        return;
    }
    // The cross-sections take the break lines densified afresh from the site's lines.
    contour::bas_ContKessenRadialobs::ContKessenRadialobs();
}

void frmRD_Pran::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->clearList();

    const double halfWidth = text::Val(txtHaba->text().toStdString());
    double pitch = text::Val(txtPitchi->text().toStdString());
    if (pitch < 0.01) {
        pitch = 0.01;
        txtPitchi->setText("0.01");
    }
    int32_t n = 0;
    try {
        n = bas_RD_P_Oudan::PointsPerSide(halfWidth, pitch);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    if (n >= bas_RD_P_Oudan::kMaxPointsPerSide + 1) {
        ui::MsgBox("横断データ 点数オーバー !!  [ 片側 = 400 点 ]\n\n計算幅 , 計算ピッチ を変えてください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        txtHaba->setFocus();
        return;
    }

    std::vector<contour::SpotHeight> table;
    contour::bas_ContRadialobsDataRead::ReadSpotHeights(table);
    if (g.AbortFlag == 1)
        return;
    contour::bas_ContKessenRadialobs::ContKessenRadialobsRead(table);
    if (g.AbortFlag == 1)
        return;
    if (table.size() < 3)
        return;
    std::vector<contour::HeightPoint> cloud;
    cloud.reserve(table.size());
    for (const contour::SpotHeight& p : table)
        cloud.push_back({p.X, p.Y, p.H});

    std::vector<std::string> lines{"", "標高データ      使用点数 = " + std::to_string(cloud.size()) + " 点", "",
                                   "縦断データ作成"};
    // Each run names its points afresh, so that a plus stake before the first station
    // never takes a station name left by an earlier run.
    StationNameState profileNames, sectionNames;
    // The two data files belong together (the sections are those of the profile's
    // stations): they are made on a copy of the site and replace those of the run before
    // together, only when both were made. A stop in either step, or a full disk, leaves
    // both of the run before as they were.
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path site = g.GenbaFolder;
        try {
            {
                StepProgress progress("縦断データ作成中");
                bas_RD_P_Jyudan::MakeProfileData(site, g.WorkName, cloud, profileNames, lines, std::ref(progress));
            }
            lines.insert(lines.end(), {"", "    縦断データ作成が正常終了しました。", "", "横断データ作成"});
            {
                StepProgress progress("横断データ作成中");
                bas_RD_P_Oudan::MakeSectionData(site, g.WorkName, cloud, halfWidth, pitch, sectionNames, lines,
                                                std::ref(progress));
            }
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        return true;
    });
    if (through)
        lines.insert(lines.end(), {"", "    横断データ作成が正常終了しました。", "", "", "これ以後の処理は、縦・横断測量のメニューで",
                                   "　　　　　　　　　　　　　行ってください。", ""});
    list_->addLines(lines);
    list_->setLeft(7550);
    list_->setTop(2100);
    list_->showModeless();
}

void frmRD_Pran::cmdEnd_Click()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::spotprofile
