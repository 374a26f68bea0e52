#include "ui/testing/Keyboard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zv::ui::testing::keyboard {

namespace {

std::string describe(const QWidget* w)
{
    if (!w) return "nothing";
    std::string out = w->objectName().toStdString();
    if (out.empty()) out = w->metaObject()->className();
    if (const QWidget* top = w->window(); top && top != w)
        out += " in " + (top->objectName().isEmpty() ? std::string(top->metaObject()->className())
                                                     : top->objectName().toStdString());
    return out;
}

// A screen shows a window anew at most once a frame: a typist's keys between two frames
// are drawn together. Widgets post a window its repaint after every change, and a test
// types far faster than a surveyor, so that it spent most of its time drawing states no
// one would see. A repaint asked within a frame of the window's last one waits for the
// frame's end (a timer posts it again then); every change is drawn, no later than a frame
// after it.
class FramePacer : public QObject {
public:
    // Once per application: a test program may make a new one for each test.
    static void install()
    {
        static QPointer<FramePacer> pacer;
        if (pacer || !qApp) return;
        pacer = new FramePacer(qApp);
        qApp->installEventFilter(pacer);
    }

private:
    static constexpr qint64 FrameMs = 16;

    struct Frames {
        qint64 lastPaint = -FrameMs;
        bool waiting = false;
    };

    explicit FramePacer(QObject* parent) : QObject(parent)
    {
        clock_.start();
        // One timer for every window, so that the pacer makes no objects as it goes.
        frameEnd_.setSingleShot(true);
        connect(&frameEnd_, &QTimer::timeout, this, [this] {
            for (auto it = windows_.begin(); it != windows_.end(); ++it)
                if (it.value().waiting) {
                    it.value().waiting = false;
                    QCoreApplication::postEvent(const_cast<QObject*>(it.key()), new QEvent(QEvent::UpdateRequest),
                                                Qt::LowEventPriority);
                }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto found = windows_.find(watched);
        if (found == windows_.end()) {
            found = windows_.insert(watched, Frames{});
            connect(watched, &QObject::destroyed, this, [this, watched] { windows_.remove(watched); });
        }
        Frames& frames = found.value();
        const qint64 since = clock_.elapsed() - frames.lastPaint;
        if (since >= FrameMs) {
            frames.lastPaint = clock_.elapsed();
            return false;
        }
        // The repaint manager posts no other request until this one is handled: the
        // request posted at the frame's end is the one that draws what changed meanwhile
        // (one that comes a little early waits once more).
        frames.waiting = true;
        if (!frameEnd_.isActive()) frameEnd_.start(static_cast<int>(FrameMs - since));
        return true;
    }

    QTimer frameEnd_;
    QElapsedTimer clock_;
    QHash<const QObject*, Frames> windows_;
};

// Every event the program has pending handled, and those these post in turn (a focus
// moved by a queued call, a timer already due), until a pass finds none left. A bound
// keeps a timer that is due again at every pass from holding the test.
void drainEvents()
{
    FramePacer::install();
    // Under a window system, a round trip to its server first: what it has told by now
    // is in the queue (nothing offscreen).
    QGuiApplication::sync();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 100; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
    QCoreApplication::sendPostedEvents();
}

// Whether a window is shown, which the window system may still activate: with none, no
// activation is on its way.
bool anyWindowShown()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* t) { return t->isVisible(); });
}

// Whether `ok` holds once the window system has done what was asked of it a moment ago
// (a window shown or activated): at once offscreen, within a short while under a window
// manager, as by the time a user's next key arrives. It returns as soon as `ok` holds, or
// as soon as `settled` says nothing more is on its way (no window shown at all counts);
// only a window that is never activated takes the whole while.
bool settles(const std::function<bool()>& ok, const std::function<bool()>& settled = {})
{
    drainEvents();
    QElapsedTimer waited;
    waited.start();
    while (!ok()) {
        if (waited.elapsed() > 2000 || !anyWindowShown() || (settled && settled())) return ok();
        QTest::qWait(10);
    }
    return true;
}

bool focusInActiveWindow()
{
    const QWidget* active = QApplication::activeWindow();
    const QWidget* f = QApplication::focusWidget();
    return active && f && f->window() == active;
}

QWindow* activeWindowHandle()
{
    if (!settles(focusInActiveWindow)) {
        if (QWidget* active = QApplication::activeWindow())
            ADD_FAILURE() << "nothing has the focus in the active window " << describe(active)
                          << ": the key would go nowhere";
        else
            ADD_FAILURE() << "no window is active: the key would go nowhere";
        return nullptr;
    }
    return QApplication::activeWindow()->windowHandle();
}

