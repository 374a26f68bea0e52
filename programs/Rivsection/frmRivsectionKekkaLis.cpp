/*
 * Shows the list of result documents and opens the one that is clicked. The clicked row number
 * selects a case of List1_Click, which first closes the dialog or panel of an earlier choice, then
 * opens a file in the viewer, builds a table through a callback from steps_, or shows a further
 * window. The two windows it can show are held in QPointers, so they read as null once destroyed.
 * Unloading the list closes them too.
 */
#include "frmRivsectionKekkaLis.h"

#include "control/forms/ResultBooks.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "forms/StepPanels.h"
#include "frmRivsectionSeika.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AcrobatFile_Open.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::rivsection {

namespace {

// Named once because the same file is marked read-only and then opened.
constexpr const char* kWaterEdgeTable = "K_MizugiwaSeika.txt";
constexpr const char* kPrintHint = "プリンタ設定で、印刷の向きを 「A4横」 にしてください。";

// The values are list rows and must stay in the order of entries(). They count from 0 while the
// visible numbers count from 1: WaterEdge is 7 and its text begins with 8, ResultsTable is 16 and
// its text begins with 17. A new entry has to go into both places at the same position.
enum Entry {
    CodeDocument = 0, JacicDocument, FieldBookData, HandData, MarkerTable, FieldBook, MarkerAccuracy, WaterEdge,
    SoundingData, SoundingBook, SoundingResults, SoundingAccuracy, AccuracyTable, SectionResults, ProfileResults,
    MeanBed, ResultsTable
};

}  // namespace

const std::vector<std::string>& frmRivsectionKekkaLis::entries()
{
    static const std::vector<std::string> list{
        " 1.河川横断測量コード表", " 2.JACIC_Formatに必要なコード", " 3.電子野帳の観測データファイル",
        " 4.手 入 力の観測データファイル", " 5.距離標データ", " 6.観 測 手 簿", " 7.河川横断測量距離標精度管理表",
        " 8.水際杭成果表", " 9.深浅測量観測データ", "10.   〃   計算簿", "11.   〃   結果ファイル",
        "12.   〃   精度管理表", "13.河川横断測量精度管理表", "14.河川横断結果ファイル", "15.河川縦断結果ファイル",
        "16.平均河床高計算書", "17.成　果　表"};
    return list;
}

frmRivsectionKekkaLis::frmRivsectionKekkaLis(ui::MdiFrame* frame, RivsectionSteps steps, QWidget* parent)
    : ui::Form(parent), frame_(frame), steps_(std::move(steps))
{
    setObjectName("frmRivsectionKekkaLis");
    setCaption("河川横断測量");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    ui::setForeColor(Label1, 0xFF0000);
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    // The row is taken from the item at the moment of the click, and List1_Click treats it as an
    // Entry value.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRivsectionKekkaLis::~frmRivsectionKekkaLis()
{
    // A dialog still inside an MDI subwindow is left to that subwindow; one outside it is deleted
    // here. The same holds for the accuracy panel below.
    if (seika_ && !seika_->subWindow())
        delete seika_.data();
    if (accuracy_ && !accuracy_->subWindow())
        delete accuracy_.data();
}

frmRivsectionSeika* frmRivsectionKekkaLis::tableDialog() const
{
    // An existing but unloaded dialog counts as closed and gives nullptr, so callers need no
    // further test of its state.
    return seika_ && seika_->isLoaded() ? seika_.data() : nullptr;
}

corridor::forms::frmRD_SeidoSakusei* frmRivsectionKekkaLis::accuracyPanel() const
{
    return accuracy_ && accuracy_->isLoaded() ? accuracy_.data() : nullptr;
}

void frmRivsectionKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Emptied first, so that loading the form again does not double the rows and shift them
    // against Entry.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
    // The entries whose table comes with a later step cannot be chosen yet.
    const std::pair<int, bool> wired[] = {{WaterEdge, bool(steps_.waterEdgeTable)},
                                          {ResultsTable, bool(steps_.resultsTable)}};
    // With no flags an item is neither enabled nor selectable, and Qt sends no click for it. That
    // is why waterEdgeTable can call its callback without testing it first.
    for (auto [index, on] : wired)
        if (!on)
            List1->item(index)->setFlags(Qt::NoItemFlags);
}

void frmRivsectionKekkaLis::Form_Unload(bool&) { CloseSubWindows(); }

void frmRivsectionKekkaLis::CloseSubWindows()
{
    if (seika_ && seika_->isLoaded())
        seika_->unload();
    // The panel closes its name window with it.
    forms::closeSubWindow(accuracy_);
}

