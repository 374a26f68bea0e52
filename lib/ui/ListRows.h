#pragma once
// Lists of one-row lines that may be as long as the point file (a hundred thousand
// points): filled in one pass with rows of one height, and chosen rows moved between two
// lists in one batch.
#include <string>
#include <vector>

class QListWidget;

namespace zv::ui {

// Replaces the items of `list` with `lines`. Every line is one row of the list's font, so
// the list declares uniform item sizes: it is laid out from the measure of one row instead
// of the text of every line.
void setUniformLines(QListWidget* list, const std::vector<std::string>& lines);

// Moves the selected rows of `from` that can be selected to the end of `to`, top to
// bottom in their order, and removes them from `from`; returns how many moved.
int moveSelectedRows(QListWidget* from, QListWidget* to);

}  // namespace zv::ui
