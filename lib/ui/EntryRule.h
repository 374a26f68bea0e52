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
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace zv::ui {

// What a number field holds. The default range is what a number column of the legacy
// files holds: a magnitude below 2^31 (a larger one prints as asterisks).
struct NumberKind {
    enum class Shape {
        Decimal,      // a plain decimal number
        PackedAngle,  // degrees.minutes seconds: 35.04231846 is 35°04′23.1846″ (minutes, seconds < 60)
        PackedDate,   // year.month day: 1997.0806 is 6 August 1997
    };
    int decimals = -1;  // at most this many decimals; -1 for any
    double min = -2147483647.0;
    double max = 2147483647.0;
    bool exponent = false;  // "1e3" is a number of this field
    Shape shape = Shape::Decimal;
};

struct TextKind {
    bool refuseComma = false;  // the field is written unquoted to a comma-separated file
};

enum class Refusal { None, NotNumber, Decimals, Range, NotAngle, NotDate, NotCp932, Comma };

struct EntryCheck {
    Refusal why = Refusal::None;
    std::string value;  // the text as the field takes it (ASCII digits), when accepted
    std::string typed;  // what was typed, for the message
    std::string bad;    // the character refused (text fields)
    int decimals = -1;
    double min = 0, max = 0;
    explicit operator bool() const { return why == Refusal::None; }
};

// Full-width digits, point, minus and plus (and the minus sign U+2212, the ideographic
// space) as ASCII; every other character as it stands.
std::string asciiDigits(std::string_view typed);

// `typed` checked as a number of `kind`; blanks around it are ignored and "" is accepted
// (an empty field).
EntryCheck checkNumber(std::string_view typed, const NumberKind& kind);
// `typed` checked as text bound for a CP932 file.
EntryCheck checkText(std::string_view typed, const TextKind& kind);

// The message of a refusal of field `field` (of grid row `row`, when above 0).
std::string refusalMessage(const EntryCheck& check, std::string_view field, int row = 0);
// Shows the refusal of what `where` holds in the entry-error box. A refusal shown as the
// field is left for a button (onLeave: a click on the button takes the focus first) is
// not shown again by that button's handler; a later press shows it again.
void showRefusal(const EntryCheck& check, std::string_view field, int row, QWidget* where, bool onLeave);

// Marks a text box as a number field named `field`: full-width digits turn ASCII as they
// are typed, and leaving the box with anything else is refused. Marking a box again
// changes its rule (a box whose meaning follows an option of the window).
void numberEntry(QLineEdit* box, std::string field, NumberKind kind = {});
// Marks a text box as a text field named `field`.
void textEntry(QLineEdit* box, std::string field, TextKind kind = {});
// Whether `box` is a marked field and what it holds passes its rule (unmarked: true).
bool entryAccepted(QLineEdit* box);

// Every marked box and every grid cell being edited in `window`, checked as the window's
// write or compute button is pressed: the first refused one gets its message and the
// focus, and false is returned (the window writes nothing). A cell being edited that
// passes is entered into its grid, so that the window reads what the user sees.
bool entriesAccepted(QWidget* window);

}  // namespace zv::ui
