// The real game executable, offscreen with the dummy sound driver, over a prepared data folder
// (the consent answered, not a first start): it reaches a dealt table, autosaves it, and stops
// cleanly on SIGTERM. A watchdog bounds every wait, so a hang fails instead of stalling.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/data/DefaultPlayerSettingsBase.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "shell/settings/SaveFilesPersistenceInstaller.h"
#include "tests/support/EngineHarness.h"

extern char** environ;

namespace SceneTests {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's data folder as the player's earlier runs left it.
void Prepare(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"AppodealConsentAccepted": {"int": 1}})";
    auto settings = std::make_shared<Shell::PlayerSettings>(*Shell::DefaultPlayerSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings());
    settings->FirstStart = false;
    Shell::LocalStorageDao<Shell::PlayerSettings>(folder, Shell::SaveFilesPersistenceInstaller::GameSettingsFile).Save(settings);
}

struct Game {
    pid_t pid = -1;
    std::filesystem::path log;

    Game(const std::filesystem::path& dataHome, const std::filesystem::path& logFile) : log(logFile) {
        std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                           "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                           "XDG_DATA_HOME=" + dataHome.string()};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0) variables.push_back(entry);
        }
        std::vector<char*> env;
        for (auto& v : variables) env.push_back(v.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string program = SOLITAIRE_GAME;
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The exit status once it has ended within the watchdog; -1 when it had to be killed.
    int Stop(std::chrono::seconds watchdog) {
        kill(pid, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + watchdog;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    [[nodiscard]] bool Running() {
        int status = 0;
        return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
    }
};

TEST(Smoke, TheGameDealsAutosavesAndStopsOnSigterm) {
    TestSupport::TempDir home;
    const auto folder = home.path() / "Solitaire";
    Prepare(folder);
    Game game(home.path(), home.path() / "stderr.txt");
    ASSERT_GT(game.pid, 0);
    // The splash takes about ten seconds at 30 frames a second; a slow sanitizer build more.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < end && game.Running() && !std::filesystem::exists(folder / "Cards"))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(std::filesystem::exists(folder / "Cards")) << Read(game.log);
    EXPECT_EQ(game.Stop(std::chrono::seconds(30)), 0) << Read(game.log);
    for (const char* file : {"Cards", "Score", "gamesettings", "analyticsdata", "preferences.json"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    const std::string log = Read(game.log);
    EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

}  // namespace
}  // namespace SceneTests
