/*
 * Edits a time of day on a fixed date. PickHour, PickMinute and Shift each work out a new time and
 * go through Pick, which stores it, redraws the dialog and calls on_change_. Open has to come
 * first, since it supplies the starting value and both callbacks.
 */
#include "screens/reminders/time_picker.h"

#include "engine/scene/engine.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/switch.h"

namespace resonel {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr std::chrono::days kDay{1};

}  // namespace

void TimePicker::Open(const DateTime& initial, Callback on_change, Callback on_close) {
  picked_ = initial;
  on_change_ = std::move(on_change);
  on_close_ = std::move(on_close);
  Show();
  window->SetAlpha(0);
  window->FadeTo(1, kFadeSeconds);
}

void TimePicker::PickHour(int hour) {
  Pick(std::chrono::hours(hour) + std::chrono::minutes(picked_.Minute()));
}

void TimePicker::PickMinute(int minute) {
  Pick(std::chrono::hours(picked_.Hour()) + std::chrono::minutes(minute));
}

// The added day keeps a step back from going negative: 00:05 less 10 minutes becomes 23:55, and
// 23:50 plus 15 becomes 00:05 on the same date.
void TimePicker::Shift(std::chrono::minutes step) { Pick((picked_.TimeOfDay() + step + kDay) % kDay); }

void TimePicker::Pick(TimeSpan time_of_day) {
  picked_ = picked_.Date() + time_of_day;
  Show();
  on_change_(picked_);
}

void TimePicker::Show() {
  display->SetText(picked_.Format("HH:mm"));
  for (int hour = 0; const auto& choice : hours) choice->SetOnSilently(hour++ == picked_.Hour());
  // A minute that is no multiple of kMinuteStep, such as 7, leaves every minute switch off.
  for (int step = 0; const auto& choice : minutes)
    choice->SetOnSilently(step++ * kMinuteStep == picked_.Minute());
}

void TimePicker::Close() {
  // A second call during the fade must not hand over the result twice.
  if (std::exchange(closing_, true)) return;
  window->FadeTo(0, kFadeSeconds).Then(*this, [this] { on_close_(picked_); });
}

void TimePicker::OnFrame() {
  Input& input = Engine::Current().input();
  // The key is consumed while held and on release, so that the same press does not act elsewhere
  // too.
  if (!input.Held(Key::Back) && !input.Released(Key::Back)) return;
  input.Consume(Key::Back);
  Close();
}

}  // namespace resonel
