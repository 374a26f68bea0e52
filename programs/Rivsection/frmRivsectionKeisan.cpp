#include "frmRivsectionKeisan.h"

#include "bas_RivsectionKeisan.h"
#include "river/bas_K_DataSeiri.h"
#include "river/bas_Rivsection.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "route/bas_RoadsectionDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/sub_FileNot_Kill.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/sub_TextSentaku.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace zv::rivsection {

namespace keisan = bas_RivsectionKeisan;

namespace {

keisan::Marker markerOf(const river::MarkerRow& r)
{
    keisan::Marker m;
    m.name = r.name;
    m.ThalwegTD = r.ThalwegTD;
    m.LeftCrossDist = r.LeftCrossDist;
    m.LeftPileHeight = r.LeftPileHeight;
    m.RightPileHeight = r.RightPileHeight;
    m.PileSpacing = r.PileSpacing;
    m.LeftBankTD = r.LeftBankTD;
    m.RightBankTD = r.RightBankTD;
    m.PlanLeveeHeight = r.PlanLeveeHeight;
    m.PlanHWL = r.PlanHWL;
    m.PlanDischarge = r.PlanDischarge;
    m.Roughness = r.Roughness;
    m.PlanBed = r.PlanBed;
    m.flag = r.flag;
    return m;
}

}  // namespace

frmRivsectionKeisan::frmRivsectionKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame,
                                         QWidget* parent)
    : forms::CalculationDialog(resultList, frame, parent, "frmRivsectionKeisan", Caption)
{
    txtKasenMei = makeNamePanel(SSPanel1, "河川名 ：", 960, "txtKasenMei", 1140);
    Frame1 = ui::makeFrame(this, "Frame1", "精度区分", {120, 1020, 3480, 660});
    Option1 = ui::makeOption(Frame1, "Option1", "平地", {360, 300, 1200, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "山地", {1920, 300, 1200, 255});
    Frame2 = ui::makeFrame(this, "Frame2", "計算結果のソート", {120, 1800, 3480, 660});
    Option3 = ui::makeOption(Frame2, "Option3", "観測順", {360, 300, 1200, 255});
    Option4 = ui::makeOption(Frame2, "Option4", "距離の小さい順", {1560, 300, 1860, 255});
    txtPage = makePageRow(2580);
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {120, 3060, 3480, 255});
    cmdStart = ui::makeButton(this, "cmdStart", "計算開始", {240, 3420, 1500, 480});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {1980, 3420, 1500, 480});

    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    ui::onGotFocus(txtPage, [this] { ui::sub_TextSentaku::TextSentaku(txtPage); });
    onEnter(txtPage, [this] { txtPage_Enter(); });
}

void frmRivsectionKeisan::Form_Load()
{
    Move(3050, 1100, 3840, 4590);
    const auto& g = site::gs();
    try {
        txtKasenMei->setPlainText(ui::qs(river::readMarkerRiverName(g.GenbaFolder)));
    } catch (const text::RuntimeError& e) {
        // The step panel opens this window only when the table exists.
        site::bas_GenbaKanri::ShowError(e);
    }
    txtKasenMei->setEnabled(false);
    Option1->setChecked(true);
    Option3->setChecked(true);
    order_ = 1;
    txtPage->setText("1");
    ProgressBar1->setVisible(false);
}

void frmRivsectionKeisan::Option2_Click() { txtPage->setFocus(); }

void frmRivsectionKeisan::Option3_Click() { order_ = 1; }

void frmRivsectionKeisan::Option4_Click()
{
    order_ = 2;
    txtPage->setFocus();
}

void frmRivsectionKeisan::txtPage_Enter() { cmdStart->setFocus(); }

