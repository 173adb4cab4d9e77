#pragma once

#include "engine/core/AudioClip.h"

#include <memory>
#include <string_view>

namespace Engine::Core {

class AudioSource;

// What plays sound. The engine calls it on the main thread; a source is identified by its
// instance id. Headless builds use the recording NullAudioBackend.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Null when nothing exists at the path.
    [[nodiscard]] virtual std::shared_ptr<AudioClip> LoadClip(std::string_view path) = 0;
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    // Volume, mute or loop changed on a source that may be playing.
    virtual void Changed(const AudioSource& source) = 0;
    [[nodiscard]] virtual bool IsPlaying(const AudioSource& source) const = 0;
    // The global listener pause: every source but those that ignore it falls silent.
    virtual void SetListenerPaused(bool paused) = 0;
    // Once a frame with the host's (unscaled) frame time.
    virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace Engine::Core
