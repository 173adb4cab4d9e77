/*
 * Checks that player settings survive a round trip to disk, that bad values are replaced on
 * loading, and that saving reaches the audio. The fixture owns a temporary directory, one defaults
 * object and one audio recorder. Dao() and Service() build new objects over that same directory,
 * so a second Service() acts like a restart: it holds no loaded record and sees only the file.
 * Tests of caching therefore keep one service in a variable, while tests of the stored form write
 * the file before they ask for a service. The last two tests exercise the data access classes
 * without the service.
 */
#include "shell/settings/PlayerSettingsService.h"

#include <gtest/gtest.h>

#include "shell/data/CardsBase.h"
#include "shell/data/DefaultPlayerSettingsBase.h"
#include "shell/data/TableForegroundBase.h"
#include "shell/settings/DaoEmpty.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "tests/shell/ShellTestFiles.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/RecordingAudioSettings.h"
#include "utils/CollectionExtensions.h"

namespace {

using Shell::PlayerSettings;
using ShellTest::ReadFile;
using ShellTest::WriteFile;

using RecordingAudio = TestSupport::RecordingAudioSettings;

// The number of entries sets the range of usable card back indices, 0 to backs - 1.
std::shared_ptr<Shell::CardsBase> CardsWithBacks(int backs) {
    std::vector<Shell::ICardsBase::TexturePtr> list;
    for (int i = 0; i < backs; ++i) list.push_back(std::make_shared<Engine::Core::Texture>("back", 1, 1));
    return std::make_shared<Shell::CardsBase>(std::vector<Shell::CardVo>{}, list, "", "");
}

std::shared_ptr<Shell::TableForegroundBase> Foregrounds(int count) {
    Shell::TableForegroundBase::SpriteList list;
    for (int i = 0; i < count; ++i) list.push_back(std::make_shared<Engine::Core::Sprite>("table", nullptr, 1.0f, 1.0f));
    return std::make_shared<Shell::TableForegroundBase>(list);
}

class PlayerSettingsFiles : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    // The indices differ from each other and from 0, so a test can tell which default was taken.
    // Both lie inside the lists that Service() builds, 1 of 3 backs and 2 of 4 foregrounds.
    std::shared_ptr<PlayerSettings> defaults = [] {
        auto d = std::make_shared<PlayerSettings>();
        d->MusicVolume = 0.5f;
        d->CardBackTextureIndex = 1;
        d->TableForegroundIndex = 2;
        return d;
    }();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();

    std::shared_ptr<Shell::IDao<PlayerSettings>> Dao() const {
        return std::make_shared<Shell::LocalStorageDao<PlayerSettings>>(dir.path(), "/gamesettings");
    }
    // The defaults object and the recorder are shared by the services made here, and a test can
    // still change defaults before it calls this. The one recorder fills both audio parameters, so
    // volumes and switches land in the same place.
    Shell::PlayerSettingsService Service() const {
        return Shell::PlayerSettingsService(Dao(), std::make_shared<Shell::DefaultPlayerSettingsBase>(defaults), audio,
                                            audio, CardsWithBacks(3), Foregrounds(4));
    }
    // Joined as strings because the name starts with a slash: the path operator / would take it as
    // an absolute path and drop the directory.
    std::filesystem::path File() const { return dir.path().string() + "/gamesettings"; }
};

TEST_F(PlayerSettingsFiles, StoredFormIsOneLineOfBase64OfTheCompactObjectInFieldOrder) {
    // A new record's values are part of the fixture, so changing a field's initial value, its
    // place in the order or the encoding makes this fail.
    Dao()->Save(std::make_shared<PlayerSettings>());
    EXPECT_EQ(ReadFile(File()), ReadFile(ShellTest::Fixture("gamesettings.golden")));
}

