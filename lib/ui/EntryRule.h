#pragma once
// The one rule for what the user types into a grid cell or a text box, before a window
// reads it and writes it to a file. A surveyor typing with the Japanese input method on
// gives full-width digits, point and signs: they are taken as their ASCII forms. Anything
// else that is not a number of the field's kind (letters, a comma, a second point, an
// exponent, a sign in the middle, more decimals than the field holds, a value beyond what
// its file column holds) is refused when the field is left or the window's button is
// pressed: a message names the field (and the grid row), the focus goes back to it, and
// the window writes nothing while the refusal stands. No keystroke is dropped inside a
// number. Text fields refuse a character CP932 cannot hold (every file is CP932) and,
// where the field goes to a comma-separated file unquoted, a comma.
//
// A window marks its number and text boxes once (numberEntry, textEntry) and starts the
// handler of each button that writes or computes with `if (!entriesAccepted(this)) return;`.
// Number cells of a Grid follow the rule by themselves.
#include "ui/EntryChecks.h"

#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QWidget;

namespace zv::ui {

// Marks a text box as a number field named `field`: full-width digits turn ASCII as they
// are typed, and leaving the box with anything else is refused. Marking a box again
// changes its rule (a box whose meaning follows an option of the window).
void numberEntry(QLineEdit* box, std::string field, NumberKind kind = {});
// Marks a text box as a text field named `field`. The box's length limit, set before it is
// marked, counts characters from then on: one beyond the basic plane (𠮷, two UTF-16 units)
// is taken whole or not at all, never cut in half.
void textEntry(QLineEdit* box, std::string field, TextKind kind = {});
// Whether `box` is a marked field and what it holds passes its rule (unmarked: true).
bool entryAccepted(QLineEdit* box);

// Every marked box and every grid cell being edited in `window`, checked as the window's
// write or compute button is pressed: the first refused one gets its message and the
// focus, and false is returned (the window writes nothing). A cell being edited that
// passes is entered into its grid, so that the window reads what the user sees.
bool entriesAccepted(QWidget* window);

// What a box the marks cannot take (a rich-text box) holds, checked as text as the
// window's button is pressed: false (message naming `field`, focus back on `box`) when
// refused.
bool textAccepted(QWidget* box, std::string_view text, std::string_view field, TextKind kind = {});

// A box the marks do not hold, declared so that the check of a window's boxes knows it
// needs no rule: its text is no field of a file and no number the window reads (a search
// text or a station to show, looked up and written nowhere; a box that only shows a name
// the window takes from elsewhere), or the window checks it itself as its button is
// pressed, naming the box (a value in a form a mark would refuse, such as digits grouped
// by blanks; a folder name), or it is a choice matched against the items of its list.
// Most text boxes are no such box: whatever goes into a file is a textEntry.
void freeEntry(QLineEdit* box);

// How a box is marked: a number or text field of the rule, a box declared free, or not at all.
enum class EntryMark { None, Number, Text, Free };
EntryMark entryMark(const QLineEdit* box);

// The boxes of `window` the user can type into as it stands (enabled, editable, not hidden
// by the window; a page of a tab strip not in front counts, and so does the box of an
// editable list) that are neither marked nor declared free. A grid's cell editor is none
// of them: grid cells follow the rule by themselves.
std::vector<QLineEdit*> unmarkedEntries(QWidget* window);

}  // namespace zv::ui
