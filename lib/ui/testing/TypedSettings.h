#pragma once
// A drawing setting typed as a surveyor types it that is no number of its box (a comma, a
// unit, an exponent): the box clicked into, the text typed over what it holds, then the
// window's OK clicked. The entry box must name the field and the text as typed, the window
// must stay with the focus back in the box, and the settings file must not be written;
// then the sound value is typed in its place. Every drafter's settings windows are held to
// this one check.
#include <filesystem>
#include <initializer_list>

class QLineEdit;
class QPushButton;

namespace zv::ui::testing {

class ScriptedDialogs;

struct RefusedSetting {
    QLineEdit* box;
    const char* typed;
    const char* field;  // the name the box's entry rule gives it
    const char* sound;  // typed afterwards, for the window to take
};

// Each row in turn, in the window of its box; `ok` is that window's OK. The window stays
// open for the caller to close.
void expectSettingsRefused(ScriptedDialogs& dialogs, QPushButton* ok, const std::filesystem::path& unwritten,
                           std::initializer_list<RefusedSetting> rows);

}  // namespace zv::ui::testing
