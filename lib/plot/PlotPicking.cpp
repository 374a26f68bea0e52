/*
 * Converts positions in the picture into table entries or a zoom extent, and stores picked points
 * in the tables of the shared ProgramState. pickListPoint and pickStation both write at InputRow
 * and then move it on, so InputRow must suit the table in use before the first pick. What they
 * return holds the list lines to show and possibly a message; a message does not by itself mean
 * that the point was refused.
 */
#include "plot/PlotPicking.h"

#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"

#include <algorithm>

namespace zv::plot {


namespace {

PickMessage error(std::string text) { return {"エラー", std::move(text), false}; }

PickMessage stationOverflow() { return error("計算点 Over Flow Max=100点"); }

// The S・T data window's reminder from row 290 on: `filled` is the row just filled.
PickMessage stRowsWarning(int filled) {
    // After row 290 the text says 299 - 290 = 9 points remain.
    return {"Ｓ・Ｔデータ作成",
            "一回の入力点数は  Max=300 点までです。\n\n残り 「 " + std::to_string(299 - filled) +
                "点 」 となりました。\n\nきりの良いところで「書き込み」して、再度入力してください。",
            true};
}

PickMessage stRowsFull() {
    return {"Ｓ・Ｔデータ作成",
            "一回の入力点数は  Max=300 点までです。\n\nきりの良いところで「書き込み」して、再度入力してください。", true};
}

// Gives -1 for an empty table, so the row tests in pickStation then refuse any row.
int lastStationRow(const site::ProgramState& g) { return static_cast<int>(g.PlotPickStations.size()) - 1; }

// Slot `slot` of rows max(1, last − 12) .. last, fitted to 10 columns.
std::vector<std::string> stationLines(const site::ProgramState& g, int last) {
    // Shows at most the last 13 rows: 20 gives rows 8 to 20. Row 0 is left out, and the caller
    // must have checked that the last row exists.
    std::vector<std::string> lines;
    for (int r = std::max(1, last - 12); r <= last; ++r)
        lines.push_back(text::fun_Str_Format::Str_Format(g.PlotPickStations[static_cast<size_t>(r)][1], 10, 0));
    return lines;
}

// Slot 2 is shown as it stands, so after the first pick of a pair the line holds whatever that
// slot contained before.
std::vector<std::string> pairLines(const site::ProgramState& g, int last) {
    std::vector<std::string> lines;
    for (int r = std::max(1, last - 12); r <= last; ++r) {
        const auto& row = g.PlotPickStations[static_cast<size_t>(r)];
        lines.push_back(text::fun_Str_Format::Str_Format(row[1], 10, 0) + "| " + text::fun_Str_Format::Str_Format(row[2], 10, 0));
    }
    return lines;
}

}  // namespace

// The reach is in picture units, so the square covers fewer metres the further the plot is zoomed
// in. Opposite picture corners do not map to lowest and highest coordinates in both orientations
// (X falls as y grows when north is up), hence the sorting.
PlotExtent pickSquare(const PlotMap& map, int orientation, double x, double y) {
    const PlotCoord a = toCoord(map, orientation, x - kPickReach, y - kPickReach);
    const PlotCoord b = toCoord(map, orientation, x + kPickReach, y + kPickReach);
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

int findPickedEntry(const std::vector<PlotEntry>& entries, const PlotMap& map, int orientation, double x, double y) {
    const PlotExtent r = pickSquare(map, orientation, x, y);
    // The first entry inside the square wins, in table order and not by distance; its edges count
    // as inside. The result is counted from 1, which leaves 0 free for no hit.
    for (size_t i = 0; i < entries.size(); ++i) {
        const PlotEntry& e = entries[i];
        if (e.kind == 99) continue;
        if (e.X >= r.xMin && e.X <= r.xMax && e.Y >= r.yMin && e.Y <= r.yMax) return static_cast<int>(i) + 1;
    }
    return 0;
}

PlotExtent zoomWindow(const PlotMap& map, int orientation, double x1, double y1, double x2, double y2) {
    // Sorting first lets the window be dragged from any corner.
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    PlotExtent v;
    if (orientation == 1) {
        v.xMin = toCoord(map, 1, left, top).X;
        v.xMax = toCoord(map, 1, right, top).X;
        v.yMin = toCoord(map, 1, left, top).Y;
        v.yMax = toCoord(map, 1, left, bottom).Y;
    } else {
        // With north up, X grows towards the top, so the lowest X comes from the bottom edge: at
        // scale 10 around X 100, picture y 3100 gives 90 and y 2900 gives 110.
        v.yMin = toCoord(map, orientation, left, top).Y;
        v.yMax = toCoord(map, orientation, right, top).Y;
        v.xMin = toCoord(map, orientation, left, bottom).X;
        v.xMax = toCoord(map, orientation, left, top).X;
    }
    return v;
}

PickHandOver pickListPoint(site::ProgramState& g, int32_t number, std::string_view name, int lastRow) {
    PickHandOver out;
    const int row = g.InputRow;
    // The caller's limit and the real table size are both tested, since either may be the smaller;
    // a refused pick changes nothing.
    if (row < 0 || row > lastRow || row >= static_cast<int>(g.AreaPickList.size())) {
        out.message = error("画地点数 Over Flow Max=500点");
        return out;
    }
    g.AreaPickList[static_cast<size_t>(row)] = text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1);
    g.AreaPickNames[static_cast<size_t>(row)] = text::fun_Str_Format::Str_Format(name, 15, 0);
    ListFill list3{3, {}};
    // At most 15 rows end with the new one: row 20 shows rows 6 to 20.
    for (int r = std::max(1, row - 14); r <= row; ++r)
        list3.lines.push_back(g.AreaPickList[static_cast<size_t>(r)] + "|" +
                              text::fun_Str_Format::Str_Format(g.AreaPickNames[static_cast<size_t>(r)], 15, 0));
    out.lists.push_back(std::move(list3));
    g.InputRow = static_cast<int16_t>(row + 1);
    // The point is already stored at this stage, so filling row 500 both keeps it and returns the
    // message.
    if (g.InputRow > 500) out.message = error("画地点数 Over Flow Max=500点");
    return out;
}

// Form 4 is the only one that looks at the tab: tabs 0 and 1 take pairs of stations, tab 2 single
// ones, and any other tab stores nothing. The remaining forms take single stations in slot 1.
PickHandOver pickStation(site::ProgramState& g, std::string_view name, int tab) {
    PickHandOver out;
    const std::string station = text::fun_Str_Format::Str_Format(name, 10, 0);
    const int row = g.InputRow;
    const bool rowExists = row >= 0 && row <= lastStationRow(g);
    auto& picks = g.PlotPickStations;

    if (g.PlotPickForm == 4) {
        if (tab == 0 || tab == 1) {
            const PickMessage over =
                tab == 0 ? error("既知点 Over Flow Max=100点") : error("交点 Over Flow Max=300点");
            if (!rowExists) {
                out.message = over;
                return out;
            }
            // Any value other than 2 counts as the first slot, so an unset PlotPickSlot starts a
            // new pair.
            const int slot = g.PlotPickSlot == 2 ? 2 : 1;
            picks[static_cast<size_t>(row)][static_cast<size_t>(slot)] = station;
            if (tab == 1) out.lists.push_back({1, {}});
            out.lists.push_back({tab == 0 ? 1 : 4, pairLines(g, row)});
            // Past the limit the station has been written and listed, but neither slot nor row
            // moves on, so the next pick overwrites the same place.
            if (row > (tab == 0 ? 99 : 299)) {
                out.message = over;
                return out;
            }
            // A row is complete after two picks: row 5 slot 1 leads to row 5 slot 2, and that one
            // to row 6 slot 1.
            g.PlotPickSlot = static_cast<int16_t>(slot + 1);
            if (g.PlotPickSlot > 2) {
                g.PlotPickSlot = 1;
                g.InputRow = static_cast<int16_t>(row + 1);
            }
            return out;
        }
        if (tab == 2) {
            if (!rowExists) {
                out.message = error("測点数 Over Flow Max=100点");
                return out;
            }
            picks[static_cast<size_t>(row)][1] = station;
            out.lists.push_back({1, {}});
            out.lists.push_back({5, stationLines(g, row)});
            g.InputRow = static_cast<int16_t>(row + 1);
            if (g.InputRow > 101) out.message = error("測点数 Over Flow Max=100点");
            return out;
        }
        out.lists.push_back({1, {}});
        return out;
    }

    // Form 5 has its own messages and a later limit; it refuses only when the table has no such
    // row.
    const bool stWindow = g.PlotPickForm == 5;
    if (!rowExists) {
        out.message = stWindow ? stRowsFull() : stationOverflow();
        return out;
    }
    picks[static_cast<size_t>(row)][1] = station;
    const int form = g.PlotPickForm;
    // Other forms still store the station and advance the row, but get no list lines back.
    if (form == 1 || form == 3 || form == 5 || form == 6) out.lists.push_back({1, stationLines(g, row)});
    g.InputRow = static_cast<int16_t>(row + 1);
    if (stWindow) {
        // From row 290 on, each stored pick repeats the reminder with a lower remainder.
        if (g.InputRow > 290) out.message = stRowsWarning(row);
    } else if (g.InputRow > 101) {
        out.message = stationOverflow();
    }
    return out;
}

}  // namespace zv::plot
