/*
 * A press, or the back key while the explanation is open, runs OnButtonClick, which flips
 * _infoState, changes the icon and starts Open or Close. Both cross-fade the two groups, and the
 * button stays disabled until the leaving one has vanished.
 */
#include "screens/navigation/button_info.h"

#include "analytics/report_event.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_area.h"
#include "screens/layout/horizontal_scroll_snap.h"

namespace resonel {

void ButtonInfo::OnButtonClick() {
  _button->SetEnabled(false);
  // std::exchange returns the old value: on the first press opening is true and _infoState becomes
  // false.
  const bool opening = std::exchange(_infoState, !_infoState);
  _image->SetSprite(opening ? _closeImage : _infoImage);
  opening ? Open() : Close();
}

void ButtonInfo::OnFirstFrame() {
  _button = object().Get<ui::Button>();
  for (ui::Image* image : object().GetAllBelow<ui::Image>()) {
    // The last image in the list that has a sprite wins.
    if (image->sprite()) _image = image;
  }
}

// The back key closes an open explanation, as its button does, before it can take the user away from home.
void ButtonInfo::OnFrame() {
  Input& input = Engine::Current().input();
  if (_infoState || !input.Released(Key::Back)) return;
  // Consumed even while a fade keeps the button disabled, so that a press in mid-fade is swallowed
  // and does not act elsewhere.
  input.Consume(Key::Back);
  if (_button->enabled()) OnButtonClick();
}

void ButtonInfo::Open() {
  _startTime = Time::Real();
  ReportEvent::ApplicationEvents::SendSectionOpenEvent(_infoAnalyticsName);
  CrossFade(*_canvasGroupMain, *_canvasGroupInfo);
  SetPageAvailable(false);
}

void ButtonInfo::Close() {
  const double seconds = Time::Real() - _startTime;
  Log::Info("Info [{}] shown {}/s", _infoAnalyticsName, seconds);
  ReportEvent::ApplicationEvents::SendSectionCloseEvent(_infoAnalyticsName, static_cast<int>(seconds));
  CrossFade(*_canvasGroupInfo, *_canvasGroupMain);
  SetPageAvailable(true);
}

void ButtonInfo::CrossFade(ui::Group& leaving, ui::Group& coming) {
  coming.Appear(fadeDuration);
  // Only now can a press start the opposite fade, so two fades never overlap.
  leaving.Vanish(fadeDuration).Then(*this, [this] { _button->SetEnabled(true); });
}

void ButtonInfo::SetPageAvailable(bool available) {
  for (const Ref<Object>& entry : _goToHide) entry->SetActive(available);
  if (_scrollSnap) _scrollSnap->SetEnabled(available);
  if (_scrollRect) _scrollRect->SetEnabled(available);
}

}  // namespace resonel
