#pragma once
// Select-all on focus: the got-focus handler of the entry fields, and the way a window
// puts the user back into a field after refusing its input, so that typing replaces
// the whole entry.
class QLineEdit;
class QPlainTextEdit;

namespace zv::ui::sub_TextSentaku {

// Selects the whole text of the box, then gives it the focus.
void TextSentaku(QLineEdit* box);
void TextSentaku(QPlainTextEdit* box);

}  // namespace zv::ui::sub_TextSentaku
