#pragma once
// Taking apart the records of raw field-book files: comma records (APA standard format,
// Nikon), records whose data follow a back-quote (Topcon) and "label=value" lines
// (Geodimeter). Shared by the field-book conversions of the control-point, radial,
// river, route and indirect levelling programs. No state, no file of its own, no message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::text {
class RowReader;
}
namespace zv::fieldbook::detail {
class LabelRows;
}

namespace zv::fieldbook::bas_DensiyatyouData {

// The text after the last back-quote; the whole text when it holds none.
std::string TextAfterBackquote(std::string_view source);

// Slots 1 to 9 (slot 0 unused).
using CommaSlots = std::array<std::string, 10>;
// Stores the first nine comma-terminated fields of the record in slots 1 to 9, as they
// stand (no trimming; an empty field gives the empty text). Only the first 128
// characters count: a field that runs to character 128 without a comma is stored up to
// character 127 and the split ends; a field the record ends before closing with a comma
// is not stored, and it and all later slots keep what they held. Returns the number of
// slots stored.
int SplitCommaFields(std::string_view record, CommaSlots& cells);

// Trims the line (in place) and splits it at the first "=" among its first 15
// characters: the label is the number before it rounded to an integer (0 when it is no
// number), the value everything after it. Without such an "=", label and value keep
// what the caller passed. A label that is not finite or beyond the integers is refused
// naming the book `fileName` ("観測生データ" when none is given) and `lineNo`.
void SplitLabelValue(std::string& line, int16_t& label, std::string& value, std::string_view fileName = {},
                     size_t lineNo = 0);

// One sight of a "label=value" file, read row by row from the next line of `in` (the one
// after the sight's name) up to label 93: what the labels gave, angles still packed as
// the file holds them. A book that ends before label 93, a line of text without its "=",
// a label beyond the integers, a height, angle or distance label that is empty or no
// plain number, and an angle of 32 768° or more (which the angle conversion cannot hold)
// are refused naming the book (as `in` names it, "観測生データ" when it has no name) and
// the line. `faceSetLine` (when given) gets the line of the label 92 the block kept.
struct LabelBlock {
    std::optional<std::string> code;            // label 4
    std::optional<double> targetHeight;         // label 6
    std::optional<double> horizontal;           // label 7 or 17, the later one
    std::optional<double> vertical;             // label 8 or 18, the later one
    std::array<double, 4> distances{};          // the first four label-9 lines
    std::optional<std::string> faceSet;         // label 92, the later one
};
LabelBlock readLabelBlock(text::RowReader& in, size_t* faceSetLine = nullptr);
// The same, from the next line of the label lines a field-book grammar reads.
LabelBlock readLabelBlock(detail::LabelRows& in, size_t* faceSetLine = nullptr);

// The radial programs' reading of one sight: the outputs without a label in the block
// keep their values, the four distances start at 0; the set number is the integer in
// characters 3 to 5 of label 92, refused naming the book and that line when they hold
// none or one beyond the integers.
void ReadLabelBlock(text::RowReader& in, double& targetHeight, int16_t& setNumber, double& horizontal, double& vertical,
                    std::array<double, 4>& distances, std::string& code);

}  // namespace zv::fieldbook::bas_DensiyatyouData
