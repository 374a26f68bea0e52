#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace zv::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Message texts are written with CR LF between lines; Qt wants bare LF.
QString boxText(const std::string& s) {
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

// The standard buttons of each set, in the order of the set's name.
std::vector<QMessageBox::StandardButton> standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK: return {QMessageBox::Ok};
    case Buttons::OKCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::AbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case Buttons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

// The access key a translated caption without one gets, as in "中止(&A)": the
// Japanese catalogue gives はい(&Y) and いいえ(&N) theirs, but not Abort, Retry and Ignore.
QChar accessKey(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Abort: return QChar('A');
    case QMessageBox::Retry: return QChar('R');
    case QMessageBox::Ignore: return QChar('I');
    case QMessageBox::Yes: return QChar('Y');
    case QMessageBox::No: return QChar('N');
    default: return QChar();
    }
}

bool isAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 0x7f) return false;
    return true;
}

QWidget* defaultParent(QWidget* parent) {
    if (parent) return parent;
    return QApplication::activeWindow();
}

class QtDialogBackend final : public DialogBackend {
public:
    Answer message(QWidget* parent, const std::string& title, const std::string& text, Icon icon,
                   Buttons buttons) override {
        auto box = buildMessageBox(defaultParent(parent), title, text, icon, buttons);
        box->exec();
        auto* clicked = box->clickedButton();
        const auto std = clicked ? box->standardButton(clicked) : QMessageBox::NoButton;
        return answerOf(std, buttons);
    }

    std::string openFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override {
        return chooseFile(parent, title, startFolder, fileDialogFilter(filters), QFileDialog::ExistingFile,
                          QFileDialog::AcceptOpen);
    }

    std::string saveFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                         const std::vector<FileFilter>& filters) override {
        return chooseFile(parent, title, startFolder, fileDialogFilter(filters), QFileDialog::AnyFile,
                          QFileDialog::AcceptSave);
    }

    std::string chooseFolder(QWidget* parent, const std::string& title, const std::string& startFolder) override {
        QString chosen = QString::fromStdString(
            chooseFile(parent, title, startFolder, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen));
        if (!chosen.isEmpty() && !chosen.endsWith('/')) chosen += '/';
        return chosen.toStdString();
    }

    bool print(QWidget* parent, const std::string& title, QPrinter& printer, int pages) override {
        const auto dialog = buildPrintDialog(defaultParent(parent), title, printer, pages);
        return dialog->exec() == QDialog::Accepted;
    }

private:
    // One file dialog, Qt's own on every desktop (never the desktop's native one), made
    // once and shown again for every choice, over the window that asks: the same dialog in the
    // suite's Japanese wherever the suite runs, and a viewer that opens files all day
    // stays at its size (a dialog made and painted anew for every opening left a little
    // memory behind each time).
    std::string chooseFile(QWidget* parent, const std::string& title, const std::string& startFolder,
                           const QString& filter, QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
        QWidget* owner = defaultParent(parent);
        if (!dialog_) dialog_ = new QFileDialog();
        QFileDialog& d = *dialog_;
        // Over its window while it is shown, nobody's child between showings: a window that
        // walks its own boxes (to clear or disable them) never meets the dialog's.
        d.setParent(owner, Qt::Dialog);
        d.setOptions(QFileDialog::DontUseNativeDialog |
                     (mode == QFileDialog::Directory ? QFileDialog::ShowDirsOnly : QFileDialog::Options()));
        d.setFileMode(mode);
        d.setAcceptMode(accept);
        d.setWindowTitle(q(title));
        d.setNameFilter(filter);
        // No folder named: the dialog opens where it was last, as Qt's own functions do.
        if (!startFolder.empty()) d.setDirectory(q(startFolder));
        // Nothing of the last choice stays chosen: the dialog returns what is picked now, and
        // its name box opens empty, so that a name typed is the name taken.
        for (QAbstractItemView* view : d.findChildren<QAbstractItemView*>())
            if (view->selectionModel()) view->selectionModel()->clear();
        d.selectFile(QString());
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name) name->clear();
        const bool accepted = d.exec() == QDialog::Accepted;
        // A window closed while the dialog was shown took the dialog with it.
        if (!dialog_) return {};
        const QStringList chosen = d.selectedFiles();
        // The name box's list of names goes with the dialog: left on the screen, it would
        // hold the keyboard that the window below needs for its next key.
        if (name) {
            if (QCompleter* names = name->completer(); names && names->popup()) names->popup()->hide();
            name->clear();
        }
        d.setParent(nullptr, Qt::Dialog);
        // The keyboard goes back to the window that asked. A window manager gives it the
        // focus as the dialog goes; when that word comes while the dialog is still closing,
        // Qt hands it on to the dialog and is left with no active window, while on the screen
        // the window has the focus (so a request to activate it changes nothing): Qt is told.
        if (owner && owner->isVisible()) {
            QWidget* window = owner->window();
            window->activateWindow();
            if (!QApplication::activeWindow()) QApplication::setActiveWindow(window);
        }
        if (!accepted || chosen.isEmpty()) return {};
        return chosen.front().toStdString();
    }

    QPointer<QFileDialog> dialog_;
};

}  // namespace

