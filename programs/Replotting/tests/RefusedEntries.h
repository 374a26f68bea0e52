#pragma once
// A value the entry rule refuses, met as a surveyor meets it in a window of the program:
// typed into its box and left along the window's Enter chain, or by a click on the
// window's button. Every window checks the same things of it, so the steps are written
// once here and each test gives its table of boxes and values.
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace zv::replotting::entry_refusals {

struct Refused {
    QLineEdit* box;
    const char* typed;
    const char* named;     // what the "入力エラー" box says of it
    const char* mend = ""; // typed over it afterwards, as the surveyor mends it
    bool byTab = false;    // left with Tab instead of Enter (a box off the Enter chain)
};

// The boxes of an Enter chain in order, each with a sound value.
using Chain = std::vector<std::pair<QLineEdit*, const char*>>;

namespace detail {
inline void expectNamedAndKept(const Refused& c, const std::function<void()>& leave,
                               const std::function<void()>& nothingDone)
{
    namespace keyboard = ui::testing::keyboard;
    keyboard::retypeInto(c.box, c.typed);
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
    leave();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(c.box));
    nothingDone();
    keyboard::retypeInto(c.box, c.mend);
}
}  // namespace detail

// Each refused value typed where the chain reaches its box: the chain's first box clicked
// into and the boxes before it given their sound values, each ended by Enter (a box not on
// `chain` is clicked into itself); its own Enter (or Tab) is refused naming the box, the
// focus stays there, and `nothingDone` holds (nothing calculated).
inline void expectRefusedOnEnter(const Chain& chain, const std::vector<Refused>& cases,
                                 const std::function<void()>& nothingDone)
{
    namespace keyboard = ui::testing::keyboard;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.typed);
        bool onChain = false;
        for (const auto& link : chain) onChain = onChain || link.first == c.box;
        keyboard::clickInto(onChain ? chain.front().first : c.box);
        for (const auto& [box, sound] : chain) {
            if (!onChain || box == c.box) break;
            keyboard::retypeInto(box, sound);
            keyboard::pressEnter();
        }
        detail::expectNamedAndKept(
            c, [&] { c.byTab ? keyboard::press(Qt::Key_Tab) : keyboard::pressEnter(); }, nothingDone);
    }
}

// Each refused value typed into its box (clicked into) and `button` clicked: refused
// naming the box, the focus stays there, and `nothingDone` holds (nothing written).
inline void expectRefusedOnClick(QPushButton* button, const std::vector<Refused>& cases,
                                 const std::function<void()>& nothingDone)
{
    namespace keyboard = ui::testing::keyboard;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        detail::expectNamedAndKept(
            c,
            [&] {
                QTest::mouseClick(button, Qt::LeftButton);
                QApplication::processEvents();
            },
            nothingDone);
    }
}

}  // namespace zv::replotting::entry_refusals
