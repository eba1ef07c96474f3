#pragma once

#include "engine/scene/component.h"

namespace resonel {

class AutosuggestionManager;
class HorizontalScrollSnap;
class ScrollPosition;
namespace ui {
class Label;
}

// The controller of the home scene. The page in view is the kind of session that a launch opens, and it is
// remembered for the next visit.
class HomeManager final : public Component {
 public:
  enum Page { kSleepPage, kVirtuesPage, kChakrasPage, kAffirmationPage };

  Ref<HorizontalScrollSnap> _scrollSnap;
  Ref<ui::Label> _autosuggestionTextTitle;  // shown while the user has written no affirmation
  Ref<ui::Label> _autosuggestionText;
  Ref<AutosuggestionManager> _autosuggestionManager;
  Ref<ScrollPosition> _scrollPositionVirtues;  // optional

  // ---- Launching a session

  void ButtonMediative();  // of the page in view
  // A page's button can still be pressed while the pages glide on to another, and while it turns grey
  // because nothing is selected any more.
  void ButtonMediativeOn(Page page);
  void ButtonDeepSleep();
  void ButtonPlayDeepSleep();
  void ButtonPlayLastVirtues();
  void ButtonPlayLastChakras();

  // ---- Moving about

  void ButtonVirtues();
  void ButtonChakras();
  void ButtonAutosugestion();
  void ButtonGoToWelcome();

  void OnPageChange(int page, bool sendAnalytics, int prevPage, int duration);
  void OnAutosuggestionUpdate();
  // Reads the selections from the settings store again, whatever the flags say.
  Task<> ReLoadSounds(bool, bool, bool, bool);
  void ChangeGraphMode() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void Initialize();
  Routine RestorePage();
  void SetPage(int page);
  void GlideTo(Page page);
  void Launch(Page page);
  static bool HasChoice(Page page);

  bool _canChangePage = false;  // false until a restored page has been reached
  int _currentPage = kSleepPage;
  bool _exitSceneStarted = false;
  bool launched_ = false;
};

}  // namespace resonel
