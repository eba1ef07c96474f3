#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace resonel::platform {

// The embedded backend's accounts live on this computer only, so its sign-in just asks for an e-mail address.
// This service carries the question to whichever screen listens, and the answer back.
class EmailPrompt {
 public:
  // ---- For the screen

  // Show the sheet, and end it with Submit or Cancel.
  Event<> opened;

  // False, with the question still open, when the text is no e-mail address.
  bool Submit(std::string_view text);
  // Harmless when nothing is being asked.
  void Cancel();

  // ---- For the provider

  // The address, trimmed and in lower case. Cancels an earlier question; fails when no screen listens.
  Task<std::string> Ask();

 private:
  std::optional<TaskSource<std::string>> question_;
};

}  // namespace resonel::platform
