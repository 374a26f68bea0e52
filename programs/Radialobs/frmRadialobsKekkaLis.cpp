/*
 * Lists the outputs of the radial observation work and opens the one clicked. The row number
 * carries the choice: row 0 opens the raw field-book data in a window of its own, rows 1 to 6 pick
 * a file name from kFiles for the viewer. The raw-data window is held by a guarded pointer, reused
 * while it exists and closed together with this form.
 */
#include "frmRadialobsKekkaLis.h"

#include "bas_Radialobs_Keisan.h"
#include "control/forms/ResultBooks.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "fieldbook/RadialobsData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::radialobs {

namespace {

namespace K = bas_Radialobs_Keisan;

// Indexed by list row, so its order must match entries(). Row 2, the third text in the list, is
// "Radialobs_Syubo2.txt"; row 0 has no file because it opens a window.
const char* const kFiles[7] = {nullptr,
                               "Radialobs_Syubo.txt",
                               "Radialobs_Syubo2.txt",
                               fieldbook::kRadialobsDataFile,
                               K::kCheckBookFile,
                               K::kDistanceBookFile,
                               K::kCalculationBookFile};

}  // namespace

// Built once, at the first call, and shared by later ones. A text added or moved here needs the
// same change in kFiles and in the row limits of List1_Click.
const std::vector<std::string>& frmRadialobsKekkaLis::entries()
{
    static const std::vector<std::string> list{"  1.電子野帳の生データリスト", "2-1.基準点観測手簿型式",
                                               "2-2.一般的観測手簿型式",       "  3.観測データリスト",
                                               "  4.既知点点検計算簿",         "  5.放射観測点距離計算簿",
                                               "  6.放射観測点計算簿"};
    return list;
}

frmRadialobsKekkaLis::frmRadialobsKekkaLis(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmRadialobsKekkaLis");
    setCaption("放射観測点の計算");
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRadialobsKekkaLis::~frmRadialobsKekkaLis() { closeRawList(); }

void frmRadialobsKekkaLis::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    List1->clear();
    for (const auto& e : entries())
        List1->addItem(ui::qs(e));
}

void frmRadialobsKekkaLis::Form_Unload(bool&) { closeRawList(); }

// May be called repeatedly: Form_Unload, the destructor and cmdEnd_Click all come here. The
// pointer turns null once the window is deleted, and isLoaded keeps a closed one from being
// unloaded again.
void frmRadialobsKekkaLis::closeRawList()
{
    if (raw_ && raw_->isLoaded())
        raw_->unload();
}

void frmRadialobsKekkaLis::List1_Click(int index)
{
    // The books are finished documents: the viewer must not change them. The data file
    // (entry 3) stays writable.
    control::forms::ResultBooks::markReadOnly({kFiles[1], kFiles[2], kFiles[4], kFiles[5], kFiles[6]});
    if (index == 0) {
        if (!raw_) {
            // Without a frame this form is the parent and the window is deleted with it at the
            // latest.
            auto* w = new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::Radial, frame_ ? nullptr : this);
            // Deletion on unload clears raw_, so the next click on row 0 builds a fresh window.
            w->setDeleteOnUnload(true);
            raw_ = w;
        }
        ui::showFixedChild(frame_, raw_);
        return;
    }
    // Keeps the index inside kFiles, whose last element is 6; a row of -1 ends here too.
    if (index < 1 || index > 6)
        return;
    try {
        site::bas_GenbaKanri::OpenInViewer(kFiles[index]);
    } catch (const text::RuntimeError&) {
    }
    closeRawList();
}

void frmRadialobsKekkaLis::cmdEnd_Click()
{
    closeRawList();
    unload();
}

}  // namespace zv::radialobs
