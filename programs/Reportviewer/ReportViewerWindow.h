#pragma once
// The suite's report viewer. A report the suite made read-only (books, tables) shows
// read-only in the Japanese monospace font, with a visible separator at every form feed.
// A writable file (a data file a correction step opens) opens for editing and is saved
// back in its own form, unless it is a link (the suite never writes through one) or lies
// in a folder that may not be written: those open read-only, saying why. Both print or
// save as PDF with one report page per sheet, and both can be searched.
#include "EditedText.h"
#include "ui/ReportPages.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolBar;

class ReportViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportViewerWindow(QWidget* parent = nullptr);

    // Shows a file; one that cannot be read shows an error box and leaves the window
    // empty. False when it could not be read.
    bool openReport(const std::string& path);
    const std::vector<zv::ui::ReportPage>& pages() const { return pages_; }
    QPlainTextEdit* view() const { return view_; }
    bool editing() const { return editing_; }
    // Every page of a read-only book is in the view (a long book is shown from its first
    // pages while the rest is added); always true while editing.
    bool bookReady() const { return editing_ || filled_ >= pages_.size(); }
    QLineEdit* findText() const { return findText_; }

    void openClicked();
    // Writes the edited text over the file; false when nothing was written.
    bool saveClicked();
    void printClicked();
    void savePdfClicked();
    // Shows the search bar with the focus on its text.
    void findClicked();
    // Selects the next place holding the search text, going on from the top after the
    // end; false (after a box) when the text is nowhere.
    bool findNextClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPages();
    // Adds the next pages of the book to the view; all the rest with `all`.
    void fillPages(bool all = false);
    void showForEditing(const zv::reportviewer::EditedText& text);
    // Asks about unsaved changes; false when the user keeps the window as it is.
    bool changesSettled();
    // The pages of what the window shows now (an edited text as it stands).
    std::vector<zv::ui::ReportPage> currentPages() const;
    void updateTitle();

    QPlainTextEdit* view_;
    QLabel* status_;
    QAction* save_;
    QAction* print_;
    QAction* savePdf_;
    QAction* undo_;
    QAction* redo_;
    QAction* cut_;
    QAction* paste_;
    QToolBar* findBar_;
    QLineEdit* findText_;
    std::string path_;
    bool editing_ = false;
    zv::reportviewer::EditedText form_;
    std::vector<zv::ui::ReportPage> pages_;
    size_t filled_ = 0;   // pages of pages_ in the view
    QTimer* filler_;
};
