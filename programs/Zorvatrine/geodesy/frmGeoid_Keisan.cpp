/*
 * Builds the geoid-height dialog and runs its calculation on the entry data in the current site
 * folder. Loading the form refreshes the model paths and the version in the shared settings, and
 * the option buttons put the number of decimals there; the start button reads these back when it
 * calculates. A run checks the data file, loads both models, writes the report and then hands the
 * result lines to a separate list window. That window is kept for the next run and is closed
 * together with the dialog.
 */
#include "frmGeoid_Keisan.h"

#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/adjust/sub_Geoid.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/sub_FileTyusyutu.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace zv::zorvatrine::geodesy {

using zv::ui::qs;

namespace {

std::string fileNameOf(const std::string& path)
{
    std::string name;
    zv::site::sub_FileTyusyutu::FileTyusyutu(path, name);
    return name;
}

}  // namespace

frmGeoid_Keisan::frmGeoid_Keisan(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    using namespace zv::ui;
    setObjectName("frmGeoid_Keisan");
    setCaption(Title);
    setFont(japaneseFont(9));

    Panel* panel = makePanel(this, "SSPanel1", {120, 60, 4020, 3660});
    // Places a label with its box 270 units below it and returns the box. With top 840 the box
    // starts at 1110 and ends at 1425, clear of the next label at 1560. The boxes are disabled
    // because they show settings and take no input.
    const auto field = [panel](const char* name, const char* label, int top) {
        makeLabel(panel, std::string("lbl") + name, label, {120, top, 3780, 255});
        QLineEdit* box = makeTextBox(panel, name, {120, top + 270, 3780, 315});
        box->setEnabled(false);
        return box;
    };
    txtSagyou = field("txtSagyou", "作業名", 120);
    txtGeoid_1 = field("txtGeoid_1", "ジオイド・モデル（ジオイド高） ファイル名", 840);
    txtGeoid_2 = field("txtGeoid_2", "ジオイド・モデル（基準面補正量） ファイル名", 1560);
    txtGeoidVersion = field("txtGeoidVersion", "ジオイド・モデル バージョン名", 2280);
    QGroupBox* decimals = makeFrame(panel, "fraKeta", "", {120, 2970, 3780, 600});
    // The design's blanks break the label after "計算出力桁"; the break is given outright.
    makeLabel(decimals, "lblKeta", "計算出力桁\n小数点以下 ：", {120, 90, 1800, 420});
    Option3 = makeOption(decimals, "Option3", "３位", {2160, 150, 720, 285});
    Option4 = makeOption(decimals, "Option4", "４位", {2940, 150, 720, 285});
    auto* group = new QButtonGroup(this);
    group->addButton(Option3);
    group->addButton(Option4);

    cmdKeisan = makeButton(this, "cmdKeisan", "計算開始", {240, 3840, 1740, 420});
    cmdEnd = makeButton(this, "cmdEnd", "終了", {2280, 3840, 1740, 420});

    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmGeoid_Keisan::~frmGeoid_Keisan()
{
    // The list is created without a parent, so destroying this dialog would not delete it. A list
    // that sits in a frame's subwindow is left to that subwindow.
    if (list_ && !list_->subWindow())
        delete list_.data();
}

void frmGeoid_Keisan::Form_Load()
{
    Move(3050, 1100, 4365, 4965);
    auto& s = zv::site::gs();
    // A missing or damaged settings file still opens the dialog, with what could be read.
    zv::site::GeoidSetting geoid{s.GeoidFile1, s.GeoidFile2, s.GeoidFile3, s.GeoidVersion};
    try {
        zv::site::readGeoidPathFileInto(geoid);
    } catch (const zv::text::RuntimeError&) {
    }
    s.GeoidFile1 = geoid.GeoidFile1;
    s.GeoidFile2 = geoid.GeoidFile2;
    s.GeoidFile3 = geoid.GeoidFile3;
    s.GeoidVersion = geoid.GeoidVersion;
    txtSagyou->setText(qs(zv::text::trimmed(s.WorkName)));
    txtGeoid_1->setText(qs(fileNameOf(s.GeoidFile1)));
    txtGeoid_2->setText(qs(fileNameOf(s.GeoidFile2)));
    txtGeoidVersion->setText(qs(s.GeoidVersion));
    // The decimals are asked at every opening.
    auto* group = Option3->group();
    // An exclusive button group refuses to uncheck its checked button, so exclusivity is lifted
    // while both options are cleared. Without this a choice from an earlier opening would stay
    // marked.
    group->setExclusive(false);
    Option3->setChecked(false);
    Option4->setChecked(false);
    group->setExclusive(true);
}

void frmGeoid_Keisan::Form_Unload(bool& cancel)
{
    // list_ becomes null by itself when the list window is deleted, so a list the user has already
    // closed is passed over here.
    if (list_ && list_->isLoaded())
        list_->unload();
    zv::ui::Form::Form_Unload(cancel);
}

void frmGeoid_Keisan::Option3_Click()
{
    zv::site::gs().CoordDecimals = 3;
    cmdKeisan->setFocus();
}

void frmGeoid_Keisan::Option4_Click() { zv::site::gs().CoordDecimals = 4; }

void frmGeoid_Keisan::cmdKeisan_Click()
{
    auto& g = zv::site::gs();
    // The buttons are asked, not CoordDecimals: that shared value may still hold a number from
    // earlier use although nothing has been chosen at this opening.
    if (!Option3->isChecked() && !Option4->isChecked()) {
        zv::ui::MsgBox("計算桁数を選択してください。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OK, "ｼﾞｵｲﾄﾞ高の計算");
        return;
    }
    zv::site::bas_GenbaKanri::CheckDataFile(DataFileName, Title);
    // CheckDataFile returns nothing that is used here; its verdict is read from the shared abort
    // flag.
    if (g.AbortFlag != 0)
        return;
    // Emptied before the run, so that a run that stops early does not leave the previous results
    // on show.
    if (list_ && list_->isLoaded())
        list_->clearList();
    const std::filesystem::path folder = g.GenbaFolder;
    namespace G = zv::control::bas_Geoid_Keisan;
    // Declared outside the try block because the lines are shown after it, once both models have
    // been released.
    std::vector<std::string> lines;
    try {
        // Only this calculator's report, and only when the run went through: a model that
        // cannot be loaded, a damaged point file or a full disk leaves the report of the
        // run before (the writer replaces it whole at its close). The known-point reports
        // of the site stay as they are.
        auto geoid = std::make_unique<zv::control::sub_Geoid::GeoidGrid>();
        if (!zv::control::sub_Geoid::LoadModel(g.GeoidFile1, *geoid))
            return;
        auto correction = std::make_unique<zv::control::sub_Geoid::GeoidGrid>();
        if (!zv::control::sub_Geoid::LoadModel(g.GeoidFile2, *correction))
            return;
        G::Outputs outputs;
        outputs.report = folder / G::kReportFile;
        // The models are passed as plain pointers; geoid and correction own them and outlive this
        // call.
        G::GeoidCalculation(folder / DataFileName, outputs, {geoid.get(), correction.get(), g.GeoidVersion},
                            g.CoordDecimals, lines);
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // A list still open from the last run is used again. After it was closed the pointer is null,
    // because the list deletes itself on unload, and a new one is made.
    if (!list_) {
        list_ = new zv::site::forms::frmKaniGosa();
        list_->setDeleteOnUnload(true);
    }
    // Without a frame the list is an independent window, which is the case the destructor has to
    // clean up.
    if (frame_)
        zv::ui::showFixedChild(frame_, list_);
    else
        list_->showModeless();
    list_->Move(7500, 2100);
    list_->setCaption(Title);
    list_->clearList();
    list_->addLines(lines);
}

void frmGeoid_Keisan::cmdEnd_Click() { unload(); }

}  // namespace zv::zorvatrine::geodesy
