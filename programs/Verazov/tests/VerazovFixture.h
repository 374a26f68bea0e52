#pragma once
// A fresh installation per test: a program folder with its settings and the current-site
// file, one site with its identity file and a point file, the program-wide state as the
// program's start-up leaves it, and a way to start the program as a new process would.
#include "frmContour.h"
#include "InstalledSite.h"
#include "MDIContour.h"
#include "plot/frmGR_Kakuti.h"
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::verazov::testing {

struct Point {
    int32_t no;
    std::string name;
    double X = 0, Y = 0, H = 0;
};

class VerazovTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"造成地", 9, 1000, true});
        auto& g = site::gs();
        g.GenbaFolder = siteFolder().string() + "/";
        g.Trvmax = 1000;
        g.AreaNo = 9;
        g.WorkName = "造成地";
        g.TrvLastNo = 0;
    }
    void TearDown() override
    {
        frame.reset();
        site::resetState();
    }

    std::filesystem::path programFolder() const { return temp_.path() / "program"; }
    std::filesystem::path siteFolder() const { return temp_.path() / "sites" / "Site1"; }
    std::filesystem::path sitePath(const std::string& name) const { return siteFolder() / name; }

    // Writes the points (code 1) and sets the header to the highest number written.
    void writePoints(const std::vector<Point>& points)
    {
        auto file = site::TrvFile::openCurrent();
        int32_t last = file.lastNo();
        for (const auto& p : points) {
            file.write(p.no, {p.no, p.name, p.X, p.Y, p.H, 1});
            last = std::max(last, p.no);
        }
        file.setLastNo(last);
        file.flush();
        site::gs().TrvLastNo = last;
    }

    // Starts the program as a new process would: only the program folder is known.
    void startFrame()
    {
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        frame = std::make_unique<MDIContour>();
        frame->showFrame();
    }
    // Starts the program and gives its menu, which a start on a site must show.
    frmContour& start()
    {
        startFrame();
        frmContour* menu = frame->menu();
        if (!menu)
            throw std::runtime_error("the program showed no menu");
        return *menu;
    }

    // Whether the plot window is open (an unloaded one may wait for its deletion).
    static bool plotOpen()
    {
        const plot::frmGR_Kakuti* p = plot::frmGR_Kakuti::current();
        return p && p->isLoaded();
    }

    std::unique_ptr<MDIContour> frame;

private:
    testing_support::TempFolder temp_;
};

}  // namespace zv::verazov::testing
