#pragma once
// What the window catalogues of the site programs share (ui/testing/LayoutCheck.h): the
// program's frame started as a new process starts it, and the test fixture that installs
// a site, reads it as the current one and resets the program-wide state after each window.
#include "InstalledSite.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace zv::testing_support {

// The program's frame, shown (settings check, current site, its step panel) and kept by
// `host`.
template <class Frame>
Frame* startFrame(ui::testing::WindowHost& host)
{
    auto* frame = host.own(new Frame());
    frame->showFrame();
    return frame;
}

// A catalogue's fixture: a site of area 9 whose work name the program's catalogue gives.
class SiteWindowLayout : public ::testing::TestWithParam<ui::testing::WindowEntry> {
protected:
    explicit SiteWindowLayout(std::string workName) : workName_(std::move(workName)) {}

    void SetUp() override
    {
        installSite(temp_.path(), {workName_, 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }

private:
    TempFolder temp_;
    std::string workName_;
};

}  // namespace zv::testing_support
