/*
 * Sets up the state that the whole app shares. OnCreate claims the single instance and fixes the
 * data folder; InitializeGameState later puts the selections, the record and the texts at their
 * initial values, so stored ones have to be loaded after it.
 */
#include "core/state/game_state.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

// The position of a row is its index, so moving a row would give a virtue another one's chakras.
// Index 1, Wealth, yields 0, 2 and 3.
const std::array<std::vector<int>, 12> GameState::virtuesToChakraTable = {{
    {0, 3},        // Health
    {0, 2, 3},     // Wealth
    {1, 3},        // Eroticism
    {1, 3, 4},     // Courage
    {1, 3, 6},     // Bliss
    {1, 4},        // Authenticity
    {2, 4},        // Dignity
    {2, 3, 4, 5},  // Creativity
    {3, 4, 5},     // Charisma
    {1, 2, 3, 4},  // Tantric
    {0, 3, 5, 6},  // Wisdom
    {4, 5, 6},     // Divinity
}};

void GameState::OnCreate() {
  // When the claim fails nothing below runs, so a second copy adds no subscription.
  if (!ClaimInstance(Instance, *this)) return;
  OnInitialized.Add(*this, [this](bool newCloudUser, bool) { start_up = StartUp{newCloudUser}; });
  Engine::Current().display().full_screen = true;
  saveFilePath = Service<platform::Device>().data_folder;
  Log::Info("GameState/OnCreate saveFilePath [{}]", saveFilePath.string());
}

void GameState::InitializeGameState() {
  Log::Info("GameState/InitializeGameState start");
  Engine::Current().display().target_frame_rate = kTargetFrameRate;
  // Assigns the RunValues part alone: the event subscribers and the content set on the template
  // stay.
  static_cast<RunValues&>(*this) = {};
  PlayerData = std::make_shared<resonel::PlayerData>();
  MessageList = BuiltInMessages();
  Log::Info("GameState/InitializeGameState end");
}

int GameState::GetCurrentAppVersion() {
  const std::string& version = Service<platform::Device>().app_version;
  Log::Info("GameState/GetCurrentAppVersion [{}]", version);
  return ParseInteger<int>(ReplaceAll(version, ".", "")).value_or(0);
}

int GameState::SelectedVirtueIndex() const {
  // Entries in another state are passed over; if the third entry is the first activated one, the
  // result is 2.
  const auto selected = std::ranges::find(Virtues, static_cast<int>(GlobalEnums::eChakraState::Activated));
  return selected == Virtues.end() ? -1 : static_cast<int>(selected - Virtues.begin());
}

}  // namespace resonel
