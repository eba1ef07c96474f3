#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/system/store_review.h"

namespace resonel {

namespace ui {
class Button;
}

// The bar with the rate-us button, which invites the user to the app's page in the store.
class PanelBottomButtonsBar final : public Component {
 public:
  // The section that the events name; {0} takes `_section`.
  std::string _analyticsSectionName = "sceneName_{0}";
  std::string _section;
  Ref<ui::Button> _buttonRateUs;  // on another object, since it may be hidden
  // Shows the button to users without a Google or Apple account too.
  bool _forceShowRateButton = false;
  // Shows it to those with one only after some practice, and until they have been to the store.
  bool _showRateButtonOnlyIfConditionMet = false;

  void HandleRateUs();
  void ButtonRateus();
  // Ends the app, and has the system start it again a second later.
  void RestartApp();

  // The store's own review sheet. When it cannot be shown, the store's page opens in its place.
  void PrepareReviewPlugin(bool autoShow);
  Task<> StartReviewInfo();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void SetUpButtons();
  bool DeservesRateButton() const;
  void OpenPrompt();
  std::string SectionName() const;

  platform::StoreReview* _reviewManager = nullptr;
  std::optional<platform::StoreReview::Ticket> _playReviewInfo;
  bool _reviewInfoIsReady = false;
};

}  // namespace resonel
