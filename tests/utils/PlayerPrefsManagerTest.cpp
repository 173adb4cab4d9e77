/*
 * Runs typed preference reads and writes through two managers: one that turns each value into an
 * int, float or text entry of a PreferenceStore, and one that keeps the typed object itself in
 * memory. The fixture shares a single store with the persisting manager, so a test can write
 * through the manager and inspect the raw entry in the store. Writes stay in the store until Save,
 * which is shown by opening a second store on the same path. The last test covers the key strings
 * made from enum values.
 */
#include "engine/core/PreferenceStore.h"
#include "tests/support/EngineHarness.h"
#include "utils/InMemoryPlayerPrefsManager.h"
#include "utils/PersistancePlayerPrefsManager.h"
#include "utils/PlayerPrefsKeys.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Utils::InMemoryPlayerPrefsManager;
using Utils::PersistancePlayerPrefsManager;

// The manager is built from the store, so the store has to be declared first: members are
// initialised in declaration order and destroyed in reverse.
struct PersistancePrefs : ::testing::Test {
    Engine::Core::PreferenceStore store;
    PersistancePlayerPrefsManager prefs{store};
};

// Expects the call to throw std::invalid_argument with exactly that text.
template <class Call>
void ExpectInvalidArgument(Call call, const std::string& text) {
    try {
        call();
        // Reached only when the call returns normally. An exception of another type passes the
        // handler below and fails the test in GoogleTest itself.
        ADD_FAILURE() << "no exception; expected: " << text;
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), text);
    }
}

