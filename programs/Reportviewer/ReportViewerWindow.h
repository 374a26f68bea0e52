#pragma once
// The suite's report viewer: shows a CP932 text report read-only in the Japanese
// monospace font, with a visible separator at every form feed, and prints it or saves
// it as PDF with one report page per sheet.
#include "ui/ReportPages.h"

#include <QMainWindow>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QTextEdit;

class ReportViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportViewerWindow(QWidget* parent = nullptr);

    // Shows a report file; a file that cannot be read shows an error box and leaves the
    // window empty. False when it could not be read.
    bool openReport(const std::string& path);
    const std::vector<zv::ui::ReportPage>& pages() const { return pages_; }
    QTextEdit* view() const { return view_; }

    void openClicked();
    void printClicked();
    void savePdfClicked();

private:
    void showPages();

    QTextEdit* view_;
    QLabel* status_;
    QAction* print_;
    QAction* savePdf_;
    std::string path_;
    std::vector<zv::ui::ReportPage> pages_;
};
