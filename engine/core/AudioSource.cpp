/*
 * Holds a source's settings and leaves the playing to the engine's audio backend, which is told of
 * volume, loop and mute changes after the field is set, so it reads the new value from the source.
 */
#include "engine/core/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/IAudioBackend.h"

#include <algorithm>

namespace Engine::Core {

void AudioSource::volume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    engine().audio().backend().Changed(*this);
}

void AudioSource::loop(bool value) {
    loop_ = value;
    engine().audio().backend().Changed(*this);
}

void AudioSource::mute(bool value) {
    mute_ = value;
    engine().audio().backend().Changed(*this);
}

void AudioSource::Play() {
    if (clip_) engine().audio().backend().Play(*this);
}

void AudioSource::Stop() { engine().audio().backend().Stop(*this); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip) engine().audio().backend().PlayOneShot(*this, *clip, volumeScale);
}

bool AudioSource::isPlaying() const { return engine().audio().backend().IsPlaying(*this); }

// Ends playback before the component goes away, as the backend is handed sources by reference.
void AudioSource::OnDestroy() { Stop(); }

Audio::Audio(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {}

void Audio::listenerPaused(bool value) {
    // Setting the same value again does not reach the backend.
    if (listenerPaused_ == value) return;
    listenerPaused_ = value;
    backend_->SetListenerPaused(value);
}

}  // namespace Engine::Core
