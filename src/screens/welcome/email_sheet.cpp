/*
 * Shows the sheet when the sign-in's prompt opens, and returns either a text or a cancellation to
 * it; a refused text keeps the sheet open.
 */
#include "screens/welcome/email_sheet.h"

#include "engine/scene/engine.h"
#include "engine/ui/group.h"
#include "platform/sign_in/email_prompt.h"

namespace resonel {
namespace {

constexpr float kFadeSeconds = 0.25f;

platform::EmailPrompt& Prompt() { return Service<platform::EmailPrompt>(); }

}  // namespace

void EmailSheet::OnCreate() {
  Prompt().opened.Add(*this, &EmailSheet::Open);
  field->edit_ended.Add(*this, &EmailSheet::OnEditEnded);
}

// The sign-in must not wait for a sheet that is gone.
void EmailSheet::OnDestroy() { Prompt().Cancel(); }

void EmailSheet::Submit() {
  if (Prompt().Submit(field->text())) return Close();
  complaint->SetActive(true);
  field->Focus();
}

void EmailSheet::Cancel() {
  Prompt().Cancel();
  Close();
}

void EmailSheet::Open() {
  // A complaint from an earlier attempt may still be showing.
  complaint->SetActive(false);
  window->Appear(kFadeSeconds);
  window->SetTakesInput(true);
  field->Focus();
}

void EmailSheet::Close() { window->Vanish(kFadeSeconds); }

void EmailSheet::OnEditEnded(const std::string&, ui::TextField::EndReason reason) {
  // Editing that ends for any other reason neither submits nor cancels, so the sheet stays open.
  if (reason == ui::TextField::EndReason::Submitted) Submit();
  if (reason == ui::TextField::EndReason::Dismissed) Cancel();
}

}  // namespace resonel
