#include "frmStart.h"

#include "Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

frmStart::frmStart(QWidget* parent) : zv::ui::Form(parent)
{
    setObjectName("frmStart");
    // A fixed window without a title bar or its buttons.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Pic = new QLabel(this);
    Pic->setObjectName("Pic");
    Pic->setPixmap(zv::zorvatrine::startPicture());
    Pic->adjustSize();
    Tim = new QTimer(this);
    Tim->setObjectName("Tim");
    connect(Tim, &QTimer::timeout, this, [this] { Tim_Timer(); });
}

void frmStart::Form_Load()
{
    TickCount_ = 0;
    Pic->move(0, 0);
    setFixedSize(Pic->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmStart::Form_Activate()
{
    if (Tim->isActive())
        return;
    Tim->setInterval(IntervalMs);
    Tim->start();
}

void frmStart::showEvent(QShowEvent* event)
{
    zv::ui::Form::showEvent(event);
    // A splash window is not always given the focus, so showing it starts the count too.
    if (isLoaded())
        Form_Activate();
}

void frmStart::Tim_Timer()
{
    ++TickCount_;
    if (TickCount_ >= Ticks) {
        Tim->stop();
        unload();
    }
}
