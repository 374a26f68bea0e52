/*
 * Builds the window that turns chosen survey points into a DXF drawing and handles its clicks.
 * Points travel as text lines: loading fills List1, the arrow buttons move lines to List2, and the
 * conversion hands List2's lines, top to bottom, to run::Convert. Scale, colours and the sheet
 * flag live in the shared site::gs().Drawing, which the colour window writes through a callback;
 * the other check boxes are read when a run starts. The five items share one order (sheet, grid,
 * marks, names, heights) across captions, boxes, swatches, buttons and colours, so a change to one
 * table must be made in all.
 */
#include "frmPointdrafter.h"

#include "bas_PointdrafterRun.h"
#include "control/forms/frmTrvMeshSyousai.h"
#include "control/forms/frmTrvSokutenSyousai.h"
#include "control/forms/frmTrvWakuSyousai.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/forms/DxfBarProgress.h"
#include "forms/bas_TrvAllList.h"
#include "PointdrafterWindows.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/ListRows.h"
#include "ui/PictureBox.h"
#include "ui/ProgressPace.h"
#include "ui/ProgressWindow.h"
#include "ui/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace zv::pointdrafter {

namespace {

namespace run = bas_PointdrafterRun;
using Missing = dxf::bas_Pointdrafter::Missing;

const char* const kCaptions[] = {"      用　紙 ：", "    メッシュ ：", "      マーク ：", "     測点名 ：", "      標　高 ："};
const char* const kScales[] = {"   1/50", "  1/100", "  1/200", "  1/250", "  1/500",
                               " 1/1000", " 1/2000", " 1/2500", " 1/5000", "1/10000"};
constexpr const char* kNoPoints = "座標が登録されていません。";

// Returns a reference into the shared drawing settings, so assigning to the result changes the
// colour itself. The item counts from 0 to 4 and is not range-checked.
int32_t& colourOf(int item)
{
    auto& d = site::gs().Drawing;
    int32_t* const colours[] = {&d.Paper.FrameColor, &d.Mesh.Color, &d.Mark.KnownColor, &d.Name.Color,
                                &d.Height.Color};
    return *colours[item];
}

}  // namespace