DialogBackend& qtDialogBackend() {
    static QtDialogBackend backend;
    return backend;
}

std::unique_ptr<QPrintDialog> buildPrintDialog(QWidget* parent, const std::string& title, QPrinter& printer,
                                               int pages) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(q(title));
    // What is printed is a whole document: all of it or some of its pages, never a
    // selection or "the current page".
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (pages > 0) dialog->setMinMax(1, pages);
    return dialog;
}

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const std::string& title, const std::string& text,
                                             Icon icon, Buttons buttons) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(q(title));
    box->setText(boxText(text));
    box->setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    }
    // The first button is the default one, and the box can be escaped only where a
    // button means "leave it": Cancel, No for Yes/No, Abort, or the only OK.
    QMessageBox::StandardButton first = QMessageBox::Ok, escape = QMessageBox::Ok;
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::OK: set = QMessageBox::Ok; first = escape = QMessageBox::Ok; break;
    case Buttons::OKCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel; first = QMessageBox::Ok; escape = QMessageBox::Cancel; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; first = QMessageBox::Yes; escape = QMessageBox::No; break;
    case Buttons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        first = QMessageBox::Yes; escape = QMessageBox::Cancel; break;
    case Buttons::AbortRetryIgnore:
        set = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        first = QMessageBox::Abort; escape = QMessageBox::Abort; break;
    case Buttons::RetryCancel:
        set = QMessageBox::Retry | QMessageBox::Cancel; first = QMessageBox::Retry; escape = QMessageBox::Cancel; break;
    }
    box->setStandardButtons(set);
    for (const auto standard : standardButtons(buttons)) {
        QAbstractButton* button = box->button(standard);
        const QChar key = accessKey(standard);
        if (button && !key.isNull() && !button->text().contains('&') && !isAscii(button->text()))
            button->setText(button->text() + QStringLiteral("(&") + key + QChar(')'));
    }
    box->setDefaultButton(first);
    box->setEscapeButton(escape);
    // A box sized for a short text would cut its title: the window manager elides what
    // does not fit beside its icon and buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleWidthNeeded(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
        // Qt wraps a line wider than about half the screen wherever a word ends, which
        // breaks a message's line mid-phrase: a line that fits the screen keeps its
        // width, as the box's text was laid out in lines.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics metrics(label->font());
            int widest = 0;
            for (const QString& line : box->text().split(QChar('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
            // Below Qt's own hard limit, beyond which it would break the line anywhere.
            const int limit = screen ? std::min(screen->availableGeometry().width() - 480, 1000) : 0;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            const int at = grid->indexOf(label);
            if (at >= 0 && widest + 8 < limit) {
                grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
                grid->addItem(new QSpacerItem(widest + 8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                              column, 1, columnSpan);
            }
        }
    }
    return box;
}

int titleWidthNeeded(const QString& title) {
    // Title bars draw their text in a bold face of about the application's size; the
    // window manager adds its icon, buttons and margins, about 120 pixels with the
    // usual themes.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) * 6 / 5 + 120;
}

std::vector<std::string> buttonCaptions(Buttons buttons) {
    const auto box = buildMessageBox(nullptr, {}, {}, Icon::None, buttons);
    std::vector<std::string> captions;
    for (const auto standard : standardButtons(buttons)) {
        QString caption = box->button(standard)->text();
        // "&&" shows one "&"; a single "&" marks the access key and is not shown.
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        caption.remove('&');
        caption.replace(QChar(1), QChar('&'));
        captions.push_back(caption.toStdString());
    }
    return captions;
}

Answer answerOf(int standardButton, Buttons buttons) {
    switch (standardButton) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return safeAnswer(buttons);
    }
}

QString fileDialogFilter(const std::vector<FileFilter>& filters) {
    QStringList parts;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (const auto& f : filters) {
        QString description = q(f.description);
        description.remove(trailingPatterns);
        QStringList patterns;
        for (QString p : q(f.pattern).split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            // "*.*" means every file, also one without an extension.
            if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
            if (!p.isEmpty()) patterns << p;
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        if (description.isEmpty()) description = patterns.join(' ');
        parts << description + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
    }
    return parts.join(QStringLiteral(";;"));
}

}  // namespace zv::ui
