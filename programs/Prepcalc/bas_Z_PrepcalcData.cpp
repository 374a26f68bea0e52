/*
 * Routes each picked point into the slots of the calculation window that is open. RoutePick builds
 * a Router, which chooses the steps by CalcKind and, within a kind, by PickIndex: the pick now
 * expected, counted from 1. PickToSlot reads the record whose number stands in the global
 * TrvRecord, writes number and name into the slot and, through ReadPick, moves the index on by
 * one. After the last pick the kind either calculates or puts the focus in a value to be typed,
 * and sets the index at which the next pick goes on. With "Check1" ticked, many kinds go on from a
 * later index, so that the earlier points stay.
 */
#include "bas_Z_PrepcalcData.h"

#include "bas_Z_PrepcalcKeisan.h"
#include "CalcFields.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/DialogService.h"

#include <initializer_list>
#include <string_view>

namespace zv::prepcalc::bas_Z_PrepcalcData {

namespace {

// The slots are numbered fields: slotName("txtNo", 2) gives "txtNo2".
std::string slotName(const char* field, int k) { return field + std::to_string(k); }

// A field holding nothing but blanks counts as blank too.
bool blank(const CalcFields& w, std::string_view name) { return text::trimmed(w.text(name)).empty(); }

void empty(CalcFields& w, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        w.clear(name);
}

void emptySlots(CalcFields& w, int last)
{
    for (int k = 1; k <= last; ++k)
        ClearSlot(w, k);
}

// Slot `to` := slot `from` (number and name).
void copySlot(CalcFields& w, int from, int to)
{
    w.setText(slotName("txtNo", to), w.text(slotName("txtNo", from)));
    w.setText(slotName("txtName", to), w.text(slotName("txtName", from)));
}

// The routing of one pick: the kind's steps for the present PickIndex.
class Router {
public:
    // The Router keeps references only, so window, state and calculator must outlive it; RoutePick
    // creates and uses it within one statement.
    Router(CalcFields& w, PrepcalcState& s, const Calculator& calculate) : w_(w), s_(s), calculate_(calculate) {}

    void route()
    {
        // The methods change PickIndex themselves, through pick and setIndex. A kind without a
        // case reads no record and leaves window and index as they are.
        switch (s_.CalcKind) {
        case 1: openTraverse(); break;
        case 2: inverse(); break;
        case 3: twoDirections(); break;
        case 4: oneDirection(); break;
        case 5: perpendicular(); break;
        case 6: parallelOffsets(); break;
        case 7: fourPoints(); break;
        case 8: circleAndLine(); break;
        case 9: circleTangents(); break;
        case 10: twoCircles(); break;
        case 11: commonTangents(); break;
        case 12: threePointCircle(); break;
        case 13: twoPointsThenTyped(false, "txtS"); break;
        case 14: midpoint(); break;
        case 15: twoPointsThenTyped(true, "txtW"); break;
        case 16: cornerCut(); break;
        case 17:
        case 18: pitchOnLine(); break;
        case 19:
        case 20:
        case 21: pitchOnArc(); break;
        case 23: triangle(); break;
        default: break;   // 22 is the quick area of the point list
        }
    }

private:
    int index() const { return s_.PickIndex; }
    bool kept() const { return w_.isChecked("Check1"); }
    void pick(int k) { PickToSlot(w_, s_, k); }
    void setIndex(int i) { s_.PickIndex = static_cast<int16_t>(i); }
    // An empty calculator means the standard calculation; a given one takes its place.
    void calculate()
    {
        if (calculate_)
            calculate_(w_, s_);
        else
            bas_Z_PrepcalcKeisan::Calculate(w_, s_);
    }
    void focus(std::string_view name) { w_.setFocusTo(name); }
    // The focus to `first` while it is blank, else to `second` (none: stays).
    void focusBlank(std::string_view first, std::string_view second = {})
    {
        // With both given, `second` gets the focus even when it is filled already, as long as
        // `first` is filled.
        if (blank(w_, first))
            focus(first);
        else if (!second.empty())
            focus(second);
    }

    // The first pick of a kind of `points` picks and one result: without Data1 kept the
    // window starts afresh (the slots, the typed `values` and the result).
    void firstPickOf(int points, std::initializer_list<std::string_view> values = {})
    {
        // Emptying has to come before the pick, which writes slot 1. With "Check1" ticked, only
        // slot 1 is overwritten and the rest stays.
        if (!kept()) {
            emptySlots(w_, points);
            empty(w_, values);
            ClearResult(w_);
        }
        pick(1);
    }

