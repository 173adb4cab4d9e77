#include "engine/core/PreferenceStore.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace Engine::Core;

namespace {

struct PreferenceStoreTest : testing::Test {
    TestSupport::LogRecorder log;
    TestSupport::TempDir dir;
    std::filesystem::path file = dir.path() / "preferences.json";
};

}  // namespace

TEST_F(PreferenceStoreTest, EntriesRoundTripThroughTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("MatchMode", 2);
        store.SetFloat("volume", 0.35f);
        store.SetString("AppVersion", "1.2.3");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        store.Save();
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("MatchMode"), 2);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.35f);
    EXPECT_EQ(reopened.GetString("AppVersion"), "1.2.3");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(reopened.hasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, ReadingAnotherKindOrAMissingKeyGivesTheDefault) {
    PreferenceStore store;
    store.SetString("GeoLoc", "DE");
    EXPECT_EQ(store.GetInt("GeoLoc", 5), 5);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    store.SetInt("GeoLoc", 3);  // a key holds one kind at a time
    EXPECT_EQ(store.GetString("GeoLoc", "none"), "none");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("GeoLoc"));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsReportedAndTreatedAsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {{"truncated", R"({"MatchMode": {"int": 2}, "musicon": {"in)"},
                          {"not an object", "[1, 2]"},
                          {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::trunc) << c.text;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("MatchMode"));
        EXPECT_TRUE(log.Contains(LogType::Error, "[PreferenceStore] Can't read " + file.string()));
        store.SetInt("MatchMode", 1);  // and the store still works
        store.Save();
        EXPECT_EQ(PreferenceStore(file).GetInt("MatchMode"), 1);
    }
}

TEST_F(PreferenceStoreTest, ATemporaryLeftByAKilledSaveIsRemovedAtTheNextStart) {
    std::ofstream(dir.path() / "preferences.json.tmp42") << "{";
    std::ofstream(file) << R"({"MatchMode": {"int": 2}})";
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("MatchMode"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "preferences.json.tmp42"));
}

TEST_F(PreferenceStoreTest, MalformedEntriesAreSkippedOthersKept) {
    std::ofstream(file) << R"({"a": {"int": 1}, "b": {"int": "x"}, "c": 5, "d": {"int": 99999999999}})";
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_FALSE(store.HasKey("d"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Skipped the malformed entry b"));
}

// What this checks in every build is the outcome of four threads setting and saving at once: each
// sees its own key's latest value at once (an unlocked map loses inserts and fails that), each key
// ends with its last value, and the file the workers leave, with no save after theirs, holds every
// worker's last value. That last part holds only because a save keeps the lock through its write,
// so a save that read older values never lands after a newer one; without it a few rounds in a
// hundred land stale, so this fails most runs but not every one. A race that leaves no such trace
// (an unlocked read, say) is found only by ThreadSanitizer.
TEST_F(PreferenceStoreTest, SafeFromWorkerThreads) {
    // Rounds, for a save landing out of turn needs the workers' last saves to meet.
    constexpr int Rounds = 40;
    constexpr int Writes = 20;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        const std::filesystem::path roundFile = dir.path() / ("preferences" + std::to_string(round) + ".json");
        PreferenceStore store(roundFile);
        std::vector<std::thread> workers;
        std::latch start(4);  // the four set off together, so their last saves meet
        for (int t = 0; t < 4; ++t)
            workers.emplace_back([&, t] {
                const std::string key = "k" + std::to_string(t);
                start.arrive_and_wait();
                for (int i = 0; i < Writes; ++i) {
                    store.SetInt(key, i);
                    EXPECT_EQ(store.GetInt(key, -1), i);  // no other thread writes this key
                    if (i % 5 == 0 || i == Writes - 1) store.Save();
                }
            });
        for (auto& w : workers) w.join();
        EXPECT_FALSE(store.hasUnsavedChanges());
        PreferenceStore reopened(roundFile);
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(store.GetInt("k" + std::to_string(t)), Writes - 1);
            EXPECT_EQ(reopened.GetInt("k" + std::to_string(t)), Writes - 1);
        }
        if (HasFailure()) break;
    }
    EXPECT_FALSE(log.Contains(LogType::Error, "[PreferenceStore]"));
}

TEST(EnginePreferences, UnsavedSwitchesAreWrittenAtQuitAndAtPause) {
    struct Case {
        const char* name;
        void (*leave)(::Engine::Core::Engine&);
    };
    const Case cases[] = {
        {"quit", [](::Engine::Core::Engine& e) { e.Quit(); }},
        {"quit asked by the game", [](::Engine::Core::Engine& e) { e.application().Quit(); e.StepFrames(1); }},
        {"pause", [](::Engine::Core::Engine& e) { e.SetApplicationPaused(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::EngineHarness harness;
        harness.engine().preferences().SetInt("musicon", 0);  // never saved by the caller
        c.leave(harness.engine());
        harness.Restart();
        EXPECT_EQ(harness.engine().preferences().GetInt("musicon", 1), 0);
    }
}
