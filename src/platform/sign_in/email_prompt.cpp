/*
 * Passes one e-mail question at a time from a sign-in to a listening screen and back. Ask opens
 * it, and Submit or Cancel takes it out of question_ and ends it.
 */
#include "platform/sign_in/email_prompt.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "platform/sign_in/google_sign_in.h"

namespace resonel::platform {
namespace {

constexpr size_t kLongestAddress = 254;

bool IsAddress(std::string_view text) {
  const auto is_blank = [](unsigned char c) { return c <= ' '; };
  return text.size() <= kLongestAddress && std::ranges::count(text, '@') == 1 && !text.starts_with('@') &&
         !text.ends_with('@') && std::ranges::none_of(text, is_blank);
}

}  // namespace

bool EmailPrompt::Submit(std::string_view text) {
  std::string address = Lowered(Trim(text));
  if (!IsAddress(address)) return false;
  // Emptied first, so that a new Ask set off by the answer keeps its own question.
  if (const auto question = std::exchange(question_, std::nullopt)) question->Complete(std::move(address));
  return true;
}

void EmailPrompt::Cancel() {
  if (const auto question = std::exchange(question_, std::nullopt)) question->Cancel();
}

Task<std::string> EmailPrompt::Ask() {
  Cancel();
  const TaskSource<std::string> question;
  if (opened.HasListeners()) {
    // Stored before the event, as a listener may answer at once; the local copy still gives the
    // task then.
    question_ = question;
    opened.Raise();
  } else {
    question.Fail(std::make_exception_ptr(
        SignInError(SignInStatus::NotConfigured, "This screen cannot ask for an e-mail address.")));
  }
  return question.task();
}

}  // namespace resonel::platform