    // The last pick `n` of a calculating kind (a pick past it only recalculates), then the
    // routing goes on from `again`.
    void lastPickThenCalculate(int n, int again)
    {
        // For n = 3 and again = 1 the third pick raises the index from 3 to 4, the next line sets
        // it to 1, and then the calculation runs. With again = 3 the following pick replaces the
        // third point only.
        if (index() == n)
            pick(n);
        setIndex(again);
        calculate();
    }

    // Two picks, then the typed values `first` and `second`. The first pick starts afresh:
    // both slots and whatever `startAfresh` empties; the second pick leaves the focus in
    // the first blank value.
    template <typename StartAfresh>
    void twoPicksThenValues(std::string_view first, std::string_view second, StartAfresh startAfresh)
    {
        if (index() == 1) {
            emptySlots(w_, 2);
            startAfresh();
            pick(1);
            // The focus goes to the first value already now, so that it can be typed between the
            // two picks. If it was, the second pick finds it filled and moves on to `second`.
            focus(first);
        } else if (index() == 2) {
            pick(2);
            focusBlank(first, second);
            // pick(2) has raised the index to 3; back at 1, the next pick begins a new pair.
            setIndex(1);
        } else {
            setIndex(1);
        }
    }

    // Kinds 17 to 21: two picks, then the pitch (and for an arc the radius) typed in
    // `typed`; the first pick empties the slots, `values`, and the list of the points.
    void twoPicksForPitch(std::initializer_list<std::string_view> values, std::string_view typed)
    {
        if (index() == 1) {
            emptySlots(w_, 2);
            empty(w_, values);
            w_.clearList("List1");
            pick(1);
        } else if (index() == 2) {
            pick(2);
            // No calculation here: the points depend on the value still to be typed.
            focus(typed);
            setIndex(1);
        } else {
            setIndex(1);
        }
    }

    void openTraverse()
    {
        if (!w_.isChecked("Option1")) {   // "方向角指定": every pick is the start point
            // The start point has slot 3 of its own, so slots 1 and 2 are not touched. Setting the
            // index back to 1 undoes the step made by pick.
            pick(3);
            focusBlank("txtT", "txtA");
            setIndex(1);
            return;
        }
        if (index() == 1) {
            emptySlots(w_, 2);
            empty(w_, {"txtA", "txtS"});
            ClearResult(w_);
            pick(1);
        } else if (index() == 2) {
            pick(2);
            focus("txtA");
            setIndex(1);
        } else {
            focus("txtA");
            setIndex(1);
        }
    }

    void inverse()
    {
        // The three modes differ in where the routing goes on after a calculation: index 1 for a
        // new pair, 2 for a new sight from the same base, 3 for the next leg.
        if (w_.isChecked("Option1")) {   // "単独"
            if (index() == 1) {
                emptySlots(w_, 2);
                empty(w_, {"txtPS", "txtPT"});
                pick(1);
                return;
            }
            lastPickThenCalculate(2, 1);
        } else if (w_.isChecked("Option2")) {   // "放射": the base point stays
            if (index() == 1) {
                pick(1);
                return;
            }
            // The index returns to 2, so slot 1 keeps the base. Picking 5, 8, 12 calculates 5 to 8
            // and then 5 to 12.
            lastPickThenCalculate(2, 2);
        } else if (w_.isChecked("Option4")) {   // "連続": each sight becomes the next base
            if (index() == 1) {
                pick(1);
            } else if (index() == 2) {
                // pick moves the index to 3, where the chain goes on.
                pick(2);
                calculate();
            } else if (index() == 3) {
                // The copy must come before the pick, which overwrites slot 2. Picking 5, 8, 12
                // calculates 5 to 8 and then 8 to 12.
                copySlot(w_, 2, 1);
                pick(2);
                setIndex(3);
                calculate();
            } else {
                setIndex(3);
                calculate();
            }
        } else {
            calculate();
        }
    }

    // Without "Check1" each pair starts afresh. With it the index rests at 2: the first point and
    // "txtT1" stay, while each further pick replaces the second point and empties "txtT2" and the
    // result.
    void twoDirections()
    {
        if (!kept()) {
            twoPicksThenValues("txtT1", "txtT2", [this] {
                empty(w_, {"txtT1", "txtT2"});
                ClearResult(w_);
            });
            return;
        }
        if (index() == 1) {
            pick(1);
            focus("txtT1");
        } else if (index() == 2) {
            pick(2);
            w_.clear("txtT2");
            ClearResult(w_);
            focus("txtT2");
            setIndex(2);
        } else {
            setIndex(2);
        }
    }

