/*
 * Reads and writes the match mode as an int under one preference key. Nothing is cached here:
 * CurrentMode asks the store at each call.
 */
#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "rules/bootstrap/IMatchModeService.h"
#include "utils/IPlayerPrefsManager.h"

namespace Ecs {

// The match mode kept in the preference store.
class MatchModeService final : public IMatchModeService {
 public:
  // With a different key, modes saved under the old one are no longer found and CurrentMode falls
  // back to Regular.
  static constexpr const char* MatchModeKey = "MatchMode";

  using Contracts = Engine::Di::Contracts<IMatchModeService>;
  using Inject = Engine::Di::Inject<std::shared_ptr<::Utils::IPlayerPrefsManager>>;

  explicit MatchModeService(std::shared_ptr<::Utils::IPlayerPrefsManager> playerPrefs)
      : _playerPrefs(std::move(playerPrefs)) {}

  // Regular when nothing is stored.
  [[nodiscard]] EMatchMode CurrentMode() override {
    // A stored 2 comes back as Tutorial; with no entry, the default 1 gives Regular.
    return static_cast<EMatchMode>(_playerPrefs->GetValue<int>(MatchModeKey, static_cast<int>(EMatchMode::Regular)));
  }
  void SetMode(EMatchMode mode) override {
    _playerPrefs->SetValue<int>(MatchModeKey, static_cast<int>(mode));
    // Save comes after SetValue so that the new mode is part of what is saved.
    _playerPrefs->Save();
  }

 private:
  std::shared_ptr<::Utils::IPlayerPrefsManager> _playerPrefs;
};

}  // namespace Ecs
