#pragma once

#include "core/state/game_state.h"
#include "support/driver.h"

namespace resonel {

// A GameState with its defaults and a new record, for a bare engine: its start-up never runs.
inline GameState& AddBareGameState() {
  Engine& engine = Engine::Current();
  engine.Provide<platform::Device>(std::make_shared<ScriptedDevice>());
  auto& state = engine.scenes().Create("GameState").Add<GameState>();
  state.SetEnabled(false);
  state.InitializeGameState();
  return state;
}

}  // namespace resonel
