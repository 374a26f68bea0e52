#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zv::ui {

int twipsToPixels(double twips) {
    const double q = twips / TwipsPerPixel;
    const double down = std::floor(q);
    const double rest = q - down;
    double r;
    if (rest > 0.5) r = down + 1;
    else if (rest < 0.5) r = down;
    else r = std::fmod(down, 2.0) == 0 ? down : down + 1;  // a half goes to the even neighbour
    return static_cast<int>(r);
}

QRect Twips::pixels() const {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

static QWidget* frameOf(QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget())) return sub;
    return widget;
}

namespace {

// A window given a size in twips is given its outer size, title bar and borders
// included, as the window designs measure it. The window system tells the frame only
// once the window is shown, so until then the frame is taken from the style, and the
// inside is set again when the real frame is known.
const char* const FrameProperty = "zvFrameMargins";
// The outer top-left a window was placed at, until the window system has placed its frame.
const char* const OuterPosProperty = "zvOuterPos";
// The inside size last asked for a shown window with the frame applied, while the frame
// keeper watches the window after it was shown: till then the size the window reports may
// be the window manager's answer to an earlier request (made for another frame, and
// answered late on a busy desktop), and an inside reckoned from it with the frame applied
// now would be short or long by the difference of the two frames.
const char* const AskedInsideProperty = "zvAskedInside";

bool hasSystemFrame(const QWidget* w) {
    return w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint) &&
           w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && w->windowType() != Qt::SplashScreen &&
           !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QMargins estimatedFrame(const QWidget* w) {
    const QStyle* style = w->style() ? w->style() : QApplication::style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

// The frame as the window system has it, or an estimate before the window is shown.
QMargins currentFrame(const QWidget* w) {
    if (!hasSystemFrame(w)) return {};
    if (w->isVisible() && w->windowHandle()) return w->windowHandle()->frameMargins();
    return estimatedFrame(w);
}

QMargins appliedFrame(const QWidget* w) {
    const QVariant v = w->property(FrameProperty);
    return v.isValid() ? v.value<QMargins>() : QMargins();
}

// The inside size the applied frame was reckoned for: the one asked for, while it is kept,
// or else the window's own.
QSize reckonedInside(const QWidget* w) {
    const QVariant v = w->property(AskedInsideProperty);
    return v.isValid() ? v.toSize() : w->size();
}

// A window held at a fixed size is given its new size as its fixed one: a plain resize
// would stay within the old least and greatest size.
void resizeKeepingFixed(QWidget* target, const QSize& size) {
    if (target->minimumSize() == target->maximumSize())
        target->setFixedSize(size);
    else
        target->resize(size);
}

// Keeps a window's outer place and size when the real frame turns out other than assumed.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("zvFrameKeeper"));
        window->installEventFilter(this);
    }
    static FrameKeeper* ensure(QWidget* window) {
        auto* keeper = window->findChild<FrameKeeper*>(QStringLiteral("zvFrameKeeper"), Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new FrameKeeper(window);
    }

    // Gives the window an inside size for the frame applied. A shown window keeps it as the
    // size asked for while it is watched; a window placed anew is watched as after a showing.
    void ask(const QSize& inside, bool placedAnew) {
        QWidget* w = window_;
        if (!w) return;
        w->setProperty(AskedInsideProperty, w->isVisible() ? QVariant(inside) : QVariant());
        // (Kept only while watched: the watch's end lets the size go.)
        if (w->isVisible() && (placedAnew || !watch_ || !watch_->isActive())) watch();
        resizeKeepingFixed(w, inside);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show: {
            settle();
            // Window managers add their frame a moment after the window appears, and the
            // window system tells no event of it: look again until the frame is there (on
            // a busy desktop that may take a few seconds), every 25 ms while the frame is
            // awaited and every 100 ms besides, for 4 s after each show. One timer does it
            // (a timer for each look would be 160 for every window shown).
            watch();
            break;
        }
        case QEvent::Move: settle(); break;
        case QEvent::WindowStateChange:
            settle();
            // Out of a full-screen or maximised state, the frame comes back in the window
            // manager's own time: looked for again as after a showing.
            looks_ = 0;
            if (watch_) watch_->start();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch() {
        looks_ = 0;
        if (!watch_) {
            watch_ = new QTimer(this);
            watch_->setInterval(25);
            connect(watch_, &QTimer::timeout, this, [this] {
                ++looks_;
                if (looks_ % 4 == 0 || waitsForFrame()) settle();
                if (looks_ >= 160) {
                    watch_->stop();
                    // By now the window system has answered every size asked.
                    if (window_) window_->setProperty(AskedInsideProperty, QVariant());
                }
            });
        }
        watch_->start();
    }

    bool waitsForFrame() const { return window_ && window_->property(OuterPosProperty).isValid(); }

    void settle() {
        QWidget* w = window_;
        if (!w) return;
        // A maximised or minimised window is placed by the window manager; moving it to its
        // restored place would only fight it, and it never stands there to end the watch.
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
            w->setProperty(OuterPosProperty, QVariant());
            return;
        }
        if (!w->isWindow() || !w->isVisible() || !hasSystemFrame(w) || !w->property(FrameProperty).isValid())
            return;
        const QMargins real = currentFrame(w);
        const QMargins was = appliedFrame(w);
        // A window system that draws frames but tells none for a decorated window has not
        // framed it yet, or not again: the window manager gives the decorations back a
        // moment after a full-screen state ends, and an inside grown by the frame then (a
        // band of a title bar's height) would stay. The next look takes the real frame.
        static const bool framesDrawn = QGuiApplication::platformName() != QLatin1String("offscreen");
        if (framesDrawn && real.isNull()) return;
        if (real != was) {
            w->setProperty(FrameProperty, QVariant::fromValue(real));
            const QSize base = reckonedInside(w);
            const QSize inside(base.width() + was.left() + was.right() - real.left() - real.right(),
                               base.height() + was.top() + was.bottom() - real.top() - real.bottom());
            ask(inside.expandedTo(QSize(1, 1)), false);  // a fixed border keeps its new size
        }
        placeOuter(w, real);
    }

    // Before the window system knew the frame, a place could only be given to the inside
    // of the window; once the frame is there, the frame takes the place given (a title bar
    // at the top of the screen, not above it), and the whole window is kept on the screen.
    void placeOuter(QWidget* w, const QMargins& frame) {
        const QVariant v = w->property(OuterPosProperty);
        if (!v.isValid()) return;
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // Nothing draws a frame there: the place given is already the outer one.
            w->setProperty(OuterPosProperty, QVariant());
            return;
        }
        if (frame.isNull()) return;  // the window manager has not framed it yet
        QPoint outer = v.toPoint();
        const QSize whole = w->size().grownBy(frame);
        if (QScreen* screen = w->screen()) {
            const QRect room = screen->availableGeometry();
            outer.setX(std::max(room.left(), std::min(outer.x(), room.right() + 1 - whole.width())));
            outer.setY(std::max(room.top(), std::min(outer.y(), room.bottom() + 1 - whole.height())));
        }
        // The window manager may still place the window after its frame is known: ask
        // again at the next look until the frame stands where it was placed.
        if (w->frameGeometry().topLeft() != outer) {
            steady_ = 0;
            w->move(outer);
        } else if (++steady_ >= 3) {
            w->setProperty(OuterPosProperty, QVariant());
        }
    }

