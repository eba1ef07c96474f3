#pragma once

namespace resonel {

// Keeps the cloud, the local file and the settings store in step with what changes on the device.
class SyncManager {
 public:
  // Makes the two handlers the only listeners of GameState::DataUpdatedLocaly and CloudManager::DataUpdated.
  static void Initialize();
  // Until the next Initialize, no change is stored.
  static void Stop();

  static void OnDataUpdatedLocaly();
  static void OnDataUpdated();
};

}  // namespace resonel