TEST_F(PlayerSettingsFiles, WithoutAFileEveryReadIsTheDefaultsObjectAndChangesToItAreSaved) {
    auto service = Service();
    auto first = service.Settings();
    // Compares pointers, not contents: the service hands out the defaults object itself, not a
    // copy of it.
    EXPECT_EQ(first, defaults);
    first->FirstStart = false;
    // Settings() gives the object changed above once more. The new Dao() below then reads the
    // change back from the file.
    service.SaveSettings(service.Settings());
    EXPECT_FALSE(Dao()->Load()->FirstStart);
}

TEST_F(PlayerSettingsFiles, SavingHoldsTheRecordAndPushesVolumesAndSwitchesToTheAudio) {
    auto service = Service();
    auto settings = std::make_shared<PlayerSettings>();
    settings->MusicVolume = 0.25f;
    settings->SoundFxVolume = 0.75f;
    settings->MusicOn = false;
    settings->SoundFxOn = true;
    service.SaveSettings(settings);
    // The same pointer comes back, so a saved record is held in memory and not read again from the
    // file.
    EXPECT_EQ(service.Settings(), settings);
    EXPECT_EQ(audio->musicVolume, 0.25f);
    EXPECT_EQ(audio->fxVolume, 0.75f);
    EXPECT_EQ(audio->music, false);
    EXPECT_EQ(audio->fx, true);
}

TEST_F(PlayerSettingsFiles, AStoredRecordIsLoadedOnceAndHeld) {
    auto stored = std::make_shared<PlayerSettings>();
    stored->OrientationType = Shell::EOrientationType::Horizontal;
    stored->SoundFxVolume = 0.1f;
    Dao()->Save(stored);
    auto service = Service();
    auto read = service.Settings();
    // Compares contents, since loading builds a new object. The check after the file is gone
    // compares pointers instead, which a second read could not satisfy.
    EXPECT_EQ(*read, *stored);
    std::filesystem::remove(File());
    EXPECT_EQ(service.Settings(), read);
}

TEST_F(PlayerSettingsFiles, IndicesOutsideTheirListsLoadAsTheDefaultIndices) {
    struct Case {
        std::int32_t back, foreground;
        std::int32_t expectedBack, expectedForeground;
    };
    // With 3 backs and 4 foregrounds the usable ranges are 0 to 2 and 0 to 3. In {3, 0, 1, 0} the
    // back 3 is one past the end and becomes the default 1, while foreground 0 is kept. In {2, 99,
    // 2, 2} only the foreground is replaced, so the two are judged separately.
    for (const Case& c : std::vector<Case>{{0, 3, 0, 3}, {3, 0, 1, 0}, {-1, 4, 1, 2}, {2, 99, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.back) + ", " + std::to_string(c.foreground));
        auto stored = std::make_shared<PlayerSettings>();
        stored->CardBackTextureIndex = c.back;
        stored->TableForegroundIndex = c.foreground;
        Dao()->Save(stored);
        auto read = Service().Settings();
        EXPECT_EQ(read->CardBackTextureIndex, c.expectedBack);
        EXPECT_EQ(read->TableForegroundIndex, c.expectedForeground);
    }
}

// Only Horizontal is landscape; another stored number stays as it is and lays out in portrait.
TEST_F(PlayerSettingsFiles, AnUnknownOrientationNumberIsKeptAndMeansPortrait) {
    // All the other members are present and usable, so the orientation is the only odd value. The
    // volume written as the whole number 1 must still be read as 1.0f.
    const std::string json = R"({"TableForegroundIndex":0,"CardBackTextureIndex":0,"PlayerAvatarIndex":0,)"
                             R"("OrientationType":7,"MusicVolume":0.5,"SoundFxVolume":1,"MusicOn":true,)"
                             R"("SoundFxOn":true,"VibrationOn":true,"LeftHandMode":false,"FirstStart":false,)"
                             R"("StickCount":3,"ShuffleCount":3})";
    WriteFile(File(), Utils::CollectionExtensions::Base64Encode(json));
    auto read = Service().Settings();
    EXPECT_EQ(static_cast<int>(read->OrientationType), 7);
    EXPECT_FALSE(Shell::IsLandscape(read->OrientationType));
    EXPECT_EQ(read->SoundFxVolume, 1.0f);
}

