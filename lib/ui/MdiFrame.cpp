#include "ui/MdiFrame.h"

#include "ui/Colors.h"
#include "ui/FixedWindow.h"
#include "ui/Form.h"
#include "ui/OpeningFocus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

namespace zv::ui {

static QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

namespace {

// Whether the program still shows the user anything but the bare frame: a child of the
// frame, a menu of the frame, or a window of its own.
bool showsMoreThanTheFrame(MdiFrame* frame) {
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
        if (sub->isVisible()) return true;
    if (auto* bar = qobject_cast<QMenuBar*>(frame->menuWidget()); bar && !bar->actions().isEmpty()) return true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == frame || !w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) return true;
    }
    return false;
}

// Watches a child window's close box: when the user closes the last window the frame
// shows, and the frame has no menu to open another, nothing is left to do in it and it
// closes too, which ends the program, rather than stay behind as an empty frame.
class EmptyFrameWatch : public QObject {
public:
    EmptyFrameWatch(MdiFrame* frame, QMdiSubWindow* sub) : QObject(sub), frame_(frame) {
        setObjectName(QStringLiteral("zvEmptyFrameWatch"));
        sub->installEventFilter(this);
    }
    static void ensure(MdiFrame* frame, QMdiSubWindow* sub) {
        if (!sub->findChild<EmptyFrameWatch*>(QStringLiteral("zvEmptyFrameWatch"), Qt::FindDirectChildrenOnly))
            new EmptyFrameWatch(frame, sub);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The child window takes the focus itself when its form's control could not take it
        // as the frame came up or the child was activated: the keys would go nowhere. The
        // form's opening control takes it instead, once the activation is through.
        if (event->type() == QEvent::FocusIn) {
            auto* sub = static_cast<QMdiSubWindow*>(watched);
            QTimer::singleShot(0, sub, [sub = QPointer<QMdiSubWindow>(sub)] {
                auto* form = sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
                if (form && form->isLoaded() && sub->hasFocus()) giveOpeningFocus(form);
            });
        }
        if (event->type() == QEvent::Close && frame_ && frame_->isLoaded()) {
            // Once the close has run its course (it may have been refused).
            QPointer<MdiFrame> frame = frame_;
            QMetaObject::invokeMethod(frame_, [frame] {
                if (frame && frame->isLoaded() && frame->isVisible() && !showsMoreThanTheFrame(frame)) frame->close();
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<MdiFrame> frame_;
};

}  // namespace

MdiFrame::MdiFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub) return;
        if (auto* form = qobject_cast<Form*>(sub->widget()); form && form->isLoaded()) form->activate();
    });
}

void MdiFrame::setCaption(std::string_view caption) { setWindowTitle(qstr(caption)); }

std::string MdiFrame::caption() const { return windowTitle().toStdString(); }

void MdiFrame::setBackColor(uint32_t bgr) {
    backColor_ = bgr;
    area_->setBackground(QBrush(toQColor(bgr)));
}

void MdiFrame::Move(int left, int top, int width, int height) { placeTwips(this, {left, top, width, height}); }

QMdiSubWindow* MdiFrame::showFixedChild(Form* form) {
    QMdiSubWindow* sub = showChild(form);
    if (sub && !(sub->windowFlags() & Qt::CustomizeWindowHint)) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
        if (form->isLoaded()) sub->show();
    }
    // Nor can its border be dragged to another size.
    if (sub) holdFixedSize(sub);
    return sub;
}

QMdiSubWindow* MdiFrame::showChild(Form* form) {
    QMdiSubWindow* sub = form->subWindow();
    if (!sub || sub->mdiArea() != area_) {
        // The child's frame takes the form's outer place and size.
        const QRect outer = twipsOf(form).pixels();
        sub = area_->addSubWindow(form);
        // Unloading, not closing, decides when a child goes away (see Form).
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->move(outer.topLeft());
        sub->resize(outer.size());
        EmptyFrameWatch::ensure(this, sub);
    }
    form->showModeless();
    return sub;
}

std::vector<Form*> MdiFrame::childForms() const {
    std::vector<Form*> forms;
    for (auto* sub : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* f = qobject_cast<Form*>(sub->widget())) forms.push_back(f);
    return forms;
}

Form* MdiFrame::activeForm() const {
    auto* sub = area_->activeSubWindow();
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

QMenu* MdiFrame::addMenu(std::string_view caption) { return menuBar()->addMenu(qstr(caption)); }

QMenu* MdiFrame::addSubMenu(QMenu* menu, std::string_view caption) { return menu->addMenu(qstr(caption)); }

QAction* MdiFrame::addItem(QMenu* menu, std::string_view caption, std::function<void()> handler) {
    QAction* action = menu->addAction(qstr(caption));
    if (handler) connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    return action;
}

void MdiFrame::addSeparator(QMenu* menu) { menu->addSeparator(); }

QToolBar* MdiFrame::addToolbar(std::string_view name) {
    QToolBar* bar = QMainWindow::addToolBar(qstr(name));
    bar->setObjectName(qstr(name));
    bar->setMovable(false);
    return bar;
}

QAction* MdiFrame::addToolButton(QToolBar* bar, std::string_view key, std::string_view toolTip, const QIcon& icon,
                                 std::function<void()> handler) {
    QAction* action = bar->addAction(icon, qstr(toolTip));
    action->setObjectName(qstr(key));
    action->setToolTip(qstr(toolTip));
    if (handler) connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    return action;
}

void MdiFrame::load() {
    if (loaded_) return;
    loaded_ = true;
    MDIForm_Load();
}

void MdiFrame::showFrame() {
    load();
    if (!loaded_) return;
    show();
    // The frame is where the surveyor's keys go: its child's first field takes them.
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
}

bool MdiFrame::unload() {
    if (!loaded_) {
        hide();
        return true;
    }
    bool cancel = false;
    MDIForm_Unload(cancel);
    if (cancel) return false;
    loaded_ = false;
    closing_ = true;
    for (auto* form : childForms()) form->unload();
    close();
    closing_ = false;
    return true;
}

void MdiFrame::closeEvent(QCloseEvent* event) {
    if (closing_ || !loaded_) {
        event->accept();
        return;
    }
    bool cancel = false;
    MDIForm_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    loaded_ = false;
    closing_ = true;
    for (auto* form : childForms()) form->unload();
    closing_ = false;
    event->accept();
}

}  // namespace zv::ui
