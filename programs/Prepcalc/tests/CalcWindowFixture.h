#pragma once
// The program as a surveyor drives a calculation window: the frame started as a new
// process starts it, a kind chosen in compute mode, the point list filled by its
// "ファイルリスト", picks in the list, typed values ended by Enter, and the kind's report.
#include "CalcForm.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "MDIPrepcalc.h"
#include "PrepcalcFixture.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"

#include <QLineEdit>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::prepcalc::testing {

class CalcWindowTest : public PrepcalcTest {
protected:
    void TearDown() override
    {
        frame.reset();
        PrepcalcTest::TearDown();
    }
    template <class W>
    W& open(int kind)
    {
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        frame = std::make_unique<MDIPrepcalc>();
        frame->showFrame();
        menu = frame->menu();
        menu->List1->setCurrentRow(kind - 1);
        menu->List1_Click();
        menu->pointList()->cmdList_Click();
        auto* window = dynamic_cast<W*>(menu->calcWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }
    PrepcalcState& state() { return frame->state(); }
    // Picks in the point list: a click there makes the list the active window.
    void pick(std::initializer_list<int32_t> numbers)
    {
        for (int32_t n : numbers) {
            ui::testing::keyboard::clickOn(menu->pointList());
            menu->pointList()->HandPick(n);
        }
    }
    // A click into the field, then `typed` over what it holds.
    static void type(QWidget& w, const char* field, const char* typed)
    {
        auto* box = w.findChild<QLineEdit*>(field);
        ASSERT_NE(box, nullptr) << field;
        ui::testing::keyboard::clickInto(box);
        ui::testing::keyboard::retypeInto(box, typed);
    }
    // A click into the field, `typed` over what it holds, then Enter.
    static void clickAndEnter(QWidget& w, const char* field, const char* typed)
    {
        type(w, field, typed);
        ui::testing::keyboard::pressEnter();
    }
    // `typed` into the field, which has the focus (a pick or the Enter before moved it
    // there), then Enter.
    static void enter(QWidget& w, const char* field, const char* typed)
    {
        auto* box = w.findChild<QLineEdit*>(field);
        ASSERT_NE(box, nullptr) << field;
        ui::testing::keyboard::retypeInto(box, typed);
        ui::testing::keyboard::pressEnter();
    }
    // Whether the keyboard types into the field now (its window the active one).
    static bool focused(QWidget& w, const char* field)
    {
        return ui::testing::keyboard::hasFocus(w.findChild<QWidget*>(field));
    }
    std::vector<std::string> report(const char* name) const { return text::readLines(sitePath(name)); }
    // The entry lines of the first entry of a new report (after its page head).
    std::vector<std::string> firstEntry(const char* name, std::size_t lines) const
    {
        const auto all = report(name);
        EXPECT_GE(all.size(), 7 + lines + 2);
        if (all.size() < 7 + lines + 2)
            return {};
        return {all.begin() + 7, all.begin() + 7 + static_cast<std::ptrdiff_t>(lines)};
    }
    static site::TrvRecord stored(int32_t no) { return site::TrvFile::openCurrent(false).read(no); }

    std::unique_ptr<MDIPrepcalc> frame;
    frmZ_PrepcalcMenu* menu = nullptr;
};

}  // namespace zv::prepcalc::testing
