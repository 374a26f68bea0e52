#pragma once
// The Qt side of the dialog service, open to tests: the backend that shows the real
// dialogs, how a box is built from icon and buttons, how a pressed button becomes an
// answer, and how file filters are written for the Qt file dialog.
#include "ui/DialogBackend.h"

#include <QString>

#include <memory>
#include <vector>

class QMessageBox;
class QPrintDialog;
class QPrinter;

namespace zv::ui {

// The backend of real Qt dialogs: what the dialog service uses while no other is set.
DialogBackend& qtDialogBackend();

// A message box with the title, text (CR LF turned into line breaks), icon and buttons;
// its first button is the default.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const std::string& title, const std::string& text,
                                             Icon icon, Buttons buttons);
// The print dialog for `printer`: all pages or a range of 1 .. `pages` (0: not known).
std::unique_ptr<QPrintDialog> buildPrintDialog(QWidget* parent, const std::string& title, QPrinter& printer,
                                               int pages);
// The width a window needs so that its title bar shows `title` whole, in pixels.
int titleWidthNeeded(const QString& title);
// The captions of a box's buttons as the user sees them (an access key without its
// marker: "はい(Y)"), in the order of `buttons`' name: Abort, Retry, Ignore ...
std::vector<std::string> buttonCaptions(Buttons buttons);
// The answer for a QMessageBox::StandardButton; no button (the box was closed) gives
// safeAnswer(buttons).
Answer answerOf(int standardButton, Buttons buttons);
// "Description (*.a *.b);;..." for QFileDialog. A pattern list "*.a;*.b" becomes
// "*.a *.b", "*.*" becomes "*" (every file, also one without an extension), and a
// description that already ends with its patterns in brackets is not doubled.
QString fileDialogFilter(const std::vector<FileFilter>& filters);

}  // namespace zv::ui
