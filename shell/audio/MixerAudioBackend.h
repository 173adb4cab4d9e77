#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/IAudioBackend.h"

struct Mix_Chunk;

namespace Shell {

// Sound through SDL2_mixer. A clip's resource path ("Sound/Fx/cardFan") names the WAV file
// "<path>.wav" under the sound folder. Each audio source gets a channel of its own for its clip;
// one-shots take any free channel. The listener pause pauses every channel of a source that does
// not ignore it. Without an audio device the game carries on silent: the failure is logged once,
// clips still load (so a missing file is still reported) and nothing plays. Main thread only.
class MixerAudioBackend final : public Engine::Core::IAudioBackend {
public:
    explicit MixerAudioBackend(std::filesystem::path soundFolder);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;  // owns the device
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // The device opened; false when the game plays silent.
    [[nodiscard]] bool isOpen() const noexcept { return open_; }

    std::shared_ptr<Engine::Core::AudioClip> LoadClip(std::string_view path) override;
    void Play(const Engine::Core::AudioSource& source) override;
    void Stop(const Engine::Core::AudioSource& source) override;
    void PlayOneShot(const Engine::Core::AudioSource& source, const Engine::Core::AudioClip& clip,
                     float volumeScale) override;
    void Changed(const Engine::Core::AudioSource& source) override;
    [[nodiscard]] bool IsPlaying(const Engine::Core::AudioSource& source) const override;
    void SetListenerPaused(bool paused) override;
    void Update(float unscaledDeltaTime) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const noexcept;
    };
    struct SourceChannels {
        int own = -1;             // the channel of the source's clip
        std::set<int> oneShots;   // channels its one-shots took
        bool ignoresPause = false;
    };

    [[nodiscard]] Mix_Chunk* ChunkOf(const std::string& clipName) const;
    SourceChannels& ChannelsOf(const Engine::Core::AudioSource& source);
    [[nodiscard]] bool Paused(const SourceChannels& channels) const { return listenerPaused_ && !channels.ignoresPause; }

    std::filesystem::path soundFolder_;
    bool open_ = false;
    bool listenerPaused_ = false;
    int nextOwnChannel_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
    std::map<int, SourceChannels> sources_;
};

}  // namespace Shell
