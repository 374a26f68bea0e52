// Every calculation, conversion and export step in one table: a step that stops, on a
// damaged input, a missing one or a disk that fills up, says so and leaves every output of
// the run before it byte for byte, never a cut file, never the books of one run beside
// the records of another.
//
// A row makes a sound site with the programs' own writers, runs its step once to learn
// which files the step makes, and puts a mark of "the run before" into each of them; from
// there every failing run must leave the site as it was, and a last sound run must give
// the files of the first again (so the marks are no input of the step, and the failures
// were the faults', not the marks').
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The names whose entry differs between two states of a tree, for the failure message.
std::string differences(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    std::string names;
    for (const auto& [name, what] : a)
        if (!b.contains(name) || b.at(name) != what)
            names += " " + name + (b.contains(name) ? " (changed)" : " (gone)");
    for (const auto& [name, what] : b)
        if (!a.contains(name))
            names += " " + name + " (made)";
    return names;
}

class RunOrder : public ::testing::TestWithParam<Step> {
protected:
    void SetUp() override
    {
        installSite(temp_.path(), {"順序試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
        answering = dialogs_.get();
        previous_ = ui::DialogService::instance().backend();
        ui::DialogService::instance().setBackend(dialogs_);
    }
    void TearDown() override
    {
        ui::DialogService::instance().setBackend(previous_);
        answering = nullptr;
        bedexchange::resetBedexchangeState();
        simxformSession.reset();
        heightnetSession.reset();
        site::resetState();
    }
    fs::path site() const { return installedSiteFolder(temp_.path()); }

    // Runs the step: whether it went through. A RuntimeError is its report of a stop.
    bool run()
    {
        site::gs().AbortFlag = 0;
        site::gs().PageNo = 1;
        fault_ = 0;
        dialogs_->declined = nullptr;
        dialogs_->instruction = nullptr;
        try {
            return GetParam().run(site());
        } catch (const text::RuntimeError& e) {
            fault_ = e.number();
            return false;
        }
    }
    // Whether the stop was told as a full disk in one box and no other: the fault raised for
    // the common error box with no box before it, or the one box the run showed.
    // The questions the run asked before it started are no report of its end.
    bool toldDiskFullOnce() const
    {
        const std::string full = text::RuntimeError::describe(text::err::DiskFull);
        if (fault_ != 0)
            return fault_ == text::err::DiskFull && dialogs_->told.empty();
        return dialogs_->told.size() == 1 && dialogs_->told.front().find(full) != std::string::npos;
    }
    // The site's files but the window's settings, which every run that starts stores anew.
    std::map<std::string, std::string> siteState() const
    {
        auto state = treeState(site());
        for (const char* file : GetParam().windowSettings)
            state.erase(file);
        return state;
    }
    // Runs the step where it must stop: it says so and changes nothing of `before`.
    void expectStopKeeping(std::map<std::string, std::string> before, const std::string& what,
                           bool mayClear = false)
    {
        dialogs_->shown.clear();
        dialogs_->told.clear();
        EXPECT_FALSE(run()) << what << ": the step went through";
        const auto after = siteState();
        for (const char* file : GetParam().rewrittenOnEveryStop)
            if (after.contains(file) && sound_.contains(file) && after.at(file) == sound_.at(file))
                before[file] = after.at(file);
        if (mayClear)
            for (const auto& [file, bytes] : GetParam().clearedOnBadInput)
                if (!bytes && !after.contains(file))
                    before.erase(file);
        EXPECT_TRUE(after == before) << what << ": the step changed the site:" << differences(before, after);
        expectOneBox(what);
    }
    // A stop told once: never two error boxes (nor a box beside the fault the step hands
    // back for the common box); a step that adds to its input shows no other box either.
    void expectOneBox(const std::string& what) const
    {
        const size_t errors = std::count_if(dialogs_->shown.begin(), dialogs_->shown.end(),
                                            [](const std::string& box) { return box.find("ｴﾗｰ番号") != std::string::npos; });
        EXPECT_LE(errors + (fault_ != 0 ? 1 : 0), 1u) << what << ": boxes " << ::testing::PrintToString(dialogs_->shown);
        if (GetParam().addsToInput) {
            EXPECT_EQ(dialogs_->shown.size() + (fault_ != 0 ? 1 : 0), 1u)
                << what << ": boxes " << ::testing::PrintToString(dialogs_->shown);
        }
    }

    TempFolder temp_;
    std::map<std::string, std::string> sound_;   // the site as the first sound run left it
    int fault_ = 0;   // the number of the RuntimeError of the last run, 0 for none
    std::shared_ptr<AnsweringDialogs> dialogs_ = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<ui::DialogBackend> previous_;
};

TEST_P(RunOrder, AStepThatStopsLeavesEveryEarlierOutput)
{
    const Step& step = GetParam();
    step.make(site());
    ranOnCopy = false;
    const auto made = siteState();
    std::map<std::string, std::string> madeBytes;
    for (const auto& [name, what] : made)
        if (step.readsBack(name))
            madeBytes[name] = fileBytes(site() / name);
    // A step that adds to its input starts each run from the site as made.
    TempFolder asMade;
    fs::copy(site(), asMade.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const auto putBackAsMade = [&] {
        for (const auto& e : fs::directory_iterator(site()))
            fs::remove_all(e.path());
        fs::copy(asMade.path(), site(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    ASSERT_TRUE(run()) << "the sound run stopped";
    const auto sound = siteState();
    sound_ = sound;
    std::vector<std::string> outputs;
    std::vector<std::uintmax_t> sizes;
    for (const auto& [name, what] : sound) {
        const auto was = made.find(name);
        if ((was == made.end() || was->second != what) && fs::is_regular_file(site() / name)) {
            outputs.push_back(name);
            // A further output read back is updated where it lies, in no room of its own; one
            // rewritten at the end of every run is written in the room the others left.
            const auto among = [&](const std::vector<const char*>& names) {
                return std::find(names.begin(), names.end(), name) != names.end();
            };
            if (!among(step.alsoReadBack) && !among(step.rewrittenOnEveryStop) && !among(step.writtenInPlace))
                sizes.push_back(fs::file_size(site() / name));
        }
    }
    ASSERT_FALSE(outputs.empty()) << "the sound run made nothing";
    // A step on a copy of the site needs room for the copy and for its outputs twice, in
    // the copy and on their way into the site.
    if (ranOnCopy)
        for (const auto& e : fs::directory_iterator(site()))
            if (e.is_regular_file() && std::find(outputs.begin(), outputs.end(), e.path().filename().string()) == outputs.end())
                sizes.push_back(e.file_size());
    if (ranOnCopy)
        for (const auto& name : outputs)
            if (!step.readsBack(name))
                sizes.push_back(fs::file_size(site() / name));
    const auto soundOutputs = [&] {
        std::map<std::string, std::string> m;
        for (const auto& name : outputs)
            m[name] = fileBytes(site() / name);
        return m;
    }();
    const auto soundSite = siteState();
    const auto markOutputs = [&] {
        if (step.addsToInput) {
            putBackAsMade();
            return;
        }
        for (const auto& name : outputs)
            putBytes(site() / name, step.readsBack(name) ? (step.readBackAsMade && madeBytes.contains(name) ? madeBytes.at(name)
                                                                                                     : soundOutputs.at(name))
                                                                            : "the run before: " + name + "\r\n");
    };
    markOutputs();
    // What the step clears that no run of it makes (an intermediate file of the program's
    // start): put back with the marks after each stop.
    std::map<std::string, std::string> clearedInputs;
    for (const auto& [file, bytes] : step.clearedOnBadInput)
        if (std::find(outputs.begin(), outputs.end(), file) == outputs.end() && fs::exists(site() / file))
            clearedInputs[file] = fileBytes(site() / file);
    const auto restore = [&] {
        markOutputs();
        for (const auto& [file, bytes] : clearedInputs)
            putBytes(site() / file, bytes);
    };
    const auto before = siteState();
    // What a stop on an input that cannot be read leaves: the site as before, but for
    // what the step clears deliberately.
    auto badInput = [&](std::map<std::string, std::string> expected) {
        for (const auto& [file, bytes] : step.clearedOnBadInput) {
            if (!bytes) {
                expected.erase(file);
                continue;
            }
            const std::string was = expected.count(file) ? expected.at(file) : std::string("420 ");
            expected[file] = was.substr(0, was.find(' ') + 1) + bytes;
        }
        return expected;
    };

    // What a stop of a run that started leaves of what the step voids at its start.
    auto voided = [&](std::map<std::string, std::string> expected) {
        for (const auto& [file, bytes] : step.voidedAtStart) {
            if (!bytes) {
                expected.erase(file);
                continue;
            }
            const std::string was = expected.count(file) ? expected.at(file) : std::string("420 ");
            expected[file] = was.substr(0, was.find(' ') + 1) + *bytes;
        }
        return expected;
    };

    // A damaged input.
    if (step.damaged != nullptr) {
        const fs::path damaged = site() / step.damaged;
        const std::string good = fileBytes(damaged);
        bool found = false;
        for (const HostileCase& c : hostileCases(good))
            if (c.name == step.damage) {
                putBytes(damaged, c.bytes);
                found = true;
            }
        ASSERT_TRUE(found) << step.damage;
        expectStopKeeping(voided(step.clearedOnEveryStop ? siteState() : badInput(siteState())),
                          std::string(step.damaged) + " " + step.damage, step.clearedOnEveryStop);
        putBytes(damaged, good);
        restore();
        ASSERT_TRUE(siteState() == before) << differences(before, siteState());
    }

    // A missing input.
    const fs::path missing = site() / step.missing;
    const std::string kept = fileBytes(missing);
    fs::remove(missing);
    expectStopKeeping(step.clearedOnEveryStop ? siteState() : badInput(siteState()),
                      std::string(step.missing) + " missing", step.clearedOnEveryStop);
    putBytes(missing, kept);
    restore();
    ASSERT_TRUE(siteState() == before) << differences(before, siteState());

    // Data the step refuses.
    if (step.refusedData) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(site()))
            if (e.is_regular_file())
                files[e.path().filename().string()] = fileBytes(e.path());
        step.refusedData(site());
        auto expected = siteState();
        for (const char* file : step.goneOnRefusal)
            expected.erase(file);
        expectStopKeeping(expected, "data the step refuses");
        EXPECT_TRUE(boxShownSince(0, step.refusalSays)) << ::testing::PrintToString(dialogs_->shown);
        for (const auto& [name, bytes] : files)
            putBytes(site() / name, bytes);
        restore();
        ASSERT_TRUE(siteState() == before) << differences(before, siteState());
    }

    // A disk that fills up wherever the room ends. A step that removes files before it
    // writes has their room as well: only where the outputs still do not fit must it stop.
    const std::uintmax_t page = static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
    std::uintmax_t all = 0, freed = 0;
    for (const std::uintmax_t s : sizes)
        all += (s + page - 1) / page * page;
    if (step.clearedOnEveryStop)
        for (const auto& [file, bytes] : step.clearedOnBadInput)
            if (!bytes && fs::exists(site() / file))
                freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const auto& [file, bytes] : step.voidedAtStart)
        if (!bytes && fs::exists(site() / file))
            freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const char* file : step.removedBeforeWriting)
        if (fs::exists(site() / file))
            freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const std::uintmax_t free : fillingFreeSizes(sizes)) {
        if (free + freed >= all)
            continue;
        {
            SmallDisk disk(site(), free);
            if (!disk.available()) {
                std::cout << "this machine does not let a test mount a small disk\n";
                break;
            }
            const std::string what = "a full disk with " + std::to_string(free) + " bytes free";
            if (step.needsNoRoom) {
                EXPECT_TRUE(run()) << what << ": the step stopped, boxes:" << ::testing::PrintToString(dialogs_->shown);
                const auto after = siteState();
                EXPECT_TRUE(after == soundSite) << what << ":" << differences(soundSite, after);
            } else {
                expectStopKeeping(voided(before), what, step.clearedOnEveryStop);
                EXPECT_TRUE(toldDiskFullOnce()) << what << ": not told as a full disk in one box (fault " << fault_
                                                << "), boxes: " << ::testing::PrintToString(dialogs_->told);
            }
        }
        restore();
    }

    // The marks are no input of the step: a sound run gives the files of the first. A
    // step that adds to its input runs again on the site as made and gives the site of
    // the first.
    if (step.addsToInput)
        putBackAsMade();
    ASSERT_TRUE(run()) << "the sound run after the stops, boxes:" << ::testing::PrintToString(dialogs_->shown);
    for (const auto& [name, bytes] : soundOutputs)
        EXPECT_EQ(fileBytes(site() / name), bytes) << name;
    if (step.addsToInput) {
        const auto again = siteState();
        EXPECT_TRUE(again == soundSite) << differences(soundSite, again);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RunOrder, ::testing::ValuesIn(steps()), [](const auto& info) {
    std::string n = std::string(info.param.program) + "_" + std::to_string(info.index);
    return n;
});

}  // namespace
}  // namespace zv::testing_support::run_order
