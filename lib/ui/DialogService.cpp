#include "ui/DialogService.h"

#include "ui/QtDialogs.h"

namespace zv::ui {

DialogService& DialogService::instance() {
    static DialogService service;
    return service;
}

void DialogService::setBackend(std::shared_ptr<DialogBackend> backend) { backend_ = std::move(backend); }

std::shared_ptr<DialogBackend> DialogService::backend() const { return backend_; }

static DialogBackend& current(const std::shared_ptr<DialogBackend>& b) { return b ? *b : qtDialogBackend(); }

Answer DialogService::message(const std::string& title, const std::string& text, Icon icon, Buttons buttons,
                              QWidget* parent) {
    auto keep = backend_;  // a box may replace the backend while it is open
    return current(keep).message(parent, title, text, icon, buttons);
}

std::string DialogService::openFile(const std::string& title, const std::string& startFolder,
                                    const std::vector<FileFilter>& filters, QWidget* parent) {
    auto keep = backend_;
    return current(keep).openFile(parent, title, startFolder, filters);
}

std::string DialogService::saveFile(const std::string& title, const std::string& startFolder,
                                    const std::vector<FileFilter>& filters, QWidget* parent) {
    auto keep = backend_;
    return current(keep).saveFile(parent, title, startFolder, filters);
}

std::string DialogService::chooseFolder(const std::string& title, const std::string& startFolder, QWidget* parent) {
    auto keep = backend_;
    return current(keep).chooseFolder(parent, title, startFolder);
}

bool DialogService::print(const std::string& title, QPrinter& printer, QWidget* parent, int pages) {
    auto keep = backend_;
    return current(keep).print(parent, title, printer, pages);
}

Answer MsgBox(const std::string& text, Icon icon, Buttons buttons, const std::string& title) {
    return DialogService::instance().message(title, text, icon, buttons);
}

}  // namespace zv::ui
