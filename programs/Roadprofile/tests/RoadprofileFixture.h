#pragma once
// The route longitudinal program started on an installed site, as a new process starts it:
// the frame with its step panel, helpers that open the data menu from the panel, and the
// keys a surveyor presses in the levelling entry window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MDIRoadprofile.h"
#include "ProgramSiteFixture.h"
#include "frmRoadprofile.h"
#include "frmRoadprofileData.h"
#include "frmRoadprofileSyuboData.h"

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

// Typing into the levelling entry window as the surveyor does: texts, then Enter.
// Key clicks know only ASCII: kanji and kana are put in as an input method hands them over.
inline void typeIn(QWidget* box, const std::string& text)
{
    const QString typed = QString::fromStdString(text);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->clear();
        if (!ascii) {
            line->insert(typed);
            return;
        }
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->clear();
        if (!ascii) {
            rich->insertPlainText(typed);
            return;
        }
    }
    QTest::keyClicks(box, typed);
}
inline void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

// The route name, the route number and the two known points, each confirmed with Enter.
inline void typeKnownPoints(frmRoadprofileSyuboData& w, const std::string& route, const std::string& number,
                            const std::string& from, const std::string& fromH, const std::string& to,
                            const std::string& toH)
{
    typeIn(w.txtRosenMei, route);
    enter(w.txtRosenMei);
    typeIn(w.txtRoban, number);
    enter(w.txtRoban);
    typeIn(w.txtBpTen, from);
    enter(w.txtBpTen);
    typeIn(w.txtBpH, fromH);
    enter(w.txtBpH);
    typeIn(w.txtEpTen, to);
    enter(w.txtEpTen);
    typeIn(w.txtEpH, toH);
    enter(w.txtEpH);
}

// One forward reading, stored by Enter in the remark box. An empty point keeps what the
// point field holds (the departure name, a picked station).
inline void forwardRow(frmRoadprofileSyuboData& w, const std::string& point, const std::string& distance,
                       const std::string& back, const std::string& fore, const std::string& remark = "")
{
    if (!point.empty())
        typeIn(w.txtSTA, point);
    if (!distance.empty())
        typeIn(w.txtTD, distance);
    typeIn(w.txtBs, back);
    typeIn(w.txtFs, fore);
    enter(w.txtFs);
    typeIn(w.Combo1->lineEdit(), remark);
    enter(w.Combo1->lineEdit());
}

// One return reading, stored by Enter in the foresight.
inline void returnRow(frmRoadprofileSyuboData& w, const std::string& point, const std::string& back,
                      const std::string& fore)
{
    if (!point.empty())
        typeIn(w.txtSTA, point);
    typeIn(w.txtBs, back);
    typeIn(w.txtFs, fore);
    enter(w.txtFs);
}

}  // namespace zv::roadprofile::testing
