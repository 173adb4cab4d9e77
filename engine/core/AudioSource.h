#pragma once

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/IAudioBackend.h"

#include <memory>

namespace Engine::Core {

// A place sound comes from: a clip with volume, loop and mute, plus one-shots over it. A source
// that ignores the listener pause keeps playing while the game pauses sound (UI clicks).
// Sources on objects that survive loads keep playing across scene changes.
class AudioSource final : public Copyable<AudioSource, Behaviour> {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const noexcept { return clip_; }
    void clip(std::shared_ptr<AudioClip> value) noexcept { clip_ = std::move(value); }
    [[nodiscard]] float volume() const noexcept { return volume_; }
    // Clamped to [0, 1].
    void volume(float value);
    [[nodiscard]] bool loop() const noexcept { return loop_; }
    void loop(bool value);
    [[nodiscard]] bool mute() const noexcept { return mute_; }
    void mute(bool value);
    [[nodiscard]] bool ignoreListenerPause() const noexcept { return ignoreListenerPause_; }
    void ignoreListenerPause(bool value) noexcept { ignoreListenerPause_ = value; }

    // Plays the clip from its start; nothing without a clip.
    void Play();
    void Stop();
    // The clip once over whatever plays, at volume * volumeScale; nothing for a null clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    [[nodiscard]] bool isPlaying() const;

    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
};

// The engine's sound: the backend, the global listener pause and clip loading by resource path.
class Audio {
public:
    explicit Audio(std::unique_ptr<IAudioBackend> backend);
    [[nodiscard]] IAudioBackend& backend() noexcept { return *backend_; }
    [[nodiscard]] const IAudioBackend& backend() const noexcept { return *backend_; }
    [[nodiscard]] bool listenerPaused() const noexcept { return listenerPaused_; }
    void listenerPaused(bool value);

private:
    std::unique_ptr<IAudioBackend> backend_;
    bool listenerPaused_ = false;
};

}  // namespace Engine::Core
