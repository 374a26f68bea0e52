#include "frmFourStep.h"

#include "bas_bl_Utm_keisan.h"
#include "bas_BLH_XYZKeisan.h"
#include "bas_LineVector.h"
#include "bas_SA_Keisan.h"
#include "bas_Touei_Keisan.h"
#include "control/adjust/bas_ST_Keisan.h"
#include "control/adjust/sub_Geoid.h"
#include "frmBL_UTM_Data.h"
#include "frmBLH_XYZData.h"
#include "frmGeoid_Keisan.h"
#include "frmSA_Data.h"
#include "frmToueiData.h"
#include "frmVectorData.h"
#include "geodesy/forms/frmGeoid_Data.h"
#include "geodesy/forms/frmST_Data.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include <memory>

namespace zv::zorvatrine::geodesy {

namespace {

constexpr uint32_t kStepGreen = 0x00FF00;

std::filesystem::path siteFolder() { return zv::site::gs().GenbaFolder; }

// The slope-distance projection with the model of geoid height plus reference-surface
// correction that the program's settings name. A model that cannot be loaded has shown
// its box and set the abort flag: nothing is calculated.
CalcOutcome ToueiWithModel(const std::filesystem::path& folder)
{
    auto& g = zv::site::gs();
    zv::site::GeoidSetting setting{g.GeoidFile1, g.GeoidFile2, g.GeoidFile3, g.GeoidVersion};
    if (!zv::site::readGeoidPathFileInto(setting))
        throw zv::text::fileNotFound("GeoidPath.sav");
    g.GeoidFile1 = setting.GeoidFile1;
    g.GeoidFile2 = setting.GeoidFile2;
    g.GeoidFile3 = setting.GeoidFile3;
    g.GeoidVersion = setting.GeoidVersion;
    auto model = std::make_unique<zv::control::sub_Geoid::GeoidGrid>();
    if (!zv::control::sub_Geoid::LoadModel(g.GeoidFile3, *model))
        return std::nullopt;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    return bas_Touei_Keisan::ToueiCalculation(folder, *model);
}

}  // namespace

const std::vector<FourStepMember>& fourStepMembers()
{
    static const std::vector<FourStepMember> members{
        {"frmBL_UTM", "BL←→UTM変換", "BL_UTM変換データ作成", "BL←→UTM 変換計算", bas_bl_Utm_keisan::Title,
         bas_bl_Utm_keisan::DataFileName, bas_bl_Utm_keisan::ReportFileName, "計算結果表示・出力",
         "**  計算 終了  **", 4020, [] { return static_cast<zv::ui::Form*>(new frmBL_UTM_Data()); }, true,
         bas_bl_Utm_keisan::BlUtmCalculation, {}},
        {"frmBLH_XYZKeisan", "ＢＬＨ ←→ ＸＹＺ変換", "BLH_XYZ変換 データ作成", "ＢＬＨ ←→ ＸＹＺ変換",
         bas_BLH_XYZKeisan::Title, bas_BLH_XYZKeisan::DataFileName, bas_BLH_XYZKeisan::ReportFileName,
         "計算結果表示・出力", "**  計算 終了  **", 4035,
         [] { return static_cast<zv::ui::Form*>(new frmBLH_XYZData()); }, true, bas_BLH_XYZKeisan::BlhXyzCalculation, {}},
        {"frmBaseLineVector", "基線ベクトル各成分変換", "基線ベクトル各成分変換", "基線ﾍﾞｸﾄﾙ各成分変換",
         bas_LineVector::Title, bas_LineVector::DataFileName, bas_LineVector::ReportFileName, "計算書の表示・出力",
         "**  変換 終了  **", 3990, [] { return static_cast<zv::ui::Form*>(new frmVectorData()); }, true,
         bas_LineVector::VectorCalculation, {}},
        {"frmTouei", "厳密傾斜投影計算", "投影計算データ作成", "傾斜投影計算", bas_Touei_Keisan::Title,
         bas_Touei_Keisan::DataFileName, bas_Touei_Keisan::ReportFileName, "計算結果表示・出力", "**  計算 終了  **",
         4035, [] { return static_cast<zv::ui::Form*>(new frmToueiData()); }, true, ToueiWithModel, {}},
        {"frmSA_Keisan", "Ｓ・A 計算", "Ｓ・Ａ計算データ作成", "Ｓ ・ Ａ 計 算", bas_SA_Keisan::Title,
         bas_SA_Keisan::DataFileName, bas_SA_Keisan::ReportFileName, "計算結果表示・出力", "**  計算 終了  **", 4035,
         [] { return static_cast<zv::ui::Form*>(new frmSA_Data()); }, false, bas_SA_Keisan::SaCalculation, {}},
        {"frmST_Keisan", "Ｓ・Ｔ 計算", "Ｓ・Ｔ計算データ作成", "Ｓ ・ Ｔ 計 算", "Ｓ・Ｔ計算", "ST_Data.dat",
         "ST_Keisan.txt", "計算結果表示・出力", "**  計算 終了  **", 4035,
         [] { return static_cast<zv::ui::Form*>(new zv::geodesy::forms::frmST_Data()); }, false,
         [](const std::filesystem::path& folder) -> CalcOutcome {
             zv::control::bas_ST_Keisan::StCalculation(folder, "ST_Data.dat", "ST_Keisan.txt");
             return std::nullopt;
         },
         {}},
        {"frmGeoid", "ジオイド高の計算", "ジオイド高の計算 データ作成", "ジオイド高の計算", frmGeoid_Keisan::Title,
         frmGeoid_Keisan::DataFileName, "Geoid_Keisan.txt", "計算結果表示・出力", "**  計算 終了  **", 4035,
         [] { return static_cast<zv::ui::Form*>(new zv::geodesy::forms::frmGeoid_Data()); }, false, {},
         [](zv::ui::MdiFrame* frame) { return static_cast<zv::ui::Form*>(new frmGeoid_Keisan(frame)); }},
    };
    return members;
}

const FourStepMember* findFourStepMember(const std::string& window)
{
    for (const auto& m : fourStepMembers())
        if (window == m.window)
            return &m;
    return nullptr;
}

frmFourStep::frmFourStep(const FourStepMember& member, zv::ui::MdiFrame* frame, QWidget* parent)
    : zv::ui::Form(parent), member_(member), frame_(frame)
{
    setObjectName(member.window);
    setCaption(member.caption);
    struct Step {
        zv::ui::Panel** panel;
        QPushButton** button;
        const char* name;
        const char* caption;
        void (frmFourStep::*click)();
    };
    std::vector<Step> steps{
        {&SSPanel1, &cmdDataSinki, "cmdDataSinki", "データ 作成", &frmFourStep::cmdDataSinki_Click},
        {&SSPanel2, &cmdDataSyuusei, "cmdDataSyuusei", "データ 修正・出力", &frmFourStep::cmdDataSyuusei_Click},
        {&SSPanel3, &cmdKeisan, "cmdKeisan", member.keisanCaption, &frmFourStep::cmdKeisan_Click},
        {&SSPanel4, &cmdKekka, "cmdKekka", member.kekkaCaption, &frmFourStep::cmdKekka_Click},
    };
    if (member.summaryCaption) {
        steps.push_back({&SSPanel5, &cmdSyukei, "cmdSyukei", member.summaryCaption, &frmFourStep::cmdSyukei_Click});
        steps.push_back({&SSPanel6, &cmdEnd, "cmdEnd", "終了", &frmFourStep::cmdEnd_Click});
    } else {
        steps.push_back({&SSPanel5, &cmdEnd, "cmdEnd", "終了", &frmFourStep::cmdEnd_Click});
    }
    int index = 1;
    for (const Step& s : steps) {
        const int top = 60 + (index - 1) * 660;
        // "終了" is smaller and centred below the steps.
        const bool end = index == static_cast<int>(steps.size());
        *s.panel = zv::ui::makePanel(this, "SSPanel" + std::to_string(index),
                                     end ? zv::ui::Twips{600, top, 1500, 615} : zv::ui::Twips{60, top, 2700, 615});
        *s.button = zv::ui::makeButton(*s.panel, s.name, s.caption, end ? zv::ui::Twips{75, 75, 1350, 465}
                                                                         : zv::ui::Twips{75, 75, 2550, 465});
        connect(*s.button, &QPushButton::clicked, this, [this, click = s.click] { (this->*click)(); });
        ++index;
    }
}

frmFourStep::~frmFourStep()
{
    if (entry_ && !entry_->subWindow())
        delete entry_.data();
    if (keisan_ && !keisan_->subWindow())
        delete keisan_.data();
}

void frmFourStep::Form_Load() { Move(30, 1100, 2955, member_.height); }

zv::ui::Form* frmFourStep::entryWindow() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }

