#include "screens/widgets/button_events.h"

#include "core/blocks/notification_center.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace resonel {
namespace {

constexpr float kLockSeconds = 1;

}  // namespace

void ButtonEvents::ClickEvent() {
  if (timerLock > 0) return;
  timerLock = kLockSeconds;
  // Not a routine: the lock must also end when the click hides the button.
  Tween::Call(*this, [this] { ResetTimer(); }).After(kLockSeconds);
  for (const std::string& name : EventNamesOnClick)
    NotificationCenter::DefaultCenter().PostNotification(this, name);
}

void ButtonEvents::OnFirstFrame() {
  button = object().Get<ui::Button>();
  button->clicked.Add(*this, &ButtonEvents::ClickEvent);
  ResetTimer();
}

}  // namespace resonel
