#include "cloud/cloud_manager.h"
#include "cloud/delivery_ledger.h"
#include "engine/base/log.h"

namespace resonel {

using platform::ValueEvent;

bool CloudManager::LogError(const ValueEvent& event) {
  if (!event.error) return false;
  if (event.error->code != platform::BackendErrorCode::DataDeleted) Log::Error("{}", event.error->what());
  return true;
}

void CloudManager::SetListening(bool on) {
  const struct {
    const platform::Reference& node;
    void (CloudManager::*handler)(const ValueEvent&);
  } listeners[] = {
      {_userReferenceTS, &CloudManager::HandleValueTSChanged},
      {_userReferenceHistoryTS, &CloudManager::HandleValueHistoryTSChanged},
      {_userReferenceStatsTS, &CloudManager::HandleValueStatsTSChanged},
      {_userReferenceMessagingTS, &CloudManager::HandleValueMessagingTSChanged},
      {_userReferenceReviewTS, &CloudManager::HandleValueReviewTSChanged},
      {_userReferenceReviewSubmitedTS, &CloudManager::HandleValueReviewSubmitionTSChanged},
  };
  for (const auto& [node, handler] : listeners) {
    if (!node) continue;
    if (on) {
      node.Listen(*this, handler);
    } else {
      node.StopListening(*this, handler);
    }
  }
}

void CloudManager::OnStampEvent(SyncedStamp which, const ValueEvent& event) {
  if (LogError(event)) return;
  ledger_->Hear(which, Stamp::FromJson(event.snapshot.value));
  Adopt(which);
}

void CloudManager::Adopt(SyncedStamp which) {
  // The root stamp tells the next start that the two copies were reconciled.
  if (which == SyncedStamp::Root && !IsInitialized) {
    Log::Info("HandleValueTSChanged the update is skipped, as the cloud is not initialized");
    return;
  }
  if (!ledger_->Adopt(which, LiveRecord())) return;

  if (which == SyncedStamp::Root || which == SyncedStamp::Messaging) {
    Log::Info("CloudManager adopted the server's time [{}]", StampOf(LiveRecord(), which).Milliseconds());
    SaveSnapshot();
  } else if (LastPlayerDataObjectSavedLocaly) {
    // A new stamp alone is no change to upload; sending the section back could undo another device's.
    StampOf(*LastPlayerDataObjectSavedLocaly, which) = StampOf(LiveRecord(), which);
  }
}

void CloudManager::HandleValueTSChanged(const ValueEvent& event) { OnStampEvent(SyncedStamp::Root, event); }

void CloudManager::HandleValueMessagingTSChanged(const ValueEvent& event) {
  OnStampEvent(SyncedStamp::Messaging, event);
}

void CloudManager::HandleValueStatsTSChanged(const ValueEvent& event) {
  OnStampEvent(SyncedStamp::Stats, event);
}

void CloudManager::HandleValueHistoryTSChanged(const ValueEvent& event) {
  OnStampEvent(SyncedStamp::History, event);
}

void CloudManager::HandleValueReviewSubmitionTSChanged(const ValueEvent& event) {
  OnStampEvent(SyncedStamp::ReviewSubmission, event);
}

void CloudManager::HandleValueReviewTSChanged(const ValueEvent& event) {
  OnStampEvent(SyncedStamp::ReviewPopup, event);
}

// ---- Handlers for the children of a node. None is registered.

void CloudManager::HandleChildAdded(const ValueEvent& event) { LogError(event); }
void CloudManager::HandleChildRemoved(const ValueEvent& event) { LogError(event); }
void CloudManager::HandleChildMoved(const ValueEvent& event) { LogError(event); }

void CloudManager::HandleChildChanged(const ValueEvent& event) {
  if (!LogError(event)) LiveRecord().playerStats.oTimeStamp = Stamp::FromJson(event.snapshot.value);
}

}  // namespace resonel
