#include "ReportViewerWindow.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace zv::ui;
namespace rv = zv::reportviewer;

namespace {

const char* const Title = "Reportviewer";

// A read-only book goes into the view a few pages at a time, so that its first page shows
// at once however long it is: the first pages up to this many lines before the window is
// shown, then about this many lines each time the event loop is idle.
constexpr size_t FirstLines = 300;
constexpr size_t LinesPerStep = 3000;

// A file is meant for editing when its owner may write it: the suite clears every write
// bit of the reports it finishes, which keeps them read-only here even for a user whom
// the system lets write anything.
bool meantForEditing(const std::string& path)
{
    std::error_code ec;
    const auto perms = std::filesystem::status(path, ec).permissions();
    return !ec && (perms & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
}

// Why a file its owner may write is still not opened for editing: the suite never writes
// through a link (a save would part the link from the file it leads to), and a file in a
// folder that may not be written could never be saved. Empty when it can be edited. A
// folder without its owner's write bit counts as write-protected whoever runs the viewer,
// as a file without it does.
std::string editRefusal(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec)))
        return "このファイルはリンクです。このプログラムはリンクを通して書き込まないため、読み取り専用で開きます。";
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    const auto perms = fs::status(folder, ec).permissions();
    if (!ec && ((perms & fs::perms::owner_write) == fs::perms::none || !zv::text::folderWritable(folder)))
        return zv::text::writeProtectedText(folder) + "読み取り専用で開きます。";
    return {};
}

const char* lineEndName(const std::string& lineEnd)
{
    if (lineEnd == "\n")
        return "LF";
    if (lineEnd == "\r")
        return "CR";
    return "CR LF";
}

// The text of the window. A plain-text view lays out only the lines it shows, so a book
// of thousands of pages is ready to page through and search as soon as its lines are in
// the document; a view that laid out the whole document first would hold the window for
// seconds. Such a view leaves the separators' formats to the one who paints it: the
// captions' background across the width, the captions centred and the rule between the
// pages are painted here.
class ReportView : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const qreal bottom = viewport()->height();
        const QPointF offset = contentOffset();
        std::vector<qreal> rules;
        QPainter painter(viewport());
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(offset);
            if (box.top() > bottom)
                break;
            const QTextBlockFormat format = block.blockFormat();
            if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                rules.push_back(box.center().y());
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                painter.fillRect(QRectF(0, box.top(), viewport()->width(), box.height()), format.background());
            if ((format.alignment() & Qt::AlignHCenter) && block.layout() && block.layout()->lineCount() > 0) {
                QTextLine line = block.layout()->lineAt(0);
                const qreal left = std::max(document()->documentMargin(),
                                            (viewport()->width() - line.naturalTextWidth()) / 2);
                line.setPosition(QPointF(left, line.position().y()));
            }
        }
        painter.end();
        QPlainTextEdit::paintEvent(event);
        painter.begin(viewport());
        painter.setPen(QColor(0x80, 0x80, 0x80));
        for (const qreal y : rules)
            painter.drawLine(QPointF(0, y), QPointF(viewport()->width(), y));
    }
};

}  // namespace

