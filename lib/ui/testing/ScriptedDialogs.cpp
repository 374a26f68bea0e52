/*
 * Stands in for dialogs, modal forms and program starts during a test, so that a run needs nobody
 * at the screen. Expected dialogs wait in a queue; each dialog shown is recorded first, then
 * matched against the front step, which supplies its answer or path. Modal forms go the same way
 * through a queue of driver functions. The scoped objects install a replacement on construction
 * and put the previous one back on destruction, so nested scopes must end in reverse order.
 * Mismatches are reported with ADD_FAILURE, which lets the test run on, so a fallback result is
 * still returned after each.
 */
#include "ui/testing/ScriptedDialogs.h"

#include "ui/QtDialogs.h"

#include <QPointer>
#include <QPrinter>

#include <sstream>

namespace zv::ui {

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. The final
// "?" covers a value outside the enumerators; the other toString functions are built the same way.
const char* toString(Icon icon) {
    switch (icon) {
    case Icon::None: return "None";
    case Icon::Critical: return "Critical";
    case Icon::Exclamation: return "Exclamation";
    case Icon::Question: return "Question";
    case Icon::Information: return "Information";
    }
    return "?";
}

const char* toString(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK: return "OK";
    case Buttons::OKCancel: return "OKCancel";
    case Buttons::YesNo: return "YesNo";
    case Buttons::YesNoCancel: return "YesNoCancel";
    case Buttons::AbortRetryIgnore: return "AbortRetryIgnore";
    case Buttons::RetryCancel: return "RetryCancel";
    }
    return "?";
}

const char* toString(Answer answer) {
    switch (answer) {
    case Answer::OK: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Abort: return "Abort";
    case Answer::Retry: return "Retry";
    case Answer::Ignore: return "Ignore";
    }
    return "?";
}

}  // namespace zv::ui

namespace zv::ui::testing {

const char* toString(DialogKind kind) {
    switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::OpenFile: return "open-file dialog";
    case DialogKind::SaveFile: return "save-file dialog";
    case DialogKind::ChooseFolder: return "folder dialog";
    case DialogKind::Print: return "print dialog";
    }
    return "?";
}

namespace {

// Builds the wording the failure messages share, such as: message box titled "Save" with text
// "Overwrite?", icon Question, buttons YesNo. Text, icon and buttons are left out for the other
// kinds, where they carry nothing.
std::string describe(const DialogRecord& d) {
    std::ostringstream os;
    os << toString(d.kind) << " titled \"" << d.title << "\"";
    if (d.kind == DialogKind::Message)
        os << " with text \"" << d.text << "\", icon " << zv::ui::toString(d.icon) << ", buttons "
           << zv::ui::toString(d.buttons);
    return os.str();
}

// Checks one matcher against a shown value; a mismatch fails the test with both.
void check(const StringMatcher& matcher, const std::string& value, const char* what, const DialogRecord& shown) {
    if (matcher.Matches(value)) return;
    std::ostringstream os;
    matcher.DescribeTo(&os);
    ADD_FAILURE() << "the " << what << " of the " << describe(shown) << " does not match: expected a " << what
                  << " that " << os.str();
}

}  // namespace

// Steps are consumed in the order of these calls. Returning *this lets a test chain the
// expectations in the order it will meet the dialogs.
ScriptedDialogs& ScriptedDialogs::expectMessage(Answer answer, StringMatcher title, StringMatcher text) {
    script_.push_back({DialogKind::Message, answer, {}, std::move(title), std::move(text)});
    return *this;
}

