#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace resonel {

class AfirmationToggle;
class TimePicker;
namespace ui {
class Button;
}

// Runs the affirmation's text: shows it, commits an edit, and keeps the next-reminder line current.
class AutosuggestionManager final : public Component {
 public:
  static constexpr char AUTO_SUGGESTION_1[] = "I deserve to recieve";
  // Shown while the record holds no affirmation.
  static constexpr char AUTO_SUGGESTION_2[] = "I am the Light";
  // The longest that can be typed, in UTF-16 units: it reads whole on the page, on the smallest screen, and
  // as the title of a reminder.
  static constexpr int kLongestAffirmation = 120;

  Ref<ui::TextField> _affirmationInputField;  // found among the children when not set
  Ref<AfirmationToggle> _affirmationToggle;
  Ref<ui::Button> _buttonOpenCalendar;
  Ref<ui::Label> _textDateTime;
  Ref<TimePicker> mobileDateTimePicker;

  // After every commit and initialization.
  Event<> OnAutosuggestionUpdate;

  void Initialize();
  void OnInitialize() { Initialize(); }
  void OnInitialize(bool /*isInitialized*/) { Initialize(); }
  void OnSignIn(bool /*success*/, bool /*dataerror*/) { Initialize(); }

  void OnEndEdit();
  void OnEndEdit(const std::string& newText, ui::TextField::EndReason reason);
  // Static, so that the write is seen through even when the scene is left.
  static Task<> SaveServerData(std::string value);
  void AutosuggestionUpdated();
  void SetTextSetReminder();

 private:
  static constexpr float _timerDuration = 15;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Commit(const std::string& text);

  std::string _prevText;
  float _timer = _timerDuration;  // until the next refresh of the line
};

}  // namespace resonel
