#pragma once
// The layout check every window of the suite passes: after its load, in the suite's font,
// every caption (label, button, option, check box, frame title, tab, grid header) holds
// its text (on one line, or on the lines its box holds when it is tall enough to wrap),
// no two visible controls draw their text over each other, and no control lies outside
// its window or its frame.
//
// Every program and library with windows keeps a catalogue of them in its tests
// (`WindowLayoutTest.cpp`): one line per window, naming it and showing it as a surveyor
// meets it: a window its program opens inside its frame is opened there, with the very
// call the program makes (WindowHost::open), so that the check on a real display sees
// it where the program puts it; a window the program shows on its own (a main frame, a
// modal entry window, the site manager) is shown on its own (WindowHost::show). The
// catalogue's test runs the check on each; with ZV_GALLERY_DIR set it also saves a
// picture of each window there (tools/window-gallery.sh makes the index page).
//
//   const std::vector<WindowEntry>& siteWindows() {
//       static const std::vector<WindowEntry> windows{
//           {"frmGenbaSettei", [](WindowHost& host) { return host.show(new frmGenbaSettei()); }},
//           {"frmT_KititenData", [](WindowHost& host) {
//                auto* frame = host.frame();
//                return host.open(new frmT_KititenData(frame),
//                                 [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
//            }},
//       };
//       return windows;
//   }
#include <QPointer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zv::ui {
class Form;
class MdiFrame;
}  // namespace zv::ui

namespace zv::ui::testing {

struct LayoutFinding {
    std::string control;  // the control's name (objectName), "Grid1 column 2" and the like
    std::string problem;
};

// Checks a shown window (a form, a frame, a top-level widget).
std::vector<LayoutFinding> checkLayout(QWidget* window);
// On a real display (a window manager draws the frames): the window and its title bar
// lie on the screen, a child of a multi-document frame lies in its frame's client area
// and in its own child window, and no frame holds an empty child window.
std::vector<LayoutFinding> checkPlacement(QWidget* window);
// A window with a fixed border (the flag Qt::MSWindowsFixedSizeDialogHint, on the window
// or its form) whose size can still change: its least and greatest size differ.
std::vector<LayoutFinding> checkFixedSize(QWidget* window);
// On a real display, a top-level window with a fixed border (or a message box) that the window manager still
// lets the surveyor maximise or resize (_NET_WM_ALLOWED_ACTIONS), or that stays full screen
// when the window manager is asked to make it so. No answer (nullopt) offscreen,
// where no window manager runs or where xprop is missing; an empty list for a window with nothing to ask.
std::optional<std::vector<LayoutFinding>> checkWindowManagerActions(QWidget* window);
// A form that opens without the keyboard: it has a tab stop (ui/OpeningFocus.h), but it is
// not the active window or the focus is not on one of its tab stops, so that the first
// key typed would go elsewhere.
std::vector<LayoutFinding> checkOpeningFocus(QWidget* window);
// A list box of the window whose Click the keyboard cannot reach (one not made by
// ui::makeList: Enter on its highlighted row would choose nothing).
std::vector<LayoutFinding> checkListKeys(QWidget* window);
// A window (its frame's child window for a form inside a frame) whose title bar shows an
// icon other than the suite's.
std::vector<LayoutFinding> checkSuiteIcon(QWidget* window);
// A window whose title bar or frame would lie off a 1280×800 screen: a top-level window
// by its outer place, a child of a frame by its place in the client area that frame has
// when maximised on such a screen.
std::vector<LayoutFinding> checkSmallScreen(QWidget* window);
// Whether windows are shown on a real display rather than offscreen.
bool onRealDisplay();
// One finding a line: "<window>: <control>: <problem>".
std::string describeFindings(const std::string& window, const std::vector<LayoutFinding>& findings);

// Keeps the widgets a catalogue entry makes and deletes them after the check.
class WindowHost {
public:
    WindowHost() = default;
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Takes a widget to delete at the end (a frame, a window without a frame).
    template <class W>
    W* own(W* widget) {
        owned_.emplace_back(widget);
        return widget;
    }
    // Takes a form, shows it as a top-level window and returns it.
    Form* show(Form* form);
    // Takes a form, shows it as a child of `frame` and returns it.
    Form* showChild(MdiFrame* frame, Form* form);
    // Takes a form and opens it with the call its program makes, `how(form)` (a frame's
    // showChild, ui::showFixedChild, a step panel's showStepWindow...), so that it
    // opens where the program opens it; returns the form.
    template <class How>
    Form* open(Form* form, How&& how) {
        own(form);
        how(form);
        return form;
    }
    // A frame as every program shows its own (its place, maximised), made at the first
    // call: the frame of a library's windows that the programs open inside theirs.
    MdiFrame* frame();

private:
    std::vector<QPointer<QWidget>> owned_;
    MdiFrame* frame_ = nullptr;
};

struct WindowEntry {
    std::string name;
    // Makes the window, loads and shows it as the program does; returns the window to
    // check (a form, also one shown inside a frame, or a frame).
    std::function<QWidget*(WindowHost&)> show;
};

inline void PrintTo(const WindowEntry& entry, std::ostream* os) { *os << entry.name; }

// gtest names a catalogue's cases after the windows.
std::string entryName(const ::testing::TestParamInfo<WindowEntry>& info);

// Shows an entry's window in the suite's font, checks it and fails the running test with
// every finding; saves its picture when ZV_GALLERY_DIR is set.
void expectReadsWhole(const WindowEntry& entry);

}  // namespace zv::ui::testing
