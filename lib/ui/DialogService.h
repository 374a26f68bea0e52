#pragma once
// Every message box, file dialog and print dialog of the suite goes through this
// service. In a program it shows Qt dialogs; in a test a script answers each box in order and records
// its title, text, icon and buttons, and a box the script did not expect fails the test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace zv::ui {

enum class Icon { None, Critical, Exclamation, Question, Information };
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Answer { OK, Cancel, Yes, No, Abort, Retry, Ignore };

struct FileFilter {
    std::string description;   // "データファイル (*.dat)"
    std::string pattern;       // "*.dat"
};

struct MessageRecord {
    std::string title, text;
    Icon icon;
    Buttons buttons;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual Answer message(QWidget* parent, const std::string& title, const std::string& text, Icon icon,
                           Buttons buttons) = 0;
    // An empty result means cancelled.
    virtual std::string openFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                                 const std::vector<FileFilter>& filters) = 0;
    virtual std::string saveFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                                 const std::vector<FileFilter>& filters) = 0;
    virtual std::string chooseFolder(QWidget* parent, const std::string& title, const std::string& startFolder) = 0;
    // The print dialog: the user sets up `printer`, choosing among `pages` pages (0: the
    // number is not known) all of them or a range; false means cancelled.
    virtual bool print(QWidget* parent, const std::string& title, QPrinter& printer, int pages) = 0;
};

// The process-wide service. By default it shows real Qt dialogs.
class DialogService {
public:
    static DialogService& instance();
    void setBackend(std::shared_ptr<DialogBackend> backend);  // nullptr restores the Qt dialogs
    std::shared_ptr<DialogBackend> backend() const;            // nullptr while the Qt dialogs serve

    Answer message(const std::string& title, const std::string& text, Icon icon = Icon::None,
                   Buttons buttons = Buttons::OK, QWidget* parent = nullptr);
    std::string openFile(const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters, QWidget* parent = nullptr);
    std::string saveFile(const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters, QWidget* parent = nullptr);
    std::string chooseFolder(const std::string& title, const std::string& startFolder, QWidget* parent = nullptr);
    bool print(const std::string& title, QPrinter& printer, QWidget* parent = nullptr, int pages = 0);

private:
    std::shared_ptr<DialogBackend> backend_;
};

// The answer a box gives when it is left without choosing (Escape, closing it): OK for
// an OK box, No for Yes/No, Abort for Abort/Retry/Ignore, otherwise Cancel.
Answer safeAnswer(Buttons buttons);
// Whether a box with these buttons can give this answer.
bool answerFits(Answer answer, Buttons buttons);

// Short form used everywhere: MsgBox(text, icon, buttons, title).
Answer MsgBox(const std::string& text, Icon icon, Buttons buttons, const std::string& title);

}  // namespace zv::ui
