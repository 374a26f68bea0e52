/*
 * Runs the parcel data menu: it shows what the parcel file holds and opens the plot and the entry
 * window on it, either to start the file anew or to add to it. The choice travels in TitleWritten,
 * which the entry window holds by reference and sets to 1 once a parcel is written. OpenEntry
 * unloads the menu but does not destroy it; the entry window's onEnd calls showMenu to bring it
 * back. Marking a button closes an entry and plot still open, so a new choice starts from closed
 * windows.
 */
#include "parcel/forms/frmParcelmaker.h"

#include "forms/StepMenu.h"
#include "parcel/bas_KakutiKensaku.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "parcel/ParcelFile.h"
#include "plot/bas_Kakuti.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileAppend.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace zv::parcel::forms {

namespace {

constexpr const char* MenuTitle = "画地データ作成";

QLineEdit* readOnlyBox(QWidget* parent, const char* name, const ui::Twips& at)
{
    QLineEdit* box = ui::makeTextBox(parent, name, at);
    box->setReadOnly(true);
    return box;
}

}  // namespace

frmParcelmaker::frmParcelmaker(ui::MdiFrame* frame, QWidget* parent) : ui::Form(parent), frame_(frame)
{
    setObjectName("frmParcelmaker");
    setCaption(MenuTitle);
    ui::makeLabel(this, "Label1", "作業名", {120, 135, 1000, 225});
    txtWorkName = readOnlyBox(this, "txtWorkName", {1140, 90, 2400, 315});
    ui::makeLabel(this, "Label2", "ファイル名", {120, 525, 1000, 225});
    txtFileName = readOnlyBox(this, "txtFileName", {1140, 480, 2400, 315});
    // box points to the member that receives the new text box, so one loop can fill three
    // different members.
    struct Count {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    int top = 900;
    int index = 3;
    // index runs 3, 4, 5, which names the captions Label3 to Label5 and the unit labels Label6 to
    // Label8 without a clash; the rows stand at 900, 1260 and 1620 twips.
    for (const Count& c : {Count{&txtClosed, "txtClosed", "画地ﾃﾞｰﾀ　閉合型 ："},
                           Count{&txtOpen, "txtOpen", "　〃　　　開放型 ："}, Count{&txtRoutes, "txtRoutes", "路線ﾃﾞｰﾀ ："}}) {
        ui::makeLabel(this, "Label" + std::to_string(index), c.caption, {120, top + 45, 1980, 225});
        *c.box = readOnlyBox(this, c.name, {2160, top, 720, 315});
        (*c.box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::makeLabel(this, "Label" + std::to_string(index + 3), "路線", {2940, top + 45, 600, 225});
        top += 360;
        ++index;
    }
    const ::zv::forms::StepButton b1 = ::zv::forms::makeStepButton(this, 1, "cmdSinki", "新 規 作 成", 2040);
    const ::zv::forms::StepButton b2 = ::zv::forms::makeStepButton(this, 2, "cmdTuika", "追 加 作 成", 2670);
    const ::zv::forms::StepButton b3 = ::zv::forms::makeStepButton(this, 3, "cmdSyuusei", "修正・出力", 3300);
    SSPanel1 = b1.panel;
    SSPanel2 = b2.panel;
    SSPanel3 = b3.panel;
    cmdSinki = b1.button;
    cmdTuika = b2.button;
    cmdSyuusei = b3.button;
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {2160, 4020, 1380, 420});
    connect(cmdSinki, &QPushButton::clicked, this, [this] { cmdSinki_Click(); });
    connect(cmdTuika, &QPushButton::clicked, this, [this] { cmdTuika_Click(); });
    connect(cmdSyuusei, &QPushButton::clicked, this, [this] { cmdSyuusei_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

// The entry window is made without a parent, so it is deleted here. It also holds a reference to
// TitleWritten and must not outlive this object; a pointer already null is harmless to delete.
frmParcelmaker::~frmParcelmaker() { delete in_.data(); }

frmParcelmakerIn* frmParcelmaker::entryWindow() const { return in_ && in_->isLoaded() ? in_.data() : nullptr; }

void frmParcelmaker::Form_Load()
{
    Move(3050, 1100, 3760, 5080);
    auto& g = site::gs();
    txtWorkName->setText(ui::qs(g.WorkName));
    txtFileName->setText(ui::qs(parcel::ParcelFileName));
    try {
        // Every line, the last one too, ends with CR LF, so the next parcel starts a line.
        site::sub_FileAppend::FileAppend(parcel::ParcelFileName);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    ShowCounts();
}

void frmParcelmaker::ShowCounts()
{
    // Declared outside the try so that the three boxes are filled after a reported fault too.
    parcel::bas_KakutiKensaku::KakutiCounts counts;
    try {
        counts = parcel::bas_KakutiKensaku::KakutiKensaku();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    txtClosed->setText(QString::number(counts.closedCount));
    txtOpen->setText(QString::number(counts.openCount));
    txtRoutes->setText(QString::number(counts.routeCount));
}

// Unloads the entry window directly, not through its cmdEnd_Click, so onEnd does not run and the
// menu is not shown a second time.
void frmParcelmaker::closeEntryAndPlot()
{
    if (in_ && in_->isLoaded())
        in_->unload();
    plot::bas_Kakuti::UnloadPlotWindows();
}

// Called first by the three step buttons, before cmdSinki_Click asks its question: answering
// Cancel there still leaves the entry window and the plot closed.
void frmParcelmaker::MarkButton(ui::Panel* panel)
{
    ::zv::forms::markPanel({SSPanel1, SSPanel2, SSPanel3}, panel, zv::forms::StepGreen);
    closeEntryAndPlot();
}

void frmParcelmaker::closeAll()
{
    site::gs().PlotTool = 0;
    closeEntryAndPlot();
    if (isLoaded())
        unload();
}

void frmParcelmaker::showMenu()
{
    if (frame_)
        frame_->showFixedChild(this);
    else
        showFixedChild(nullptr, this);
}

void frmParcelmaker::OpenEntry()
{
    auto& g = site::gs();
    // The entry window registers for plot picks under this same number, so the two have to agree.
    g.PlotMode = 11;
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    // A plot that is already loaded is used again; a missing or unloaded one is replaced.
    if (!plot || !plot->isLoaded()) {
        plot = new plot::frmGR_Kakuti(frame_);
        // The plot deletes itself on unloading and is not kept in a member. It could outlive the
        // menu, which is why the function given to it below holds the menu by QPointer and tests
        // it first.
        plot->setDeleteOnUnload(true);
        // A new set keeps the parcel file until its first parcel is written: the plot shows
        // what the surveyor is making, not the parcels that file will lose.
        plot->setFileLinksShown([menu = QPointer<frmParcelmaker>(this)] { return !menu || menu->TitleWritten != 0; });
        if (frame_)
            frame_->showChild(plot);
        else
            plot->showModeless();
    }
    // A plot shown without a frame has no sub-window to maximise.
    if (plot->isLoaded())
        if (QMdiSubWindow* sub = plot->subWindow())
            sub->showMaximized();
    // Made once and used again at later openings; the reference to TitleWritten lets its first
    // successful write be seen here.
    if (!in_) {
        in_ = new frmParcelmakerIn(TitleWritten);
        in_->onEnd = [this] { showMenu(); };
    }
    // Shown after the plot so that it stands above it.
    in_->showModeless();
    unload();
}

void frmParcelmaker::cmdSinki_Click()
{
    MarkButton(SSPanel1);
    // With 0 the entry window creates the file instead of appending, so the flag must be set
    // before OpenEntry.
    TitleWritten = 0;
    // The first parcel written replaces the file whole (TitleWritten 0): until then, and
    // when that write fails, the parcels before stay as they were.
    if (text::findFile(site::gs().GenbaFolder, parcel::ParcelFileName) &&
        ui::MsgBox("今までの画地データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel, MenuTitle) !=
            ui::Answer::OK)
        return;
    OpenEntry();
}

void frmParcelmaker::cmdTuika_Click()
{
    MarkButton(SSPanel2);
    // With 1 the entry window appends; it still writes the title lines when the file is missing or
    // empty.
    TitleWritten = 1;
    OpenEntry();
}

void frmParcelmaker::cmdSyuusei_Click()
{
    MarkButton(SSPanel3);
    site::bas_GenbaKanri::OpenInViewer(parcel::ParcelFileName);
}

void frmParcelmaker::cmdEnd_Click() { unload(); }

}  // namespace zv::parcel::forms
