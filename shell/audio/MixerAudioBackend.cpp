/*
 * Gives audio sources their mixer channels and plays loaded WAV chunks on them. LoadClip fills the
 * chunk map by resource path, and Play and PlayOneShot look the chunk up by the clip's name, so a
 * clip has to be loaded through here before it can sound. A source gets its channel record on
 * first use; stopping, querying and pausing work from those records. The open flag guards the
 * mixer calls, so without a device they are skipped.
 */
#include "shell/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/Log.h"

namespace Shell {

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
// In sample frames: 1024 / 44100 is about 23 ms of sound per buffer. A smaller value reacts faster
// but is easier to starve.
constexpr int ChunkSize = 1024;
// The first channels belong to sources (their clips); one-shots share the rest.
constexpr int SourceChannelCount = 8;
// Channels 0 to 7 are for sources, which leaves 8 to 31, that is 24 one-shots at a time.
constexpr int ChannelCount = 32;

int MixerVolume(const Engine::Core::AudioSource& source, float scale = 1.0f) {
    if (source.mute()) return 0;
    // The product is clamped before scaling to the mixer's range of 0 to 128: volume 0.5 with
    // scale 0.5 gives 32, and volume 1 with scale 1.5 stays at 128.
    return static_cast<int>(std::lround(std::clamp(source.volume() * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const noexcept { Mix_FreeChunk(chunk); }

MixerAudioBackend::MixerAudioBackend(std::filesystem::path soundFolder) : soundFolder_(std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Core::Log::Error(std::string("[MixerAudioBackend] No audio, playing silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, OutputChannels, ChunkSize) != 0) {
        Engine::Core::Log::Error(std::string("[MixerAudioBackend] No audio device, playing silent: ") + Mix_GetError());
        // Undone here because the destructor returns early when the device never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(ChannelCount);
    // Reserved channels are passed over when a one-shot asks for any free channel, so an effect
    // can't take the music's channel.
    Mix_ReserveChannels(SourceChannelCount);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Freed by hand while the mixer is still open; left to the member's own destruction, the
    // chunks would be freed after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Engine::Core::AudioClip> MixerAudioBackend::LoadClip(std::string_view path) {
    const std::filesystem::path file = soundFolder_ / (std::string(path) + ".wav");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto clip = std::make_shared<Engine::Core::AudioClip>(Engine::Core::AudioClip{std::string(path), 0.0f});
    // A silent game gets a clip of length 0, since nothing is decoded.
    if (!open_) return clip;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        Engine::Core::Log::Error("[MixerAudioBackend] Can't load " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Loading converts the samples to the device's format, so the length follows from the opened
    // format and not from the WAV header. With 16-bit stereo at 44100 Hz a frame is 4 bytes and a
    // second 176400, so 352800 bytes last 2 seconds.
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frequency > 0 && bytesPerFrame > 0)
        clip->length = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency);
    // Loading a path again replaces its chunk and frees the earlier one, which also halts a
    // channel still playing it.
    chunks_.insert_or_assign(std::string(path), std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return clip;
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const std::string& clipName) const {
    const auto found = chunks_.find(clipName);
    return found == chunks_.end() ? nullptr : found->second.get();
}

MixerAudioBackend::SourceChannels& MixerAudioBackend::ChannelsOf(const Engine::Core::AudioSource& source) {
    SourceChannels& channels = sources_[source.GetInstanceID()];
    // Copied on each call, so a changed flag takes effect at the source's next Play, PlayOneShot
    // or Changed.
    channels.ignoresPause = source.ignoreListenerPause();
    if (channels.own < 0) {
        // Sources beyond the reserved channels share the last one; the game has two.
        channels.own = std::min(nextOwnChannel_, SourceChannelCount - 1);
        // The counter stops at 8: the eighth source takes channel 7, and so does each one after
        // it.
        if (nextOwnChannel_ < SourceChannelCount) ++nextOwnChannel_;
    }
    return channels;
}

void MixerAudioBackend::Play(const Engine::Core::AudioSource& source) {
    if (!open_ || !source.clip()) return;
    Mix_Chunk* chunk = ChunkOf(source.clip()->name);
    if (chunk == nullptr) return;
    SourceChannels& channels = ChannelsOf(source);
    Mix_Volume(channels.own, MixerVolume(source));
    Mix_PlayChannel(channels.own, chunk, source.loop() ? -1 : 0);
    // Starting a channel clears its pause. Pausing it again holds the clip at its beginning until
    // the listener resumes.
    if (Paused(channels)) Mix_Pause(channels.own);
}

void MixerAudioBackend::Stop(const Engine::Core::AudioSource& source) {
    if (!open_) return;
    const auto found = sources_.find(source.GetInstanceID());
    // Halts the source's own channel only; its one-shots play to their end.
    if (found != sources_.end() && found->second.own >= 0) Mix_HaltChannel(found->second.own);
}

void MixerAudioBackend::PlayOneShot(const Engine::Core::AudioSource& source, const Engine::Core::AudioClip& clip,
                                    float volumeScale) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkOf(clip.name);
    if (chunk == nullptr) return;
    SourceChannels& channels = ChannelsOf(source);
    // A one-shot asked for during a pause is dropped, not kept for later.
    if (Paused(channels)) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every shared channel busy: this one-shot is dropped
    // Set after the start because the mixer has only now chosen the channel, which still has the
    // volume of its previous sound.
    Mix_Volume(channel, MixerVolume(source, volumeScale));
    // A free channel may still be listed under the source that used it last. Left there, pausing
    // that source would also pause this sound.
    for (auto& [id, other] : sources_) other.oneShots.erase(channel);
    channels.oneShots.insert(channel);
}

void MixerAudioBackend::Changed(const Engine::Core::AudioSource& source) {
    if (!open_) return;
    SourceChannels& channels = ChannelsOf(source);
    // One-shots already running keep the volume they started with.
    Mix_Volume(channels.own, MixerVolume(source));
}

bool MixerAudioBackend::IsPlaying(const Engine::Core::AudioSource& source) const {
    if (!open_) return false;
    const auto found = sources_.find(source.GetInstanceID());
    // The mixer counts a paused channel as playing, so the pause is checked separately.
    return found != sources_.end() && found->second.own >= 0 && Mix_Playing(found->second.own) != 0 &&
           Mix_Paused(found->second.own) == 0;
}

void MixerAudioBackend::SetListenerPaused(bool paused) {
    // Also read by Play and PlayOneShot, so sounds started during the pause obey it too.
    listenerPaused_ = paused;
    if (!open_) return;
    for (const auto& [id, channels] : sources_) {
        if (channels.ignoresPause) continue;
        const auto apply = [paused](int channel) { paused ? Mix_Pause(channel) : Mix_Resume(channel); };
        if (channels.own >= 0) apply(channels.own);
        for (int channel : channels.oneShots) apply(channel);
    }
}

// The mixer plays on its own audio thread, so there is nothing to advance per frame.
void MixerAudioBackend::Update(float /*unscaledDeltaTime*/) {}

}  // namespace Shell
