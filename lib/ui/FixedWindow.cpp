#include "ui/FixedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zv::ui {

bool hasFixedBorder(const QWidget* window)
{
    if (!window) return false;
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) return true;
    // A frame's child window shows the border its form was given.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(window))
        return sub->widget() && (sub->widget()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    return false;
}

void holdFixedSize(QWidget* window)
{
    if (window->minimumSize() != window->size() || window->maximumSize() != window->size())
        window->setFixedSize(window->size());
}

namespace {

constexpr const char* PlaceProperty = "zvFixedPlace";

// Whether the window's title bar lies on its screen. A window manager's full-screen state
// puts the window's corner at the screen's, its title bar above it; any title bar is
// taller than a few pixels. (The window's own place is read, not its frame's: the frame's
// margins are stale for a moment after the window manager took its decorations away.)
bool titleBarOnScreen(const QWidget* w)
{
    // Without a window system (offscreen) a window has no title bar, and nothing but the
    // program moves it.
    static const bool decorated = QGuiApplication::platformName() != QLatin1String("offscreen");
    const QScreen* screen = w->screen();
    if (!decorated || !screen) return true;
    constexpr int LeastTitleBar = 8;
    return w->geometry().top() >= screen->geometry().top() + LeastTitleBar;
}

bool heldNormal(const QWidget* w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Whether the window is held at one size (least = greatest) and has another: a window
// manager's geometry reaches the window whatever its size hints say (coming out of full
// screen, openbox gives it the size of its frame, title bar and borders included).
bool offItsHeldSize(const QWidget* w)
{
    return w->minimumSize() == w->maximumSize() && w->size() != w->minimumSize();
}

// Where the window was last seen at its own size with its title bar on the screen, back
// again once a change of state that moved it is through.
void putBackLater(QWidget* w)
{
    QTimer::singleShot(0, w, [window = QPointer<QWidget>(w)] {
        if (!window) return;
        if (!heldNormal(window))
            window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        const QVariant place = window->property(PlaceProperty);
        const QSize size = offItsHeldSize(window) ? window->minimumSize() : window->size();
        if (place.isValid() && !titleBarOnScreen(window))
            window->setGeometry(QRect(place.toPoint(), size));
        else if (size != window->size())
            window->resize(size);
    });
}

// Watches the state changes, moves and resizes of all windows: a fixed one that was
// maximised or made full screen is given its normal state back once the change is through,
// one that the window manager left with its title bar off the screen (at the screen's
// corner after a full-screen state it was taken out of) goes back to where it was, and one
// the window manager gave another size goes back to its own.
class FixedStateKeeper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::WindowStateChange && type != QEvent::Move && type != QEvent::Resize &&
             type != QEvent::Show) ||
            !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !(hasFixedBorder(w) || qobject_cast<QMessageBox*>(w))) return false;
        if (type == QEvent::WindowStateChange) {
            if (!heldNormal(w) && !(w->windowState() & Qt::WindowMinimized)) putBackLater(w);
            return false;
        }
        if (!heldNormal(w) || !w->isVisible()) return false;
        if (type == QEvent::Resize) {
            if (offItsHeldSize(w)) putBackLater(w);
            return false;
        }
        if (titleBarOnScreen(w))
            w->setProperty(PlaceProperty, w->geometry().topLeft());
        else
            putBackLater(w);
        return false;
    }
};

}  // namespace

void keepFixedWindowsFixed(bool on)
{
    static QPointer<FixedStateKeeper> keeper;
    if (!on) {
        delete keeper;
        return;
    }
    if (keeper || !qApp) return;
    keeper = new FixedStateKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void setFixedBorder(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

}  // namespace zv::ui
