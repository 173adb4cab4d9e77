/*
 * Carries the stored music and effects switches over to the audio player when the container
 * initializes it. The settings record is only read here, never saved, and its volumes are not
 * passed on.
 */
#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "shell/audio/IQarAudioSettings.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Shell {

// Applies the player's music and effects switches to the audio player at start-up, unless music
// is already off there.
class QarAudioInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IQarAudioSettings>, std::shared_ptr<IPlayerSettingsService>>;

    QarAudioInitializer(std::shared_ptr<IQarAudioSettings> qarAudio, std::shared_ptr<IPlayerSettingsService> playerSettingsService)
        : _qarAudio(std::move(qarAudio)), _playerSettingsService(std::move(playerSettingsService)) {}

    void Initialize() override {
        // This has to come before the writes below, which replace the value it tests. When music
        // is already off, the effects switch stays as it is too, and the settings are not read at
        // all.
        if (!_qarAudio->MusicEnabled()) return;
        const auto settings = _playerSettingsService->Settings();
        _qarAudio->MusicEnabled(settings->MusicOn);
        _qarAudio->SoundFxEnabled(settings->SoundFxOn);
    }

private:
    std::shared_ptr<IQarAudioSettings> _qarAudio;
    std::shared_ptr<IPlayerSettingsService> _playerSettingsService;
};

}  // namespace Shell
