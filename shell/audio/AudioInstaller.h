#pragma once

#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace Engine::Core {
class Engine;
}

namespace Shell {

// Composes the game's sound in the project container, in this order: one copy of the sources
// template (which survives scene loads), bound for QarAudio only; the music tracks, bound for
// QarAudio only; QarAudio as itself and all its interfaces, created at once; QarAudioUiPlayables,
// created at once. Needs the preference manager and the random provider bound before it.
class AudioInstaller : public Engine::Di::Installer {
public:
    // The resource paths of the music tracks, by track number.
    static const std::vector<std::string>& GameTracks();

    AudioInstaller(Engine::Core::Engine& engine, std::vector<std::string> tracks = GameTracks(),
                   std::string qarAudioSourcesPrefab = "QarAudioSources");

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& engine_;
    std::vector<std::string> Tracks;
    std::string qarAudioSourcesPrefab;
};

}  // namespace Shell
