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
#include <functional>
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

    // display empty: offscreen.
    Game(const std::filesystem::path& dataHome, const std::filesystem::path& logFile, const std::string& display = {})
        : log(logFile) {
        std::vector<std::string> variables{"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                           "SDL_FRAMEBUFFER_ACCELERATION=0", "XDG_DATA_HOME=" + dataHome.string()};
        variables.push_back(display.empty() ? "SDL_VIDEODRIVER=offscreen" : "DISPLAY=" + display);
        if (!display.empty()) variables.push_back("LSAN_OPTIONS=suppressions=" SOLITAIRE_SYSTEM_LEAKS);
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

// Runs a program to its end and returns its standard output.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
        pclose(pipe);
    }
    return text;
}

bool WaitFor(Game& game, const std::function<bool()>& done, std::chrono::seconds watchdog) {
    const auto end = std::chrono::steady_clock::now() + watchdog;
    while (std::chrono::steady_clock::now() < end && game.Running()) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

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

// From nothing, in a window on a virtual display: the consent question and the tutorial answered by
// real clicks where their layout puts their buttons (as fractions of the game's window), then a deal.
TEST(Smoke, AFreshStartInAWindowIsAnsweredByClicksAndDeals) {
    if (Output("which Xvfb xdotool | wc -l").find('2') == std::string::npos) GTEST_SKIP() << "no Xvfb or xdotool";
    const std::string display = ":" + std::to_string(70 + getpid() % 20);
    pid_t xvfb = -1;
    std::string program = "/usr/bin/Xvfb";
    std::string screen = "1920x1080x24";
    char* argv[] = {program.data(), const_cast<char*>(display.c_str()), const_cast<char*>("-screen"), const_cast<char*>("0"),
                    screen.data(), nullptr};
    ASSERT_EQ(posix_spawn(&xvfb, program.c_str(), nullptr, nullptr, argv, environ), 0);
    struct Stop {
        pid_t pid;
        ~Stop() {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    } stopXvfb{xvfb};
    TestSupport::TempDir home;
    const auto folder = home.path() / "Solitaire";
    Game game(home.path(), home.path() / "stderr.txt", display);
    ASSERT_GT(game.pid, 0);
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    std::string window;
    ASSERT_TRUE(WaitFor(game, [&] {
        window = Output(xdotool + "search --onlyvisible --name Solitaire 2>/dev/null | head -n 1");
        return !window.empty();
    }, std::chrono::seconds(60))) << Read(game.log);
    window.erase(window.find_last_not_of("\n") + 1);
    int width = 0;
    int height = 0;
    const std::string geometry = Output(xdotool + "getwindowgeometry " + window);
    ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("Geometry:"), "Geometry: %dx%d", &width, &height), 2) << geometry;
    const auto click = [&](double x, double y) {
        Output(xdotool + "mousemove --window " + window + " " + std::to_string(static_cast<int>(x * width)) + " " +
               std::to_string(static_cast<int>(y * height)) + " click 1");
    };
    // The question comes 50 frames after the splash; it is answered once stored.
    const auto stored = [&] { return Read(folder / "preferences.json").find("AppodealConsentAccepted") != std::string::npos; };
    ASSERT_TRUE(WaitFor(game, [&] {
        click(0.298, 0.67);  // its "YES"
        return stored();
    }, std::chrono::seconds(60))) << Read(game.log);
    // The tutorial opens in the game scene after the bar; its "PLAY" deals.
    ASSERT_TRUE(WaitFor(game, [&] {
        click(0.498, 0.851);
        return std::filesystem::exists(folder / "Cards");
    }, std::chrono::seconds(120))) << Read(game.log);
    EXPECT_EQ(game.Stop(std::chrono::seconds(30)), 0) << Read(game.log);
}

}  // namespace
}  // namespace SceneTests
