// The header boxes of the hand-entry field books: Enter fits the text to the ten columns
// the files hold and moves on; other keys leave the text alone.
#include "fieldbook/forms/HeaderBoxes.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace zv::fieldbook::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

TEST(HeaderBoxes, EnterFitsTheTextToTenColumnsAndMovesOn)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"2026.04", "2026.04   "},       // padded after the text
        {"GTS-2500ABCDEF", "GTS-2500AB"},  // cut to ten columns
        {"山田太郎", "山田太郎  "},        // a full-width character takes two columns
        {"山田太郎花子", "山田太郎花"},    // cut on a whole character
        {"", "          "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* date = new QLineEdit(&window);
        auto* model = new QLineEdit(&window);
        auto* ok = new QPushButton("OK", &window);
        layout->addWidget(date);
        layout->addWidget(model);
        layout->addWidget(ok);
        fitTenColumnsOnEnter({{date, model}, {model, ok}});
        window.show();
        QApplication::setActiveWindow(&window);
        int pressed = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
        keyboard::clickInto(date);
        keyboard::typeInto(date, c.typed);
        keyboard::type("a");   // any other key types as usual
        EXPECT_EQ(date->text().toStdString(), std::string(c.typed) + "a");
        keyboard::press(Qt::Key_Backspace);
        keyboard::pressEnter();
        EXPECT_EQ(date->text().toStdString(), c.shown);
        keyboard::enterInto(model, "X");
        EXPECT_EQ(model->text().toStdString(), "X         ");
        EXPECT_TRUE(keyboard::hasFocus(ok));
        EXPECT_EQ(pressed, 0);
    }
}

}  // namespace
}  // namespace zv::fieldbook::forms
