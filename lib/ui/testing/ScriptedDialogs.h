#pragma once
// Test support for windows: scripted answers to message boxes and file dialogs, scripted
// drivers for modal forms, and recorded program starts. The test main (TestMain.cpp)
// installs strict defaults, so that any box, modal form or program start a test did not
// script fails that test instead of blocking or starting something.
//
//   ScopedDialogs dialogs;
//   dialogs->expectMessage(Answer::Yes, "Zorvatrine", HasSubstr("終了しますか"));
//   frame.close();
//   EXPECT_EQ(dialogs->records()[0].icon, Icon::Question);
//
// At the end of its scope an installer restores what was there before and fails the
// test for every scripted answer that no dialog used.
#include "ui/DialogService.h"
#include "ui/Form.h"
#include "ui/Launcher.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <deque>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

// gtest prints Qt values readably.
inline void PrintTo(const QString& v, std::ostream* os) { *os << '"' << v.toStdString() << '"'; }
inline void PrintTo(const QPoint& v, std::ostream* os) { *os << "QPoint(" << v.x() << ", " << v.y() << ")"; }
inline void PrintTo(const QSize& v, std::ostream* os) { *os << "QSize(" << v.width() << ", " << v.height() << ")"; }
inline void PrintTo(const QRect& v, std::ostream* os) {
    *os << "QRect(" << v.x() << ", " << v.y() << ", " << v.width() << ", " << v.height() << ")";
}
inline void PrintTo(const QColor& v, std::ostream* os) { *os << v.name().toStdString(); }

namespace zv::ui {

const char* toString(Icon icon);
const char* toString(Buttons buttons);
const char* toString(Answer answer);
// gtest prints these by name.
inline void PrintTo(Icon v, std::ostream* os) { *os << toString(v); }
inline void PrintTo(Buttons v, std::ostream* os) { *os << toString(v); }
inline void PrintTo(Answer v, std::ostream* os) { *os << toString(v); }

}  // namespace zv::ui

namespace zv::ui::testing {

using StringMatcher = ::testing::Matcher<const std::string&>;

enum class DialogKind { Message, OpenFile, SaveFile, ChooseFolder, Print };
const char* toString(DialogKind kind);

// One dialog as it was shown.
struct DialogRecord {
    DialogKind kind = DialogKind::Message;
    std::string title, text;  // text: message boxes only
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    // Message boxes: the buttons' captions as the user sees them ("中止(A)", "再試行(R)", ...).
    std::vector<std::string> buttonCaptions;
    std::string startFolder;  // file and folder dialogs; the PDF file of a print dialog
    std::vector<FileFilter> filters;
    int pages = 0;  // print dialogs: the pages offered to choose from (0: not known)
    bool expected = true;  // false: no scripted answer was waiting for it
};

class ScriptedDialogs : public DialogBackend {
public:
    // The next dialog is a message box with a title and text matching these; it is
    // answered with `answer`. A plain string matches exactly.
    ScriptedDialogs& expectMessage(Answer answer, StringMatcher title = ::testing::_,
                                   StringMatcher text = ::testing::_);
    // The next dialog is a file or folder dialog; it returns `path` ("" = cancelled).
    ScriptedDialogs& expectOpenFile(std::string path, StringMatcher title = ::testing::_);
    ScriptedDialogs& expectSaveFile(std::string path, StringMatcher title = ::testing::_);
    ScriptedDialogs& expectFolder(std::string path, StringMatcher title = ::testing::_);
    // The next dialog is a print dialog; it prints to the PDF file `pdfPath` ("" =
    // cancelled).
    ScriptedDialogs& expectPrint(std::string pdfPath, StringMatcher title = ::testing::_);
    // The same, the user choosing the pages `fromPage` to `toPage`.
    ScriptedDialogs& expectPrintPages(std::string pdfPath, int fromPage, int toPage,
                                      StringMatcher title = ::testing::_);

