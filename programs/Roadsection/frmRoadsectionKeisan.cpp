#include "frmRoadsectionKeisan.h"

#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zv::roadsection {

namespace keisan = route::bas_RoadsectionKeisan;

frmRoadsectionKeisan::frmRoadsectionKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame,
                                           QWidget* parent)
    : forms::CalculationDialog(resultList, frame, parent, "frmRoadsectionKeisan", Caption)
{
    txtRosenMei = makeNamePanel(SSPanel1, "縦断測量の路線名 ：", 1680, "txtRosenMei", 1800);
    Frame1 = ui::makeFrame(this, "Frame1", "計算結果のソート", {120, 1020, 3480, 660});
    Option1 = ui::makeOption(Frame1, "Option1", "観測順", {360, 300, 1200, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "距離の小さい順", {1560, 300, 1860, 255});
    txtPage = makePageRow(1860);
    // The bar takes the page row while the calculation runs.
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 1890, 3480, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {240, 2520, 1500, 480});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {1980, 2520, 1500, 480});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    ui::enterMovesTo(txtPage, cmdStart);
}

void frmRoadsectionKeisan::Form_Load()
{
    Move(3050, 1100, 3840, 3750);
    try {
        if (const auto results = route::readProfileResults(site::gs().GenbaFolder, route::kRoadprofileKekkaFile))
            txtRosenMei->setPlainText(ui::qs(text::trimmed(results->line1)));
    } catch (const text::RuntimeError& e) {
        // The name is only shown: the calculation reads the file itself and says what it finds.
        site::bas_GenbaKanri::ShowError(e);
        site::gs().AbortFlag = 0;
    }
    txtRosenMei->setEnabled(false);
    Option1->setChecked(true);
    SortKind = 1;
    txtPage->setText("1");
    ProgressBar1->setVisible(false);
}

void frmRoadsectionKeisan::Option1_Click() { SortKind = 1; }

void frmRoadsectionKeisan::Option2_Click()
{
    SortKind = 2;
    txtPage->setFocus();
}

void frmRoadsectionKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const std::filesystem::path site = g.GenbaFolder;
    txtPage->setVisible(false);
    g.AbortFlag = 0;
    g.PageNo = wholeNumber(txtPage->text());
    // The field book and the results of the run before are replaced by the calculation
    // only when it goes through. The observation files of a header alone go before the
    // calculation reads them, so the run goes on a copy of the site: their removal reaches
    // the site with the results, and a run that stops leaves the files as they were.

    resultList()->load();
    list_->setCaption("横断測量計算");

    route::ProfileOutcome out;
    bool copied = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        copied = true;
        const std::filesystem::path staged = g.GenbaFolder;
        try {
            StationCount = keisan::CountStations(staged);
            quietly([&] { removeHeaderOnlyFile(route::bas_RoadsectionDataFile::kRouteFile); });
            quietly([&] { removeHeaderOnlyFile(route::bas_RoadsectionDataFile::kRouteHandFile); });
            list_->clearList();
            if (StationCount > 1) {
                ProgressBar1->setRange(1, StationCount);
                ProgressBar1->setValue(1);
                ProgressBar1->setVisible(true);
            }
            out = keisan::ComputeSections(staged, StationCount, SortKind, [this](int value) {
                if (ProgressBar1->isVisible())
                    ProgressBar1->setValue(std::min(value, ProgressBar1->maximum()));
            });
        } catch (const text::RuntimeError& e) {
            out.error = e;
            out.abort = 1;
        }
        return out.abort == 0;
    });
    // A copy that could not be made, or results that could not be replaced, has shown its
    // box already: a stop, with nothing more to say.
    if (!copied || (!through && out.abort == 0))
        out.abort = 1;
    ProgressBar1->setVisible(false);
    list_->addLines(out.list);
    // A fault inside the calculation is reported and counts as a stop: the list does not
    // claim a good end.
    showOutcome(out);
    g.AbortFlag = out.abort;
    if (g.AbortFlag == 0)
        for (const char* l : {"計算が正常に終了しました。", "計算簿・成果表の出力は、断面確認後にして",
                              "                                  ください。", ""})
            list_->addLine(l);
    // A results file without a station goes (only this run's own).
    if (g.AbortFlag == 0 && text::findFile(site, route::kRoadsectionKekkaFile))
        quietly([] { site::sub_FileNot_Kill::FileNot_Kill(route::kRoadsectionKekkaFile); });
    txtPage->setVisible(true);
    showResultList(7000, 2100);
}

void frmRoadsectionKeisan::cmdEnd_Click() { closeWithResultList(); }

}  // namespace zv::roadsection
