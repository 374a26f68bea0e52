// The header boxes of the hand-entry field books: Enter fits the text to the ten columns
// the files hold and moves on; other keys leave the text alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "forms/HeaderBoxes.h"
#include "ui/Controls.h"

namespace zv::forms {
namespace {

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
        date->setFocus();
        date->setText(ui::qs(c.typed));
        QTest::keyClick(date, Qt::Key_A);  // any other key types as usual
        EXPECT_EQ(date->text().toStdString(), std::string(c.typed) + "a");
        date->setText(ui::qs(c.typed));
        QTest::keyClick(date, Qt::Key_Return);
        EXPECT_EQ(date->text().toStdString(), c.shown);
        EXPECT_TRUE(model->hasFocus());
        model->setText("X");
        QTest::keyClick(model, Qt::Key_Return);
        EXPECT_EQ(model->text().toStdString(), "X         ");
        EXPECT_TRUE(ok->hasFocus());
    }
}

}  // namespace
}  // namespace zv::forms
