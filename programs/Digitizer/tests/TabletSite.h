#pragma once
// The digitizer as a surveyor starts it, with a tablet on the line: an installed site
// (program folder, current site "Site1" with an empty point file of 1000 records) and
// port 1 of the program folder's win.ini led to one end of a pseudo-terminal pair, whose
// other end plays the tablet.
#include "InstalledSite.h"
#include "site/Globals.h"
#include "tablet/basComm.h"
#include "TempFolder.h"
#include "text/Profile.h"
#include "ui/Launcher.h"

#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace zv::digitizer::testing {

class TabletSite {
public:
    TabletSite()
    {
        zv::testing_support::installSite(temp_.path(), {"図面読取", 9, 1000, true});
        program_ = zv::testing_support::installedProgramFolder(temp_.path());
        oldProgramFolder_ = zv::ui::setProgramFolder(program_.string() + "/");
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            ADD_FAILURE() << "no pseudo-terminal pair";
        const auto ini = program_ / zv::tablet::PortsIniName;
        zv::text::writeProfileString(ini, "Devices", "COM1", name);
        zv::text::writeProfileString(ini, "Ports", "COM1:", "9600,n,8,1");
        // Port 2 leads nowhere.
        zv::text::writeProfileString(ini, "Devices", "COM2", (temp_.path() / "no-tablet").string());
    }
    ~TabletSite()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
        zv::ui::setProgramFolder(oldProgramFolder_);
        zv::site::resetState();
    }
    TabletSite(const TabletSite&) = delete;
    TabletSite& operator=(const TabletSite&) = delete;

    // The tablet's cable pulled: the line hangs up under the port and its device is gone.
    void unplug()
    {
        ::close(master_);
        ::close(slave_);
        master_ = slave_ = -1;
    }
    // The tablet plugged back in: its device is there again under port 1.
    void plugBack()
    {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            ADD_FAILURE() << "no pseudo-terminal pair";
        zv::text::writeProfileString(program_ / zv::tablet::PortsIniName, "Devices", "COM1", name);
    }

    std::filesystem::path programFolder() const { return program_; }
    std::filesystem::path siteFolder() const { return zv::testing_support::installedSiteFolder(temp_.path()); }

    // The tablet sends `bytes`; the window thread runs until `done` holds, or for ten
    // seconds (a loaded machine reads a line late).
    bool send(const std::string& bytes, const std::function<bool()>& done)
    {
        if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            return false;
        return QTest::qWaitFor(done, 10000);
    }

private:
    zv::testing_support::TempFolder temp_;
    std::filesystem::path program_;
    std::string oldProgramFolder_;
    int master_ = -1, slave_ = -1;
};

}  // namespace zv::digitizer::testing
