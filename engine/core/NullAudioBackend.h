#pragma once

#include "engine/core/IAudioBackend.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine::Core {

// Sound without a device: records every call and keeps which sources play, so tests can ask
// what was heard. A non-looping clip with a length stops once that much unpaused time passed.
class NullAudioBackend final : public IAudioBackend {
public:
    enum class Call { Play, Stop, PlayOneShot, Changed, ListenerPaused, ListenerResumed };
    struct Record {
        Call call;
        int source = 0;  // instance id; 0 for listener calls
        std::string clip;
        float volume = 0.0f;  // the source's volume, times the scale of a one-shot
    };

    // Makes a clip loadable at the path.
    void AddClip(const std::string& path, float length = 0.0f);

    std::shared_ptr<AudioClip> LoadClip(std::string_view path) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Changed(const AudioSource& source) override;
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const override;
    void SetListenerPaused(bool paused) override;
    void Update(float unscaledDeltaTime) override;

    [[nodiscard]] const std::vector<Record>& records() const noexcept { return records_; }
    void ClearRecords() noexcept { records_.clear(); }

private:
    struct Playing {
        float remaining;  // < 0: until stopped
        bool ignoresPause;
    };
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::map<int, Playing> playing_;
    std::vector<Record> records_;
    bool listenerPaused_ = false;
};

}  // namespace Engine::Core
