// A hand for the program-lifetime test, loaded into a started program as a Qt generic
// plugin (QT_QPA_GENERIC_PLUGINS=zvlifetimedriver): it waits for the program's main
// window, closes it by the route the test names, answers every box that follows as a
// surveyor who means to leave does (はい, else OK), and writes down what it met, so that the
// test can tell a program that ended from one that never showed its window. It also notes
// every window it sees whose title bar would not show the suite's icon.
//
//   ZV_LIFETIME_ROUTE  close                 the main window's close box (title-bar X, Alt+F4)
//                      close:<objectName>    the close box of that window (a frame's child)
//                      close-first-child     the close box of the frame's first child window
//                      end:<text>            the button or menu item of that text
//   ZV_LIFETIME_LOG    the file the driver writes its lines to
#include "ui/SuiteIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

class Driver : public QObject {
public:
    Driver() {
        route_ = qEnvironmentVariable("ZV_LIFETIME_ROUTE");
        log_.setFileName(qEnvironmentVariable("ZV_LIFETIME_LOG"));
        if (!log_.fileName().isEmpty()) log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { tick(); });
        timer->start(50);
    }

private:
    void write(const QString& line) {
        if (log_.isOpen()) log_.write((line + QLatin1Char('\n')).toUtf8());
    }

    static QString shown(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

    // The window a program shows as its own: a top-level window that is no box, dialog or
    // splash picture.
    static QWidget* mainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->parentWidget() || qobject_cast<QDialog*>(w)) continue;
            const Qt::WindowType type = w->windowType();
            if (type != Qt::Window) continue;
            return w;
        }
        return nullptr;
    }

    void answerBoxes() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A dialog that waits for the user (the monitor asks for its port) is left
            // with Cancel.
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog && !qobject_cast<QMessageBox*>(w) && dialog->isVisible() && dialog->isModal() &&
                !answered_.contains(dialog)) {
                answered_.append(dialog);
                write(QStringLiteral("box %1: %2 | (dialog)")
                          .arg(acted_ ? QStringLiteral("after") : QStringLiteral("before"), shown(dialog->windowTitle())));
                QPointer<QDialog> guard(dialog);
                QTimer::singleShot(0, dialog, [guard] {
                    if (guard) guard->reject();
                });
                continue;
            }
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || answered_.contains(box)) continue;
            answered_.append(box);
            write(QStringLiteral("box %1: %2 | %3").arg(acted_ ? QStringLiteral("after") : QStringLiteral("before"),
                                                        shown(box->windowTitle()), shown(box->text())));
            QAbstractButton* press = box->button(QMessageBox::Yes);
            if (!press) press = box->button(QMessageBox::Ok);
            if (!press && !box->buttons().isEmpty()) press = box->buttons().first();
            QPointer<QAbstractButton> guard(press);
            QTimer::singleShot(0, box, [guard] {
                if (guard) guard->click();
            });
        }
    }

    // The window or frame's child whose object name (or its form's) is `name`.
    static bool closeNamed(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (top->objectName() == name) {
                top->windowHandle()->close();
                return true;
            }
            for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>()) {
                if (sub->isVisible() && sub->widget() && sub->widget()->objectName() == name) {
                    // What the child's own close box does.
                    sub->close();
                    return true;
                }
            }
        }
        return false;
    }

    // The close box of the first window the frame shows (a step panel, a menu).
    static bool closeFirstChild() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>()) {
                if (sub->isVisible()) {
                    sub->close();
                    return true;
                }
            }
        }
        return false;
    }

    static QString plain(QString text) { return text.remove(QLatin1Char('&')).trimmed(); }

    static bool pressNamed(const QString& text) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->isEnabled() && plain(button->text()) == text) {
                    button->click();
                    return true;
                }
            }
            for (QAction* action : top->findChildren<QAction*>()) {
                if (action->isEnabled() && plain(action->text()) == text) {
                    action->trigger();
                    return true;
                }
            }
        }
        return false;
    }

    // The windows shown, frames' children included, whose icon is not the suite's.
    void checkIcons() {
        const QImage suite = zv::ui::suiteIcon().pixmap(16).toImage();
        auto check = [&](QWidget* w) {
            if (!w->isVisible() || iconChecked_.contains(w)) return;
            iconChecked_.append(w);
            if (w->windowIcon().pixmap(16).toImage() != suite)
                write(QStringLiteral("icon missing: %1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                     w->windowTitle()));
        };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip ||
                top->windowType() == Qt::SplashScreen)
                continue;
            check(top);
            for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>()) check(sub);
        }
    }

    void act() {
        bool done = false;
        if (route_ == QLatin1String("close")) {
            if (QWidget* main = mainWindow()) {
                main->windowHandle()->close();
                done = true;
            }
        } else if (route_ == QLatin1String("close-first-child")) {
            done = closeFirstChild();
        } else if (route_.startsWith(QLatin1String("close:"))) {
            done = closeNamed(route_.mid(6));
        } else if (route_.startsWith(QLatin1String("end:"))) {
            done = pressNamed(route_.mid(4));
        }
        write(done ? QStringLiteral("route %1").arg(route_) : QStringLiteral("route %1 not found").arg(route_));
    }

    void tick() {
        answerBoxes();
        checkIcons();
        if (acted_) {
            if (++afterTicks_ == 40) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        write(QStringLiteral("still shown: %1 %2 \"%3\"")
                                  .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                       w->windowTitle()));
            }
            return;
        }
        QWidget* main = mainWindow();
        if (!main) {
            seen_ = 0;
            return;
        }
        if (seen_++ == 0)
            write(QStringLiteral("main %1 %2").arg(QString::fromLatin1(main->metaObject()->className()),
                                                   main->objectName()));
        // The program's start has run its course: its first windows are up.
        if (seen_ < 8 || QApplication::activeModalWidget()) return;
        acted_ = true;
        // From the event loop, as a click or a close box would come.
        QTimer::singleShot(0, this, [this] { act(); });
    }

    QString route_;
    QFile log_;
    QList<QPointer<QWidget>> answered_;
    QList<QPointer<QWidget>> iconChecked_;
    int seen_ = 0;
    int afterTicks_ = 0;
    bool acted_ = false;
};

}  // namespace

class LifetimeDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "LifetimeDriver.json")
public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("zvlifetimedriver"), Qt::CaseInsensitive) != 0) return nullptr;
        return new Driver();
    }
};

#include "LifetimeDriver.moc"
