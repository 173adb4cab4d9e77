// Whole-process figures of the game as a player starts it: the same composition, desktop backend
// and 30-frame pacing as the game, over a data folder prepared as for the smoke test (the consent
// answered, not a first start). Prints start to the first presented frame, start to the dealt
// table at rest (against the frame floor of the scene flow), the peak resident memory, and the CPU
// share of one core on the resting table before and while the idle highlight pulses.
// Run in Release under Xvfb (or offscreen).

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/EventSystem.h"
#include "model/Contexts.h"
#include "model/generated/GameMatcher.h"
#include "shell/audio/MixerAudioBackend.h"
#include "shell/data/DefaultPlayerSettingsBase.h"
#include "shell/scenes/GameComposition.h"
#include "shell/settings/LocalStorageDao.h"
#include "shell/settings/PlayerSettingsJson.h"
#include "shell/settings/SaveFilesPersistenceInstaller.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool DealtAtRest() {
    GameContext& game = Contexts::sharedInstance().game();
    if (game.gameStageEntity() == nullptr || game.gameStage()->Value != EGameStage::Trick) return false;
    auto& cards = game.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}));
    if (cards.count() != 52) return false;
    for (GameEntity* card : cards.GetEntities())
        if (card->isPlaying() || card->isDragged() || card->hasTargetTransform() || card->hasParent()) return false;
    return true;
}

}  // namespace

int main() {
    const auto start = Clock::now();
    const auto folder = std::filesystem::temp_directory_path() / ("solitaire-figures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"AppodealConsentAccepted": {"int": 1}})";
    auto settings = std::make_shared<Shell::PlayerSettings>(*Shell::DefaultPlayerSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings());
    settings->FirstStart = false;
    Shell::LocalStorageDao<Shell::PlayerSettings>(folder, Shell::SaveFilesPersistenceInstaller::GameSettingsFile).Save(settings);

    int frames = 0;
    double firstFrameMs = 0;
    double dealtMs = 0;
    int dealtFrame = 0;
    int splashFrame = 0;
    {
        Engine::Core::EngineOptions options;
        options.persistentDataPath = folder;
        options.audio = std::make_unique<Shell::MixerAudioBackend>(SOLITAIRE_SOUND_DIR);
        Engine::Core::Engine engine(std::move(options));
        Engine::Sdl::SdlHostOptions hostOptions;
        hostOptions.pictureFolder = SOLITAIRE_PICTURES_DIR;
        Engine::Sdl::SdlHost host(engine, hostOptions);
        if (!host.ok()) return 1;
        Engine::Ui::EventSystem events(engine);
        host.DrawEngineCanvases();
        Shell::GameComposition game(engine, {SOLITAIRE_ASSETS_DIR});
        game.Start();
        double restCpu = 0;
        double pulseCpu = 0;
        auto last = Clock::now();
        const auto run = [&](const std::function<bool()>& until) {
            while (!engine.hasQuit() && !until()) {
                host.PumpEvents();
                const auto now = Clock::now();
                engine.Step(std::chrono::duration<float>(now - last).count());
                last = now;
                host.Render();
                ++frames;
                if (frames == 1) firstFrameMs = Ms(Clock::now() - start);
                if (splashFrame == 0 && engine.scenes().FindSceneContext("SplashContext") != nullptr) splashFrame = frames;
                std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30)));
            }
        };
        run([&] { return DealtAtRest(); });
        dealtMs = Ms(Clock::now() - start);
        dealtFrame = frames;
        // At rest: only the clock's text changes, once a second; the highlight comes after 15 s idle.
        double cpu = CpuSeconds();
        auto from = Clock::now();
        run([&] { return Clock::now() - from > std::chrono::seconds(10); });
        restCpu = (CpuSeconds() - cpu) / std::chrono::duration<double>(Clock::now() - from).count();
        run([&] { return Clock::now() - from > std::chrono::seconds(17); });
        cpu = CpuSeconds();
        from = Clock::now();
        run([&] { return Clock::now() - from > std::chrono::seconds(10); });
        pulseCpu = (CpuSeconds() - cpu) / std::chrono::duration<double>(Clock::now() - from).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("renderer %s\n", host.rendererName().c_str());
        std::printf("start to first presented frame: %.0f ms (target <= 300 ms)\n", firstFrameMs);
        std::printf("start to dealt table at rest: %.0f ms, %d frames from the first (%.0f ms at 30 fps)\n", dealtMs, dealtFrame,
                    dealtFrame * 1000.0 / 30);
        std::printf("peak resident memory: %.1f MB (target <= 60 MB)\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
        std::printf("CPU at rest: %.1f %% of one core (target <= 5 %%); with the highlight pulsing: %.1f %%\n", restCpu * 100,
                    pulseCpu * 100);
        engine.Quit();
        game.Stop();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
