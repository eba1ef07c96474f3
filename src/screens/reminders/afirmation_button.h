#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_field.h"

namespace resonel {

// The edit button: it unlocks the affirmation's field for one edit.
class AfirmationButton final : public Component {
 public:
  enum class ButtonState { NotActive, Editing };

  Ref<ui::TextField> _InputField;
  ButtonState eButtonState = ButtonState::NotActive;

  void OnButtonPress();
  void OnInputTextEndEdit(const std::string& text, ui::TextField::EndReason reason);

 private:
  void OnFirstFrame() override;

  void SetState(ButtonState state);
  Routine FocusNextFrame();
};

}  // namespace resonel
