/*
 * Supplies the shared settings record from memory, storage or the defaults, and passes saved
 * settings on to the audio player. Callers get the record itself, not a copy, so a changed field
 * is seen by every holder at once but reaches storage and audio only through SaveSettings. Indices
 * are checked just for records that come from storage, before they are handed out.
 */
#include "shell/settings/PlayerSettingsService.h"

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Shell {

namespace {

// The sign is tested before the cast, which would turn -1 into a huge unsigned number. With a
// count of 0 no index fits.
bool InRange(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The default index when it fits the list, else the first entry.
std::int32_t Fallback(std::int32_t defaultIndex, std::size_t count) { return InRange(defaultIndex, count) ? defaultIndex : 0; }

}  // namespace

PlayerSettingsService::PlayerSettingsService(std::shared_ptr<IDao<PlayerSettings>> dao,
                                             std::shared_ptr<IDefaultPlayerSettingsBase> defaultSettings,
                                             std::shared_ptr<IQarAudio> audio,
                                             std::shared_ptr<IQarAudioSettings> audioSettings,
                                             std::shared_ptr<ICardsBase> cardsBase,
                                             std::shared_ptr<ITableForegroundBase> tableForegroundBase)
    : _dao(std::move(dao)),
      _defaultSettings(std::move(defaultSettings)),
      _audio(std::move(audio)),
      _audioSettings(std::move(audioSettings)),
      _cardsBase(std::move(cardsBase)),
      _tableForegroundBase(std::move(tableForegroundBase)) {}

std::shared_ptr<PlayerSettings> PlayerSettingsService::Settings() {
    if (_playerSettings) return _playerSettings;
    // Asked before Load, because loading moves an unreadable file aside; asked afterwards, a
    // damaged record would look like a first start.
    const bool stored = _dao->Exists();
    _playerSettings = _dao->Load();
    if (_playerSettings) {
        // Corrects the record in memory only. The file keeps the old index, and the warning
        // returns on each start, until something saves the settings.
        KeepIndicesInRange(*_playerSettings);
        return _playerSettings;
    }
    if (stored) {
        // The record was there and could not be read (it is set aside): the player has played
        // before, so this must not count as the first start, which would delete the saved game
        // and the records. The defaults stand in, stored at once so the next start finds them.
        _playerSettings = std::make_shared<PlayerSettings>(*_defaultSettings->Settings());
        // Changed on the copy, so the default record keeps its own flag.
        _playerSettings->FirstStart = false;
        Engine::Core::Log::Warning("[PlayerSettingsService] The stored settings can't be read, the defaults are used");
        _dao->Save(_playerSettings);
        return _playerSettings;
    }
    // The held pointer stays null here, so the next call asks storage again until a record is
    // saved.
    return _defaultSettings->Settings();
}

void PlayerSettingsService::SaveSettings(std::shared_ptr<PlayerSettings> settings) {
    if (!settings) throw std::invalid_argument("[PlayerSettingsService] Can't save null settings");
    // The caller's object itself becomes the held record, so its later edits show in Settings()
    // before they are saved. A failed write is logged rather than thrown, so the new values still
    // apply for this run.
    _playerSettings = settings;
    _dao->Save(settings);
    _audio->SetMusicVolume(settings->MusicVolume);
    _audio->SetFxAndUiVolume(settings->SoundFxVolume);
    _audioSettings->MusicEnabled(settings->MusicOn);
    _audioSettings->SoundFxEnabled(settings->SoundFxOn);
}

// With 5 card backs, a stored index of 7 becomes the default index 2, or 0 if the default were 9.
// PlayerAvatarIndex is not checked and passes as stored.
void PlayerSettingsService::KeepIndicesInRange(PlayerSettings& settings) const {
    const PlayerSettings& defaults = *_defaultSettings->Settings();
    const std::size_t backs = _cardsBase->CardBacks().size();
    if (!InRange(settings.CardBackTextureIndex, backs)) {
        const std::int32_t index = Fallback(defaults.CardBackTextureIndex, backs);
        Engine::Core::Log::Warning(fmt::format("[PlayerSettingsService] Card back {} does not exist, using {}",
                                               settings.CardBackTextureIndex, index));
        settings.CardBackTextureIndex = index;
    }
    const std::size_t foregrounds = _tableForegroundBase->TableForegrounds().size();
    if (!InRange(settings.TableForegroundIndex, foregrounds)) {
        const std::int32_t index = Fallback(defaults.TableForegroundIndex, foregrounds);
        Engine::Core::Log::Warning(fmt::format("[PlayerSettingsService] Table foreground {} does not exist, using {}",
                                               settings.TableForegroundIndex, index));
        settings.TableForegroundIndex = index;
    }
}

}  // namespace Shell