    // Two points, then a third with a typed direction. Kept, the index rests at 3, and a new third
    // point empties the old direction and result, which belonged to the point before.
    void oneDirection()
    {
        const int again = kept() ? 3 : 1;
        if (index() == 1) {
            firstPickOf(3, {"txtT"});
        } else if (index() == 2) {
            pick(2);
        } else if (index() == 3) {
            pick(3);
            if (kept()) {
                w_.clear("txtT");
                ClearResult(w_);
            }
            focus("txtT");
            setIndex(again);
        } else {
            setIndex(again);
        }
    }

    // The third pick calculates at once, as no value is typed. Kept, points 1 and 2 stay and each
    // new third point gives a new result.
    void perpendicular()
    {
        const int again = kept() ? 3 : 1;
        if (index() == 1) {
            firstPickOf(3);
        } else if (index() == 2) {
            pick(2);
        } else {
            lastPickThenCalculate(3, again);
        }
    }

    void parallelOffsets()
    {
        if (!kept()) {
            if (index() == 1) {
                emptySlots(w_, 3);
                empty(w_, {"txtW1", "txtW2"});
                ClearResult(w_);
                pick(1);
                focus("txtW1");
            } else if (index() == 2) {
                // A width typed since the first pick keeps the focus where it is; only a blank
                // "txtW1" draws it back.
                pick(2);
                focusBlank("txtW1");
            } else if (index() == 3) {
                pick(3);
                focusBlank("txtW1", "txtW2");
                setIndex(1);
            } else {
                setIndex(1);
            }
            return;
        }
        // "連続計算": each further pick moves the corner on by one point.
        if (index() == 1) {
            pick(1);
            focus("txtW1");
        } else if (index() == 2) {
            pick(2);
            focusBlank("txtW1");
        } else if (index() == 3) {
            // The index is left at 4 here, which leads the next pick into the moving step below.
            pick(3);
            focus("txtW2");
        } else if (index() == 4) {
            // Order matters: slot 2 goes to slot 1 before slot 3 overwrites slot 2, and slot 3 is
            // free for the new pick last. With points 1, 2, 3 in the slots and a pick of 4 they
            // become 2, 3, 4.
            copySlot(w_, 2, 1);
            copySlot(w_, 3, 2);
            // The second width belongs to the line that has now become the first one, so it moves
            // along, and only the new line needs a width.
            w_.setText("txtW1", w_.text("txtW2"));
            w_.clear("txtW2");
            ClearResult(w_);
            pick(3);
            focus("txtW2");
            // pick has raised the index to 5; back at 4, the next pick moves the corner on again.
            setIndex(4);
        } else {
            setIndex(4);
        }
    }

    // Two pairs of points, calculated at the fourth. Kept, the index returns to 3: the first pair
    // stays and the next two picks replace the second.
    void fourPoints()
    {
        const int again = kept() ? 3 : 1;
        if (index() == 1) {
            firstPickOf(4);
        } else if (index() == 2) {
            pick(2);
        } else if (index() == 3) {
            pick(3);
            if (kept()) {
                // The old fourth point belongs to the pair being replaced, and the result with it,
                // so neither is left beside the new third point.
                ClearSlot(w_, 4);
                ClearResult(w_);
            }
        } else {
            lastPickThenCalculate(4, again);
        }
    }

