#pragma once

#include <string>

#include "core/record/record_enums.h"
#include "engine/scene/component.h"

namespace resonel {

// Turns what the user does into entries of the onboarding log.
class OnboardingManager final : public Component {
 public:
  eOnboardingState _eOnboardingState = eOnboardingState::Unknown;
  eOnboardingState _eLockedOnboardingState = eOnboardingState::Unknown;
  // Whether pausing or quitting counts as the first interaction with the app, and with the home scene.
  bool _useFirstInteractionListener = true;
  bool _useSceneFirstInteractionListener = true;
  // For the two configured states.
  bool _allowUpdateIfOnboardingFinished = false;
  bool _allowUpdateIfStateExists = true;

  // Each is recorded once, and never after the onboarding has finished.
  void OnboardingFirstInteraction(const std::string& actionName);
  void OnboardingHomeSceneFirstInteraction(const std::string& actionName);

  void OnSignUpAnonymous();
  void OnSignUp();

  void SendOnboardingAnalyticsEvent();
  void SendLockedOnboardingAnalyticsEvent();

  // ---- For buttons and gestures

  void OnboardingFirstInteractionButtonContinue() { OnboardingFirstInteraction("button_continue"); }
  void OnboardingFirstInteractionButtonRight() { OnboardingFirstInteraction("button_right"); }
  void OnboardingHomeSceneFirstInteractionButtonChakras() {
    OnboardingHomeSceneFirstInteraction("button_chakras");
  }
  void OnboardingHomeSceneFirstInteractionButtonVirtues() {
    OnboardingHomeSceneFirstInteraction("button_virtues");
  }
  void OnboardingHomeSceneFirstInteractionButtonSleep() {
    OnboardingHomeSceneFirstInteraction("button_sleep");
  }
  void OnboardingHomeSceneFirstInteractionButtonRight() {
    OnboardingHomeSceneFirstInteraction("button_right");
  }
  void OnboardingHomeSceneFirstInteractionButtonBack() { OnboardingHomeSceneFirstInteraction("button_back"); }
  void OnboardingHomeSceneFirstInteractionSwipeRight() { OnboardingHomeSceneFirstInteraction("swipe_right"); }
  void OnboardingHomeSceneFirstInteractionDragRight() { OnboardingHomeSceneFirstInteraction("drag_right"); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void RecordInteraction(eOnboardingState state, const std::string& actionName) const;
  void RecordConfigured(eOnboardingState state) const;

  int _realtimeSinceAppStartWhenSceneStart = 0;
};

}  // namespace resonel
