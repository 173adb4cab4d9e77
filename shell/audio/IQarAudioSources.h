#pragma once

namespace Engine::Core {
class AudioSource;
}

namespace Shell {

// The two audio sources that live for the whole run.
class IQarAudioSources {
public:
    virtual ~IQarAudioSources() = default;

    [[nodiscard]] virtual Engine::Core::AudioSource& MusicAudioSource() const = 0;
    [[nodiscard]] virtual Engine::Core::AudioSource& UiAndFxAudioSource() const = 0;
};

}  // namespace Shell
