#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ads/emulator/IAdEmulatorSettings.h"
#include "rules/bootstrap/IMatchModeService.h"
#include "shell/data/IDefaultPlayerSettingsBase.h"
#include "shell/settings/IDao.h"
#include "utils/IAppVersionService.h"
#include "utils/IDateTimeService.h"
#include "utils/IFirstStartService.h"

namespace Engine::Core {
class Application;
}

namespace Tests::Helpers::Mock {

// The substitutes with which UI scenarios replace real services through the substitution registry.
// Nothing outside a scenario registers them.
class Mock {
public:
    Mock() = delete;

    // Reads a date and time the way the scenarios write them: "2024-05-01", "2024-05-01 13:45",
    // "2024-05-01T13:45:30.250", each optionally followed by "Z" or an offset "+02:00" / "-0130",
    // or "05/01/2024 13:45:30". A text without an offset is a local time when asLocal is true,
    // else a UTC one. Throws std::invalid_argument naming the text when it is none of these.
    [[nodiscard]] static std::chrono::system_clock::time_point ParseDateTime(std::string_view text, bool asLocal);

    class AdEmulatorSettings;
    class AppVersionService;
    class DateTimeService;
    class DefaultPlayerSettingsBase;
    class FirstStartService;
    class TestScoreScreenMatchModeService;
    template <class TEntity>
    class InMemoryDao;
};

// The emulated ad network as a scenario sets it: loads always preload automatically.
class Mock::AdEmulatorSettings final : public Ads::Emulator::IAdEmulatorSettings {
public:
    [[nodiscard]] Ads::EAdState AdState() const override { return _adState; }
    void AdState(Ads::EAdState value) noexcept { _adState = value; }
    [[nodiscard]] Ads::EAdType AdType() const override { return _adType; }
    void AdType(Ads::EAdType value) noexcept { _adType = value; }
    [[nodiscard]] float DelayTimeS() const override { return _delayTimeS; }
    void DelayTimeS(float value) noexcept { _delayTimeS = value; }
    [[nodiscard]] std::int32_t LoadFailsInRow() const override { return _loadFailsInRow; }
    void LoadFailsInRow(std::int32_t value) noexcept { _loadFailsInRow = value; }
    [[nodiscard]] bool PreloadAutomatically() const override { return true; }

    AdEmulatorSettings& SetAdType(Ads::EAdType adType) noexcept {
        _adType = adType;
        return *this;
    }
    AdEmulatorSettings& SetAdEmulatorState(Ads::EAdState adState) noexcept {
        _adState = adState;
        return *this;
    }
    AdEmulatorSettings& SetDelay(float delayTimeS) noexcept {
        _delayTimeS = delayTimeS;
        return *this;
    }

private:
    Ads::EAdState _adState{};
    Ads::EAdType _adType{};
    float _delayTimeS = 2.0f;
    std::int32_t _loadFailsInRow = 0;
};

// The app version a scenario pretends to run, at first the engine's own.
class Mock::AppVersionService final : public Utils::IAppVersionService {
public:
    // Throws std::invalid_argument when the engine's version text is not a version.
    explicit AppVersionService(const Engine::Core::Application& application);

    // Throws std::invalid_argument when the text is not a version; the version is then unchanged.
    void SetVersion(std::string_view version) { _version = Utils::Version::FromString(version); }
    [[nodiscard]] Utils::Version GetVersion() override { return _version; }

private:
    Utils::Version _version;
};

// A clock that stands where the scenario puts it. Texts are read adjusted to universal time: a
// text without an offset is a local time.
class Mock::DateTimeService final : public Utils::IDateTimeService {
public:
    DateTimeService(std::string_view utcNow, std::string_view now) {
        SetUtcNow(utcNow);
        SetNow(now);
    }

    [[nodiscard]] Utils::DateTimeOffset UtcNow() override { return _utcNow; }
    void UtcNow(Utils::DateTimeOffset value) noexcept { _utcNow = value; }
    [[nodiscard]] Utils::DateTimeOffset Now() override { return _now; }
    void Now(Utils::DateTimeOffset value) noexcept { _now = value; }

    void SetUtcNow(std::string_view text) { _utcNow = {ParseDateTime(text, true), std::chrono::seconds(0)}; }
    void SetNow(std::string_view text) { _now = {ParseDateTime(text, true), std::chrono::seconds(0)}; }

private:
    Utils::DateTimeOffset _utcNow;
    Utils::DateTimeOffset _now;
};

// First-run player settings fixed by the scenario.
class Mock::DefaultPlayerSettingsBase final : public Shell::IDefaultPlayerSettingsBase {
public:
    explicit DefaultPlayerSettingsBase(std::shared_ptr<Shell::PlayerSettings> settings) : _settings(std::move(settings)) {}

    [[nodiscard]] std::shared_ptr<Shell::PlayerSettings> Settings() const override { return _settings; }
    // The scenario's record stays as it was given.
    void SetSettings(std::shared_ptr<Shell::PlayerSettings> /*settings*/) noexcept {}

private:
    std::shared_ptr<Shell::PlayerSettings> _settings;
};

// A first start that has happened whenever the scenario says, and that records nothing.
class Mock::FirstStartService final : public Utils::IFirstStartService {
public:
    // A text without an offset is taken as the UTC time it names.
    void SetFirstStartTimeUtc(std::string_view text) { _firstTimeUtc = ParseDateTime(text, false); }
    void SetFirstStartTimeUtc(std::chrono::system_clock::time_point dateTime) noexcept { _firstTimeUtc = dateTime; }

    void SaveFirstStart(const std::function<void()>& firstStartAction) override {
        if (firstStartAction) firstStartAction();
    }
    [[nodiscard]] std::optional<std::chrono::system_clock::time_point> GetFirstStartTimeUtc() override {
        return _firstTimeUtc;
    }

private:
    std::optional<std::chrono::system_clock::time_point> _firstTimeUtc;
};

// Keeps the game scene in the score-screen test mode whatever is asked.
class Mock::TestScoreScreenMatchModeService final : public Ecs::IMatchModeService {
public:
    [[nodiscard]] Ecs::EMatchMode CurrentMode() override { return Ecs::EMatchMode::TestScoreScreen; }
    void SetMode(Ecs::EMatchMode /*mode*/) override {}
};

// One record kept in memory in place of its file. Like the file-backed store it keeps a copy of
// what is saved and hands out a copy at every load, so a caller that changes a loaded or saved
// record changes nothing stored until it saves again.
template <class TEntity>
class Mock::InMemoryDao final : public Shell::IDao<TEntity> {
public:
    // Throws std::invalid_argument for a null record, as the file-backed store does.
    void Save(std::shared_ptr<TEntity> entity) override {
        if (!entity) throw std::invalid_argument("[InMemoryDao] Can't save a null record");
        _entity = std::make_shared<TEntity>(*entity);
    }
    [[nodiscard]] std::shared_ptr<TEntity> Load() override {
        return _entity ? std::make_shared<TEntity>(*_entity) : nullptr;
    }
    void Remove() override { _entity = nullptr; }

    // The keyed form of the store, which no record kept in memory supports.
    void SaveDictionary(const std::unordered_map<std::string, std::shared_ptr<TEntity>>& /*entities*/) {
        throw std::logic_error("[InMemoryDao] SaveDictionary is not implemented");
    }
    [[nodiscard]] std::unordered_map<std::string, std::shared_ptr<TEntity>> LoadDictionary() {
        throw std::logic_error("[InMemoryDao] LoadDictionary is not implemented");
    }

private:
    std::shared_ptr<TEntity> _entity;
};

}  // namespace Tests::Helpers::Mock
