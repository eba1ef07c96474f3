/*
 * The field is writable only from a press until its edit ends, when edit_ended makes it read-only
 * again.
 */
#include "screens/reminders/afirmation_button.h"

namespace resonel {

void AfirmationButton::OnFirstFrame() {
  SetState(ButtonState::NotActive);
  _InputField->edit_ended.Add(*this, &AfirmationButton::OnInputTextEndEdit);
}

void AfirmationButton::OnButtonPress() {
  // A press during an edit starts no second focus routine.
  if (eButtonState == ButtonState::Editing) return;
  SetState(ButtonState::Editing);
  Run(FocusNextFrame());
}

void AfirmationButton::OnInputTextEndEdit(const std::string&, ui::TextField::EndReason) {
  SetState(ButtonState::NotActive);
}

void AfirmationButton::SetState(ButtonState state) {
  eButtonState = state;
  _InputField->read_only = state == ButtonState::NotActive;
}

Routine AfirmationButton::FocusNextFrame() {
  // SetState has already made the field writable when the focus comes.
  co_await NextFrame{};
  _InputField->Focus();
}

}  // namespace resonel
