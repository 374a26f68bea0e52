#pragma once
// The result numeric data window of a network program's result tables, reached and used as
// the surveyor makes the file.
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <gtest/gtest.h>

namespace zv::testing_support {

// The steps of a network program's result menu `menu`, after its adjustment, up to its
// numeric data window: the attribute data written as offered, the comments kept as shown,
// the result tables made with the boxes `tablesAsk` expects, then the numeric-data
// button. Call it under ASSERT_NO_FATAL_FAILURE; the window is menu.numericWindow().
inline void openNumericDataAfterTables(control::forms::frmT_Seika& menu, ui::testing::ScopedDialogs& dialogs,
                                       const std::function<void()>& tablesAsk)
{
    {
        ui::testing::ScopedModals modals;
        modals.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) { w.cmdWrite->click(); });
        menu.cmdZokuseiData->click();
        ASSERT_EQ(modals.pending(), 0u);
    }
    menu.cmdComment->click();
    ASSERT_NE(menu.commentWindow(), nullptr);
    menu.commentWindow()->cmdKaisi->click();
    tablesAsk();
    menu.cmdSeika->click();
    menu.cmdSeikaSuuti->click();
    dialogs->verifyAllUsed();
}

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

// The numeric data window opened from `menu` as openNumericDataAfterTables opens it,
// showing `grade` (the grade of the network's adjustment), and the file made with
// `businessName` as makeNamedNumericData makes it. Call it under ASSERT_NO_FATAL_FAILURE.
inline void makeNamedNumericDataAfterTables(control::forms::frmT_Seika& menu, ui::testing::ScopedDialogs& dialogs,
                                            const std::function<void()>& tablesAsk, const char* grade,
                                            const char* businessName)
{
    ASSERT_NO_FATAL_FAILURE(openNumericDataAfterTables(menu, dialogs, tablesAsk));
    control::forms::frmTrv_成果数値* w = menu.numericWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtToukyu->text().toStdString(), grade);
    makeNamedNumericData(*w, dialogs, businessName);
}

}  // namespace zv::testing_support
