#include "ReportViewerWindow.h"

#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTextEdit>

using namespace zv::ui;

namespace {
const char* const Title = "Reportviewer";
}

ReportViewerWindow::ReportViewerWindow(QWidget* parent) : QMainWindow(parent), view_(new QTextEdit(this)) {
    setWindowTitle(Title);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QTextEdit::NoWrap);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* open = file->addAction(QStringLiteral("開く(&O)..."), this, &ReportViewerWindow::openClicked);
    open->setShortcut(QKeySequence::Open);
    print_ = file->addAction(QStringLiteral("印刷(&P)..."), this, &ReportViewerWindow::printClicked);
    print_->setShortcut(QKeySequence::Print);
    savePdf_ = file->addAction(QStringLiteral("PDF として保存(&D)..."), this, &ReportViewerWindow::savePdfClicked);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    status_ = new QLabel(this);
    statusBar()->addWidget(status_);
    print_->setEnabled(false);
    savePdf_->setEnabled(false);
    resize(1000, 760);
}

bool ReportViewerWindow::openReport(const std::string& path) {
    try {
        pages_ = readReportPages(path);
    } catch (const zv::RuntimeError& e) {
        pages_.clear();
        path_.clear();
        showPages();
        MsgBox(e.description() + "\r\n" + path, Icon::Critical, Buttons::OK, Title);
        return false;
    }
    path_ = path;
    showPages();
    return true;
}

void ReportViewerWindow::showPages() {
    buildReportDocument(*view_->document(), pages_);
    view_->moveCursor(QTextCursor::Start);
    const bool shown = !path_.empty();
    print_->setEnabled(shown);
    savePdf_->setEnabled(shown);
    if (shown) {
        setWindowTitle(QFileInfo(QString::fromStdString(path_)).fileName() + QStringLiteral(" - ") + Title);
        status_->setText(QStringLiteral("%1 ページ").arg(pages_.size()));
    } else {
        setWindowTitle(Title);
        status_->clear();
    }
}

void ReportViewerWindow::openClicked() {
    const std::string folder = path_.empty() ? std::string() : QFileInfo(QString::fromStdString(path_)).absolutePath().toStdString();
    const std::string chosen = DialogService::instance().openFile(
        "開く", folder, {{"テキスト ファイル", "*.txt;*.dat;*.sei;*.csv"}, {"すべてのファイル", "*.*"}}, this);
    if (!chosen.empty()) openReport(chosen);
}

void ReportViewerWindow::printClicked() {
    if (path_.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(QString::fromStdString(path_)).fileName());
    if (!DialogService::instance().print("印刷", printer, this)) return;
    if (!paintReport(printer, pages_))
        MsgBox("印刷できませんでした。", Icon::Critical, Buttons::OK, Title);
}

void ReportViewerWindow::savePdfClicked() {
    if (path_.empty()) return;
    const QFileInfo report(QString::fromStdString(path_));
    const std::string start = (report.absolutePath() + "/" + report.completeBaseName() + ".pdf").toStdString();
    std::string target = DialogService::instance().saveFile("PDF として保存", start, {{"PDF ファイル", "*.pdf"}}, this);
    if (target.empty()) return;
    if (QFileInfo(QString::fromStdString(target)).suffix().isEmpty()) target += ".pdf";
    if (!saveReportPdf(pages_, target, report.fileName().toStdString()))
        MsgBox("PDF ファイルを書き込めませんでした。\r\n" + target, Icon::Critical, Buttons::OK, Title);
}