void frmRivsectionKekkaLis::List1_Click(int index)
{
    // Done for each choice, also for one that only opens a file, so at most one of the two windows
    // belongs to the current choice.
    CloseSubWindows();
    // The books are finished documents: the viewer must not change them.
    control::forms::ResultBooks::markReadOnly(
        {"RivsectionSyubo.txt", "RivsectionZisyaSeido.sei", "K_SinsenKeisan.txt", "K_SinsenSeido.sei"});
    using site::bas_GenbaKanri::OpenInViewer;
    try {
        switch (index) {
        case CodeDocument: site::forms::bas_AcrobatFile_Open::AcrobatFile_Open(kCodeDocument); break;
        case JacicDocument: site::forms::bas_AcrobatFile_Open::AcrobatFile_Open(kJacicDocument); break;
        case FieldBookData: OpenInViewer("RivsectionData.dat"); break;
        case HandData: OpenInViewer("RivsectionData_T.dat"); break;
        case MarkerTable:
            // The hint about landscape printing comes before the viewer opens, so the user has
            // read it by the time printing is possible.
            ui::MsgBox(std::string("距離標データ 「出力」 上の注意\n\n") + kPrintHint, ui::Icon::Exclamation,
                       ui::Buttons::OK, "精度管理表");
            OpenInViewer(river::kMarkerTableFile);
            break;
        case FieldBook: OpenInViewer("RivsectionSyubo.txt"); break;
        case MarkerAccuracy: OpenInViewer("RivsectionKyorihyoSeido.sei"); break;
        case WaterEdge: waterEdgeTable(); break;
        case SoundingData: OpenInViewer("K_SinsenData.dat"); break;
        case SoundingBook: OpenInViewer("K_SinsenKeisan.txt"); break;
        case SoundingResults: OpenInViewer("K_SinsenKekka.sav"); break;
        case SoundingAccuracy: OpenInViewer("K_SinsenSeido.sei"); break;
        case AccuracyTable: {
            // The panel takes its table kind at loading: 6 is the river cross-section table.
            site::gs().SurveyKind = 6;
            site::gs().TenkanKind = 6;
            // Deleting through an empty QPointer does nothing, so the first choice needs no
            // special case. An old panel that was closed but still exists is removed before the
            // pointer takes the new one.
            delete accuracy_.data();
            accuracy_ = new corridor::forms::frmRD_SeidoSakusei(frame_);
            forms::showSubWindow(frame_, accuracy_);
            accuracy_->Move(7700, 1100);
            break;
        }
        case SectionResults: OpenInViewer(river::kSectionResultFile); break;
        case ProfileResults:
            ui::MsgBox(std::string("河川縦断結果ファイル 「出力」 上の注意\n\n") + kPrintHint, ui::Icon::Exclamation,
                       ui::Buttons::OK, "河川縦断結果ファイル");
            OpenInViewer("K_JyudanKekka.sav");
            break;
        case MeanBed:
            // This book is marked when it is chosen, separately from the four marked at the top
            // for each click.
            control::forms::ResultBooks::markReadOnly({"K_HeikinKasyou.txt"});
            OpenInViewer("K_HeikinKasyou.txt");
            break;
        case ResultsTable:
            // Tested here as well as at loading, since the dialog is built around this callback
            // and has nothing to run without it.
            if (steps_.resultsTable) {
                delete seika_.data();
                seika_ = new frmRivsectionSeika(steps_.resultsTable);
                // The dialog deletes itself when it is unloaded, which sets seika_ to null; the
                // tests on seika_ in this class rely on that or on isLoaded.
                seika_->setDeleteOnUnload(true);
                ui::showFixedChild(frame_, seika_);
                seika_->Move(7700, 1100, 3480, 2910);
            }
            break;
        default: break;
        }
    } catch (const text::RuntimeError&) {
        // A document that cannot be opened is reported by the outside program, or not at all.
    }
}

void frmRivsectionKekkaLis::waterEdgeTable()
{
    // The table of the run before stays until the new one, written whole, replaces it (its
    // read-only mark too): missing or damaged results and a full disk leave it as it was.
    steps_.waterEdgeTable();
    // The callback returns nothing and reports a stop through the global AbortFlag. With 1 no new
    // table was made, so an older one is not opened as if it were the new result.
    if (site::gs().AbortFlag == 1)
        return;
    // Marked after the callback, because the new file replaces the old one together with its mark.
    control::forms::ResultBooks::markReadOnly({kWaterEdgeTable});
    site::bas_GenbaKanri::OpenInViewer(kWaterEdgeTable);
}

void frmRivsectionKekkaLis::cmdEnd_Click()
{
    // Unloading closes the windows again through Form_Unload; that second call finds nothing
    // loaded and does no harm.
    CloseSubWindows();
    unload();
}

}  // namespace zv::rivsection
