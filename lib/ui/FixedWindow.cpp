#include "ui/FixedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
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

// Watches the state changes of all windows: a fixed one that was maximised or made full
// screen is given its normal state back once the change is through.
class FixedStateKeeper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !(hasFixedBorder(w) || qobject_cast<QMessageBox*>(w))) return false;
        if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return false;
        QTimer::singleShot(0, w, [window = QPointer<QWidget>(w)] {
            if (window)
                window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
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
