#include "ui/FreeArea.h"

#include "ui/Form.h"
#include "ui/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace zv::ui {

namespace {

QMdiArea* areaOf(const ui::Form* form)
{
    if (QMdiSubWindow* sub = form->subWindow()) return sub->mdiArea();
    return nullptr;
}

}  // namespace

void openBeside(ui::Form* window, const ui::Form* beside)
{
    if (!window || !beside) return;
    QMdiArea* area = areaOf(beside);
    if (!area) return;
    // Everything in the coordinates of the client area, where the children stand.
    QWidget* client = area->viewport();
    const QRect room = client->rect();
    const QRect menu = beside->subWindow()->geometry();
    QMdiSubWindow* sub = window->subWindow();
    if (sub && sub->mdiArea() != area) return;
    QRect at;
    if (sub) {
        at = sub->geometry();
    } else {
        // A window of its own by its outer place on the screen.
        const QRect screen = ui::twipsOf(window).pixels();
        at = QRect(client->mapFromGlobal(screen.topLeft()), screen.size());
    }
    if (room.contains(at) && !at.intersects(menu)) return;
    int left = menu.right() + 1;
    if (left + at.width() > room.width()) left = std::max(0, room.width() - at.width());
    const int top = std::clamp(at.top(), 0, std::max(0, room.height() - at.height()));
    if (sub) {
        sub->move(left, top);
        return;
    }
    const QPoint screen = client->mapToGlobal(QPoint(left, top));
    window->Move(ui::pixelsToTwips(screen.x()), ui::pixelsToTwips(screen.y()));
}

}  // namespace zv::ui
