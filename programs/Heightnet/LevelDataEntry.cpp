/*
 * Turns the cell texts of the editor's grids into numbered lines for the levelling data, writing
 * nothing to disk itself. Each builder walks its grid down to the first row without a name, hands
 * the cells to the control:: line functions and advances the caller's lineNo by reference.
 * knownPointLines restarts the numbering, while junctionLines and routeLines carry on from the
 * number they are given.
 */
#include "LevelDataEntry.h"

#include "control/files/LevelDataFile.h"
#include "site/sub_Str_Scan.h"
#include "text/LegacyText.h"

namespace zv::heightnet::LevelDataEntry {

namespace {

// r counts from 0 but col from 1. A row or column outside the grid gives an empty text, so callers
// may ask for cells that short rows do not have.
std::string cell(const Rows& rows, size_t r, int col)
{
    if (r >= rows.size() || col < 1 || static_cast<size_t>(col) > rows[r].size())
        return {};
    return rows[r][static_cast<size_t>(col - 1)];
}

bool blankName(const Rows& rows, size_t r, int col) { return text::trimmed(cell(rows, r, col)).empty(); }

// The first blank name ends the list: named rows below a gap are not written.
void pointLines(const Rows& rows, int& lineNo, std::vector<std::string>& out)
{
    for (size_t r = 0; r < rows.size() && !blankName(rows, r, 1); ++r)
        out.push_back(control::levelPointLine(lineNo++, cell(rows, r, 1), text::trimmed(cell(rows, r, 2)),
                                              text::trimmed(cell(rows, r, 3))));
}

}  // namespace

std::vector<std::string> knownPointLines(std::string_view workName, const Rows& rows, int& lineNo)
{
    std::vector<std::string> out = control::levelBannerLines(workName);
    // Whatever number the caller passed in is dropped, because this block begins the data.
    lineNo = 2;
    pointLines(rows, lineNo, out);
    return out;
}

std::vector<std::string> junctionLines(const Rows& rows, std::string_view referenceDate, int& lineNo)
{
    std::vector<std::string> out{control::levelJunctionHeader(lineNo++)};
    pointLines(rows, lineNo, out);
    out.push_back(control::levelObservationHeader(lineNo++));
    out.push_back(control::levelReferenceDateLine(lineNo++, text::trimmed(referenceDate)));
    return out;
}

int nameColumn(int kind) { return kind == 3 ? 2 : 1; }

RouteWrite routeLines(int kind, std::string_view routeName, const Rows& rows, int& lineNo)
{
    RouteWrite w;
    const std::string name = text::trimmed(routeName);
    w.lines.push_back(control::levelRouteLine(lineNo++, name));
    w.lines.push_back(control::levelColumnTitleLine(lineNo++));
    const int nameCol = nameColumn(kind);
    bool emptyRowMet = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (blankName(rows, r, nameCol)) {
            emptyRowMet = true;
            break;
        }
        // Numbers and dates go through c and lose their outer blanks; point names and observers
        // are taken with cell, blanks included.
        auto c = [&](int col) { return text::trimmed(cell(rows, r, col)); };
        control::LevelSectionText f;
        switch (kind) {
        case 1:
            f.pointName = cell(rows, r, 1);
            f.distance = c(2);
            f.dh1 = c(3);
            f.dh2 = c(4);
            f.observer = cell(rows, r, 5);
            break;
        case 2:
            f.pointName = cell(rows, r, 1);
            f.distance = c(2);
            f.dh1 = c(3);
            f.dh2 = c(4);
            f.rodCorr = c(5);
            f.latitude = c(6);
            f.observer = cell(rows, r, 7);
            break;
        default:
            f.obsDate = c(1);
            f.pointName = cell(rows, r, 2);
            f.distance = c(3);
            f.dh1 = c(4);
            f.dh2 = c(5);
            f.rodCorr = c(6);
            f.latitude = c(7);
            f.oldDate = c(8);
            f.oldDh = c(9);
            f.observer = cell(rows, r, 10);
            break;
        }
        w.lines.push_back(control::levelSectionLine(lineNo++, f));
    }
    // A grid shorter than its full size counts as ending in empty rows.
    if (rows.size() < static_cast<size_t>(kRouteRows))
        emptyRowMet = true;
    // A route of 12 rows ends here, so its name is counted on for the next one. With all 200 rows
    // named the name stays, and the next write can continue the same route.
    w.nextRouteName = name;
    if (emptyRowMet)
        site::sub_Str_Scan::Str_Scan(name, 1, w.nextRouteName);
    return w;
}

}  // namespace zv::heightnet::LevelDataEntry
