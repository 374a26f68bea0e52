/*
 * Types each refused value into its box, clicks OK and checks the box that answers it, then types
 * the sound value before the next row.
 */
#include "ui/testing/TypedSettings.h"

#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::ui::testing {

void expectSettingsRefused(ScriptedDialogs& dialogs, QPushButton* ok, const std::filesystem::path& unwritten,
                           std::initializer_list<RefusedSetting> rows)
{
    for (const RefusedSetting& row : rows) {
        SCOPED_TRACE(row.typed);
        QWidget* window = row.box->window();
        window->activateWindow();
        keyboard::clickInto(row.box);
        keyboard::retypeInto(row.box, row.typed);
        dialogs.expectMessage(Answer::OK, "入力エラー",
                              ::testing::HasSubstr(std::string("「") + row.field + "」の 「" + row.typed + "」"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
        // Called inside the loop so that an unused answer fails under this row's trace and is not
        // left for the next row.
        dialogs.verifyAllUsed();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(keyboard::hasFocus(row.box));
        EXPECT_FALSE(std::filesystem::exists(unwritten));
        // Without this the refused text would still stand when the next row clicks OK.
        keyboard::retypeInto(row.box, row.sound);
    }
}

}  // namespace zv::ui::testing