// Only builds and wires the controls; the points, settings and scale are filled in by Form_Load.
// Positions are in twips, not pixels.
frmPointdrafter::frmPointdrafter(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmPointdrafter");
    setCaption("座標ﾃﾞｰﾀ　→　ＤＸＦﾌｧｲﾙ 変換");
    setFont(ui::japaneseFont(9));

    auto* files = ui::makeFrame(this, "Frame1", "座標ファイル 選択", {120, 60, 6000, 4260});
    ui::makeLabel(files, "Label1", "登録No 点名", {120, 240, 2300, 255});
    ui::makeLabel(files, "Label2", "登録No 点名", {3580, 240, 2300, 255});
    List2 = ui::makeList(files, "List2", {120, 510, 2300, 3600});
    List1 = ui::makeList(files, "List1", {3580, 510, 2300, 3600});
    for (QListWidget* list : {List1, List2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setFont(ui::japaneseFont(9, true));
        // Every line is one row of the fixed-pitch font: a site's hundred thousand
        // points are laid out from one row's measure.
        list->setUniformItemSizes(true);
    }
    cmdSentaku[0] = ui::makeButton(files, "cmdSentaku(0)", "<<<<選択", {2480, 1200, 1040, 420});
    cmdSentaku[1] = ui::makeButton(files, "cmdSentaku(1)", "解除>>>>", {2480, 1800, 1040, 420});
    cmdCAN = ui::makeButton(files, "cmdCAN", "やり直し", {2480, 2700, 1040, 420});
    auto* hint = ui::makeLabel(this, "Label3", "右のリストボックスより選択してください。", {120, 4380, 3600, 255});
    ui::setForeColor(hint, ui::vbBlue);
    ProgressBar1 = ui::makeProgressBar(this, "ProgressBar1", {3780, 4380, 2340, 240});

    ui::makeLabel(this, "Label4", "作業名 ：", {6240, 120, 1500, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {6240, 390, 3600, 315});
    ui::makeLabel(this, "Label5", "作成ファイル名 ：", {6240, 780, 1800, 255});
    txtFileMei = ui::makeTextBox(this, "txtFileMei", {6240, 1050, 3600, 315});

    auto* items = ui::makeFrame(this, "Frame2", "変換項目及び線の色", {6240, 1500, 3600, 2820});
    ui::makeLabel(items, "Label6", "縮  尺 ：", {150, 315, 1000, 255});
    Combo1 = ui::makeCombo(items, "Combo1", {1500, 270, 1500, 330}, false);
    // Holds the addresses of the button members, so the loop below can fill each member while it
    // lays out its row. The order must match kCaptions and detailNames.
    QPushButton** details[] = {&cmdWakuSyousai, &cmdMeshSyousai, &cmdPointSyousai, &cmdSokutenSyousai,
                               &cmdHyoukouSyousai};
    const char* detailNames[] = {"cmdWakuSyousai", "cmdMeshSyousai", "cmdPointSyousai", "cmdSokutenSyousai",
                                 "cmdHyoukouSyousai"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 375 twips apart: the first starts at 720 and the fifth at 720 + 4 * 375 = 2220,
        // whose swatch ends at 2505, just above the hint at 2580.
        const int top = 720 + i * 375;
        Check[size_t(i)] = ui::makeCheck(items, "Check" + std::to_string(i + 1), kCaptions[i], {150, top, 1350, 315});
        Check[size_t(i)]->setChecked(true);
        Picture1[size_t(i)] = ui::makePicture(items, ui::arrayName("Picture1", i), {1560, top, 900, 285});
        Picture1[size_t(i)]->onClick = [this, i] { Picture1_Click(i); };
        *details[i] = ui::makeButton(items, detailNames[i], "詳細", {2580, top - 15, 840, 330});
        // Qt emits clicked for the user's clicks but not for setChecked, so code that sets a box
        // must call Check_Click itself, as Form_Load does. Check_Click counts from 1,
        // Picture1_Click from 0.
        connect(Check[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check_Click(i + 1); });
    }
    auto* colourHint = ui::makeLabel(items, "Label7", "色変更は色をクリックしてください。", {150, 2580, 3300, 255});
    ui::setForeColor(colourHint, ui::vbBlue);

    cmdHenkanKaisi = ui::makeButton(this, "cmdHenkanKaisi", "変換開始", {6240, 4440, 1140, 420});
    cmdAutoCAD = ui::makeButton(this, "cmdAutoCAD", "変換ﾌｧｲﾙ表示", {7440, 4440, 1260, 420});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {8760, 4440, 1080, 420});

    connect(cmdSentaku[0], &QPushButton::clicked, this, [this] { cmdSentaku_Click(0); });
    connect(cmdSentaku[1], &QPushButton::clicked, this, [this] { cmdSentaku_Click(1); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    // activated fires when the user picks an entry, not when code fills the list or sets the text,
    // so Form_Load does not write the scale back through this handler.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    // A scale typed into the list is drawn as a picked one is; "1/5a0" is refused, never 1/5.
    ui::numberEntry(Combo1->lineEdit(), "縮尺", ui::drawingScale());
    connect(cmdWakuSyousai, &QPushButton::clicked, this, [this] { cmdWakuSyousai_Click(); });
    connect(cmdMeshSyousai, &QPushButton::clicked, this, [this] { cmdMeshSyousai_Click(); });
    connect(cmdPointSyousai, &QPushButton::clicked, this, [this] { cmdPointSyousai_Click(); });
    connect(cmdSokutenSyousai, &QPushButton::clicked, this, [this] { cmdSokutenSyousai_Click(); });
    connect(cmdHyoukouSyousai, &QPushButton::clicked, this, [this] { cmdHyoukouSyousai_Click(); });
    connect(cmdHenkanKaisi, &QPushButton::clicked, this, [this] { cmdHenkanKaisi_Click(); });
    connect(cmdAutoCAD, &QPushButton::clicked, this, [this] { cmdAutoCAD_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

std::vector<std::string> frmPointdrafter::lines(const QListWidget* list)
{
    std::vector<std::string> all;
    for (int i = 0; i < list->count(); ++i)
        all.push_back(list->item(i)->text().toStdString());
    return all;
}

// Lists every record up to the file's last number, empty ones included, so that row and record
// number agree at first. A read error is passed on to the caller after the lines read so far are
// shown.
void frmPointdrafter::loadPoints()
{
    auto& g = site::gs();
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const int32_t last = file.lastNo();
    g.TrvLastNo = last;
    if (last <= 0) {
        List1->addItem(ui::qs(kNoPoints));
        // The message is not a point: it cannot be chosen.
        List1->item(0)->setFlags(Qt::ItemIsEnabled);
        return;
    }
    std::unique_ptr<ui::ProgressWindow> progress;
    // With a single record the range would run from 1 to 1, so no progress window is made and the
    // pointer stays null. The uses further down test for that.
    if (last > 1) {
        progress = std::make_unique<ui::ProgressWindow>(this);
        progress->setCaption("座標データ読み込み中");
        progress->setMin(1);
        progress->setMax(last);
        progress->showModeless();
        progress->Move(2000, 1060);
    }
    ui::ProgressPace pace([&](int n) { progress->setValue(n); });
    std::vector<std::string> all;
    // A damaged header may claim more records than the file has; the read beyond the
    // last one raises the error.
    all.reserve(size_t(std::min(last, file.capacity() - 1)));
    try {
        // A block at a time; a block the file does not hold whole is read record by
        // record, so that the records before the damage are listed.
        constexpr int32_t Block = 4096;
        // With last = 10000 the blocks are 1-4096, 4097-8192 and 8193-10000; the min cuts the
        // final one short.
        for (int32_t from = 1; from <= last; from += Block) {
            const int32_t to = std::min(last, from + Block - 1);
            std::vector<site::TrvRecord> block;
            try {
                // A failure here is not yet reported: the empty block makes the loop below read
                // singly, and the first record that cannot be read raises the error again, this
                // time to the outer catch.
                block = file.readRange(from, to);
            } catch (const text::RuntimeError&) {
                block.clear();
            }
            for (int32_t n = from; n <= to; ++n) {
                all.push_back(run::pointFileLine(n, block.empty() ? file.read(n) : block[size_t(n - from)]));
                if (progress)
                    pace(n);
            }
        }
    } catch (...) {
        // The window stays open with the records read before the damage.
        ui::setUniformLines(List1, all);
        // Form_Load shows the error. The unique_ptr destroys the progress window on the way out.
        throw;
    }
    if (progress) {
        // The pace writes to the progress window through its callback, so it is finished while
        // that window is still loaded.
        pace.finish();
        progress->unload();
    }
    ui::setUniformLines(List1, all);
}

// The settings are read before the boxes, swatches and scale are set from them. A damaged point
// file is reported and loading goes on, leaving a window with the points that could be read.
void frmPointdrafter::Form_Load()
{
    Move(100, 1100, 10120, 5910);
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        loadPoints();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ProgressBar1->hide();
    // A drawing left in the site folder by an earlier run can be opened at once.
    cmdAutoCAD->setEnabled(text::findFile(g.GenbaFolder, run::OutputFile).has_value());
    txtSagyou->setText(ui::qs(g.WorkName));
    txtFileMei->setText(ui::qs("Pointdrafter"));
    // Both boxes are for display: the conversion takes neither text, and the drawing's name comes
    // from run::OutputFile.
    txtSagyou->setEnabled(false);
    txtFileMei->setEnabled(false);

    auto& d = g.Drawing;
    dxf::bas_DXF_Const::ReadScale();
    dxf::bas_Pointdrafter::LoadPaperSettings(Missing::Keep);
    dxf::bas_Pointdrafter::LoadMeshSettings(Missing::Keep);
    dxf::bas_Pointdrafter::LoadMarkSettings(Missing::Keep, dxf::bas_Pointdrafter::PointDrawingMarkDefaults());
    dxf::bas_Pointdrafter::LoadNameSettings(Missing::Keep);
    dxf::bas_Pointdrafter::LoadHeightSettings(Missing::Keep);
    const int16_t flags[] = {d.Paper.DrawFlag, d.Mesh.DrawFlag, d.Mark.DrawFlag, d.Name.DrawFlag, d.Height.DrawFlag};
    for (int i = 0; i < 5; ++i) {
        // Only a stored flag of exactly 1 ticks the box; any other value counts as off.
        Check[size_t(i)]->setChecked(flags[i] == 1);
        Check_Click(i + 1);
        paintSwatch(i);
    }
    Combo1->clear();
    for (const char* s : kScales)
        Combo1->addItem(ui::qs(s));
    // Set after the entries, because Qt makes the first entry current when an empty list is
    // filled. A scale missing from the list still shows, for example 300 as " 1/300".
    Combo1->setEditText(ui::qs(" 1/" + std::to_string(d.ScaleDenominator)));
}

void frmPointdrafter::paintSwatch(int item) { Picture1[size_t(item)]->setBackColor(uint32_t(colourOf(item))); }

// Index 0 chooses, any other index gives back. Moved rows join the end of the other list in their
// order from top to bottom: choosing 2 and 5, then 1 and 6, leaves 2, 5, 1, 6, which is also the
// drawing order.
void frmPointdrafter::cmdSentaku_Click(int index)
{
    // The message line of an empty point file cannot be selected, so it never moves.
    if (index == 0)
        ui::moveSelectedRows(List1, List2);
    else
        ui::moveSelectedRows(List2, List1);
}

// Starts the choice afresh. The refill goes through TrvAllList, not loadPoints, and leaves out
// empty records: a file of two points and one empty record shows three lines on opening but two
// after this.
void frmPointdrafter::cmdCAN_Click()
{
    List2->clear();
    try {
        forms::bas_TrvAllList::TrvAllList(0, List1, nullptr, ProgressBar1, 3);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Takes the denominator after "1/": in " 1/2500" the mark is found at position 1, so the text from
// position 3, "2500", is read. Text without the mark, or a value of zero or less, leaves the
// stored scale alone.
void frmPointdrafter::Combo1_Click()
{
    const std::string entry = Combo1->currentText().toStdString();
    const auto slash = entry.find("1/");
    if (slash == std::string::npos)
        return;
    try {
        const int16_t n = text::CInt(text::Val(entry.substr(slash + 2)));
        if (n > 0)
            site::gs().Drawing.ScaleDenominator = n;
    } catch (const text::RuntimeError&) {
        // Not a scale: the one chosen before stays.
    }
}

// Shows or hides an item's swatch and detail button to match its box; item counts from 1 to 5.
void frmPointdrafter::Check_Click(int item)
{
    QCheckBox* box = Check[size_t(item - 1)];
    const bool on = box->isChecked();
    box->setText(ui::qs(std::string(kCaptions[item - 1]) + (on ? "" : " 変換しない")));
    QRect r = box->geometry();
    // The longer caption of an item that is off needs the room of the hidden controls: from 150
    // the box then reaches 3150, across the swatch at 1560 and into the button at 2580.
    r.setWidth(ui::twipsToPixels(on ? 1350 : 3000));
    box->setGeometry(r);
    Picture1[size_t(item - 1)]->setVisible(on);
    QPushButton* const buttons[] = {cmdWakuSyousai, cmdMeshSyousai, cmdPointSyousai, cmdSokutenSyousai,
                                    cmdHyoukouSyousai};
    buttons[item - 1]->setVisible(on);
    // The sheet window saves the sheet flag with its file, so it follows the box at once.
    if (item == 1)
        site::gs().Drawing.Paper.DrawFlag = on ? 1 : 0;
}

void frmPointdrafter::Picture1_Click(int index)
{
    // Must be set before the window opens, since the callback looks up the item through this
    // member when a colour is picked.
    ColourItem = index;
    frmTrvColor w([this](int32_t colour) {
        colourOf(ColourItem) = colour;
        paintSwatch(ColourItem);
    }, this);
    w.load();
    w.Move(Left() + 10200, Top() + 1000);
    w.showModal();
}

// Loads first and moves afterwards, so that this position wins over one the window sets while
// loading, as Form_Load does here. The offset of 10200 lies just past this window's own width of
// 10120.
void frmPointdrafter::placeDetail(ui::Form& detail, int below)
{
    detail.load();
    detail.Move(Left() + 10200, Top() + below);
}

// The detail window is a local object, so it exists only until showModal returns. The handlers
// below follow the same pattern with their own window and height.
void frmPointdrafter::cmdWakuSyousai_Click()
{
    control::forms::frmTrvWakuSyousai w(this);
    placeDetail(w, 3000);
    w.showModal();
}

void frmPointdrafter::cmdMeshSyousai_Click()
{
    control::forms::frmTrvMeshSyousai w(this);
    placeDetail(w, 3000);
    w.showModal();
}

void frmPointdrafter::cmdPointSyousai_Click()
{
    frmTrvMarkSyousai_1 w(this);
    placeDetail(w, 4000);
    w.showModal();
}

void frmPointdrafter::cmdSokutenSyousai_Click()
{
    control::forms::frmTrvSokutenSyousai w(this);
    placeDetail(w, 4200);
    w.showModal();
}

void frmPointdrafter::cmdHyoukouSyousai_Click()
{
    frmTrvHyoukouSyousai w(this);
    placeDetail(w, 4300);
    w.showModal();
}

// Checks the typed entries, stores the scale, runs the conversion and sets the CAD button by the
// result. A refused entry returns before anything has changed.
void frmPointdrafter::cmdHenkanKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    // The scale the box shows, typed or picked, is the one drawn and kept.
    if (const ui::EntryCheck scale = ui::checkNumber(Combo1->currentText().toStdString(), ui::drawingScale());
        !scale.value.empty())
        site::gs().Drawing.ScaleDenominator = static_cast<int16_t>(std::stoi(scale.value));
    run::Outcome outcome;
    {
        // The inner block ends the wait cursor and the progress display before a result box or a
        // focus change follows.
        ui::WaitCursor wait;
        cmdAutoCAD->setEnabled(false);
        run::Items items;
        items.sheet = Check[0]->isChecked();
        items.grid = Check[1]->isChecked();
        items.marks = Check[2]->isChecked();
        items.names = Check[3]->isChecked();
        items.heights = Check[4]->isChecked();
        dxf::forms::DxfBarProgress progress(ProgressBar1);
        outcome = run::Convert(lines(List2), Combo1->currentText().toStdString(), items, progress);
    }
    if (outcome == run::Outcome::ScaleRefused)
        Combo1->setFocus();
    if (outcome != run::Outcome::Drawn) {
        // A run that did not draw may have left an earlier drawing in place, so the button follows
        // the file and not the outcome.
        cmdAutoCAD->setEnabled(text::findFile(site::gs().GenbaFolder, run::OutputFile).has_value());
        return;
    }
    ui::MsgBox(std::string("**  変換 終了  **\r\n\r\n「 ") + run::OutputFile + " 」 が作成されました。",
               ui::Icon::Information, ui::Buttons::OK, run::Title);
    cmdAutoCAD->setEnabled(true);
}

void frmPointdrafter::cmdAutoCAD_Click()
{
    // The error is caught here because an exception must not pass out of a click handler into Qt's
    // event loop.
    try {
        site::forms::bas_AutoCADFile_Open::OpenInCad(this, run::OutputFile);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void frmPointdrafter::cmdEND_Click()
{
    // The surrounding top-level window is looked up before unloading, while this form still sits
    // in it. window() returns the form itself when it has no parent window, hence the test against
    // this before closing the frame.
    QWidget* frame = window();
    unload();
    if (frame && frame != this)
        frame->close();
}

}  // namespace zv::pointdrafter