// The Answer::OK and the match-anything text only fill the step: takeStep compares text for
// messages alone, and fileDialog reads just the path. An empty path is handed back as the dialog's
// result.
ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::string path, StringMatcher title) {
    script_.push_back({DialogKind::OpenFile, Answer::OK, std::move(path), std::move(title), ::testing::_});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(std::string path, StringMatcher title) {
    script_.push_back({DialogKind::SaveFile, Answer::OK, std::move(path), std::move(title), ::testing::_});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFolder(std::string path, StringMatcher title) {
    script_.push_back({DialogKind::ChooseFolder, Answer::OK, std::move(path), std::move(title), ::testing::_});
    return *this;
}

// An empty pdfPath makes print return false, which is how a test scripts a print dialog that is
// not confirmed. No page numbers are given here, so the step keeps its defaults.
ScriptedDialogs& ScriptedDialogs::expectPrint(std::string pdfPath, StringMatcher title) {
    script_.push_back({DialogKind::Print, Answer::OK, std::move(pdfPath), std::move(title), ::testing::_});
    return *this;
}

// fromPage must be 1 or more for the range to count; with 0 or less, print selects all pages.
ScriptedDialogs& ScriptedDialogs::expectPrintPages(std::string pdfPath, int fromPage, int toPage, StringMatcher title) {
    script_.push_back(
        {DialogKind::Print, Answer::OK, std::move(pdfPath), std::move(title), ::testing::_, fromPage, toPage});
    return *this;
}

void ScriptedDialogs::verifyAllUsed() {
    for (const auto& step : script_) {
        std::ostringstream os;
        step.title.DescribeTo(&os);
        ADD_FAILURE() << "a scripted " << toString(step.kind) << " was never shown (title that " << os.str() << ")";
    }
    // Emptying the queue keeps a second call from reporting the same steps again.
    script_.clear();
}

// The caller must have appended its record to dialogs_ first, because the expected flag is cleared
// on the last entry. Returns false when no step is left or the kind differs; step is then not to
// be used for an answer.
bool ScriptedDialogs::takeStep(DialogKind kind, const DialogRecord& shown, Step& step) {
    if (script_.empty()) {
        dialogs_.back().expected = false;
        ADD_FAILURE() << "unexpected " << describe(shown);
        return false;
    }
    step = std::move(script_.front());
    // The step is gone even if its kind turns out wrong. With a message and then a print scripted,
    // an open-file dialog uses up the message step, and the following dialog is compared with the
    // print step.
    script_.pop_front();
    if (step.kind != kind) {
        dialogs_.back().expected = false;
        ADD_FAILURE() << "expected a " << toString(step.kind) << ", but the next dialog was the " << describe(shown);
        return false;
    }
    // A wrong title or text fails the test but still counts as a taken step, so the scripted
    // answer is given and the expected flag stays as it was.
    check(step.title, shown.title, "title", shown);
    if (kind == DialogKind::Message) check(step.text, shown.text, "text", shown);
    return true;
}

Answer ScriptedDialogs::message(QWidget*, const std::string& title, const std::string& text, Icon icon,
                                Buttons buttons) {
    messages_.push_back({title, text, icon, buttons});
    DialogRecord shown;
    shown.kind = DialogKind::Message;
    shown.title = title;
    shown.text = text;
    shown.buttonCaptions = buttonCaptions(buttons);
    shown.icon = icon;
    shown.buttons = buttons;
    dialogs_.push_back(shown);
    Step step;
    if (!takeStep(DialogKind::Message, shown, step)) return safeAnswer(buttons);
    // Code under test must not receive an answer its buttons could not give, for example Yes from
    // a box with OK and Cancel.
    if (!answerFits(step.answer, buttons)) {
        ADD_FAILURE() << "the scripted answer " << zv::ui::toString(step.answer) << " is not a button of the "
                      << describe(shown);
        return safeAnswer(buttons);
    }
    return step.answer;
}

// Shared by the open, save and folder dialogs. Start folder and filters are recorded for the test
// to inspect, not matched here. A missing or wrong step gives the same empty path as a step
// scripted with one; the reported failure tells them apart.
std::string ScriptedDialogs::fileDialog(DialogKind kind, const std::string& title, const std::string& startFolder,
                                        const std::vector<FileFilter>& filters) {
    DialogRecord shown;
    shown.kind = kind;
    shown.title = title;
    shown.startFolder = startFolder;
    shown.filters = filters;
    dialogs_.push_back(shown);
    Step step;
    if (!takeStep(kind, shown, step)) return {};
    return step.path;
}

std::string ScriptedDialogs::openFile(QWidget*, const std::string& title, const std::string& startFolder,
                                      const std::vector<FileFilter>& filters) {
    return fileDialog(DialogKind::OpenFile, title, startFolder, filters);
}

std::string ScriptedDialogs::saveFile(QWidget*, const std::string& title, const std::string& startFolder,
                                      const std::vector<FileFilter>& filters) {
    return fileDialog(DialogKind::SaveFile, title, startFolder, filters);
}

std::string ScriptedDialogs::chooseFolder(QWidget*, const std::string& title, const std::string& startFolder) {
    return fileDialog(DialogKind::ChooseFolder, title, startFolder, {});
}

bool ScriptedDialogs::print(QWidget*, const std::string& title, QPrinter& printer, int pages) {
    DialogRecord shown;
    shown.kind = DialogKind::Print;
    shown.title = title;
    shown.pages = pages;
    dialogs_.push_back(shown);
    Step step;
    // The printer is left untouched on this path, so its settings change only once a step with a
    // path has been taken.
    if (!takeStep(DialogKind::Print, shown, step) || step.path.empty()) return false;
    // The user chose to print to a file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(step.path));
    // With 5 pages, a scripted range 2-4 passes, while 4-6 and 4-2 are reported. A pages value of
    // 0 or less skips that check. The range is set on the printer even after a report.
    if (step.fromPage > 0) {
        // The dialog's spin boxes keep a range within the pages it was told of.
        if (pages > 0 && (step.toPage > pages || step.fromPage > step.toPage))
            ADD_FAILURE() << "pages " << step.fromPage << "-" << step.toPage << " cannot be chosen of " << pages;
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(step.fromPage, step.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    // The list holds a copy of shown, so the chosen path must be written to the stored record. For
    // print dialogs, startFolder therefore holds the output path.
    dialogs_.back().startFolder = step.path;
    return true;
}

ScopedDialogs::ScopedDialogs()
    : script_(std::make_shared<ScriptedDialogs>()), previous_(DialogService::instance().backend()) {
    DialogService::instance().setBackend(script_);
}

// The previous backend goes back before the leftover steps are reported, so later dialogs no
// longer reach this script.
ScopedDialogs::~ScopedDialogs() {
    DialogService::instance().setBackend(previous_);
    script_->verifyAllUsed();
}

// ---- modal forms

namespace {
// Falls back to the class name, namespace included, when the form has no object name.
std::string nameOf(const Form& form) {
    if (!form.objectName().isEmpty()) return form.objectName().toStdString();
    return form.metaObject()->className();
}
}  // namespace

// Held by shared pointer so that the installed handler can refer to it weakly and notice when the
// owning object is gone.
struct ScopedModals::State {
    std::deque<std::function<void(Form&)>> drivers;
    std::vector<std::string> shown;
};

ScopedModals::ScopedModals() : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    previous_ = Form::setModalHandler([weak](Form& form) {
        // The locked pointer also keeps the state alive while the driver runs. Once the state is
        // gone, the handler acts like strictModalHandler.
        auto state = weak.lock();
        if (!state) {
            strictModalHandler(form);
            return;
        }
        state->shown.push_back(nameOf(form));
        if (state->drivers.empty()) {
            strictModalHandler(form);
            return;
        }
        // The driver is moved out and removed before it runs: it may open another modal form,
        // which re-enters this handler and must find the next driver at the front.
        auto drive = std::move(state->drivers.front());
        state->drivers.pop_front();
        // The driver may delete the form, so it is looked at afterwards through a QPointer, which
        // turns null in that case.
        QPointer<Form> guard(&form);
        drive(form);
        if (guard && guard->container()->isVisible()) {
            ADD_FAILURE() << "the modal form " << nameOf(*guard) << " is still shown after its script";
            guard->hideForm();
        }
    });
}

ScopedModals::~ScopedModals() {
    Form::setModalHandler(previous_);
    // Reports one failure for each driver left over, so two unused drivers give two failures.
    for (size_t i = 0; i < state_->drivers.size(); ++i) ADD_FAILURE() << "a scripted modal form was never shown";
}

ScopedModals& ScopedModals::expect(std::function<void(Form&)> drive) {
    state_->drivers.push_back(std::move(drive));
    return *this;
}

size_t ScopedModals::pending() const { return state_->drivers.size(); }

const std::vector<std::string>& ScopedModals::shown() const { return state_->shown; }

// Reports the form, then unloads it. A form still visible after that is hidden as well, so it does
// not stay open waiting for input.
void strictModalHandler(Form& form) {
    ADD_FAILURE() << "unexpected modal form " << nameOf(form) << " (\"" << form.caption() << "\")";
    form.unload();
    if (form.container()->isVisible()) form.hideForm();
}

// ---- program starts

bool RecordingLauncher::startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    launches.push_back({program, arguments});
    return succeed;
}

// previous_ is initialised from backend_, not from the parameter, which has been moved from.
// Members are initialised in declaration order, so backend_ must be declared before previous_.
ScopedLauncher::ScopedLauncher(std::shared_ptr<LaunchBackend> backend)
    : backend_(std::move(backend)), previous_(setLaunchBackend(backend_)) {}

ScopedLauncher::~ScopedLauncher() { setLaunchBackend(previous_); }

ScopedProgramFolder::ScopedProgramFolder(const std::string& folder) : previous_(setProgramFolder(folder)) {}

ScopedProgramFolder::~ScopedProgramFolder() { setProgramFolder(previous_); }

namespace {
// Reports each start as a failure and returns false without starting anything, so the caller sees
// a failed start.
class StrictLauncher final : public LaunchBackend {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override {
        std::ostringstream os;
        for (const auto& a : arguments) os << " \"" << a << "\"";
        ADD_FAILURE() << "unexpected program start: \"" << program << "\"" << os.str();
        return false;
    }
};
}  // namespace

// The dialog script installed here is empty, so takeStep reports any dialog that reaches it. Call
// this before creating scoped objects: they restore what was installed when they were made, and a
// later call would replace their handlers.
void installStrictDefaults() {
    DialogService::instance().setBackend(std::make_shared<ScriptedDialogs>());
    Form::setModalHandler(strictModalHandler);
    setLaunchBackend(std::make_shared<StrictLauncher>());
}

}  // namespace zv::ui::testing