// A damaged settings file must not count as the first start, whose round start deletes the saved
// game and the records: the player has played before.
TEST_F(PlayerSettingsFiles, ADamagedFileLoadsTheDefaultsAsNoFirstStartAndStoresThem) {
    TestSupport::LogRecorder log;
    // Set to true so that the false read below can only come from the handling of the damaged
    // file, not from the defaults.
    defaults->FirstStart = true;
    WriteFile(File(), "not base64!");
    auto service = Service();
    auto settings = service.Settings();
    EXPECT_FALSE(settings->FirstStart);
    EXPECT_EQ(settings->MusicVolume, 0.5f);
    EXPECT_EQ(service.Settings(), settings);
    // The unreadable text is kept under a second name, so storing the defaults doesn't destroy it.
    EXPECT_EQ(ReadFile(File().string() + ".corrupt"), "not base64!");
    // The next start finds them and is no first start either.
    EXPECT_FALSE(Service().Settings()->FirstStart);
    // The loaded record is a changed copy. Clearing the flag on the shared defaults object would
    // make this fail.
    EXPECT_TRUE(defaults->FirstStart);
}

TEST_F(PlayerSettingsFiles, AMemberThatCantBeUsedTakesItsDefaultAndTheRestIsKept) {
    TestSupport::LogRecorder log;
    PlayerSettings stored;
    stored.FirstStart = false;
    stored.StickCount = 4;
    stored.SoundFxVolume = 0.25f;
    // Starts from a complete record and damages two members in different ways: one is absent, the
    // other holds a number that isn't accepted as a volume.
    nlohmann::ordered_json json = stored;
    json.erase("FirstStart");
    json["MusicVolume"] = 7;
    WriteFile(File(), Utils::CollectionExtensions::Base64Encode(json.dump()));
    auto settings = Service().Settings();
    EXPECT_FALSE(settings->FirstStart);
    // 0 and not the fixture's 0.5: a single unusable member does not fall back to the defaults
    // object, unlike a file that can't be read at all.
    EXPECT_EQ(settings->MusicVolume, 0.0f);
    EXPECT_EQ(settings->SoundFxVolume, 0.25f);
    EXPECT_EQ(settings->StickCount, 4);
    // Only a file that is unreadable as a whole is set aside; one with bad members is still used.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
    // Both members are reported in one warning. The assertion ends the test on another count, so
    // the index 0 below stays in range.
    ASSERT_EQ(log.OfType(Engine::Core::LogType::Warning).size(), 1U);
    const std::string warning = log.OfType(Engine::Core::LogType::Warning)[0].message;
    EXPECT_NE(warning.find("\"FirstStart\" is missing"), std::string::npos) << warning;
    EXPECT_NE(warning.find("\"MusicVolume\""), std::string::npos) << warning;
}

// Load answers null before the first save and after a remove, and in between it returns the saved
// pointer itself.
TEST(DaoEmpty, KeepsTheLastSavedObjectInMemory) {
    Shell::DaoEmpty<PlayerSettings> dao("/gamesettings");
    EXPECT_EQ(dao.Load(), nullptr);
    auto settings = std::make_shared<PlayerSettings>();
    dao.Save(settings);
    EXPECT_EQ(dao.Load(), settings);
    dao.Remove();
    EXPECT_EQ(dao.Load(), nullptr);
    EXPECT_EQ(dao.GetPath(), "");
}

TEST(LocalStorageDao, RemoveDeletesTheFile) {
    TestSupport::TempDir dir;
    Shell::LocalStorageDao<PlayerSettings> dao(dir.path(), "/gamesettings");
    dao.Save(std::make_shared<PlayerSettings>());
    dao.Remove();
    EXPECT_EQ(dao.Load(), nullptr);
    // Removing a file that is already gone must not throw.
    dao.Remove();
}

}  // namespace