void click(QWindow* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Press, window, key, text, modifiers);
    // The press may have closed the window or activated another; the release goes where
    // the focus is now, as a real key's does.
    QCoreApplication::processEvents();
    if (QWidget* active = QApplication::activeWindow(); active && active->windowHandle())
        QTest::sendKeyEvent(QTest::Release, active->windowHandle(), key, text, modifiers);
}

Qt::Key keyOf(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || (u >= 0x20 && u < 0x7F)) return static_cast<Qt::Key>(u);
    return Qt::Key_unknown;
}

bool expectFocus(const QWidget* w)
{
    if (waitForFocus(w)) return true;
    ADD_FAILURE() << "the test types into " << describe(w) << " but the keyboard types into "
                  << describe(QApplication::focusWidget());
    return false;
}

}  // namespace

QWidget* focused()
{
    if (!activeWindowHandle()) return nullptr;
    return QApplication::focusWidget();
}

namespace {

bool focusIsIn(const QWidget* w)
{
    const QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != QApplication::activeWindow()) return false;
    if (f == w || w->isAncestorOf(f)) return true;
    for (const QWidget* p = w->focusProxy(); p; p = p->focusProxy())
        if (p == f) return true;
    return false;
}

}  // namespace

bool hasFocus(const QWidget* w)
{
    if (!w) return false;
    drainEvents();
    return focusIsIn(w);
}

bool waitForFocus(const QWidget* w)
{
    if (!w) return false;
    // What is on its way is the activation of `w`'s window; once that window is the
    // active one with the focus in it, the answer stands.
    const QWidget* window = w->window();
    return settles([w] { return focusIsIn(w); },
                   [window] { return QApplication::activeWindow() == window && focusInActiveWindow(); });
}

namespace {

void activateWindowOf(QWidget* w)
{
    QWidget* window = w->window();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            break;
        }
    window->raise();
    window->activateWindow();
    if (!settles([window] { return QApplication::activeWindow() == window; }))
        ADD_FAILURE() << "a click on " << describe(w) << " did not make its window the active one";
}

}  // namespace

void clickOn(QWidget* w)
{
    if (!w) {
        ADD_FAILURE() << "a click on nothing";
        return;
    }
    activateWindowOf(w);
    QCoreApplication::processEvents();
}

void clickInto(QWidget* w)
{
    if (!w) {
        ADD_FAILURE() << "a click into nothing";
        return;
    }
    activateWindowOf(w);
    w->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    if (!waitForFocus(w)) ADD_FAILURE() << "a click into " << describe(w) << " left the focus in " << describe(QApplication::focusWidget());
}

void retypeInto(const QWidget* w, std::string_view utf8)
{
    if (!expectFocus(w)) return;
    press(Qt::Key_End);
    press(Qt::Key_Home, Qt::ShiftModifier);
    if (utf8.empty())
        press(Qt::Key_Delete);
    else
        type(utf8);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = activeWindowHandle();
    if (!window) return;
    QString text;
    switch (key) {
    case Qt::Key_Return: text = QStringLiteral("\r"); break;
    case Qt::Key_Enter: text = QStringLiteral("\r"); break;
    case Qt::Key_Tab: text = QStringLiteral("\t"); break;
    case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
    case Qt::Key_Escape: text = QString(QChar(27)); break;
    case Qt::Key_Space: text = QStringLiteral(" "); break;
    default:
        if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier)) {
            const QChar c(static_cast<char16_t>(key));
            text = modifiers & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
        }
    }
    click(window, key, text, modifiers);
}

void pressEnter() { press(Qt::Key_Return); }

void pressEnter(int times)
{
    for (int i = 0; i < times; ++i) pressEnter();
}

void type(std::string_view utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QWindow* window = activeWindowHandle();
        if (!window) return;
        // A character beyond the basic plane is one key of two UTF-16 units.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        if (one.at(0).unicode() >= 0x80) {
            // Kana and kanji come from the input method as a commit to the focused
            // widget, not as key presses (no key handler sees them), and only to a widget
            // that takes input-method text, as Qt asks it: a read-only box takes none.
            QWidget* target = QApplication::focusWidget();
            if (!target) continue;
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(target, &query);
            if (!query.value(Qt::ImEnabled).toBool()) continue;
            QInputMethodEvent commit;
            commit.setCommitString(one);
            QCoreApplication::sendEvent(target, &commit);
            continue;
        }
        const Qt::KeyboardModifiers shift = one.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        click(window, keyOf(one.at(0)), one, shift);
    }
}

void typeInto(const QWidget* w, std::string_view utf8)
{
    if (expectFocus(w)) type(utf8);
}

void enterInto(const QWidget* w, std::string_view utf8)
{
    if (!expectFocus(w)) return;
    type(utf8);
    pressEnter();
}

}  // namespace zv::ui::testing::keyboard