    // Message boxes shown, in order (also unexpected ones).
    const std::vector<MessageRecord>& records() const { return messages_; }
    // Every dialog shown, in order.
    const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
    // Scripted answers not used yet.
    size_t pending() const { return script_.size(); }
    // Fails the test for every scripted answer not used, and drops them.
    void verifyAllUsed();

    Answer message(QWidget* parent, const std::string& title, const std::string& text, Icon icon,
                   Buttons buttons) override;
    std::string openFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override;
    std::string saveFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override;
    std::string chooseFolder(QWidget* parent, const std::string& title, const std::string& startFolder) override;
    bool print(QWidget* parent, const std::string& title, QPrinter& printer, int pages) override;

private:
    struct Step {
        DialogKind kind;
        Answer answer = Answer::OK;
        std::string path;
        StringMatcher title = ::testing::_;
        StringMatcher text = ::testing::_;
        int fromPage = 0, toPage = 0;   // a print range; 0: all pages
    };
    std::string fileDialog(DialogKind kind, const std::string& title, const std::string& startFolder,
                           const std::vector<FileFilter>& filters);
    bool takeStep(DialogKind kind, const DialogRecord& shown, Step& step);

    std::deque<Step> script_;
    std::vector<MessageRecord> messages_;
    std::vector<DialogRecord> dialogs_;
};

// Installs a ScriptedDialogs for its scope.
class ScopedDialogs {
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;
    ScriptedDialogs* operator->() const { return script_.get(); }
    ScriptedDialogs& operator*() const { return *script_; }

private:
    std::shared_ptr<ScriptedDialogs> script_;
    std::shared_ptr<DialogBackend> previous_;
};

// Drives the forms a test shows modally, in order: each scripted driver gets the form
// when showModal is called, sets its fields and presses its buttons; it must leave the
// form hidden or unloaded (otherwise the test fails and the form is hidden). A modal
// form with no driver waiting fails the test and is unloaded.
class ScopedModals {
public:
    ScopedModals();
    ~ScopedModals();
    ScopedModals(const ScopedModals&) = delete;
    ScopedModals& operator=(const ScopedModals&) = delete;

    ScopedModals& expect(std::function<void(Form&)> drive);
    // A driver for a form of class F (fails the test when another class comes).
    template <class F>
    ScopedModals& expect(std::function<void(F&)> drive) {
        return expect([drive = std::move(drive)](Form& form) {
            if (auto* f = dynamic_cast<F*>(&form)) {
                drive(*f);
            } else {
                ADD_FAILURE() << "modal form is " << typeid(form).name() << ", expected " << typeid(F).name();
                form.unload();
            }
        });
    }
    size_t pending() const;
    // Names (objectName or class) of the forms shown modally, in order.
    const std::vector<std::string>& shown() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    Form::ModalHandler previous_;
};

// The modal handler the test main installs: every modal form is unexpected.
void strictModalHandler(Form& form);

// Records program starts instead of starting anything.
struct Launch {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingLauncher : public LaunchBackend {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;
    std::vector<Launch> launches;
    bool succeed = true;  // false: every start fails
};

// Installs a launch backend for its scope (by default a new RecordingLauncher).
class ScopedLauncher {
public:
    explicit ScopedLauncher(std::shared_ptr<LaunchBackend> backend = std::make_shared<RecordingLauncher>());
    ~ScopedLauncher();
    ScopedLauncher(const ScopedLauncher&) = delete;
    ScopedLauncher& operator=(const ScopedLauncher&) = delete;
    // The recorder, when the backend is one.
    RecordingLauncher* recorder() const { return dynamic_cast<RecordingLauncher*>(backend_.get()); }

private:
    std::shared_ptr<LaunchBackend> backend_;
    std::shared_ptr<LaunchBackend> previous_;
};

// Sets the program folder for its scope.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const std::string& folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::string previous_;
};

// Installs the strict defaults: unexpected dialogs, modal forms and program starts fail
// the running test. The test main calls it once.
void installStrictDefaults();

}  // namespace zv::ui::testing