TEST_F(PersistancePrefs, EachTypeIsKeptInItsEngineKind) {
    prefs.SetValue("i", 7);
    prefs.SetValue("b", true);
    prefs.SetValue("f", 2.5f);
    // The smallest 64-bit value fits neither an int entry nor, exactly, a float one, so it shows
    // that longs are written as decimal text.
    prefs.SetValue<std::int64_t>("l", std::numeric_limits<std::int64_t>::min());
    prefs.SetValue("s", "text");
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_EQ(store.GetInt("b"), 1);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("l"), "-9223372036854775808");
    EXPECT_EQ(store.GetString("s"), "text");
    // A long outside 32 bits comes back exactly, since its entry is text.
    EXPECT_EQ(prefs.GetValue<std::int64_t>("l"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(prefs.GetValue<float>("f"), 2.5f);
    EXPECT_EQ(prefs.GetValue<std::string>("s"), "text");
}

TEST_F(PersistancePrefs, BoolReadsTrueOnlyFromExactlyOne) {
    prefs.SetValue("b", true);
    prefs.SetValue("b", false);
    // The default is true, so a false result can only come from the stored 0 and not from the
    // fallback.
    EXPECT_FALSE(prefs.GetValue("b", true));
    // The int and the bool share one entry kind, so an int can be written under a key that is
    // later read as bool. A 5 then reads as false, not as "non-zero is true".
    prefs.SetValue("b", 5);
    EXPECT_FALSE(prefs.GetValue<bool>("b"));
    prefs.SetValue("b", 1);
    EXPECT_TRUE(prefs.GetValue<bool>("b"));
}

TEST_F(PersistancePrefs, MissingKeyFailsWithoutADefaultAndGivesTheDefaultWithOne) {
    EXPECT_TRUE(prefs.GetValue("musicon", true));
    EXPECT_EQ(prefs.GetValue("MatchMode", 1), 1);
    // Whatever the type: the key is tested first.
    EXPECT_EQ(prefs.GetValue("missing", 2.5), 2.5);
    ExpectInvalidArgument([&] { (void)prefs.GetValue<bool>("musicon"); }, "PlayerPrefs does not contain key musicon");
    // Reading a double is unsupported, yet the message is about the missing key, because the type
    // is not looked at until the key has been found.
    ExpectInvalidArgument([&] { (void)prefs.GetValue<double>("musicon"); }, "PlayerPrefs does not contain key musicon");
}

TEST_F(PersistancePrefs, UnsupportedTypesFailWithTheirNameAndWriteNothing) {
    ExpectInvalidArgument([&] { prefs.SetValue("d", 1.5); }, "Cannot store value with type + double to PlayerPrefs");
    EXPECT_FALSE(prefs.HasKey("d"));
    // An int is put under the key so that the next read passes the key test and gets as far as the
    // refusal of double.
    prefs.SetValue("d", 3);
    ExpectInvalidArgument([&] { (void)prefs.GetValue<double>("d"); }, "Cannot get value with type + double by key d from PlayerPrefs");
    ExpectInvalidArgument([&] { prefs.SetValue("u", 1u); }, "Cannot store value with type + unsigned int to PlayerPrefs");
    EXPECT_EQ(prefs.GetValue<int>("d"), 3);
}

TEST_F(PersistancePrefs, LongWhoseTextIsNoIntegerFailsToParse) {
    // The whole text must be a number: the leading 12 is not accepted on its own. The second text
    // is all digits but above the 64-bit maximum of about 9.22e18, which gives out_of_range
    // instead.
    prefs.SetValue("l", "12abc");
    EXPECT_THROW((void)prefs.GetValue<std::int64_t>("l"), std::invalid_argument);
    prefs.SetValue("l", "99999999999999999999");
    EXPECT_THROW((void)prefs.GetValue<std::int64_t>("l"), std::out_of_range);
}

TEST_F(PersistancePrefs, DeleteKeyAndDeleteAllPassToTheStore) {
    prefs.SetValue("a", 1);
    prefs.SetValue("b", 2);
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.DeleteAll();
    // The key held 2 before DeleteAll, so getting the default 9 shows the entry is gone.
    EXPECT_EQ(prefs.GetValue("b", 9), 9);
}

TEST(PersistancePlayerPrefsManager, WritesReachTheFileOnlyOnSave) {
    TestSupport::TempDir folder;
    const auto file = folder.path() / "prefs.json";
    {
        Engine::Core::PreferenceStore store(file);
        PersistancePlayerPrefsManager prefs(store);
        prefs.SetValue("unsaved", 1);
        EXPECT_TRUE(store.hasUnsavedChanges());
        prefs.Save();
        EXPECT_FALSE(store.hasUnsavedChanges());
    }
    // The first store's scope has ended, so this one can know the value only from the file.
    Engine::Core::PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("unsaved"), 1);
}

TEST(InMemoryPlayerPrefsManager, KeepsAnyTypeAsStoredAndRefusesAnotherOnRead) {
    struct Record {
        int value = 0;
    };
    InMemoryPlayerPrefsManager prefs;
    prefs.SetValue("record", Record{4});
    prefs.SetValue("n", 5);
    EXPECT_EQ(prefs.GetValue<Record>("record").value, 4);
    // The stored object keeps its exact type, so an int is not readable as bool here, while the
    // persisting manager allows that.
    EXPECT_THROW((void)prefs.GetValue<bool>("n"), std::bad_any_cast);
    // Missing keys: T's zero value without a default, the default with one.
    EXPECT_EQ(prefs.GetValue<int>("missing"), 0);
    EXPECT_EQ(prefs.GetValue<std::string>("missing"), "");
    EXPECT_TRUE(prefs.GetValue("missing", true));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("n"));
}

TEST(PlayerPrefsKeys, ValueIsTheLowerCasedName) {
    using Utils::PlayerPrefsKeys;
    using Utils::PlayerPrefsKeysExtension::Value;
    EXPECT_EQ(Value(PlayerPrefsKeys::MusicOn), "musicon");
    EXPECT_EQ(Value(PlayerPrefsKeys::SoundFxOn), "soundfxon");
    EXPECT_EQ(Value(PlayerPrefsKeys::VibrationOn), "vibrationon");
}

}  // namespace
