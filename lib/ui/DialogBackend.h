#pragma once
// What a message box, a file dialog and a print dialog ask and answer, and the backend
// that shows them: the Qt dialogs in a program, a script in a test.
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

// The answer a box gives when it is left without choosing (Escape, closing it): OK for
// an OK box, No for Yes/No, Abort for Abort/Retry/Ignore, otherwise Cancel.
Answer safeAnswer(Buttons buttons);
// Whether a box with these buttons can give this answer.
bool answerFits(Answer answer, Buttons buttons);

}  // namespace zv::ui