    // Slot 1 is the centre. A line given by points uses slots 2 and 3; one given by direction uses
    // slot 4 and the typed "txtT", so the index and the slot number differ there.
    void circleAndLine()
    {
        const bool byPoint = w_.isChecked("Option1");   // "点指定", else "方向角指定"
        if (index() == 1) {
            if (!kept()) {
                emptySlots(w_, 4);
                empty(w_, {"txtR", "txtT"});
                ClearResults2(w_);
            }
            pick(1);
            focus("txtR");
            return;
        }
        if (!kept()) {
            if (byPoint && index() == 2) {
                pick(2);
            } else if (byPoint && index() == 3) {
                pick(3);
                // The index is set before the check, because the check may set it again: to 1 when
                // the centre is blank, to 2 when the radius is. The other order would overwrite
                // that.
                setIndex(1);
                CheckCircleInput(w_, s_, calculate_);
            } else if (!byPoint && index() == 2) {
                pick(4);
                focus("txtT");
                setIndex(1);
            }
            return;
        }
        if (byPoint && index() == 2) {
            // The line's second point and the results go with the old line; centre and radius stay
            // for the next one.
            ClearSlot(w_, 3);
            ClearResults2(w_);
            pick(2);
        } else if (byPoint && index() == 3) {
            pick(3);
            // Index 2 makes the next pick the first point of another line on the same circle.
            setIndex(2);
            CheckCircleInput(w_, s_, calculate_);
        } else if (!byPoint && index() == 2) {
            ClearResults2(w_);
            pick(4);
            w_.clear("txtT");
            focus("txtT");
            setIndex(2);
        }
    }

    // Centre with radius, then the outer point. The first pick empties everything even when
    // "Check1" is ticked; ticking it only lets further outer points follow for the same circle.
    void circleTangents()
    {
        if (index() == 1) {
            emptySlots(w_, 2);
            empty(w_, {"txtR", "txtPT1", "txtPT2", "txtPS"});
            ClearResults2(w_);
            pick(1);
            focus("txtR");
            return;
        }
        if (index() == 2)
            pick(2);
        // Set before the check for the same reason as in circleAndLine: a blank centre or radius
        // makes the check choose the index itself.
        setIndex(kept() ? 2 : 1);
        CheckCircleInput(w_, s_, calculate_);
    }

    // Kept, the first circle stays with its radius, and each further pick is a new second circle,
    // whose radius and results are emptied to be typed and calculated again.
    void twoCircles()
    {
        if (!kept()) {
            twoPicksThenValues("txtR1", "txtR2", [this] {
                empty(w_, {"txtR1", "txtR2"});
                ClearResults2(w_);
            });
            return;
        }
        if (index() == 1) {
            pick(1);
            focus("txtR1");
            setIndex(2);
        } else if (index() == 2) {
            pick(2);
            w_.clear("txtR2");
            ClearResults2(w_);
            focus("txtR2");
            setIndex(2);
        } else {
            setIndex(2);
        }
    }

    // The list of the tangent points is emptied with the radii, since its points came from the
    // circles before.
    void commonTangents()
    {
        twoPicksThenValues("txtR1", "txtR2", [this] {
            empty(w_, {"txtR1", "txtR2", "txtPNo", "txtPName"});
            w_.clearList("List1");
        });
    }

    void threePointCircle()
    {
        if (index() == 1) {
            // The remark from an earlier calculation is hidden as soon as a new circle is begun.
            w_.setVisible("lblComent", false);
            emptySlots(w_, 3);
            ClearResult(w_);
            w_.clear("txtPR");
            pick(1);
        } else if (index() == 2) {
            pick(2);
        } else {
            lastPickThenCalculate(3, 1);
        }
    }

    // Kinds 13 and 15: two points, then a typed value. With Data1 kept the points stay
    // and further picks change nothing.
    void twoPointsThenTyped(bool twoResults, std::string_view typed)
    {
        // Index 3 leads to the last branch, which reads no record; index 1 begins a new pair.
        const int again = kept() ? 3 : 1;
        if (index() == 1) {
            emptySlots(w_, 2);
            if (!kept()) {
                if (twoResults)
                    ClearResults2(w_);
                else
                    ClearResult(w_);
            }
            pick(1);
        } else if (index() == 2) {
            pick(2);
            focus(typed);
            setIndex(again);
        } else {
            setIndex(again);
        }
    }

    // The second pick calculates and sets the index back to 1, so every pair begins with empty
    // slots and results.
    void midpoint()
    {
        if (index() == 1) {
            emptySlots(w_, 2);
            ClearResult(w_);
            pick(1);
        } else {
            lastPickThenCalculate(2, 1);
        }
    }

    void cornerCut()
    {
        // Runs at each pick, whatever the index, so that a colour set on these labels does not
        // outlast the pick.
        for (const char* label : {"lblAngl", "lblX1", "lblY1", "lblX2", "lblY2"})
            w_.setForeColor(label, 0x000000);
        // Kept, the index rests at 4, past the last slot: further picks change neither the points
        // nor the typed values.
        const int again = kept() ? 4 : 1;
        if (index() == 1) {
            emptySlots(w_, 3);
            if (!kept()) {
                empty(w_, {"txtL", "txtAngl"});
                ClearResults2(w_);
            }
            pick(1);
        } else if (index() == 2) {
            pick(2);
        } else if (index() == 3) {
            pick(3);
            focus("txtL");
            setIndex(again);
        } else {
            setIndex(again);
        }
    }

