/*
 * Steps a toy through pressed, hold and released; each step goes through Enter, which fires the
 * animation, plays a random clip and locks new presses for that clip's length.
 */
#include "screens/widgets/button_press_hold_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/source.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {

void ButtonPressHoldScript::ButtonDown() {
  if (timerLock > 0) return;
  timerHold = holdTriggerTime;
  Enter(EnumHold::pressed, "trgPressed");
}

void ButtonPressHoldScript::OnFirstFrame() {
  enumHold = EnumHold::none;
  audioSource = SoundManager::Instance->audioSourceUI;
  audioSource->autoplay = false;
}

void ButtonPressHoldScript::OnFrame() {
  if (timerLock >= 0) timerLock -= Time::Step();
  if (timerHold >= 0) timerHold -= Time::Step();
  // The state check lets hold fire once per press, and not at all after an earlier release.
  if (timerHold < 0 && enumHold == EnumHold::pressed) Enter(EnumHold::hold, "trgHold");
}

void ButtonPressHoldScript::Enter(EnumHold state, std::string_view trigger) {
  animatorToy->SetTrigger(trigger);
  enumHold = state;
  timerLock = PlayToySound();
}

float ButtonPressHoldScript::PlayToySound() {
  // Without clips the lock time is 0, so the next press is not held off.
  if (audioToy.empty()) return 0;
  const audio::Clip& clip = Random::Pick(audioToy);
  audioSource->PlayOneShot(clip);
  return clip.length();
}

}  // namespace resonel