    QPointer<QWidget> window_;
    int steady_ = 0;  // looks in a row that found the frame in its place
    QTimer* watch_ = nullptr;
    int looks_ = 0;  // the looks since the window was last shown
};

}  // namespace

void placeTwips(QWidget* widget, const Twips& place) {
    const QRect r = place.pixels();
    QWidget* target = frameOf(widget);
    target->move(r.topLeft());
    if (hasSystemFrame(target)) {
        const QMargins frame = currentFrame(target);
        target->setProperty(FrameProperty, QVariant::fromValue(frame));
        target->setProperty(OuterPosProperty, r.topLeft());
        FrameKeeper::ensure(target)->ask(
            QSize(r.width() - frame.left() - frame.right(), r.height() - frame.top() - frame.bottom()).expandedTo(QSize(1, 1)), true);
        return;
    }
    resizeKeepingFixed(target, r.size());
}

Twips twipsOf(const QWidget* widget) {
    const QWidget* target = frameOf(const_cast<QWidget*>(widget));
    QRect g = target->isWindow() ? QRect(target->pos(), target->size()) : target->geometry();
    if (hasSystemFrame(target)) {
        // The outer size: the frame the inside was sized for, or the one the window has.
        const QMargins frame = target->property(FrameProperty).isValid() ? appliedFrame(target) : currentFrame(target);
        g.setSize(g.size().grownBy(QMargins(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom())));
    }
    return {pixelsToTwips(g.x()), pixelsToTwips(g.y()), pixelsToTwips(g.width()), pixelsToTwips(g.height())};
}

void makeTopmostToolWindow(QWidget* window) {
    const bool wasVisible = window->isVisible();
    // A window with a fixed border stays fixed on top: a tool window held at its size.
    const Qt::WindowFlags fixed = window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | fixed);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (wasVisible) window->show();
}

void SetWinPos(QWidget* window, int left, int top, int width, int height) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // A window of a multi-document frame stays in its frame, in front of the other
        // children: made a tool window of its own, it would leave an empty child behind.
        if (!sub->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            const bool wasVisible = sub->isVisible();
            sub->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            if (wasVisible) sub->show();
        }
        placeTwips(window, {left, top, width, height});
        window->show();
        sub->show();
        sub->raise();
        return;
    }
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
        !window->testAttribute(Qt::WA_ShowWithoutActivating))
        makeTopmostToolWindow(window);
    placeTwips(window, {left, top, width, height});
    window->show();
    window->raise();
}

}  // namespace zv::ui
