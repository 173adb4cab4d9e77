#pragma once

#include <array>
#include <memory>

#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/InputContext.h"
#include "model/generated/SignalContext.h"

// The root of the entity model: one context of each kind, made in the order action, game, input,
// signal, and the five entity indices of the Game context. One shared root serves the whole run;
// the game scene resets it when it ends, and groups and indices survive the reset.
class Contexts {
 public:
  // Names of the Game context's entity indices.
  static constexpr const char* CardKey = "CardKey";
  static constexpr const char* Owner = "Owner";
  static constexpr const char* RoundNumber = "RoundNumber";
  static constexpr const char* Uid = "Uid";
  static constexpr const char* EngineInstanceId = "EngineInstanceId";

  Contexts();
  // Contexts, their entities and indices are held by address.
  Contexts(const Contexts&) = delete;
  Contexts& operator=(const Contexts&) = delete;

  // The process-wide root, made on first read.
  [[nodiscard]] static Contexts& sharedInstance();
  // Replaces the kept root (the old one is destroyed).
  static void sharedInstance(std::unique_ptr<Contexts> root);

  [[nodiscard]] ActionContext& action() noexcept { return *_action; }
  [[nodiscard]] GameContext& game() noexcept { return *_game; }
  [[nodiscard]] InputContext& input() noexcept { return *_input; }
  [[nodiscard]] SignalContext& signal() noexcept { return *_signal; }

  // A new list: action, game, input, signal.
  [[nodiscard]] std::array<Engine::Ecs::IContext*, 4> allContexts();

  // Resets the four contexts in the order of allContexts.
  void Reset();

  // Registers the five entity indices on the Game context; the constructor runs it once.
  void InitializeEntityIndices();

 private:
  static std::unique_ptr<Contexts> _sharedInstance;

  std::unique_ptr<ActionContext> _action;
  std::unique_ptr<GameContext> _game;
  std::unique_ptr<InputContext> _input;
  std::unique_ptr<SignalContext> _signal;
};
