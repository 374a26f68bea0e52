#include "ui/ListRows.h"

#include "ui/Controls.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>

#include <algorithm>

namespace zv::ui {

namespace {

// Cutting a run of chosen rows moves every row below it, so each cut costs about as much
// as building anew a sixty-fourth of the list (measured on lists of 1000 to 100 000 rows,
// with a floor for the fixed cost of a cut). Above that many runs the kept rows are built
// anew instead.
size_t maxCuts(int rows) { return std::max<size_t>(64, size_t(rows) / 64); }

}  // namespace

void setUniformLines(QListWidget* list, const std::vector<std::string>& lines)
{
    list->setUniformItemSizes(true);
    setLines(list, lines);
}

int moveSelectedRows(QListWidget* from, QListWidget* to)
{
    // The chosen rows with their items: each item is looked up once.
    std::vector<std::pair<int, QListWidgetItem*>> chosen;
    // The selection model keeps the chosen rows as a few ranges; asking each item whether
    // it is selected would search those ranges once per row of the list.
    for (const QItemSelectionRange& range : from->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (QListWidgetItem* item = from->item(r); item->flags() & Qt::ItemIsSelectable)
                chosen.emplace_back(r, item);
    if (chosen.empty())
        return 0;
    // The ranges of a selection made top to bottom come in order and apart: a choice of
    // every row of a whole site is then neither sorted nor searched for twins.
    auto byRow = [](const auto& a, const auto& b) { return a.first < b.first; };
    auto sameRow = [](const auto& a, const auto& b) { return a.first == b.first; };
    if (!std::is_sorted(chosen.begin(), chosen.end(), byRow)) std::sort(chosen.begin(), chosen.end(), byRow);
    if (std::adjacent_find(chosen.begin(), chosen.end(), sameRow) != chosen.end())
        chosen.erase(std::unique(chosen.begin(), chosen.end(), sameRow), chosen.end());

    std::vector<int> rows;
    rows.reserve(chosen.size());
    QStringList moved;
    moved.reserve(static_cast<qsizetype>(chosen.size()));
    for (const auto& [r, item] : chosen) {
        rows.push_back(r);
        moved.push_back(item->text());
    }

    // Runs of neighbouring rows, each cut with one removal.
    std::vector<std::pair<int, int>> runs;  // first row, count
    for (int r : rows) {
        if (!runs.empty() && runs.back().first + runs.back().second == r)
            ++runs.back().second;
        else
            runs.emplace_back(r, 1);
    }
    // Without a selection the removals need not carry selection ranges along; one cut
    // takes its selection with it.
    if (runs.size() > 1) from->clearSelection();
    if (runs.size() <= maxCuts(from->count())) {
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            from->model()->removeRows(run->first, run->second);
    } else {
        QStringList kept;
        kept.reserve(from->count() - static_cast<qsizetype>(rows.size()));
        auto next = rows.begin();
        for (int r = 0; r < from->count(); ++r) {
            if (next != rows.end() && *next == r)
                ++next;
            else
                kept.push_back(from->item(r)->text());
        }
        from->clear();
        from->addItems(kept);
    }
    to->addItems(moved);
    return static_cast<int>(rows.size());
}

}  // namespace zv::ui
