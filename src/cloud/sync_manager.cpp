/*
 * Ties two change events to storage. A change made on the device is uploaded and saved, and one
 * that the cloud manager announces is saved on the device.
 */
#include "cloud/sync_manager.h"

#include "cloud/cloud_manager.h"

namespace resonel {

void SyncManager::Initialize() {
  // Otherwise a second Initialize would store each change twice.
  Stop();
  CloudManager& cloud = *CloudManager::Instance;
  cloud.DataUpdated.Add(cloud, &OnDataUpdated);
  GameState::Instance->DataUpdatedLocaly.Add(cloud, &OnDataUpdatedLocaly);
}

void SyncManager::Stop() {
  CloudManager::Instance->DataUpdated.Clear();
  GameState::Instance->DataUpdatedLocaly.Clear();
}

void SyncManager::OnDataUpdatedLocaly() {
  // The upload is computed against the old snapshot, so it comes first.
  CloudManager::Instance->UpdateDataAsyncOnPause();
  CloudManager::Instance->SaveSnapshot();
  GameState::Instance->SavePlayerPrefs();
}

void SyncManager::OnDataUpdated() {
  GameState& state = *GameState::Instance;
  // A clone, because the live data goes on changing and the kept copy must not.
  CloudManager::Instance->LastPlayerDataObjectSavedLocaly = PlayerData::Clone(*state.PlayerData);
  CloudManager::Instance->SavePlayerDataLocalSerialized(*state.PlayerData);
  state.SavePlayerPrefs();
  state.LoadPlayerPrefs();
}

}  // namespace resonel
