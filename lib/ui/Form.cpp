#include "ui/Form.h"

#include "ui/Colors.h"
#include "ui/EventHooks.h"
#include "ui/FixedWindow.h"
#include "ui/OpeningFocus.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace zv::ui {

namespace {
Form::ModalHandler& handlerSlot() {
    static Form::ModalHandler handler;
    return handler;
}
}  // namespace

Form::Form(QWidget* parent) : QWidget(parent) {
    // A form is always a window of its own until a frame takes it in as a child.
    if (parent) setWindowFlag(Qt::Window, true);
}

Form::~Form() {
    // The derived window is gone already: its handlers must not run on the focus changes
    // the destruction of its controls still causes.
    detachEventHooks(this);
    if (auto* sub = subWindow()) {
        // The frame window would stay behind empty.
        sub->deleteLater();
    }
}

void Form::setCaption(std::string_view caption) {
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

std::string Form::caption() const { return windowTitle().toStdString(); }

void Form::setBackColor(uint32_t bgr) { zv::ui::setBackColor(this, bgr); }

uint32_t Form::backColor() const { return zv::ui::backColor(this); }

QMdiSubWindow* Form::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QWidget* Form::container() const {
    if (auto* sub = subWindow()) return sub;
    return const_cast<Form*>(this);
}

void Form::Move(int left, int top, int width, int height) {
    const Twips now = twipsOf(this);
    placeTwips(this, {left, top, width < 0 ? now.width : width, height < 0 ? now.height : height});
}

int Form::Left() const { return twipsOf(this).left; }
int Form::Top() const { return twipsOf(this).top; }
int Form::Width() const { return twipsOf(this).width; }
int Form::Height() const { return twipsOf(this).height; }

void Form::setLeft(int twips) { Move(twips, Top()); }
void Form::setTop(int twips) { Move(Left(), twips); }
void Form::setWidth(int twips) { Move(Left(), Top(), twips, -1); }
void Form::setHeight(int twips) { Move(Left(), Top(), -1, twips); }

void Form::load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    loaded_ = true;  // Form_Load may unload the form again
    Form_Load();
    loading_ = false;
    if (loaded_) emit loaded();
}

void Form::showModeless() {
    load();
    if (!loaded_) return;
    show();
    if (auto* sub = subWindow()) {
        sub->show();
        sub->raise();
        if (auto* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        raise();
        if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
    }
    // Whoever opened it (a click, Enter on a step button, OK on a box before it), the
    // surveyor's next key goes into the window's first field.
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) giveOpeningFocus(this);
}

void Form::showModal() {
    load();
    if (!loaded_) return;
    QPointer<Form> self(this);
    QWidget* c = container();
    const Qt::WindowModality before = c->windowModality();
    if (c->isWindow() && !c->isVisible()) c->setWindowModality(Qt::ApplicationModal);
    if (const auto& handler = handlerSlot()) {
        showModeless();
        handler(*this);
        if (self && !self->container()->isVisible()) self->container()->setWindowModality(before);
        return;
    }
    showModeless();
    if (c->isVisible() && loaded_) {
        QEventLoop loop;
        connect(this, &Form::hidden, &loop, &QEventLoop::quit);
        connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    if (self && !self->container()->isVisible()) self->container()->setWindowModality(before);
}

void Form::hideForm() { container()->hide(); }

bool Form::unload() {
    if (unloading_) return true;
    if (!loaded_) {
        container()->hide();
        return true;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) return false;
    loaded_ = false;
    // A window of its own is closed, not only hidden: the program ends when its last
    // window closes, and a hidden one would leave it running unseen.
    if (QWidget* c = container(); c->isWindow() && c->isVisible()) {
        unloading_ = true;
        c->close();
        unloading_ = false;
    }
    finishUnload();
    return true;
}

void Form::finishUnload() {
    unloading_ = true;
    QWidget* c = container();
    c->hide();
    emit unloaded();
    unloading_ = false;
    if (deleteOnUnload_) c->deleteLater();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_ || !loaded_) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    loaded_ = false;
    event->accept();
    finishUnload();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit hidden();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (loaded_) Form_Resize();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !subWindow() && loaded_) Form_Activate();
    // Before the window system maps it: a window manager then offers no maximise button.
    if (event->type() == QEvent::Show && isWindow() && hasFixedBorder(this)) holdFixedSize(this);
    return QWidget::event(event);
}

Form::ModalHandler Form::setModalHandler(ModalHandler handler) {
    ModalHandler old = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return old;
}

const Form::ModalHandler& Form::modalHandler() { return handlerSlot(); }

}  // namespace zv::ui
