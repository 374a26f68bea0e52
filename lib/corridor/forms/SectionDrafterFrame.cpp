#include "corridor/forms/SectionDrafterFrame.h"

#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/SectionGraphics.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/ProgramFrameStart.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/Form.h"
#include "ui/FrameEnd.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>

namespace zv::corridor::forms {

namespace {
// The graphics window stands this far right of the main window's left edge (twips).
constexpr int GraphicsOffset = 5320;
}  // namespace

SectionDrafterFrame::SectionDrafterFrame(const SectionDrafterTexts& texts, MainWindowMaker makeMain, QWidget* parent)
    : ui::MdiFrame(parent), texts_(texts), makeMain_(std::move(makeMain))
{
    setObjectName(texts.frameName);
    setCaption(texts.title);
    QToolBar* bar = addToolbar("Toolbar1");
    Toolbar1 = addToolButton(bar, "Toolbar1", "断面グラフィックス",
                             QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                             [this] { Toolbar1_ButtonClick(); });
}

ui::Form* SectionDrafterFrame::mainWindow() const { return main_; }
frmGR_Oudan* SectionDrafterFrame::graphicsWindow() const { return graphics_; }

void SectionDrafterFrame::MDIForm_Load()
{
    try {
        Move(4100, 2300, 7200, 3400);
        if (!site::forms::StartProgramFrame(*this, texts_.title))
            return;
        auto& g = site::gs();
        if (!text::findFile(g.GenbaFolder, texts_.resultFile)) {
            ui::MsgBox(std::string(texts_.missing1) + "\r\n\r\n" + texts_.missing2, ui::Icon::Exclamation,
                       ui::Buttons::OK, texts_.boxTitle);
            unload();
            return;
        }
        if (texts_.kindsAtStart) {
            g.SurveyKind = texts_.surveyKind;
            g.ViewKind = texts_.viewKind;
        }
        main_ = makeMain_(this);
        // Without its working window the frame has nothing left to show but the graphics
        // button: however the window goes (its end button, its close box), the program ends.
        ui::closeFrameWith(this, main_);
        showFixedChild(main_);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        unload();
    }
}

void SectionDrafterFrame::Toolbar1_ButtonClick()
{
    // Opening the graphics is a help to the user: a failure leaves the program as it was.
    try {
        const int left = main_ ? main_->Left() + GraphicsOffset : -1;
        const int top = main_ ? main_->Top() : -1;
        if (graphics_ && graphics_->isLoaded()) {
            graphics_->Move(left >= 0 ? left : graphics_->Left(), top >= 0 ? top : graphics_->Top());
            if (auto* sub = qobject_cast<QMdiSubWindow*>(graphics_->parentWidget()))
                mdiArea()->setActiveSubWindow(sub);
            else
                graphics_->raise();
            return;
        }
        SectionGraphicsOptions o;
        o.RouteVariant = true;
        o.left = left;
        o.top = top;
        auto& g = site::gs();
        const int16_t survey = texts_.kindsAtStart ? g.SurveyKind : texts_.surveyKind;
        const int16_t view = texts_.kindsAtStart ? g.ViewKind : texts_.viewKind;
        graphics_ = showSectionGraphics(this, survey, view, o);
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace zv::corridor::forms
