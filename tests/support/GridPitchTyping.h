#pragma once
// The grid pitch list of a plotting window (an editable combo box of pitches "5m", "10m",
// ...), typed into with Enter as the surveyor types a pitch.
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>

#include <cstddef>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::testing_support {

// "100m" typed into `typed` (the list's text box) and entered; then each pitch that is no
// item of the list entered, refused with a box holding refusal(pitch), the grid file
// `mesh` reads unchanged, the window's drawing kept (the count `drawn` gives, where one is
// given) and the focus left in the list; then 20 typed in full-width and in half-width
// digits without its "m", each taken as the item "20m" with the grid file changed.
inline void typeGridPitches(QLineEdit* typed, const std::function<std::string()>& mesh,
                            const std::function<std::string(const char* pitch)>& refusal,
                            const std::function<std::size_t()>& drawn = {})
{
    namespace keyboard = ui::testing::keyboard;
    keyboard::clickInto(typed);
    keyboard::retypeInto(typed, "100m");
    keyboard::pressEnter();
    const std::string hundred = mesh();
    const std::size_t shown = drawn ? drawn() : 0;
    for (const char* bad : {"12m", "100,5", "1e2", "５０．５"}) {
        SCOPED_TRACE(bad);
        keyboard::retypeInto(typed, bad);
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(refusal(bad)));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(mesh(), hundred);
        if (drawn) {
            EXPECT_EQ(drawn(), shown);
        }
        EXPECT_TRUE(keyboard::hasFocus(typed));
    }
    for (const char* sound : {"２０", "20"}) {
        SCOPED_TRACE(sound);
        keyboard::retypeInto(typed, sound);
        keyboard::pressEnter();
        EXPECT_EQ(typed->text().toStdString(), "20m");
        EXPECT_NE(mesh(), hundred);
    }
}

}  // namespace zv::testing_support
