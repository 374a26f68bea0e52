#pragma once
// The real file dialog answered as a keyboard user answers it, for the tests of the dialog
// itself: while an answerer lives, the dialog service shows Qt's own file dialogs (message
// boxes still go to the test's scripted answers), and each file dialog that comes up gets the
// next name typed into its name box, then Enter:
//
//   FileDialogTyping typing;
//   typing.answerWith("book2.txt");
//   keyboard::press(Qt::Key_O, Qt::ControlModifier);   // the program's 開く
//   EXPECT_EQ(typing.answers().back().heldBefore, "");
//
// A name box that does not hold exactly the typed name once it is typed (text left over from
// the last choice) is answered with Escape instead, so the dialog never goes on to a box of
// its own that the test cannot answer; the test reads what happened from the answers.
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace zv::ui {
class DialogBackend;
}

namespace zv::ui::testing {

class FileDialogTyping {
public:
    struct Answer {
        std::string heldBefore;  // the name box's text when the dialog came up
        std::string heldTyped;   // its text once the name was typed
        bool entered = false;    // Enter pressed (false: Escape, the box held something else)
    };

    FileDialogTyping();
    ~FileDialogTyping();
    FileDialogTyping(const FileDialogTyping&) = delete;
    FileDialogTyping& operator=(const FileDialogTyping&) = delete;

    // The name the next dialog that comes up gets.
    void answerWith(std::string name);
    const std::vector<Answer>& answers() const { return answers_; }

private:
    void answerIfShown();

    std::shared_ptr<DialogBackend> scripted_;
    std::vector<std::string> waiting_;
    std::vector<Answer> answers_;
    QTimer* timer_ = nullptr;
    bool typing_ = false;
};

// The pop-up windows on the screen (a name box's list of names, a menu): none should stay
// once the window that opened it is gone. Their class names, for a failure's message.
std::vector<std::string> popupsShown();

}  // namespace zv::ui::testing
