#pragma once
// A fresh program folder and site root per test, the program-wide state pointed at them,
// and helpers that make sites and program files.
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmGenbaSentaku.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "TempFolder.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/frmZorvatrine.h"
#include "Zorvatrine/MainMenu.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zv::zorvatrine::testing {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(programs());
        std::filesystem::create_directories(sites());
        zv::site::resetState();
        zv::site::gs().ProgramFolder = programs().string() + "/";
        folder_ = std::make_unique<zv::ui::testing::ScopedProgramFolder>(programs().string());
        zv::site::writeDrivePath(sites().string());
        zv::site::writeMifesPath("/usr/bin/viewer");
        zv::site::gs().GenbaRoot = sites().string() + "/";
    }
    void TearDown() override
    {
        folder_.reset();
        zv::site::resetState();
    }

    std::filesystem::path programs() const { return temp_ / "program"; }
    std::filesystem::path sites() const { return temp_ / "sites"; }

    void makeSite(const std::string& name)
    {
        std::filesystem::create_directories(sites() / name);
        zv::site::GenbaInfo info;
        info.CreationDate = "2026/01/05";
        info.Remarks = "test";
        info.Trvmax = 50;
        info.AreaNo = 9;
        info.WorkName = "作業 " + name;
        info.Administrator = "担当";
        zv::site::writeGenbaInfo((sites() / name).string() + "/", info);
    }
    // The site chosen as the site manager leaves it.
    void chooseSite(const std::string& name)
    {
        makeSite(name);
        zv::site::gs().GenbaName = name;
        zv::site::gs().GenbaFolder = (sites() / name).string() + "/";
        zv::site::gs().Trvmax = 50;
    }
    // The site chosen as the surveyor chooses it in the site manager the frame opens at its
    // load: a click on the site's line, 選択, and はい in the confirmation. The manager then
    // reads the site's identity file, and the site's plane system with it. The site is made
    // (makeSite) before the frame is loaded: the manager lists the sites it found then.
    void chooseSiteInManager(frmZorvatrine& frame, const std::string& name)
    {
        auto* manager = dynamic_cast<zv::site::forms::frmGenbaKanri*>(frame.openWindow("frmGenbaKanri"));
        ASSERT_NE(manager, nullptr) << "the site manager is not open";
        QListWidget* shown = nullptr;
        for (QListWidget* list : {manager->List1, manager->List2, manager->List3})
            if (list->isVisible())
                shown = list;
        ASSERT_NE(shown, nullptr);
        QListWidgetItem* line = nullptr;
        for (int i = 0; i < shown->count() && !line; ++i)
            if (shown->item(i)->text().toStdString().rfind(name + " ", 0) == 0)
                line = shown->item(i);
        ASSERT_NE(line, nullptr) << "no line for " << name;
        shown->scrollToItem(line);
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(line).center());
        zv::ui::testing::ScopedModals modals;
        modals.expect<zv::site::forms::frmGenbaSentaku>(
            [](zv::site::forms::frmGenbaSentaku& confirm) { confirm.cmdHai->click(); });
        manager->cmdOk->click();
        ASSERT_EQ(modals.pending(), 0u);
        ASSERT_EQ(frame.openWindow("frmGenbaKanri"), nullptr) << "the site manager stayed open";
        ASSERT_EQ(zv::site::gs().GenbaName, name);
    }
    void makeProgram(const std::string& exeName)
    {
        std::string bare = exeName;
        if (bare.size() > 4 && bare.substr(bare.size() - 4) == ".exe")
            bare.resize(bare.size() - 4);
        writeBytes(programs() / bare, "#!/bin/sh\n");
    }
    // Every program file the menu names, except those for which `skip` is true.
    template <class Skip>
    void makePrograms(Skip skip)
    {
        for (const MenuItem& item : menuItems())
            if (item.kind == ItemKind::Program && !skip(item))
                makeProgram(item.target);
    }

    static void writeBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static bool exists(const std::filesystem::path& file) { return std::filesystem::exists(file); }

    // Loads a frame whose loading asks nothing (a viewer is set, at most 90 sites).
    void loadQuietly(frmZorvatrine& frame)
    {
        zv::ui::testing::ScopedDialogs dialogs;
        frame.load();
    }
    static void click(frmZorvatrine& frame, const std::string& handler)
    {
        QAction* action = frame.menuAction(handler);
        ASSERT_NE(action, nullptr) << handler;
        ASSERT_TRUE(action->isEnabled()) << handler;
        action->trigger();
    }

private:
    zv::testing_support::TempFolder temp_;
    std::unique_ptr<zv::ui::testing::ScopedProgramFolder> folder_;
};

}  // namespace zv::zorvatrine::testing
