/*
 * Simulates playback by bookkeeping alone. Play enters a source in a map under its instance id
 * with the time it has left, Update counts that time down and drops finished entries, and
 * IsPlaying looks the id up. One-shots are recorded but never enter the map.
 */
#include "engine/core/NullAudioBackend.h"

#include "engine/core/AudioSource.h"

namespace Engine::Core {

void NullAudioBackend::AddClip(const std::string& path, float length) {
    clips_[path] = std::make_shared<AudioClip>(AudioClip{path, length});
}

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(std::string_view path) {
    auto it = clips_.find(path);
    return it == clips_.end() ? nullptr : it->second;
}

void NullAudioBackend::Play(const AudioSource& source) {
    const auto& clip = source.clip();
    // Needs a clip on the source. Loops and clips without a positive length get -1, which Update
    // leaves alone until Stop.
    const bool endless = source.loop() || clip->length <= 0.0f;
    playing_[source.GetInstanceID()] = Playing{endless ? -1.0f : clip->length, source.ignoreListenerPause()};
    records_.push_back({Call::Play, source.GetInstanceID(), clip->name, source.volume()});
}

void NullAudioBackend::Stop(const AudioSource& source) {
    playing_.erase(source.GetInstanceID());
    records_.push_back({Call::Stop, source.GetInstanceID(), source.clip() ? source.clip()->name : "", source.volume()});
}

void NullAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    records_.push_back({Call::PlayOneShot, source.GetInstanceID(), clip.name, source.volume() * volumeScale});
}

void NullAudioBackend::Changed(const AudioSource& source) {
    records_.push_back({Call::Changed, source.GetInstanceID(), source.clip() ? source.clip()->name : "", source.volume()});
}

bool NullAudioBackend::IsPlaying(const AudioSource& source) const { return playing_.contains(source.GetInstanceID()); }

void NullAudioBackend::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    records_.push_back({paused ? Call::ListenerPaused : Call::ListenerResumed, 0, "", 0.0f});
}

void NullAudioBackend::Update(float unscaledDeltaTime) {
    for (auto it = playing_.begin(); it != playing_.end();) {
        Playing& p = it->second;
        const bool advances = p.remaining >= 0.0f && (!listenerPaused_ || p.ignoresPause);
        if (advances) p.remaining -= unscaledDeltaTime;
        // A clip of 1.0 updated twice by 0.6 goes to 0.4, then to -0.2, and is erased in that same
        // pass, so an overrun is never taken for the endless mark.
        it = advances && p.remaining <= 0.0f ? playing_.erase(it) : std::next(it);
    }
}

}  // namespace Engine::Core
