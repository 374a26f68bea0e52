#include "ui/TitleBarStyle.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTitleBar>

namespace zv::ui {

namespace {

class TitleBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar || !qobject_cast<const QMdiSubWindow*>(widget) || bar->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The bar, its icon and its buttons as the style draws them; the caption here.
        QStyleOptionTitleBar plain(*bar);
        plain.text.clear();
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        const QRect room = subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget);
        const QString caption = painter->fontMetrics().elidedText(bar->text, Qt::ElideRight, room.width());
        const bool active = bar->state & State_Active;
        const QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
        painter->save();
        // A shadow under light text on the active bar, dark text on an inactive one.
        painter->setPen(active ? bar->palette.text().color().lighter(120) : bar->palette.text().color());
        painter->drawText(QRectF(room.adjusted(1, 1, 1, 1)), caption, centred);
        if (active) {
            painter->setPen(Qt::white);
            painter->drawText(QRectF(room), caption, centred);
        }
        painter->restore();
    }
};

}  // namespace

void installTitleBarStyle() {
    if (dynamic_cast<TitleBarStyle*>(QApplication::style())) return;
    QApplication::setStyle(new TitleBarStyle(QApplication::style()->name()));
}

int captionRoom(const QMdiSubWindow* sub) {
    // The child window lays its title bar inside its frame's border.
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = sub->windowState();
    option.subControls = QStyle::SC_All;
    option.text = sub->windowTitle();
    const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    option.rect = QRect(border, border, sub->width() - 2 * border,
                        sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, sub).width();
}

}  // namespace zv::ui
