/*
 * Gives each test a temporary site folder wired into the global site state, and fills it with the
 * files the windows read. SetUp resets the globals before pointing them at the folder; TearDown
 * disposes of the point list window first and then resets them again. The write helpers use the
 * same globals: entries take the area number from there, so a test that wants another AreaNo sets
 * it before writing.
 */
#pragma once
// A site folder of system 9 for the known-point windows, with helpers that write the
// entry file "T_Kititen.dat" as the entry window writes it.
#include "control/files/KnownPointFiles.h"
#include "forms/frmT_TrvLis.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control::forms::testing {

struct EntryPoint {
    std::string name;
    double X, Y, H;
    double N = 0;  // the typed geoid height; 0 leaves the field empty
};

class KnownPointWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().AreaNo = 9;
        site::gs().WorkName = "試験作業";
    }
    // Deleting a null current() does nothing. Sending the DeferredDelete events completes pending
    // deleteLater calls here, without waiting for an event loop, so such windows are gone before
    // the site state is reset.
    void TearDown() override {
        delete ::zv::forms::frmT_TrvLis::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        site::resetState();
    }
    const std::filesystem::path& folder() const { return temp_.path(); }
    bool exists(const std::string& name) const { return text::findFile(folder(), name).has_value(); }
    std::vector<std::string> lines(const std::string& name) const { return text::readLines(folder() / name); }

    void writeEntries(const std::vector<EntryPoint>& points) {
        auto l = control::knownPointEntryHeader("試験作業", site::gs().AreaNo);
        int n = 1;
        // Rows are numbered from 1 in list order.
        for (const auto& p : points)
            l.push_back(control::knownPointEntryRow(n++, p.name, text::plainNumber(p.X), text::plainNumber(p.Y),
                                                    text::plainNumber(p.H), p.N == 0 ? "" : text::plainNumber(p.N)));
        text::atomicWriteLines(folder() / control::kKnownPointEntryFile, l);
    }
    // `count` points P1, P2, ... along the X axis.
    void writeEntries(int count) {
        std::vector<EntryPoint> points;
        // P3, for example, lies at X 300, Y -150 with height 10 and an empty geoid field.
        for (int i = 1; i <= count; ++i) points.push_back({"P" + std::to_string(i), 100.0 * i, -50.0 * i, 10});
        writeEntries(points);
    }

    // A point file of capacity 10 holding one point, number 1.
    void writePointFile(const std::string& name, double X, double Y, double H) {
        // The global capacity is set to the same 10 the file is created and opened with.
        site::gs().Trvmax = 10;
        const auto file = folder() / site::TrvFileName;
        site::initialiseTrvFile(file, 10);
        site::TrvFile trv(file, 10);
        site::TrvRecord rec;
        rec.Name = name;
        rec.X = X;
        rec.Y = Y;
        rec.H = H;
        rec.Code = 0;
        trv.write(1, rec);
        trv.setLastNo(1);
        trv.flush();
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

}  // namespace zv::control::forms::testing
