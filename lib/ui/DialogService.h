#pragma once
// Every message box, file dialog and print dialog of the suite goes through this
// service. In a program it shows Qt dialogs; in a test a script answers each box in order and records
// its title, text, icon and buttons, and a box the script did not expect fails the test.
#include "ui/DialogBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace zv::ui {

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

// Short form used everywhere: MsgBox(text, icon, buttons, title).
Answer MsgBox(const std::string& text, Icon icon, Buttons buttons, const std::string& title);

}  // namespace zv::ui