void frmRivsectionKeisan::cmdStart_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    txtPage->setVisible(false);
    g.AbortFlag = 0;
    const int accuracyClass = Option1->isChecked() ? 1 : 2;
    g.PageNo = wholeNumber(txtPage->text());
    resultList()->load();
    list_->setCaption("河川横断測量計算");

    keisan::Request request;
    request.accuracyClass = accuracyClass;
    request.sortOrder = order_;
    // The observation files of a header alone go before the calculation reads them, the
    // results made from the station records before go after it, and the station-record
    // pass, the merge marker and the removal of a result file without a station follow:
    // the run goes on a copy of the site, so that all of it reaches the site together only
    // when every step went through, and a run that stops, in the calculation or in the
    // pass after it, leaves every file as it was.
    route::ProfileOutcome out;
    std::optional<river::bas_K_DataSeiri::Message> recordStop;
    bool copied = false;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        copied = true;
        const std::filesystem::path site = g.GenbaFolder;
        try {
            request.riverName = river::readMarkerRiverName(site);
            for (const river::MarkerRow& r : river::readMarkerTable(site))
                request.markers.push_back(markerOf(r));
            quietly([&] { removeHeaderOnlyFile(route::bas_RoadsectionDataFile::kRiverFile); });
            quietly([&] { removeHeaderOnlyFile(route::bas_RoadsectionDataFile::kRiverHandFile); });
            list_->clearList();

            // The count of the marker table's lines after its first three: one more than
            // its rows.
            const int count = static_cast<int>(request.markers.size()) + 1;
            if (count > 1) {
                ProgressBar1->setRange(1, count);
                ProgressBar1->setValue(1);
                ProgressBar1->setVisible(true);
            }
            // The station records start empty: records of an earlier run beyond this one's
            // must not stay behind, and a damaged earlier file is no input of this run.
            std::vector<river::KDataRecord> records;
            out = keisan::ComputeSections(
                site, request,
                [&records](int n, const keisan::StationValues& v) {
                    if (static_cast<int>(records.size()) < n)
                        records.resize(static_cast<size_t>(n), river::emptyKDataRecord());
                    river::KDataRecord& r = records[static_cast<size_t>(n - 1)];
                    river::bas_Rivsection::ClearStationRecord(r);
                    r.StationName = v.StationName;
                    r.ThalwegTD = v.ThalwegTD;
                    r.LeftPileHead = v.LeftPileHead;
                    r.LeftPileGround = v.LeftPileGround;
                    r.RightPileHead = v.RightPileHead;
                    r.PileSpacing = v.PileSpacing;
                    r.LeftBankTD = v.LeftBankTD;
                    r.RightBankTD = v.RightBankTD;
                    r.PlanLeveeHeight = v.PlanLeveeHeight;
                    r.PlanHWL = v.PlanHWL;
                    r.PlanDischarge = v.PlanDischarge;
                    r.Roughness = v.Roughness;
                    r.PlanBed = v.PlanBed;
                    r.StructFlag = v.StructFlag;
                    r.SurveyDate = v.SurveyDate;
                },
                [this](int row) {
                    if (ProgressBar1->isVisible())
                        ProgressBar1->setValue(std::min(row, ProgressBar1->maximum()));
                },
                // The station records go with the book and the results: a full disk at any
                // of them leaves all four of the previous run.
                [&] { return std::vector<text::FileBytes>{river::kDataRecordsFile(site, records)}; });
            // A run that stopped replaced none of its outputs (the calculation kept its files
            // as they were); only a whole run takes away the results made from the previous
            // station records.
            if (out.abort || out.error)
                return false;
            for (const char* f : {"K_JyudanKekka.sav", "K_Heikinkasyou.txt"}) {
                quietly([&] { text::setReadOnly(text::sitePath(site, f), false); });
                text::removeFile(text::sitePath(site, f));
            }
            if ((recordStop = river::bas_K_DataSeiri::K_DataSeiri(site)))
                return false;
            text::atomicWriteLines(text::sitePath(site, MergeMarkerFile), {"\"123\""});
            quietly([] { site::sub_FileNot_Kill::FileNot_Kill(river::kSectionResultFile); });
        } catch (const text::RuntimeError& e) {
            out.error = e;
            out.abort = 1;
        }
        return !out.abort && !out.error;
    });
    // A copy that could not be made, or results that could not be replaced, has shown its
    // box already: a stop, with nothing more to say.
    if (!copied || (!through && !out.abort && !out.error && !recordStop))
        out.abort = 1;
    ProgressBar1->setVisible(false);
    list_->addLines(out.list);
    g.AbortFlag = out.abort;
    showOutcome(out);
    g.AbortFlag = out.abort;
    if (recordStop) {
        ui::MsgBox(recordStop->text, ui::Icon::Critical, ui::Buttons::OK, recordStop->title);
        g.AbortFlag = 1;
    } else if (!g.AbortFlag) {
        for (const char* l : {"計算が正常に終了しました。", "計算簿・成果表の出力は、断面確認後にして",
                              "                                 ください。", ""})
            list_->addLine(l);
    }
    txtPage->setVisible(true);
    showResultList(7000, 2100);
}

void frmRivsectionKeisan::cmdEnd_Click() { closeWithResultList(); }

}  // namespace zv::rivsection
