#pragma once
// What the entry rule says of one typed value (the rule itself, and the fields that follow
// it, are in ui/EntryRule.h): full-width digits, point and signs taken as ASCII; a number
// of its field's kind, or text a CP932 file can hold; the refusal's message naming the
// field, and the one entry-error box that shows it.
#include <string>
#include <string_view>

class QWidget;

namespace zv::ui {

// What a number field holds. The default range is what a number column of the legacy
// files holds: a magnitude below 2^31 (a larger one prints as asterisks).
struct NumberKind {
    enum class Shape {
        Decimal,      // a plain decimal number
        PackedAngle,  // degrees.minutes seconds: 35.04231846 is 35°04′23.1846″ (minutes, seconds < 60)
        PackedDate,   // year.month day: 1997.0806 is 6 August 1997
        DegreesMinutes,  // degrees minutes.decimal minutes: 3504.6 is 35°04.6′ (minutes < 60)
        YearMonth,    // year.month: 3.10 is October of year 3, 3.1 the same (month 1 to 12)
        Scale,        // a drawing scale "1/n": n a whole number from min to max (the value taken is n)
    };
    int decimals = -1;  // at most this many decimals; -1 for any
    double min = -2147483647.0;
    double max = 2147483647.0;
    bool exponent = false;  // "1e3" is a number of this field
    Shape shape = Shape::Decimal;
    // The characters of the field in its file, where the writer keeps the text as typed
    // and cuts what is longer (0: no limit).
    int maxChars = 0;
};

// The suite's year-month fields: the era year plus month / 100 (3.10 is October of year 3),
// two decimals, years 0 to 99, a month 1 to 12.
inline NumberKind eraYearMonth() {
    NumberKind k;
    k.shape = NumberKind::Shape::YearMonth;
    k.decimals = 2;
    k.min = 0;
    k.max = 99.99;
    return k;
}

// The scale lists of the drawings: "1/n", blanks around it ignored, n a whole number the
// drawing's scale setting holds (16 bits). What the check takes is the denominator n.
inline NumberKind drawingScale() {
    NumberKind k;
    k.shape = NumberKind::Shape::Scale;
    k.decimals = 0;
    k.min = 1;
    k.max = 32767;
    return k;
}

struct TextKind {
    bool refuseComma = false;  // the field is written unquoted to a comma-separated file
    // The field is written as a quoted item (a settings or identity file), where the files
    // know no escape: a double quote would be stored as another character.
    bool refuseQuote = false;
    // The bytes of the field in its file, counted in CP932 (a full-width character takes
    // two); a longer text would be cut unseen when written. 0: no limit.
    int maxBytes = 0;
    // The characters of the field in its file, where the writer counts characters rather
    // than columns (a full-width character takes one). 0: no limit.
    int maxChars = 0;
    // The field holds several lines (a box whose writer keeps or joins its lines). Any
    // other field is a line or an item of a line of its file, which a line break would
    // split: a CR or LF, typed or pasted, is refused there.
    bool severalLines = false;
    // The writer drops the blanks around the text (a point name of the point file), so
    // they count against neither limit.
    bool blanksDropped = false;
};

enum class Refusal { None, NotNumber, Decimals, Range, NotAngle, NotDate, NotCp932, Comma, NotDegreesMinutes, TooLong, NotYearMonth, LineBreak, NotScale, ControlChar, Quote };

struct EntryCheck {
    Refusal why = Refusal::None;
    std::string value;  // the text as the field takes it (ASCII digits), when accepted; a scale's denominator
    std::string typed;  // what was typed, for the message
    std::string bad;    // the character refused (text fields)
    int decimals = -1;
    double min = 0, max = 0;
    int maxBytes = 0;  // text fields: the limit a refused text is beyond
    int maxChars = 0;  // the limit in characters a refused text or number is beyond
    explicit operator bool() const { return why == Refusal::None; }
};

// Full-width digits, point, minus, plus and slash (and the minus sign U+2212, the
// ideographic space) as ASCII; every other character as it stands.
std::string asciiDigits(std::string_view typed);

// `typed` checked as a number of `kind`; blanks around it are ignored and "" is accepted
// (an empty field).
EntryCheck checkNumber(std::string_view typed, const NumberKind& kind);
// `typed` checked as text bound for a CP932 file.
EntryCheck checkText(std::string_view typed, const TextKind& kind);

// The message of a refusal of field `field` (of grid row `row`, when above 0).
std::string refusalMessage(const EntryCheck& check, std::string_view field, int row = 0);
// Shows the refusal of what `where` holds in the entry-error box (`onLeave`: as the field
// is left, rather than as a button is pressed).
void showRefusal(const EntryCheck& check, std::string_view field, int row, QWidget* where, bool onLeave);

}  // namespace zv::ui
