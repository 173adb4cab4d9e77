/*
 * Builds the sound objects and hands them to the container. The sources and the tracks are bound
 * before QarAudio because that binding is created at once and takes both in its constructor. A
 * template without the sources component stops the installation with an exception, while a missing
 * track is only logged.
 */
#include "shell/audio/AudioInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "shell/audio/QarAudio.h"
#include "shell/audio/QarAudioSources.h"
#include "shell/audio/QarAudioUiPlayables.h"
#include "utils/IPlayerPrefsManager.h"
#include "utils/IRandomProvider.h"

namespace Shell {

const std::vector<std::string>& AudioInstaller::GameTracks() {
    // Built on the first call and kept, so the returned reference stays valid. The position in the
    // list is the track number.
    static const std::vector<std::string> tracks = {"Sound/Music/Game", "Sound/Music/Splash"};
    return tracks;
}

AudioInstaller::AudioInstaller(Engine::Core::Engine& engine, std::vector<std::string> tracks,
                               std::string qarAudioSourcesPrefab)
    : engine_(engine), Tracks(std::move(tracks)), qarAudioSourcesPrefab(std::move(qarAudioSourcesPrefab)) {}

void AudioInstaller::InstallBindings() {
    auto& container = Container();

    auto& object = engine_.Instantiate(qarAudioSourcesPrefab);
    auto* sources = object.GetComponent<QarAudioSources>();
    if (sources == nullptr)
        throw std::invalid_argument("[AudioInstaller] " + qarAudioSourcesPrefab + " has no QarAudioSources");
    // Not owned: the object lives in the engine for the whole run (it survives scene loads).
    std::shared_ptr<IQarAudioSources> sourcesRef(std::shared_ptr<void>(), sources);
    // The pointer is built on an empty owner, so it carries the address without a count, and
    // dropping its last copy deletes nothing.
    container.Bind<IQarAudioSources>().FromInstance(sourcesRef).AsSingle().WhenInjectedInto<QarAudio>();

    auto tracks = std::make_shared<AudioTracks>();
    for (const std::string& path : Tracks) {
        auto clip = engine_.assets().Load<Engine::Core::AudioClip>(path);
        if (!clip) Engine::Core::Log::Error("[AudioInstaller] No music track at " + path);
        // A missing clip is added as null to keep the numbering: without the first entry, track 1
        // would move to number 0.
        tracks->Clips.push_back(std::move(clip));
    }
    container.Bind<AudioTracks>().FromInstance(tracks).AsSingle().WhenInjectedInto<QarAudio>();

    container.BindInterfacesAndSelfTo<QarAudio>().AsSingle().NonLazy();
    container.BindInterfacesTo<QarAudioUiPlayables>().AsSingle().NonLazy();
}

}  // namespace Shell
