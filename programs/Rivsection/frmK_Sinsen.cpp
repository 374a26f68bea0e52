/*
 * Drives the sounding survey through two menus: the main one opens the data menu, the calculation,
 * the graphics, the viewer and the merge, and the data menu opens the entry window for
 * observations. Pressing a button first highlights its panel and closes what was opened before,
 * and only then checks files and opens something new. Closing runs downwards from menu to data
 * menu to entry window, and the entry window can refuse, which keeps the data menu open too. The
 * menus share the site globals, of which HeaderWritten separates a new data file from a continued
 * one.
 */
#include "frmK_Sinsen.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "corridor/SectionGraphicsData.h"
#include "frmK_SinsenDataIn.h"
#include "frmRivsectionKeisan.h"
#include "river/RivsectionKekkaFile.h"
#include "river/SoundingDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QApplication>
#include <QPushButton>

#include <string>

namespace zv::rivsection {

namespace {

constexpr const char* kSoundingBook = "K_SinsenKeisan.txt";

// Read from the globals on each call instead of being kept, so the menus follow the current site
// folder.
std::filesystem::path siteFolder() { return site::gs().GenbaFolder; }

bool siteHas(const char* name) { return text::findFile(siteFolder(), name).has_value(); }

// Accepts a null pointer and a form that is no longer loaded, so callers need not track whether a
// window was ever opened.
void closeForm(ui::Form* w)
{
    if (w && w->isLoaded())
        w->unload();
}

}  // namespace

// ---------------------------------------------------------------- data menu

frmK_SinsenData::frmK_SinsenData(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmK_SinsenData");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdDataFileIn, "cmdDataFileIn", "観測データの新規作成", 60},
                          {&cmdDataAppend, "cmdDataAppend", "観測データの追加作成", 690},
                          {&cmdDataFile, "cmdDataFile", "観測データの修正・出力", 1320}},
                         60, 2730, 570, 60);
    SSPanel[4] = ui::makePanel(this, "SSPanel4", {600, 2010, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[4], "cmdEnd", "終了", {60, 60, 1410, 450});
    connect(cmdDataFileIn, &QPushButton::clicked, this, [this] { cmdDataFileIn_Click(); });
    connect(cmdDataAppend, &QPushButton::clicked, this, [this] { cmdDataAppend_Click(); });
    connect(cmdDataFile, &QPushButton::clicked, this, [this] { cmdDataFile_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmK_SinsenData::~frmK_SinsenData()
{
    // Deletes the entry window only while no MDI subwindow holds it; one that sits in a subwindow
    // is left to that owner.
    if (entry_ && !entry_->subWindow())
        delete entry_.data();
}

void frmK_SinsenData::Form_Load()
{
    Move(6070, 1100, 2955, 3270);
    for (int i = 1; i <= 4; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmK_SinsenData::Form_Unload(bool& cancel)
{
    // An entry window that stays open keeps this menu open as well, so the entry window is not
    // left without its menu.
    if (!closeEntry())
        cancel = true;
}

frmK_SinsenDataIn* frmK_SinsenData::entry() const { return entry_ && entry_->isLoaded() ? entry_.data() : nullptr; }

// True when nothing is left open: no window, one not loaded, or one that agreed to unload. The
// order of the tests matters, since unload is reached only for a loaded window.
bool frmK_SinsenData::closeEntry() { return !entry_ || !entry_->isLoaded() || entry_->unload(); }

void frmK_SinsenData::HighlightPanel(int panel)
{
    for (int i = 1; i <= 4; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    ui::setBackColor(SSPanel[panel], 0xFF80FF);
    // The result is ignored on purpose of flow: the button's action goes on even if the entry
    // window stays, and openEntry then finds it.
    closeEntry();
}

void frmK_SinsenData::openEntry()
{
    // An entry window the user kept open stays the one window.
    if (entry()) {
        entry_->setFocus();
        return;
    }
    // Made without a parent and deleted on unload; entry_ is kept so that the window can be found,
    // focused and closed later.
    auto* w = new frmK_SinsenDataIn();
    w->setDeleteOnUnload(true);
    entry_ = w;
    ui::showFixedChild(frame_, w);
}

void frmK_SinsenData::cmdDataFileIn_Click()
{
    HighlightPanel(1);
    site::gs().HeaderWritten = 0;
    const auto file = text::findFile(siteFolder(), river::kSoundingDataFile);
    if (file) {
        // Cancel leaves the old file in place and opens no entry window. With no file there is no
        // question and the entry starts at once.
        if (ui::MsgBox("今までの 深浅測量 観測データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                       Caption) != ui::Answer::OK)
            return;
        try {
            text::removeFile(*file);
        } catch (const text::RuntimeError& e) {
            // The old data would be appended to: the new file cannot start.
            site::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    openEntry();
}

void frmK_SinsenData::cmdDataAppend_Click()
{
    HighlightPanel(2);
    // The end line has to come off before new data is added behind the old. If that fails,
    // HeaderWritten keeps its value and no entry window opens.
    try {
        river::stripSoundingEndLine(siteFolder());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    site::gs().HeaderWritten = 1;
    openEntry();
}

void frmK_SinsenData::cmdDataFile_Click()
{
    HighlightPanel(3);
    site::bas_GenbaKanri::OpenInViewer(river::kSoundingDataFile);
}

void frmK_SinsenData::cmdEnd_Click()
{
    HighlightPanel(4);
    unload();
}

// ---------------------------------------------------------------- sounding menu

frmK_Sinsen::frmK_Sinsen(ui::MdiFrame* frame, SoundingWindows windows, QWidget* parent)
    : ui::Form(parent), frame_(frame), windows_(std::move(windows))
{
    setObjectName("frmK_Sinsen");
    setCaption(Caption);
    setFont(ui::designFont("ＭＳ Ｐゴシック", 11.25));
    ui::makePanelButtons(this, SSPanel,
                         {{&cmdData, "cmdData", "観測データ 作成", 60},
                          {&cmdSyuusei, "cmdSyuusei", "深浅測量計算", 690},
                          {&cmdSinsenGR, "cmdSinsenGR", "深浅断面グラフィックス", 1320},
                          {&cmdkeisan, "cmdkeisan", "計算簿の表示・出力", 1950},
                          {&cmdDataFile, "cmdDataFile", "深浅測量結果ﾌｧｲﾙ表示", 2580},
                          {&cmdGattai, "cmdGattai", "横断＋深浅データ合体", 3210}},
                         60, 2730, 570, 60);
    SSPanel[7] = ui::makePanel(this, "SSPanel7", {600, 4170, 1530, 570});
    cmdEnd = ui::makeButton(SSPanel[7], "cmdEnd", "終了", {60, 60, 1410, 450});
    // The calculation and merge windows come from callbacks given by the caller. A button whose
    // callback is empty stays disabled.
    cmdSyuusei->setEnabled(static_cast<bool>(windows_.calculation));
    cmdGattai->setEnabled(static_cast<bool>(windows_.merge));
    connect(cmdData, &QPushButton::clicked, this, [this] { cmdData_Click(); });
    connect(cmdSyuusei, &QPushButton::clicked, this, [this] { cmdSyuusei_Click(); });
    connect(cmdSinsenGR, &QPushButton::clicked, this, [this] { cmdSinsenGR_Click(); });
    connect(cmdkeisan, &QPushButton::clicked, this, [this] { cmdkeisan_Click(); });
    connect(cmdDataFile, &QPushButton::clicked, this, [this] { cmdDataFile_Click(); });
    connect(cmdGattai, &QPushButton::clicked, this, [this] { cmdGattai_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmK_Sinsen::~frmK_Sinsen()
{
    if (data_ && !data_->subWindow())
        delete data_.data();
}

void frmK_Sinsen::Form_Load()
{
    Move(3050, 1100, 2955, 5430);
    for (int i = 1; i <= 7; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
}

void frmK_Sinsen::Form_Unload(bool&)
{
    // Windows are closed before the two globals are reset, so they still see the old values while
    // closing. This menu never cancels its own unload.
    closeOpened();
    auto& g = site::gs();
    g.SurveyKind = 0;
    g.ViewKind = 0;
}

frmK_SinsenData* frmK_Sinsen::dataMenu() const { return data_ && data_->isLoaded() ? data_.data() : nullptr; }

void frmK_Sinsen::closeOpened()
{
    // The entry window first: its closing question may keep it (and the data menu) open,
    // and the button's action follows all the same.
    if (data_ && data_->isLoaded())
        data_->unload();
    // The remaining windows are closed whether or not the data menu went, each only if it is
    // loaded. The result list is not held here, so it is closed through its callback.
    closeForm(calculation_);
    if (windows_.closeResultList)
        windows_.closeResultList();
    closeForm(merge_);
    closeForm(graphics_);
}

void frmK_Sinsen::HighlightPanel(int panel)
{
    for (int i = 1; i <= 6; ++i)
        ui::setBackColor(SSPanel[i], ui::buttonFace());
    // The colour has blue in its high byte, so 0xFFFF00 shows as cyan. The loop stops at 6 because
    // panel 7 is marked only on the way to unload.
    ui::setBackColor(SSPanel[panel], 0xFFFF00);
    closeOpened();
}

void frmK_Sinsen::cmdData_Click()
{
    HighlightPanel(1);
    // HighlightPanel has just tried to close the data menu. If it is still there, the entry window
    // refused to close, and a second menu must not be opened beside it.
    if (dataMenu())
        return;
    auto* w = new frmK_SinsenData(frame_);
    w->setDeleteOnUnload(true);
    data_ = w;
    ui::showFixedChild(frame_, w);
}

void frmK_Sinsen::cmdSyuusei_Click()
{
    HighlightPanel(2);
    if (!siteHas(river::kSoundingDataFile)) {
        ui::MsgBox("深浅測量のデータファイルがありません。\n\n「観測データ作成」からやり直してください。",
                   ui::Icon::Exclamation, ui::Buttons::OK, "深浅測量計算");
        return;
    }
    // The returned window is kept so that the next button press can close it through closeOpened.
    if (windows_.calculation)
        calculation_ = windows_.calculation();
}

void frmK_Sinsen::cmdSinsenGR_Click()
{
    HighlightPanel(3);
    corridor::forms::SectionGraphicsOptions o;
    // The same top left corner that the data menu moves to, so the graphics open beside this menu.
    o.left = 6070;
    o.top = 1100;
    graphics_ = corridor::forms::showSectionGraphics(frame_, 3, 2, o);
}

void frmK_Sinsen::cmdkeisan_Click()
{
    HighlightPanel(4);
    // The read-only mark is set before the viewer opens the book; a failure here does not stop the
    // display.
    try {
        text::setReadOnly(text::sitePath(siteFolder(), kSoundingBook), true);
    } catch (const text::RuntimeError&) {
        // The viewer shows the book as it is.
    }
    site::bas_GenbaKanri::OpenInViewer(kSoundingBook);
}

void frmK_Sinsen::cmdDataFile_Click()
{
    HighlightPanel(5);
    site::bas_GenbaKanri::OpenInViewer(corridor::section_graphics::kSoundingResultFile);
}

void frmK_Sinsen::cmdGattai_Click()
{
    HighlightPanel(6);
    auto refuse = [](const char* first, const char* second) {
        ui::MsgBox(std::string(first) + "\n\n" + second, ui::Icon::Critical, ui::Buttons::OK, "エラー");
    };
    // The inputs are checked in working order, section results before sounding results, so the
    // message names the earliest step to be repeated.
    if (!siteHas(river::kSectionResultFile)) {
        refuse("河川横断結果ファイルがありません。", "「河川横断計算」からやり直してください。");
        return;
    }
    if (!siteHas(corridor::section_graphics::kSoundingResultFile)) {
        refuse("深浅測量結果ファイルがありません。", "「深浅測量計算」からやり直してください。");
        return;
    }
    // No marker (section results another program wrote) counts as merged: only a fresh
    // cross-section calculation offers the merge.
    std::string marker;
    if (const auto file = text::findFile(siteFolder(), frmRivsectionKeisan::MergeMarkerFile)) {
        // An empty or unreadable marker file ends with an empty marker, the same as no file at
        // all, and is refused below.
        try {
            auto rows = text::RowReader::fromFile(*file);
            if (!rows.atEnd())
                marker = rows.row().raw(0);
        } catch (const text::RuntimeError&) {
            marker.clear();
        }
    }
    // The first field of the first row is compared as exact text: "123" lets the merge open, while
    // "0" or an empty marker brings the refusal.
    if (marker != "123") {
        refuse("既に「横断＋深浅データ」の合体作業は終了しています。",
               "改めて合体作業を行う場合、「河川横断計算」からやり直してください。");
        return;
    }
    if (windows_.merge)
        merge_ = windows_.merge();
}

void frmK_Sinsen::cmdEnd_Click()
{
    // Opened windows are closed here first; Form_Unload goes through closeOpened again, which
    // passes over those already gone.
    HighlightPanel(7);
    unload();
}

}  // namespace zv::rivsection
