#pragma once
// The result numeric data window of a network program's result tables, used as the
// surveyor makes the file.
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::testing_support {

// The geoid heights and the known points taken, `businessName` typed into the business
// name with the input method on and Enter pressed to the creation button, then the file
// made, its end told in its box. Call it under ASSERT_NO_FATAL_FAILURE.
inline void makeNamedNumericData(control::forms::frmTrv_成果数値& w, ui::testing::ScopedDialogs& dialogs,
                                 const char* businessName)
{
    namespace keyboard = ui::testing::keyboard;
    w.Option1->click();
    w.Check1->click();
    keyboard::clickInto(w.txtTitol);
    keyboard::retypeInto(w.txtTitol, businessName);
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w.cmdSakusei));
    dialogs->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    w.cmdSakusei->click();
    dialogs->verifyAllUsed();
}

}  // namespace zv::testing_support
