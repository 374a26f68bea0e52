#pragma once
// The point-file calculator windows on a test site: opening a window, picking a point
// by clicking its line as the user does, and the box script.
#include "forms/bas_TrvAllList.h"
#include "PlaneSiteFixture.h"
#include "plot/PointListPanel.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QTest>

namespace zv::zorvatrine::plane::testing {

class PointWindowsTest : public PlaneSiteTest {
protected:
    // Clicks the line of point `number` in the list that is shown.
    static void pick(zv::plot::PointListPanel& panel, int32_t number)
    {
        const bool byName = panel.List2->isVisibleTo(panel.List2->window()) && !panel.List2->isHidden();
        QListWidget* list = byName ? panel.List2 : panel.List1;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const std::string text = item->text().toStdString();
            const int32_t n = byName ? zv::forms::bas_TrvAllList::List2Number(text)
                                     : zv::forms::bas_TrvAllList::List1Number(text);
            if (n != number)
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
        ADD_FAILURE() << "no line for point " << number;
    }
    // Opens a window as the menu does and lists the points.
    template <class W>
    void open(W& window)
    {
        window.showModeless();
        window.points->cmdList->click();
    }
    std::vector<std::string> rows(const std::string& name) const { return lines(name); }
};

}  // namespace zv::zorvatrine::plane::testing
