#include "ui/LongLists.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>
#include <algorithm>

#include "ui/Controls.h"

namespace zv::ui {

void appendLines(QListWidget* list, const std::vector<std::string>& utf8Lines)
{
    list->setUniformItemSizes(true);
    QStringList items;
    items.reserve(static_cast<qsizetype>(utf8Lines.size()));
    for (const std::string& line : utf8Lines)
        items.push_back(qs(line));
    list->addItems(items);
}

int moveChosenItems(QListWidget* from, QListWidget* to)
{
    std::vector<int> rows;
    for (const QModelIndex& index : from->selectionModel()->selectedIndexes())
        if (const QListWidgetItem* item = from->item(index.row()); item && (item->flags() & Qt::ItemIsSelectable))
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return 0;
    QStringList moved;
    moved.reserve(static_cast<qsizetype>(rows.size()));
    for (const int row : rows)
        moved.push_back(from->item(row)->text());
    // The selection would otherwise be kept up to date through every removal.
    from->clearSelection();
    for (size_t end = rows.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        from->model()->removeRows(rows[start], rows[end - 1] - rows[start] + 1);
        end = start;
    }
    to->setUniformItemSizes(true);
    to->addItems(moved);
    return static_cast<int>(rows.size());
}

}  // namespace zv::ui