    void pitchOnLine() { twoPicksForPitch({"txtPitch", "txtPNo", "txtPName"}, "txtPitch"); }

    // On an arc the radius is typed first, so the focus goes to "txtR" and not to the pitch.
    void pitchOnArc() { twoPicksForPitch({"txtR", "txtPitch", "txtPNo", "txtPName"}, "txtR"); }

    // Angles, sides and area are emptied at the first pick and filled again by the calculation
    // after the third.
    void triangle()
    {
        if (index() == 1) {
            emptySlots(w_, 3);
            empty(w_, {"txtA", "txtB", "txtC", "txtaa", "txtbb", "txtcc", "txtArea"});
            pick(1);
        } else if (index() == 2) {
            pick(2);
        } else {
            lastPickThenCalculate(3, 1);
        }
    }

    CalcFields& w_;
    PrepcalcState& s_;
    const Calculator& calculate_;
};

}  // namespace

// The caller leaves the wanted number in the global TrvRecord, and the whole record read replaces
// it. Only a registered point moves PickIndex on; for an empty record a message appears, AbortFlag
// is set and the index stays.
void ReadPick(PrepcalcState& state)
{
    auto& g = site::gs();
    const int32_t number = g.TrvRecord.No;
    site::TrvFile file = site::TrvFile::openCurrent(false);
    g.TrvRecord = file.read(number);
    if (g.TrvRecord.empty()) {
        ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 1;
        return;
    }
    state.PickIndex = static_cast<int16_t>(state.PickIndex + 1);
}

void PickToSlot(CalcFields& window, PrepcalcState& state, int k)
{
    auto& g = site::gs();
    const int32_t number = g.TrvRecord.No;
    ReadPick(state);
    // Whatever was read, the next slot of the same routing gets the same point.
    g.TrvRecord.No = number;
    // The flag is taken back here, so one failed pick does not stop the next. The slot keeps what
    // it held.
    if (g.AbortFlag != 0) {
        g.AbortFlag = 0;
        return;
    }
    window.setText(slotName("txtNo", k), std::to_string(number));
    window.setText(slotName("txtName", k), g.TrvRecord.Name);
}

void ClearSlot(CalcFields& window, int k)
{
    window.clear(slotName("txtNo", k));
    window.clear(slotName("txtName", k));
}

// Empties the fields of a single result: the coordinates and the number and name for its
// registration. The kinds with two result points use ClearResults2.
void ClearResult(CalcFields& window) { empty(window, {"txtPX", "txtPY", "txtPNo", "txtPName"}); }

void ClearResults2(CalcFields& window)
{
    empty(window, {"txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPNo1", "txtPName1", "txtPNo2", "txtPName2"});
}

// The centre is checked before the radius, so with both blank the message asks for the centre.
// Only with both present does the calculation run.
void CheckCircleInput(CalcFields& window, PrepcalcState& state, const Calculator& calculate)
{
    const auto emptyAfterCentre = [&] {
        ClearSlot(window, 2);
        // Only kind 8 has a second line point in slot 3.
        if (state.CalcKind == 8)
            ClearSlot(window, 3);
    };
    if (blank(window, "txtNo1")) {
        ui::MsgBox("円の中心座標をリストから選んでください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        emptyAfterCentre();
        // Index 1 makes the next pick the centre again.
        state.PickIndex = 1;
    } else if (!blank(window, "txtR")) {
        if (calculate)
            calculate(window, state);
        else
            bas_Z_PrepcalcKeisan::Calculate(window, state);
    } else {
        ui::MsgBox("円の半径を入力してください。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        emptyAfterCentre();
        // The centre is present and stays, so picking goes on at index 2, after the radius has
        // been typed.
        state.PickIndex = 2;
        window.setFocusTo("txtR");
    }
}

// Whatever is thrown on the way, from reading the record to the calculation, ends in the error
// message and does not reach the caller. Fields and index changed before that stay changed.
void RoutePick(CalcFields& window, PrepcalcState& state, const Calculator& calculate)
{
    try {
        Router(window, state, calculate).route();
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
    }
}

}  // namespace zv::prepcalc::bas_Z_PrepcalcData