ReportViewerWindow::ReportViewerWindow(QWidget* parent) : QMainWindow(parent), view_(new ReportView(this)) {
    setWindowTitle(Title);
    view_->setReadOnly(true);
    view_->setFont(reportFont());
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* open = file->addAction(QStringLiteral("開く(&O)..."), this, &ReportViewerWindow::openClicked);
    open->setShortcut(QKeySequence::Open);
    save_ = file->addAction(QStringLiteral("上書き保存(&S)"), this, [this] { saveClicked(); });
    save_->setShortcut(QKeySequence::Save);
    file->addSeparator();
    print_ = file->addAction(QStringLiteral("印刷(&P)..."), this, &ReportViewerWindow::printClicked);
    print_->setShortcut(QKeySequence::Print);
    savePdf_ = file->addAction(QStringLiteral("PDF として保存(&D)..."), this, &ReportViewerWindow::savePdfClicked);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    undo_ = edit->addAction(QStringLiteral("元に戻す(&U)"), view_, &QPlainTextEdit::undo);
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = edit->addAction(QStringLiteral("やり直し(&R)"), view_, &QPlainTextEdit::redo);
    redo_->setShortcut(QKeySequence::Redo);
    edit->addSeparator();
    cut_ = edit->addAction(QStringLiteral("切り取り(&T)"), view_, &QPlainTextEdit::cut);
    cut_->setShortcut(QKeySequence::Cut);
    QAction* copy = edit->addAction(QStringLiteral("コピー(&C)"), view_, &QPlainTextEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    paste_ = edit->addAction(QStringLiteral("貼り付け(&P)"), view_, &QPlainTextEdit::paste);
    paste_->setShortcut(QKeySequence::Paste);
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("検索(&F)..."), this, &ReportViewerWindow::findClicked);
    find->setShortcut(QKeySequence::Find);
    QAction* findNext = edit->addAction(QStringLiteral("次を検索(&N)"), this, [this] { findNextClicked(); });
    findNext->setShortcut(QKeySequence::FindNext);

    // The search bar stays below the text, so that the found line is not hidden.
    findBar_ = new QToolBar(QStringLiteral("検索"), this);
    findBar_->setMovable(false);
    findBar_->addWidget(new QLabel(QStringLiteral("検索する文字列: "), findBar_));
    findText_ = new QLineEdit(findBar_);
    findText_->setMinimumWidth(240);
    // What is searched for is looked up in the shown report and written nowhere.
    freeEntry(findText_);
    findBar_->addWidget(findText_);
    auto* next = new QPushButton(QStringLiteral("次を検索"), findBar_);
    findBar_->addWidget(next);
    connect(findText_, &QLineEdit::returnPressed, this, [this] { findNextClicked(); });
    connect(next, &QPushButton::clicked, this, [this] { findNextClicked(); });
    auto* hide = new QShortcut(QKeySequence(Qt::Key_Escape), findBar_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(hide, &QShortcut::activated, this, [this] {
        findBar_->hide();
        view_->setFocus();
    });
    addToolBar(Qt::BottomToolBarArea, findBar_);
    findBar_->hide();

    // Only an edited file has the mark of unsaved changes in its title; filling the view
    // with a report's pages is no change.
    connect(view_->document(), &QTextDocument::modificationChanged, this,
            [this](bool changed) { setWindowModified(editing_ && changed); });
    connect(view_, &QPlainTextEdit::undoAvailable, undo_, [this](bool on) { undo_->setEnabled(editing_ && on); });
    connect(view_, &QPlainTextEdit::redoAvailable, redo_, [this](bool on) { redo_->setEnabled(editing_ && on); });

    filler_ = new QTimer(this);
    filler_->setInterval(0);
    connect(filler_, &QTimer::timeout, this, [this] { fillPages(); });

    status_ = new QLabel(this);
    statusBar()->addWidget(status_);
    showPages();
    resize(1000, 760);
}

bool ReportViewerWindow::openReport(const std::string& path) {
    std::string bytes;
    try {
        bytes = zv::text::readBytes(path);
    } catch (const zv::text::RuntimeError& e) {
        pages_.clear();
        path_.clear();
        editing_ = false;
        showPages();
        // The path follows on its own line: a missing file's own naming would say it twice.
        const std::string why = e.number() == zv::text::err::FileNotFound ? zv::text::RuntimeError::describe(e.number())
                                                                          : e.description();
        MsgBox(why + "\r\n" + path, Icon::Critical, Buttons::OK, Title);
        return false;
    }
    path_ = path;
    pages_ = splitReportPages(bytes);
    editing_ = false;
    if (meantForEditing(path)) {
        // A data file that can never be saved says why (a folder on a disk mounted
        // read-only, too); one another user owns is shown as it is.
        if (const std::string refusal = editRefusal(path); !refusal.empty()) {
            MsgBox(refusal + "\r\n" + path, Icon::Exclamation, Buttons::OK, Title);
            showPages();
            return true;
        }
        if (::access(path.c_str(), W_OK) != 0) {
            showPages();
            return true;
        }
        rv::EditedText text = rv::decodeForEditing(bytes);
        if (text.faithful) {
            showForEditing(text);
            return true;
        }
        // Saving would rewrite bytes the codec cannot give back: the user sees the
        // file, but cannot change it here.
        MsgBox("このファイルには CP932 で読めないバイトがあるため、読み取り専用で開きます。\r\n" + path,
               Icon::Exclamation, Buttons::OK, Title);
    }
    showPages();
    return true;
}

void ReportViewerWindow::showPages() {
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->document()->setUndoRedoEnabled(false);
    filler_->stop();
    filled_ = 0;
    buildReportDocument(*view_->document(), {});
    size_t lines = 0;
    size_t first = 0;
    while (first < pages_.size() && lines < FirstLines) lines += pages_[first++].size() + 2;
    appendReportPages(*view_->document(), pages_, 0, first);
    filled_ = first;
    if (filled_ < pages_.size()) filler_->start();
    view_->document()->setModified(false);
    view_->moveCursor(QTextCursor::Start);
    const bool shown = !path_.empty();
    for (QAction* a : {save_, undo_, redo_, cut_, paste_}) a->setEnabled(false);
    print_->setEnabled(shown);
    savePdf_->setEnabled(shown);
    if (shown)
        status_->setText(QStringLiteral("読み取り専用  %1 ページ").arg(pages_.size()));
    else
        status_->clear();
    updateTitle();
}

void ReportViewerWindow::fillPages(bool all) {
    if (editing_ || filled_ >= pages_.size()) {
        filler_->stop();
        return;
    }
    size_t last = filled_, lines = 0;
    while (last < pages_.size() && (all || lines < LinesPerStep)) lines += pages_[last++].size() + 2;
    appendReportPages(*view_->document(), pages_, filled_, last);
    filled_ = last;
    view_->document()->setModified(false);
    if (filled_ >= pages_.size()) filler_->stop();
}

void ReportViewerWindow::showForEditing(const rv::EditedText& text) {
    filler_->stop();
    form_ = text;
    editing_ = true;
    view_->setReadOnly(false);
    view_->setTextInteractionFlags(Qt::TextEditorInteraction);
    view_->document()->setUndoRedoEnabled(true);
    view_->document()->setDefaultFont(reportFont());
    view_->setPlainText(QString::fromStdString(text.text));
    view_->document()->setModified(false);
    view_->moveCursor(QTextCursor::Start);
    for (QAction* a : {save_, cut_, paste_, print_, savePdf_}) a->setEnabled(true);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    status_->setText(QStringLiteral("編集  CP932  %1").arg(QString::fromLatin1(lineEndName(text.lineEnd))));
    updateTitle();
}

void ReportViewerWindow::updateTitle() {
    if (path_.empty()) {
        setWindowTitle(Title);
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(path_)).fileName();
    // "[*]" shows the mark of unsaved changes where the window system puts it.
    setWindowTitle(name + (editing_ ? QStringLiteral("[*]") : QString()) + QStringLiteral(" - ") + Title);
    setWindowModified(editing_ && view_->document()->isModified());
}

std::vector<ReportPage> ReportViewerWindow::currentPages() const {
    if (!editing_) return pages_;
    return splitReportPages(zv::text::toCp932(view_->toPlainText().toStdString()));
}

bool ReportViewerWindow::saveClicked() {
    if (!editing_) return false;
    const std::string text = view_->toPlainText().toStdString();
    const rv::EncodedText encoded = rv::encodeEdited(text, form_);
    if (encoded.badLine > 0) {
        MsgBox(std::to_string(encoded.badLine) + " 行目に CP932 で書けない文字があります。\r\n"
                                                 "その文字を直してから保存してください。ファイルは変わっていません。",
               Icon::Exclamation, Buttons::OK, Title);
        const QTextBlock block = view_->document()->findBlockByNumber(encoded.badLine - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            view_->setTextCursor(cursor);
        }
        return false;
    }
    // The new file takes the old one's permissions (a site folder shared by a group
    // keeps its files writable for the group).
    std::error_code ec;
    const auto mode = std::filesystem::status(path_, ec).permissions();
    try {
        zv::text::atomicWrite(path_, encoded.bytes);
    } catch (const zv::text::RuntimeError& e) {
        MsgBox(e.description() + "\r\n" + path_, Icon::Critical, Buttons::OK, Title);
        return false;
    }
    if (!ec) std::filesystem::permissions(path_, mode, std::filesystem::perm_options::replace, ec);
    view_->document()->setModified(false);
    pages_ = currentPages();
    return true;
}

bool ReportViewerWindow::changesSettled() {
    if (!editing_ || !view_->document()->isModified()) return true;
    const std::string name = QFileInfo(QString::fromStdString(path_)).fileName().toStdString();
    switch (MsgBox("「" + name + "」は変更されています。\r\n変更を保存しますか？", Icon::Question, Buttons::YesNoCancel,
                   Title)) {
    case Answer::Yes: return saveClicked();
    case Answer::No: return true;
    default: return false;
    }
}

void ReportViewerWindow::closeEvent(QCloseEvent* event) {
    if (changesSettled())
        event->accept();
    else
        event->ignore();
}

void ReportViewerWindow::openClicked() {
    if (!changesSettled()) return;
    const std::string folder = path_.empty() ? std::string() : QFileInfo(QString::fromStdString(path_)).absolutePath().toStdString();
    const std::string chosen = DialogService::instance().openFile(
        "開く", folder, {{"テキスト ファイル", "*.txt;*.dat;*.sei;*.csv"}, {"すべてのファイル", "*.*"}}, this);
    if (!chosen.empty()) openReport(chosen);
}

void ReportViewerWindow::findClicked() {
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

bool ReportViewerWindow::findNextClicked() {
    const QString wanted = findText_->text();
    if (wanted.isEmpty()) {
        findClicked();
        return false;
    }
    fillPages(true);   // a search looks through the whole book
    if (view_->find(wanted)) return true;
    // Past the end the search goes on from the top, as a surveyor looking through a
    // long book expects.
    const QTextCursor before = view_->textCursor();
    view_->moveCursor(QTextCursor::Start);
    if (view_->find(wanted)) {
        statusBar()->showMessage(QStringLiteral("先頭から検索しました。"), 3000);
        return true;
    }
    view_->setTextCursor(before);
    MsgBox("「" + wanted.toStdString() + "」は見つかりません。", Icon::Information, Buttons::OK, Title);
    return false;
}

void ReportViewerWindow::printClicked() {
    if (path_.empty()) return;
    const std::vector<ReportPage> pages = currentPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(QString::fromStdString(path_)).fileName());
    if (!DialogService::instance().print("印刷", printer, this, static_cast<int>(pages.size()))) return;
    const std::vector<ReportPage> chosen = chosenPages(pages, printer);
    if (chosen.empty()) {
        MsgBox("指定されたページはありません。", Icon::Exclamation, Buttons::OK, Title);
        return;
    }
    if (!paintReport(printer, chosen))
        MsgBox("印刷できませんでした。", Icon::Critical, Buttons::OK, Title);
}

void ReportViewerWindow::savePdfClicked() {
    if (path_.empty()) return;
    const QFileInfo report(QString::fromStdString(path_));
    const std::string start = (report.absolutePath() + "/" + report.completeBaseName() + ".pdf").toStdString();
    std::string target = DialogService::instance().saveFile("PDF として保存", start, {{"PDF ファイル", "*.pdf"}}, this);
    if (target.empty()) return;
    if (QFileInfo(QString::fromStdString(target)).suffix().isEmpty()) target += ".pdf";
    if (!saveReportPdf(currentPages(), target, report.fileName().toStdString()))
        MsgBox("PDF ファイルを書き込めませんでした。\r\n" + target, Icon::Critical, Buttons::OK, Title);
}
