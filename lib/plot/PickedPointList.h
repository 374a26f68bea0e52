#pragma once
// What the entry windows share whose points come from their point list and from picks in
// the plot alike (break lines, parcels): the point list panel beside the entry, showing
// whole point-file lines with 3 decimals, and the points it adds, which land in the next
// slot of AreaPickList / AreaPickNames (InputRow) as a pick does.
#include <cstdint>
#include <functional>

class QListWidget;

namespace zv::plot {
class PointListPanel;
}

namespace zv::plot::picked_points {

// Hides the panel's controls these windows do not show; a clicked point goes to `add`.
void setUpPanel(PointListPanel& panel, std::function<void(int32_t)> add);
// The opening state: registration order, List1 asking for "ファイルリスト".
void openPanel(PointListPanel& panel);
// InputRow := 1, slots 1 to 501 emptied, `list` emptied.
void clearSlots(QListWidget* list);

// Adds point `number` of the point file in slot InputRow with its whole 15-byte name and
// shows the last slots in `list` (List3). An empty record is refused with
// "登録されていません。"; a point beyond slot `lastSlot` is refused and every point from
// slot 500 on is added with the warning "画地点 Over Flow Max=500点". A point file that
// cannot be read gives the common error box.
void addListedPoint(int32_t number, int lastSlot, QListWidget* list);

}  // namespace zv::plot::picked_points
