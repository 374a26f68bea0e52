/*
 * Shows a fixed list of outputs and turns the clicked row into either a document opened in an
 * outside viewer or the results-table dialog placed in the MDI frame. The row number is the only
 * link between the list text and the action taken. The one dialog is tracked through `seika_`,
 * which the click, unload and destructor paths all consult, so at most one is open at a time.
 */
#include "frmRoadsectionKekkaLis.h"

#include "control/forms/ResultBooks.h"
#include "frmRoadsectionSeika.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/RoadsectionResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AcrobatFile_Open.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::roadsection {

namespace {

// Values are row numbers of `entries()`, so both must keep the same order: clicking "3.観 測 手 簿"
// gives row 3, which is FieldBook and opens `kSyuboFile`.
enum Entry { CodeDocument = 0, FieldBookData, HandData, FieldBook, SectionResults, ResultsTable };

}  // namespace

const std::vector<std::string>& frmRoadsectionKekkaLis::entries()
{
    static const std::vector<std::string> list{"0.横断測量コード表",   "1.電子野帳の観測データファイル",
                                               "2.手 入 力の観測データファイル", "3.観 測 手 簿",
                                               "4.横断結果ファイル",   "5.成　果　表"};
    return list;
}

frmRoadsectionKekkaLis::frmRoadsectionKekkaLis(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRoadsectionKekkaLis");
    setCaption("横断測量");
    setFont(ui::japaneseFont(9));
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    ui::setForeColor(Label1, 0xFF0000);
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRoadsectionKekkaLis::~frmRoadsectionKekkaLis()
{
    // The dialog is created without a parent, so one that has no MDI subwindow has no other owner
    // and is deleted here.
    if (seika_ && !seika_->subWindow())
        delete seika_.data();
}

frmRoadsectionSeika* frmRoadsectionKekkaLis::tableDialog() const
{
    // `seika_` can still point to a dialog that is no longer loaded; that counts as closed.
    return seika_ && seika_->isLoaded() ? seika_.data() : nullptr;
}

void frmRoadsectionKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    // Clearing first keeps a repeated load from listing the entries twice.
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

// The cancel flag is left untouched, so closing the list is not refused here.
void frmRoadsectionKekkaLis::Form_Unload(bool&) { CloseSubForms(); }

void frmRoadsectionKekkaLis::CloseSubForms()
{
    if (seika_ && seika_->isLoaded())
        seika_->unload();
}

void frmRoadsectionKekkaLis::List1_Click(int index)
{
    // Runs for every row, so choosing a document also closes an open results table.
    CloseSubForms();
    // The field book is a finished document: the viewer must not change it.
    control::forms::ResultBooks::markReadOnly({route::bas_RoadsectionKeisan::kSyuboFile});
    namespace datafile = route::bas_RoadsectionDataFile;
    using site::bas_GenbaKanri::OpenInViewer;
    try {
        switch (index) {
        case CodeDocument: site::forms::bas_AcrobatFile_Open::AcrobatFile_Open(kCodeDocument); break;
        case FieldBookData: OpenInViewer(datafile::kRouteFile); break;
        case HandData: OpenInViewer(datafile::kRouteHandFile); break;
        case FieldBook: OpenInViewer(route::bas_RoadsectionKeisan::kSyuboFile); break;
        case SectionResults: OpenInViewer(route::kRoadsectionKekkaFile); break;
        case ResultsTable:
            // Removes whatever object is left after the unload above before the pointer is reused;
            // deleting null does nothing.
            delete seika_.data();
            seika_ = new frmRoadsectionSeika();
            seika_->setDeleteOnUnload(true);
            ui::showFixedChild(frame_, seika_);
            seika_->Move(7700, 1100);
            break;
        // An index outside 0 to 5 opens nothing.
        default: break;
        }
    } catch (const text::RuntimeError&) {
        // A document that cannot be opened is reported by the outside program, or not at all.
    }
}

void frmRoadsectionKekkaLis::cmdEnd_Click()
{
    // `Form_Unload` calls this again; the `isLoaded` check lets the second call pass without
    // effect.
    CloseSubForms();
    unload();
}

}  // namespace zv::roadsection
