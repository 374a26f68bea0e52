/*
 * Offers the steps for one kind of accuracy table: create it, view it or end. Form_Load reads the
 * kind from the global TenkanKind, so the opener has to set that first. Creating asks for consent
 * when the table file already exists and then opens the name window, which does the writing;
 * viewing shows the print hints and opens the file in the viewer. The name window is tracked in
 * name_ and is closed when this panel unloads or opens a new one.
 */
#include "corridor/forms/frmRD_SeidoSakusei.h"

#include "corridor/forms/bas_RD_SeidoKanri.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "forms/StepPanels.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QPushButton>

namespace zv::corridor::forms {

namespace {

namespace zs = zv::site;

// An unknown kind gives an empty text and not null, because cmdSakusei_Click builds a std::string
// from the result.
const char* captionOf(int kind)
{
    switch (kind) {
    case 1: return "縦断測量";
    case 2: return "横断測量";
    case 6: return "河川横断測量";
    default: return "";
    }
}

}  // namespace

frmRD_SeidoSakusei::frmRD_SeidoSakusei(zv::ui::MdiFrame* frame, QWidget* parent) : zv::ui::Form(parent), frame_(frame)
{
    setObjectName("frmRD_SeidoSakusei");
    setCaption("縦断測量");
    zv::ui::Panel* panels[4];
    zv::ui::makePanelButtons(this, panels,
                             {{&cmdSakusei, "cmdSakusei", "精度管理表作成", 60},
                              {&cmdHyouzi, "cmdHyouzi", "精度管理表編集・出力", 660},
                              {&cmdEnd, "cmdEnd", "終了", 1260}},
                             60, 2700, 555, 75);
    SSPanel1 = panels[1];
    SSPanel2 = panels[2];
    SSPanel3 = panels[3];
    connect(cmdSakusei, &QPushButton::clicked, this, [this] { cmdSakusei_Click(); });
    connect(cmdHyouzi, &QPushButton::clicked, this, [this] { cmdHyouzi_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

frmRD_SeidoSakusei::~frmRD_SeidoSakusei()
{
    // The name window is created without a parent, so one that has no sub-window is deleted here.
    if (name_ && !name_->subWindow())
        delete name_.data();
}

void frmRD_SeidoSakusei::Form_Load()
{
    Move(3050, 1100, 2955, 2550);
    kind_ = zs::gs().TenkanKind;
    setCaption(captionOf(kind_));
}

void frmRD_SeidoSakusei::Form_Unload(bool& /*cancel*/) { ::zv::forms::closeSubWindow(name_); }

frmRD_SeidoRosenMei* frmRD_SeidoSakusei::nameWindow() const { return name_ && name_->isLoaded() ? name_.data() : nullptr; }

void frmRD_SeidoSakusei::HighlightStep(zv::ui::Panel* panel) { ::zv::forms::markStep({SSPanel1, SSPanel2}, panel, zv::forms::StepCyan); }

void frmRD_SeidoSakusei::cmdSakusei_Click()
{
    HighlightStep(SSPanel1);
    const char* file = zv::corridor::forms::bas_RD_SeidoKanri::seidoFileName(kind_);
    // A kind without a table file yields null, and the click then does no more than mark the step.
    if (!file)
        return;
    // The question is asked just when the file is found; a first table goes straight to the name
    // entry.
    if (const auto found = zv::text::findFile(zs::gs().GenbaFolder, file)) {
        if (zv::ui::MsgBox("既存の精度管理表が書き換えられます。\n\nよろしいですか ？", zv::ui::Icon::Question,
                           zv::ui::Buttons::OKCancel,
                           std::string(captionOf(kind_)) + " 精度管理表作成") != zv::ui::Answer::OK)
            return;
        // The old table stays until the new one replaces it: a name window cancelled
        // after this question must not lose it.
    }
    ShowNameEntry();
}

void frmRD_SeidoSakusei::ShowNameEntry()
{
    if (kind_ != 1 && kind_ != 2 && kind_ != 6)
        return;
    ::zv::forms::closeSubWindow(name_);
    // The previous name window was closed above, so name_ can be pointed at the new one without
    // losing track of an open window.
    auto* name = new frmRD_SeidoRosenMei();
    name_ = name;
    // Loading first lets Form_Load set the size, the kind and the proposed name before the window
    // is placed and shown.
    name->load();
    if (kind_ == 6)
        name->Move(7700, 3720);
    else
        name->Move(6070, 1100);
    ::zv::forms::showSubWindow(frame_, name);
}

void frmRD_SeidoSakusei::cmdHyouzi_Click()
{
    HighlightStep(SSPanel2);
    const char* file = zv::corridor::forms::bas_RD_SeidoKanri::seidoFileName(kind_);
    if (!file)
        return;
    zs::bas_GenbaKanri::ShowPrintHints();
    zs::bas_GenbaKanri::OpenInViewer(file);
}

void frmRD_SeidoSakusei::cmdEnd_Click()
{
    ::zv::forms::closeSubWindow(name_);
    unload();
}

}  // namespace zv::corridor::forms
