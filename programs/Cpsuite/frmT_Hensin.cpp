#include "frmT_Hensin.h"

#include "control/checks/bas_T_Koutei.h"
#include "control/files/EccentricFiles.h"
#include "control/files/StepFlags.h"
#include "control/forms/ObservationMenus.h"
#include "control/observations/bas_T_Hensin.h"
#include "forms/CorrectionProgram.h"
#include "frmT_HensinData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace zv::cpsuite {

frmT_Hensin::frmT_Hensin(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame) {
    setObjectName("frmT_Hensin");
    setCaption("偏心補正計算");
    setFont(ui::japaneseFont(9));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataIn, "cmdDataIn", "データ作成", 120},
                          {&cmdSyusei, "cmdSyusei", "データ修正・出力", 780},
                          {&cmdKeisan, "cmdKeisan", "偏心補正計算", 1440},
                          {&cmdEnd, "cmdEnd", "終了", 2100}},
                         120, 2595, 540, 60);
    connect(cmdDataIn, &QPushButton::clicked, this, [this] { cmdDataIn_Click(); });
    connect(cmdSyusei, &QPushButton::clicked, this, [this] { cmdSyusei_Click(); });
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmT_Hensin::~frmT_Hensin() {
    closeEntry();
    if (list_) {
        list_->unload();
        delete list_.data();
    }
}

void frmT_Hensin::Form_Load() {
    Move(6070, 1100, 2955, 3150);
    cmdKeisan->setEnabled(true);
}

void frmT_Hensin::closeEntry() {
    if (data_) {
        data_->unload();
        delete data_.data();
    }
}

void frmT_Hensin::HighlightPanel(int panel) {
    control::forms::markStepPanel({SSPanel[1], SSPanel[2], SSPanel[3], SSPanel[4]}, SSPanel[panel], 0xFF80FFu);
    closeEntry();
}

void frmT_Hensin::cmdDataIn_Click() {
    HighlightPanel(1);
    if (const auto file = text::findFile(site::siteFolder(), control::kEccentricDataFile)) {
        if (ui::MsgBox("今までのデータが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, "偏心補正データ作成") !=
            ui::Answer::OK)
            return;
        try {
            text::removeFile(*file);
        } catch (const text::RuntimeError& e) {
            // The old data stay: a new entry must not be appended to them.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    data_ = new frmT_HensinData(this);
    data_->setWindowFlag(Qt::Window);
    data_->showModal();
}

void frmT_Hensin::cmdSyusei_Click() {
    HighlightPanel(2);
    control::forms::showSiteFileQuietly(control::kEccentricDataFile);
}

void frmT_Hensin::cmdKeisan_Click() {
    HighlightPanel(3);
    auto& g = site::gs();
    const auto folder = site::siteFolder();
    // The correction writes the observation records block by block and its report, its
    // eccentric distances and heights as it goes, and the height check after it rewrites the
    // new-point list, its reports, the accuracy-control records and the heights of the
    // records: the whole run goes on a copy of the site, which reaches the site only when the
    // correction went through and no full disk stopped the rest. A data error, a damaged or
    // missing input or a full disk anywhere leaves the records and the results of the run
    // before as they were, with the one box that says why. A height check that stops on its
    // own data or inputs keeps the correction, as it always did: its box says what to mend.
    g.AbortFlag = 0;
    std::optional<std::string> box, checkBox;
    std::optional<text::RuntimeError> checkFault;
    std::vector<std::string> lines;
    bool checked = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const auto staged = site::siteFolder();
        try {
            box = control::bas_T_Hensin::EccentricCorrection(staged);
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
            return false;
        }
        if (box || g.AbortFlag != 0) return false;
        // The height check again, with the eccentric stations out of the new-point list.
        g.AbortFlag = 0;
        try {
            control::bas_T_Hensin::UpdateNewPointFile(staged);
            checked = true;
            checkBox = control::bas_T_Koutei::ElevationCheck(staged, lines);
        } catch (const text::RuntimeError& e) {
            if (e.number() == text::err::DiskFull) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
            checkFault = e;
        }
        return true;
    });
    if (box) ui::MsgBox(*box, ui::Icon::Critical, ui::Buttons::OK, control::bas_T_Hensin::kTitle);
    if (!through) {
        g.AbortFlag = 1;
        return;
    }
    ui::MsgBox("**  計算 終了  **\n\n\n既知点に偏心がある場合、これ以後の計算を行う前に\n\n「既知点データファイル」の測点名を修正してください。",
               ui::Icon::Information, ui::Buttons::OK, control::bas_T_Hensin::kTitle);
    if (!checked) {
        // The new-point list could not be updated: no height check ran.
        site::bas_GenbaKanri::ShowError(*checkFault);
        g.AbortFlag = 1;
        return;
    }
    if (checkFault) {
        site::bas_GenbaKanri::ShowError(*checkFault);
        g.AbortFlag = 1;
    }
    // The step counts as done only when the height check succeeded.
    forms::showResultList(list_, frame_, lines, 6070, 4400);
    list_->setCaption(control::bas_T_Koutei::kTitle);
    if (checkBox) ui::MsgBox(*checkBox, ui::Icon::Critical, ui::Buttons::OK, control::bas_T_Koutei::kTitle);
    if (g.AbortFlag != 0) return;
    cmdKeisan->setEnabled(false);
    try {
        control::setStepFlag(folder, control::EccentricStep);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmT_Hensin::cmdEnd_Click() {
    HighlightPanel(4);
    unload();
}

}  // namespace zv::cpsuite
