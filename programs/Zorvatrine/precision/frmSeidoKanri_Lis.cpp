/*
 * Shows the site's tables from one array: the constructor fills the list from it, and a clicked
 * row number indexes it again. The entry's action then decides between the report viewer, the
 * spreadsheet program and the quality window. That window is kept in quality_, so a second click
 * brings back the open one. Failures of the actions end in List1_Click, which leaves the list
 * usable.
 */
#include "frmSeidoKanri_Lis.h"

#include "forms/StepPanels.h"
#include "frmTikei_SeidoKanri.h"
#include "SheetTables.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::zorvatrine::precision {

using zv::forms::closeSubWindow;
using zv::forms::showSubWindow;

namespace {

namespace zs = zv::site;

// TextWithHints does the same as Text, after first showing the print hints.
enum class Action { Quality, Text, TextWithHints, Sheet };

// The action decides which pointer is used, and List1_Click uses it without a null test. Text
// entries therefore need a file and Sheet entries a sheet; Quality needs neither.
struct ListEntry {
    const char* text;
    Action action;
    const char* file;            // text table of the site folder
    const SheetTable* sheet;     // spreadsheet table
};

// The position is the row number, and the printed number matches it: the entry numbered 4 is
// kEntries[4]. An entry put in between shifts all later rows, so their labels have to be
// renumbered.
const ListEntry kEntries[] = {
    {" 0.品質評価表", Action::Quality, nullptr, nullptr},
    {" 1.基準点測量精度管理表その１", Action::TextWithHints, "T_SeidoKanri_1.sei", nullptr},
    {" 2.基準点測量精度管理表その１-２", Action::Text, "T_SeidoKanri_2.sei", nullptr},
    {" 3.水準測量精度管理表", Action::TextWithHints, "Level_SeidoKanri.sei", nullptr},
    {" 4.地形測量精度管理表", Action::Sheet, nullptr, &TikeiSheet},
    {" 5.簡易水準測量精度管理表", Action::Text, "LevelKani_SeidoKanri.sei", nullptr},
    {" 6.条件点測量精度管理表", Action::TextWithHints, "RD_ZyoukenTenkan.sei", nullptr},
    {" 7.ＩＰ設置測量精度管理表", Action::TextWithHints, "RD_IPTenkan.sei", nullptr},
    {" 8.中心線測量精度管理表", Action::TextWithHints, "AxialineTenkan.sei", nullptr},
    {" 9.縦断測量精度管理表", Action::TextWithHints, "RoadprofileSeido.sei", nullptr},
    {"10.横断測量精度管理表", Action::TextWithHints, "RoadsectionSeido.sei", nullptr},
    {"11.河川横断測量精度管理表", Action::TextWithHints, "RivsectionSeido.sei", nullptr},
    {"12.河川横断測量距離標精度管理表", Action::Text, "RivsectionKyorihyoSeido.sei", nullptr},
    {"13.深浅測量精度管理表", Action::Text, "K_SinsenSeido.sei", nullptr},
    {"14.用地幅杭設置測量精度管理表", Action::TextWithHints, "RD_HabakuiTenkan.sei", nullptr},
    {"15.境界測量精度管理表", Action::TextWithHints, "KyoukaiTenkan.sei", nullptr},
    {"16.用地図精度管理表", Action::Sheet, nullptr, &YoutiZuSheet},
};

}  // namespace

frmSeidoKanri_Lis::frmSeidoKanri_Lis(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    setObjectName("frmSeidoKanri_Lis");
    setCaption("精度管理表");
    Label1 = zv::ui::makeLabel(this, "Label1", "表示・出力", {240, 120, 1500, 255});
    List1 = zv::ui::makeList(this, "List1", {240, 420, 3975, 2835});
    // Fixed pitch: the numbers of the entries stand in one column.
    List1->setFont(zv::ui::designFont("ＭＳ ゴシック", 9.75));
    for (const ListEntry& e : kEntries)
        List1->addItem(zv::ui::qs(e.text));
    cmdEnd = zv::ui::makeButton(this, "cmdEnd", "終了", {1560, 3375, 1335, 495});
    // itemClicked also fires on the row already selected, so the same table can be opened again.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// The quality window is created without a parent, so it has to be deleted here if no sub-window
// holds it. The QPointer is null if the window has already gone.
frmSeidoKanri_Lis::~frmSeidoKanri_Lis()
{
    if (quality_ && !quality_->subWindow())
        delete quality_.data();
}

void frmSeidoKanri_Lis::Form_Load() { Move(30, 1100, 4590, 4575); }

// Keeps the quality window from outliving the list, however the list is closed.
void frmSeidoKanri_Lis::Form_Unload(bool& /*cancel*/) { closeSubWindow(quality_); }

// A window that still exists but is unloaded counts as closed, so the next click makes a new one.
frmHinsituHyoukaHyo* frmSeidoKanri_Lis::qualityWindow() const
{
    return quality_ && quality_->isLoaded() ? quality_.data() : nullptr;
}

void frmSeidoKanri_Lis::showQualityWindow()
{
    if (qualityWindow()) {
        showSubWindow(frame_, quality_);
        return;
    }
    auto* window = new frmHinsituHyoukaHyo();
    // Loading comes before showing because Form_Load decides ready(). A window that is not ready
    // is deleted here and never stored in quality_.
    window->load();
    if (!window->ready()) {
        window->unload();
        delete window;
        return;
    }
    quality_ = window;
    showSubWindow(frame_, window);
}

void frmSeidoKanri_Lis::List1_Click(int index)
{
    // Valid rows are 0 to 16; a row of -1 for no item is ignored too.
    if (index < 0 || index >= static_cast<int>(std::size(kEntries)))
        return;
    const ListEntry& e = kEntries[index];
    auto& g = zs::gs();
    try {
        switch (e.action) {
        case Action::Quality:
            showQualityWindow();
            break;
        case Action::TextWithHints:
            zs::bas_GenbaKanri::ShowPrintHints();
            [[fallthrough]];
        case Action::Text:
            zs::bas_GenbaKanri::OpenInViewer(e.file);
            break;
        case Action::Sheet:
            // An existing site copy is opened as it stands. Copying the template each time would
            // overwrite what was entered in it.
            if (!siteHasSheet(*e.sheet)) {
                try {
                    copySheet(*e.sheet);
                } catch (const zv::text::RuntimeError& error) {
                    // Only the missing file gets its own message; other errors go on to the outer
                    // handler.
                    if (error.number() != zv::text::err::FileNotFound)
                        throw;
                    // Without its template there is nothing to open.
                    ShowTemplateMissing(*e.sheet);
                    return;
                }
            }
            site::forms::bas_ExcelFile_Open::OpenInSpreadsheet(e.sheet->siteCopy);
            break;
        }
    } catch (...) {
        // A table that cannot be shown ends its action with the common error box; the
        // list stays open.
        zs::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
    }
}

void frmSeidoKanri_Lis::cmdEnd_Click()
{
    closeSubWindow(quality_);
    unload();
}

}  // namespace zv::zorvatrine::precision
