/*
 * For an object's lifetime, swaps the dialog service's backend for one that opens Qt's file
 * dialogs, and polls from a 10 ms timer for a visible modal one whose name box has the focus. Each
 * such dialog uses up the oldest waiting name, and the outcome is stored before the key that
 * closes the dialog is sent. Nothing here takes a lock, so names are queued and answers read on
 * the thread whose event loop runs the timer.
 */
#include "ui/testing/FileDialogTyping.h"

#include "ui/DialogService.h"
#include "ui/QtDialogs.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace zv::ui::testing {

namespace {

// Qt's own file dialogs; message boxes and printing go on to the backend that was there
// (the test's scripted answers).
class RealFileDialogs final : public DialogBackend {
public:
    explicit RealFileDialogs(std::shared_ptr<DialogBackend> others) : others_(std::move(others)) {}
    Answer message(QWidget* parent, const std::string& title, const std::string& text, Icon icon,
                   Buttons buttons) override {
        return others().message(parent, title, text, icon, buttons);
    }
    std::string openFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override {
        return qtDialogBackend().openFile(parent, title, startFolder, filters);
    }
    std::string saveFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override {
        return qtDialogBackend().saveFile(parent, title, startFolder, filters);
    }
    std::string chooseFolder(QWidget* parent, const std::string& title, const std::string& startFolder) override {
        return qtDialogBackend().chooseFolder(parent, title, startFolder);
    }
    bool print(QWidget* parent, const std::string& title, QPrinter& printer, int pages) override {
        return others().print(parent, title, printer, pages);
    }

private:
    DialogBackend& others() { return others_ ? *others_ : qtDialogBackend(); }
    // Shared, so the replaced backend stays alive while this one stands in for it; when null, Qt's
    // backend takes its calls.
    std::shared_ptr<DialogBackend> others_;
};

}  // namespace

FileDialogTyping::FileDialogTyping() : scripted_(DialogService::instance().backend()), timer_(new QTimer) {
    // scripted_ was read before this call; read after it, the wrapper would forward to itself.
    DialogService::instance().setBackend(std::make_shared<RealFileDialogs>(scripted_));
    QObject::connect(timer_, &QTimer::timeout, [this] { answerIfShown(); });
    timer_->start(10);
}

// Puts back the backend found at construction, so nested objects must end in reverse order. The
// timer has no parent and its lambda holds this, so it goes first.
FileDialogTyping::~FileDialogTyping() {
    delete timer_;
    DialogService::instance().setBackend(scripted_);
}

void FileDialogTyping::answerWith(std::string name) { waiting_.push_back(std::move(name)); }

void FileDialogTyping::answerIfShown() {
    // Typing handles pending events, so a call arriving in the middle of a name is turned away.
    // With no name waiting, the dialog stays open untouched.
    if (typing_ || waiting_.empty()) return;
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The keyboard starts where the dialog puts it, once the window system has activated it.
    if (!box || !keyboard::hasFocus(box)) return;
    typing_ = true;
    Answer answer;
    answer.heldBefore = box->text().toStdString();
    const std::string name = waiting_.front();
    waiting_.erase(waiting_.begin());
    keyboard::type(name);
    answer.heldTyped = box->text().toStdString();
    // If "book1.txt" stayed in the box unselected, typing "book2.txt" gives "book1.txtbook2.txt",
    // which differs, so Escape follows.
    answer.entered = answer.heldTyped == name;
    answers_.push_back(answer);
    if (answer.entered) {
        keyboard::pressEnter();
    } else {
        // Escape closes a list of names first; the dialog goes all the same.
        keyboard::press(Qt::Key_Escape);
        // With the dialog as context object, the queued call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }
    typing_ = false;
}

std::vector<std::string> popupsShown() {
    std::vector<std::string> shown;
    // The window type must equal Qt::Popup, so a tool tip, which has its own type, is not listed.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Popup) shown.emplace_back(w->metaObject()->className());
    return shown;
}

}  // namespace zv::ui::testing
