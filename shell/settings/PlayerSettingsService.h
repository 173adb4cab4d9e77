#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "shell/audio/IQarAudio.h"
#include "shell/audio/IQarAudioSettings.h"
#include "shell/data/ICardsBase.h"
#include "shell/data/IDefaultPlayerSettingsBase.h"
#include "shell/data/ITableForegroundBase.h"
#include "shell/settings/IDao.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Shell {

// The player's settings: the held record, else the stored one, else the editor defaults. Its
// cache fills on the first read that finds a stored record or on the first save and is never
// emptied. A stored card-back or table-foreground index outside its list (a theme removed since
// the file was written) loads as the default record's index, so one bad index cannot fail every
// start. Main thread only.
class PlayerSettingsService : public IPlayerSettingsService {
public:
    using Contracts = Engine::Di::Contracts<IPlayerSettingsService>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IDao<PlayerSettings>>, std::shared_ptr<IDefaultPlayerSettingsBase>,
                                      std::shared_ptr<IQarAudio>, std::shared_ptr<IQarAudioSettings>,
                                      std::shared_ptr<ICardsBase>, std::shared_ptr<ITableForegroundBase>>;

    PlayerSettingsService(std::shared_ptr<IDao<PlayerSettings>> dao,
                          std::shared_ptr<IDefaultPlayerSettingsBase> defaultSettings,
                          std::shared_ptr<IQarAudio> audio, std::shared_ptr<IQarAudioSettings> audioSettings,
                          std::shared_ptr<ICardsBase> cardsBase,
                          std::shared_ptr<ITableForegroundBase> tableForegroundBase);

    [[nodiscard]] std::shared_ptr<PlayerSettings> Settings() override;
    void SaveSettings(std::shared_ptr<PlayerSettings> settings) override;

private:
    void KeepIndicesInRange(PlayerSettings& settings) const;

    std::shared_ptr<IDao<PlayerSettings>> _dao;
    std::shared_ptr<IDefaultPlayerSettingsBase> _defaultSettings;
    // The audio player (QarAudio, bound as both).
    std::shared_ptr<IQarAudio> _audio;
    std::shared_ptr<IQarAudioSettings> _audioSettings;
    std::shared_ptr<ICardsBase> _cardsBase;
    std::shared_ptr<ITableForegroundBase> _tableForegroundBase;
    std::shared_ptr<PlayerSettings> _playerSettings;
};

}  // namespace Shell
