#pragma once
// A fresh installation inside a test folder, as a program finds it at start: the program
// folder with its settings files (site root, viewer, colour), one site "Site1" with its
// identity file and, when asked, an empty point file, chosen as the current site.
#include "site/bas_GenbaKanri.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"

#include <filesystem>
#include <string>

namespace zv::testing_support {

struct InstalledSiteOptions {
    std::string workName;
    int areaNo = 9;
    int capacity = 1000;
    bool pointFile = true;
};

inline std::filesystem::path installedProgramFolder(const std::filesystem::path& root) { return root / "program"; }
inline std::filesystem::path installedSiteFolder(const std::filesystem::path& root) { return root / "sites" / "Site1"; }

// Resets the program-wide state and leaves in it the program folder, the site root and
// the site name; the caller sets whatever else its program's start-up would.
inline void installSite(const std::filesystem::path& root, const InstalledSiteOptions& options)
{
    std::filesystem::create_directories(installedProgramFolder(root));
    std::filesystem::create_directories(installedSiteFolder(root));
    auto& g = site::gs();
    site::resetState();
    g.ProgramFolder = installedProgramFolder(root).string() + "/";
    site::writeDrivePath((root / "sites").string() + "/");
    site::writeMifesPath("/usr/bin/true");
    site::writeColor(site::DefaultFormColor);
    site::GenbaInfo info;
    info.CreationDate = "2024/05/06";
    info.Trvmax = options.capacity;
    info.AreaNo = options.areaNo;
    info.WorkName = options.workName;
    site::writeGenbaInfo(installedSiteFolder(root), info);
    g.GenbaRoot = (root / "sites").string() + "/";
    g.GenbaName = "Site1";
    site::bas_GenbaKanri::WriteCurrentSite();
    if (options.pointFile)
        site::initialiseTrvFile(installedSiteFolder(root) / site::TrvFileName, options.capacity);
}

}  // namespace zv::testing_support
