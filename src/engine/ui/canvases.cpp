/*
 * Keeps the list of canvases and takes input, layout and drawing through it in one order. Pointers
 * and wheel turns go to the frontmost object hit, by way of the router; other events go to the
 * focused field, if there is one. Hit tests, visibility queries and the draw pass first bring the
 * layout up to date, so that they work on current boxes. That step returns early when neither the
 * screen, the structure nor the invalid flag calls for a new pass.
 */
#include "engine/ui/canvases.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace resonel::ui {

Canvases::Canvases() { render::Renderer::Current().SetCanvases(pass_); }

void Canvases::Add(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& it) { return !it; });
  canvases_.push_back(canvas);
  InvalidateLayout();
}

std::vector<Canvas*> Canvases::BackToFront() const {
  std::vector<Canvas*> tops;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (!canvas || !canvas->enabled() || !canvas->object().ActiveInHierarchy()) continue;
    const Object* parent = canvas->object().parent();
    if (!parent || !parent->GetAbove<Canvas>()) tops.push_back(canvas.get());
  }
  // Canvases of equal order keep the order in which they were added, so the later one lies in
  // front.
  std::ranges::stable_sort(tops, {}, &Canvas::order);
  return tops;
}

Object* Canvases::HitTest(Vec2 pixel) {
  OnLayout();
  for (const auto canvases = BackToFront(); Canvas * canvas : canvases | std::views::reverse) {
    if (Object* hit = canvas->HitTest(pixel)) return hit;
  }
  return nullptr;
}

std::vector<Visual*> Canvases::VisibleVisuals() {
  OnLayout();
  std::vector<Visual*> visuals;
  for (Canvas* canvas : BackToFront())
    std::ranges::copy(canvas->VisibleVisuals(), std::back_inserter(visuals));
  return visuals;
}

void Canvases::OnInput() {
  for (const InputEvent& event : Engine::Current().input().events()) {
    LogFailure([&] {
      if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        Route(*pointer);
      } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
        router_.Turn(wheel->notches, HitTest(wheel->position));
      } else if (focus) {
        focus->Type(event);
      }
    });
  }
}

void Canvases::Route(const PointerInput& input) {
  // The edit ends first, so that a button which waits for its outcome already takes this very press.
  if (focus && input.phase == PointerPhase::Down) {
    const Object* hit = HitTest(input.position);
    if (!hit || focus != hit->GetAbove<TextField>()) focus->EndEdit(TextField::EndReason::FocusLost);
  }
  // Hit tested afresh, since ending the edit may have changed what lies under the pointer.
  router_.Route(input, HitTest(input.position));
}

void Canvases::OnLayout() {
  Engine& engine = Engine::Current();
  // The exchange stores the new size as it compares, so one change of the screen is noticed once.
  const bool resized = std::exchange(screen_, engine.display().size) != engine.display().size;
  if (resized) engine.RequestRedraw();
  if (!layout_invalid_ && !resized && structure_version_ == engine.scenes().structure_version()) return;

  for (Canvas* canvas : BackToFront()) canvas->LayOut();
  // One pass from the top settles everything, whatever it has changed on its way.
  layout_invalid_ = false;
  // Read after the pass, so that changes which the layout itself made to the structure do not set
  // off another one.
  structure_version_ = engine.scenes().structure_version();
}

void Canvases::OnAppPause(bool paused) {
  if (paused) router_.CancelAll();
}

void Canvases::Pass::Draw(render::DrawList& list) {
  Canvases& canvases = Current();
  canvases.OnLayout();
  for (Canvas* canvas : canvases.BackToFront()) {
    if (canvas->Shown()) canvas->Draw(list);
  }
  list.pen = {};
}

}  // namespace resonel::ui