zv::ui::Form* frmFourStep::keisanWindow() const
{
    return keisan_ && keisan_->isLoaded() ? keisan_.data() : nullptr;
}

void frmFourStep::HighlightStep(zv::ui::Panel* panel)
{
    const uint32_t face = zv::ui::buttonFace();
    // The panel of "終了" takes the mark only when it is the one marked.
    zv::ui::Panel* const endPanel = SSPanel6 ? SSPanel6 : SSPanel5;
    for (zv::ui::Panel* p : {SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6})
        if (p && (p != endPanel || p == panel))
            zv::ui::setBackColor(p, p == panel ? kStepGreen : face);
    if (!member_.modalEntry && entry_ && entry_->isLoaded())
        entry_->unload();
    if (keisan_ && keisan_->isLoaded())
        keisan_->unload();
}

void frmFourStep::cmdDataSinki_Click()
{
    HighlightStep(SSPanel1);
    if (const auto found = zv::text::findFile(siteFolder(), member_.dataFile)) {
        if (zv::ui::MsgBox("今までのデータが失われます。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OKCancel,
                           member_.warningTitle) != zv::ui::Answer::OK)
            return;
        try {
            zv::text::removeFile(*found);
        } catch (const zv::text::RuntimeError& e) {
            // The entry window would add to the old data: say so and stop.
            zv::site::bas_GenbaKanri::ShowError(e);
            zv::site::gs().AbortFlag = 0;
            return;
        }
    }
    zv::ui::Form* entry = member_.makeEntry();
    entry_ = entry;
    entry->setDeleteOnUnload(true);
    if (member_.modalEntry)
        entry->showModal();
    else
        zv::ui::showFixedChild(frame_, entry);
}

