#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "shell/audio/IQarAudio.h"
#include "shell/audio/IQarAudioSettings.h"
#include "shell/data/IDefaultPlayerSettingsBase.h"
#include "shell/settings/IDao.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Shell {

// The player's settings: the held record, else the stored one, else the editor defaults. Its
// cache fills on the first read that finds a stored record or on the first save and is never
// emptied. Main thread only.
class PlayerSettingsService : public IPlayerSettingsService {
public:
    using Contracts = Engine::Di::Contracts<IPlayerSettingsService>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IDao<PlayerSettings>>, std::shared_ptr<IDefaultPlayerSettingsBase>,
                                      std::shared_ptr<IQarAudio>, std::shared_ptr<IQarAudioSettings>>;

    PlayerSettingsService(std::shared_ptr<IDao<PlayerSettings>> dao,
                          std::shared_ptr<IDefaultPlayerSettingsBase> defaultSettings,
                          std::shared_ptr<IQarAudio> audio, std::shared_ptr<IQarAudioSettings> audioSettings);

    [[nodiscard]] std::shared_ptr<PlayerSettings> Settings() override;
    void SaveSettings(std::shared_ptr<PlayerSettings> settings) override;

private:
    std::shared_ptr<IDao<PlayerSettings>> _dao;
    std::shared_ptr<IDefaultPlayerSettingsBase> _defaultSettings;
    // The audio player (QarAudio, bound as both).
    std::shared_ptr<IQarAudio> _audio;
    std::shared_ptr<IQarAudioSettings> _audioSettings;
    std::shared_ptr<PlayerSettings> _playerSettings;
};

}  // namespace Shell
