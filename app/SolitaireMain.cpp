// The game: the project context and the scenes composed on the engine, the desktop backend
// feeding the pointer to the interface and drawing the scene and the canvases, frames at the
// engine's target rate until the window closes, SIGINT or SIGTERM (both become the engine's quit).

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/EventSystem.h"
#include "shell/audio/MixerAudioBackend.h"
#include "shell/scenes/GameComposition.h"

namespace {

constexpr const char* AppVersion = "1.0.0";

// The game's files lie next to the executable (an installed copy), or one folder up (the build tree).
std::filesystem::path Beside(const std::filesystem::path& executableFolder, const char* name) {
    for (const auto& folder : {executableFolder, executableFolder.parent_path()}) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / name, error)) return folder / name;
    }
    return executableFolder / name;
}

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    // SDL's answer ends with a separator.
    std::filesystem::path folder = base != nullptr ? std::filesystem::path(base).parent_path() : std::filesystem::current_path();
    SDL_free(base);
    return folder;
}

}  // namespace

int main(int, char**) {
    const std::filesystem::path here = ExecutableFolder();
    Engine::Core::EngineOptions options;
    options.persistentDataPath = Engine::Sdl::SdlHost::PersistentDataPath("", "Solitaire");
    options.audio = std::make_unique<Shell::MixerAudioBackend>(Beside(here, "sound"));
    Engine::Core::Engine engine(std::move(options));
    engine.application().version(AppVersion);

    Engine::Sdl::SdlHostOptions hostOptions;
    hostOptions.pictureFolder = Beside(here, "pictures");
    Engine::Sdl::SdlHost host(engine, hostOptions);
    if (!host.ok()) {
        Engine::Core::Log::Error(std::string("[Solitaire] Can't open the game's window: ") + SDL_GetError());
        return 1;
    }
    Engine::Ui::EventSystem events(engine);
    host.SetPointerSink([&events](const Engine::Sdl::PointerEvent& pointer) {
        const Engine::Core::Vector2 at(pointer.x, pointer.y);
        switch (pointer.phase) {
            case Engine::Sdl::PointerPhase::Down: events.PointerDown(pointer.pointerId, at); break;
            case Engine::Sdl::PointerPhase::Move: events.PointerMove(pointer.pointerId, at); break;
            case Engine::Sdl::PointerPhase::Up: events.PointerUp(pointer.pointerId, at); break;
        }
    });
    host.DrawEngineCanvases();

    Shell::GameComposition game(engine, {Beside(here, "assets")});
    game.Start();
    host.Run();
    if (!engine.hasQuit()) engine.Quit();
    game.Stop();
    return 0;
}