void frmFourStep::cmdDataSyuusei_Click()
{
    HighlightStep(SSPanel2);
    zv::site::bas_GenbaKanri::OpenInViewer(member_.dataFile);
}

void frmFourStep::cmdKeisan_Click()
{
    HighlightStep(SSPanel3);
    if (member_.makeKeisanWindow) {
        // The window asks its options, checks the data file and runs the calculation.
        zv::ui::Form* window = member_.makeKeisanWindow(frame_);
        if (!window)
            return;
        keisan_ = window;
        window->setDeleteOnUnload(true);
        zv::ui::showFixedChild(frame_, window);
        return;
    }
    auto& g = zv::site::gs();
    zv::site::bas_GenbaKanri::CheckDataFile(member_.dataFile, member_.calcTitle);
    if (g.AbortFlag != 0)
        return;
    // A calculation that stops part way (a data problem, a model that cannot be loaded, a
    // damaged data file, a full disk) would leave a report cut at the problem: the run goes
    // on a copy of the site, and the new report, or the removal of the one before, reaches
    // the site only when the run went through.
    const bool through = zv::site::bas_GenbaKanri::RunOnStagedSite([&] {
        try {
            zv::text::removeFile(siteFolder() / member_.reportFile);
            if (const CalcOutcome problem = member_.calculate(siteFolder())) {
                zv::ui::MsgBox(problem->text, zv::ui::Icon::Critical, zv::ui::Buttons::OK, problem->title);
                g.AbortFlag = 1;
                return false;
            }
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        // A calculation that showed its own box has set the abort flag.
        return g.AbortFlag == 0;
    });
    if (!through)
        return;
    zv::ui::MsgBox(member_.finishText, zv::ui::Icon::Information, zv::ui::Buttons::OK, member_.calcTitle);
}

void frmFourStep::showReport(const char* file)
{
    try {
        zv::text::setReadOnly(siteFolder() / file, true);
    } catch (...) {
        // A report that cannot be marked is still shown.
    }
    zv::site::gs().AbortFlag = 0;
    zv::site::bas_GenbaKanri::OpenInViewer(file);
}

void frmFourStep::cmdKekka_Click()
{
    HighlightStep(SSPanel4);
    showReport(member_.reportFile);
}

void frmFourStep::cmdSyukei_Click()
{
    HighlightStep(SSPanel5);
    showReport(member_.summaryFile);
}

void frmFourStep::cmdEnd_Click()
{
    if (member_.endClosesKeisanWindow)
        HighlightStep(SSPanel6 ? SSPanel6 : SSPanel5);
    unload();
}

}  // namespace zv::zorvatrine::geodesy
