#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "model/Contexts.h"
#include "presentation/events/GameEventSystems.h"
#include "presentation/templates/TableTemplates.h"
#include "shell/data/CardsBase.h"
#include "shell/data/TableForegroundBase.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RecordingServices.h"

namespace PresentationSupport {

// The table's real views on the headless engine: the templates registered, the data assets of the
// game, recording fakes for audio and the player settings, the shared entity root (reset when the
// fixture goes) and its event systems, run by hand after each engine frame as the bootstrap runs
// them after the game's systems.
class ViewFixture {
 public:
  ViewFixture();
  ~ViewFixture();

  [[nodiscard]] Engine::Core::Engine& engine() noexcept { return harness.engine(); }
  [[nodiscard]] GameContext& game() noexcept { return Contexts::sharedInstance().game(); }
  // Builds the template through the container, as the spawn service does, and links its view.
  Engine::Core::SceneObject& Spawn(std::string_view templateName, GameEntity& entity);
  // One frame: the engine's (tweens, end-of-frame destruction), then the event systems.
  void Frame();

  TestSupport::EngineHarness harness;
  std::shared_ptr<RulesSupport::CallLog> log = std::make_shared<RulesSupport::CallLog>();
  std::shared_ptr<RulesSupport::RecordingAudio> audio = std::make_shared<RulesSupport::RecordingAudio>(log);
  std::shared_ptr<RulesSupport::RecordingPlayerSettingsService> playerSettings =
      std::make_shared<RulesSupport::RecordingPlayerSettingsService>(log);
  std::shared_ptr<Shell::CardsBase> cardsBase = Shell::CardsBase::Load(SOLITAIRE_ASSETS_DIR);
  std::shared_ptr<Shell::TableForegroundBase> foregrounds = Shell::TableForegroundBase::Load(SOLITAIRE_ASSETS_DIR);
  std::shared_ptr<Engine::Di::DiContainer> container = std::make_shared<Engine::Di::DiContainer>();
  std::unique_ptr<GameEventSystems> events;
};

}  // namespace PresentationSupport
