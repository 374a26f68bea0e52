#pragma once
// What the drawing detail windows share: how their number fields show and read values,
// the Enter chain, and the refusal of a value that no drawing can be made with.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QLineEdit;
class QWidget;

namespace zv::control::forms::detail_fields {

// A length in mm on paper (or a factor): one decimal, right-aligned in three columns
// ("1.5", "4.0"; 12.5 shows as "12.").
std::string mmText(double value);
// The number the field's text begins with (0 when none); false when it is beyond range.
bool numberOf(const QLineEdit* box, double& value);
// The nearest whole number (a half to the even neighbour); false beyond -32768 .. 32767.
bool wholeOf(const QLineEdit* box, int16_t& value);

// Marks a field read by numberOf (a length in mm or a factor) as the number field `field`:
// "1,5" or "1.5mm" is refused naming it rather than read by its leading number.
void lengthEntry(QLineEdit* box, std::string field);
// Marks a field read by wholeOf as the number field `field`, refused beyond the 16 bits
// its setting holds.
void wholeEntry(QLineEdit* box, std::string field);

// Enter in each control moves the focus to the next one and is swallowed.
void enterChain(std::initializer_list<QWidget*> chain);
// Selects a field's whole text whenever it gets the focus.
void selectOnFocus(std::initializer_list<QLineEdit*> boxes);

// Shows the complaint titled "入力エラー" and puts the user back into the field.
void refuse(const std::string& complaint, QLineEdit* box);
inline constexpr const char* OutOfRange = "入力された値が大きすぎます。";

// Runs `save`; a save that fails shows the common error box and gives false.
bool saved(const std::function<void()>& save);
// Puts `value` into the program-wide setting and saves the settings file; when the save
// fails the former setting is put back, so memory and file keep agreeing.
template <class T>
bool storeAndSave(T& stored, const T& value, const std::function<void()>& save)
{
    const T before = stored;
    stored = value;
    if (saved(save))
        return true;
    stored = before;
    return false;
}

}  // namespace zv::control::forms::detail_fields
