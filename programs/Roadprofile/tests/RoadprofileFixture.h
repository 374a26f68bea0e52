#pragma once
// The route longitudinal program started on an installed site, as a new process starts it:
// the frame with its step panel, helpers that open the data menu from the panel, and the
// keys a surveyor presses in the levelling entry window.
#include "frmRoadprofile.h"
#include "frmRoadprofileData.h"
#include "frmRoadprofileSyuboData.h"
#include "MDIRoadprofile.h"
#include "ProgramSiteFixture.h"
#include "ui/testing/Keyboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::roadprofile::testing {

class RoadprofileProgram : public testing_support::ProgramSiteFixture<MDIRoadprofile> {
protected:
    RoadprofileProgram() : ProgramSiteFixture(9, "縦断作業") {}

    frmRoadprofile& panel()
    {
        EXPECT_NE(frame->menu(), nullptr);
        return *frame->menu();
    }
    frmRoadprofileData& dataMenu()
    {
        panel().cmdData->click();
        EXPECT_NE(panel().dataMenu(), nullptr);
        return *panel().dataMenu();
    }
    bool siteHas(const std::string& name) const { return std::filesystem::exists(siteFolder() / name); }
};

// Typing into the levelling entry window as the surveyor does: into the box that has the
// focus, over what it holds, then Enter, which moves on along the window's own chain.
inline void enterIn(const QWidget* box, const std::string& text)
{
    ui::testing::keyboard::retypeInto(box, text);
    ui::testing::keyboard::pressEnter();
}

// A click into `box`, then `text` typed over what it holds.
inline void clickAndType(QWidget* box, const std::string& text)
{
    ui::testing::keyboard::clickInto(box);
    ui::testing::keyboard::retypeInto(box, text);
}

// The route name, the route number and the two known points, each confirmed with Enter,
// from a click into the route name.
inline void typeKnownPoints(frmRoadprofileSyuboData& w, const std::string& route, const std::string& number,
                            const std::string& from, const std::string& fromH, const std::string& to,
                            const std::string& toH)
{
    ui::testing::keyboard::clickInto(w.txtRosenMei);
    enterIn(w.txtRosenMei, route);
    enterIn(w.txtRoban, number);
    enterIn(w.txtBpTen, from);
    enterIn(w.txtBpH, fromH);
    enterIn(w.txtEpTen, to);
    enterIn(w.txtEpH, toH);
}

// One forward reading, typed from where the focus is (the point, or the backsight of the
// first row) and stored by Enter in the remark box. An empty point or distance is passed
// with Enter alone, keeping what the field holds (the departure name, a picked station).
inline void forwardRow(frmRoadprofileSyuboData& w, const std::string& point, const std::string& distance,
                       const std::string& back, const std::string& fore, const std::string& remark = "")
{
    namespace keyboard = ui::testing::keyboard;
    if (keyboard::hasFocus(w.txtSTA)) {
        if (!point.empty()) keyboard::retypeInto(w.txtSTA, point);
        keyboard::pressEnter();
    } else if (!point.empty()) {
        ADD_FAILURE() << "the point " << point << " cannot be typed: the focus is not on the point";
    }
    if (keyboard::hasFocus(w.txtTD)) {
        if (!distance.empty()) keyboard::retypeInto(w.txtTD, distance);
        keyboard::pressEnter();
    }
    enterIn(w.txtBs, back);
    enterIn(w.txtFs, fore);
    enterIn(w.Combo1, remark);
}

// One return reading, typed from the point (or the backsight of the first row) and
// stored by Enter in the foresight.
inline void returnRow(frmRoadprofileSyuboData& w, const std::string& point, const std::string& back,
                      const std::string& fore)
{
    namespace keyboard = ui::testing::keyboard;
    if (keyboard::hasFocus(w.txtSTA)) {
        if (!point.empty()) keyboard::retypeInto(w.txtSTA, point);
        keyboard::pressEnter();
    } else if (!point.empty()) {
        ADD_FAILURE() << "the point " << point << " cannot be typed: the focus is not on the point";
    }
    enterIn(w.txtBs, back);
    enterIn(w.txtFs, fore);
}

}  // namespace zv::roadprofile::testing
