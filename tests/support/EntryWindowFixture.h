#pragma once
// A site folder of system 9 with the work name "  現場作業  " (a fixture may change
// both in its own SetUp), and the entry window W shown modeless; the picker, if any, is
// removed afterwards.
#include "forms/frmT_TrvLis.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace zv::forms::testing {

template <class W>
class EntryWindowTest : public PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        site::gs().AreaNo = 9;
        site::gs().WorkName = "  現場作業  ";
    }
    void TearDown() override {
        window_.reset();
        delete ::zv::forms::frmT_TrvLis::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlotSiteTest::TearDown();
    }
    W& show() {
        window_ = std::make_unique<W>();
        window_->showModeless();
        return *window_;
    }
    W& w() { return *window_; }
    // Types into SS1 as the user does; the cell must take the text.
    void type(int col, int row, const std::string& text) { ASSERT_TRUE(w().SS1->enterText(col, row, text)); }
    std::string bytesOf(const std::string& name) { return text::readBytes(folder() / name); }
    // Opens the picker from the window and clicks its registration-order lines in turn.
    ::zv::forms::frmT_TrvLis* pick(const std::vector<int>& listRows) {
        w().cmdTrvLis->click();
        ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        for (int row : listRows) {
            picker->List1->setCurrentRow(row);
            picker->List1_Click();
        }
        return picker;
    }

    std::unique_ptr<W> window_;
};

}  // namespace zv::forms::testing
